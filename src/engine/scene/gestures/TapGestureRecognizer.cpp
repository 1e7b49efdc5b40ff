/*
 * Advances a tap sequence once per frame: a touch that goes down opens or continues it, and a lift
 * counts towards the required number. A late or distant next tap, too much movement or too long a
 * press fails it. taps_ carries the count between touches until OnReset clears it.
 */
#include "engine/scene/gestures/TapGestureRecognizer.h"

#include <algorithm>

namespace engine {

TapGestureRecognizer::TapGestureRecognizer()
{
    SetNumberOfTouchesToTrack(1, 1);
}

void TapGestureRecognizer::SetNumberOfTapsRequired(int taps)
{
    tapsRequired_ = std::max(taps, 1);
}

void TapGestureRecognizer::OnFrame()
{
    if (IsWaitingForFailure()) {
        return;
    }
    if (TrackedTouchCount() == 0) {
        // Between taps: the next one is late.
        if (Now() - lastLift_ > sequenceSeconds_) {
            Finish(GestureState::Failed);
        }
        return;
    }
    if (TouchAddedThisFrame()) {
        if (taps_ == 0) {
            firstTap_ = StartFocusPosition();
            if (sendBeginState_) {
                ReportBeganUnrecognized();
            }
        } else if (Now() - lastLift_ > sequenceSeconds_
                   || (StartFocusPosition() - firstTap_).Magnitude() > UnitsToPixels(sequenceUnits_)) {
            Finish(GestureState::Failed);
            return;
        }
    }
    if (TotalMovement().Magnitude() > UnitsToPixels(thresholdUnits_) || Now() - TrackingStartTime() > maxDuration_) {
        Finish(GestureState::Failed);
        return;
    }
    if (AllTouchesEnding()) {
        ++taps_;
        lastLift_ = Now();
        if (taps_ >= tapsRequired_) {
            TryRecognize();
        }
    }
}

void TapGestureRecognizer::OnReset()
{
    taps_ = 0;
}

} // namespace engine
