#pragma once

#include "engine/reactive/Disposable.h"

#include <vector>

namespace PVA::Core::Models {

// Subscriptions an object owns for its lifetime; a copy of the object starts with none.
class OwnedSubscriptions {
public:
    OwnedSubscriptions() = default;
    OwnedSubscriptions(const OwnedSubscriptions&) {}
    OwnedSubscriptions& operator=(const OwnedSubscriptions&) = delete;

    void Add(engine::Subscription subscription) { items_.push_back(std::move(subscription)); }

private:
    std::vector<engine::Subscription> items_;
};

} // namespace PVA::Core::Models
