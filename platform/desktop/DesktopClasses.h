#pragma once
// The desktop stand-in's answer to each of the Android layer's classes, by short class name (the part
// after the package). nullptr for a class the layer does not have.
#include <memory>
#include <string_view>

#include "engine/AndroidInterop.h"
#include "platform/desktop/DesktopState.h"

namespace desktop {

std::unique_ptr<engine::JavaClass> MakeDesktopClass(std::string_view shortName,
                                                    const std::shared_ptr<DesktopState>& state);

}  // namespace desktop
