#pragma once

#include "app/widgets/IScreenshotPlatform.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "foundation/app/ApplicationOrientation.h"
#include "network/IWidgetScreenshotService.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Scheduler;
}
namespace NetworkCore {
class WidgetScreenShotInfo;
}
namespace PVA::Core::Models {
class IWidget;
}

namespace PVA::Core {

// Takes a screenshot of the widget on screen once it is fully drawn, saves it to the gallery and,
// with the user's right, sends it to the desktop with the widget's place on the screen. Main thread.
class WidgetScreenshotService final : public Network::IWidgetScreenshotService {
public:
    // What the screenshot reads of the app; AppSources() reads the running app.
    struct Sources {
        std::function<std::shared_ptr<Models::IWidget>()> CurrentWidget;
        // The current widget's main panel, its world corners (screen pixels, y up): bottom-left,
        // top-left, top-right, bottom-right; none without a panel or its view.
        std::function<std::optional<std::array<engine::Vector2, 4>>()> MainPanelCorners;
        std::function<float()> ScreenHeight;
        std::function<States::ApplicationOrientation()> Orientation;
        std::function<bool(const std::string& widgetUid)> CanSend;
        std::function<void(const NetworkCore::WidgetScreenShotInfo&)> Send;
    };
    // The panel's edges in whole screen pixels: x from the left, the vertical ones from the top.
    struct Coordinates {
        std::uint32_t Left = 0;
        std::uint32_t Top = 0;     // the lower edge
        std::uint32_t Right = 0;
        std::uint32_t Bottom = 0;  // the upper edge
    };

    // platform may be null (no screen to capture): every screenshot then stops with an error line.
    WidgetScreenshotService(engine::Scheduler& scheduler, IScreenshotPlatform* platform, Sources sources);

    void CaptureScreenshot() override;

    static Coordinates PanelCoordinates(const std::array<engine::Vector2, 4>& corners, float screenHeight);
    static Sources AppSources(std::function<float()> screenHeight);

private:
    void Take();

    engine::Scheduler& scheduler_;
    IScreenshotPlatform* platform_;
    Sources sources_;
    engine::Subscription wait_;
    engine::Subscription endOfFrame_;
};

} // namespace PVA::Core
