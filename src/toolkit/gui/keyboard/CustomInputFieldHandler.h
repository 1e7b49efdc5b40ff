#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "toolkit/gui/keyboard/NativeKeyboardInputReceiver.h"

#include <memory>
#include <string>

namespace engine {
class InputField;
class SoftKeyboard;
} // namespace engine

namespace PVA::GUI {

// Lets the user edit a field in place through the operating system's keyboard: a press opens
// the keyboard (its own box hidden) and, while it is up, text, caret and selection are synced
// every frame; the keyboard going away raises the field's end-of-edit. One keyboard app-wide,
// shared by every handler. Main thread only.
class CustomInputFieldHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    CustomInputFieldHandler() = default;
    CustomInputFieldHandler(const CustomInputFieldHandler& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CustomInputFieldHandler>(*this); }
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    void OnPointerDown(engine::PointerEventData& data) override;

    // Writes into the open keyboard; nothing without one.
    static void SetKeyboardText(const std::string& text);
    // The keyboard covers more than 300 pixels of the screen.
    static bool IsKeyboardOpenHack();
    // The open keyboard was dismissed with the back key since the last end of frame.
    static bool IsUserBackInputDown();
    static engine::SoftKeyboard* Keyboard() { return Shared(); }
    void Dispose();

    static constexpr int kOpenings = 10;

private:
    static engine::SoftKeyboard* Shared();
    void ApplyFieldSettings();
    void OpenKeyboard();
    void Deactivate();
    void EndOfFrame();
    void RaiseEndEdit();

    engine::Handle<engine::InputField> _customInputField;
    engine::Subscription _customInputHandlingRoutine;
    static inline engine::SoftKeyboard* _keyboard = nullptr;
    std::unique_ptr<NativeKeyboardInputReceiver> _nativeKeyboardInputReceiver;
    bool _keyboardActiveConditionInLastFrame = false;
    int _pendingOpenings = 0;
    engine::Subscription _endOfFrame;
    engine::Subscription _textSelection;
    engine::Subscription _endTextSelection;
};

} // namespace PVA::GUI
