#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"
#include "toolkit/gui/scalers/DensityScaler.h"

#include <functional>

namespace PVA::GUI {

// Scales the rect's size (width and height by their flags) by the density at start, and offers
// the size in those scaled units afterwards.
class DensityScalerSizeDelta : public DensityScaler {
public:
    DensityScalerSizeDelta() = default;
    DensityScalerSizeDelta(const DensityScalerSizeDelta& other)
        : DensityScaler(other), _width(other._width), _height(other._height)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DensityScalerSizeDelta>(*this); }

    // The size delta times the density per flag; (0, 0) before the start.
    engine::Vector2 GetSizeDelta() const;
    // Sets the size delta from a size in those units; nothing before the start.
    void SetSizeDelta(engine::Vector2 size);
    // Raised once, at the start, with GetSizeDelta() after the scaling.
    engine::Subscription SubscribeToInitialize(std::function<void(engine::Vector2)> callback)
    {
        return _onInitialize.Subscribe(std::move(callback));
    }

    bool _width = true;
    bool _height = true;

protected:
    void Scale() override;

private:
    engine::Vector2 PerFlag(engine::Vector2 v, float factor) const;

    bool _rectKnown = false;
    engine::Signal<engine::Vector2> _onInitialize;
};

} // namespace PVA::GUI
