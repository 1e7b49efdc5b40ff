/*
 * Builds one checkbox row as a small tree of scene objects and later adjusts it through the
 * pointers stored while building. The label and the checkbox panel are children of the background,
 * so insetting the background moves both of them inward with it. Build has to create the row: the
 * setters for the checkbox and the margins dereference those pointers without a test. Positions
 * and sizes are kept in the rect transforms, which the getters read back.
 */
#include "panels/plugins/PluginSelectorSendValueFieldView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/CheckboxShape.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiCheckbox.h"

namespace PVA::GUI {

PluginSelectorSendValueFieldView& PluginSelectorSendValueFieldView::Build(engine::Scene& scene, engine::SceneObject& parent, const char* name)
{
    auto& row = GuiRect::Create(scene, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& view = row.AddComponent<PluginSelectorSendValueFieldView>();
    auto& background = PanelViewParts::Stretch(scene, "Background", row);
    view._background = &PanelViewParts::Fill(background, {0, 0, 0, 0});
    view._background->SetRaycastTarget(false);
    auto& label = PanelViewParts::Stretch(scene, "Label", background);
    view._label = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    // Anchors and pivot sit at the middle of the right edge, so the panel grows leftwards and
    // stays centred vertically. Its size is zero until SetCheckboxSize gives it one.
    auto& panel = GuiRect::Create(scene, "CheckboxPanel", background, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0});
    view._checkboxPanel = &panel;
    auto& checkbox = PanelViewParts::Box(scene, "Checkbox", panel);
    view._checkbox = &CheckboxShape::Build(scene, checkbox, {1, 1, 1, 1});
    return view;
}

void PluginSelectorSendValueFieldView::SetHeight(float height)
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void PluginSelectorSendValueFieldView::SetYPos(float y)
{
    auto& rect = Owner().Transform();
    // Anchored y grows upwards, so the distance down is negated: 30 is stored as -30, and YPos
    // turns it back into 30.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

float PluginSelectorSendValueFieldView::YPos() const { return -Owner().Transform().AnchoredPosition().y; }

float PluginSelectorSendValueFieldView::Height() const { return Owner().Transform().SizeDelta().y; }

void PluginSelectorSendValueFieldView::SetCheckboxSize(float size) { _checkboxPanel->Transform().SetSizeDelta({size, size}); }

void PluginSelectorSendValueFieldView::SetCheckboxState(InteractableComponentStateType state) { _checkbox->SetState(state, true); }

InteractableComponentStateType PluginSelectorSendValueFieldView::CheckboxState() const { return _checkbox->State(); }

void PluginSelectorSendValueFieldView::SetBackgroundSideMargins(const engine::RectOffset& margin)
{
    auto& rect = _background->Owner().Transform();
    rect.SetOffsetMin({margin.left, 0});
    // The right inset is negative because it is measured from the right anchor: margins of 8 and
    // 12 leave the background 20 narrower than the row.
    rect.SetOffsetMax({-margin.right, 0});
}

void PluginSelectorSendValueFieldView::SubscribeToCheckbox(CheckboxCallback callback)
{
    _checked = _checkbox->SubscribeToStateChanged(std::move(callback));
}

} // namespace PVA::GUI
