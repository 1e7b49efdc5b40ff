/*
 * Decides which panel state answers a request and swaps it in. Pick maps an attribute and an edit
 * type to a maker function, or to null for no panel; ChooseState calls that maker, while
 * OpensPanel and OpenSamePanel just look at the pointer, so the questions and the real choice
 * cannot drift apart. Requests for presets and for the inner size bypass Pick. Whole-state changes
 * end in SetStateWithNotify, which retires the old state, installs the new one and then tells the
 * listeners.
 */
#include "panels/states/EditorAttributePanelStateController.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/alignment/EditorAttributePanelAlignmentState.h"
#include "panels/choice/EditorAttributeChoiceStates.h"
#include "panels/clipboard/EditorAttributePanelImageClipboardState.h"
#include "panels/clipboard/EditorAttributePanelTextClipboardState.h"
#include "panels/cloneable/EditorAttributePanelCloneableState.h"
#include "panels/contextmenu/EditorAttributePanelContextMenuState.h"
#include "panels/groups/EditorAttributePanelEditItemsState.h"
#include "panels/groups/EditorAttributePanelTextManualState.h"
#include "panels/plugins/EditorAttributePanelFromPluginState.h"
#include "panels/presets/EditorPanelPresetsState.h"
#include "panels/colors/EditorAttributePanelColorPaletteState.h"
#include "panels/colors/EditorAttributePanelColorPickerState.h"
#include "panels/colors/EditorAttributePanelCurrentPaletteState.h"
#include "panels/images/EditorAttributePanelIconBrowserState.h"
#include "panels/images/EditorAttributePanelImageBrowseState.h"
#include "panels/images/EditorAttributePanelImageTintState.h"
#include "panels/keys/EditorAttributePanelHotkeyState.h"
#include "panels/keys/EditorAttributePanelKeystrokeState.h"
#include "panels/keys/EditorAttributePanelOpenOnWindowsState.h"
#include "panels/size/EditorAttributePanelInnerSizeState.h"
#include "panels/size/EditorAttributePanelSizeForTextState.h"
#include "panels/states/EditorAttributePanelState.h"
#include "panels/timespan/EditorAttributePanelTimeSpanState.h"
#include "panels/widgets/EditorAttributePanelMinimizeWidgetState.h"
#include "panels/widgets/EditorAttributePanelSelectWidgetState.h"

namespace PVA::GUI {
namespace {

using Core::Models::AttributeEditType;
using Core::Models::AttributeType;
using Core::Models::PropertyType;

using Maker = EditorAttributePanelStateController::Maker;

// Gives the state constructors one common signature, so that Pick can return a plain function
// pointer. Each instantiation is a function of its own, which is what makes comparing makers
// meaningful.
template <class State>
std::unique_ptr<EditorAttributePanelState> Make(const EditorPanelStateData& data, const EditorPanelServices& services)
{
    return std::make_unique<State>(data, services);
}

// This state takes the edit type as a third constructor argument, which Make does not pass.
std::unique_ptr<EditorAttributePanelState> MakeOpenOnWindows(const EditorPanelStateData& data, const EditorPanelServices& services)
{
    return std::make_unique<EditorAttributePanelOpenOnWindowsState>(data, services, data.EditType);
}

} // namespace

// The reset command is forwarded to whichever state is current when it arrives, and dropped when
// there is none. The token is kept in commands_ so that the subscription is held along with the
// controller.
EditorAttributePanelStateController::EditorAttributePanelStateController(EditorPanelServices services) : services_(std::move(services))
{
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEvent::SignalData& data) {
        if (data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::UiResetValue) {
            if (auto* state = CurrentState()) {
                state->OnActionResetEvent();
            }
        }
    });
}

// Null when the machine has no state or holds one of another class, so callers check before use.
EditorAttributePanelState* EditorAttributePanelStateController::CurrentState() const
{
    return dynamic_cast<EditorAttributePanelState*>(StateController::CurrentState());
}

// The order of the tests matters: the plugin edit type wins over any attribute type, then come the
// edit types that need an Action attribute, and last the switch. A new pairing must be added here
// to be seen by OpensPanel and OpenSamePanel too.
Maker EditorAttributePanelStateController::Pick(const Core::Models::IAttribute& attribute, AttributeEditType edit)
{
    if (edit == AttributeEditType::FromPlugin) {
        return &Make<EditorAttributePanelFromPluginState>;
    }
    const auto property = attribute.GetProperty();
    // An attribute without a property counts as None, so alignment and wrapping open no panel for
    // it.
    const auto propertyType = property ? property->GetPropertyType() : PropertyType::None;
    const bool manual = edit == AttributeEditType::Manual;
    const bool action = attribute.GetAttributeType() == AttributeType::Action;
    // These four edit types are tied to Action. With another attribute type they fall through to
    // the switch, where a type that ignores the edit type can still give a panel: Size with
    // SelectWidget ends in the size panel.
    if (edit == AttributeEditType::SelectWidget && action) {
        return &Make<EditorAttributePanelSelectWidgetState>;
    }
    if (edit == AttributeEditType::MinimizeWidget && action) {
        return &Make<EditorAttributePanelMinimizeWidgetState>;
    }
    if (edit == AttributeEditType::ContextMenu && action) {
        return &Make<EditorAttributePanelContextMenuState>;
    }
    if (edit == AttributeEditType::EditValues && action) {
        return &Make<EditorAttributePanelEditItemsState>;
    }
    switch (attribute.GetAttributeType()) {
    case AttributeType::Color:
        if (edit == AttributeEditType::Custom) {
            return &Make<EditorAttributePanelColorPickerState>;
        }
        if (manual) {
            return &Make<EditorAttributePanelColorPaletteState>;
        }
        // Color knows three edit types: Custom gives the picker, Manual the palette and Current
        // the current palette. Anything else, such as BrowseFile, gives null and so the empty
        // state.
        return edit == AttributeEditType::Current ? &Make<EditorAttributePanelCurrentPaletteState> : nullptr;
    case AttributeType::ImageSource:
        if (edit == AttributeEditType::FromClipboard) {
            return &Make<EditorAttributePanelImageClipboardState>;
        }
        if (edit == AttributeEditType::BrowseFile) {
            return &Make<EditorAttributePanelImageBrowseState>;
        }
        if (edit == AttributeEditType::BrowseIcon) {
            return &Make<EditorAttributePanelIconBrowserState>;
        }
        return edit == AttributeEditType::Tint ? &Make<EditorAttributePanelImageTintState> : nullptr;
    case AttributeType::Text:
        if (manual) {
            return &Make<EditorAttributePanelTextManualState>;
        }
        return edit == AttributeEditType::FromClipboard ? &Make<EditorAttributePanelTextClipboardState> : nullptr;
    case AttributeType::Action:
        if (edit == AttributeEditType::FromHotkey) {
            return &Make<EditorAttributePanelHotkeyState>;
        }
        if (edit == AttributeEditType::FromKeystroke) {
            return &Make<EditorAttributePanelKeystrokeState>;
        }
        // The four share one maker, so OpenSamePanel calls OpenFile and OpenFolder the same panel
        // even though the state is built with a different edit type.
        if (edit == AttributeEditType::OpenApplication || edit == AttributeEditType::OpenFile || edit == AttributeEditType::OpenFolder ||
            edit == AttributeEditType::OpenUrl) {
            return &MakeOpenOnWindows;
        }
        return nullptr;
    // From here some types ignore the edit type altogether, so any request for them that gets this
    // far opens their panel.
    case AttributeType::Size:
    case AttributeType::Step:
    case AttributeType::Thickness:
    case AttributeType::DisableCycles: return &Make<EditorAttributePanelSizeForTextState>;
    case AttributeType::RepeatTimeSpan:
    case AttributeType::DisableTimeSpan: return &Make<EditorAttributePanelTimeSpanState>;
    case AttributeType::Alignment:
        // The conditional applies to the whole "or": either property type gives the alignment
        // panel.
        return propertyType == PropertyType::Group || propertyType == PropertyType::Text ? &Make<EditorAttributePanelAlignmentState> : nullptr;
    case AttributeType::Orientation: return manual ? &Make<EditorAttributePanelOrientationState> : nullptr;
    case AttributeType::Enabled:
    case AttributeType::Hidden:
    case AttributeType::Locked: return manual ? &Make<EditorAttributePanelEnabledState> : nullptr;
    case AttributeType::Wrapping: return propertyType == PropertyType::Text ? &Make<EditorAttributePanelTextWrappingState> : nullptr;
    case AttributeType::Selected: return manual ? &Make<EditorAttributePanelSelectedState> : nullptr;
    case AttributeType::Cloneable: return &Make<EditorAttributePanelCloneableState>;
    case AttributeType::Anchor: return &Make<EditorAttributePanelAnchorState>;
    case AttributeType::Sign: return &Make<EditorAttributeSignPanelState>;
    default: return nullptr;
    }
}

bool EditorAttributePanelStateController::OpensPanel(const Core::Models::IAttribute& attribute, AttributeEditType edit)
{
    return Pick(attribute, edit) != nullptr;
}

// Two edit types that both open nothing are not the same panel, hence the null test before the
// comparison. For a Size attribute, Manual and Custom yield the same maker and the answer is true;
// for Color they yield different ones.
bool EditorAttributePanelStateController::OpenSamePanel(const Core::Models::IAttribute& attribute, AttributeEditType a, AttributeEditType b)
{
    const auto maker = Pick(attribute, a);
    return maker && maker == Pick(attribute, b);
}

// Falls back to the empty state for a missing attribute as well as for a null maker, so the result
// is never null.
std::unique_ptr<EditorAttributePanelState> EditorAttributePanelStateController::ChooseState(const EditorPanelStateData& data) const
{
    const auto maker = data.Attribute ? Pick(*data.Attribute, data.EditType) : nullptr;
    return maker ? maker(data, services_) : Make<EditorAttributePanelDefaultState>(data, services_);
}

// The presets test comes first because it holds whatever the attribute is. The two early returns
// also skip the default value and the tab refresh, which belong to attribute requests.
void EditorAttributePanelStateController::SetStateFromStateData(const EditorPanelStateData& data)
{
    if (data.EditorState == Core::States::EditorStateType::ControlPresets) {
        SetStateWithNotify(Make<EditorPanelPresetsState>(data, services_));
        return;
    }
    if (!data.Attribute && data.EditType == AttributeEditType::InnerSize) {
        SetInnerSizeEditState(data);
        return;
    }
    SetStateWithNotify(ChooseState(data));
    TrySetDefaultValueFromMacrotype(data);
}

// Checks the edit type again because it can be called directly; anything but InnerSize clears the
// panel.
void EditorAttributePanelStateController::SetInnerSizeEditState(const EditorPanelStateData& data)
{
    if (data.EditType == AttributeEditType::InnerSize) {
        SetStateWithNotify(Make<EditorAttributePanelInnerSizeState>(data, services_));
    } else {
        SetStateWithNotify(Make<EditorAttributePanelDefaultState>(data, services_));
    }
}

// Runs after the state has been set. The default is passed on only when both hooks exist and the
// lookup finds a value; otherwise the tool bar keeps what it had. The tab state is refreshed
// either way.
void EditorAttributePanelStateController::TrySetDefaultValueFromMacrotype(const EditorPanelStateData& data) const
{
    if (!data.Attribute) {
        return;
    }
    if (services_.MacrotypeDefault && services_.ToolBar.SetCurrentAttributeDefaultValue) {
        if (const auto value = services_.MacrotypeDefault(*data.Attribute)) {
            services_.ToolBar.SetCurrentAttributeDefaultValue(*value);
        }
    }
    if (services_.ToolBar.TryUpdateAttributeEditTabState) {
        services_.ToolBar.TryUpdateAttributeEditTabState();
    }
}

// The empty data has no attribute and an undefined edit type, so a reset command arriving in this
// state returns before any dialog opens.
void EditorAttributePanelStateController::ResetStateToDefault() { SetStateWithNotify(Make<EditorAttributePanelDefaultState>({}, services_)); }

// Keeps the current state object and does not pick again, so it suits a new target for the same
// kind of panel. Leave is not called and onStateChanged_ does not fire; a change of edit type
// needs SetStateFromStateData.
void EditorAttributePanelStateController::ReloadCurrentState(const EditorPanelStateData& data)
{
    if (auto* state = CurrentState()) {
        state->RefreshState(data);
    }
}

void EditorAttributePanelStateController::SetStateWithNotify(std::unique_ptr<EditorAttributePanelState> state)
{
    // Taken before the move below, which leaves the unique_ptr empty.
    auto* entered = state.get();
    // The old state is told to leave before SetState, so its dialog answers and reset repeat are
    // dead by the time the new state is in.
    if (auto* left = CurrentState()) {
        left->Leave();
    }
    SetState(std::move(state));
    // Listeners are told last, so one that asks for the current state finds the new one.
    onStateChanged_.Execute(entered);
}

} // namespace PVA::GUI
