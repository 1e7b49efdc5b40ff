#include "panels/framework/RichInputFieldExtensions.h"

#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"

namespace PVA::GUI {

engine::Text* RichInputFieldExtensions::GetTextComponent(const engine::InputField* field) { return field ? field->TextComponent() : nullptr; }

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
