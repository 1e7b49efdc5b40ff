#include "presentation/attributes/ShapeAttributeService.h"

#include "engine/media/TextureCodec.h"
#include "engine/scene/Sprite.h"
#include "foundation/logging/ILogger.h"
#include "foundation/utils/EnumUtils.h"
#include "presentation/images/AssetDataFileHelper.h"

namespace PVA::GUI {

ShapeAttributeService::ShapeAttributeService(Core::Services::ILogger* logger, std::vector<std::string> images, std::filesystem::path folder)
    : logger_(logger), images_(std::move(images)), folder_(std::move(folder))
{
}

std::shared_ptr<engine::Sprite> ShapeAttributeService::GetShapeSprite(Core::Services::ShapeType type)
{
    if (type == Core::Services::ShapeType::None) {
        return nullptr;
    }
    const auto name = MerrowinLab::EnumUtils::GetName(type);
    return name ? GetSprite(std::string(*name) + "Shape") : nullptr;
}

std::shared_ptr<engine::Sprite> ShapeAttributeService::GetSprite(const std::string& name)
{
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second;
    }
    for (const auto& image : images_) {
        // Only the list's plain file names are read, never a path that leaves the folder.
        const std::filesystem::path file(image);
        if (file.stem().string() != name || file.filename() != file) {
            continue;
        }
        const auto bytes = AssetDataFileHelper::ReadAllBytes(folder_ / file);
        auto decoded = bytes ? engine::TextureCodec::Decode(*bytes) : engine::TextureDecodeResult{nullptr, "cannot be read"};
        if (!decoded.Ok()) {
            if (logger_) {
                logger_->LogError("Shape sprite " + image + ": " + decoded.error);
            }
            return nullptr;
        }
        auto sprite = engine::Sprite::Create(std::move(decoded.texture));
        sprite->name = name;
        loaded_[name] = sprite;
        return sprite;
    }
    return nullptr;
}

} // namespace PVA::GUI
