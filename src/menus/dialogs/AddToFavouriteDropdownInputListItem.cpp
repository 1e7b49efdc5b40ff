/*
 * Fills and styles one pooled row of the list. The field calls Show with a text and a tap callback
 * after renting the row, then ApplyStyle, and reads the text back through Text when the row is
 * tapped.
 */
#include "menus/dialogs/AddToFavouriteDropdownInputListItem.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

void AddToFavouriteDropdownInputListItem::RemapReferences(const engine::CloneMap& map)
{
    _background = map.MapComponent(_background.Get());
    _delimiter = map.MapComponent(_delimiter.Get());
    _label = map.MapComponent(_label.Get());
    _button = map.MapComponent(_button.Get());
}

// Rows are reused, so the previous listener has to go before the new one is added; otherwise one
// tap would also run the callback of an earlier use. Without a button the row still shows its text
// but cannot be tapped.
void AddToFavouriteDropdownInputListItem::Show(const std::string& text, std::function<void()> onTap)
{
    Owner().SetActive(true);
    if (auto* label = _label.Get()) {
        label->SetText(text);
    }
    tap_ = {};
    if (auto* button = _button.Get()) {
        button->OnClick.Clear();
        tap_ = button->OnClick.Subscribe(std::move(onTap));
    }
}

// Returns the label's text as it stands, so the caller strips any marker; empty without a label.
std::string AddToFavouriteDropdownInputListItem::Text() const { return _label.Get() ? _label.Get()->GetText() : std::string(); }

void AddToFavouriteDropdownInputListItem::ApplyStyle(InteractableComponentStateType state)
{
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return;
    }
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, theme->GetDropdownInputItemHeight()});
    if (auto* delimiter = _delimiter.Get()) {
        auto& line = delimiter->Owner().Transform();
        line.SetSizeDelta({line.SizeDelta().x, theme->GetDropdownInputItemDelimiterHeight()});
        delimiter->SetColor(theme->GetDropdownInputItemDelimiterColor());
    }
    if (auto* label = _label.Get()) {
        auto& text = label->Owner().Transform();
        text.SetOffsetMin({theme->GetDropdownInputItemLabelMarginLeft(), theme->GetDropdownInputItemLabelMarginBottom()});
        // Right and top margins are negated to inset the label: a right margin of 12 becomes an
        // offset of -12.
        text.SetOffsetMax({-theme->GetDropdownInputItemLabelMarginRight(), -theme->GetDropdownInputItemLabelMarginTop()});
        label->SetFontSize(theme->GetDropdownInputItemLabelFontSize());
        label->SetLetterSpacing(theme->GetDropdownInputItemLabelLetterSpacing());
        label->SetColor(theme->GetDropdownInputItemLabelFontColor(state));
    }
}

} // namespace PVA::GUI
