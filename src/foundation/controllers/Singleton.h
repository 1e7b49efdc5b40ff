#pragma once

namespace PVA::Core::Controllers {

template <class T>
class SingletonStateController;

// Static access to the live object of a container singleton: every construction publishes the new
// object (the last constructed wins). Destroying the published object clears the slot, so late
// readers see "absent" instead of a dangling object. Only T (and T's state-controller base) can
// build the base, so a class that names another T, whose object the cast would misread, does not
// compile.
template <class T>
class Singleton {
public:
    // The slot holds the base; the cast to T happens only once the object is fully built.
    static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }
    // For tests that build several apps in one process.
    static void ResetInstance() { instance_ = nullptr; }

protected:
    ~Singleton()
    {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    friend T;
    friend class SingletonStateController<T>;
    Singleton() { instance_ = this; }

    static inline Singleton* instance_ = nullptr;
};

} // namespace PVA::Core::Controllers
