#pragma once

#include "engine/scene/gestures/GestureRecognizer.h"

namespace engine {

// Touches held for MinimumDurationSeconds without moving ThresholdUnits. Began when the time is
// reached, Executing as the touches then move, Ended when they lift.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    double MinimumDurationSeconds() const { return minDuration_; }
    void SetMinimumDurationSeconds(double seconds) { minDuration_ = seconds; }
    float ThresholdUnits() const { return thresholdUnits_; }
    void SetThresholdUnits(float units) { thresholdUnits_ = units; }

protected:
    void OnFrame() override;

private:
    double minDuration_ = 0.6;
    float thresholdUnits_ = 0.35f;
};

} // namespace engine
