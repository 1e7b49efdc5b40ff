#include "panels/plugins/PluginSelectorController.h"

#include "editor/commands/LinkPluginParamCommandFromPluginSelector.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "foundation/commands/InfoDialogData.h"
#include "foundation/logging/AppLogger.h"
#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/NetworkDependencyManager.h"
#include "network/PluginCatalogRequests.h"
#include "network/events/NetworkEvents.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "panels/plugins/PluginCatalogSharedData.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkEditing.h"
#include "plugins/PluginManagerPopupData.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"

#include <charconv>

namespace PVA::GUI {
namespace {

using Core::Models::PropertyType;
using MerrowinLab::Utils::AppLogger;
using Network::NetworkDependencyType;

std::string OrEmpty(const std::string& text) { return text.empty() ? "Empty" : text; }

} // namespace

PluginSelectorController::PluginSelectorController(Services services) : services_(std::move(services)) {}

PluginSelectorController::~PluginSelectorController() { *alive_ = false; }

void PluginSelectorController::InitializePluginSelectorPanel(PluginSelectorPanelView& view, PluginSelectorModel model, bool clearSubscription)
{
    model_ = std::move(model);
    view_ = &view;
    mode_ = PluginSelectorMode::Attribute;
    menuTarget_ = {};
    if (clearSubscription) {
        onPluginParamSelected_ = nullptr;
        onPluginCatalogExited_ = nullptr;
        SubscribeToPluginParamReset(nullptr);
    }
    ClearContext();
    ResolveContext();
    LoadCurrentLink();
    GenerateSelectedGatewayData();
    view_->InitInputSupscriprionTarget(control_);
    UpdateView(GetDisplayedPlugin(), GetDisplayedParameter(), GetDisplayedGateway());
    SubscribePanel();
}

void PluginSelectorController::InitializePluginSelectorPanelForContextMenu(PluginSelectorPanelView& view, PluginSelectorModel model,
                                                                           PluginSelectorContextMenuTarget target)
{
    model_ = std::move(model);
    model_.SelectedParameter = nullptr;
    view_ = &view;
    mode_ = PluginSelectorMode::ContextMenuItem;
    menuTarget_ = std::move(target);
    onPluginParamSelected_ = nullptr;
    onPluginCatalogExited_ = nullptr;
    ClearContext();
    ResolveContext();
    currentGateway_ = menuTarget_.ActionGateway;
    view_->InitInputSupscriprionTarget(control_);
    UpdateView(nullptr, nullptr, currentGateway_);
    SubscribePanel();
    SubscribeToPluginParamReset(menuTarget_.OnReset);
    if (currentGateway_) {
        const auto binding = binding_;
        std::weak_ptr<bool> alive = alive_;
        WhenCatalogReady([this, alive, binding] {
            if (!alive.expired()) {
                LoadMenuLink(binding);
            }
        });
    }
}

void PluginSelectorController::LoadMenuLink(std::uint64_t binding)
{
    if (binding != binding_ || !services_.Catalog || !currentGateway_) {
        return;
    }
    const auto pluginUid = currentGateway_->PluginUid();
    currentPlugin_ = services_.Catalog->GetPluginById(pluginUid);
    selectedPlugin_ = currentPlugin_;
    UpdateView(currentPlugin_, nullptr, currentGateway_);
    std::weak_ptr<bool> alive = alive_;
    services_.Catalog->GetPluginParamById(pluginUid, currentGateway_->PluginParamUid(),
                                          [this, alive, binding](std::shared_ptr<Network::NetworkPluginParamsModel> param) {
                                              if (alive.expired() || binding != binding_) {
                                                  return;
                                              }
                                              currentPluginParam_ = std::move(param);
                                              selectedPluginParam_ = currentPluginParam_;
                                              UpdateView(currentPlugin_, currentPluginParam_, currentGateway_);
                                          });
}

void PluginSelectorController::StopValueUpdating()
{
    if (view_) {
        InitializePluginSelectorPanel(*view_, PluginSelectorModel{attribute_, nullptr}, true);
    }
}

void PluginSelectorController::SubscribeToPluginParamReset(std::function<void()> callback)
{
    onPluginReset_ = std::move(callback);
    if (!view_) {
        return;
    }
    if (onPluginReset_) {
        view_->SubscribeToResetClick([this] {
            if (onPluginReset_) {
                onPluginReset_();
            }
        });
    } else {
        view_->UnsubscribeResetClick();
    }
}

void PluginSelectorController::ClearContext()
{
    ++binding_;
    widget_.reset();
    control_.reset();
    attribute_.reset();
    property_.reset();
    selectedPlugin_.reset();
    selectedPluginParam_.reset();
    selectedGateway_.reset();
    currentPlugin_.reset();
    currentPluginParam_.reset();
    currentGateway_.reset();
    view_->ResetPluginParamValueText();
}

void PluginSelectorController::ResolveContext()
{
    attribute_ = model_.TargetAttribute;
    property_ = attribute_ ? attribute_->GetProperty() : nullptr;
    const auto parent = property_ ? std::dynamic_pointer_cast<Core::Models::IEntityModel>(property_)->GetParent() : nullptr;
    widget_ = std::dynamic_pointer_cast<Core::Models::IWidget>(parent);
    control_ = attribute_ ? attribute_->GetParentControl() : nullptr;
    selectedPluginParam_ = std::dynamic_pointer_cast<Network::NetworkPluginParamsModel>(model_.SelectedParameter);
    selectedPlugin_ = selectedPluginParam_ ? std::dynamic_pointer_cast<Network::NetworkPluginModel>(selectedPluginParam_->Parent()) : nullptr;
}

void PluginSelectorController::LoadCurrentLink()
{
    if (!attribute_) {
        return;
    }
    const auto propertyType = property_ ? property_->GetPropertyType() : PropertyType::None;
    if (widget_) {
        currentGateway_ = Network::GatewayParamItemWrapperDistributor::GetWidgetGatewayParam(widget_->Uid(), propertyType, attribute_->GetAttributeType());
    } else if (control_) {
        const auto parentWidget = control_->GetParentWidget();
        currentGateway_ = Network::GatewayParamItemWrapperDistributor::GetGatewayParam(parentWidget ? parentWidget->Uid() : std::string(), control_->Uid(),
                                                                                       propertyType, attribute_->GetAttributeType(),
                                                                                       attribute_->GetActionType());
    }
    if (control_ && currentGateway_ && currentGateway_->GatewayItemPtr()) {
        // The record follows the control's macrotype; only a real change replaces it, and the
        // replacement is no edit: opening the panel leaves the gateway clean.
        const auto versionText = control_->PresetUiVersion();
        std::uint32_t version = 0;
        const auto parsed = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
        const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
        const auto macrotype = parsed.ec == std::errc() && macrotypes ? macrotypes->FindMacrotype(control_->GetControlType(), version) : nullptr;
        if (macrotype) {
            auto values = currentGateway_->GatewayItem().AllValues();
            const auto uiVersion = std::to_string(version);
            if (values.MacrotypeUId != macrotype->Uid || values.UIVersionPVA != uiVersion) {
                values.MacrotypeUId = macrotype->Uid;
                values.UIVersionPVA = uiVersion;
                currentGateway_->UpdateGatewayParamItem(std::make_shared<NetworkCore::GatewayParamItem>(values));
            }
        }
    }
    const auto binding = binding_;
    std::weak_ptr<bool> alive = alive_;
    WhenCatalogReady([this, alive, binding] {
        if (!alive.expired()) {
            FindAndLoadLink(binding);
        }
    });
}

void PluginSelectorController::WhenCatalogReady(std::function<void()> action)
{
    const auto* catalog = services_.Catalog;
    if (catalog && catalog->IsCatalogUpToDate() && Network::NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData)) {
        action();
        return;
    }
    Network::NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, std::move(action));
    if (services_.Requests) {
        services_.Requests->RequestPluginCatalog(nullptr, NetworkDependencyType::PluginData);
    }
}

void PluginSelectorController::FindAndLoadLink(std::uint64_t binding)
{
    if (binding != binding_ || !services_.Catalog || !attribute_) {
        return;
    }
    auto& catalog = *services_.Catalog;
    const auto propertyType = property_ ? property_->GetPropertyType() : PropertyType::None;
    const PVA::Services::LinkedParamData* link = nullptr;
    if (widget_) {
        link = catalog.GetExistingWidgetLink(widget_->Uid(), propertyType, attribute_->GetAttributeType(), attribute_->GetActionType());
    } else {
        link = catalog.GetExistingControlLink(control_ ? control_->Uid() : std::string(), propertyType, attribute_->GetAttributeType(),
                                              attribute_->GetActionType());
    }
    if (!link) {
        return;
    }
    currentPlugin_ = catalog.GetPluginById(link->PluginUid);
    if (!selectedPlugin_) {
        selectedPlugin_ = currentPlugin_;
    }
    std::weak_ptr<bool> alive = alive_;
    catalog.GetPluginParamById(link->PluginUid, link->PluginParamUid, [this, alive, binding](std::shared_ptr<Network::NetworkPluginParamsModel> param) {
        if (alive.expired() || binding != binding_) {
            return;
        }
        currentPluginParam_ = std::move(param);
        if (!selectedPluginParam_) {
            selectedPluginParam_ = currentPluginParam_;
        }
        UpdateView(currentPlugin_, currentPluginParam_, currentGateway_);
    });
}

void PluginSelectorController::GenerateSelectedGatewayData()
{
    if (!selectedPluginParam_) {
        return;
    }
    if (PointsAt(currentGateway_, selectedPluginParam_)) {
        selectedGateway_ = currentGateway_;
        return;
    }
    if (!services_.Gateways || !attribute_) {
        return;
    }
    try {
        if (widget_) {
            selectedGateway_ = services_.Gateways->GenerateNewParamForWidget(*widget_, *attribute_, *selectedPluginParam_, true);
        } else if (control_) {
            if (const auto parentWidget = control_->GetParentWidget()) {
                selectedGateway_ = services_.Gateways->GenerateNewParam(*parentWidget, control_, *attribute_, *selectedPluginParam_, true, false);
            }
        }
    } catch (const std::exception& error) {
        AppLogger::PrintException(error);
    }
}

bool PluginSelectorController::PointsAt(const std::shared_ptr<Network::GatewayParamItemWrapper>& gateway,
                                        const std::shared_ptr<Network::NetworkPluginParamsModel>& param) const
{
    return gateway && param && gateway->PluginParamUid() == param->PluginParamUID;
}

const std::shared_ptr<Network::NetworkPluginModel>& PluginSelectorController::GetDisplayedPlugin() const
{
    return selectedPlugin_ ? selectedPlugin_ : currentPlugin_;
}

const std::shared_ptr<Network::NetworkPluginParamsModel>& PluginSelectorController::GetDisplayedParameter() const
{
    return selectedPluginParam_ ? selectedPluginParam_ : currentPluginParam_;
}

const std::shared_ptr<Network::GatewayParamItemWrapper>& PluginSelectorController::GetDisplayedGateway() const
{
    return selectedGateway_ ? selectedGateway_ : currentGateway_;
}

void PluginSelectorController::UpdateView(const std::shared_ptr<Network::NetworkPluginModel>& plugin,
                                          const std::shared_ptr<Network::NetworkPluginParamsModel>& param,
                                          const std::shared_ptr<Network::GatewayParamItemWrapper>& gateway)
{
    if (!view_) {
        return;
    }
    view_->UpdateLayout(plugin, param, gateway, mode_, control_, attribute_);
    view_->UpdatePluginParamValueText(gateway && !gateway->Value().empty() ? gateway->Value() : std::string());
}

void PluginSelectorController::SubscribePanel()
{
    view_->SubscribeToPlayStopClick([this] { OnPlayStopClick(); });
    view_->SubscribeToPluginFieldClick([this] { OnPluginFieldClick(); });
    view_->SubscribeToPluginParamFieldClick([this] { OnPluginParamFieldClick(); });
    view_->SubscribeToPluginInfoClick([this] { OnPluginInfoClick(); });
    view_->SubscribeToPluginParamInfoClick([this] { OnPluginParamInfoClick(); });
    view_->SubscribeToPluginValueInput([this](const std::string& text) { OnPluginParamValueChanged(text); });
    // Replaced, never added twice.
    networkEvents_ = Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEventSignalData& data) { OnNetworkDataReceived(data); });
}

void PluginSelectorController::OpenCatalog(bool parameterLevel)
{
    if (!services_.Dropdowns || !attribute_) {
        return;
    }
    auto data = std::make_shared<PluginCatalogSharedData>();
    data->Attribute = attribute_;
    data->OnPluginParameterSelected = [this](std::shared_ptr<Network::INetworkPluginEntity> entity) { OnPluginCatalogSelectedParameterCallback(std::move(entity)); };
    data->OnPluginCatalogExit = [this] {
        if (onPluginCatalogExited_) {
            onPluginCatalogExited_();
        }
    };
    if (control_) {
        data->Control = control_;
        data->Selector = parameterLevel ? PluginCatalogSelectorMode::PluginParam : PluginCatalogSelectorMode::Plugin;
        data->Plugin = GetDisplayedPlugin();
    } else if (widget_ && !parameterLevel) {
        data->Widget = widget_;
        data->Selector = PluginCatalogSelectorMode::Plugin;
    } else {
        return;
    }
    services_.Dropdowns->SetState(DropdownMenuStateType::PluginCatalog, std::any(data));
}

void PluginSelectorController::OnPluginFieldClick() { OpenCatalog(false); }

void PluginSelectorController::OnPluginParamFieldClick() { OpenCatalog(true); }

void PluginSelectorController::OnPluginCatalogSelectedParameterCallback(std::shared_ptr<Network::INetworkPluginEntity> entity)
{
    if (services_.Dropdowns) {
        services_.Dropdowns->SetState(DropdownMenuStateType::Default);
    }
    if (mode_ == PluginSelectorMode::ContextMenuItem) {
        auto param = std::dynamic_pointer_cast<Network::NetworkPluginParamsModel>(entity);
        // Held here: the host binds the selector again, which replaces the target.
        const auto picked = menuTarget_.OnParamPicked;
        if (param && picked && !PointsAt(currentGateway_, param)) {
            picked(std::move(param));
        }
        return;
    }
    if (onPluginParamSelected_) {
        onPluginParamSelected_(entity);
    }
    if (!view_) {
        return;
    }
    InitializePluginSelectorPanel(*view_, PluginSelectorModel{attribute_, std::move(entity)}, false);
    if (PointsAt(currentGateway_, selectedPluginParam_)) {
        return;
    }
    LinkPluginParam(currentPluginParam_, true);
}

void PluginSelectorController::LinkPluginParam(std::shared_ptr<Network::NetworkPluginParamsModel> previous, bool revert,
                                               std::optional<std::string> typed)
{
    if (!services_.Links || !attribute_ || !selectedPluginParam_) {
        return;
    }
    auto context = std::make_shared<Network::PluginManagerPopupData>();
    context->Attribute = attribute_;
    context->Control = control_;
    context->Plugin = selectedPlugin_;
    context->PluginParam = selectedPluginParam_;
    context->ExistingGateway = currentGateway_;
    context->RevertGatewayChanges = revert;
    auto* links = services_.Links;
    // The gateway's record as it stood before this edit: undo puts it back before the route
    // service reverts, so a value typed into the link is undone with it.
    const auto gateway = currentGateway_;
    auto before = gateway ? gateway->GatewayItemPtr() : nullptr;
    // A typed value is written by the command itself, on a record of its own: the record kept
    // above stays whole for the undo.
    auto link = [links, context, gateway, selected = selectedGateway_, typed] {
        if (typed && selected) {
            if (selected == gateway && gateway->GatewayItemPtr()) {
                gateway->UpdateGatewayParamItem(std::make_shared<NetworkCore::GatewayParamItem>(gateway->GatewayItem()));
            }
            selected->UpdateGatewayItemsValue(selected->Direction(), *typed);
        }
        links->CreateOrUpdatePluginParamLink(*context);
    };
    auto unlink = [links, context, gateway, before] {
        if (gateway && before) {
            gateway->UpdateGatewayParamItem(before);
            gateway->TrackChanges();
        }
        links->UndoChangesToPluginParamLink(*context);
    };
    Core::Commands::LinkPluginParamCommandFromPluginSelector::Operation restore;
    if (previous) {
        restore = [context, previous] { context->PluginParam = previous; };
    }
    Core::Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<Core::Commands::LinkPluginParamCommandFromPluginSelector>(attribute_, std::move(link), std::move(unlink), std::move(restore))});
    if (services_.Scheduler) {
        std::weak_ptr<bool> alive = alive_;
        rebind_ = services_.Scheduler->NextFrame([this, alive] {
            if (!alive.expired() && view_) {
                InitializePluginSelectorPanel(*view_, model_, false);
            }
        });
    }
}

void PluginSelectorController::OnPlayStopClick()
{
    if (!selectedPluginParam_ || mode_ == PluginSelectorMode::ContextMenuItem) {
        return;
    }
    if (PointsAt(currentGateway_, selectedPluginParam_)) {
        const auto uid = currentGateway_->GatewayItem().GatewayUId().value_or("");
        if (currentGateway_->IsEnabled()) {
            if (services_.Routes) {
                services_.Routes->SendDisableGateway(uid);
            }
            currentGateway_->Disable();
        } else {
            if (services_.Routes) {
                services_.Routes->SendEnableGateway(uid);
            }
            currentGateway_->Enable();
        }
        UpdateView(GetDisplayedPlugin(), GetDisplayedParameter(), GetDisplayedGateway());
        return;
    }
    LinkPluginParam(currentPluginParam_, true);
}

void PluginSelectorController::OnPluginParamValueChanged(const std::string& text)
{
    // A menu entry sends no value of its own.
    if (mode_ == PluginSelectorMode::ContextMenuItem || !selectedPluginParam_ || !selectedGateway_ || text.empty()) {
        return;
    }
    LinkPluginParam(currentPluginParam_, false, text);
}

void PluginSelectorController::ShowInfo(const std::string& title, const std::string& message) const
{
    if (services_.Dialogs) {
        services_.Dialogs->SetState(DialogMenuStateType::Info, std::any(Core::States::InfoDialogData{title, message}));
    }
}

void PluginSelectorController::OnPluginInfoClick() const
{
    if (selectedPlugin_) {
        ShowInfo("Plugin: " + OrEmpty(selectedPlugin_->PluginName), OrEmpty(selectedPlugin_->PluginDescription));
    }
}

void PluginSelectorController::OnPluginParamInfoClick() const
{
    if (selectedPluginParam_) {
        ShowInfo("Plugin parameter: " + OrEmpty(selectedPluginParam_->PluginParamName), OrEmpty(selectedPluginParam_->PluginParamDescription));
    }
}

void PluginSelectorController::OnNetworkDataReceived(const Core::Signals::NetworkEventSignalData& data)
{
    if (!view_ || !view_->Owner().ActiveInHierarchy() || (!control_ && !widget_) || !selectedPluginParam_ || !attribute_) {
        return;
    }
    const auto* model = data.Data.Get<std::shared_ptr<Network::LegacyNetworkControlPropertyModel>>();
    if (!model || !*model || !(*model)->LegacyParamItem) {
        return;
    }
    const auto& push = **model;
    const bool sameTypes = property_ && push.PropertyType == property_->GetPropertyType() && push.AttributeType == attribute_->GetAttributeType();
    const auto value = push.LegacyParamItem->ControlParamValue().value_or("");
    if (control_ && push.ControlUID == control_->Uid() && sameTypes) {
        view_->UpdatePluginParamValueText(value);
    }
    if (widget_ && push.ControlUID.empty() && sameTypes) {
        view_->UpdatePluginParamValueText(value);
    }
}

bool PluginSelectorController::IsPluginLinkActive() const
{
    if (!services_.Catalog || !attribute_) {
        return false;
    }
    const auto propertyType = property_ ? property_->GetPropertyType() : PropertyType::None;
    if (widget_ && services_.Catalog->IsWidgetLinkedParamExist(widget_->Uid(), propertyType, attribute_->GetAttributeType(), attribute_->GetActionType())) {
        return true;
    }
    return control_ && services_.Catalog->IsControlLinkedParamExist(control_->Uid(), propertyType, attribute_->GetAttributeType(),
                                                                    attribute_->GetActionType());
}

} // namespace PVA::GUI
