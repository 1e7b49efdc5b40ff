/*
 * Fits the shared widget choice to selecting, with the current widget highlighted at once on
 * entry.
 */
#include "panels/widgets/EditorAttributePanelSelectWidgetState.h"

#include "plugins/NetworkPluginCatalogService.h"

namespace PVA::GUI {

EditorAttributePanelSelectWidgetState::EditorAttributePanelSelectWidgetState(EditorPanelStateData data, EditorPanelServices services)
    : EditorAttributePanelWidgetChoiceState(std::move(data), std::move(services), Network::NetworkDependencyType::SelectWidgetPlugin, 0)
{
}

EditorAttributePanelWidgetChoiceState::Param EditorAttributePanelSelectWidgetState::BuiltInParameter() const
{
    const auto* catalog = Network::NetworkPluginCatalogService::Instance();
    // Null when there is no catalog or it has no model yet; Link then leaves the pick pending.
    return catalog ? catalog->SelectWidgetModel() : nullptr;
}

} // namespace PVA::GUI
