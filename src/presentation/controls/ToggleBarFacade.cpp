/*
 * Keeps the bar's shown button, its frame and its layout in step with presses, editor clicks and
 * draws. A press or click goes through TryVisualySelectPanelFromPressButton, which records the
 * button's uid in chosen_, and MarkChosenButton turns that uid into a frame. A draw end re-aligns
 * the bar, raises a Tap for the selected button and frames the chosen one a frame later.
 * Subscriptions are made in two stages, and Dispose drops them all before the base goes.
 */
#include "presentation/controls/ToggleBarFacade.h"

#include "engine/loop/Scheduler.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/events/ControlEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/controls/ButtonFacade.h"

#include <string>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::PropertyType;

namespace {

std::shared_ptr<Core::Models::ToggleBarModel> BarOf(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    return std::dynamic_pointer_cast<Core::Models::ToggleBarModel>(control);
}

} // namespace

// Only the press and click subscriptions are made this early; those that need the control's
// properties wait for Initialize.
void ToggleBarFacade::OnBeforeBaseConstructor()
{
    // The press reactions come first, so the draws of the construction already find them.
    actionSubscription_ = Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const Core::Signals::ControlActionEventSignalData& data) { TryVisualySelectPanelFromPressButton(data.Control); });
    editorClickSubscription_ = Core::Signals::ControlEditorClickEvent::SubscribeToken([this](const Core::Signals::ControlEditorClickEventSignalData& data) {
        TryVisualySelectPanelFromPressButton(data.Control);
        const auto bar = BarOf(Control());
        if (bar && data.Control && data.Control->GetControlType() == ControlType::Button) {
            bar->SaveSelectedButton(data.Control);
        }
    });
}

void ToggleBarFacade::Initialize()
{
    ControlFacade::Initialize();
    commandSubscription_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEventSignalData& data) {
        const auto bar = BarOf(Control());
        // The limit is checked before adding: with 11 buttons the command adds the twelfth, with
        // 12 it does nothing.
        if (bar && data.Target == Control() && data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::AddChildren &&
            bar->Buttons().size() < MaxButtons) {
            bar->AddNewTab();
        }
    });
    // Yields an empty subscription when the control lacks the property, so both members can be
    // assigned without a check.
    const auto follow = [this](PropertyType type) {
        const auto property = Control()->GetProperty(type);
        return property ? property->OnAttributeChanged()->Subscribe(
                              [this](const Core::Models::AttributeChangeCommandData& change) { OnPropertyChanged(change.AttributeType); })
                        : engine::Subscription{};
    };
    propertyDisposable_ = follow(PropertyType::Group);
    propertyDisposable2_ = follow(PropertyType::Padding);
}

void ToggleBarFacade::OnPropertyChanged(AttributeType type)
{
    const auto bar = BarOf(Control());
    // A desktop push in view mode waits for the next draw.
    if (!bar || CurrentAppMode() != AppModeType::Editor) {
        return;
    }
    // A new orientation turns the bar first and then aligns it, so the alignment works on the
    // turned layout; a new size needs the alignment alone.
    if (type == AttributeType::Orientation) {
        bar->RotateAroundAxis();
        bar->ReAlign();
    } else if (type == AttributeType::Size) {
        bar->ReAlign();
    }
}

// Signals arrive for controls all over the app; a button of another bar is turned away before
// anything changes. The uid is stored rather than the pointer, so MarkChosenButton can be run
// again later, when the views are in place.
void ToggleBarFacade::TryVisualySelectPanelFromPressButton(const std::shared_ptr<Core::Models::ControlModel>& button)
{
    const auto bar = BarOf(Control());
    if (!bar || !button || !bar->IsThisMyButton(button)) {
        return;
    }
    bar->VisualySelectButton(button);
    chosen_ = button->Uid();
    MarkChosenButton();
}

void ToggleBarFacade::MarkChosenButton()
{
    if (const auto bar = BarOf(Control())) {
        // Each button is told yes or no, which also takes the frame off the one chosen before. A
        // button whose facade is not yet there, or is of another kind, is passed over.
        for (const auto& each : bar->Buttons()) {
            if (const auto facade = std::dynamic_pointer_cast<ButtonFacade>(each->Facade())) {
                facade->MarkChosen(each->Uid() == chosen_);
            }
        }
    }
}

// With no stored actions, 4 buttons get "1", "2", "3" and "4". With 2 stored values and 5 buttons,
// the 2 are kept and the bar is asked to add 3. Values beyond the number of buttons are not
// removed.
void ToggleBarFacade::FixActions(Core::Models::ToggleBarModel& bar)
{
    const auto buttons = bar.Buttons();
    if (bar.Actions().empty()) {
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            numbers.push_back(std::to_string(i + 1));
        }
        bar.SetActions(numbers);
    }
    // Counted again here, since the numbering above may just have filled the list.
    const auto stored = bar.Actions().size();
    if (stored < buttons.size()) {
        bar.ExpandActionValues(static_cast<int>(buttons.size() - stored));
    }
}

void ToggleBarFacade::SimulateInitialPressOnSelectedControl()
{
    const auto bar = BarOf(Control());
    const auto selected = bar ? bar->GetSelectedButton() : nullptr;
    if (selected && !selected->IsPreset()) {
        // The tap is an ordinary action signal, so it also reaches this facade's own subscription,
        // which marks the button as chosen without a user's press.
        Core::Signals::ControlActionEvent::Invoke({selected, Core::Models::ActionType::Tap, {}, false});
    }
}

void ToggleBarFacade::OnDrawEndCallback()
{
    if (const auto bar = BarOf(Control())) {
        bar->ReAlign();
    }
    SimulateInitialPressOnSelectedControl();
    // The buttons' views are not all in place at the bar's draw end: the chosen one is framed on
    // the next frame.
    if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
        // Kept in a member so that a callback still waiting can be dropped by Dispose.
        markNextFrame_ = scheduler->NextFrame([this] { MarkChosenButton(); });
    }
}

void ToggleBarFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    actionSubscription_ = {};
    editorClickSubscription_ = {};
    commandSubscription_ = {};
    propertyDisposable_ = {};
    propertyDisposable2_ = {};
    markNextFrame_ = {};
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
