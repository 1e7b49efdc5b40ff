#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// A template value authored in device-independent units, turned into pixels once, when its
// object first starts, if enabled. Re-enabling does not scale again.
class DensityScaler : public engine::Component {
public:
    void Start() override;
    bool Initialized() const { return _initialized; }

    bool _enable = true;

protected:
    DensityScaler() = default;
    DensityScaler(const DensityScaler& other) : engine::Component(other), _enable(other._enable) {}
    virtual void Scale() = 0;

    bool _initialized = false;
};

} // namespace PVA::GUI
