#pragma once

#include "foundation/widgets/SpriteData.h"

#include <string>

namespace PVA::GUI {

// What one row of the widget list shows: the widget's name and icon.
struct SelectWidgetPanelItemModel {
    std::string Uid;
    std::string Name;
    Core::SpriteData SpriteData;
};

} // namespace PVA::GUI
