/*
 * Fits the bar to a property or an attribute, either by rebuilding its tabs or by lighting one
 * already there. Tabs are found by comparing the value of their command with an enum name, so
 * those names link the models to the tabs. State changes are made on the tab models first, and the
 * controller then refreshes the views.
 */
#include "shell/toolbar/ControlToolBarUpdater.h"

#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "shell/toolbar/ControlAttributesToolBarUpdateSystem.h"
#include "shell/toolbar/ToolBarController.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {
namespace {

using MerrowinLab::EnumUtils;
using State = InteractableComponentStateType;

} // namespace

void ControlToolBarUpdater::DisableTabsOpeningNothing(const Core::Models::IProperty& property, const ToolBarTabFactory::EditorModels& models) const
{
    // Without the callback no tab can be judged, so all keep their state.
    if (!_opensPanel) {
        return;
    }
    for (const auto& model : models) {
        if (model->ActionCommand().CommandType != Network::ActionCommandParser::CommandType::EditControlAttribute) {
            continue;
        }
        // An action's tab names its action, and every action has edit options.
        const auto type = EnumUtils::TryParse<Core::Models::AttributeType>(model->ActionCommand().Value);
        // A value that parses to no attribute type gives null here, and its tab is left as it is.
        const auto attribute = type ? property.GetAttribute(*type) : nullptr;
        // An attribute with several edit options is skipped even when Manual opens no panel, since
        // its tab leads to those options.
        if (attribute && _controlProps.GetAttributeEditModeOption(*attribute) == AttributeEditMode::Direct &&
            !_opensPanel(*attribute, Core::Models::AttributeEditType::Manual)) {
            model->SetState(State::Disabled);
        }
    }
}

// Other tabs keep their state, so a caller that wants a single lit tab must reset them first. The
// views change with the caller's RefreshTabStates.
bool ControlToolBarUpdater::ActivateTabWithValue(const std::string& value)
{
    for (auto* tab : _controller.Bar().Tabs()) {
        if (tab->Model() && tab->Model()->ActionCommand().Value == value) {
            tab->Model()->SetState(State::Active);
            return true;
        }
    }
    return false;
}

void ControlToolBarUpdater::UpdateForControlPropertyAttributes(const std::shared_ptr<Core::Models::IProperty>& property)
{
    _property = property;
    // Such a property has no level of its own: the present tabs stay and its tab is lit. Without
    // the callback each property takes the rebuild below.
    if (_hasOneNestedUiElement && _hasOneNestedUiElement(*property)) {
        if (ActivateTabWithValue(std::string(EnumUtils::GetName(property->GetPropertyType()).value_or("")))) {
            _controller.RefreshTabStates();
        }
        return;
    }
    auto& factory = _controller.TabFactory();
    // The lambdas capture this and a local reference, which is sound because the system runs and
    // ends within this method.
    ControlAttributesToolBarUpdateSystem system(
        *property,
        {[this] { _controller.ClearOldTabsAndUpdateBar(); },
         [this](const Core::Models::IProperty& p) {
             auto models = ToolBarTabFactory::ToEditorViewModels(_controlProps.GetAttributeTabViewModels(p));
             // Done before the views are gathered, so they are made from models that already carry
             // the disabled state.
             DisableTabsOpeningNothing(p, models);
             return models;
         },
         [&factory](const ToolBarTabFactory::EditorModels& models) { return factory.GatherViews_Editor(models); },
         [this](const std::vector<ToolBarTabView*>& tabs) { _controller.Updater().MassiveUpdateToolBar(tabs); }},
        _controller.AnchoredBackButton(), *ToolBarUiSettings::Instance());
    system.UpdateControlAttributesToolBar();
}

void ControlToolBarUpdater::UpdateForControlPropertyAttributeEdit(const std::shared_ptr<Core::Models::IAttribute>& attribute)
{
    _attribute = attribute;
    const auto& settings = *ToolBarUiSettings::Instance();
    // MultipleOptions replaces the tabs, Direct keeps them and moves the light, and None leaves
    // them alone. All three go on to the attribute-edit steps after the switch.
    switch (_controlProps.GetAttributeEditModeOption(*attribute)) {
    case AttributeEditMode::MultipleOptions: {
        _controller.ClearOldTabsAndUpdateBar();
        auto models = ToolBarTabFactory::ToEditorViewModels(_controlProps.GetAttributeEditOptionTabViewModels(*attribute));
        // Appended after the options, so reset is the last model handed to the factory.
        models.push_back(ToolBarTabFactory::ToEditorViewModel(settings.GetToolBarEditorResetTab()));
        const auto tabs = _controller.TabFactory().GatherViews_Editor(models);
        _controller.Updater().MassiveUpdateToolBar(tabs);
        _controller.AnchoredBackButton().EnableBackButtonActionButton(settings);
        // The back tab narrowed the bar after the options were laid out: their width again, or
        // the last option would sit past the screen's edge.
        _controller.Updater().UpdateGridSettings(tabs);
        break;
    }
    case AttributeEditMode::Direct: {
        // The lit tab goes out; one drawn disabled stays so.
        for (auto* tab : _controller.Bar().Tabs()) {
            if (tab->Model() && !tab->Model()->IsDisabled()) {
                tab->Model()->SetState(State::Enabled);
            }
        }
        // Action attributes share one attribute type, so the action's own name is what tells their
        // tabs apart.
        const bool action = attribute->GetAttributeType() == Core::Models::AttributeType::Action;
        const bool lit = ActivateTabWithValue(std::string(action ? EnumUtils::GetName(attribute->GetActionType()).value_or("")
                                                                 : EnumUtils::GetName(attribute->GetAttributeType()).value_or("")));
        // Opened straight from the control's properties (its property's only attribute): the bar
        // is the properties', so the property's tab is the one lit.
        if (const auto property = attribute->GetProperty(); !lit && property) {
            ActivateTabWithValue(std::string(EnumUtils::GetName(property->GetPropertyType()).value_or("")));
        }
        // One refresh covers both the tabs reset above and the one just lit.
        _controller.RefreshTabStates();
        break;
    }
    case AttributeEditMode::None: break;
    }
    // These act on the bar's tabs, so they come after the switch has settled which tabs are there.
    _controller.UpdateAttributeEditTabData();
    _controller.TryUpdateAttributeEditTabState();
}

} // namespace PVA::GUI
