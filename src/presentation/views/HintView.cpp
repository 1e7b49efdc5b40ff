/*
 * Shows a text bubble at the touch point and animates it in and out through the tween manager.
 * ShowHint sets the text, pivot and start position, then runs two parallel tweens, position and
 * scale; once the scale tween ends, the bubble is moved off the explained element and then back
 * inside the screen. Meanwhile a coroutine switches the layout group off and on again. Hide plays
 * the tweens back to the point ShowHint stored, then deactivates the object.
 */
#include "presentation/views/HintView.h"

#include "engine/loop/Awaitables.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "engine/scene/text/Text.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/text/InputUtils.h"

#include <algorithm>

namespace PVA::GUI {

namespace {
// In dp, like the margin below: at a density of 3 the bubble travels 60 pixels.
constexpr float StepTowardCentre = 20;
// Kept clear of the screen's edges, in dp: a bubble moved back inside lies flush on none.
constexpr float EdgeMargin = 8;
} // namespace

HintView::~HintView()
{
    // Stops a RefreshLayout still waiting for its frames, which would otherwise resume and read
    // Layout from a destroyed view.
    if (refresh_) {
        refresh_->Cancel();
    }
}

void HintView::RemapReferences(const engine::CloneMap& map)
{
    TextLabel = map.MapComponent(TextLabel.Get());
    Layout = map.MapComponent(Layout.Get());
}

void HintView::ShowHint(const std::string& text, engine::Rect explained)
{
    explained_ = explained;
    engine::RectTransform& rect = Owner().Transform();
    if (Tweens) {
        // A hide still running would deactivate the bubble on completion, after this call has
        // shown it.
        Tweens->Kill(Owner());
    }
    Owner().SetActive(true);
    if (engine::Text* label = TextLabel.Get()) {
        label->SetText(text);
    }
    const engine::Vector2 p = Core::Utils::InputUtils::GetInputPosition(GetScene());
    fromPosition_ = p;
    const engine::Vector2 screen = GetScene().ScreenSize();
    const engine::Vector2 centre = screen / 2;
    // The pivot takes the corner nearest the screen's own, so the bubble grows inwards. On a 1000
    // by 2000 screen a touch at (800, 300) gives pivot (1, 0): it extends left and up.
    rect.SetPivot({p.x > centre.x ? 1.0F : 0.0F, p.y > centre.y ? 1.0F : 0.0F});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    const engine::Vector2 toCentre = centre - p;
    const float distance = toCentre.Magnitude();
    const float step = StepTowardCentre * Core::AndroidMetrics::Density();
    // With the centre at (500, 1000), a touch at (500, 300) and a step of 40, the target is (500,
    // 340). A touch within one step goes straight to the centre, which also avoids dividing by a
    // zero distance.
    const engine::Vector2 target = distance <= step ? centre : p + toCentre * (step / distance);
    rect.SetAnchoredPosition(p);
    rect.SetLocalScale({0, 0, 0});
    if (Tweens) {
        engine::TweenExtensions::AnchoredPosition(*Tweens, rect, target, animationDuration)->SetEase(animationEase);
        engine::TweenExtensions::LocalScale(*Tweens, rect, {1, 1, 1}, animationDuration)
            ->SetEase(animationEase)
            .OnComplete([this, life = Token()] {
                // The view may be destroyed while the tween runs, so the token is checked before
                // any member is used. The corrections wait for full scale because they measure the
                // bubble's world corners; the screen check runs last and has the final say.
                if (life.Alive()) {
                    KeepOffExplained();
                    KeepInsideScreen();
                }
            });
    }
    if (refresh_) {
        refresh_->Cancel();
    }
    refresh_ = std::make_unique<engine::CancellationSource>();
    RefreshLayout(refresh_->Token());
}

engine::Task<> HintView::RefreshLayout(engine::CancellationToken token)
{
    if (engine::VerticalLayoutGroup* layout = Layout.Get()) {
        layout->SetEnabled(false);
    }
    co_await engine::NextFrame(token);
    co_await engine::NextFrame(token);
    // Fetched again, since the component can disappear during the two frames.
    if (engine::VerticalLayoutGroup* layout = Layout.Get()) {
        layout->SetEnabled(true);
    }
}

void HintView::KeepInsideScreen()
{
    engine::RectTransform& rect = Owner().Transform();
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 screen = GetScene().ScreenSize();
    const float margin = EdgeMargin * Core::AndroidMetrics::Density();
    engine::Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis == 0 ? corners[0].x : corners[0].y;
        const float high = axis == 0 ? corners[2].x : corners[2].y;
        const float limit = axis == 0 ? screen.x : screen.y;
        // With a margin of 16 and a limit of 1000, a high edge at 1010 moves by -26. The low edge
        // is tested first, so a bubble too big for the screen keeps that edge visible.
        const float move = low < margin ? margin - low : high > limit - margin ? limit - margin - high : 0;
        (axis == 0 ? shift.x : shift.y) = move;
    }
    rect.Translate(shift);
}

void HintView::KeepOffExplained()
{
    if (explained_.width <= 0 || explained_.height <= 0) {
        return;
    }
    // A bubble of several lines grows past the finger's point over the element it explains (a
    // tool bar tab's icon above its caption): it moves off it the way it grows.
    engine::RectTransform& rect = Owner().Transform();
    const auto corners = rect.GetWorldCorners();
    const engine::Rect bubble = engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
    // Strict comparisons: edges that merely touch don't count as an overlap.
    const bool overlaps = bubble.x < explained_.x + explained_.width && explained_.x < bubble.x + bubble.width
        && bubble.y < explained_.y + explained_.height && explained_.y < bubble.y + bubble.height;
    if (!overlaps) {
        return;
    }
    const float gap = EdgeMargin / 2 * Core::AndroidMetrics::Density();
    const bool growsUp = rect.Pivot().y < 0.5F;
    // For an element from y 100 to 150, a gap of 8 and a bubble growing up from 120, the move is
    // 38, putting its bottom at 158.
    const float move = growsUp ? explained_.y + explained_.height + gap - bubble.y : explained_.y - gap - (bubble.y + bubble.height);
    rect.Translate({0, move});
}

void HintView::OnPointerDown(engine::PointerEventData& /*data*/)
{
    if (closeCallback_) {
        closeCallback_();
    }
}

void HintView::Hide()
{
    MerrowinLab::Utils::AppLogger::Debug("Hide 136");
    engine::RectTransform& rect = Owner().Transform();
    if (!Tweens) {
        Owner().SetActive(false);
        return;
    }
    engine::TweenExtensions::AnchoredPosition(*Tweens, rect, fromPosition_, animationDuration)->SetEase(animationEase);
    engine::TweenExtensions::LocalScale(*Tweens, rect, {0, 0, 0}, animationDuration)
        ->SetEase(animationEase)
        .OnComplete([this, life = Token()] {
            // Guards against the view being destroyed before the bubble has shrunk.
            if (life.Alive()) {
                Owner().SetActive(false);
            }
        });
}

} // namespace PVA::GUI
