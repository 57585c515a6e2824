/*
 * Supplies the process-wide platform API and builds Java class names and URLs from fixed prefixes.
 * SetPlatformAPI(nullptr) brings the built-in AndroidAPI, made on first use, back.
 */
#include "core/Reg.h"

#include <memory>

#include "platform/AndroidAPI.h"

namespace Core {
namespace {
IPlatformAPI* overrideApi = nullptr;
}

IPlatformAPI& Reg::PlatformAPI() {
    static AndroidAPI api;
    return overrideApi ? *overrideApi : api;
}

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
