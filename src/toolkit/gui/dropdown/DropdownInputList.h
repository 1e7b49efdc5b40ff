#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "toolkit/gui/dropdown/DropdownRows.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class DropdownInputListItem;
class ToggleSwitchImages;

// A text input with a list of suggestions under it, opened and closed by a trigger; picking a
// suggestion writes it into the input. A touch elsewhere leaves the list open.
class DropdownInputList : public engine::Component {
public:
    DropdownInputList() = default;
    DropdownInputList(const DropdownInputList& other)
        : engine::Component(other), _trigger(other._trigger), _textInput(other._textInput),
          _dropdownScrollView(other._dropdownScrollView), _listItemTemplate(other._listItemTemplate)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DropdownInputList>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    void Initialize(const std::vector<std::string>& data, const std::string& defaultText, bool appendEmptyItem);
    // Replaces the rows, an empty one first; the list stays open or closed.
    void RefreshData(const std::vector<std::string>& data);
    // No rows left, not even the empty one.
    void ClearOptions();
    void DisableItems(const std::string& key);
    void Dispose();

    std::string InputValue() const;
    engine::InputField* InputField() const { return _textInput.Get(); }
    engine::RectTransform* InputRect() const;
    const std::vector<std::string>& Data() const { return _data; }
    const std::vector<engine::Handle<DropdownInputListItem>>& ActiveItems() const { return _rows.Active(); }

    engine::Signal<> OnShow;
    engine::Signal<const std::string&> OnSelected;
    engine::Signal<const std::string&> OnValueChanged;
    engine::Signal<const std::string&> OnSubmit;

    engine::Handle<ToggleSwitchImages> _trigger;
    engine::Handle<engine::InputField> _textInput;
    engine::Handle<engine::ScrollRect> _dropdownScrollView;
    engine::Handle<DropdownInputListItem> _listItemTemplate;

private:
    void CreateRows();
    void Pick(const std::string& text);

    engine::ObjectHandle _inputRect;
    std::vector<std::string> _data;
    DropdownRows _rows;
    engine::Subscription _valueChanged;
    engine::Subscription _endEdit;
};

} // namespace PVA::GUI
