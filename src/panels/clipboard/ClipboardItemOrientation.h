#pragma once

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

class DynamicUiPanel;
class PanelStrip;

// How both clipboard pickers lie: beside the widget as a column in landscape, under it as a row
// in portrait, with the clipboard image panel's sizes.
class ClipboardItemOrientation {
public:
    static void SetPanelPosition(DynamicUiPanel& panel);
};

} // namespace PVA::GUI
