#pragma once

#include "engine/scene/Color.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace PVA::GUI {

// Styles the text of a rich-text input field; each does nothing without the field or its text.
class RichInputFieldExtensions final {
public:
    RichInputFieldExtensions() = delete;

    static engine::Text* GetTextComponent(const engine::InputField* field);
    static void SetFontColor(engine::InputField* field, engine::Color color);
    static void SetLetterSpacing(engine::InputField* field, float spacing);
    static void SetFontSize(engine::InputField* field, float size);
};

} // namespace PVA::GUI
