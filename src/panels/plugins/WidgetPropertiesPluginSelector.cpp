#include "panels/plugins/WidgetPropertiesPluginSelector.h"

#include "engine/scene/SceneObject.h"
#include "panels/plugins/PluginSelectorController.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"

namespace PVA::GUI {

WidgetPropertiesPluginSelector::WidgetPropertiesPluginSelector(engine::Scene& scene, engine::SceneObject& content)
    : panel_(static_cast<PluginSelectorPanelView&>(PluginSelectorPanelView::Build(scene, content)))
{
    panel_.Owner().SetActive(false);
}

void WidgetPropertiesPluginSelector::Show(const std::shared_ptr<Core::Models::IAttribute>& attribute,
                                          std::shared_ptr<Network::NetworkPluginParamsModel> parameter, float top, Callbacks callbacks)
{
    auto* selector = PluginSelectorController::Instance();
    if (!selector) {
        return;
    }
    panel_.Owner().SetActive(true);
    panel_.EnablePanel();
    // Under the row's options, across the menu, instead of where the attribute editor puts it.
    auto& rect = panel_.Owner().Transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, -top});
    panel_.SetSize(Height());
    selector->InitializePluginSelectorPanel(panel_, PluginSelectorModel{attribute, std::move(parameter)}, true);
    selector->SubscribeToPluginParamSelected([selected = std::move(callbacks.Selected)](std::shared_ptr<Network::INetworkPluginEntity> entity) {
        if (selected) {
            selected(std::dynamic_pointer_cast<Network::NetworkPluginParamsModel>(entity));
        }
    });
    selector->SubscribeToPluginCatalogExited(std::move(callbacks.Exited));
    selector->SubscribeToPluginParamReset(std::move(callbacks.Reset));
}

void WidgetPropertiesPluginSelector::Hide() { panel_.Owner().SetActive(false); }

float WidgetPropertiesPluginSelector::Height() const
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    return settings ? settings->GetPanelHeight() : 0.0f;
}

} // namespace PVA::GUI
