#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/events/catalogue/PopupType.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

class Button;

// A popup's window: the object shown and hidden, the rectangle a tap must hit to stay open, and
// an optional close button.
class PopupView : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    Core::Signals::PopupType Type{};
    engine::ObjectHandle Window;
    engine::Handle<Button> CloseButton;

    engine::RectTransform* WindowRect() const;
    // Shows or hides the window (the view itself stays as it is).
    void SetActive(bool active);
    // Under the popups base, without keeping the world position.
    void SetParent(engine::SceneObject& parent);
    // Lays the window out for the current orientation; a view without variants keeps its layout.
    virtual void RefreshRelevantView() {}
};

} // namespace PVA::GUI
