#include "platform/desktop/DesktopAdBridge.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "platform/desktop/DesktopClass.h"

namespace desktop {

std::unique_ptr<engine::JavaClass> MakeDesktopAdBridge() {
    using engine::JavaArgs;
    return std::make_unique<DesktopClass>("adbridge.TesselAdBridge",
                                          std::map<std::string, Method, std::less<>>{
                                              {"logMsg",
                                               [](const JavaArgs& a) {
                                                   engine::Log::Info("[platform] " + TextArg(a, 0));
                                                   return Answer{};
                                               }},
                                          });
}

}  // namespace desktop
