/*
 * Declares a click-counting component whose changing state is a counter and the timer subscription
 * that resets it.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/ViewTemplate.h"

#include <memory>

namespace PVA::Core::Services {

// Ten clicks within one ten-second period (fixed periods from enabling) show a hidden object,
// once; the recognizer then removes itself.
class TouchPatternRecognizer final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int ClicksToReveal = 10;
    // Periods do not slide with the clicks: five clicks just before a reset and five just after
    // leave the count at 5.
    static constexpr double PeriodSeconds = 10.0;

    explicit TouchPatternRecognizer(engine::ViewTemplate spawnOnFound = {}) : spawnOnFound_(std::move(spawnOnFound)) {}
    // Copies the template alone: the copy starts at 0 and has no timer until its own OnEnable
    // runs, so neither resets the other's count.
    TouchPatternRecognizer(const TouchPatternRecognizer& other) : engine::Component(other), spawnOnFound_(other.spawnOnFound_) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TouchPatternRecognizer>(*this); }

    int Counter() const { return counter_; }

private:
    engine::ViewTemplate spawnOnFound_;
    engine::Subscription disposable_;
    int counter_ = 0;
};

} // namespace PVA::Core::Services
