#include "panels/framework/RichInputFieldExtensions.h"

#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"

namespace PVA::GUI {

engine::Text* RichInputFieldExtensions::GetTextComponent(const engine::InputField* field) { return field ? field->TextComponent() : nullptr; }

engine::Text* RichInputFieldExtensions::GetPlaceholderComponent(const engine::InputField* field)
{
    return field ? dynamic_cast<engine::Text*>(field->Placeholder()) : nullptr;
}

void RichInputFieldExtensions::DisableAllRaycasts(engine::InputField* field) { SetRaycasts(field, false); }

void RichInputFieldExtensions::EnableAllRaycasts(engine::InputField* field) { SetRaycasts(field, true); }

void RichInputFieldExtensions::SetRaycasts(engine::InputField* field, bool on)
{
    for (auto* label : {GetTextComponent(field), GetPlaceholderComponent(field)}) {
        if (label) {
            label->SetRaycastTarget(on);
        }
    }
}

void RichInputFieldExtensions::SetFontColor(engine::InputField* field, engine::Color color)
{
    if (auto* text = GetTextComponent(field)) {
        text->SetColor(color);
    }
}

void RichInputFieldExtensions::SetLetterSpacing(engine::InputField* field, float spacing)
{
    if (auto* text = GetTextComponent(field)) {
        text->SetLetterSpacing(spacing);
    }
}

void RichInputFieldExtensions::SetFontSize(engine::InputField* field, float size)
{
    if (auto* text = GetTextComponent(field)) {
        text->SetFontSize(size);
    }
}

} // namespace PVA::GUI
