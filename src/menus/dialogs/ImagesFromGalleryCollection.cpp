/*
 * Keeps the attached images as shared entries in one vector and passes the whole vector to
 * subscribers after an add or a removal. The zip, the size total and the duplicate test are worked
 * out from it on request.
 */
#include "menus/dialogs/ImagesFromGalleryCollection.h"

#include "menus/dialogs/AttachmentZipper.h"

#include <algorithm>

namespace PVA::GUI {

std::shared_ptr<AttachmentData> ImagesFromGalleryCollection::AddAttachment(std::string name, std::shared_ptr<const engine::Texture> image,
                                                                           std::int32_t sizeInBytes)
{
    auto entry = std::make_shared<AttachmentData>(AttachmentData{std::move(name), std::move(image), sizeInBytes});
    _images.push_back(entry);
    updated_.Notify(_images);
    return entry;
}

// Matches by pointer, so pass the entry AddAttachment returned; an unknown one removes nothing,
// yet subscribers are still notified.
void ImagesFromGalleryCollection::RemoveAttachment(const std::shared_ptr<AttachmentData>& attachment)
{
    _images.erase(std::remove(_images.begin(), _images.end(), attachment), _images.end());
    updated_.Notify(_images);
}

bool ImagesFromGalleryCollection::HasImage(const engine::Texture& picture) const
{
    return std::any_of(_images.begin(), _images.end(), [&picture](const auto& entry) {
        const auto& image = entry->AttachmentImage;
        // Cheap size checks come first and also tell a 2x8 picture from a 4x4 one with equal
        // bytes.
        return image && image->width == picture.width && image->height == picture.height && image->rgba == picture.rgba;
    });
}

std::vector<std::uint8_t> ImagesFromGalleryCollection::GetAttachmentsAsZip() const
{
    return _images.empty() ? std::vector<std::uint8_t>{} : AttachmentZipper::GetAttachmentsAsZip(_images);
}

std::int64_t ImagesFromGalleryCollection::ImagesSizeInBytes() const
{
    std::int64_t total = 0;
    for (const auto& entry : _images) {
        total += entry->SizeInBytes;
    }
    return total;
}

} // namespace PVA::GUI
