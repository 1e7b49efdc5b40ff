#pragma once

namespace engine {

// Easing curves of the tween library. OutQuad is what a tween uses unless told otherwise.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress for a linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
float EvaluateEase(Ease ease, float t);

} // namespace engine
