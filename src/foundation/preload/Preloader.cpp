/*
 * Holds the start and end steps that preloaders share. A start replaces the former time-out,
 * issues an id, listens for the back key and announces itself. A time-out or a back key press
 * calls the subclass's End with the issued id, and the subclass reports a real end through
 * AnnounceEnd.
 */
#include "foundation/preload/Preloader.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/utils/GuidText.h"

#include <chrono>
#include <memory>

namespace PVA::Core::Services {

using Signals::DeviceBackButtonClickEvent;
using Signals::PreloaderEndedEvent;
using Signals::PreloaderStartedEvent;

Preloader::Preloader(PreloaderView* view, PreloaderType type, const MerrowinLab::Utils::TypeIdentity& classType,
                     engine::Scheduler& scheduler, int timeoutSeconds)
    : view_(view), type_(type), classType_(classType), scheduler_(scheduler), timeoutSeconds_(timeoutSeconds)
{
}

std::string Preloader::Start()
{
    timeoutJob_.Dispose();
    cachedId_ = GuidText::New();
    StartTimeout(cachedId_);
    // A start made while the handler is still held reuses it, so one key press is not handled
    // twice.
    if (backKey_.IsDisposed()) {
        backKey_ = DeviceBackButtonClickEvent::SubscribeToken([this] { OnDeviceBackButtonClick(); });
    }
    if (view_ && view_->Background) {
        view_->Background->Owner().SetActive(true);
    }
    PreloaderStartedEvent::Invoke(PreloaderStartedEvent::SignalData(&classType_));
    return cachedId_;
}

std::string Preloader::StartLocal(engine::SceneObject&, engine::Vector2) { return Start(); }

void Preloader::AnnounceEnd()
{
    // Subclasses clear their loading state before they call this; otherwise the back key handler
    // stays subscribed.
    if (!IsLoading()) {
        backKey_.Dispose();
    }
    PreloaderEndedEvent::Invoke(PreloaderEndedEvent::SignalData(&classType_));
}

// Counts the frames' time while the start is showing and ends it once the time is up.
void Preloader::StartTimeout(const std::string& id)
{
    // Each start gets its own sum. With a time-out of 2 and frames of 0.5 s, the fourth update
    // reaches 2.0 and calls End.
    auto waited = std::make_shared<double>(0.0);
    timeoutJob_ = scheduler_.OnUpdate([this, id, waited] {
        *waited += std::chrono::duration<double>(scheduler_.DeltaTime()).count();
        // The subclass must be loading by the first update after Start, or the time-out is dropped
        // here.
        if (!IsLoading()) {
            timeoutJob_.Dispose();
        } else if (*waited >= timeoutSeconds_) {
            timeoutJob_.Dispose();
            End(id);
        }
    });
}

void Preloader::OnDeviceBackButtonClick()
{
    if (IsLoading()) {
        End(cachedId_);
    }
}

} // namespace PVA::Core::Services
