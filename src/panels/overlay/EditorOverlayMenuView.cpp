/*
 * Builds the overlay's object tree under the GUI layer and fits it between the two bars. Build
 * returns it hidden, and Show then switches the whole tree through its root object.
 */
#include "panels/overlay/EditorOverlayMenuView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/overlay/TextAttributeManualEditView.h"

namespace PVA::GUI {

EditorOverlayMenuView& EditorOverlayMenuView::Build(engine::Scene& scene, engine::SceneObject& guiLayer, float actionBarHeight, float toolBarHeight)
{
    auto& root = PanelViewParts::Stretch(scene, "EditorOverlayMenu", guiLayer);
    auto& view = root.AddComponent<EditorOverlayMenuView>();
    view._menuView = root.GetHandle();
    view._contentRect = PanelViewParts::Stretch(scene, "Content", root).GetHandle();
    view._textAttributeManualEditView = &TextAttributeManualEditView::Build(scene, root);
    view.UpdateLayout(actionBarHeight, toolBarHeight);
    root.SetActive(false);
    return view;
}

void EditorOverlayMenuView::UpdateLayout(float actionBarHeight, float toolBarHeight)
{
    // Only the vertical offsets change. An action bar of 50 and a tool bar of 60 give a lower
    // offset of 60 and an upper one of -50, negative because it is measured inward from the top
    // edge.
    auto& rect = Owner().Transform();
    rect.SetOffsetMin({rect.OffsetMin().x, toolBarHeight});
    rect.SetOffsetMax({rect.OffsetMax().x, -actionBarHeight});
}

void EditorOverlayMenuView::Show(bool show) { Owner().SetActive(show); }

bool EditorOverlayMenuView::IsShown() const { return Owner().ActiveSelf(); }

} // namespace PVA::GUI
