#pragma once

#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;

// What a dialog or dropdown state drives of its menu's view: the panel that fades or slides in
// with its background image, and the screen blocker behind it with its image.
struct MenuLayerViewParts {
    engine::ObjectHandle Panel;
    engine::Handle<engine::Image> Background;
    engine::Handle<Button> ScreenBlocker;
    engine::Handle<engine::Image> BlockerImage;
};

} // namespace PVA::GUI
