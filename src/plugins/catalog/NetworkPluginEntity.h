#pragma once

#include "plugins/catalog/INetworkPluginEntity.h"
#include "model/enums/PluginParamDirection.h"

#include <string_view>

namespace PVA::Network {

// The common part of the catalog objects. Parents are held weakly: a category owns its plugins,
// and a parameter kept after its catalog was replaced must not keep the old plugin alive.
class NetworkPluginEntity : public INetworkPluginEntity {
public:
    std::shared_ptr<INetworkPluginEntity> Parent() const override { return parent_.lock(); }
    void SetParent(const std::shared_ptr<INetworkPluginEntity>& parent) override { parent_ = parent; }
    NetworkPluginEntityType GetNetworkPluginEntityType() const override { return entityType_; }
    virtual void SetNetworkPluginEntityType(NetworkPluginEntityType type) { entityType_ = type; }
    float GuiScrollCachedPosition() const override { return guiScrollCachedPosition_; }
    void SetGuiScrollCachedPosition(float position) override { guiScrollCachedPosition_ = position; }
    std::string GetDescription() const override { return {}; }
    std::string GetName() const override { return {}; }

    // The desktop's IO code read as a direction; exact and case-sensitive, anything else is None.
    static PluginParamDirection GetDirection(std::string_view code);
    // The code gateway records carry for a direction.
    static std::string GetDirectionCode(PluginParamDirection direction);

private:
    std::weak_ptr<INetworkPluginEntity> parent_;
    NetworkPluginEntityType entityType_ = NetworkPluginEntityType::None;
    float guiScrollCachedPosition_ = 1.0F;
};

} // namespace PVA::Network
