#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Vector2.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenerPlayStyle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

// What the press ripples share: the authored sizes, the "ripple" child image made on first use,
// and the one pooled circle texture a ripple holds while it shows (always given back). Touch-point
// ripples size themselves to a quarter of the control and grow from the touch; centred ripples
// size themselves to the whole control and grow from its middle. Main thread only.
class UiRipple : public engine::Component {
public:
    ~UiRipple() override = default;
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override;

    void Enable(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    engine::Image* RippleImage() const { return _rippleSprite.Get(); }
    const std::shared_ptr<engine::Texture>& HeldTexture() const { return _generatedTexture; }
    int ObjectSize() const;
    int TextureSize() const;

    // Authored settings of the view template.
    engine::Color _color = engine::Color::White();
    bool _enabled = true;
    int _customSize = 0;        // texture size asked for; below 1: automatic
    int _rippleObjectSize = 0;  // size of the ripple image; 0 or less: automatic
    float _effectDuration = 0.3f;
    float _scaleFactor;
    float _alphaFactor;
    int _maxTexSize = 200;

protected:
    UiRipple(bool centred, float scaleFactor, float alphaFactor);
    UiRipple(const UiRipple& other);

    // Makes the ripple image on first use: square, receiving no touches, at that alpha.
    engine::Image& EnsureRipple(float alpha);
    // Gives back the texture of an earlier press, then shows a new circle of _color.
    void GenerateTexture();
    // Texture back to the pool and no sprite shown.
    void ReturnTexture();
    void StopTweens();
    // Puts the ripple under the first touch; false when the touch is off the control's plane.
    bool PlaceAtTouch();
    void PlaceAtCentre();
    // Adds the rectangle clipper (or the stencil mask showing the control's own graphic) to the
    // control now and again on the next frame, so that one destroyed meanwhile is replaced.
    void ClipToControl(bool stencil = false);
    void RemoveClipper();
    float DensityScale() const;
    // Shows a fresh circle at scale 1 and the start alpha (under the touch, or in the middle for
    // centred ripples), then fades it to _alphaFactor in that style and grows it to `scale`, over
    // the effect's duration. False, and nothing started, when the touch is not on the control.
    bool Grow(float startAlpha, TweenerPlayStyle fade, float scale);
    // Stops the fade, fades the ripple out over the effect's duration, then runs `then`.
    void FadeOut(std::function<void()> then);

    std::shared_ptr<ITweenRemoteControl> _fadeTweener;
    std::shared_ptr<ITweenRemoteControl> _scaleTweener;

private:
    bool _centred;
    engine::Handle<engine::Image> _rippleSprite;
    std::shared_ptr<engine::Texture> _generatedTexture;
    engine::Handle<engine::Component> _mask;
    engine::Subscription _maskAgain;
};

} // namespace PVA::GUI
