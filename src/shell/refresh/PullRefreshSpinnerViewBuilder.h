#pragma once

#include "shell/refresh/PullRefreshSpinner.h"

namespace PVA::GUI {

class BarIconLoader;

// Builds a pull spinner hidden just above the top edge (for a horizontal pull, just beyond the right
// edge) of a clipping area that covers `parent` below its top `topInset` pixels: a dark square
// base, the refresh icon and the fill mask over it that empties as the pull goes further.
class PullRefreshSpinnerViewBuilder {
public:
    static constexpr float SizeDp = 40;
    static constexpr const char* IconKey = "navigation_refresh";

    static PullRefreshSpinner::Parts Build(engine::Scene& scene, engine::SceneObject& parent, float topInset, BarIconLoader* icons,
                                           PullRefreshSpinner::Axis axis = PullRefreshSpinner::Axis::Vertical);
};

} // namespace PVA::GUI
