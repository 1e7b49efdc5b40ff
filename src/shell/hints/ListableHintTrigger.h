#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace PVA::GUI {

// On a help button: a press asks for the tour of `HintKey` over `HintTarget` (the button's parent
// when none is set, and the target's name when no key is set). A second press while the tour shows
// closes it: the tour view toggles.
class ListableHintTrigger : public engine::Component, public engine::IPointerDownHandler {
public:
    ListableHintTrigger() = default;
    ListableHintTrigger(const ListableHintTrigger& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ListableHintTrigger>(*this); }

    void OnPointerDown(engine::PointerEventData& data) override;
    virtual std::string GetHintKey() const;

    // The panel the tour walks; empty: the button's parent.
    engine::ObjectHandle HintTarget;
    std::string HintKey;

protected:
    engine::SceneObject* Target() const;
};

} // namespace PVA::GUI
