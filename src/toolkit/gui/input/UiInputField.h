#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Signal.h"
#include "engine/scene/input/InputField.h"
#include "model/enums/InteractableComponentStateType.h"

#include <cstdint>
#include <string>

namespace PVA::GUI {

class UiLabel;

// The kit's text input: the engine's field whose text and placeholder are kit labels, whose
// focus changes become callbacks and the app-wide keyboard-visibility event, themed by state.
class UiInputField : public engine::InputField {
public:
    std::unique_ptr<engine::Component> Clone() const override;

    // The text component or the placeholder when it is a kit label, else null.
    UiLabel* Label() const;
    UiLabel* PlaceholderLabel() const;
    // The text on screen; empty without a kit label.
    std::string Text() const;
    engine::RectTransform& RectTransform() const { return Transform(); }

    void SetText(const std::string& input) { SetTextWithoutNotify(input); }
    void SetTextWithNotify(const std::string& input) { engine::InputField::SetText(input); }
    void SetPlaceholderText(const std::string& text);
    void SetFontSize(std::int32_t size);
    void SetLetterSpacing(float spacing);
    void SetFont(const std::string& font);
    void SetFontColor(engine::Color color, bool includePlaceholder);
    void SetLabelFontColor(engine::Color color);
    void SetPlaceholderFontColor(engine::Color color);
    void UpdateState(InteractableComponentStateType state);
    // Off: a selected field edits without showing the keyboard.
    void ForceSetActivateMobileKeyBoardOnSelect(bool change);

    void Update() override;

    engine::Signal<> OnSelected;
    engine::Signal<> OnDeselected;

private:
    bool _isFocusedInternal = false;
};

} // namespace PVA::GUI
