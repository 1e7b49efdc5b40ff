#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/ViewTemplate.h"

#include <cstdint>
#include <memory>

namespace engine {
class GestureHost;
class Scene;
class GestureRecognizer;
class Image;
class PanGestureRecognizer;
class TapGestureRecognizer;
class Tween;
} // namespace engine

namespace PVA::GUI {

class GuiComponentScaler;
class IGuiScreenHelper;
class UiLabel;

// A floating button that can be dragged anywhere and tapped; a drag never counts as a tap.
class DynamicPositionButton : public engine::Component, public engine::IDisposable {
public:
    enum class ButtonState : std::int32_t { None = 0, Paning = 1 };

    DynamicPositionButton() = default;
    DynamicPositionButton(const DynamicPositionButton& other)
        : engine::Component(other), engine::IDisposable(other), Image(other.Image), Background(other.Background), Label(other.Label)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DynamicPositionButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { DropGestures(); }

    void Constructor(const IGuiScreenHelper& screenHelper, engine::GestureHost* gestureHost);
    // The scaler's size in pixels; 0 without a scaler.
    float Size() const;
    // Destroys the button and drops its recognisers.
    void Dispose() override;

    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Image> Background;
    engine::Handle<UiLabel> Label;
    engine::Signal<> OnClick;
    ButtonState State = ButtonState::None;

    static constexpr float kPanThreshold = 0.1f;
    static constexpr double kAppearSeconds = 0.5;

    // Makes floating buttons from a view whose root carries the button, wired to the app's screen
    // and gesture host.
    class CustomFactory {
    public:
        CustomFactory(engine::Scene& scene, const IGuiScreenHelper& screenHelper, engine::GestureHost& gestureHost, engine::ViewTemplate view)
            : scene_(scene), screenHelper_(screenHelper), gestureHost_(gestureHost), view_(std::move(view))
        {
        }
        // Throws std::logic_error when the view has no button at its root.
        DynamicPositionButton& Create(engine::SceneObject* parent = nullptr);
        // Whether the view makes a button; the one made to find out is destroyed.
        bool Validate();

    private:
        engine::Scene& scene_;
        const IGuiScreenHelper& screenHelper_;
        engine::GestureHost& gestureHost_;
        engine::ViewTemplate view_;
    };
    // The shipped view: a round background, an icon and a label over it, and the button's scaler.
    static engine::ViewTemplate DefaultView();

private:
    void TapStateUpdated(engine::GestureRecognizer& tap);
    void PanStateUpdated(engine::GestureRecognizer& pan);
    void DropGestures();

    const IGuiScreenHelper* _screenHelper = nullptr;
    engine::GestureHost* _gestureHost = nullptr;
    std::shared_ptr<engine::TapGestureRecognizer> _tap;
    std::shared_ptr<engine::PanGestureRecognizer> _pan;
    engine::Subscription _tapState;
    engine::Subscription _panState;
    engine::Handle<GuiComponentScaler> _scaler;
    std::shared_ptr<engine::Tween> _appear;
    int _tapTouchesPeak = 0;
};

} // namespace PVA::GUI
