#include "plugins/PluginLinkRequests.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/routes/PluginsGatewayService.h"

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;
using PVA::Services::PluginsGatewayService;

namespace {

std::string UidOf(const GatewayParamItemWrapper& gateway) { return gateway.GatewayItem().GatewayUId().value_or(""); }

// Runs one link step; a failure ends the operation with a log line, as the steps before stay done.
template <class Step>
void Guarded(const char* operation, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string(operation) + " stopped: " + error.what());
    }
}

} // namespace

PluginLinkRequests::PluginLinkRequests(NetworkPluginCatalogService& catalog, const GatewayParamItemWrapperFactory& factory,
                                       const ControlMacrotypeManager* macrotypes, const PluginsGatewayService* routes)
    : catalog_(catalog), factory_(factory), macrotypes_(macrotypes), routes_(routes)
{
}

void PluginLinkRequests::EnableLater(const Gateway& gateway)
{
    gateway->Enable();
    auto* scheduler = engine::Scheduler::Current();
    if (!scheduler || !routes_) {
        return;
    }
    Prune();
    const auto uid = UidOf(*gateway);
    auto& pending = pending_[uid] = Pending{};
    pending.first = scheduler->After(PluginsGatewayService::EnableDelay, [routes = routes_, uid, done = pending.done] {
        routes->SendEnableGateway(uid);
        *done = true;
    });
}

void PluginLinkRequests::Prune()
{
    std::erase_if(pending_, [](const auto& entry) { return *entry.second.done; });
}

PluginLinkRequests::Gateway PluginLinkRequests::TryToLinkPluginParamToPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control,
                                                                                        const GatewayParamItemWrapper& gway)
{
    Gateway result;
    Guarded("Copying a gateway onto a control", [&] {
        if (!control || !macrotypes_ || !macrotypes_->GetPropertyData(control.get(), gway)) {
            return;
        }
        catalog_.AddControlLinkedParam(widget.Uid(), control->Uid(), gway.PluginUid(), gway.PluginParamUid(), gway.PluginParamName(),
                                       gway.PluginParamValueType(), gway.PropertyType, gway.AttributeType, gway.ActionType);
        auto gateway = factory_.GenerateNewParam(widget, *control, gway);
        GatewayParamItemWrapperCollection::AddGatewayParam(widget.Uid(), gateway);
        if (routes_) {
            routes_->SendCreateGateway(*gateway);
        }
        EnableLater(gateway);
        control->SetDirty(true);
        RefreshTab();
        result = std::move(gateway);
    });
    return result;
}

void PluginLinkRequests::TryToLinkPluginParamToPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control,
                                                                 const Core::Models::IProperty& property, const Core::Models::IAttribute& attribute,
                                                                 const NetworkPluginParamsModel* p, bool enableGateway)
{
    if (!p || !control) {
        return;
    }
    Guarded("Linking a control attribute", [&] {
        catalog_.AddControlLinkedParam(widget.Uid(), control->Uid(), p->PluginUID, p->PluginParamUID, p->PluginParamVariableName,
                                       p->PluginParamValueType, property.GetPropertyType(), attribute.GetAttributeType(),
                                       attribute.GetActionType());
        auto gateway = factory_.GenerateNewParam(widget, control, attribute, *p, true, true);
        GatewayParamItemWrapperCollection::AddGatewayParam(widget.Uid(), gateway);
        if (routes_) {
            routes_->SendCreateGateway(*gateway);
        }
        if (enableGateway) {
            EnableLater(gateway);
        }
        control->SetDirty(true);
        RefreshTab();
    });
}

void PluginLinkRequests::TryToLinkPluginParamToWidget(Core::Models::IWidget& widget, const Core::Models::IAttribute& attribute,
                                                      const NetworkPluginParamsModel* p, bool isTmp)
{
    if (!p) {
        return;
    }
    Guarded("Linking a widget attribute", [&] {
        const auto property = attribute.GetProperty();
        catalog_.AddWidgetLinkedParam(widget.Uid(), p->PluginUID, p->PluginParamUID, p->PluginParamVariableName, p->PluginParamValueType,
                                      property ? property->GetPropertyType() : Core::Models::PropertyType::None, attribute.GetAttributeType(),
                                      attribute.GetActionType());
        auto gateway = factory_.GenerateNewParamForWidget(widget, attribute, *p, isTmp);
        GatewayParamItemWrapperCollection::AddGatewayParam(widget.Uid(), gateway);
        if (routes_) {
            routes_->SendCreateGateway(*gateway);
        }
        EnableLater(gateway);
        widget.SetDirty(true);
        RefreshTab();
    });
}

engine::Task<void> PluginLinkRequests::TryToLinkPluginParamToPropertyAttribute(Gateway gateway, const NetworkPluginParamsModel& p,
                                                                               bool enableGateway)
{
    const auto& record = gateway->GatewayItem();
    return Relink(
        gateway,
        [this, gateway, widgetUid = record.WidgetUId().value_or(""), controlUid = record.ControlUId().value_or(""), p] {
            catalog_.AddControlLinkedParam(widgetUid, controlUid, p.PluginUID, p.PluginParamUID, p.PluginParamVariableName,
                                           p.PluginParamValueType, gateway->PropertyType, gateway->AttributeType, gateway->ActionType);
        },
        enableGateway);
}

engine::Task<void> PluginLinkRequests::TryToLinkPluginParamToWidget(Gateway gateway, const NetworkPluginParamsModel& p)
{
    return Relink(
        gateway,
        [this, gateway, widgetUid = gateway->GatewayItem().WidgetUId().value_or(""), p] {
            catalog_.AddWidgetLinkedParam(widgetUid, p.PluginUID, p.PluginParamUID, p.PluginParamVariableName, p.PluginParamValueType,
                                          gateway->PropertyType, gateway->AttributeType, gateway->ActionType);
        },
        true);
}

engine::Task<void> PluginLinkRequests::Relink(Gateway gateway, std::function<void()> record, bool enableGateway)
{
    auto* scheduler = engine::Scheduler::Current();
    if (!gateway || !gateway->GatewayItemPtr()) {
        co_return;
    }
    bool recorded = false;
    Guarded("Relinking a gateway", [&] {
        record();
        if (routes_) {
            routes_->SendDeleteGatewayRoute(UidOf(*gateway));
        }
        gateway->Enable();
        recorded = true;
    });
    if (!recorded || !scheduler || !routes_) {
        co_return;
    }
    // Each wait is a timer kept under the gateway's uid, so an unlink in between cancels the rest.
    Prune();
    const auto uid = UidOf(*gateway);
    auto& pending = pending_[uid] = Pending{};
    const auto done = pending.done;
    auto* second = &pending.second;
    const auto alive = std::weak_ptr<bool>(alive_);
    pending.first = scheduler->After(PluginsGatewayService::RecreateDelay, [this, scheduler, gateway, uid, enableGateway, done, second, alive] {
        if (!alive.lock()) {
            return;
        }
        routes_->SendCreateGateway(*gateway);
        *second = scheduler->After(PluginsGatewayService::EnableDelay, [this, uid, enableGateway, done, alive] {
            if (!alive.lock()) {
                return;
            }
            if (enableGateway) {
                routes_->SendEnableGateway(uid);
            }
            *done = true;
            RefreshTab();
        });
    });
    // Ends once the steps ran, or were cancelled by an unlink.
    const auto stillPending = [this, uid, done] {
        const auto entry = pending_.find(uid);
        return entry != pending_.end() && entry->second.done == done;
    };
    while (alive.lock() && !*done && stillPending()) {
        co_await engine::NextFrame();
    }
}

void PluginLinkRequests::TryToUnlinkPluginParamFromPropertyAttribute(Core::Models::IWidget& widget, const ControlPtr& control,
                                                                     const Core::Models::IProperty& property, const Core::Models::IAttribute& attribute)
{
    Guarded("Unlinking a control attribute", [&] {
        const auto data = macrotypes_ ? macrotypes_->GetPropertyData(attribute) : std::nullopt;
        if (!data || !control) {
            return;
        }
        const auto propertyType = property.GetPropertyType();
        if (const auto* link = catalog_.GetExistingControlLink(control->Uid(), propertyType, attribute.GetAttributeType(), attribute.GetActionType())) {
            const auto paramUid = link->PluginParamUid;
            catalog_.RemoveControlLinkedParam(control->Uid(), paramUid, propertyType, attribute.GetAttributeType(), attribute.GetActionType());
        }
        Gateway found;
        for (const auto& gateway : GatewayParamItemWrapperDistributor::GetGatewayParams(widget.Uid(), control->Uid())) {
            const auto& record = gateway->GatewayItem();
            if (record.ControlUId() == control->Uid() && record.WidgetUId() == widget.Uid() && gateway->ControlParamUid() == data->ControlParamUID) {
                found = gateway;
                break;
            }
        }
        if (!found) {
            return;
        }
        const auto uid = UidOf(*found);
        // A delayed request of this gateway must not reach the desktop after its deletion.
        pending_.erase(uid);
        Prune();
        GatewayParamItemWrapperCollection::RemoveGatewayParam(found);
        if (routes_) {
            routes_->SendDeleteGatewayRoute(uid);
        }
        control->SetDirty(true);
        RefreshTab();
    });
}

void PluginLinkRequests::RefreshTab() const
{
    if (refreshTab_) {
        refreshTab_();
    }
}

} // namespace PVA::Network
