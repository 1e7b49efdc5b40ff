/*
 * Shows or hides a view and changes its height and vertical position, by tween when a manager is
 * set and at once otherwise.
 */
#include "menus/connection/NetworkConnectionView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"

namespace PVA::GUI {

void NetworkConnectionView::Enable(bool on) { Owner().SetActive(on); }

void NetworkConnectionView::TweenHeight(float height)
{
    auto& rect = Owner().Transform();
    // The old tween is stopped even when no manager is set, since it would otherwise keep writing
    // over the new size.
    if (height_) {
        height_->Kill();
    }
    // The width is read here and kept; only the height changes.
    const engine::Vector2 end{rect.SizeDelta().x, height};
    if (!Tweens) {
        rect.SetSizeDelta(end);
        return;
    }
    height_ = engine::TweenExtensions::SizeDelta(*Tweens, rect, end, TweenSeconds);
}

void NetworkConnectionView::TweenPosition(float y)
{
    auto& rect = Owner().Transform();
    if (position_) {
        position_->Kill();
    }
    if (!Tweens) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        return;
    }
    position_ = engine::TweenExtensions::AnchoredPositionY(*Tweens, rect, y, TweenSeconds);
}

} // namespace PVA::GUI
