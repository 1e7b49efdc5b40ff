/*
 * Follows the distance between two touches, using its change since the pair formed to start the
 * pinch and its change per frame as the multiplier.
 */
#include "engine/scene/gestures/ScaleGestureRecognizer.h"

#include <cmath>

namespace engine {

ScaleGestureRecognizer::ScaleGestureRecognizer()
{
    SetNumberOfTouchesToTrack(2, 2);
}

void ScaleGestureRecognizer::OnFrame()
{
    const auto& touches = TrackedTouches();
    multiplier_ = 1;
    // A recognised pinch can get here when it had to wait and a touch lifted meanwhile.
    if (touches.size() < 2) {
        pair_ = false;
        if (IsRecognized()) {
            Finish(GestureState::Ended);
        } else if (AllTouchesEnding() || TotalMovement().Magnitude() > UnitsToPixels(singleTouchUnits_)) {
            Finish(GestureState::Failed);
        }
        return;
    }
    const TouchState& a = touches[0];
    const TouchState& b = touches[1];
    distance_ = (a.position - b.position).Magnitude();
    // Taking each touch's own movement back gives last frame's distance. From 100 to 110 pixels
    // with a zoom speed of 2, the multiplier is 1 + 0.1 * 2 = 1.2.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
    if (!pair_) {
        // The pair is complete from this frame on; measure from here.
        pair_ = true;
        startDistance_ = distance_;
    } else if (before > 0) {
        multiplier_ = 1 + (distance_ / before - 1) * zoomSpeed_;
    }
    const bool ending = RemainingTouchCount() < 2;
    if (!IsRecognized()) {
        // Either direction counts; the default 0.15 units is 24 pixels at 160 dpi.
        if (std::fabs(distance_ - startDistance_) >= UnitsToPixels(thresholdUnits_)) {
            TryRecognize();
        }
        if (!IsRecognized()) {
            if (!IsFinished() && ending) {
                Finish(GestureState::Failed);
            }
            return;
        }
    } else if (multiplier_ != 1) {
        SetExecuting();
    }
    if (ending) {
        Finish(GestureState::Ended);
    }
}

void ScaleGestureRecognizer::OnReset()
{
    multiplier_ = 1;
    pair_ = false;
}

} // namespace engine
