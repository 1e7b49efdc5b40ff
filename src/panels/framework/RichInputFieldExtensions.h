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
    // The placeholder when it is drawn as text; none for a picture or no placeholder.
    static engine::Text* GetPlaceholderComponent(const engine::InputField* field);
    // The field's text and placeholder stop or start taking touches.
    static void DisableAllRaycasts(engine::InputField* field);
    static void EnableAllRaycasts(engine::InputField* field);
    static void SetFontColor(engine::InputField* field, engine::Color color);
    static void SetLetterSpacing(engine::InputField* field, float spacing);
    static void SetFontSize(engine::InputField* field, float size);

private:
    static void SetRaycasts(engine::InputField* field, bool on);
};

} // namespace PVA::GUI
