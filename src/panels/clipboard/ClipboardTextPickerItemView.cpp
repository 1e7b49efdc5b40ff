/*
 * Builds and colours a text tile made of two stacked fills and a label. A Look carries the theme's
 * colours, margins and font size for one kind of panel; SetLook stores and applies it, and
 * UpdateState picks the fill colours from the stored copy. The lower fill covers the whole tile
 * and the upper one is inset by the foreground margin, so a selected tile shows its selection
 * colour as a border.
 */
#include "panels/clipboard/ClipboardTextPickerItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;


} // namespace

ClipboardTextPickerItemView::Look ClipboardTextPickerItemView::ClipboardTextLook()
{
    const auto& t = *PanelsUiSettings::Instance();
    return {t.GetClipboardTextItemForegroundColor(), t.GetClipboardTextItemSelectedColor(), t.GetClipboardTextItemForegroundMargin(),
            t.GetClipboardTextLabelItemMargin(), t.GetClipboardTextItemFontSize(), t.GetClipboardTextItemFontColor(State::Enabled)};
}

ClipboardTextPickerItemView::Look ClipboardTextPickerItemView::KeystrokeLook()
{
    const auto& t = *PanelsUiSettings::Instance();
    const auto cell = t.GetKeystrokePanelItemSize();
    const auto label = t.GetKeystrokePanelItemLabelSize();
    // Half the spare room on each side centres the label: a cell 100 wide with a label 60 wide
    // gives 20 left and right. A label larger than its cell gives 0, not a negative margin.
    const float x = std::max(0.0f, (cell.width - label.x) / 2);
    const float y = std::max(0.0f, (cell.height - label.y) / 2);
    return {t.GetKeystrokePanelItemForegroundColor(), t.GetKeystrokePanelItemSelectedColor(), t.GetKeystrokePanelItemForegroundMargin(),
            engine::RectOffset{x, x, y, y}, t.GetKeystrokePanelItemLabelFontSize(), t.GetKeystrokePanelItemLabelColor(State::Enabled)};
}

ClipboardTextPickerItemView::Look ClipboardTextPickerItemView::OpenOnPcLook()
{
    auto look = KeystrokeLook();
    // Only the selection colour differs from the keystroke look.
    look.Selected = PanelsUiSettings::Instance()->GeOpenOnPcPanelItemForegroundColor();
    return look;
}

ClipboardTextPickerItemView& ClipboardTextPickerItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& tile = PanelViewParts::Box(scene, "ClipboardTextItem", parent);
    auto& item = tile.AddComponent<ClipboardTextPickerItemView>();
    item._selectedBackground = PanelViewParts::Fill(tile, {1, 1, 1, 1});
    auto& foreground = PanelViewParts::Stretch(scene, "Foreground", tile);
    item._selectedForeground = PanelViewParts::Fill(foreground, {1, 1, 1, 1});
    // Leaves pointer hits to the full-size fill on the tile itself.
    item._selectedForeground->SetRaycastTarget(false);
    auto& label = PanelViewParts::Stretch(scene, "Label", tile);
    item._label = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    item._label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    item._label->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    item._button = tile.AddComponent<Button>();
    return item;
}

void ClipboardTextPickerItemView::SetLook(const Look& look)
{
    look_ = look;
    PanelViewParts::Inset(_selectedForeground->Owner(), look.ForegroundMargin);
    PanelViewParts::Inset(_label->Owner(), look.LabelMargin);
    _label->SetFontSize(look.FontSize);
    _label->SetColor(look.LabelColor);
    // Recolours the fills for the new look. As an argument, State means the inherited member, not
    // the type alias above.
    UpdateState(State);
}

void ClipboardTextPickerItemView::SetModel(const std::string& text)
{
    _model = text;
    _label->SetText(text);
}

void ClipboardTextPickerItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    _selectedForeground->SetColor(look_.Foreground);
    // A state outside these three leaves the lower fill with its last colour.
    if (state == State::Enabled) {
        _selectedBackground->SetColor(look_.Foreground);
    } else if (state == State::Active || state == State::Selected) {
        _selectedBackground->SetColor(look_.Selected);
    }
}

} // namespace PVA::GUI
