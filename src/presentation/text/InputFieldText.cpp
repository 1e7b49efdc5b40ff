/*
 * Reads and writes a caption through an input field and the text component inside it. Each write
 * that reaches the field ends in Pulse, which outside view mode enables the field and disables it
 * again on the next frame.
 */
#include "presentation/text/InputFieldText.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/text/Text.h"
#include "foundation/android/AndroidMetrics.h"

#include <algorithm>

namespace PVA::GUI {

engine::Color InputFieldText::Color() const
{
    const engine::InputField* field = field_.Get();
    const engine::Text* text = field ? field->TextComponent() : nullptr;
    return text ? text->GetColor() : engine::Color{1, 1, 1, 1};
}

void InputFieldText::SetColor(engine::Color color)
{
    engine::InputField* field = field_.Get();
    if (engine::Text* text = field ? field->TextComponent() : nullptr) {
        text->SetColor(color);
        Pulse();
    }
}

void InputFieldText::SetText(const std::string& value)
{
    engine::InputField* field = field_.Get();
    // Leaves before Pulse as well, since the pulse would disable the field under the user's
    // typing.
    if (!field || field->IsFocused()) {
        return;
    }
    std::string oneLine = value;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    field->SetTextWithoutNotify(oneLine);
    Pulse();
}

std::string InputFieldText::GetText() const
{
    const engine::InputField* field = field_.Get();
    return field ? field->GetText() : std::string();
}

void InputFieldText::SetFontSize(float size)
{
    engine::InputField* field = field_.Get();
    if (!field) {
        return;
    }
    // The placeholder gets the same size as the text, so the caption does not jump when the field
    // empties: size 14 at density 2 gives 28 for both.
    const float scaled = size * Core::AndroidMetrics::Density();
    if (engine::Text* text = field->TextComponent()) {
        text->SetFontSize(scaled);
    }
    if (auto* placeholder = dynamic_cast<engine::Text*>(field->Placeholder())) {
        placeholder->SetFontSize(scaled);
    }
    Pulse();
}

void InputFieldText::Pulse()
{
    engine::InputField* field = field_.Get();
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // In view mode the field's enabled state is left alone. Without a scheduler nothing could
    // disable the field again, so it is not enabled either.
    if (viewMode_ || !field || !scheduler) {
        return;
    }
    field->SetEnabled(true);
    // The callback holds a handle, so a field destroyed before the next frame is skipped.
    pulse_ = scheduler->NextFrame([handle = field_] {
        if (engine::InputField* later = handle.Get()) {
            later->SetEnabled(false);
        }
    });
}

} // namespace PVA::GUI
