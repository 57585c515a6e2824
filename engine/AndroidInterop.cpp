/*
 * Forwards Java calls to one installed backend; until SetBackend supplies it, MakeClass gives null
 * and RunsOnAndroid false.
 */
#include "engine/AndroidInterop.h"

namespace engine {
namespace {
std::unique_ptr<InteropBackend>& Slot() {
    static std::unique_ptr<InteropBackend> backend;
    return backend;
}
}  // namespace

std::unique_ptr<JavaClass> AndroidInterop::MakeClass(std::string_view fullName) {
    return Slot() ? Slot()->MakeClass(fullName) : nullptr;
}

bool AndroidInterop::RunsOnAndroid() {
    return Slot() && Slot()->RunsOnAndroid();
}

void AndroidInterop::SetBackend(std::unique_ptr<InteropBackend> backend) {
    Slot() = std::move(backend);
}

// Slot() keeps ownership, so the returned pointer is good only until the next SetBackend.
InteropBackend* AndroidInterop::Backend() {
    return Slot().get();
}

}  // namespace engine
