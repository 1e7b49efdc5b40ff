/*
 * Judges the whole movement once, when the touches lift or, with EndImmediately, when the distance
 * is covered; a movement too slow at that moment fails.
 */
#include "engine/scene/gestures/SwipeGestureRecognizer.h"

#include <cmath>

namespace engine {

void SwipeGestureRecognizer::OnFrame()
{
    const bool far = PixelsToUnits(TotalMovement().Magnitude()) >= minDistanceUnits_;
    if ((endMode_ == SwipeEndMode::EndImmediately && far) || AllTouchesEnding()) {
        Decide();
    }
}

void SwipeGestureRecognizer::Decide()
{
    const Vector2 moved{PixelsToUnits(TotalMovement().x), PixelsToUnits(TotalMovement().y)};
    const double elapsed = Now() - TrackingStartTime();
    // A movement within one frame has no measurable duration: count it as fast.
    velocity_ = elapsed > 0 ? moved / static_cast<float>(elapsed) : moved / (1.0f / 60.0f);
    const float ax = std::fabs(moved.x);
    const float ay = std::fabs(moved.y);
    SwipeDirection found = SwipeDirection::Any;
    // With a threshold of 1.5, a move of (1.2, 0.5) is Right because 1.2 >= 0.75, while (1.0, 0.9)
    // passes neither test and stays Any, which fails below.
    if (ax >= ay * directionThreshold_ && ax > 0) {
        found = moved.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    } else if (ay >= ax * directionThreshold_ && ay > 0) {
        found = moved.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    }
    const bool ok = moved.Magnitude() >= minDistanceUnits_ && velocity_.Magnitude() >= minSpeedUnits_
        && found != SwipeDirection::Any && (direction_ == SwipeDirection::Any || direction_ == found);
    if (!ok) {
        Finish(GestureState::Failed);
        return;
    }
    // Stored before TryRecognize, which may report Ended straight away, so subscribers can read
    // the direction.
    endDirection_ = found;
    TryRecognize();
}

} // namespace engine
