#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class EventTrigger;
class Image;
} // namespace engine

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class UiLabel;

// A layout preset's thumbnail: the layout it stands for, its picture, its caption and the
// trigger its touch goes to. It only holds them; a copy holds its own parts and the same layout.
class LayoutPresetView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LayoutPresetView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    std::shared_ptr<Core::Models::ILayout> Model;
    engine::Handle<engine::Image> Image;
    engine::Handle<UiLabel> Text;
    engine::Handle<engine::EventTrigger> OnTouchDown;
};

} // namespace PVA::GUI
