#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>

namespace engine {

// The observing side of a ReactiveProperty.
template <class T>
class IReadOnlyReactiveProperty {
public:
    using Observer = std::function<void(const T&)>;

    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    // The observer hears the current value at once (if the property has one), then every change.
    virtual Subscription Subscribe(Observer observer) const = 0;
    // The observer hears only later changes.
    virtual Subscription SubscribeSkipCurrent(Observer observer) const = 0;
};

} // namespace engine
