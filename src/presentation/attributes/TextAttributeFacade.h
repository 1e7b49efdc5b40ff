#pragma once

#include "presentation/attributes/AttributeFacade.h"
#include "presentation/text/IText.h"

#include <memory>

namespace PVA::GUI {

// A caption: the Text property's text, or the text of the state shown; an empty or blank text
// hides a label's caption (an input field's text is never hidden).
class TextAttributeFacade final : public AttributeFacade {
public:
    TextAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                        engine::SceneObject* attributeObject, bool viewMode);
    void Draw() override;
    void Dispose() override;
    const IText& Text() const { return *textComponent_; }

private:
    bool DrawsAText() const;
    void Show(const std::string& text);

    std::unique_ptr<IText> textComponent_;
    bool isInputField_;
};

} // namespace PVA::GUI
