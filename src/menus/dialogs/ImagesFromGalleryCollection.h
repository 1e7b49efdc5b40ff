#pragma once

#include "engine/reactive/SubscriberList.h"
#include "menus/dialogs/AttachmentData.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// The images attached to one support message, in the order they were picked.
class ImagesFromGalleryCollection {
public:
    using Images = std::vector<std::shared_ptr<AttachmentData>>;

    std::shared_ptr<AttachmentData> AddAttachment(std::string name, std::shared_ptr<const engine::Texture> image, std::int32_t sizeInBytes);
    void RemoveAttachment(const std::shared_ptr<AttachmentData>& attachment);
    // The same picture was attached before: compared by its pixels, not (as it was) by its name
    // and the alpha of its first 128 pixels, which took any two opaque pictures of one name for
    // the same and two copies of a picture under other names for different ones.
    bool HasImage(const engine::Texture& picture) const;
    std::vector<std::uint8_t> GetAttachmentsAsZip() const;

    const Images& GetImages() const { return _images; }
    std::size_t ImagesCount() const { return _images.size(); }
    std::int64_t ImagesSizeInBytes() const;
    engine::Subscription SubscribeToAttachmentsUpdated(std::function<void(const Images&)> callback) { return updated_.Add(std::move(callback)); }

private:
    Images _images;
    engine::SubscriberList<const Images&> updated_;
};

} // namespace PVA::GUI
