#pragma once

#include "engine/scene/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::GUI {

// One image attached to a support message: the picked file's name, its picture and byte length.
struct AttachmentData {
    std::string AttachmentName;
    std::shared_ptr<const engine::Texture> AttachmentImage;
    std::int32_t SizeInBytes = 0;
};

} // namespace PVA::GUI
