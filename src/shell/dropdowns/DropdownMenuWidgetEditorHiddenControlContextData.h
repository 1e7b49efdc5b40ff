#pragma once

#include "engine/scene/Vector2.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The argument of a hidden control's context menu: the control and where the menu opens.
struct DropdownMenuWidgetEditorHiddenControlContextData {
    std::shared_ptr<Core::Models::ControlModel> Model;
    engine::Vector2 ScreenPosition;
};

} // namespace PVA::GUI
