/*
 * Writes a caption into the text component that is looked up once, when the facade is built, and
 * hides a label with nothing visible to show. Draw switches a label off first, and Show switches
 * it on again for a text with a visible character. DrawsAText guards the wording in both Draw and
 * Dispose, so a facade for another attribute or property does not overwrite it.
 */
#include "presentation/attributes/TextAttributeFacade.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "presentation/text/ITextExtensions.h"
#include "presentation/text/InputFieldText.h"

#include <algorithm>
#include <cctype>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

// isInputField_ is read from textComponent_, so textComponent_ must stay declared before it in the
// class.
TextAttributeFacade::TextAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                                         engine::SceneObject* attributeObject, bool viewMode)
    : AttributeFacade(std::move(attribute), std::move(property), attributeObject),
      textComponent_(ITextExtensions::GetTextAttribute(attributeObject, viewMode)),
      isInputField_(dynamic_cast<InputFieldText*>(textComponent_.get()) != nullptr)
{
    InstallParentPropertyHook();
}

bool TextAttributeFacade::DrawsAText() const
{
    // A value holder with nothing inside counts as no text, just like a missing holder.
    if (!Property() || !Attribute() || Attribute()->GetAttributeType() != AttributeType::Text || !Attribute()->GetValue() ||
        !Attribute()->GetValue()->Value.HasValue()) {
        return false;
    }
    const PropertyType type = Property()->GetPropertyType();
    return type == PropertyType::Text || type == PropertyType::State0 || type == PropertyType::State1;
}

void TextAttributeFacade::Draw()
{
    if (!isInputField_) {
        textComponent_->SetEnabled(false);
    }
    if (!DrawsAText()) {
        return;
    }
    if (Property()->GetPropertyType() == PropertyType::Text) {
        Show(ValueText());
        return;
    }
    // The attribute of the state shown may be another than this facade's own; a missing one gives
    // an empty string.
    const auto shown = StateAwareAttribute(AttributeType::Text);
    Show(shown && shown->GetValue() ? shown->GetValue()->Value.ToString() : std::string());
}

void TextAttributeFacade::Show(const std::string& text)
{
    textComponent_->SetText(text);
    // The unsigned char keeps bytes above 127 in the range isspace accepts. An empty string has no
    // visible character, so it counts as blank.
    const bool visible = std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    textComponent_->SetEnabled(visible);
}

void TextAttributeFacade::Dispose()
{
    // The disposed test keeps a second call from wiping a text that was set in the meantime.
    if (!IsDisposed() && DrawsAText()) {
        Show(std::string());
    }
    AttributeFacade::Dispose();
}

} // namespace PVA::GUI
