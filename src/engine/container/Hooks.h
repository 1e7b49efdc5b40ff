#pragma once

#include "engine/reactive/Disposable.h"

namespace engine {

// Bound services that implement these get the container's hooks: Initialize once after every eager
// singleton is built (in registration order), Tick once per frame, Dispose at teardown (reverse order).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace engine
