#include "foundation/android/ImageExifDataWaiter.h"

#include "engine/loop/Scheduler.h"
#include "foundation/android/AndroidCallbackReceiver.h"

#include <chrono>
#include <stdexcept>

namespace MerrowinLab::Utils {

namespace {

int nextId = 0;

} // namespace

int ImageExifDataWaiter::NextId() { return nextId++; }

ImageExifDataWaiter::ImageExifDataWaiter(std::string imagePath, Callback callback, float timeoutSeconds,
                                         engine::Scheduler& scheduler)
    : imagePath_(std::move(imagePath)), callback_(std::move(callback)), timeout_(timeoutSeconds), id_(NextId()),
      scheduler_(scheduler)
{
}

std::shared_ptr<ImageExifDataWaiter> ImageExifDataWaiter::Start(std::string imagePath, Callback callback, float timeoutSeconds)
{
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        throw std::logic_error("ImageExifDataWaiter needs a current Scheduler");
    }
    auto waiter = std::make_shared<ImageExifDataWaiter>(std::move(imagePath), std::move(callback), timeoutSeconds, *scheduler);
    // The frame job holds the waiter, so a caller may drop it and still get its answer.
    waiter->updateJobHandle_ = scheduler->EveryEndOfFrame([self = waiter] { self->UpdateJob(); });
    return waiter;
}

void ImageExifDataWaiter::UpdateJob()
{
    timer_ += std::chrono::duration<double>(scheduler_.DeltaTime()).count();
    const auto* receiver = PVA::Core::AndroidCallbackReceiver::Instance();
    if (receiver && receiver->IsExifDataArrived(imagePath_)) {
        const Callback callback = std::exchange(callback_, nullptr);
        callback(receiver->GetExifData(imagePath_));
        Dispose();
    } else if (timer_ >= timeout_) {
        Dispose();
    }
}

void ImageExifDataWaiter::Dispose()
{
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Keeps this alive while the job that holds it is released.
    const auto self = weak_from_this().lock();
    updateJobHandle_.Dispose();
    if (const Callback callback = std::exchange(callback_, nullptr)) {
        callback(std::nullopt);
    }
}

} // namespace MerrowinLab::Utils
