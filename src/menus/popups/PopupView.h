#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/events/catalogue/PopupType.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

class Button;

// A popup's window: the object shown and hidden, the rectangle a tap must hit to stay open, and
// an optional close button. A view may carry a landscape and a portrait variant of its window;
// the one for the app's orientation lends its references to the view.
class PopupView : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    // Follows every turn of the app, shown or not.
    void Awake() override;
    void OnDestroy() override { orientation_.token = {}; }

    Core::Signals::PopupType Type{};
    engine::ObjectHandle Window;
    // The dim background behind the window, shown and hidden with it; may be missing.
    engine::ObjectHandle Scrim;
    engine::Handle<PopupView> LandscapeView;
    engine::Handle<PopupView> PortraitView;
    engine::Handle<Button> CloseButton;

    engine::RectTransform* WindowRect() const;
    // The landscape variant when the app's orientation is landscape, the portrait one otherwise
    // (portrait, unknown, None, Any); either may be missing.
    PopupView* GetRelevantView() const;
    // Shown: lays the window out for the orientation first. Hidden: both variants' windows too.
    void SetActive(bool active);
    // Under the popups base, without keeping the world position.
    void SetParent(engine::SceneObject& parent);
    // Lays the window out for the current orientation; a view without variants keeps its layout.
    virtual void RefreshRelevantView() {}

private:
    // A copied view listens anew once it wakes.
    struct Listening {
        Listening() = default;
        Listening(const Listening&) {}
        Listening& operator=(const Listening&)
        {
            token = {};
            return *this;
        }
        engine::Subscription token;
    };
    Listening orientation_;
};

} // namespace PVA::GUI
