/*
 * Turns centroid movement into a pan, leaving the host to decide whether it may start.
 */
#include "engine/scene/gestures/PanGestureRecognizer.h"

namespace engine {

void PanGestureRecognizer::OnFrame()
{
    if (!IsRecognized()) {
        if (TrackedTouchCount() >= MinimumNumberOfTouchesToTrack()
            && TotalMovement().Magnitude() >= UnitsToPixels(thresholdUnits_)) {
            TryRecognize();
        }
        if (!IsRecognized()) {
            if (!IsFinished() && AllTouchesEnding()) {
                Finish(GestureState::Failed);
            }
            return;
        }
    } else if (DeltaPosition() != Vector2{}) {
        SetExecuting();
    }
    // Reached in the recognising frame too, so a pan whose touches lift then reports Began and
    // Ended.
    if (AllTouchesEnding()) {
        Finish(GestureState::Ended);
    }
}

} // namespace engine
