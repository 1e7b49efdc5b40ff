/*
 * Recognises a hold by checking, each frame, first that the touches have stayed near and then that
 * enough time has passed.
 */
#include "engine/scene/gestures/LongPressGestureRecognizer.h"

namespace engine {

void LongPressGestureRecognizer::OnFrame()
{
    if (IsRecognized()) {
        if (AllTouchesEnding()) {
            Finish(GestureState::Ended);
        } else if (DeltaPosition() != Vector2{}) {
            SetExecuting();
        }
        return;
    }
    // The default 0.35 units is 56 pixels at 160 dpi.
    if (TotalMovement().Magnitude() > UnitsToPixels(thresholdUnits_) || AllTouchesEnding()) {
        Finish(GestureState::Failed);
        return;
    }
    if (TrackedTouchCount() >= MinimumNumberOfTouchesToTrack() && Now() - TrackingStartTime() >= minDuration_) {
        TryRecognize();
    }
}

} // namespace engine
