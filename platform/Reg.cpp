/*
 * Holds the process-wide dispatcher and platform service as function-local statics, with a test
 * override checked on every PlatformAPI call.
 */
#include "platform/Reg.h"

#include <memory>

#include "platform/AndroidAPI.h"

namespace Core {
namespace {
IPlatformAPI* overrideApi = nullptr;
}

Events::EventDispatcher& Reg::EventDispatcher() {
    static Events::EventDispatcher dispatcher;
    return dispatcher;
}

IPlatformAPI& Reg::PlatformAPI() {
    EventDispatcher();  // the dispatcher is always set up first
    static AndroidAPI api;
    return overrideApi ? *overrideApi : api;
}

// The pointer is not owned, so the object must outlive its use here.
void Reg::SetPlatformAPI(IPlatformAPI* api) {
    overrideApi = api;
}

std::string Reg::GetJavaClassName(std::string_view className) {
    return std::string(PackageName) + "." + std::string(className);
}

std::string Reg::GetUrl(std::string_view path) {
    return std::string(Domain) + std::string(path);
}

}  // namespace Core
