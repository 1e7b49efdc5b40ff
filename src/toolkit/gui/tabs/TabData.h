#pragma once

#include "engine/scene/Sprite.h"

#include <any>
#include <memory>
#include <string>

namespace PVA::GUI {

// One tab of a strip: its text, its picture (may be none) and the owner's key for it, which the
// strip never reads.
struct TabData {
    std::string Label;
    std::shared_ptr<const engine::Sprite> Icon;
    std::any Options;
};

} // namespace PVA::GUI
