#pragma once

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IEntityChangeObserver.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/enums/PluginParamDirection.h"
#include "model/enums/PropertyType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::Network {

enum class GatewayContextMenuType : std::int32_t {
    None = 0,
    Remote = 1,
    Local = 2,
};

// The app's handle on one gateway. The record is shared, never copied: value writes change it in
// place for every holder. A gateway is identified by its gateway uid alone.
class GatewayParamItemWrapper : public PVA::Core::Models::IEntityChangeObserver {
public:
    // With a record, parses the attribute from the control-side name and starts disabled.
    explicit GatewayParamItemWrapper(std::shared_ptr<NetworkCore::GatewayParamItem> item);
    // Wraps a copy of the record.
    explicit GatewayParamItemWrapper(const NetworkCore::GatewayParamItem& item);

    // A wrapper over a record with neither gateway uid nor widget uid, shared.
    static const std::shared_ptr<GatewayParamItemWrapper>& Empty();

    const NetworkCore::GatewayParamItem& GatewayItem() const { return *item_; }
    NetworkCore::GatewayParamItem& GatewayItem() { return *item_; }
    const std::shared_ptr<NetworkCore::GatewayParamItem>& GatewayItemPtr() const { return item_; }

    std::shared_ptr<GatewayParamItemWrapper> OriginalPresetGateway;
    bool IsInitialized = false;
    bool IsPresetGateway = false;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;

    bool IsEnabled() const { return isEnabled_; }
    bool IsBeingTracked() const { return isBeingTracked_; }

    // Control side and plugin side of the record, by direction.
    std::string ParamUid() const;
    std::string ControlParamUid() const;
    std::string ControlParamName() const;
    std::string Value() const;
    std::string PluginParamValueType() const;
    std::string PluginParamUid() const;
    std::string PluginParamName() const;
    std::string PluginUid() const;
    PluginParamDirection Direction() const;
    bool IsOutputDirection() const { return Direction() == PluginParamDirection::Output; }
    bool IsInputDirection() const { return Direction() == PluginParamDirection::Input; }

    void Initialize();
    void Enable() { isEnabled_ = true; }
    void Disable() { isEnabled_ = false; }
    // Replaces the record without parsing it and without touching the dirty flag.
    void UpdateGatewayParamItem(std::shared_ptr<NetworkCore::GatewayParamItem> item);
    // Replaces the record, parses it again and marks the wrapper dirty.
    void SetGatewayParam(std::shared_ptr<NetworkCore::GatewayParamItem> item);
    void UpdateGatewayItemsValue(PluginParamDirection direction, const std::string& value);

    GatewayContextMenuType GetContextMenuType() const;
    bool IsActionContextMenu() const;
    bool IsCaptionContextMenu() const;
    bool IsIconContextMenu() const;
    bool IsDynamicDataGateway() const;

    PVA::Core::Models::EntityLifetimeState EntityLifetimeState() const override { return lifetimeState_; }
    void SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState state) override { lifetimeState_ = state; }
    // Not supported for gateways: throws NotImplementedException.
    std::shared_ptr<PVA::Core::Models::IEntityChangeObserver> GetOriginalState() const override;
    bool IsDirty() const override { return isDirty_; }
    void SetDirty(bool dirty) override { isDirty_ = dirty; }
    void TrackChanges() override;
    // Not supported for gateways: throws NotImplementedException.
    void ResetChanges() override;
    void RevertChanges() override;

    // Same non-empty gateway uid.
    bool Equals(const GatewayParamItemWrapper* other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    void TryLegacyPropertyParse();

    std::shared_ptr<NetworkCore::GatewayParamItem> item_;
    std::shared_ptr<NetworkCore::GatewayParamItem> originalGateway_;
    bool isEnabled_ = false;
    bool isDirty_ = false;
    bool isBeingTracked_ = false;
    PVA::Core::Models::EntityLifetimeState lifetimeState_ = PVA::Core::Models::EntityLifetimeState::Default;
};

} // namespace PVA::Network
