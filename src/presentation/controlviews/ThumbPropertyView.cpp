/*
 * Passes pointer presses and releases on to one stored callback each, and ignores an event whose
 * callback isn't set.
 */
#include "presentation/controlviews/ThumbPropertyView.h"

#include "engine/scene/CloneMap.h"

namespace PVA::GUI {

void ThumbPropertyView::RemapReferences(const engine::CloneMap& map)
{
    Shadow = map.MapComponent(Shadow.Get());
    Icon = map.MapComponent(Icon.Get());
}

void ThumbPropertyView::OnPointerDown(engine::PointerEventData& /*data*/)
{
    if (downCallback_) {
        downCallback_();
    }
}

void ThumbPropertyView::OnPointerUp(engine::PointerEventData& /*data*/)
{
    if (upCallback_) {
        upCallback_();
    }
}

void ThumbPropertyView::Dispose()
{
    // Emptying a callback also destroys what it captured, so a disposed thumb keeps none of its
    // subscriber's state alive.
    downCallback_ = nullptr;
    upCallback_ = nullptr;
}

} // namespace PVA::GUI
