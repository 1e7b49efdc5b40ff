/*
 * Captures the screen in two stages: CaptureScreenshot only schedules, and Take does the work when
 * the scheduler calls back. Take reads the app through the functions in Sources, so it sees the
 * widget, panel and orientation as they are then, not as they were at the request. A missing
 * widget, panel or picture ends the run before anything is saved, while a failed save does not
 * stop the sending. AppSources builds the functions that read the running app.
 */
#include "app/widgets/WidgetScreenshotService.h"

#include "app/account/UserAccountUtils.h"
#include "app/widgets/WidgetUtils.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/LogTime.h"
#include "link/info/WidgetInfo.h"
#include "link/info/WidgetScreenShotInfo.h"
#include "model/contracts/IWidget.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "network/NetworkController.h"
#include "presentation/facades/EntityFacade.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace PVA::Core {
namespace {

using MerrowinLab::Utils::AppLogger;

constexpr auto kSettleDelay = std::chrono::milliseconds(500);
constexpr const char* kAlbum = "Pavox";

// Clamps before the cast, since converting a negative float to an unsigned type can be undefined;
// -3.5 gives 0 and 12.9 gives 12.
std::uint32_t Pixels(float value) { return value <= 0 ? 0u : static_cast<std::uint32_t>(value); }

// The date part of a picture's name, yyyy-MM-dd: the gallery's file names take no '/' of a short
// date form.
std::string DateText(std::chrono::system_clock::time_point now) { return Services::LogTime::LocalTimeStamp(now).substr(0, 10); }

} // namespace

// Take calls the functions in sources without testing them, and an empty std::function throws when
// called, so all of them must be set.
WidgetScreenshotService::WidgetScreenshotService(engine::Scheduler& scheduler, IScreenshotPlatform* platform, Sources sources)
    : scheduler_(scheduler), platform_(platform), sources_(std::move(sources))
{
}

void WidgetScreenshotService::CaptureScreenshot()
{
    // App time stands still while the app is paused; the end of the frame has the screen drawn.
    wait_ = scheduler_.After(kSettleDelay, [this] { endOfFrame_ = scheduler_.AtEndOfFrame([this] { Take(); }); });
}

// Flips y-up corners to distances from the top. With x from 100 to 500, y from 200 to 800 and a
// screen height of 1000, the local y becomes 200, giving Left 100, Top 800, Right 500 and Bottom
// 200.
WidgetScreenshotService::Coordinates WidgetScreenshotService::PanelCoordinates(
    const std::array<engine::Vector2, 4>& corners, float screenHeight)
{
    float left = corners[0].x, right = corners[0].x, low = corners[0].y, high = corners[0].y;
    for (const auto& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    const float y = screenHeight - high;  // from the top of the screen to the upper edge
    return Coordinates{Pixels(left), Pixels(y + (high - low)), Pixels(right), Pixels(y)};
}

void WidgetScreenshotService::Take()
{
    const auto corners = sources_.MainPanelCorners();
    const auto widget = sources_.CurrentWidget();
    if (!corners || !widget) {
        AppLogger::PrintError("CaptureAndCrop: Widget main panel RectTransform is null. Cannot take screenshot.");
        return;
    }
    // A null platform yields the same empty picture as a failed capture; past the check below
    // platform_ is known to be non-null, which the save relies on.
    std::vector<std::uint8_t> jpeg = platform_ ? platform_->CaptureScreenJpeg() : std::vector<std::uint8_t>{};
    if (jpeg.empty()) {
        AppLogger::PrintError("CaptureAndCrop: the screen could not be captured. Cannot take screenshot.");
        return;
    }
    const Coordinates at = PanelCoordinates(*corners, sources_.ScreenHeight());
    bool saved = false;
    // Only the save is guarded: an exception here changes the toast, and the run goes on to the
    // send.
    try {
        platform_->SaveToGallery(jpeg, kAlbum, widget->Name() + " " + DateText(scheduler_.Clock().WallNow()) + ".jpg");
        saved = true;
    } catch (const std::exception& error) {
        AppLogger::PrintException(error);
    }
    const auto& record = widget->LegacyData();
    // A widget without a legacy record, or a record without a version, is sent as version "0". The
    // picture's bytes are copied into the string, so the buffer can be emptied afterwards.
    const NetworkCore::WidgetScreenShotInfo info(widget->Uid(), record ? record->Version().value_or("0") : "0", widget->WidgetMetadataUid(),
        sources_.Orientation() == States::ApplicationOrientation::L ? "L" : "P", record ? record->UIVersionPVA() : 0u, at.Left, at.Top,
        at.Right, at.Bottom, std::string(jpeg.begin(), jpeg.end()));
    jpeg.clear();
    // Said only when it is so.
    Signals::CreateToastEvent::Invoke(saved ? Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralSuccess, "Screenshot saved to Gallery")
                                            : Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralError,
                                                                                  "The screenshot could not be saved to the Gallery"));
    if (sources_.CanSend(widget->Uid())) {
        sources_.Send(info);
    } else {
        AppLogger::PrintWarning("CaptureAndCrop: User cannot send screenshot to PVW. Skipping network send.");
    }
}

WidgetScreenshotService::Sources WidgetScreenshotService::AppSources(std::function<float()> screenHeight)
{
    Sources sources;
    sources.CurrentWidget = [] { return WidgetUtils::GetCurrentWidget(); };
    sources.MainPanelCorners = []() -> std::optional<std::array<engine::Vector2, 4>> {
        const auto panel = WidgetUtils::GetCurrentWidgetMainPanel();
        // A facade of another type fails the cast and ends as nullopt, just like a missing panel,
        // and Take then stops with its error line.
        const auto facade = panel ? std::dynamic_pointer_cast<GUI::EntityFacade>(panel->Facade()) : nullptr;
        const auto* transform = facade ? facade->GetRectTransform() : nullptr;
        if (!transform) {
            return std::nullopt;
        }
        return transform->GetWorldCorners();
    };
    sources.ScreenHeight = std::move(screenHeight);
    sources.Orientation = [] { return GUI::OrientationTools::Current(); };
    sources.CanSend = [](const std::string& uid) { return UserAccountUtils::CanSendScreenshotToPvw(uid); };
    sources.Send = [](const NetworkCore::WidgetScreenShotInfo& info) {
        auto* controller = Network::NetworkController::Instance();
        if (auto* protocol = controller ? controller->Protocol() : nullptr) {
            protocol->SendWidgetScreenShot(&info);
        }
    };
    return sources;
}

} // namespace PVA::Core
