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

template <class State>
std::unique_ptr<EditorAttributePanelState> Make(const EditorPanelStateData& data, const EditorPanelServices& services)
{
    return std::make_unique<State>(data, services);
}

} // namespace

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

EditorAttributePanelState* EditorAttributePanelStateController::CurrentState() const
{
    return dynamic_cast<EditorAttributePanelState*>(StateController::CurrentState());
}

std::unique_ptr<EditorAttributePanelState> EditorAttributePanelStateController::ChooseState(const EditorPanelStateData& data) const
{
    const auto fallback = [&] { return Make<EditorAttributePanelDefaultState>(data, services_); };
    if (!data.Attribute) {
        return fallback();
    }
    if (data.EditType == AttributeEditType::FromPlugin) {
        return Make<EditorAttributePanelFromPluginState>(data, services_);
    }
    const auto property = data.Attribute->GetProperty();
    const auto propertyType = property ? property->GetPropertyType() : PropertyType::None;
    const bool manual = data.EditType == AttributeEditType::Manual;
    if (data.EditType == AttributeEditType::SelectWidget && data.Attribute->GetAttributeType() == AttributeType::Action) {
        return Make<EditorAttributePanelSelectWidgetState>(data, services_);
    }
    if (data.EditType == AttributeEditType::MinimizeWidget && data.Attribute->GetAttributeType() == AttributeType::Action) {
        return Make<EditorAttributePanelMinimizeWidgetState>(data, services_);
    }
    if (data.EditType == AttributeEditType::ContextMenu && data.Attribute->GetAttributeType() == AttributeType::Action) {
        return Make<EditorAttributePanelContextMenuState>(data, services_);
    }
    if (data.EditType == AttributeEditType::EditValues && data.Attribute->GetAttributeType() == AttributeType::Action) {
        return Make<EditorAttributePanelEditItemsState>(data, services_);
    }
    const auto edit = data.EditType;
    switch (data.Attribute->GetAttributeType()) {
    case AttributeType::Color:
        if (edit == AttributeEditType::Custom) {
            return Make<EditorAttributePanelColorPickerState>(data, services_);
        }
        if (edit == AttributeEditType::Manual) {
            return Make<EditorAttributePanelColorPaletteState>(data, services_);
        }
        return edit == AttributeEditType::Current ? Make<EditorAttributePanelCurrentPaletteState>(data, services_) : fallback();
    case AttributeType::ImageSource:
        if (edit == AttributeEditType::FromClipboard) {
            return Make<EditorAttributePanelImageClipboardState>(data, services_);
        }
        if (edit == AttributeEditType::BrowseFile) {
            return Make<EditorAttributePanelImageBrowseState>(data, services_);
        }
        if (edit == AttributeEditType::BrowseIcon) {
            return Make<EditorAttributePanelIconBrowserState>(data, services_);
        }
        return edit == AttributeEditType::Tint ? Make<EditorAttributePanelImageTintState>(data, services_) : fallback();
    case AttributeType::Text:
        if (edit == AttributeEditType::Manual) {
            return Make<EditorAttributePanelTextManualState>(data, services_);
        }
        return edit == AttributeEditType::FromClipboard ? Make<EditorAttributePanelTextClipboardState>(data, services_) : fallback();
    case AttributeType::Action:
        if (edit == AttributeEditType::FromHotkey) {
            return Make<EditorAttributePanelHotkeyState>(data, services_);
        }
        if (edit == AttributeEditType::FromKeystroke) {
            return Make<EditorAttributePanelKeystrokeState>(data, services_);
        }
        if (edit == AttributeEditType::OpenApplication || edit == AttributeEditType::OpenFile || edit == AttributeEditType::OpenFolder ||
            edit == AttributeEditType::OpenUrl) {
            return std::make_unique<EditorAttributePanelOpenOnWindowsState>(data, services_, edit);
        }
        return fallback();
    case AttributeType::Size:
    case AttributeType::Step:
    case AttributeType::Thickness:
    case AttributeType::DisableCycles: return Make<EditorAttributePanelSizeForTextState>(data, services_);
    case AttributeType::RepeatTimeSpan:
    case AttributeType::DisableTimeSpan: return Make<EditorAttributePanelTimeSpanState>(data, services_);
    case AttributeType::Alignment:
        return propertyType == PropertyType::Group || propertyType == PropertyType::Text ? Make<EditorAttributePanelAlignmentState>(data, services_)
                                                                                         : fallback();
    case AttributeType::Orientation: return manual ? Make<EditorAttributePanelOrientationState>(data, services_) : fallback();
    case AttributeType::Enabled:
    case AttributeType::Hidden:
    case AttributeType::Locked: return manual ? Make<EditorAttributePanelEnabledState>(data, services_) : fallback();
    case AttributeType::Wrapping:
        return propertyType == PropertyType::Text ? Make<EditorAttributePanelTextWrappingState>(data, services_) : fallback();
    case AttributeType::Selected: return manual ? Make<EditorAttributePanelSelectedState>(data, services_) : fallback();
    case AttributeType::Cloneable: return Make<EditorAttributePanelCloneableState>(data, services_);
    case AttributeType::Anchor: return Make<EditorAttributePanelAnchorState>(data, services_);
    case AttributeType::Sign: return Make<EditorAttributeSignPanelState>(data, services_);
    default: return fallback();
    }
}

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

void EditorAttributePanelStateController::SetInnerSizeEditState(const EditorPanelStateData& data)
{
    if (data.EditType == AttributeEditType::InnerSize) {
        SetStateWithNotify(Make<EditorAttributePanelInnerSizeState>(data, services_));
    } else {
        SetStateWithNotify(Make<EditorAttributePanelDefaultState>(data, services_));
    }
}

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

void EditorAttributePanelStateController::ResetStateToDefault() { SetStateWithNotify(Make<EditorAttributePanelDefaultState>({}, services_)); }

void EditorAttributePanelStateController::ReloadCurrentState(const EditorPanelStateData& data)
{
    if (auto* state = CurrentState()) {
        state->RefreshState(data);
    }
}

void EditorAttributePanelStateController::SetStateWithNotify(std::unique_ptr<EditorAttributePanelState> state)
{
    auto* entered = state.get();
    if (auto* left = CurrentState()) {
        left->Leave();
    }
    SetState(std::move(state));
    onStateChanged_.Execute(entered);
}

} // namespace PVA::GUI
