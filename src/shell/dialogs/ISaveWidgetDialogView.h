#pragma once

#include <functional>
#include <memory>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::GUI {

// The save-widget dialog's view: its two buttons, each binding replacing the earlier ones, and the
// widget's app image.
class ISaveWidgetDialogView {
public:
    virtual ~ISaveWidgetDialogView() = default;
    virtual void SubscribeToAccept(std::function<void()> callback) = 0;
    virtual void SubscribeToCancel(std::function<void()> callback) = 0;
    virtual void UpdateModel(std::shared_ptr<const engine::Sprite> appIcon) = 0;
};

} // namespace PVA::GUI
