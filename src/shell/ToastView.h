#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "toolkit/Toast.h"

#include <functional>
#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class Tween;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// One toast card: its type's icon, message, optional action button, close button, fade in and
// out, and its place in the stack. Its parts are found by name on its own object, so pooled copies need no rewiring.
class ToastView final : public engine::Component {
public:
    static constexpr const char* MessageName = "Message";
    static constexpr const char* IconName = "Icon";
    static constexpr const char* ActionName = "Action";
    static constexpr const char* ActionLabelName = "Action/Label";
    static constexpr const char* CloseName = "Close";
    static constexpr const char* CloseGlyphName = "Close/Glyph";
    static constexpr const char* CloseIcon = "navigation_close";
    static constexpr double SlideSeconds = 0.2;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToastView>(); }

    // Once, on its first rent: the fade, the minimum height and the close button's glyph.
    void SetUp(engine::TweenManager& tweens);
    void SetModel(const Toast& toast);
    // The same message once more: counted on the card ("... (and N more)"), whose time starts again.
    void Repeat();
    int Repeats() const { return repeats_; }
    const Toast& Model() const { return model_; }
    void Show();
    // Fades out; the hide callback runs when the fade ends.
    void Hide();
    bool Hiding() const { return hiding_; }
    // The first update after Show or Repeat adds nothing: that frame's length had mostly passed
    // before the card was made, and a long frame (a busy main thread, a resume) closed it unseen.
    void UpdateAnimation(float deltaTime)
    {
        timeAlive_ += aging_ ? deltaTime : 0.0f;
        aging_ = true;
    }
    float TimeAlive() const { return timeAlive_; }
    bool IsNew() const { return isNew_; }
    void TweenPosition(float y, double seconds);
    float GetHeight() const;
    // The card's height for its text's lines at the box's present width; true when it changed.
    bool FitHeight();

    void SubscribeToCloseClick(std::function<void()> callback);
    void SubscribeToActionClick(std::function<void()> callback);
    void SetHideCallback(std::function<void()> callback) { onHide_ = std::move(callback); }
    void ClearSubscriptions();

private:
    template <class T>
    T* Part(const char* name) const;

    engine::TweenManager* tweens_ = nullptr;
    Toast model_;
    float timeAlive_ = 0;
    bool aging_ = false;  // the card has had its first update since its time began
    int repeats_ = 0;
    bool isNew_ = false;
    bool hiding_ = false;
    std::function<void()> onHide_;
    engine::Subscription close_;
    engine::Subscription action_;
    std::shared_ptr<engine::Tween> fade_;
    std::shared_ptr<engine::Tween> position_;
};

} // namespace PVA::GUI
