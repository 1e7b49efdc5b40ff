/*
 * Connects app-wide signals to the tabs model: the base is initialised first, then subscriptions
 * for presses, editor clicks, commands and Group changes are made, and their callbacks look the
 * model up afresh through TabsOf. The signals are broadcast, so a selection or a new tab first
 * checks that the button or target belongs to this control. The callbacks hold a bare this, so
 * Dispose has to drop them before the base is torn down.
 */
#include "presentation/controls/TabsFacade.h"

#include "engine/loop/Scheduler.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/TabsModel.h"
#include "model/events/ControlEvents.h"
#include "network/events/NetworkEvents.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

namespace {

std::shared_ptr<Core::Models::TabsModel> TabsOf(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    return std::dynamic_pointer_cast<Core::Models::TabsModel>(control);
}

} // namespace

void TabsFacade::Initialize()
{
    ControlFacade::Initialize();
    actionSubscription_ = Core::Signals::ControlActionEvent::SubscribeToken([this](const Core::Signals::ControlActionEventSignalData& data) {
        TrySelectPanelFromPressButton(data.Control);
        // Outside the ownership check: the outline is refreshed after an action of any control,
        // while the panel changes only for a button of this one.
        if (const auto tabs = TabsOf(Control())) {
            tabs->FocusButtonsBorders();
        }
    });
    // The outline follows the shown page in the editor too: left on the first button, it marked a
    // page that was not shown.
    editorClickSubscription_ = Core::Signals::ControlEditorClickEvent::SubscribeToken([this](const Core::Signals::ControlEditorClickEventSignalData& data) {
        const auto tabs = TabsOf(Control());
        if (tabs && data.Control && tabs->IsThisMyButton(data.Control)) {
            tabs->SelectPanelFromButton(data.Control);
            tabs->FocusButtonsBorders();
        }
    });
    commandSubscription_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEventSignalData& data) {
        const auto tabs = TabsOf(Control());
        if (tabs && data.Target == Control() && data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::AddChildren) {
            tabs->AddNewTab();
        }
    });
    // A control without a Group property gets no subscription, and propertySubscription_ stays
    // empty.
    if (const auto group = Control()->GetProperty(PropertyType::Group)) {
        propertySubscription_ = group->OnAttributeChanged()->Subscribe([this](const Core::Models::AttributeChangeCommandData& change) {
            const auto tabs = TabsOf(Control());
            if (tabs && change.AttributeType == AttributeType::Anchor && CurrentAppMode() == AppModeType::Editor) {
                tabs->ReAlign();
            }
        });
    }
}

void TabsFacade::TrySelectPanelFromPressButton(const std::shared_ptr<Core::Models::ControlModel>& button)
{
    const auto tabs = TabsOf(Control());
    if (tabs && button && tabs->IsThisMyButton(button)) {
        tabs->SelectPanelFromButton(button);
    }
}

void TabsFacade::OnDrawEndCallback()
{
    ControlFacade::OnDrawEndCallback();
    if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
        // The outline is set one frame after the draw; the handle is kept so that Dispose can drop
        // a callback still waiting. Without a current scheduler this step is skipped.
        bordersNextFrame_ = scheduler->NextFrame([this] {
            if (const auto tabs = TabsOf(Control())) {
                tabs->FocusButtonsBorders();
            }
        });
    }
}

void TabsFacade::Dispose()
{
    // A second call stops here, so the base Dispose is not reached twice from this method.
    if (IsDisposed()) {
        return;
    }
    actionSubscription_ = {};
    editorClickSubscription_ = {};
    commandSubscription_ = {};
    propertySubscription_ = {};
    bordersNextFrame_ = {};
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
