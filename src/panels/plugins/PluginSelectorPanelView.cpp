/*
 * Shows a plugin link as three stacked rows and turns typed text into a checked value for the
 * subscriber. UpdateLayout stores the models first, then lays out the rows and derives captions,
 * enabled states and the value text from them. The input marshaller sits between this view and the
 * value row and is picked by control type, so InitInputSupscriprionTarget has to run before
 * play/stop or value input is subscribed. Values cross between network and client form on the way
 * in and out, using the attribute's type.
 */
#include "panels/plugins/PluginSelectorPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "model/validation/ValidatorHelper.h"
#include "model/values/AttributeValue.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/plugins/ArrayInputMarshaller.h"
#include "panels/plugins/DefaultInputMarshaller.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorChoosePluginValueField.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/PluginParamValidator.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"

#include <cmath>
#include <cstdio>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
using MerrowinLab::Utils::AppLogger;
using Core::Models::AttributeType;

// Clamping keeps the result to two hex digits, which with the terminator fill the three-byte
// buffer. A channel of 0.5 gives 127.5, rounds to 128 and prints as 80; 1.7 is clamped to 1 and
// prints as FF.
std::string HexChannel(float channel)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
    return text;
}

} // namespace

// All three rows hang under one stretched content object, so changing the padding moves them
// together. The row pointers are set here and used without a null check elsewhere, so a view has
// to come from this function.
DynamicUiPanel& PluginSelectorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<PluginSelectorPanelView>(scene, parent, "PluginSelectorPanel");
    view.contentRect_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    view.choosePluginField_ = &PluginSelectorChoosePluginFieldView::Build(scene, *view.contentRect_, "PluginField");
    view.chooseParameterField_ = &PluginSelectorChoosePluginFieldView::Build(scene, *view.contentRect_, "ParameterField");
    view.choosePluginValueField_ = &PluginSelectorChoosePluginValueField::Build(scene, *view.contentRect_);
    auto& fade = view.Owner().AddComponent<FadeTransitionAnimation>();
    view.fade_ = fade;
    // Gathered at full alpha, so a fade cut short is not taken for the panel's own look.
    fade.Stop();
    fade.ResetToDefaultValues();
    fade.Initialize();
    fade.SetTransitionData(view._background.Get(), FadeSeconds, 1);
    return view;
}

// Awake, EnablePanel and the fading UpdateState all come through here, and whichever is first does
// the work. The flag is set before the calls below, so a nested call returns at once.
void PluginSelectorPanelView::Wake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    UpdatePanel();
    WakeBase();
}

// Wakes the panel first, because a host may ask for a state before the component has had its
// Awake. Without a fade component the state is ignored.
void PluginSelectorPanelView::UpdateState(InteractableComponentStateType state, bool instant)
{
    Wake();
    auto* fade = fade_.Get();
    if (!fade) {
        return;
    }
    // A repeated Selected does nothing once the fade has entered and the object is active. If the
    // object was switched off in the meantime, the fade runs again even though its state still
    // says entered.
    if (state == State::Selected) {
        if (fade->State() != TransitionAnimationState::Entered || !Owner().ActiveSelf()) {
            fade->Enter({});
        }
        return;
    }
    // Already faded out and inactive, so a second exit is not started.
    if (fade->State() == TransitionAnimationState::Exited && !Owner().ActiveSelf()) {
        return;
    }
    if (instant) {
        fade->Stop();
        fade->SetToTargetValues();
    } else {
        fade->Exit({});
    }
}

void PluginSelectorPanelView::ResetPosition() { Transform().SetAnchoredPosition({0, 0}); }

void PluginSelectorPanelView::SetStaticPosition(engine::Vector2 position) { Transform().SetAnchoredPosition(position); }

void PluginSelectorPanelView::EnablePanel()
{
    Wake();
    ShowPanel();
    UpdatePanel();
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

// Without settings nothing changes, not even a custom layout, which waits for the next call that
// finds them. The background colour comes from the settings in both cases.
void PluginSelectorPanelView::UpdatePanel()
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    if (!settings) {
        return;
    }
    SetSize(customLayout_ ? customLayout_->first : settings->GetPanelHeight());
    SetContentPadding(customLayout_ ? customLayout_->second : settings->GetPanelContentPadding());
    _background->SetColor(settings->GetPanelColor());
}

void PluginSelectorPanelView::UseCustomLayout(float height, const engine::RectOffset& padding)
{
    customLayout_.emplace(height, padding);
    UpdatePanel();
}

// The width is read from the parent at the time of the call, so a parent resized later is matched
// only when this runs again. A panel without a parent keeps its own width.
void PluginSelectorPanelView::SetSize(float height)
{
    auto& rect = Transform();
    const auto* parent = Owner().Parent();
    const float width = parent ? parent->Transform().GetRect().width : rect.GetRect().width;
    rect.SetSizeDelta({width, height});
}

// Right and top are negated because the maximum offset is measured from the parent's upper right
// corner, where inward is negative. A padding of 8 on the left and 12 on the right gives offsets
// of 8 and -12.
void PluginSelectorPanelView::SetContentPadding(const engine::RectOffset& padding)
{
    contentRect_->Transform().SetOffsetMin({padding.left, padding.bottom});
    contentRect_->Transform().SetOffsetMax({-padding.right, -padding.top});
}

// Replaces the marshaller on every call, also for the same control. Callbacks registered through
// the old one are not carried over, so play/stop and value input must be subscribed again
// afterwards.
void PluginSelectorPanelView::InitInputSupscriprionTarget(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    // The old marshaller is disposed before the new one is made, since both work on the same value
    // row.
    if (currentInputMarshaller_) {
        currentInputMarshaller_->Dispose();
        currentInputMarshaller_.reset();
    }
    if (control && control->GetControlType() == Core::Models::ControlType::ToggleSwitch) {
        // The lambda reads the value when it is called, so it follows later model changes. It may
        // hold this because the view owns the marshaller.
        currentInputMarshaller_ = std::make_unique<ArrayInputMarshaller>(*choosePluginValueField_, [this] { return GetValue(); });
    } else {
        currentInputMarshaller_ = std::make_unique<DefaultInputMarshaller>(*choosePluginValueField_);
    }
}

void PluginSelectorPanelView::UpdateLayout(std::shared_ptr<Network::NetworkPluginModel> plugin, std::shared_ptr<Network::NetworkPluginParamsModel> param,
                                           std::shared_ptr<Network::GatewayParamItemWrapper> gateway, PluginSelectorMode mode,
                                           std::shared_ptr<Core::Models::ControlModel> control, std::shared_ptr<Core::Models::IAttribute> attribute)
{
    pluginModel_ = std::move(plugin);
    pluginParamModel_ = std::move(param);
    gatewayModel_ = std::move(gateway);
    control_ = std::move(control);
    attribute_ = std::move(attribute);
    // The order matters: UpdateChooseFields writes the default captions, and UpdateState then
    // replaces them with the names and value of the models stored above. The marshaller's initial
    // fix comes after both.
    UpdatePanel();
    UpdateChooseFields();
    UpdateState();
    if (pluginParamModel_ && currentInputMarshaller_) {
        currentInputMarshaller_->FixInitialValue(control_);
    }
    // Other modes leave the play/stop button as the previous binding set it.
    if (mode == PluginSelectorMode::Attribute) {
        choosePluginValueField_->ShowPlayStop(true);
    } else if (mode == PluginSelectorMode::ContextMenuItem) {
        choosePluginValueField_->ShowPlayStop(false);
    }
}

void PluginSelectorPanelView::UpdateFields()
{
    UpdateChooseFields();
    UpdateState();
}

// Puts the default captions back on all rows, so it is followed by UpdateState wherever a link
// should stay visible.
void PluginSelectorPanelView::UpdateChooseFields()
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    if (!settings) {
        return;
    }
    const float h = settings->GetChooseFieldHeight();
    const float s = settings->GetContentSpacing();
    // The second argument is the row's offset, one height plus one spacing per row. With a height
    // of 40 and a spacing of 8 the rows start at 0, 48 and 96.
    choosePluginField_->Layout(h, 0);
    chooseParameterField_->Layout(h, h + s);
    choosePluginValueField_->Layout(h, 2 * (h + s));
    choosePluginValueField_->SetPlayStopRunning(IsGatewayRunning());
    choosePluginField_->SetLabelText(settings->GetChoosePluginLabelText());
    chooseParameterField_->SetLabelText(settings->GetChooseParameterLabelText());
    choosePluginValueField_->SetLabelTextWithoutNotify(settings->GetChooseValueLabelText());
}

// Derives what the user can touch from the stored models: the plugin and parameter rows depend on
// the parameter, the play button on the gateway. An empty name falls back to the default caption.
void PluginSelectorPanelView::UpdateState()
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    const State s = pluginParamModel_ ? State::Enabled : State::Disabled;
    choosePluginField_->SetState(s);
    chooseParameterField_->SetState(s);
    chooseParameterField_->SetFieldState(s);
    // The validator is asked only when there is a parameter, and it may get a null gateway or
    // control.
    const bool lockedValue = !pluginParamModel_ || Network::PluginParamValidator::CanDisablePluginParamValueUi(gatewayModel_.get(), control_.get());
    choosePluginValueField_->SetFieldState(lockedValue ? State::Disabled : State::Enabled);
    choosePluginValueField_->SetPlayButtonState(gatewayModel_ ? State::Enabled : State::Disabled);
    if (settings) {
        const auto& pluginName = pluginModel_ ? pluginModel_->GetName() : std::string();
        choosePluginField_->SetLabelText(pluginName.empty() ? settings->GetChoosePluginLabelText() : pluginName);
        const auto& paramName = pluginParamModel_ ? pluginParamModel_->GetName() : std::string();
        chooseParameterField_->SetLabelText(paramName.empty() ? settings->GetChooseParameterLabelText() : paramName);
    }
    // Names and states are already up to date here; without an attribute only the value text stays
    // as it was, because its type is needed for the conversion.
    if (!attribute_) {
        AppLogger::PrintError("Attribute Null");
        return;
    }
    const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
    const auto data = macrotypes ? macrotypes->ReadControlMacroTypeData(*attribute_) : std::nullopt;
    const auto text = GetValue();
    const auto validated = Core::Services::ValidatorHelper::ValidateValue(text, data ? &*data : nullptr);
    if (validated.Value && currentInputMarshaller_) {
        currentInputMarshaller_->SetLabelText(*validated.Value);
        if (data && data->isNullable) {
            currentInputMarshaller_->SetLabelText("");
        }
    }
}

// A non-empty gateway value wins over the parameter's own. With 5 on the gateway and 3 on the
// parameter, 5 is converted; with an empty gateway value, 3 is. No source or no attribute gives an
// empty string, and a failed conversion gives the unconverted text.
std::string PluginSelectorPanelView::GetValue() const
{
    std::optional<std::string> wire;
    if (gatewayModel_ && !gatewayModel_->Value().empty()) {
        wire = gatewayModel_->Value();
    } else if (pluginParamModel_) {
        wire = pluginParamModel_->PluginParamValue;
    }
    if (!wire || !attribute_) {
        return std::string();
    }
    try {
        return Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(attribute_->GetAttributeType(), Core::Models::DynamicValue(*wire))
            .ToString();
    } catch (const std::exception& error) {
        AppLogger::PrintException(error);
        return *wire;
    }
}

void PluginSelectorPanelView::UpdatePluginParamValueText(const std::string& text)
{
    // A colour attribute shows its own stored value and ignores the text passed in. Opaque red
    // reads RGBA (FF0000FF).
    if (attribute_ && attribute_->GetAttributeType() == AttributeType::Color && attribute_->GetValue()) {
        if (const auto color = attribute_->GetValue()->Value.As<engine::Color>()) {
            choosePluginValueField_->SetLabelTextWithoutNotify("RGBA (" + HexChannel(color->r) + HexChannel(color->g) + HexChannel(color->b) +
                                                               HexChannel(color->a) + ")");
            return;
        }
    }
    const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
    if (!attribute_ || !macrotypes || !macrotypes->ContainsMacrotypeDataFor(attribute_.get())) {
        return;
    }
    // Checked without a toast, since this text was not typed by the user. A refused value leaves
    // the row's text unchanged.
    if (const auto value = ValidateValue(macrotypes->ReadControlMacroTypeData(*attribute_), text, false); value && currentInputMarshaller_) {
        currentInputMarshaller_->SetLabelTextWithoutNotify(*value);
    }
}

void PluginSelectorPanelView::ResetPluginParamValueText() { choosePluginValueField_->SetLabelTextWithoutNotify(""); }

// An empty result means refused, while an empty string is a valid answer, so callers must test the
// optional and not the text.
std::optional<std::string> PluginSelectorPanelView::ValidateValue(const std::optional<Core::Services::ControlPropertyMacrotypeData>& macrotypeData,
                                                                  const std::string& value, bool showMsgOnError) const
{
    if (!attribute_) {
        return std::nullopt;
    }
    // Attributes with an action type skip the catalogue check. Their value is turned into network
    // form if the parameter declares a value type, and is otherwise returned as it came.
    if (attribute_->GetActionType() != Core::Models::ActionType::None) {
        if (!pluginParamModel_ || pluginParamModel_->PluginParamValueType.empty()) {
            return value;
        }
        const auto network = Core::Services::AttributeHelper::ConvertClientAttributeValueToNetwork(Core::Models::DynamicValue(value),
                                                                                                  attribute_->GetAttributeType());
        return network ? network->Value.ToString() : value;
    }
    // Starts as the raw input, so text that cannot be converted still reaches the validator, which
    // then decides.
    std::string client = value;
    try {
        client = Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(attribute_->GetAttributeType(), Core::Models::DynamicValue(value))
                     .ToString();
    } catch (const std::exception& error) {
        AppLogger::PrintException(error);
    }
    const auto* data = macrotypeData ? &*macrotypeData : nullptr;
    const auto result = attribute_->GetAttributeType() == AttributeType::Text ? Core::Services::ValidatorHelper::ValidateTextValue(client, data)
                                                                               : Core::Services::ValidatorHelper::ValidateValue(client, data);
    if (result.Value) {
        return result.Value;
    }
    // For a nullable attribute a refused value becomes an empty one, so no toast appears even when
    // messages are asked for.
    if (macrotypeData && macrotypeData->isNullable) {
        return std::string();
    }
    if (showMsgOnError) {
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralError, result.Error));
    }
    return std::nullopt;
}

void PluginSelectorPanelView::SubscribeToPluginFieldClick(Callback callback)
{
    // The folder button and the field share one callback. It is copied here and moved on the next
    // line, so these two calls cannot swap their arguments.
    choosePluginField_->SubscribeToFolderClick(callback);
    choosePluginField_->SubscribeToSelectorFieldClick(std::move(callback));
}

void PluginSelectorPanelView::SubscribeToPluginParamFieldClick(Callback callback)
{
    chooseParameterField_->SubscribeToFolderClick(callback);
    chooseParameterField_->SubscribeToSelectorFieldClick(std::move(callback));
}

void PluginSelectorPanelView::SubscribeToPluginInfoClick(Callback callback) { choosePluginField_->SubscribeToInfoClick(std::move(callback)); }

void PluginSelectorPanelView::SubscribeToPluginParamInfoClick(Callback callback) { chooseParameterField_->SubscribeToInfoClick(std::move(callback)); }

// Goes through the marshaller, so without one the callback is dropped silently.
void PluginSelectorPanelView::SubscribeToPlayStopClick(Callback callback)
{
    if (currentInputMarshaller_) {
        currentInputMarshaller_->SubscribeToPlayStopClick(std::move(callback));
    }
}

void PluginSelectorPanelView::SubscribeToResetClick(Callback callback)
{
    // Clearing first leaves a single reset handler however often the panel is bound again.
    choosePluginValueField_->ClearSubscribersResetClick();
    choosePluginValueField_->SubscribeToResetClick(std::move(callback));
}

void PluginSelectorPanelView::UnsubscribeResetClick() { choosePluginValueField_->ClearSubscribersResetClick(); }

void PluginSelectorPanelView::SubscribeToPluginValueInput(std::function<void(const std::string&)> onValueChanged)
{
    if (!currentInputMarshaller_) {
        return;
    }
    // Attribute and catalogue data are looked up for each input, so the handler follows a later
    // UpdateLayout without a new subscription.
    currentInputMarshaller_->SubscribeToInputValueChanged([this, onValueChanged = std::move(onValueChanged)](const std::string& value) {
        const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
        if (!attribute_ || !macrotypes || !macrotypes->ContainsMacrotypeDataFor(attribute_.get())) {
            AppLogger::PrintError("Didnt find macrotype data .Add macrotype data for attribute type validation control macrotype UID " +
                                  (attribute_ ? attribute_->ControlParamUID() : std::string()));
            return;
        }
        if (const auto result = ValidateValue(macrotypes->ReadControlMacroTypeData(*attribute_), value, true)) {
            // The row shows the checked text, and the subscriber gets the same string. A refused
            // value does not reach the subscriber.
            choosePluginValueField_->SetLabelTextWithoutNotify(*result);
            onValueChanged(*result);
        }
    });
}

// No gateway counts as not running.
bool PluginSelectorPanelView::IsGatewayRunning() const { return gatewayModel_ && gatewayModel_->IsEnabled(); }

} // namespace PVA::GUI
