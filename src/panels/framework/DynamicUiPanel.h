#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "toolkit/theme/PanelsThemeEnums.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace PVA::GUI {

// Base of every attribute editor panel: one instance per panel type, rented and returned. While
// enabled it redraws on each turn of the screen and, when it carries ICheckForVirtualKeyboard,
// rises above the soft keyboard. Main thread only.
class DynamicUiPanel : public engine::Component {
public:
    // How many frames pass between two readings of the keyboard's height.
    static constexpr int KeyboardPollFrames = 5;
    // The keyboard's covered height above the tool bar; the app binds the device's.
    using KeyboardHeightSource = std::function<float()>;
    static void SetKeyboardHeightSource(KeyboardHeightSource source);
    // The keyboard's covered height now, as the source measures it (0 without a source).
    static float MeasureKeyboardHeight();

    void Awake() override;
    void Update() override;

    bool IsCurrentColorPalette() const { return isCurrentColorPalette_; }
    engine::RectTransform& Transform() const;
    // The provider tells the panel what it was made for, once.
    void GetCurrentAttributeEditorPanelType(AttributeEditorPanelType type) { isCurrentColorPalette_ = type == AttributeEditorPanelType::CurrentColorPalette; }

    void ResetToDefaultPosition() { SetPosition(0, 0); }
    // The anchored position, kept inside the parent: the free area between the bars.
    void SetPosition(float x, float y);
    // The width (or height) becomes the given one or the screen's, whichever is smaller.
    void SetMaxWidth(float maxWidth);
    void SetMaxHeight(float maxHeight);
    virtual void RedrawOnOrientationChanged() {}
    // Lets go of the controls the panel made for its own content, as the app ends.
    virtual void ReleaseContent() {}
    // Unsubscribes, stops the keyboard poll, hides the panel and forgets the keyboard height.
    virtual void DisablePanel();

    float KeyboardHeight() const { return keyboardHeight_; }
    bool IsPollingKeyboard() const { return polling_; }
    engine::Signal<float, bool>& PanelOnKeyboardVisibilityChanged() { return onKeyboardVisibilityChanged_; }

    engine::Handle<engine::Image> _background;

protected:
    // Shows the panel and subscribes once to the orientation (and keyboard) events.
    void ShowPanel();
    // The wake-up every panel's own wake-up ends with.
    void WakeBase() { ResetToDefaultPosition(); }

private:
    void OnKeyboardVisibilityChanged(bool visible);
    void ReadKeyboard();
    float ScreenSide(bool width) const;

    bool isCurrentColorPalette_ = false;
    float keyboardHeight_ = 0;
    bool polling_ = false;
    int framesSincePoll_ = 0;
    engine::Subscription orientation_;
    engine::Subscription keyboard_;
    engine::Signal<float, bool> onKeyboardVisibilityChanged_;
};

} // namespace PVA::GUI
