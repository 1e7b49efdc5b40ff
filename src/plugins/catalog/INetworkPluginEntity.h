#pragma once

#include "plugins/catalog/NetworkPluginEntityType.h"

#include <memory>
#include <string>

namespace PVA::Network {

// A catalog object the catalog menu shows.
class INetworkPluginEntity {
public:
    virtual ~INetworkPluginEntity() = default;

    // The owner; none for a top-level object or once the owner's catalog is gone.
    virtual std::shared_ptr<INetworkPluginEntity> Parent() const = 0;
    virtual void SetParent(const std::shared_ptr<INetworkPluginEntity>& parent) = 0;
    virtual NetworkPluginEntityType GetNetworkPluginEntityType() const = 0;
    virtual float GuiScrollCachedPosition() const = 0;
    virtual void SetGuiScrollCachedPosition(float position) = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::string GetName() const = 0;

    // The entity as T, or none when it is not one.
    template <class T>
    T* GetConcrete()
    {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* GetConcrete() const
    {
        return dynamic_cast<const T*>(this);
    }
};

} // namespace PVA::Network
