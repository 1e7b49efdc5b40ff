#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

#include <vector>

namespace PVA::GUI {

class UiRadioButton;

// Keeps one radio button of a set selected, or with multi-selection only reports the clicked
// one. Membership grows by AddTab (or the search of the group's own subtree) and shrinks only by
// Clear.
class UiRadioButtonGroup : public engine::Component {
public:
    UiRadioButtonGroup() = default;
    UiRadioButtonGroup(const UiRadioButtonGroup& other)
        : engine::Component(other), _allowMultiSelection(other._allowMultiSelection),
          _automaticComponentSearch(other._automaticComponentSearch)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiRadioButtonGroup>(*this); }
    // At start, once the members below it are active too.
    void Start() override { EnsureInitialized(); }

    const std::vector<engine::Handle<UiRadioButton>>& Members() const { return _members; }
    void EnsureInitialized();
    void AddTab(UiRadioButton& view);
    void RadiobuttonOnSelected(UiRadioButton& radio);
    // Drops every listener of every member's state changes, then the members.
    void Clear();

    // (member, whether it is the selected one)
    engine::Signal<UiRadioButton*, bool> OnRadioSelected;
    bool _allowMultiSelection = false;
    bool _automaticComponentSearch = false;

private:
    std::vector<engine::Handle<UiRadioButton>> _members;
    std::vector<engine::Subscription> _memberSubscriptions;
};

} // namespace PVA::GUI
