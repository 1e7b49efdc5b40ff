/*
 * Reads a content type from the attribute's text, by name first and then by number, and sets it on
 * the control's input field if there is one.
 */
#include "presentation/attributes/ContentTypeAttributeFacade.h"

#include "engine/scene/input/InputField.h"

#include <array>
#include <charconv>
#include <string>

namespace PVA::GUI {

namespace {

// In the content types' own order, so a member's index is its number.
constexpr std::array<std::string_view, 10> ContentTypeNames{"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                                             "Name",     "EmailAddress",  "Password",      "Pin",           "Custom"};

engine::InputContentType ReadContentType(std::string_view text)
{
    for (std::size_t i = 0; i < ContentTypeNames.size(); ++i) {
        if (ContentTypeNames[i] == text) {
            return static_cast<engine::InputContentType>(i);
        }
    }
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number from 0 to 9: "7" gives Password, while "7a", "10" and an
    // empty text give Standard. A draw therefore replaces the field's former type even when the
    // text is unreadable.
    const bool valid = error == std::errc() && end == text.data() + text.size() && number >= 0 && number < static_cast<int>(ContentTypeNames.size());
    return valid ? static_cast<engine::InputContentType>(number) : engine::InputContentType::Standard;
}

} // namespace

void ContentTypeAttributeFacade::Draw()
{
    if (engine::InputField* field = ControlInputField()) {
        field->SetContentType(ReadContentType(ValueText()));
    }
}

} // namespace PVA::GUI
