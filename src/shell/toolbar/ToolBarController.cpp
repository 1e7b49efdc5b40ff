/*
 * Drives the bar from three sides: the app state, the property or attribute being edited, and
 * events such as taps, hidden popups, widget changes, screen turns and the keyboard closing. A
 * state change picks the editor, view or empty path, while property and attribute requests go
 * through short-lived helpers that call back into this controller. All of them share the same
 * updater and tab pools. The current state and attribute are kept between calls because later
 * event handlers check them before touching a tab.
 */
#include "shell/toolbar/ToolBarController.h"

#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/rendering/LayoutUtils.h"
#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/toolbar/ControlPropertiesToolBarUpdateSystem.h"
#include "shell/toolbar/ControlToolBarUpdater.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "shell/toolbar/ToolBarView.h"
#include "shell/toolbar/ToolBarViewBuilder.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {
namespace {

using CommandType = Network::ActionCommandParser::CommandType;
using State = InteractableComponentStateType;

// Back and reset tabs act like buttons: OnTabSelectedCallback sends their command but does not
// light them.
bool IsBackOrReset(const ToolBarViewModelBase& model)
{
    const auto type = model.ActionCommand().CommandType;
    return type == CommandType::UiNavigateBack || type == CommandType::UiResetValue;
}

} // namespace

ToolBarController::ToolBarController(::PVA::GUI::ToolBarView& bar, const ToolBarUiSettings& settings,
                                     const ControlPropertyUiSettings* controlPropsSettings, Services services,
                                     AnchoredToolBarBackButton& anchoredBackButton)
    : _toolBarView(bar), _settings(settings), _controlPropsSettings(controlPropsSettings), _services(std::move(services)),
      _anchoredToolBarBackButton(anchoredBackButton)
{
    // Selections coming from the bar count as manual, which is what makes them scroll and send a
    // command.
    _toolBarView.SubscribeToTabSelection([this](ToolBarTabView& tab, bool selected) { OnTabSelectedCallback(tab, selected, true); });
    _normalTabPool = std::make_unique<ToolBarTabPool>(_toolBarView.ScrollContent.Get(), *ToolBarViewBuilder::NormalTemplate(bar), PoolSize);
    _pinnedTabPool = std::make_unique<ToolBarTabPool>(_toolBarView.ScrollContent.Get(), *ToolBarViewBuilder::PinnedTemplate(bar), PoolSize);
    // Pinned comes first, normal second. The lifetime controller and the factory get the same
    // pair, so both work on the same pools.
    const ToolBarTabPools pools{*_pinnedTabPool, *_normalTabPool};
    _toolBarLifeTimeTabsController =
        std::make_unique<ToolBarLifeTimeTabsController>(pools, _toolBarView, [this] { _anchoredToolBarBackButton.RestorePanelWidth(); });
    _toolBarTabFactory = std::make_unique<::PVA::GUI::ToolBarTabFactory>(_toolBarView, pools, _settings);
    _toolBarScroller = std::make_unique<ToolBarScroller>(_toolBarView, _services.IsEditorMode);
    _toolBarTabMerger = std::make_unique<ToolBarTabMerger>(_toolBarView, *_toolBarTabFactory,
                                                           [this](ToolBarTabView& tab) { _toolBarLifeTimeTabsController->ReturnTab(tab); });
    // A copy is completed here, leaving _services.Updater as the caller gave it. The updater can
    // then ask for the controller's state at any later time.
    auto sources = _services.Updater;
    sources.CurrentState = [this] { return _currentState; };
    _toolBarControllerUpdater = std::make_unique<::PVA::GUI::ToolBarControllerUpdater>(_toolBarView, _settings, *_toolBarScroller, sources);
    // This and the view updater take references to the objects built above, so they have to be
    // created after them.
    _toolBarControllerEditorUpdater =
        std::make_unique<ToolBarControllerEditorUpdater>(*_toolBarTabFactory, *_toolBarControllerUpdater, *_toolBarLifeTimeTabsController);
    _toolBarControllerViewUpdater = std::make_unique<ToolBarControllerViewUpdater>(*_toolBarTabFactory, *_toolBarTabMerger, *_toolBarControllerUpdater);
    _toolBarControllerUpdater->UpdateBarHeightAndBackground();

    _subscriptions.Add(Core::Signals::ShowPopupEvent::SubscribeToken([this](const Core::Signals::ShowPopupEvent::SignalData& data) {
        // Popups being shown are ignored; hiding one is what releases its tab.
        if (!data.Show) {
            OnPopupHidden(Core::Models::EnumText(data.Type));
        }
    }));
    _subscriptions.Add(Core::LayoutActiveWidgetChangedEvent::SubscribeToken(
        [this](const Core::LayoutActiveWidgetChangedEventData& data) { OnActiveWidgetChanged(data.ActiveWidgetUid); }));
    // The scrolling tabs share the bar's width: a turned screen gives them another, and the chosen
    // one is brought back whole into view. The pinned back tab takes no share.
    _subscriptions.Add(Core::Signals::AppOrientationStateChangedEvent::SubscribeToken([this](const Core::Signals::AppOrientationStateChangedEvent::SignalData&) {
        // Copied, so that the erase below drops the pinned tabs from this list and not from the
        // bar's own.
        std::vector<ToolBarTabView*> scrolling = _toolBarView.Tabs();
        const engine::SceneObject* content = _toolBarView.ScrollContent.Get();
        std::erase_if(scrolling, [content](const ToolBarTabView* tab) { return tab->Owner().Parent() != content; });
        _toolBarControllerUpdater->UpdateGridSettings(scrolling);
        _toolBarScroller->KeepChosenInView(scrolling);
    }));
    _subscriptions.Add(Core::VirtualKeyboardVisibilityChangedEvent::SubscribeToken([this](bool shown) {
        if (!shown) {
            OnKeyboardHidden();
        }
    }));
}

// _subscriptions is the last member declared, so it is destroyed first, before the updaters and
// the scroller that its handlers use.
ToolBarController::~ToolBarController() = default;

void ToolBarController::UpdateToolBarFromSetState(StateType state)
{
    // Recorded before the switch, because the editor updater reads the state back through the
    // CurrentState source to choose its tabs.
    _currentState = state;
    switch (state) {
    // Five editor states share one path; the factory tells them apart by the recorded state.
    case StateType::EditorDefault:
    case StateType::EditorAppIconPicker:
    case StateType::EditorContextMenuIconPicker:
    case StateType::EditorAttributePanelIconPicker:
    case StateType::EditorPresetsMenu: _toolBarControllerEditorUpdater->UpdateEditorToolBar(); break;
    case StateType::View: {
        _toolBarControllerViewUpdater->UpdateViewToolBar();
        // The rebuilt bar marks the widget already shown, as the next widget change would.
        const auto layout = LayoutUtils::GetActiveLayout();
        const auto widget = layout ? layout->GetActiveWidget() : nullptr;
        if (widget) {
            OnActiveWidgetChanged(widget->Uid());
        }
        break;
    }
    case StateType::Empty: _toolBarLifeTimeTabsController->ClearTabs(); break;
    // Other states, such as EditorPropertyAttributeEdit, are just recorded. Their tabs come from
    // the separate property and attribute methods.
    default: break;
    }
}

// The common first step of the control tab sets: the old tabs leave before the bar's height and
// background are worked out again.
void ToolBarController::ClearOldTabsAndUpdateBar()
{
    _toolBarLifeTimeTabsController->ClearTabs();
    _toolBarControllerUpdater->UpdateBarHeightAndBackground();
}

void ToolBarController::UpdateControlPropsToolBar(const Core::States::ToolBarControlPropsStateModel& model)
{
    // Lives for this call alone, so holding the model by reference and capturing this are enough.
    ControlPropertiesToolBarUpdateSystem system(
        model,
        {[this] { ClearOldTabsAndUpdateBar(); }, [this] { return ::PVA::GUI::ToolBarTabFactory::ToEditorViewModel(_settings.GetToolBarEditorPresetsTab()); },
         [this](const Core::Models::ControlModel& control) {
             // Without control settings there are no property tabs, yet the parent and presets
             // tabs can still appear.
             return _controlPropsSettings ? ::PVA::GUI::ToolBarTabFactory::ToEditorViewModels(_controlPropsSettings->GetPropertyTabViewModels(control))
                                          : ::PVA::GUI::ToolBarTabFactory::EditorModels{};
         },
         [this](const ::PVA::GUI::ToolBarTabFactory::EditorModels& models) { return _toolBarTabFactory->GatherViews_Editor(models); },
         [this](const std::vector<ToolBarTabView*>& tabs) { _toolBarControllerUpdater->MassiveUpdateToolBar(tabs); }},
        _settings);
    system.UpdateControlPropsToolBar();
}

void ToolBarController::UpdateForControlPropertyAttributes(const std::shared_ptr<Core::Models::IProperty>& property)
{
    // Recorded even when missing settings mean that the bar does not change.
    _controlProperty = property;
    if (_controlPropsSettings) {
        ControlToolBarUpdater(*this, *_controlPropsSettings, _services.HasOneNestedUiElement, _services.OpensPanel).UpdateForControlPropertyAttributes(property);
    }
}

void ToolBarController::UpdateForControlPropertyAttributeEdit(const std::shared_ptr<Core::Models::IAttribute>& attribute)
{
    // The helper below is gone after its statement, so the attribute is kept here for later use;
    // OnKeyboardHidden reads it when the keyboard closes.
    _attribute = attribute;
    if (_controlPropsSettings) {
        ControlToolBarUpdater(*this, *_controlPropsSettings, _services.HasOneNestedUiElement, _services.OpensPanel).UpdateForControlPropertyAttributeEdit(attribute);
    }
}

void ToolBarController::RefreshTabStates() { _toolBarControllerUpdater->UpdateTabStates(_toolBarView.Tabs()); }

// Lights the first tab with this command value and leaves the others as they are. The refresh runs
// even when no tab matches.
void ToolBarController::ManualSelectTabWithActionValue(const std::string& value)
{
    for (auto* tab : _toolBarView.Tabs()) {
        if (tab->Model() && tab->Model()->ActionCommand().Value == value) {
            tab->Model()->SetState(State::Active);
            // Chosen again on a rebuilt bar, which starts scrolled to its start.
            _toolBarScroller->ScrollTo(*tab);
            break;
        }
    }
    RefreshTabStates();
}

// The tab must have a model; OnTabSelectedCallback checks that before calling.
void ToolBarController::SetTabState(ToolBarTabView& tab, State state)
{
    tab.Model()->SetState(state);
    _toolBarControllerUpdater->UpdateTabState(tab);
}

// With manual false just the tab's state changes. Widget and popup events use that, so marking a
// tab from code does not send its command as a tap would.
void ToolBarController::OnTabSelectedCallback(ToolBarTabView& tab, bool selected, bool manual)
{
    const auto model = tab.Model();
    if (!model) {
        return;
    }
    // A disabled tab stays disabled here, whichever way the selection goes.
    if (!model->IsDisabled() && !IsBackOrReset(*model)) {
        SetTabState(tab, selected ? State::Active : State::Enabled);
    }
    if (selected && manual) {
        // A tab chosen where the bar cuts it comes whole into view.
        _toolBarScroller->ScrollTo(tab);
        // The command is sent after the tab's state is set, so its listeners find the tab already
        // marked. The target control is null when no source for it was given.
        Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(
            model->ActionCommand(), _services.SelectedControl ? _services.SelectedControl() : nullptr, ""));
    }
}

// Visits each widget tab, so the old mark goes out in the same pass that sets the new one. For
// tabs a, b and c with b active, they become Enabled, Active and Enabled, unless one is disabled.
void ToolBarController::OnActiveWidgetChanged(const std::string& activeWidgetUid)
{
    ToolBarTabView* active = nullptr;
    for (auto* tab : _toolBarView.Tabs()) {
        // The cast gives null for a tab without a model as well as for one of another kind, so
        // both are skipped.
        const auto* widget = dynamic_cast<const ToolBarTabView_ViewModel*>(tab->Model().get());
        if (!widget) {
            continue;
        }
        const bool selected = widget->WidgetUid == activeWidgetUid;
        OnTabSelectedCallback(*tab, selected, false);
        // The first match is remembered and scrolled to once, after the loop has set all the
        // states.
        if (selected && !active) {
            active = tab;
        }
    }
    if (active) {
        _toolBarScroller->ScrollTo(*active);
    }
}

void ToolBarController::OnPopupHidden(const std::string& popupName)
{
    // Popup tabs are released in the default editor state alone; in any other state a tab with the
    // same value keeps its mark.
    if (_currentState != StateType::EditorDefault) {
        return;
    }
    for (auto* tab : _toolBarView.Tabs()) {
        if (tab->Model() && tab->Model()->ActionCommand().Value == popupName) {
            // Not manual, so the tab goes back to Enabled without sending the command that belongs
            // to it.
            OnTabSelectedCallback(*tab, false, false);
            return;
        }
    }
}

void ToolBarController::OnKeyboardHidden()
{
    // The null test has to stand before the type test, since no attribute may have been recorded
    // yet.
    if (_currentState != StateType::EditorPropertyAttributeEdit || !_attribute ||
        _attribute->GetAttributeType() != Core::Models::AttributeType::Text) {
        return;
    }
    for (auto* tab : _toolBarView.Tabs()) {
        if (tab->Model() && tab->Model()->ActionCommand().Value == "Manual") {
            // An Active tab drops to Enabled once typing ends. One in another state, Disabled for
            // example, is left alone and needs no refresh.
            if (tab->Model()->IsActive()) {
                tab->Model()->SetState(State::Enabled);
                RefreshTabStates();
            }
            return;
        }
    }
}

} // namespace PVA::GUI
