#pragma once

#include "engine/scene/gestures/GestureRecognizer.h"

namespace engine {

enum class SwipeDirection { Any, Left, Right, Up, Down };

enum class SwipeEndMode {
    EndWhenTouchEnds, // decided when the touches lift
    EndImmediately,   // decided as soon as the distance is covered
};

// A quick straight movement: at least MinimumDistanceUnits at an average speed of at least
// MinimumSpeedUnits per second, mostly along one axis (the main axis at least DirectionThreshold
// times the other), in Direction. Discrete: Ended when recognised, Failed otherwise.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeDirection Direction() const { return direction_; }
    void SetDirection(SwipeDirection direction) { direction_ = direction; }
    float MinimumDistanceUnits() const { return minDistanceUnits_; }
    void SetMinimumDistanceUnits(float units) { minDistanceUnits_ = units; }
    float MinimumSpeedUnits() const { return minSpeedUnits_; }
    void SetMinimumSpeedUnits(float unitsPerSecond) { minSpeedUnits_ = unitsPerSecond; }
    float DirectionThreshold() const { return directionThreshold_; }
    void SetDirectionThreshold(float ratio) { directionThreshold_ = ratio; }
    SwipeEndMode EndMode() const { return endMode_; }
    void SetEndMode(SwipeEndMode mode) { endMode_ = mode; }

    // The direction of the last recognised swipe (Any before one).
    SwipeDirection EndDirection() const { return endDirection_; }
    // Average velocity of the last evaluated movement, units per second.
    Vector2 VelocityUnits() const { return velocity_; }

protected:
    void OnFrame() override;
    bool IsDiscrete() const override { return true; }

private:
    // Recognises or fails from the movement so far.
    void Decide();

    SwipeDirection direction_ = SwipeDirection::Any;
    float minDistanceUnits_ = 1.0f;
    float minSpeedUnits_ = 3.0f;
    float directionThreshold_ = 1.5f;
    SwipeEndMode endMode_ = SwipeEndMode::EndWhenTouchEnds;
    SwipeDirection endDirection_ = SwipeDirection::Any;
    Vector2 velocity_;
};

} // namespace engine
