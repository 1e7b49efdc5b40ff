#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/SubscriberList.h"

#include <utility>

namespace engine {

// Marks a property that has no value until first set: subscribing before that delivers nothing.
struct NoInitialValueTag {
    explicit NoInitialValueTag() = default;
};
inline constexpr NoInitialValueTag NoInitialValue{};

// A value whose observers hear each change. Setting an equal value notifies no one;
// SetValueAndForceNotify always notifies. Observers get a copy, so one that sets the property
// again does not change what later observers of the same notification receive.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    using Observer = typename IReadOnlyReactiveProperty<T>::Observer;

    ReactiveProperty() : value_(), hasValue_(true) {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)), hasValue_(true) {}
    explicit ReactiveProperty(NoInitialValueTag) : value_(), hasValue_(false) {}

    const T& Value() const override { return value_; }

    void SetValue(T value)
    {
        if (hasValue_ && value_ == value) {
            return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value)
    {
        value_ = std::move(value);
        hasValue_ = true;
        if (disposed_) {
            return;
        }
        const T current = value_;
        observers_.Notify(current);
    }

    Subscription Subscribe(Observer observer) const override
    {
        if (disposed_) {
            return {};
        }
        if (hasValue_) {
            const T current = value_;
            observer(current);
        }
        return observers_.Add(std::move(observer));
    }

    Subscription SubscribeSkipCurrent(Observer observer) const override
    {
        if (disposed_) {
            return {};
        }
        return observers_.Add(std::move(observer));
    }

    // Drops every observer; the value stays readable and settable.
    void Dispose() override
    {
        disposed_ = true;
        observers_.Clear();
    }
    bool IsDisposed() const { return disposed_; }
    bool HasValue() const { return hasValue_; }

private:
    T value_;
    bool hasValue_;
    bool disposed_ = false;
    mutable SubscriberList<const T&> observers_;
};

} // namespace engine
