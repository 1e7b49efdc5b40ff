#pragma once

#include "model/enums/ShapeType.h"
#include "presentation/images/SpriteFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

// Finds the shape sprites: the one named after the shape followed by "Shape" (CircleShape) in the
// GUI settings' image list, read from the shipped images folder. Main thread only.
class ShapeAttributeService {
public:
    // `images`: the image list's file names, in order; `folder`: where those files are.
    ShapeAttributeService(Core::Services::ILogger* logger, std::vector<std::string> images, std::filesystem::path folder);

    // None for None, for a shape the list does not name and for a file that cannot be read.
    std::shared_ptr<engine::Sprite> GetShapeSprite(Core::Services::ShapeType type);

private:
    // The first image of the list whose name (its file name without the extension) is `name`.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

    std::vector<std::string> images_;
    SpriteFiles files_;
};

} // namespace PVA::GUI
