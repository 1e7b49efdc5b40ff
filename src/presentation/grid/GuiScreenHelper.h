#pragma once

#include "toolkit/gui/drag/IGuiScreenHelper.h"

namespace PVA::GUI {

class ScreenHelper;

// The kit's drag and pan handlers see the view layer's screen service through this.
class GuiScreenHelper final : public IGuiScreenHelper {
public:
    explicit GuiScreenHelper(const ScreenHelper& screen) : screen_(screen) {}

    engine::Vector2 ScreenToGuiAspect() const override;
    engine::Vector2 ScreenPosToGui(engine::Vector2 screenPos) const override;
    void NormalizeGuiContent(engine::RectTransform& rect, engine::Vector2 customOffset) const override;

private:
    const ScreenHelper& screen_;
};

} // namespace PVA::GUI
