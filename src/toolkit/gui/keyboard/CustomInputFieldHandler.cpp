/*
 * Connects an input field to the operating system's soft keyboard, whose pointer is static and so
 * common to all handlers. A press only sets a counter; the end-of-frame callback then opens the
 * keyboard once a frame until the counter runs out, and each opening starts a per-frame routine
 * that lets the receiver sync text and caret. The same callback watches for a cancelled keyboard
 * and for the active state dropping, and turns that drop into the field's end-of-edit. OnEnable
 * makes the subscriptions and Dispose releases them.
 */
#include "toolkit/gui/keyboard/CustomInputFieldHandler.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "foundation/android/AndroidKeyboardUtils.h"

#include <algorithm>
#include <cstdlib>

namespace PVA::GUI {

namespace {
constexpr int kKeyboardOpenHeight = 300;
} // namespace

void CustomInputFieldHandler::OnEnable()
{
    _customInputField = Owner().GetComponent<engine::InputField>();
    engine::InputField* field = _customInputField.Get();
    if (!field) {
        return;
    }
    ApplyFieldSettings();
    // Clear drops every listener on these two signals, not just this component's, so others have
    // to subscribe after it is enabled.
    field->OnTextSelection().Clear();
    field->OnEndTextSelection().Clear();
    _textSelection = field->OnTextSelection().Subscribe([](const std::string&, int a, int b) {
        if (auto* keyboard = Shared(); keyboard && a != b) {
            // A selection may run either way: a = 7 and b = 3 give start 3 and length 4.
            keyboard->SetSelection({std::min(a, b), std::abs(a - b)});
        }
    });
    _endTextSelection = field->OnEndTextSelection().Subscribe([this](const std::string&, int, int) {
        if (auto* f = _customInputField.Get(); f && Shared()) {
            _keyboard->SetSelection({f->CaretPosition(), 0});
        }
    });
    _endOfFrame = GetScene().GetScheduler().EveryEndOfFrame([this] { EndOfFrame(); });
}

void CustomInputFieldHandler::Dispose()
{
    _textSelection.Dispose();
    _endTextSelection.Dispose();
    if (auto* field = _customInputField.Get()) {
        field->OnTextSelection().Clear();
        field->OnEndTextSelection().Clear();
    }
    _customInputHandlingRoutine.Dispose();
    _endOfFrame.Dispose();
    _pendingOpenings = 0;
    Deactivate();
}

void CustomInputFieldHandler::OnPointerDown(engine::PointerEventData&)
{
    // A keyboard still marked active while it covers no more than the threshold is closed and
    // forgotten, so the openings queued below start afresh.
    if (Shared() && _keyboard->Active() && !IsKeyboardOpenHack()) {
        _keyboard->SetActive(false);
        _keyboard = nullptr;
    }
    // A further press sets the count back to ten instead of adding to it.
    _pendingOpenings = kOpenings;
}

engine::SoftKeyboard* CustomInputFieldHandler::Shared()
{
    // A keyboard stand-in that has gone away is no longer the current one: forget it.
    if (_keyboard && _keyboard != engine::SoftKeyboard::Current()) {
        _keyboard = nullptr;
    }
    return _keyboard;
}

void CustomInputFieldHandler::SetKeyboardText(const std::string& text)
{
    if (Shared()) {
        _keyboard->SetText(text);
    }
}

bool CustomInputFieldHandler::IsKeyboardOpenHack() { return AndroidKeyboardUtils::GetBlockScreenRectHeight() > kKeyboardOpenHeight; }

bool CustomInputFieldHandler::IsUserBackInputDown()
{
    return Shared() && !_keyboard->Active() && _keyboard->Status() == engine::SoftKeyboardStatus::Canceled;
}

void CustomInputFieldHandler::ApplyFieldSettings()
{
    if (auto* field = _customInputField.Get()) {
        field->SetOnFocusSelectAll(false);
        field->SetRestoreOriginalTextOnEscape(false);
        field->SetHideSoftKeyboard(true);
    }
}

void CustomInputFieldHandler::OpenKeyboard()
{
    engine::InputField* field = _customInputField.Get();
    engine::SoftKeyboard* keyboard = engine::SoftKeyboard::Current();
    if (!field || !keyboard) {
        return;
    }
    ApplyFieldSettings();
    // The old routine is stopped before the receiver it uses is replaced below.
    _customInputHandlingRoutine.Dispose();
    engine::EventSystem& events = GetScene().Events();
    if (events.CurrentSelectedGameObject() != &Owner()) {
        events.SetSelectedGameObject(&Owner());
    }
    // The keyboard starts from the field's own text, because the receiver would take any longer
    // text in it as typing.
    keyboard->Open(field->GetText(), {field->MultiLine(), false, false});
    _keyboard = keyboard;
    _nativeKeyboardInputReceiver = std::make_unique<NativeKeyboardInputReceiver>(*field, *keyboard);
    _customInputHandlingRoutine = GetScene().GetScheduler().OnUpdate([this] {
        if (Shared() && _keyboard->Active() && _nativeKeyboardInputReceiver) {
            _nativeKeyboardInputReceiver->Step();
        } else {
            // With the keyboard gone or inactive the routine ends itself; a later OpenKeyboard
            // starts a new one.
            _customInputHandlingRoutine.Dispose();
        }
    });
    keyboard->SetSelection({field->CaretPosition(), 0});
}

void CustomInputFieldHandler::Deactivate()
{
    if (auto* field = _customInputField.Get()) {
        if (field->IsFocused()) {
            // Ending its edit, the field raises its own end-of-edit: do not raise a second one.
            field->DeactivateInputField();
            _keyboardActiveConditionInLastFrame = false;
        }
        // The selection is cleared only when this object holds it, so one that has moved to
        // another object stays.
        if (GetScene().Events().CurrentSelectedGameObject() == &Owner()) {
            GetScene().Events().SetSelectedGameObject(nullptr);
        }
    }
    if (Shared()) {
        _keyboard->SetActive(false);
        _keyboard = nullptr;
    }
}

void CustomInputFieldHandler::EndOfFrame()
{
    if (_pendingOpenings > 0) {
        --_pendingOpenings;
        // The opening runs before the checks below, so they judge the keyboard as this frame's
        // attempt left it.
        OpenKeyboard();
    }
    if (IsUserBackInputDown()) {
        Deactivate();
    }
    if (Shared()) {
        const bool active = _keyboard->Active();
        // Only a change counts: active, active, inactive over three frames raises one end-of-edit,
        // on the third. The branch below does the same for a keyboard that has been forgotten.
        if (active != _keyboardActiveConditionInLastFrame) {
            _keyboardActiveConditionInLastFrame = active;
            if (!active) {
                RaiseEndEdit();
            }
        }
    } else if (_keyboardActiveConditionInLastFrame) {
        _keyboardActiveConditionInLastFrame = false;
        RaiseEndEdit();
    }
}

void CustomInputFieldHandler::RaiseEndEdit()
{
    if (auto* field = _customInputField.Get()) {
        field->OnEndEdit().Invoke(field->GetText(), engine::InputField::EndEditReason::Deselect);
    }
}

} // namespace PVA::GUI
