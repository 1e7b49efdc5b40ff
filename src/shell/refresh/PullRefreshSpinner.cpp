/*
 * Moves the spinner with the finger and reports how each pull ended. StartPull makes a job that
 * Step advances once a frame until the finger lifts, goes back too far or the job is cancelled;
 * the outcome then goes to the caller, who picks the next movement. The movements are tweens on
 * the base and icon, and the base's anchored position is itself the record of how far the pull has
 * gone.
 */
#include "shell/refresh/PullRefreshSpinner.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Ease.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace PVA::GUI {

// One pull. Start stays fixed, since the way back is measured from it; Previous moves along each
// frame to give the finger's step.
struct PullRefreshSpinner::Job {
    std::function<void(Outcome)> Done;
    engine::CancellationSource Token;
    bool Started = false;
    float Start = 0;
    float Previous = 0;
};

PullRefreshSpinner::PullRefreshSpinner(engine::Scene& scene, engine::Scheduler& scheduler, Parts parts, Offsets offsets, Axis axis)
    : scene_(scene), scheduler_(scheduler), base_(parts.Base), icon_(parts.Icon), fillMask_(parts.FillMask), offsets_(offsets), axis_(axis)
{
}

PullRefreshSpinner::~PullRefreshSpinner() { *alive_ = false; }

float PullRefreshSpinner::MinimumOffset() const { return std::abs(offsets_.Min * Core::AndroidMetrics::Density()); }
float PullRefreshSpinner::MaximumOffset() const { return std::abs(offsets_.Max * Core::AndroidMetrics::Density()); }
// Keeps its sign, unlike the other two limits, and is compared with the unsigned Offset(), so a
// negative Dest would be passed by any pull. At a density of 2, a Dest of 60 gives 120 pixels.
float PullRefreshSpinner::DestinationOffset() const { return offsets_.Dest * Core::AndroidMetrics::Density(); }

float PullRefreshSpinner::Offset() const
{
    const auto* base = base_.Get();
    return base ? std::abs(Along(base->Transform().AnchoredPosition())) : 0.0f;
}

bool PullRefreshSpinner::IsPulling() const
{
    return std::any_of(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->Token.IsCancellationRequested(); });
}

engine::Vector2 PullRefreshSpinner::At(float offset) const
{
    const engine::Vector2 p = base_ ? base_->Transform().AnchoredPosition() : engine::Vector2{};
    // A positive offset lies down or to the left, hence the minus; the other coordinate is kept.
    // From {5, -20}, offset 100 gives {5, -100} vertically and {-100, -20} horizontally.
    return axis_ == Axis::Vertical ? engine::Vector2{p.x, -offset} : engine::Vector2{-offset, p.y};
}

void PullRefreshSpinner::PlaceAt(float offset)
{
    if (auto* base = base_.Get()) {
        base->Transform().SetAnchoredPosition(At(offset));
    }
}

bool PullRefreshSpinner::Approximately(float a, float b)
{
    // The floor of a few smallest floats lets two zeros compare equal, which the strict test
    // against a relative bound of 0 would deny.
    return std::abs(a - b) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

void PullRefreshSpinner::MoveSpinnerBy(float delta)
{
    const auto* base = base_.Get();
    if (!base) {
        return;
    }
    const float maximum = MaximumOffset();
    // With limits 0 and 200 and a vertical base at -50, a finger step of -60 arrives here as -30:
    // the offset becomes 80 and the mask fill 1 - 80 / 200 = 0.6. The clamp needs a minimum no
    // larger than the maximum.
    const float offset = std::clamp(std::abs(Along(base->Transform().AnchoredPosition()) + delta), MinimumOffset(), maximum);
    PlaceAt(offset);
    if (auto* mask = fillMask_.Get(); mask && maximum > 0) {
        mask->SetFillAmount(1 - offset / maximum);
    }
}

void PullRefreshSpinner::StartPull(std::function<void(Outcome)> done)
{
    for (auto& job : jobs_) {
        job->Token.Cancel();
    }
    auto job = std::make_unique<Job>();
    job->Done = std::move(done);
    // Stays valid if the outcome starts another pull, because jobs are allocated singly. With no
    // finger down the first step ends the job at once, so `done` can run before StartPull returns.
    Job& started = *job;
    jobs_.push_back(std::move(job));
    // The first frame runs now: it takes the starting position and follows from there.
    if (!Step(started)) {
        jobs_.remove_if([&started](const auto& j) { return j.get() == &started; });
    }
    // One frame subscription steps all jobs, and it is dropped when the last job ends.
    if (!jobs_.empty() && frames_.IsDisposed()) {
        frames_ = scheduler_.OnUpdate([this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) {
                return;
            }
            // Outcomes may start new pulls or drop this spinner's owner's state; step a snapshot.
            std::vector<Job*> running;
            for (auto& j : jobs_) {
                running.push_back(j.get());
            }
            for (Job* j : running) {
                if (!Step(*j)) {
                    jobs_.remove_if([j](const auto& owned) { return owned.get() == j; });
                }
            }
            if (jobs_.empty()) {
                frames_ = {};
            }
        });
    }
}

bool PullRefreshSpinner::Step(Job& job)
{
    const auto position = [this] { return Along(Core::Utils::InputUtils::GetInputPosition(scene_)); };
    if (!job.Started) {
        job.Started = true;
        // Start and previous position are equal on the first step, so it moves the base by nothing
        // beyond bringing it within the limits.
        job.Start = job.Previous = position();
    }
    bool following = Core::Utils::InputUtils::IsFingerDown(scene_) && !job.Token.IsCancellationRequested();
    if (following) {
        const float current = position();
        MoveSpinnerBy((current - job.Previous) * SlowDown);
        job.Previous = current;
        // Back beyond where it began: the pull lets go now.
        following = current - job.Start <= PULLER_ABORT_THRESHOLD;
    }
    if (following) {
        return true;
    }
    Outcome outcome = Outcome::Incomplete;
    // Tested before the distance, so a replaced pull ends as cancelled even beyond the
    // destination. An offset exactly at the destination is still incomplete.
    if (job.Token.IsCancellationRequested()) {
        outcome = Outcome::Canceled;
    } else if (DestinationOffset() < Offset()) {
        outcome = Outcome::Completed;
    }
    // Taken first: the outcome may start another pull.
    auto done = std::move(job.Done);
    if (done) {
        done(outcome);
    }
    return false;
}

void PullRefreshSpinner::MoveSpinnerToStartPos()
{
    auto* base = base_.Get();
    if (!base) {
        return;
    }
    // Ends the earlier slide, so that two tweens do not write the same position.
    if (positionTweener_) {
        positionTweener_->Kill(false);
    }
    positionTweener_ = TweenHandlerStaticFactory::TweenMoveAnchored2D(base->Transform(), At(MinimumOffset()), SlideSeconds, TweenerPlayStyle::Once);
}

void PullRefreshSpinner::MoveSpinnerToDestinationPosAndStartToSpin()
{
    auto* base = base_.Get();
    if (!base) {
        return;
    }
    if (positionTweener_) {
        positionTweener_->Kill(false);
    }
    positionTweener_ = TweenHandlerStaticFactory::TweenMoveAnchored2D(base->Transform(), At(DestinationOffset()), SlideSeconds, TweenerPlayStyle::Once);
    // The endless turn does not finish by itself, so an earlier one has to be killed before it is
    // replaced.
    if (rotationTweener_) {
        rotationTweener_->Kill();
    }
    if (auto* icon = icon_.Get()) {
        // One clockwise turn a second, without end.
        rotationTweener_ = engine::TweenExtensions::LocalRotation(TweenHandlerStaticFactory::Manager(), icon->Transform(), -360, 1.0,
                                                                  engine::RotateMode::FastBeyond360);
        rotationTweener_->SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void PullRefreshSpinner::HideSpinnerAndReset(std::function<void()> done)
{
    auto* base = base_.Get();
    // Without a base there is nothing to shrink, but `done` still runs, since callers clear their
    // refreshing flag in it.
    if (!base) {
        if (done) {
            done();
        }
        return;
    }
    if (scaleTweener_) {
        scaleTweener_->Kill(false);
    }
    scaleTweener_ = TweenHandlerStaticFactory::TweenScale2D(base->Transform(), {0, 0}, SlideSeconds, TweenerPlayStyle::Once);
    scaleTweener_->OnComplete([this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        // The tween runs outside this object and may complete after the spinner is gone.
        if (alive.expired()) {
            return;
        }
        if (rotationTweener_) {
            rotationTweener_->Kill();
            rotationTweener_.reset();
        }
        if (auto* icon = icon_.Get()) {
            icon->Transform().SetLocalRotation(0);
        }
        if (auto* spinner = base_.Get()) {
            // A slide still running would carry the base away from the resting place set next.
            if (positionTweener_) {
                positionTweener_->Kill(false);
            }
            PlaceAt(MinimumOffset());
            spinner->Transform().SetLocalScale({1, 1, 1});
        }
        if (done) {
            done();
        }
    });
}

} // namespace PVA::GUI
