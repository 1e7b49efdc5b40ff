/*
 * Places the plugin selector panel inside a menu and hands it to the shared
 * PluginSelectorController for as long as a parameter is being chosen. Showing selects the panel,
 * pins it at a given depth, initializes the selector with the attribute and its parameter, then
 * passes the caller's callbacks on. Hiding only changes the panel's state, so the same panel
 * serves the next call.
 */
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
    panel_.UpdateState(InteractableComponentStateType::Enabled, true);
}

void WidgetPropertiesPluginSelector::Show(const std::shared_ptr<Core::Models::IAttribute>& attribute,
                                          std::shared_ptr<Network::NetworkPluginParamsModel> parameter, float top, Callbacks callbacks)
{
    auto* selector = PluginSelectorController::Instance();
    // Without a controller the panel is left as it was and the callbacks are dropped.
    if (!selector) {
        return;
    }
    // Under the row's options, across the menu, instead of where the attribute editor puts it; it
    // stays there while the soft keyboard shows, the menu being what the keyboard pushes.
    panel_.UpdateState(InteractableComponentStateType::Selected, false);
    panel_.UpdatePanel();
    auto& rect = panel_.Owner().Transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    // With anchors and pivot all at the top left, the position below is the panel's own top left
    // corner: a top of 120 puts it 120 under the content's top edge.
    rect.SetPivot({0, 1});
    panel_.SetStaticPosition({0, -top});
    panel_.SetSize(Height());
    selector->InitializePluginSelectorPanel(panel_, PluginSelectorModel{attribute, std::move(parameter)}, true);
    selector->SubscribeToPluginParamSelected([selected = std::move(callbacks.Selected)](std::shared_ptr<Network::INetworkPluginEntity> entity) {
        if (selected) {
            // An entity of another type reaches the callback as null, so the callback has to
            // accept null.
            selected(std::dynamic_pointer_cast<Network::NetworkPluginParamsModel>(entity));
        }
    });
    selector->SubscribeToPluginCatalogExited(std::move(callbacks.Exited));
    selector->SubscribeToPluginParamReset(std::move(callbacks.Reset));
}

void WidgetPropertiesPluginSelector::Hide() { panel_.UpdateState(InteractableComponentStateType::Enabled, true); }

float WidgetPropertiesPluginSelector::Height() const
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    // The height is 0 while no settings instance exists.
    return settings ? settings->GetPanelHeight() : 0.0f;
}

} // namespace PVA::GUI
