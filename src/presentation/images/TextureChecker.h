#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// A diagnostic: the images that the controls under a main panel show, as sprites, for looking
// at. An image the local store does not hold yet is asked of the desktop and left out until a
// later fetch; nothing is waited for.
class TextureChecker {
public:
    void FetchTextures(const std::shared_ptr<Core::Models::ControlModel>& mainPanel);
    const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const { return sprites_; }

private:
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
};

} // namespace PVA::GUI
