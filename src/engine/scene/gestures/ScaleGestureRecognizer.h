#pragma once

#include "engine/scene/gestures/GestureRecognizer.h"

namespace engine {

// Two touches moving apart or together (a pinch). Began once their distance has changed by
// ThresholdUnits, Executing on every later change, Ended when either lifts. A lone touch that
// moves MaximumSingleTouchMovementUnits before a second one lands is not a pinch: it fails, so a
// pan waiting for this recogniser to fail can start.
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    ScaleGestureRecognizer();

    float ThresholdUnits() const { return thresholdUnits_; }
    void SetThresholdUnits(float units) { thresholdUnits_ = units; }
    // How strongly the finger distance ratio turns into the scale multiplier (1: as measured).
    float ZoomSpeed() const { return zoomSpeed_; }
    void SetZoomSpeed(float speed) { zoomSpeed_ = speed; }
    float MaximumSingleTouchMovementUnits() const { return singleTouchUnits_; }
    void SetMaximumSingleTouchMovementUnits(float units) { singleTouchUnits_ = units; }

    // The change of scale in the last frame: the ratio of the new finger distance to the old
    // (adjusted by ZoomSpeed); 1 when nothing changed. Multiply a scale by it each frame.
    float ScaleMultiplier() const { return multiplier_; }
    // Finger distance now, in pixels.
    float Distance() const { return distance_; }

protected:
    void OnFrame() override;
    void OnReset() override;

private:
    float thresholdUnits_ = 0.15f;
    float zoomSpeed_ = 1;
    float singleTouchUnits_ = 0.1f;
    float multiplier_ = 1;
    float distance_ = 0;
    float startDistance_ = 0;
    bool pair_ = false;
};

} // namespace engine
