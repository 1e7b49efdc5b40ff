#pragma once

#include "engine/scene/gestures/GestureRecognizer.h"

namespace engine {

// Touches whose centroid moves ThresholdUnits. Began then, Executing on every later movement,
// Ended when the touches lift; Failed when they lift before reaching the threshold. The centroid
// and its per-frame movement are FocusPosition() and DeltaPosition().
class PanGestureRecognizer : public GestureRecognizer {
public:
    float ThresholdUnits() const { return thresholdUnits_; }
    void SetThresholdUnits(float units) { thresholdUnits_ = units; }

protected:
    void OnFrame() override;

private:
    float thresholdUnits_ = 0.2f;
};

} // namespace engine
