/*
 * Joins a text input, a trigger and a pooled list of rows. Initialize wires the trigger and the
 * input, fills the rows and leaves the list closed; typing and picking then reach subscribers
 * through the signals. Stored strings and visible rows stay in step because the rows are returned
 * before the data changes and are built again from it. Renting rows and opening or closing the
 * list are left to DropdownRows.
 */
#include "toolkit/gui/dropdown/DropdownInputList.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

namespace PVA::GUI {

void DropdownInputList::RemapReferences(const engine::CloneMap& map)
{
    _trigger = map.MapComponent(_trigger.Get());
    _textInput = map.MapComponent(_textInput.Get());
    _dropdownScrollView = map.MapComponent(_dropdownScrollView.Get());
    _listItemTemplate = map.MapComponent(_listItemTemplate.Get());
}

void DropdownInputList::Awake()
{
    if (auto* input = _textInput.Get()) {
        _inputRect = input->Owner();
    }
}

void DropdownInputList::Initialize(const std::vector<std::string>& data, const std::string& defaultText, bool appendEmptyItem)
{
    // This clears the public signals as well, so subscribe to them after Initialize, not before.
    Dispose();
    _rows.EnsurePool(*_dropdownScrollView.Get(), *_listItemTemplate.Get());
    _data.clear();
    if (appendEmptyItem) {
        _data.emplace_back();
    }
    _data.insert(_data.end(), data.begin(), data.end());
    DropdownRows::BindTrigger(*_trigger.Get(), *_dropdownScrollView.Get(), [this] { OnShow.Invoke(); });
    if (auto* input = _textInput.Get()) {
        _valueChanged = input->OnValueChanged().Subscribe([this](const std::string&, const std::string& text) { OnValueChanged.Invoke(text); });
        // Any end of editing counts as a submit; the reason is ignored.
        _endEdit = input->OnEndEdit().Subscribe([this](const std::string& text, engine::InputField::EndEditReason) { OnSubmit.Invoke(text); });
        input->SetTextWithoutNotify(defaultText);
    }
    CreateRows();
    DropdownRows::Close(_dropdownScrollView.Get());
}

void DropdownInputList::RefreshData(const std::vector<std::string>& data)
{
    _rows.ReturnAll();
    // The empty entry is added whatever Initialize was told: two strings make three rows.
    // Initialize must have run before, since building the rows needs its pool.
    _data.assign(1, std::string());
    _data.insert(_data.end(), data.begin(), data.end());
    CreateRows();
}

void DropdownInputList::ClearOptions()
{
    // The list keeps its height here, as no build follows.
    _rows.ReturnAll();
    _data.clear();
}

void DropdownInputList::DisableItems(const std::string& key) { _rows.Disable(key); }

void DropdownInputList::Dispose()
{
    DropdownRows::Unbind(_dropdownScrollView.Get(), _trigger.Get());
    // The input's listeners are all removed, as the platform's RemoveAllListeners would.
    if (auto* input = _textInput.Get()) {
        input->OnValueChanged().Clear();
    }
    _valueChanged.Dispose();
    _endEdit.Dispose();
    _rows.ReturnAll();
    OnShow.Clear();
    OnSelected.Clear();
    OnValueChanged.Clear();
    OnSubmit.Clear();
    _rows.DisposePool();
}

std::string DropdownInputList::InputValue() const
{
    const auto* input = _textInput.Get();
    return input ? input->GetText() : std::string();
}

void DropdownInputList::CreateRows()
{
    _rows.Build(*_dropdownScrollView.Get(), _data, [this](const std::string& text) { Pick(text); });
}

void DropdownInputList::Pick(const std::string& text)
{
    if (auto* input = _textInput.Get()) {
        input->SetText(text);
    }
    // Subscribers run while the list is still open; it collapses only afterwards.
    OnSelected.Invoke(text);
    DropdownRows::Collapse(_dropdownScrollView.Get(), _trigger.Get());
}

engine::RectTransform* DropdownInputList::InputRect() const
{
    // The handle stays empty until Awake has run with an input present, so callers must expect
    // null.
    auto* object = _inputRect.Get();
    return object ? &object->Transform() : nullptr;
}

} // namespace PVA::GUI
