/*
 * Shows one plugin parameter and lets the user choose its gateway event, writing the choice
 * straight into the parameter's model. Initialize stores the entity, attribute and catalog,
 * switches the view off for anything that isn't a parameter, and otherwise colours the link icon
 * through IsLinked, sets the labels and ends with FillEvents. IsLinked and FillEvents use the
 * stored entity unchecked, so they may run only after Initialize has accepted it. The dropdown's
 * handler runs later, and so checks the entity and the catalog again.
 */
#include "menus/plugins/PluginManagerParamsView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"
#include "toolkit/gui/dropdown/MaterialDropdownList.h"

#include <algorithm>

namespace PVA::GUI {

using Network::NetworkPluginParamsModel;

// The subscription's handler captures the view it was made for, so a copy must not take it over.
// The entity, attribute, catalog and found labels start empty too, and the copy needs its own
// Initialize.
PluginManagerParamsView::PluginManagerParamsView(const PluginManagerParamsView& other)
    : engine::Component(other), Direction(other.Direction), Action(other.Action), Type(other.Type), Mandatory(other.Mandatory),
      DefaultValue(other.DefaultValue), Trigger(other.Trigger), EventDropdown(other.EventDropdown), DropdownTemplateItem(other.DropdownTemplateItem),
      Link(other.Link), Preview(other.Preview), Linked(other.Linked), UnLinked(other.UnLinked)
{
}

// labels_ needs no mapping, because a copy starts without it and searches its own children when
// first asked.
void PluginManagerParamsView::RemapReferences(const engine::CloneMap& map)
{
    for (auto* label : {&Direction, &Action, &Type, &Mandatory, &DefaultValue, &Trigger}) {
        *label = map.MapComponent(label->Get());
    }
    EventDropdown = map.MapComponent(EventDropdown.Get());
    DropdownTemplateItem = map.MapComponent(DropdownTemplateItem.Get());
    Link = map.MapComponent(Link.Get());
    Preview = map.MapComponent(Preview.Get());
}

// The list is not refreshed after the first call, so texts added to the view later are missing
// from it.
const std::vector<engine::Handle<engine::Text>>& PluginManagerParamsView::Labels()
{
    if (!labels_) {
        labels_.emplace();
        for (auto* text : Owner().GetComponentsInChildren<engine::Text>(true)) {
            labels_->emplace_back(text);
        }
    }
    return *labels_;
}

void PluginManagerParamsView::Initialize(Entity entity, std::shared_ptr<Core::Models::IAttribute> selectedAttribute,
                                         Network::NetworkPluginCatalogService* pluginCatalogService)
{
    entity_ = std::move(entity);
    selectedAttribute_ = std::move(selectedAttribute);
    pluginCatalogService_ = pluginCatalogService;
    auto* param = entity_ ? entity_->GetConcrete<NetworkPluginParamsModel>() : nullptr;
    // A null entity leaves param null and the test stops there, so the type is never read through
    // a null pointer.
    if (!param || entity_->GetNetworkPluginEntityType() != Network::NetworkPluginEntityType::PluginParams) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    if (auto* link = Link.Get()) {
        if (auto* image = link->Owner().GetComponentInChildren<engine::Image>(true)) {
            image->SetColor(IsLinked() ? Linked : UnLinked);
        }
    }
    const std::pair<engine::Handle<UiLabel>*, std::string> texts[] = {
        {&Direction, Core::Models::EnumText(param->GetPluginParamDirection())},
        {&Action, "None"},
        {&Type, param->PluginParamValueType},
        {&Mandatory, "None"},
        {&DefaultValue, param->PluginParamValueDefault},
        {&Trigger, "None"},
    };
    for (const auto& [label, text] : texts) {
        if (auto* shown = label->Get()) {
            shown->SetText(text);
        }
    }
    FillEvents();
}

// A property that belongs to a control is looked up by the control's id; without a property or a
// control the lookup falls to the attribute's parent widget. An attribute without a property is
// searched for with property type None. No catalog, no attribute or, in the second case, no widget
// means not linked.
bool PluginManagerParamsView::IsLinked() const
{
    const auto* param = entity_->GetConcrete<NetworkPluginParamsModel>();
    const auto* attribute = selectedAttribute_.get();
    if (!pluginCatalogService_ || !attribute) {
        return false;
    }
    const auto property = attribute->GetProperty();
    const auto propertyType = property ? property->GetPropertyType() : Core::Models::PropertyType::None;
    if (auto control = property ? property->GetParentControl() : nullptr) {
        return pluginCatalogService_->IsControlLinkedParamExist(control->Uid(), propertyType, attribute->GetAttributeType(), attribute->GetActionType(),
                                                               param->PluginParamUID);
    }
    const auto widget = attribute->ParentWidget();
    return widget && pluginCatalogService_->IsWidgetLinkedParamExist(widget->Uid(), propertyType, attribute->GetAttributeType(),
                                                                     attribute->GetActionType(), param->PluginParamUID);
}

void PluginManagerParamsView::FillEvents()
{
    auto* dropdown = EventDropdown.Get();
    if (!dropdown) {
        return;
    }
    const float height = OrientationTools::SelectOnOrientation(40.0f, 60.0f);
    // The template and its parent are resized before the dropdown is filled. Only the height
    // changes, the width is kept, and a template without a parent is allowed.
    if (auto* item = DropdownTemplateItem.Get()) {
        for (auto* object : {&item->Owner(), item->Owner().Parent()}) {
            if (object) {
                auto& rect = object->Transform();
                rect.SetSizeDelta({rect.SizeDelta().x, height});
            }
        }
    }
    auto* param = entity_->GetConcrete<NetworkPluginParamsModel>();
    const auto caption = param->Event ? param->Event->GatewayEventName : std::string();
    std::vector<std::string> names;
    if (pluginCatalogService_) {
        // Offers only events that run in the parameter's own direction and skips null entries.
        for (const auto& event : pluginCatalogService_->GetEvents()) {
            if (event && event->Direction() == param->GetPluginParamDirection()) {
                names.push_back(event->GatewayEventName);
            }
        }
    }
    if (auto* label = dropdown->LabelField()) {
        label->SetText(caption);
    }
    // The index counts within the filtered names: for A, B, C and caption B it is 1. A caption not
    // among them, as when its event runs in another direction, gives -1.
    const auto selected = std::find(names.begin(), names.end(), caption);
    dropdown->Initialize(names, selected == names.end() ? -1 : static_cast<int>(selected - names.begin()));
    // Kept in a member because the handler captures this and must not outlive the view.
    eventChosen_ = dropdown->OnSelected.Subscribe([this](const std::string& name) {
        auto* chosen = entity_ ? entity_->GetConcrete<NetworkPluginParamsModel>() : nullptr;
        if (!chosen || !pluginCatalogService_) {
            return;
        }
        // The dropdown reports a name only, so the event is looked up in the catalog as it stands
        // at that moment. A name no longer found leaves the parameter's event unchanged.
        const auto events = pluginCatalogService_->GetEvents();
        const auto found = std::find_if(events.begin(), events.end(), [&name](const auto& event) { return event && event->GatewayEventName == name; });
        if (found != events.end()) {
            chosen->Event = *found;
        }
    });
}

} // namespace PVA::GUI
