#pragma once

#include "engine/scene/ViewTemplate.h"

namespace PVA::GUI::Views {

// The element hint's bubble: a wrapping text on a rounded-off card that grows to fit it, hidden
// until a hint shows it. Its HintView gets its tween manager from whoever copies it.
class HintViewTemplate {
public:
    // The name the toast settings record gives it.
    static constexpr const char* Name = "HintView";

    static engine::ViewTemplate Build();
};

} // namespace PVA::GUI::Views
