/*
 * Drives the loading indicator with a coroutine that starts one fade per step and waits between
 * steps until its token is cancelled. StartAnimation replaces a running job, while EndAnimation
 * cancels it and settles the fade in the first handle. Two handles are used because neighbouring
 * fades overlap.
 */
#include "presentation/rendering/PreloaderView.h"

#include "engine/loop/Awaitables.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"

#include <chrono>

namespace PVA::GUI {

namespace {

engine::Duration Seconds(double seconds)
{
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
}

} // namespace

PreloaderView::~PreloaderView()
{
    if (job_) {
        job_->Cancel();
    }
}

void PreloaderView::RemapReferences(const engine::CloneMap& map)
{
    Background = map.MapComponent(Background.Get());
    Loader = map.MapComponent(Loader.Get());
    for (auto& frame : Frames) {
        frame = map.MapComponent(frame.Get());
    }
}

void PreloaderView::StartAnimation()
{
    if (!Owner().ActiveSelf() || !Owner().ActiveInHierarchy()) {
        return;
    }
    isRunning_ = true;
    // A second start without an end in between would otherwise leave two loops fading the same
    // frames.
    if (job_) {
        job_->Cancel();
    }
    job_ = std::make_unique<engine::CancellationSource>();
    // Runs on the frame loop until EndAnimation cancels it.
    AnimationJob(job_->Token());
}

void PreloaderView::EndAnimation()
{
    if (job_) {
        job_->Cancel();
        job_.reset();
    }
    if (fadeTweener_.tween) {
        fadeTweener_.tween->Kill(false);
        // The alpha noted is the one the latest fade began with, not the one the image had before
        // the animation.
        if (engine::Image* image = fadeTweener_.image.Get()) {
            image->SetAlpha(fadeTweener_.startAlpha);
        }
        fadeTweener_ = {};
    }
    isRunning_ = false;
}

void PreloaderView::FadeTo(Fade& handle, std::size_t frame, float alpha)
{
    if (handle.tween) {
        handle.tween->Kill(false);
    }
    // A missing frame or tween manager empties the handle, so EndAnimation has nothing to restore.
    engine::Image* image = frame < Frames.size() ? Frames[frame].Get() : nullptr;
    if (!image || !Tweens) {
        handle = {};
        return;
    }
    handle.image = image;
    handle.startAlpha = image->Alpha();
    handle.tween = engine::TweenExtensions::Alpha(*Tweens, *image, alpha, 2 * Step);
}

engine::Task<> PreloaderView::AnimationJob(engine::CancellationToken token)
{
    if (Frames.empty()) {
        co_return;
    }
    struct Move {
        bool first;
        std::size_t frame;
        float alpha;
        double wait;
    };
    // A fade lasts two steps but the next may begin after one, so the handles alternate and no
    // fade is killed early. Frames 0, 1 and 2 appear at steps 0, 1 and 2, then vanish in the order
    // 2, 1, 0 at steps 6, 7 and 8. The cycle takes 12 steps, 1.8 seconds.
    const Move cycle[] = {{true, 0, 1, Step},  {false, 1, 1, Step}, {true, 2, 1, 4 * Step},
                          {false, 2, 0, Step}, {true, 1, 0, Step},  {false, 0, 0, 4 * Step}};
    while (!token.IsCancellationRequested()) {
        for (const Move& move : cycle) {
            // Checked before each move, because the frames can change or go away during the waits.
            if (move.frame >= Frames.size() || !Frames[move.frame].Get()) {
                co_return;
            }
            FadeTo(move.first ? fadeTweener_ : fadeTweener2_, move.frame, move.alpha);
            co_await engine::Delay(Seconds(move.wait), token);
        }
    }
}

} // namespace PVA::GUI
