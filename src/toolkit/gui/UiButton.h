#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/ThemeEnums.h"

#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// The themed text button. Disabled swallows pointer and click events; the other states only
// change colours. Main thread only.
class UiButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    UiButton() = default;
    UiButton(const UiButton&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnPointerClick(engine::PointerEventData&) override;

    engine::Image* MainGraphic() const { return _mainGraphic.Get(); }
    UiLabel* Label() const { return _label.Get(); }
    UiButtonType Type() const { return _type; }
    InteractableComponentStateType State() const { return _state; }

    void UpdateStyle();
    void SetState(InteractableComponentStateType state);
    void SetSize(const Core::Models::GSize& size);
    void SetPosition(engine::Vector2 position);
    void SetText(const std::string& text);

    engine::Subscription SubscribeToPointerUp(std::function<void()> callback);
    engine::Subscription SubscribeToPointerDown(std::function<void()> callback);
    engine::Subscription SubscribeToPointerClick(std::function<void()> callback);
    void ClearEventSubscriptions();

    // Authored wiring of the view.
    bool _autoUpdateStyle = true;
    engine::Handle<engine::Image> _mainGraphic;
    engine::Handle<engine::Image> _overlay;
    engine::Handle<UiLabel> _label;
    UiButtonType _type = UiButtonType::Primary;
    InteractableComponentStateType _state = InteractableComponentStateType::Enabled;

private:
    bool Disabled() const { return _state == InteractableComponentStateType::Disabled; }

    engine::Signal<> _onPointerUpEvent;
    engine::Signal<> _onPointerDownEvent;
    engine::Signal<> _onPointerClickEvent;
    bool _styled = false;
};

} // namespace PVA::GUI
