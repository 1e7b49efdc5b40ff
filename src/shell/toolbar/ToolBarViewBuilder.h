#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ToolBarTabView;
class ToolBarView;

// The tool bar's hierarchy under the GUI layer: the bar along the bottom edge, its scroll view and
// grid of tabs, and the two tab templates (normal and pinned), waiting inactive under the bar.
class ToolBarViewBuilder {
public:
    static ToolBarView& Build(engine::Scene& scene, engine::SceneObject& layer);
    // A tab under `parent`; a normal tab has an app icon beside its widget icon.
    static ToolBarTabView& BuildTab(engine::Scene& scene, engine::SceneObject& parent, bool pinned);
    // The templates under the bar's template base.
    static ToolBarTabView* NormalTemplate(const ToolBarView& bar);
    static ToolBarTabView* PinnedTemplate(const ToolBarView& bar);
};

} // namespace PVA::GUI
