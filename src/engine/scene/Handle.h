#pragma once

#include <memory>

namespace engine {

// Shared flag that outlives a scene object or component, so that holders can ask "still there?".
struct LifeToken {
    bool alive = true;
};

// Base of everything a Handle can point at.
class LifeTracked {
public:
    LifeTracked() = default;
    // A copy is a new thing with a life of its own.
    LifeTracked(const LifeTracked&) : token_(std::make_shared<LifeToken>()) {}
    LifeTracked& operator=(const LifeTracked&) { return *this; }
    virtual ~LifeTracked() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    bool Alive() const { return token_->alive; }

protected:
    void EndLife() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// Weak reference to a scene object or component: Get() gives nullptr once it is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        : token_(target ? target->Token() : nullptr), target_(target)
    {
    }
    Handle(T& target) : Handle(&target) {} // NOLINT(google-explicit-constructor)

    bool Alive() const { return token_ && token_->alive; }
    T* Get() const { return Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Alive(); }
    void Reset() { *this = Handle(); }
    // Identity, alive or not.
    bool operator==(const Handle& other) const { return target_ == other.target_ && token_ == other.token_; }
    bool Is(const T* target) const { return Alive() && target_ == target; }

private:
    std::shared_ptr<const LifeToken> token_;
    T* target_ = nullptr;
};

class SceneObject;
using ObjectHandle = Handle<SceneObject>;

} // namespace engine
