/*
 * Turns a shape type into a sprite in two steps: the enumerator's name plus a suffix gives an
 * image name, and the first listed file with that stem is fetched through files_.
 */
#include "presentation/attributes/ShapeAttributeService.h"

#include "engine/scene/Sprite.h"
#include "foundation/utils/EnumUtils.h"

namespace PVA::GUI {

ShapeAttributeService::ShapeAttributeService(Core::Services::ILogger* logger, std::vector<std::string> images, std::filesystem::path folder)
    : images_(std::move(images)), files_(logger, std::move(folder))
{
}

std::shared_ptr<engine::Sprite> ShapeAttributeService::GetShapeSprite(Core::Services::ShapeType type)
{
    if (type == Core::Services::ShapeType::None) {
        return nullptr;
    }
    const auto name = MerrowinLab::EnumUtils::GetName(type);
    // A value without an enumerator name gives null and no search.
    return name ? GetSprite(std::string(*name) + "Shape") : nullptr;
}

std::shared_ptr<engine::Sprite> ShapeAttributeService::GetSprite(const std::string& name)
{
    for (const auto& image : images_) {
        // Only the list's plain file names are read, never a path that leaves the folder.
        const std::filesystem::path file(image);
        // CircleShape.png matches CircleShape; sub/CircleShape.png has the same stem, but its
        // filename() differs from the whole path, so it is skipped.
        if (file.stem().string() == name && file.filename() == file) {
            return files_.Get(image);
        }
    }
    return nullptr;
}

} // namespace PVA::GUI
