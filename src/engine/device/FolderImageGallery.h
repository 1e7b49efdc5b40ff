#pragma once

#include "engine/device/IImageGallery.h"
#include "engine/reactive/Disposable.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

class Scheduler;

// The gallery on a desktop: a folder the user names. A pick chooses its most recently changed
// PNG or JPEG file (the last photo taken), by name among equals, and answers in the next frame
// like a phone's picker would; a missing or empty folder answers as a cancelled pick. No
// permission is needed. Main thread only.
class FolderImageGallery final : public IImageGallery {
public:
    FolderImageGallery(Scheduler& scheduler, std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    // The file the next pick chooses; empty when there is none.
    std::filesystem::path Newest() const;

    bool IsPickerBusy() const override { return busy_; }
    Permission PickImage(const std::string& title, const std::string& mimeType, PickCallback picked) override;
    void RequestReadImagesPermission(std::function<void(Permission)> answer) override;

private:
    Scheduler& scheduler_;
    const std::filesystem::path folder_;
    bool busy_ = false;
    // The answers due next frame; dropped with the gallery.
    Subscription pick_;
    std::vector<std::function<void(Permission)>> waiting_;
    Subscription permissions_;
};

} // namespace engine
