/*
 * Answers gallery requests from a folder, one frame after they are made. PickImage marks the
 * picker busy and schedules a callback that chooses the file with Newest only when it runs, so a
 * file added in between still counts. Permission requests queue up in waiting_ and share one
 * scheduled callback.
 */
#include "engine/device/FolderImageGallery.h"

#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Compares in lower case, so "IMG.JPG" counts too. The unsigned char parameter matters because
// tolower is undefined for negative values.
bool IsImageFile(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

FolderImageGallery::FolderImageGallery(Scheduler& scheduler, std::filesystem::path folder) : scheduler_(scheduler), folder_(std::move(folder)) {}

std::filesystem::path FolderImageGallery::Newest() const
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    if (error) {
        return {};
    }
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime{};
    for (const auto& entry : entries) {
        if (!entry.is_regular_file(error) || !IsImageFile(entry.path())) {
            continue;
        }
        const auto time = entry.last_write_time(error);
        if (error) {
            continue;
        }
        // On equal times the smaller file name wins, which makes the choice independent of
        // directory order: of a.png and b.png changed together, a.png is taken.
        if (newest.empty() || time > newestTime || (time == newestTime && entry.path().filename() < newest.filename())) {
            newest = entry.path();
            newestTime = time;
        }
    }
    return newest;
}

IImageGallery::Permission FolderImageGallery::PickImage(const std::string&, const std::string&, PickCallback picked)
{
    if (busy_) {
        return Permission::Denied; // one picker at a time
    }
    busy_ = true;
    pick_ = scheduler_.NextFrame([this, picked = std::move(picked)] {
        // Cleared before the callback runs, so the callback already sees the picker as free.
        busy_ = false;
        const auto file = Newest();
        if (picked) {
            picked(file.string());
        }
    });
    return Permission::Granted;
}

void FolderImageGallery::RequestReadImagesPermission(std::function<void(Permission)> answer)
{
    waiting_.push_back(std::move(answer));
    // Only the first request in the queue schedules a frame; later ones are answered along with
    // it.
    if (waiting_.size() == 1) {
        permissions_ = scheduler_.NextFrame([this] {
            // Emptying the queue before the calls means a request made from inside an answer
            // starts a new queue instead of changing the one being walked.
            for (auto& waiting : std::exchange(waiting_, {})) {
                if (waiting) {
                    waiting(Permission::Granted);
                }
            }
        });
    }
}

} // namespace engine
