#pragma once
// Static calls into the app's Android-side classes, the way the platform layer reaches the phone:
// a class handle is made from a full class name, and a static method is called by name with text,
// int and bool arguments, answering nothing, a text, a bool, an int or a double. The backend decides
// what is on the other side: none (the default: no handle can be made, so the game's fallbacks
// apply, as on any platform that is not Android) or a desktop stand-in that answers the methods.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using JavaArg = std::variant<std::string, int32_t, bool>;
using JavaArgs = std::vector<JavaArg>;

class JavaClass {
  public:
    virtual ~JavaClass() = default;
    virtual void CallStatic(std::string_view method, const JavaArgs& args) = 0;
    // nullopt stands for a null text.
    virtual std::optional<std::string> CallStaticString(std::string_view method, const JavaArgs& args) = 0;
    virtual bool CallStaticBool(std::string_view method, const JavaArgs& args) = 0;
    virtual int32_t CallStaticInt(std::string_view method, const JavaArgs& args) = 0;
    virtual double CallStaticDouble(std::string_view method, const JavaArgs& args) = 0;
};

class InteropBackend {
  public:
    virtual ~InteropBackend() = default;
    // nullptr when the class cannot be reached.
    virtual std::unique_ptr<JavaClass> MakeClass(std::string_view fullName) = 0;
    // The platform check of calls that are made only on Android.
    virtual bool RunsOnAndroid() const = 0;
};

class AndroidInterop {
  public:
    static std::unique_ptr<JavaClass> MakeClass(std::string_view fullName);
    static bool RunsOnAndroid();
    // nullptr restores the default backend that reaches nothing.
    static void SetBackend(std::unique_ptr<InteropBackend> backend);
    static InteropBackend* Backend();
};

}  // namespace engine
