#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/ActionType.h"

#include <chrono>
#include <functional>
#include <memory>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

class IControlContextMenus;

// The long tap of one control: in view mode the LongTap action and the view context menu (at once
// or after a further delay), in editor mode the editor's control context menu. Main thread; the
// delay runs on the given scheduler's scaled time.
class ControlLongClickActionHandler {
public:
    struct Services {
        std::function<bool()> IsViewMode;
        std::function<bool()> IsEditorMode;
        std::shared_ptr<IControlContextMenus> ContextMenus;
        // The control a view-mode long tap is about (a compound control for its caption part);
        // empty: the handler's own.
        std::function<std::shared_ptr<Core::Models::ControlModel>()> ViewTarget;
    };

    // holdTimeProvider: the seconds the control has spent pressed; isFingerDown: the press that
    // made the long tap still lasts.
    ControlLongClickActionHandler(std::shared_ptr<Core::Models::ControlModel> model, std::function<float()> holdTimeProvider,
                                  std::function<bool()> isFingerDown, engine::Scheduler& scheduler, Services services);

    void OnLongClickAction();
    // Ends a pending delayed context menu (at the next press and when the control goes away).
    void CancelDelayedContextMenu() { delay_.Dispose(); }

    static bool ActionHasValue(const Core::Models::ControlModel& control, Core::Models::ActionType type);
    static bool IsNotClipboardItem(const Core::Models::ControlModel& control);
    std::shared_ptr<Core::Models::ControlModel> GetUserInputSelectedControl() const;

    // The further hold, in scaled frame time, before a control with a long-tap action shows its menu.
    static constexpr std::chrono::milliseconds kDelayedContextMenu{700};

private:
    void StartLongLongClickActionDelay();
    void OnLongLongClickAction();
    std::shared_ptr<Core::Models::ControlModel> ViewTarget() const;

    std::shared_ptr<Core::Models::ControlModel> model_;
    std::function<float()> holdTimeProvider_;
    std::function<bool()> isFingerDown_;
    engine::Scheduler& scheduler_;
    Services services_;
    engine::Subscription delay_;
};

} // namespace PVA::GUI::Services
