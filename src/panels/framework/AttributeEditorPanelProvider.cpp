/*
 * Keeps one panel per type in a map, built on the first rent and handed out again on later ones.
 * Returning a panel disables it but leaves it in the map, so two rents of one type yield the same
 * object, now under the latest parent.
 */
#include "panels/framework/AttributeEditorPanelProvider.h"

#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "panels/framework/DynamicUiPanel.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

AttributeEditorPanelProvider::AttributeEditorPanelProvider(engine::Scene& scene, const PanelsUiSettings& theme, PanelTemplates templates)
    : scene_(scene), theme_(theme), templates_(std::move(templates))
{
}

AttributeEditorPanelProvider::~AttributeEditorPanelProvider()
{
    // The panels are not deleted here, they just release their content.
    for (const auto& [type, panel] : cachedPanels_) {
        if (panel != nullptr) {
            panel->ReleaseContent();
        }
    }
}

DynamicUiPanel* AttributeEditorPanelProvider::RentPanel(AttributeEditorPanelType type, engine::SceneObject& panelBase)
{
    if (const auto cached = cachedPanels_.find(type); cached != cachedPanels_.end()) {
        // A kept panel may still sit under the parent of an earlier rent, so it is moved first.
        cached->second->Owner().SetParent(&panelBase, false);
        return cached->second;
    }
    // The theme logs the type it has no template for.
    const auto prefab = theme_.GetPanelPrefab(type);
    const auto* builder = prefab ? templates_.Find(prefab->Key) : nullptr;
    // Reached both when the theme has no prefab for the type and when no builder is registered
    // under its key. A later rent tries again.
    if (builder == nullptr) {
        return nullptr;
    }
    auto& panel = (*builder)(scene_, panelBase);
    panel.GetCurrentAttributeEditorPanelType(type);
    cachedPanels_[type] = &panel;
    return &panel;
}

void AttributeEditorPanelProvider::ReturnPanel(DynamicUiPanel* panel)
{
    if (panel != nullptr) {
        panel->DisablePanel();
    }
}

void AttributeEditorPanelProvider::ResetPanelPositions()
{
    // Covers hidden panels as well as shown ones.
    for (auto& [type, panel] : cachedPanels_) {
        panel->ResetToDefaultPosition();
    }
}

} // namespace PVA::GUI
