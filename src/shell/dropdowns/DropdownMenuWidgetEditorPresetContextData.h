#pragma once

#include "engine/scene/Vector2.h"

#include <memory>

namespace PVA::Core::Models {
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// What the preset context menu opens on: the preset and where it was pressed.
struct DropdownMenuWidgetEditorPresetContextData {
    std::shared_ptr<Core::Models::IControlModelPreset> PresetModel;
    engine::Vector2 ScreenPosition;
};

} // namespace PVA::GUI
