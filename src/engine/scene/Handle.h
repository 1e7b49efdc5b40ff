#pragma once

#include <cstdint>

namespace engine {

// Where lives are recorded: one generation number per live scene object or component, in blocks
// that are never freed, so a token can still be read after its object is gone. Ending a life
// advances the number, so every token taken before reads a different one; the slot then serves a
// new object. Slots are handed out in order, so the tokens of one view's objects share a few cache
// lines, where a separate block per object cost a cache miss at nearly every check. Any thread.
class LifeSlots {
public:
    static std::uint32_t* Acquire();
    static void Release(std::uint32_t* slot);
};

// What holders keep to ask "still there?": a plain value, copied without touching shared counts.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const std::uint32_t* slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    bool Alive() const { return slot_ != nullptr && *slot_ == generation_; }
    bool operator==(const LifeToken&) const = default;

private:
    const std::uint32_t* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

// Base of everything a Handle can point at.
class LifeTracked {
public:
    LifeTracked() : slot_(LifeSlots::Acquire()), generation_(*slot_) {}
    // A copy is a new thing with a life of its own.
    LifeTracked(const LifeTracked&) : LifeTracked() {}
    LifeTracked& operator=(const LifeTracked&) { return *this; }
    virtual ~LifeTracked()
    {
        EndLife();
        LifeSlots::Release(slot_);
    }

    LifeToken Token() const { return {slot_, generation_}; }
    // Answered from the object itself: its slot, in another cache line, changes only in EndLife.
    bool Alive() const { return !ended_; }

protected:
    void EndLife()
    {
        if (!ended_) {
            ended_ = true;
            ++*slot_;
        }
    }

private:
    std::uint32_t* slot_;
    std::uint32_t generation_;
    bool ended_ = false;
};

// Weak reference to a scene object or component: Get() gives nullptr once it is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        : token_(target ? target->Token() : LifeToken()), target_(target)
    {
    }
    Handle(T& target) : Handle(&target) {} // NOLINT(google-explicit-constructor)

    bool Alive() const { return token_.Alive(); }
    T* Get() const { return Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Alive(); }
    void Reset() { *this = Handle(); }
    // Identity, alive or not.
    bool operator==(const Handle& other) const { return target_ == other.target_ && token_ == other.token_; }
    bool Is(const T* target) const { return Alive() && target_ == target; }

private:
    LifeToken token_;
    T* target_ = nullptr;
};

class SceneObject;
using ObjectHandle = Handle<SceneObject>;

} // namespace engine
