#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "toolkit/gui/dropdown/DropdownRows.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class DropdownInputListItem;
class ToggleSwitchImages;
class UiLabel;

// A label with a list of choices under it, opened and closed by a trigger; picking a choice
// shows it in the label.
class MaterialDropdownList : public engine::Component {
public:
    MaterialDropdownList() = default;
    MaterialDropdownList(const MaterialDropdownList& other)
        : engine::Component(other), _trigger(other._trigger), _textLabel(other._textLabel),
          _dropdownScrollView(other._dropdownScrollView), _listItemTemplate(other._listItemTemplate)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MaterialDropdownList>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    // Shows data[selectedIndex]; an index outside the data leaves the label as it is.
    void Initialize(const std::vector<std::string>& data, int selectedIndex);
    void Dispose();

    std::string LabelValue() const;
    UiLabel* LabelField() const { return _textLabel.Get(); }
    engine::RectTransform* LabelRect() const;
    const std::vector<engine::Handle<DropdownInputListItem>>& ActiveItems() const { return _rows.Active(); }

    engine::Signal<> OnShow;
    engine::Signal<const std::string&> OnSelected;

    engine::Handle<ToggleSwitchImages> _trigger;
    engine::Handle<UiLabel> _textLabel;
    engine::Handle<engine::ScrollRect> _dropdownScrollView;
    engine::Handle<DropdownInputListItem> _listItemTemplate;

private:
    void Show(std::size_t index);
    void Pick(const std::string& text);

    engine::ObjectHandle _labelRect;
    std::vector<std::string> _data;
    DropdownRows _rows;
};

} // namespace PVA::GUI
