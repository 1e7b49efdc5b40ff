#pragma once

#include "engine/scene/Handle.h"
#include "presentation/views/SceneFacadeView.h"

namespace engine {
class Text;
} // namespace engine

namespace PVA::GUI {

// A layout's own view: the parent of its widget views, with a title that Enable shows.
class LayoutView final : public SceneFacadeView {
public:
    static constexpr const char* TemplateName = "LayoutView";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LayoutView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Text> Title;

    void Enable(bool enable) override;
    // Destroys its object, then records that.
    void Dispose() override;
};

} // namespace PVA::GUI
