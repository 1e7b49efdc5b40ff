#pragma once

namespace PVA::GUI {

// Where a lifted (highlighted) element draws: the GUI's sorting layer, above its siblings.
class UiHierarchyHelper {
public:
    static constexpr const char* GetGuiLayerName() { return "GUI"; }
    static constexpr int GetHighlightedGuiSortingOrder() { return 10; }
};

} // namespace PVA::GUI
