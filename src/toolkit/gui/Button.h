#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace PVA::GUI {

// The plain clickable: its click event runs on a click while it is interactable.
class Button : public engine::Component, public engine::IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Button>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnPointerClick(engine::PointerEventData&) override
    {
        if (Interactable) {
            OnClick.Invoke();
        }
    }

    bool Interactable = true;
    engine::Handle<engine::Graphic> TargetGraphic;
    engine::Signal<> OnClick;
};

} // namespace PVA::GUI
