#pragma once

#include "editor/orientation/IOrientationChangeStrategy.h"

#include <memory>
#include <optional>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Network {
class NetworkController;
} // namespace PVA::Network

namespace PVA::Core::Services {

// View mode: the widget's controls are hidden and the desktop is asked for the widget as laid out
// for the new orientation, or the user is told the widget has nothing for it. Main thread only.
class ViewOrientationStrategy final : public IOrientationChangeStrategy {
public:
    // The orientation that was left when the widget for the new one was asked for; set to the
    // current orientation once a received layout is drawn with a widget to show.
    static inline std::optional<ApplicationOrientation> OrientationBeforeRequest;

    ViewOrientationStrategy(std::shared_ptr<Models::ILayout> layout, std::shared_ptr<Models::IWidget> widget,
                            Controllers::GridController& grid, Network::NetworkController* network);

    // While disconnected nothing would redraw the widget, so its controls stay shown (those the
    // Hidden attribute hides stay hidden) and are refitted to the new screen.
    void MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current) override;

private:
    bool IsEmptyFor(ApplicationOrientation orientation) const;
    void SetChildrenVisible(bool visible) const;

    std::shared_ptr<Models::ILayout> layout_;
    std::shared_ptr<Models::IWidget> widget_;
    Controllers::GridController& grid_;
    Network::NetworkController* network_;
};

} // namespace PVA::Core::Services
