/*
 * Shows one text and calls back with it when pressed and released at nearly the same spot.
 * Initialize replaces the text and the callback and enables the row. Press and release are
 * compared by the input position read from the scene, not by the event data.
 */
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/text/Text.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/gui/UiLabel.h"

#include <cmath>

namespace PVA::GUI {

namespace {
// In screen pixels and tested on each axis apart: a move of 9 by 9 still picks the row, 10 on
// either axis does not.
constexpr float kClickSlop = 10;
} // namespace

void DropdownInputListItem::RemapReferences(const engine::CloneMap& map)
{
    // A clone first holds the original's labels; mapping points it at its own.
    _label = map.MapComponent(_label.Get());
    _labelLegacy = map.MapComponent(_labelLegacy.Get());
}

void DropdownInputListItem::Initialize(std::string text, std::function<void(const std::string&)> onClick)
{
    _text = std::move(text);
    _enable = true;
    if (auto* label = _label.Get()) {
        _defaultColor = label->GetColor();
    } else if (auto* legacy = _labelLegacy.Get()) {
        _defaultColor = legacy->GetColor();
    } else {
        _defaultColor = engine::Color::White();
    }
    OnClick = std::move(onClick);
    RefreshView();
}

void DropdownInputListItem::Enable(bool enable)
{
    _enable = enable;
    if (auto* label = _label.Get()) {
        label->SetColor(enable ? _defaultColor : kLabelDisabled);
    }
    if (auto* legacy = _labelLegacy.Get()) {
        legacy->SetColor(enable ? _defaultColor : kLegacyDisabled);
    }
}

void DropdownInputListItem::OnPointerDown(engine::PointerEventData&)
{
    _cachedInputPos = Core::Utils::InputUtils::GetInputPosition(GetScene());
}

void DropdownInputListItem::OnPointerUp(engine::PointerEventData&)
{
    // Checked on release, so a row disabled during the press picks nothing.
    if (!_enable) {
        return;
    }
    const engine::Vector2 now = Core::Utils::InputUtils::GetInputPosition(GetScene());
    if (std::abs(now.x - _cachedInputPos.x) < kClickSlop && std::abs(now.y - _cachedInputPos.y) < kClickSlop) {
        OnItemClick();
    }
}

void DropdownInputListItem::OnItemClick()
{
    if (OnClick) {
        OnClick(_text);
    }
}

void DropdownInputListItem::RefreshView()
{
    if (auto* label = _label.Get()) {
        label->SetText(_text);
    }
    if (auto* legacy = _labelLegacy.Get()) {
        legacy->SetText(_text);
    }
}

} // namespace PVA::GUI
