#pragma once

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace PVA::Core::Services {

class PreloaderView;

// One showing control spinner.
struct PreloaderData {
    std::string Id;
    engine::Handle<PreloaderView> View;
    std::shared_ptr<engine::Tween> Tweener; // control spinners leave it empty
};

} // namespace PVA::Core::Services
