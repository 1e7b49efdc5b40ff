#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/app/AppModeType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Tween;
class TweenManager;
} // namespace engine

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ILayoutRenderingService;
class ScreenHelper;

// Lays the rendered layout's widgets side by side one screen width apart, the active one on
// screen, and slides them when another widget is asked for. Main thread only.
class WidgetCarouselService {
public:
    static constexpr double SlideSeconds = 0.1;

    // `appMode` answers the app mode, none when unknown.
    WidgetCarouselService(ILayoutRenderingService& renderer, ScreenHelper& screen, engine::TweenManager& tweens,
                          std::function<std::optional<Core::States::AppModeType>()> appMode, Core::Services::ILogger* logger = nullptr);
    WidgetCarouselService(const WidgetCarouselService&) = delete;
    WidgetCarouselService& operator=(const WidgetCarouselService&) = delete;

    // Slides the requested widget in from its side, before the desktop's answer arrives.
    void SlideTo(const std::string& widgetTo);
    void OnRequestWidget(const std::string& requestedWidgetUid) { SlideTo(requestedWidgetUid); }
    void OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& data);
    // Forgets the last slide's tweens; they run on to their end.
    void DisposeTweeners() { tweeners_.clear(); }

private:
    // Every widget at its place for the active one, without animation.
    void PlaceWidgets();
    void LogError(const std::string& message) const;

    ILayoutRenderingService& renderer_;
    ScreenHelper& screen_;
    engine::TweenManager& tweens_;
    std::function<std::optional<Core::States::AppModeType>()> appMode_;
    Core::Services::ILogger* logger_;
    std::vector<std::shared_ptr<engine::Tween>> tweeners_;
    engine::Subscription activeWidget_;
};

} // namespace PVA::GUI
