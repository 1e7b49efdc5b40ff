#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// Puts an element into a scroll view's content, sizing the view to it (at most 700 high) and
// scrolling to the top.
class ScrollEmbeder : public engine::Component {
public:
    ScrollEmbeder() = default;
    ScrollEmbeder(const ScrollEmbeder&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ScrollEmbeder>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void EmbedElement();

    engine::Handle<engine::ScrollRect> Scroll;
    engine::ObjectHandle ToEmbed;
};

} // namespace PVA::GUI
