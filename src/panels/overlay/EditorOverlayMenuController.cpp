/*
 * Turns editor state changes into calls on the panel machine and the overlay view. UpdateState is
 * the centre: it takes the selection from EditorCachedObjects, looks up the attribute's edit mode
 * in ControlPropertyUiSettings, sends a panel request and shows or closes the view. State changes
 * reach it by event only after Initialize has run; FollowReloadsOf adds a second path that
 * refreshes the panel of an attribute edit. Both paths share the selected control, property and
 * attribute, which outlive a state change, so a request sends whatever was stored last.
 */
#include "panels/overlay/EditorOverlayMenuController.h"

#include "editor/events/EditorEvents.h"
#include "editor/states/EditorStateController.h"
#include "foundation/app/AppModeStateController.h"
#include "panels/framework/AttributeEditorPanelProvider.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "toolkit/ControlPropertyUiSettings.h"

namespace PVA::GUI {

using Core::Models::AttributeEditType;
using Core::States::EditorStateType;

EditorOverlayMenuController::EditorOverlayMenuController(EditorOverlayMenuView& view, EditorAttributePanelStateController& panels,
                                                         AttributeEditorPanelProvider* provider)
    : view_(view), panels_(panels), provider_(provider)
{
}

void EditorOverlayMenuController::Initialize()
{
    editorStates_ = Core::Signals::EditorStateChangeEvent::SubscribeToken(
        [this](const Core::Signals::EditorStateChangeEvent::SignalData& data) { UpdateState(data.StateType); });
    // The mode subscription is made only if the app mode controller already exists at this point
    // and a provider was given; otherwise panel positions are not reset on entering editor mode.
    if (auto* modes = Core::Controllers::AppModeStateController::Instance(); modes && provider_) {
        appModes_ = modes->OnStateChanged().Subscribe([this](Core::States::AppModeType mode) {
            if (mode == Core::States::AppModeType::Editor) {
                provider_->ResetPanelPositions();
            }
        });
    }
}

void EditorOverlayMenuController::FollowReloadsOf(Core::Controllers::EditorStateController& editor)
{
    reloads_ = editor.OnStateReloaded().Subscribe([this](EditorStateType state) {
        if (state != EditorStateType::ControlPropertyAttributeEdit) {
            return;
        }
        // The selection must be taken first, since the property type tested below comes from the
        // attribute it stores.
        TakeEditorSelection();
        const auto property = selectedAttribute_ ? selectedAttribute_->GetProperty() : nullptr;
        // A missing attribute or property takes the reload path too; only a property known to be
        // an Icon starts again with NotDefined.
        if (!property || property->GetPropertyType() != Core::Models::PropertyType::Icon) {
            ReloadCurrentState();
        } else {
            ResetCurrentState();
        }
    });
}

// Cuts the subscriptions, whose callbacks capture this. The stored selection and the overlay's
// visibility stay as they are.
void EditorOverlayMenuController::Dispose()
{
    editorStates_.Dispose();
    editModes_.Dispose();
    appModes_.Dispose();
    reloads_.Dispose();
}

// Keeps the control in step with the property by taking the property's parent. A null property
// clears only the property and leaves the control as it was.
void EditorOverlayMenuController::UpdateSelectedProperty(std::shared_ptr<Core::Models::IProperty> property)
{
    selectedProperty_ = std::move(property);
    if (selectedProperty_) {
        UpdateSelectedControl(selectedProperty_->GetParentControl());
    }
}

// Passes the choice up the chain, from attribute to property to control. A null attribute stops
// here, so the earlier property and control remain.
void EditorOverlayMenuController::UpdateSelectedAttribute(std::shared_ptr<Core::Models::IAttribute> attribute)
{
    selectedAttribute_ = std::move(attribute);
    if (selectedAttribute_) {
        UpdateSelectedProperty(selectedAttribute_->GetProperty());
    }
}

// Runs from control to attribute, so the most specific cached item has the last word: a cached
// attribute replaces the property, and through it the control, set just before. An empty cache
// entry leaves the stored value untouched.
void EditorOverlayMenuController::TakeEditorSelection(bool withAttribute)
{
    using Cache = Core::Controllers::EditorCachedObjects;
    if (Cache::GetCachedSelectedControl()) {
        UpdateSelectedControl(Cache::GetCachedSelectedControl());
    }
    if (Cache::GetCachedSelectedProperty()) {
        UpdateSelectedProperty(Cache::GetCachedSelectedProperty());
    }
    if (withAttribute && Cache::GetCachedSelectedAttribute()) {
        UpdateSelectedAttribute(Cache::GetCachedSelectedAttribute());
    }
}

// Unlike Request, this leaves EditType at its default and asks the panel machine to reload the
// state it is in.
void EditorOverlayMenuController::ReloadCurrentState()
{
    EditorPanelStateData data;
    data.Control = selectedControl_;
    data.Attribute = selectedAttribute_;
    panels_.ReloadCurrentState(data);
}

void EditorOverlayMenuController::ResetCurrentState() { Request(AttributeEditType::NotDefined); }

void EditorOverlayMenuController::Show() { view_.Show(true); }

void EditorOverlayMenuController::Close() { view_.Show(false); }

void EditorOverlayMenuController::Request(AttributeEditType type, bool withAttribute)
{
    EditorPanelStateData data;
    data.Control = selectedControl_;
    data.Attribute = withAttribute ? selectedAttribute_ : nullptr;
    data.EditType = type;
    panels_.SetStateFromStateData(data);
}

void EditorOverlayMenuController::UpdateState(EditorStateType state)
{
    // Tool bar edit modes are heard only during an attribute edit with several options, so each
    // state change drops that subscription and the case below makes it anew.
    editModes_.Dispose();
    // Set before the switch so that EditedControl already answers for the new state while the
    // panels change. In ControlPresets it is false, and EditedControl gives null although
    // selectedControl_ is kept.
    editsControl_ = state == EditorStateType::ControlPropertyAttributes || state == EditorStateType::ControlPropertyAttributeEdit ||
                    state == EditorStateType::ControlInnerSizeEdit;
    switch (state) {
    case EditorStateType::ControlProperties: panels_.ResetStateToDefault(); break;
    case EditorStateType::ControlPropertyAttributes: {
        // The cached attribute is the last one edited, of whichever property: taking it would
        // point the overlay back at that attribute's property and open its panel here.
        TakeEditorSelection(false);
        panels_.ResetStateToDefault();
        Show();
        // A property with one plain attribute opens its editor at once.
        const auto* texts = ControlPropertyUiSettings::Instance();
        // The size test comes before front(), which needs a non-empty list. One attribute, no
        // sub-properties and a mode other than MultipleOptions opens the manual editor; with two
        // attributes, or without settings, the panels stay at their default.
        if (selectedProperty_ && selectedProperty_->GetAttributes().size() == 1 && selectedProperty_->GetSubProperties().empty() &&
            texts != nullptr && texts->GetAttributeEditModeOption(*selectedProperty_->GetAttributes().front()) != AttributeEditMode::MultipleOptions) {
            selectedAttribute_ = selectedProperty_->GetAttributes().front();
            Request(AttributeEditType::Manual);
        }
        break;
    }
    case EditorStateType::ControlPropertyAttributeEdit: {
        TakeEditorSelection();
        const auto* texts = ControlPropertyUiSettings::Instance();
        // Without settings or a selected attribute the mode is None: no panel is requested and the
        // overlay is just shown.
        const auto mode = texts != nullptr && selectedAttribute_ ? texts->GetAttributeEditModeOption(*selectedAttribute_) : AttributeEditMode::None;
        if (mode == AttributeEditMode::MultipleOptions) {
            Request(AttributeEditType::NotDefined);
            editModes_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEvent::SignalData& data) {
                if (data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::EditControlAttributeMode) {
                    // A value that does not parse falls back to NotDefined, the same request that
                    // opened this edit. The attribute sent is the one selected when the command
                    // arrives.
                    Request(MerrowinLab::EnumUtils::TryParseNameOrNumber<AttributeEditType>(data.CommandObject.Value)
                                .value_or(AttributeEditType::NotDefined));
                }
            });
        } else if (mode == AttributeEditMode::Direct) {
            Request(AttributeEditType::Manual);
        }
        Show();
        break;
    }
    case EditorStateType::ControlInnerSizeEdit:
        // The control alone: a property left in the cache from another control would turn the
        // panel back to that control while the tapped one is framed.
        UpdateSelectedControl(Core::Controllers::EditorCachedObjects::GetCachedSelectedControl());
        // Passing false sends a null attribute, as selectedAttribute_ may still hold one from an
        // earlier edit.
        Request(AttributeEditType::InnerSize, false);
        Show();
        break;
    case EditorStateType::ControlPresets: {
        EditorPanelStateData data;
        data.EditorState = EditorStateType::ControlPresets;
        panels_.SetStateFromStateData(data);
        Show();
        break;
    }
    default:
        panels_.ResetStateToDefault();
        Close();
        break;
    }
}

} // namespace PVA::GUI
