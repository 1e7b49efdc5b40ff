#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

#include <array>
#include <optional>
#include <string>

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::Core::Signals {
struct LayoutActiveEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {
class PVAController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// Remembers the uid of the last widget that was active in view mode.
class WidgetNameService {
public:
    using Inject = engine::Inject<Controllers::PVAController&>;
    explicit WidgetNameService(Controllers::PVAController& pvaController);
    WidgetNameService(const WidgetNameService&) = delete;
    WidgetNameService& operator=(const WidgetNameService&) = delete;

    // Absent until a widget has been active in view mode.
    const std::optional<std::string>& LastActiveWidget() const { return lastActiveWidget_; }

private:
    void OnLayoutActive(const Signals::LayoutActiveEventSignalData& data);
    void OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData& data);
    void RememberActiveWidget();

    Controllers::PVAController& pvaController_;
    std::optional<std::string> lastActiveWidget_;
    std::array<engine::Subscription, 2> events_;
};

} // namespace PVA::Core::Services
