#pragma once

#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;

// What a dialog state drives of its dialog's view: the panel that fades in with its background
// image, and the dimming screen blocker behind it with its image.
struct DialogMenuViewParts {
    engine::ObjectHandle MenuRect;
    engine::Handle<engine::Image> Background;
    engine::Handle<Button> ScreenBlocker;
    engine::Handle<engine::Image> BlockerImage;
};

} // namespace PVA::GUI
