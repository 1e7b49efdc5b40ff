#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine

namespace PVA::GUI {

// On a rich text: a click on one of its link tags opens the link's id as a URL.
class RichTextLinkHandler final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RichTextLinkHandler>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    engine::Handle<engine::Text> textComponent;
};

} // namespace PVA::GUI
