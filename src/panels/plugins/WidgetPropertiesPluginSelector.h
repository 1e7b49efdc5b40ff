#pragma once

#include "menus/dropdowns/IWidgetPropertyPluginSelector.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class PluginSelectorController;
class PluginSelectorPanelView;

// The plugin selector panel embedded in the widget properties menu, driven by the one plugin
// selector. Main thread only.
class WidgetPropertiesPluginSelector final : public IWidgetPropertyPluginSelector {
public:
    // Builds its hidden panel under `content`; the scene owns it.
    WidgetPropertiesPluginSelector(engine::Scene& scene, engine::SceneObject& content);

    void Show(const std::shared_ptr<Core::Models::IAttribute>& attribute, std::shared_ptr<Network::NetworkPluginParamsModel> parameter, float top,
              Callbacks callbacks) override;
    void Hide() override;
    float Height() const override;
    PluginSelectorPanelView& Panel() const { return panel_; }

private:
    PluginSelectorPanelView& panel_;
};

} // namespace PVA::GUI
