/*
 * Connects the engine's Android interop and the ad SDK to their desktop answers. Install sets both
 * backends; class requests then reach MakeClass, which strips the common name prefix and passes on
 * the one state that the classes share.
 */
#include "platform/desktop/DesktopInterop.h"

#include "platform/AdSdk.h"
#include "platform/Reg.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopClasses.h"
#include "platform/desktop/DesktopState.h"

namespace desktop {

DesktopInterop::DesktopInterop(std::filesystem::path folder)
    : state_(std::make_shared<DesktopState>(std::move(folder))) {}

DesktopInterop::~DesktopInterop() = default;

std::unique_ptr<engine::JavaClass> DesktopInterop::MakeClass(std::string_view fullName) {
    const std::string prefix = Core::Reg::GetJavaClassName("");
    // Without this test, substr would cut into a foreign name or throw for one shorter than the
    // prefix.
    if (!fullName.starts_with(prefix)) return nullptr;
    return MakeDesktopClass(fullName.substr(prefix.size()), state_);
}

void DesktopInterop::Install(std::filesystem::path folder) {
    engine::AndroidInterop::SetBackend(std::make_unique<DesktopInterop>(std::move(folder)));
    ads::AdSdk::SetBackend(std::make_unique<DesktopAds>());
}

}  // namespace desktop
