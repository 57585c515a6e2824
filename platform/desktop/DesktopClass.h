#pragma once
// One Android-side class as the desktop stand-in answers it: a table of static methods by name, each
// taking the call's arguments and giving one answer. A call of a method the table does not hold, or
// whose answer is of another type than the call expects, is logged once and answered with that
// type's empty value, so a mismatch between the game and the stand-in shows up without a crash.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/AndroidInterop.h"

namespace desktop {

using Answer = std::variant<std::monostate, std::optional<std::string>, bool, int32_t, double>;
using Method = std::function<Answer(const engine::JavaArgs&)>;

// Arguments as the stand-in reads them: a missing or differently typed argument is empty or 0.
std::string TextArg(const engine::JavaArgs& args, size_t index);
int32_t IntArg(const engine::JavaArgs& args, size_t index);

class DesktopClass : public engine::JavaClass {
  public:
    DesktopClass(std::string name, std::map<std::string, Method, std::less<>> methods);

    void CallStatic(std::string_view method, const engine::JavaArgs& args) override;
    std::optional<std::string> CallStaticString(std::string_view method,
                                                const engine::JavaArgs& args) override;
    bool CallStaticBool(std::string_view method, const engine::JavaArgs& args) override;
    int32_t CallStaticInt(std::string_view method, const engine::JavaArgs& args) override;
    double CallStaticDouble(std::string_view method, const engine::JavaArgs& args) override;

  private:
    template <class T>
    T Expect(std::string_view method, const engine::JavaArgs& args, const char* typeName);
    void Complain(const std::string& problem);

    std::string name_;
    std::map<std::string, Method, std::less<>> methods_;
    std::set<std::string> complained_;
};

}  // namespace desktop
