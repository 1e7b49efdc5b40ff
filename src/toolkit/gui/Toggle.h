#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace PVA::GUI {

class ToggleGroup;

// The plain on/off clickable: a click flips it while it is interactable; within a group, turning
// one on turns the others off, and one that is on stays on unless the group allows all off.
class Toggle : public engine::Component, public engine::IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Toggle>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnPointerClick(engine::PointerEventData&) override;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    bool Interactable = true;
    engine::Signal<bool> OnValueChanged;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
    engine::Handle<ToggleGroup> _group;
};

} // namespace PVA::GUI
