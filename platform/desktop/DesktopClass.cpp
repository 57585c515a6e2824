/*
 * Looks up a method by name in a table of functions and hands its answer back in the type the
 * caller asked for. The value calls go through Expect, while CallStatic runs the method for its
 * effect; both report a mismatch through Complain and carry on. TextArg and IntArg are just as
 * lenient about the arguments.
 */
#include "platform/desktop/DesktopClass.h"

#include "engine/Log.h"

namespace desktop {

std::string TextArg(const engine::JavaArgs& args, size_t index) {
    if (index >= args.size()) return {};
    const auto* text = std::get_if<std::string>(&args[index]);
    return text ? *text : std::string();
}

int32_t IntArg(const engine::JavaArgs& args, size_t index) {
    if (index >= args.size()) return 0;
    if (const auto* number = std::get_if<int32_t>(&args[index])) return *number;
    // A flag counts as 1 or 0, so a method that reads a switch with IntArg accepts true as well as
    // 1.
    if (const auto* flag = std::get_if<bool>(&args[index])) return *flag ? 1 : 0;
    return 0;
}

DesktopClass::DesktopClass(std::string name, std::map<std::string, Method, std::less<>> methods)
    : name_(std::move(name)), methods_(std::move(methods)) {}

void DesktopClass::Complain(const std::string& problem) {
    // insert tells whether the text is new, so a faulty call repeated on every frame warns once
    // per object.
    if (complained_.insert(problem).second) engine::Log::Warn("desktop platform: " + name_ + "." + problem);
}

template <class T>
T DesktopClass::Expect(std::string_view method, const engine::JavaArgs& args, const char* typeName) {
    auto found = methods_.find(method);
    if (found == methods_.end()) {
        Complain(std::string(method) + " is not a method of the stand-in");
        return T{};
    }
    Answer answer = found->second(args);
    // The variant must hold exactly T, as nothing is converted: an int32_t 3 asked for as a double
    // gives 0.0 and a warning. An empty optional text does match, so null passes without a
    // complaint.
    if (const T* value = std::get_if<T>(&answer)) return *value;
    Complain(std::string(method) + " does not answer a " + typeName);
    return T{};
}

void DesktopClass::CallStatic(std::string_view method, const engine::JavaArgs& args) {
    auto found = methods_.find(method);
    if (found == methods_.end()) {
        Complain(std::string(method) + " is not a method of the stand-in");
        return;
    }
    found->second(args);  // a call without result ignores whatever the method answers
}

std::optional<std::string> DesktopClass::CallStaticString(std::string_view method,
                                                          const engine::JavaArgs& args) {
    return Expect<std::optional<std::string>>(method, args, "text");
}
bool DesktopClass::CallStaticBool(std::string_view method, const engine::JavaArgs& args) {
    return Expect<bool>(method, args, "bool");
}
int32_t DesktopClass::CallStaticInt(std::string_view method, const engine::JavaArgs& args) {
    return Expect<int32_t>(method, args, "int");
}
double DesktopClass::CallStaticDouble(std::string_view method, const engine::JavaArgs& args) {
    return Expect<double>(method, args, "double");
}

}  // namespace desktop
