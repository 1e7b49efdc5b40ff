/*
 * Decides what a long tap leads to. In editor mode it opens the editor's context menu; in view
 * mode it raises LongTap and then opens the view menu at once, after a further delay, or not at
 * all, depending on which actions the control has. The finger state and hold time come from
 * functions given by the owner, so the delayed step sees their current values.
 */
#include "runtime/services/ControlLongClickActionHandler.h"
#include "runtime/services/ControlActionRaiser.h"
#include "runtime/services/IControlContextMenus.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/NumberText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/facades/ControlFacade.h"

#include <chrono>
#include <exception>

namespace PVA::GUI::Services {

using Core::Models::ActionType;
using Core::Models::ControlModel;
using Core::Models::ControlType;
using MerrowinLab::Utils::AppLogger;

namespace {

// The parent of every entry in the desktop's clipboard manager widget.
constexpr const char* kClipboardItemParentUid = "d6bb546b";

std::string Seconds(float seconds) { return Core::Models::NumberText::Format(seconds); }

} // namespace

ControlLongClickActionHandler::ControlLongClickActionHandler(std::shared_ptr<ControlModel> model, std::function<float()> holdTimeProvider,
                                                             std::function<bool()> isFingerDown, engine::Scheduler& scheduler,
                                                             Services services)
    : model_(std::move(model)),
      holdTimeProvider_(std::move(holdTimeProvider)),
      isFingerDown_(std::move(isFingerDown)),
      scheduler_(scheduler),
      services_(std::move(services))
{
}

void ControlLongClickActionHandler::OnLongClickAction()
{
    // Editor mode is checked first and ends here even without a menu service, so no LongTap is
    // raised while editing.
    if (services_.IsEditorMode && services_.IsEditorMode()) {
        if (services_.ContextMenus) {
            services_.ContextMenus->OpenEditorControlContext(GetUserInputSelectedControl());
        }
        return;
    }
    if (!services_.IsViewMode || !services_.IsViewMode()) {
        return;
    }
    const auto target = ViewTarget();
    // LongTap is raised before the menu is considered, so a control without a menu still sends it.
    ControlActionRaiser::Raise(Core::Signals::ControlActionEventSignalData(target, ActionType::LongTap, {}));
    // A control that repeats on hold opens no menu.
    if (ActionHasValue(*target, ActionType::Hold)) {
        return;
    }
    // A control with its own LongTap action shows the menu only if the finger stays down longer,
    // so that the action alone can be used. Clipboard entries are exempt and get their menu
    // straight away.
    if (ActionHasValue(*target, ActionType::LongTap) && IsNotClipboardItem(*target)) {
        StartLongLongClickActionDelay();
        return;
    }
    AppLogger::PrintError("Enable context menu for " + target->ToString() + " " + Seconds(holdTimeProvider_()));
    OnLongLongClickAction();
}

std::shared_ptr<ControlModel> ControlLongClickActionHandler::ViewTarget() const
{
    // Falls back to the bound model when no target function is set or it yields null, so the
    // callers can dereference the result as long as the model exists.
    auto target = services_.ViewTarget ? services_.ViewTarget() : nullptr;
    return target ? target : model_;
}

bool ControlLongClickActionHandler::ActionHasValue(const ControlModel& control, ActionType type)
{
    // An attribute that exists but has empty text counts as no action.
    const auto property = control.GetProperty(Core::Models::PropertyType::Action);
    const auto attribute = property ? property->GetAttribute(Core::Models::AttributeType::Action, type) : nullptr;
    return attribute && attribute->GetValue() && !attribute->GetValue()->Value.ToString().empty();
}

bool ControlLongClickActionHandler::IsNotClipboardItem(const ControlModel& control)
{
    const auto parent = control.ParentControl();
    // A control without a parent can't be a clipboard entry.
    return !parent || parent->Uid() != kClipboardItemParentUid;
}

std::shared_ptr<ControlModel> ControlLongClickActionHandler::GetUserInputSelectedControl() const
{
    const auto parent = model_->ParentControl();
    // A radio button inside a group stands for the whole group, whichever button was pressed.
    if (model_->GetControlType() == ControlType::Radiobutton && parent && parent->GetControlType() == ControlType::RadioButtonGroup) {
        return parent;
    }
    // Otherwise the search looks at the control and its bases for one whose facade is selected.
    return Core::Models::ControlModelExtensions::GetThisOrAnyBaseControl(model_, [](const std::shared_ptr<ControlModel>& control) {
        const auto facade = ControlFacade::Of(*control);
        return facade && facade->IsSelected;
    });
}

void ControlLongClickActionHandler::StartLongLongClickActionDelay()
{
    AppLogger::PrintError("Before long delayed hold" + Seconds(holdTimeProvider_()));
    // Cancelled by the next press and by the trigger's end, so it never opens for a gone control.
    delay_ = scheduler_.After(kDelayedContextMenu, [this] {
        try {
            // Both conditions are checked when the delay ends: a lift or a drag in between has
            // moved the trigger out of Pressed, and a lost connection also leaves the menu closed.
            if (isFingerDown_() && Network::NetworkConnectionUtils::IsConnected()) {
                AppLogger::PrintError("After long delayed hold control " + ViewTarget()->ToString() + " time is still valid and hold time is "
                                      + Seconds(holdTimeProvider_()));
                OnLongLongClickAction();
            }
        } catch (const std::exception& error) {
            // The callback runs from the scheduler, so a failure is logged here instead of passing
            // into the main loop.
            AppLogger::PrintException(error);
        }
    });
}

void ControlLongClickActionHandler::OnLongLongClickAction()
{
    if (services_.ContextMenus) {
        services_.ContextMenus->OpenViewControlContext(ViewTarget());
    }
}

} // namespace PVA::GUI::Services
