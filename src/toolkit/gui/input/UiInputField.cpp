/*
 * Extends the engine's input field with styling for its two labels and with focus reporting. The
 * styling setters go through Label and PlaceholderLabel, which cast on each call, so a component
 * of another type is skipped silently. Update compares the engine's focus state with the last one
 * seen and raises the callbacks and the app event on a difference.
 */
#include "toolkit/gui/input/UiInputField.h"

#include "foundation/events/catalogue/AppEvents.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

std::unique_ptr<engine::Component> UiInputField::Clone() const
{
    auto copy = std::make_unique<UiInputField>(*this);
    // The copy constructor takes over the source's focus flag. Cleared, a copy of a focused field
    // does not raise OnDeselected on its first unfocused Update.
    copy->_isFocusedInternal = false;
    return copy;
}

UiLabel* UiInputField::Label() const { return dynamic_cast<UiLabel*>(TextComponent()); }

UiLabel* UiInputField::PlaceholderLabel() const { return dynamic_cast<UiLabel*>(Placeholder()); }

std::string UiInputField::Text() const
{
    const auto* label = Label();
    return label ? label->GetText() : std::string();
}

void UiInputField::SetPlaceholderText(const std::string& text)
{
    if (auto* placeholder = PlaceholderLabel()) {
        placeholder->SetText(text);
    }
}

void UiInputField::SetFontSize(std::int32_t size)
{
    for (auto* label : {Label(), PlaceholderLabel()}) {
        if (label) {
            label->SetFontSize(size);
        }
    }
}

void UiInputField::SetLetterSpacing(float spacing)
{
    for (auto* label : {Label(), PlaceholderLabel()}) {
        if (label) {
            label->SetLetterSpacing(spacing);
        }
    }
}

void UiInputField::SetFont(const std::string& font)
{
    for (auto* label : {Label(), PlaceholderLabel()}) {
        if (label) {
            label->SetFont(font);
        }
    }
}

void UiInputField::SetFontColor(engine::Color color, bool includePlaceholder)
{
    SetLabelFontColor(color);
    if (includePlaceholder) {
        SetPlaceholderFontColor(color);
    }
}

void UiInputField::SetLabelFontColor(engine::Color color)
{
    if (auto* label = Label()) {
        label->SetColor(color);
    }
}

void UiInputField::SetPlaceholderFontColor(engine::Color color)
{
    if (auto* placeholder = PlaceholderLabel()) {
        placeholder->SetColor(color);
    }
}

void UiInputField::UpdateState(InteractableComponentStateType state)
{
    if (const auto* theme = GlobalUiSettings::Instance()) {
        // A placeholder as bright as a typed value reads as one: it takes the theme's
        // placeholder colour, and the state's colour only when disabled, which is dimmer still.
        SetLabelFontColor(theme->GetInputStateColor(state));
        SetPlaceholderFontColor(state == InteractableComponentStateType::Disabled ? theme->GetInputStateColor(state)
                                                                                   : theme->GetInputPlaceholderColor());
    }
}

// The argument is inverted: false turns hiding on, which also makes Update move the caret to the
// end on each focused frame.
void UiInputField::ForceSetActivateMobileKeyBoardOnSelect(bool change) { SetHideSoftKeyboard(!change); }

void UiInputField::Update()
{
    // The base runs first, so a focus change it makes is reported in the same frame.
    engine::InputField::Update();
    const bool focused = IsFocused();
    // Only the state at each Update counts: focus gained and lost between two of them goes
    // unreported.
    if (focused != _isFocusedInternal) {
        _isFocusedInternal = focused;
        (focused ? OnSelected : OnDeselected).Invoke();
        Core::VirtualKeyboardVisibilityChangedEvent::Invoke(focused);
    }
    // Fed by someone else, the field keeps the caret after the last typed unit.
    if (focused && HideSoftKeyboard()) {
        MoveTextEnd(false);
    }
}

} // namespace PVA::GUI
