#pragma once

namespace engine {

// Where a gesture recogniser is. Continuous gestures (pan, scale, long press) go
// Possible -> Began -> Executing... -> Ended; discrete ones (tap, swipe) go Possible -> Ended
// when recognised (a tap may report Began when its touch goes down). Failed: the touches were not
// this gesture; Cancelled: a touch was taken away (the system cancelled it) after it began.
enum class GestureState {
    Possible,
    Began,
    Executing,
    Ended,
    Cancelled,
    Failed,
    Changed = Executing,
    Recognized = Ended,
};

} // namespace engine
