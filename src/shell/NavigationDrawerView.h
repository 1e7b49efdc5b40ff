#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;

// The drawer's panel that slides in from the left and the screen blocker behind it, whose image
// is the dimming layer and whose click is a tap beside the drawer.
class NavigationDrawerView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NavigationDrawerView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle MenuRect;
    engine::Handle<engine::Image> Background;
    engine::Handle<Button> ScreenBlocker;
    engine::Handle<engine::Image> BlockerImage;
};

} // namespace PVA::GUI
