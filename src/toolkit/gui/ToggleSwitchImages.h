#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Toggle;

// Shows one of two pictures for the state of the toggle on the same object, and greys both
// while the toggle is not interactable.
class ToggleSwitchImages : public engine::Component {
public:
    ToggleSwitchImages() = default;
    ToggleSwitchImages(const ToggleSwitchImages& other)
        : engine::Component(other), On(other.On), Off(other.Off), DisabledColor(other.DisabledColor)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToggleSwitchImages>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    Toggle* GetToggle();
    bool Interactable();
    void SetInteractable(bool interactable);
    // Replaces the one callback.
    void Subscribe(std::function<void(bool)> callback) { _onToggle = std::move(callback); }
    void ClearSubscriptions() { _onToggle = nullptr; }
    // Sets the toggle without its notification and shows the matching picture.
    void SilentToggle(bool on);
    void SetState(bool on);
    void SetImages(std::shared_ptr<const engine::Sprite> on, std::shared_ptr<const engine::Sprite> off);

    engine::ObjectHandle On;
    engine::ObjectHandle Off;
    engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

private:
    engine::Handle<engine::Image> _onImg;
    engine::Handle<engine::Image> _offImg;
    engine::Color _onActiveColor = engine::Color::White();
    engine::Color _offActiveColor = engine::Color::White();
    engine::Handle<Toggle> _switcher;
    bool _localInteractable = true;
    std::function<void(bool)> _onToggle;
    engine::Subscription _valueChanged;
};

} // namespace PVA::GUI
