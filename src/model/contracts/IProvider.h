#pragma once

#include <memory>

namespace PVA::Core::Models {

// Hands out an entity for a key.
template <class Entity, class Key>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual std::shared_ptr<Entity> GetEntity(Key key) = 0;
};

} // namespace PVA::Core::Models
