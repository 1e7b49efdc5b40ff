#pragma once

namespace PVA::Core::Controllers {

// Static access to the live object of a container singleton: every construction publishes the new
// object (the last constructed wins). Destroying the published object clears the slot, so late
// readers see "absent" instead of a dangling object.
template <class T>
class Singleton {
public:
    static T* Instance() { return instance_; }
    // For tests that build several apps in one process.
    static void ResetInstance() { instance_ = nullptr; }

protected:
    Singleton() { instance_ = static_cast<T*>(this); }
    ~Singleton()
    {
        if (instance_ == static_cast<T*>(this)) {
            instance_ = nullptr;
        }
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline T* instance_ = nullptr;
};

} // namespace PVA::Core::Controllers
