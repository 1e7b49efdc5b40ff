#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

#include <memory>

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace PVA::GUI {

// On a rich-text input field: a click becomes the index of the character under the finger,
// counted in the text the user sees (the tags hidden).
class RichTextClickPosition final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RichTextClickPosition>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::Signal<int> OnClickOnIndex;

private:
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Text> textComponent;
};

} // namespace PVA::GUI
