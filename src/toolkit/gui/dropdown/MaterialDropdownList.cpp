/*
 * Fills a pooled list of text rows under a trigger and writes the chosen text into a label.
 * Initialize tears down the former state, then builds rows whose callback leads to Pick, which
 * updates the label, raises OnSelected and collapses the list. Dispose also clears both signals
 * and Initialize begins with it, so listeners have to subscribe after Initialize.
 */
#include "toolkit/gui/dropdown/MaterialDropdownList.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

#include <algorithm>

namespace PVA::GUI {

void MaterialDropdownList::RemapReferences(const engine::CloneMap& map)
{
    _trigger = map.MapComponent(_trigger.Get());
    _textLabel = map.MapComponent(_textLabel.Get());
    _dropdownScrollView = map.MapComponent(_dropdownScrollView.Get());
    _listItemTemplate = map.MapComponent(_listItemTemplate.Get());
}

void MaterialDropdownList::Awake()
{
    if (auto* label = _textLabel.Get()) {
        // LabelRect reads this handle, so it gives null until Awake has run with a label set.
        _labelRect = label->Owner();
    }
}

void MaterialDropdownList::Initialize(const std::vector<std::string>& data, int selectedIndex)
{
    Dispose();
    _rows.EnsurePool(*_dropdownScrollView.Get(), *_listItemTemplate.Get());
    _data = data;
    DropdownRows::BindTrigger(*_trigger.Get(), *_dropdownScrollView.Get(), [this] { OnShow.Invoke(); });
    // The sign is tested before the cast, because -1 as an unsigned index would be huge.
    if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < _data.size()) {
        Show(static_cast<std::size_t>(selectedIndex));
    }
    _rows.Build(*_dropdownScrollView.Get(), _data, [this](const std::string& text) { Pick(text); });
    DropdownRows::Close(_dropdownScrollView.Get());
}

void MaterialDropdownList::Dispose()
{
    DropdownRows::Unbind(_dropdownScrollView.Get(), _trigger.Get());
    _rows.ReturnAll();
    OnShow.Clear();
    OnSelected.Clear();
    _rows.DisposePool();
}

std::string MaterialDropdownList::LabelValue() const
{
    const auto* label = _textLabel.Get();
    return label ? label->GetText() : std::string();
}

void MaterialDropdownList::Show(std::size_t index)
{
    if (auto* label = _textLabel.Get()) {
        label->SetText(_data[index]);
    }
}

void MaterialDropdownList::Pick(const std::string& text)
{
    // A text that is not in the data leaves the label alone, yet OnSelected still passes it on.
    if (auto it = std::find(_data.begin(), _data.end(), text); it != _data.end()) {
        Show(static_cast<std::size_t>(it - _data.begin()));
    }
    OnSelected.Invoke(text);
    // The collapse comes after the listeners have run.
    DropdownRows::Collapse(_dropdownScrollView.Get(), _trigger.Get());
}

engine::RectTransform* MaterialDropdownList::LabelRect() const
{
    auto* object = _labelRect.Get();
    return object ? &object->Transform() : nullptr;
}

} // namespace PVA::GUI
