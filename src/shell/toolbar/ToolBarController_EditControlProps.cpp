// The attribute-edit tab rules of the tool bar controller: which edit-option tabs can be chosen,
// from the attribute's value, its default and its plugin link.
#include "shell/toolbar/ToolBarController.h"
#include "shell/toolbar/RadioButtonAttributeTypeFixer.h"

#include "foundation/app/AppModeType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "shell/toolbar/ToolBarValidator.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <functional>
#include <vector>

namespace PVA::GUI {
namespace {

using namespace Core::Models;
using Logger = MerrowinLab::Utils::AppLogger;
using State = InteractableComponentStateType;
using V = ToolBarValidator;

// A state with Disabled turned back into Enabled; Active and Selected stay.
State ReEnabled(const ToolBarViewModelBase& model) { return model.IsDisabled() ? State::Enabled : model.State(); }
// A false condition also lifts a Disabled left by an earlier pass, so a tab greyed while the
// attribute was linked comes back once the link is gone. Active and Selected survive a false
// condition, while a true one overwrites them.
State DisabledIf(bool disabled, const ToolBarViewModelBase& model) { return disabled ? State::Disabled : ReEnabled(model); }

// Runs `rule` on every tab with a model, in bar order, and takes the state it gives.
void ApplyRule(const std::vector<ToolBarTabView*>& tabs, const std::function<State(const ToolBarTabView&, const ToolBarViewModelBase&)>& rule)
{
    // The rule sees the state the tab had before this pass and its result replaces it, so a rule
    // that wants to keep Active or Selected has to return it.
    for (auto* tab : tabs) {
        if (const auto& model = tab->Model()) {
            model->SetState(rule(*tab, *model));
        }
    }
}

// A value without a name becomes an empty text, so callers that compare names must not let it
// match a tab whose command value is empty.
std::string Name(AttributeEditType type) { return std::string(MerrowinLab::EnumUtils::GetName(type).value_or("")); }

} // namespace

// Does nothing without an attribute, before the state container exists or outside the Editor mode.
// An exception ends here in the log: model states already set stay as they are, and the remaining
// steps, the refresh included, are skipped.
void ToolBarController::TryUpdateAttributeEditTabState()
{
    if (!_attribute || !Core::StateManager::Container() || Core::StateManager::AppModeStateType() != Core::States::AppModeType::Editor) {
        return;
    }
    try {
        UpdateAttributeEditTabState();
    } catch (const std::exception& error) {
        Logger::PrintException(error);
    }
}

// The rules write states into the tab models, and the refresh comes last to work from the finished
// states. An attribute without multiple options skips the rules and gets just the refresh.
void ToolBarController::UpdateAttributeEditTabState()
{
    const bool changed = Core::Services::AttributeHelper::IsAttributeChanged(*_attribute);
    if (_controlPropsSettings && _controlPropsSettings->GetAttributeEditModeOption(*_attribute) == AttributeEditMode::MultipleOptions) {
        HandleMultipleOptions(changed);
        // Must follow the rules: they turn Disabled back into Enabled for several kinds of tab,
        // which would undo this if it ran first.
        DisableAnOnlyOptionOfTheShownPanel();
    }
    RefreshTabStates();
}

void ToolBarController::DisableAnOnlyOptionOfTheShownPanel()
{
    if (!_services.OpenSamePanel) {
        return;
    }
    // The pointers are borrowed from the tabs' models and serve within this call alone. Tabs with
    // other commands, such as a way back, do not count as options.
    std::vector<ToolBarViewModelBase*> options;
    for (auto* tab : _toolBarView.Tabs()) {
        if (tab->Model() && tab->Model()->ActionCommand().CommandType == Network::ActionCommandParser::CommandType::EditControlAttributeMode) {
            options.push_back(tab->Model().get());
        }
    }
    // The attribute's own tap opened the panel its only option opens: a tap on the option would
    // light it and show nothing new. With other options it stays, the way back to this panel.
    if (options.size() != 1) {
        return;
    }
    // A command value that names no edit type leaves the option as it is.
    const auto type = MerrowinLab::EnumUtils::TryParse<AttributeEditType>(options.front()->ActionCommand().Value);
    if (type && _services.OpenSamePanel(*_attribute, *type, AttributeEditType::NotDefined)) {
        options.front()->SetState(State::Disabled);
    }
}

// Picks one rule set for the attribute, with the action type asked before the attribute type, so
// an action attribute never gets the text rules. Without a FromPlugin option among the settings'
// options, the tabs keep their states. The caller has already checked that the settings exist.
void ToolBarController::HandleMultipleOptions(bool changed)
{
    const auto options = _controlPropsSettings->GetAttributeEditOptions(*_attribute);
    const bool hasFromPlugin = options && std::any_of(options->begin(), options->end(), [](const AttributeEditOption& option) {
                                   return option.Type == AttributeEditType::FromPlugin;
                               });
    if (!hasFromPlugin) {
        return;
    }
    const bool external = HasExternalGateway();
    if (_attribute->GetActionType() != ActionType::None) {
        // Info text counts as a value for Tap alone. With info text and no gateway, a Tap action
        // passes true, and any other action passes false.
        HandleAttributeActionEditTabState(_attribute->GetActionType() == ActionType::Tap ? external || ControlHasInfoText() : external);
    } else if (_attribute->GetAttributeType() == AttributeType::Text) {
        HandleTextEditTabState(external);
    } else {
        HandleOtherEditTabState(changed, external);
    }
}

// A link and a typed text exclude each other. Typed text that differs from the default, without a
// link: FromPlugin is disabled, Manual and FromClipboard are available, Reset is enabled. With a
// link: FromPlugin and Reset are available, Manual and FromClipboard are disabled. Default text
// without a link: FromPlugin, Manual and FromClipboard are available and Reset is disabled.
void ToolBarController::HandleTextEditTabState(bool external)
{
    const bool isDefault = IsAttributeValueDefault();
    ApplyRule(_toolBarView.Tabs(), [&](const ToolBarTabView& tab, const ToolBarViewModelBase& model) {
        if (V::IsFromPluginTab(&model)) {
            return DisabledIf(!(isDefault || external), model);
        }
        if (IsCurrentEditType(tab, AttributeEditType::Manual) || IsCurrentEditType(tab, AttributeEditType::FromClipboard)) {
            return DisabledIf(external, model);
        }
        if (V::IsResetTab(&model)) {
            // Reset gets a plain Enabled or Disabled, so unlike the other tabs it does not keep
            // Active or Selected through this pass.
            return external || !isDefault ? State::Enabled : State::Disabled;
        }
        if (V::IsBackTab(&model) || V::IsEditValuesTab(&model)) {
            return ReEnabled(model);
        }
        return DisabledIf(external, model);
    });
}

// Rules for attributes that are neither actions nor text. Changed by hand without a link,
// FromPlugin is disabled and the other options stay available. With a link, FromPlugin and Reset
// are available, and tabs without a rule of their own are disabled.
void ToolBarController::HandleOtherEditTabState(bool changed, bool external)
{
    const bool isDefault = IsAttributeValueDefault();
    const auto& value = _attribute->GetValue();
    const bool emptyText = !value || value->ToString().empty();
    ApplyRule(_toolBarView.Tabs(), [&](const ToolBarTabView&, const ToolBarViewModelBase& model) {
        if (V::IsFromPluginTab(&model)) {
            return changed ? (external ? State::Enabled : State::Disabled) : ReEnabled(model);
        }
        if (V::IsResetTab(&model)) {
            // A link always leaves something to reset. Without one, a value that is default or has
            // an empty text leaves nothing.
            return external ? State::Enabled : (isDefault || emptyText ? State::Disabled : State::Enabled);
        }
        if (V::IsBackTab(&model)) {
            return ReEnabled(model);
        }
        // Tested before the general rule because tint depends on the attribute being changed and
        // not on the link: a changed, linked attribute keeps its Tint tab while its neighbours are
        // disabled.
        if (model.ActionCommand().Value == Name(AttributeEditType::Tint)) {
            return DisabledIf(!changed, model);
        }
        return DisabledIf(external, model);
    });
}

// With a value present, the tab of the current link type stays available and the competing options
// are disabled. A Tap action with info text, for example, keeps its Info tab and disables a Manual
// one. Errors are caught here as well, so the caller still goes on to the only-option check and
// the refresh.
void ToolBarController::HandleAttributeActionEditTabState(bool hasValue)
{
    try {
        const auto linkType = LinkEditType();
        const auto tabs = _toolBarView.Tabs();
        // Worked out ahead of the rule, which sees one tab at a time and could not tell whether a
        // later tab carries the link type.
        const bool linkTabShown = std::any_of(tabs.begin(), tabs.end(), [&](const ToolBarTabView* tab) { return IsCurrentEditType(*tab, linkType); });
        const bool isDefault = IsAttributeValueDefault();
        const auto& value = _attribute->GetValue();
        const bool emptyText = !value || value->ToString().empty();
        const bool repeat = ControlHasRepeatData();
        ApplyRule(tabs, [&](const ToolBarTabView& tab, const ToolBarViewModelBase& model) {
            if (IsCurrentEditType(tab, linkType)) {
                return ReEnabled(model);
            }
            if (V::IsResetTab(&model)) {
                // Repeat data is something to reset too, even while the action's own value is
                // still the default.
                if (repeat || hasValue) {
                    return State::Enabled;
                }
                return isDefault || emptyText ? State::Disabled : State::Enabled;
            }
            if (V::IsRepeatTab(&model) || V::IsBackTab(&model) || V::IsEditValuesTab(&model)) {
                return ReEnabled(model);
            }
            // FromPlugin stands in for the link's tab when the bar shows none of that type. When
            // one is shown, FromPlugin falls through to the general rule and is disabled by a
            // value.
            if (V::IsFromPluginTab(&model) && !linkTabShown) {
                return ReEnabled(model);
            }
            return DisabledIf(hasValue, model);
        });
    } catch (const std::exception& error) {
        Logger::PrintException(error);
    }
}

// Without the service, the attribute counts as not linked.
bool ToolBarController::HasExternalGateway() const
{
    return _services.HasExternalGateway && _services.HasExternalGateway(*_attribute);
}

// Info text takes precedence over a gateway, so a control with both reports Info.
AttributeEditType ToolBarController::LinkEditType() const
{
    if (ControlHasInfoText()) {
        return AttributeEditType::Info;
    }
    return _services.GatewayEditType ? _services.GatewayEditType(*_attribute) : AttributeEditType::NotDefined;
}

// The type is taken by value because the fixer may adjust it for the control's property, and the
// caller's copy must not change. The test for an empty command value keeps a type without a name,
// whose text is empty, from matching tabs without a value.
bool ToolBarController::IsCurrentEditType(const ToolBarTabView& tab, AttributeEditType editType) const
{
    RadioButtonAttributeTypeFixer::FixIfNeeded(editType, _controlProperty);
    const auto& model = tab.Model();
    return model && !model->ActionCommand().Value.empty() && model->ActionCommand().Value == Name(editType);
}

// Compares texts, after converting the attribute's value to the network form, since the recorded
// default is in that form. Enabled attributes skip the conversion, and a conversion that yields no
// value falls back to the attribute's own.
bool ToolBarController::IsAttributeValueDefault() const
{
    const auto& own = _attribute->GetValue();
    std::shared_ptr<AttributeValue> value;
    // An attribute without a value has none in the desktop's form either (the conversion would make
    // an empty text of it, which is not the missing value a default compares with).
    if (_attribute->GetAttributeType() != AttributeType::Enabled && own && own->Value.HasValue()) {
        value = Core::Services::AttributeHelper::ConvertClientAttributeValueToNetwork(own, _attribute->GetAttributeType());
    }
    if (!value || !value->Value.HasValue()) {
        value = own;
    }
    const bool hasValue = value && value->Value.HasValue();
    // With no recorded default, having no value is what counts as default.
    if (!_currentAttributeDefaultValue) {
        return !hasValue;
    }
    // A missing value compares as an empty text, so it equals a default whose text is empty and
    // differs from a default such as "5".
    return (hasValue ? value->ToString() : std::string()) == _currentAttributeDefaultValue->ToString();
}

// Follows the control's Info property to its Text attribute. A missing step on the way, a value
// that is not a string or an empty string all give false.
bool ToolBarController::ControlHasInfoText() const
{
    const auto control = _controlProperty ? _controlProperty->GetParentControl() : nullptr;
    const auto info = control ? control->GetProperty(PropertyType::Info) : nullptr;
    const auto text = info ? info->GetAttribute(AttributeType::Text) : nullptr;
    const auto value = text && text->GetValue() ? text->GetValue()->Value.As<std::string>() : std::nullopt;
    return value && !value->empty();
}

// Repeat settings matter for Tap actions alone. One of the three numbers above zero is enough: 0,
// 0 and 3 give true, while zeros and missing values give false.
bool ToolBarController::ControlHasRepeatData() const
{
    if (_attribute->GetActionType() != ActionType::Tap) {
        return false;
    }
    const auto control = _controlProperty ? _controlProperty->GetParentControl() : nullptr;
    const auto repeat = control ? control->GetProperty(PropertyType::Repeat) : nullptr;
    if (!repeat) {
        return false;
    }
    for (const auto type : {AttributeType::DisableTimeSpan, AttributeType::RepeatTimeSpan, AttributeType::DisableCycles}) {
        const auto attribute = repeat->GetAttribute(type);
        const auto value = attribute && attribute->GetValue() ? attribute->GetValue()->Value.As<int>() : std::nullopt;
        if (value.value_or(0) > 0) {
            return true;
        }
    }
    return false;
}

// Gives the Manual tab of a Selected or Enabled attribute the caption and icon that the settings
// hold for its current on or off value. Without such a tab, a value or matching settings data, the
// bar stays as it is.
void ToolBarController::UpdateAttributeEditTabData()
{
    if (!_attribute || !_controlPropsSettings) {
        return;
    }
    const auto type = _attribute->GetAttributeType();
    if (type != AttributeType::Selected && type != AttributeType::Enabled) {
        return;
    }
    const auto tabs = _toolBarView.Tabs();
    const auto manual = std::find_if(tabs.begin(), tabs.end(), [](const ToolBarTabView* tab) {
        return tab->Model() && tab->Model()->ActionCommand().Value == "Manual";
    });
    const auto& value = _attribute->GetValue();
    if (manual == tabs.end() || !value) {
        return;
    }
    const auto control = _attribute->GetParentControl();
    const auto property = _attribute->GetProperty();
    // A missing parent control or property is looked up under the default control type or
    // PropertyType::None, so the lookup itself decides whether there is data.
    const auto* data = _controlPropsSettings->GetAttributeData(control ? control->GetControlType() : ControlType{},
                                                               property ? property->GetPropertyType() : PropertyType::None, type,
                                                               value->Value.As<bool>());
    if (!data) {
        return;
    }
    auto& model = *(*manual)->Model();
    model.TabText = data->UiText;
    if (auto* editor = dynamic_cast<ToolBarTabEditor_ViewModel*>(&model)) {
        editor->TabIcon = data->DefaultIcon;
    }
    // The whole bar is passed although one model changed: this call abandons the icon loads still
    // under way, and tabs left out would not get theirs started again.
    _toolBarControllerUpdater->UpdateContentIconsAndFonts(tabs);
    _toolBarControllerUpdater->UpdateText(tabs);
}

} // namespace PVA::GUI
