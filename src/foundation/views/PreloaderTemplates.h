#pragma once

#include "engine/scene/ViewTemplate.h"

#include <vector>

namespace PVA::GUI::Views {

// The looks of the busy indicators, one template per kind, named as the services settings record
// names them. Every template starts inactive: a preloader shows its view only while it runs.
//   screen-wide (GuiPreloader, PVWPreloader): a dimmed background that swallows touches and a
//     turning spinner in the middle, drawn above every other layer;
//   GuiLocalPreloader, ControlPreloader: a spinner alone, placed inside a panel or a control;
//   EditorPreloader: a thin bar along the top of the screen whose fill runs to full and back.
class PreloaderTemplates {
public:
    static constexpr const char* GuiGlobal = "GuiPreloader";
    static constexpr const char* GuiLocal = "GuiLocalPreloader";
    static constexpr const char* Pvw = "PVWPreloader";
    static constexpr const char* Control = "ControlPreloader";
    static constexpr const char* Editor = "EditorPreloader";
    // The icon the spinners turn.
    static constexpr const char* SpinnerIcon = "navigation_refresh";
    // Screen-wide indicators draw above the layers and the popups.
    static constexpr int SortingOrder = 1000;

    static std::vector<engine::ViewTemplate> All();
};

} // namespace PVA::GUI::Views
