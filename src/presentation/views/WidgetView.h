#pragma once

#include "engine/scene/Handle.h"
#include "presentation/views/SceneFacadeView.h"

namespace engine {
class EventTrigger;
class Image;
class Text;
} // namespace engine

namespace PVA::GUI {

// A widget's view: its background, its title and the input block over a disabled widget. Its
// active flag is stored only: showing or hiding the facade never changes what is on screen.
class WidgetView final : public SceneFacadeView {
public:
    static constexpr const char* TemplateName = "WidgetView";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WidgetView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Image> BackgroundImage;
    engine::Handle<engine::Image> BackgroundImageSource;
    engine::Handle<engine::Text> Title;
    engine::ObjectHandle Block;
    engine::Handle<engine::EventTrigger> BlockButton;

    void Enable(bool enable) override;
    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }
    // The object's own active flag.
    bool IsActive() const { return Owner().ActiveSelf(); }
    void Dispose() override;
    // The block stays the last child, drawn and hit over the main panel attached after it.
    void OnTransformChildrenChanged() override;

private:
    bool active_ = false;
};

} // namespace PVA::GUI
