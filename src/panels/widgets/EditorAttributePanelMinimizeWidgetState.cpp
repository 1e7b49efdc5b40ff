/*
 * Fits the shared widget choice to minimizing, with the highlight put off by two frames.
 */
#include "panels/widgets/EditorAttributePanelMinimizeWidgetState.h"

#include "plugins/NetworkPluginCatalogService.h"

namespace PVA::GUI {

EditorAttributePanelMinimizeWidgetState::EditorAttributePanelMinimizeWidgetState(EditorPanelStateData data, EditorPanelServices services)
    : EditorAttributePanelWidgetChoiceState(std::move(data), std::move(services), Network::NetworkDependencyType::MinimizeWidget, 2)
{
}

EditorAttributePanelWidgetChoiceState::Param EditorAttributePanelMinimizeWidgetState::BuiltInParameter() const
{
    const auto* catalog = Network::NetworkPluginCatalogService::Instance();
    // Null when there is no catalog or it has no model yet; the base class then keeps the pick
    // waiting.
    return catalog ? catalog->MinimizeWidgetModel() : nullptr;
}

} // namespace PVA::GUI
