#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Scheduler;
}

namespace MerrowinLab::Utils {

// Waits, frame by frame, for the EXIF orientation of one image to reach the callback receiver.
// The callback runs exactly once: with the orientation text, or with nothing at the time-out or
// when the waiter is disposed first. The waiter keeps itself alive until then.
class ImageExifDataWaiter final : public engine::IDisposable, public std::enable_shared_from_this<ImageExifDataWaiter> {
public:
    using Callback = std::function<void(const std::optional<std::string>& orientation)>;

    // Starts waiting on the current scheduler (std::logic_error without one).
    static std::shared_ptr<ImageExifDataWaiter> Start(std::string imagePath, Callback callback, float timeoutSeconds);

    void Dispose() override;
    bool IsDisposed() const { return disposed_; }
    int Id() const { return id_; }

    // The id the next waiter gets; counts up from 0.
    static int NextId();

    // Use Start(); public only for std::make_shared.
    ImageExifDataWaiter(std::string imagePath, Callback callback, float timeoutSeconds, engine::Scheduler& scheduler);

private:
    void UpdateJob();

    std::string imagePath_;
    Callback callback_;
    float timeout_;
    int id_;
    double timer_ = 0;
    bool disposed_ = false;
    engine::Scheduler& scheduler_;
    engine::Subscription updateJobHandle_;
};

} // namespace MerrowinLab::Utils
