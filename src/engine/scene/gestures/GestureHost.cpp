/*
 * Hands each frame's touches to the attached recognisers and settles which of them may be
 * recognised. The scheduler update calls Frame, which works out the newly begun touches and runs
 * ProcessFrame on the recognisers; these call back for a verdict from Arbitrate, through
 * OnRecognized to fail competitors, and into ResolveWaiters when a failure may free a waiting one.
 * Subscriber callbacks can add or remove recognisers on the way, so the loops that can reach them
 * walk a copy of gestures_ and recheck host_ before using an entry.
 */
#include "engine/scene/gestures/GestureHost.h"

#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>

namespace engine {

GestureHost::GestureHost(Scene& scene, float dpi) : scene_(scene), dpi_(dpi > 0 ? dpi : 160)
{
    update_ = scene_.GetScheduler().OnUpdate([this] { Frame(); });
}

GestureHost::~GestureHost()
{
    Dispose();
}

void GestureHost::AddGesture(const std::shared_ptr<GestureRecognizer>& gesture)
{
    if (!gesture || gesture->host_ == this) {
        return;
    }
    // Leaves the old host first: RemoveGesture clears host_, which would undo an Attach made
    // before it.
    if (gesture->host_) {
        gesture->host_->RemoveGesture(*gesture);
    }
    gestures_.push_back(gesture);
    gesture->Attach(this);
}

void GestureHost::RemoveGesture(GestureRecognizer& gesture)
{
    auto it = std::find_if(gestures_.begin(), gestures_.end(), [&](const auto& g) { return g.get() == &gesture; });
    if (it == gestures_.end()) {
        return;
    }
    // Keeps the recogniser alive until it is detached, even if the host held the last reference.
    const std::shared_ptr<GestureRecognizer> removed = *it;
    gestures_.erase(it);
    removed->Attach(nullptr);
    removed->touches_.clear();
    removed->ResetToIdle();
    // A recogniser that waited for the removed one may go ahead now, since Requirements skips
    // those outside the host.
    ResolveWaiters();
}

bool GestureHost::HasGesture(const GestureRecognizer& gesture) const
{
    return gesture.host_ == this;
}

void GestureHost::Dispose()
{
    update_.Dispose();
    auto gestures = std::move(gestures_);
    gestures_.clear();
    for (const auto& g : gestures) {
        g->Attach(nullptr);
        g->touches_.clear();
        g->ResetToIdle();
    }
}

void GestureHost::SetDpi(float dpi)
{
    if (dpi > 0) {
        dpi_ = dpi;
    }
}

void GestureHost::Frame()
{
    const std::vector<TouchState>& touches = scene_.Touches();
    std::vector<int> begun;
    std::unordered_set<int> ids;
    for (const TouchState& t : touches) {
        // A touch that went down and up between two frames is first seen already ended.
        if (t.phase == TouchPhase::Began || !lastIds_.contains(t.fingerId)) {
            begun.push_back(t.fingerId);
        }
        ids.insert(t.fingerId);
    }
    lastIds_ = std::move(ids);
    const double now = std::chrono::duration<double>(scene_.GetScheduler().UnscaledTime()).count();
    // Those waiting for another to fail go last: if it fails this frame they are ready in time
    // for the touches that began in it.
    const auto snapshot = gestures_;
    ++frame_;
    // The first pass leaves out waiting recognisers and the second takes them; processedFrame_
    // keeps one handled in the first pass from seeing the same frame again.
    for (const bool waitersToo : {false, true}) {
        for (const auto& g : snapshot) {
            if (g->host_ == this && (waitersToo || !g->waiting_) && g->processedFrame_ != frame_) {
                g->processedFrame_ = frame_;
                g->ProcessFrame(touches, begun, now);
            }
        }
    }
}

bool GestureHost::IsOver(const SceneObject& view, Vector2 screen) const
{
    const auto hits = scene_.Events().RaycastAll(screen);
    // Just the front-most hit counts, so a view covered by an unrelated object does not receive
    // the touch.
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->IsChildOf(view);
}

GestureRecognizer::Verdict GestureHost::Arbitrate(const GestureRecognizer& gesture) const
{
    for (const auto& other : gestures_) {
        if (other.get() != &gesture && other->IsExecuting() && !gesture.CanRunWith(*other)) {
            return GestureRecognizer::Verdict::Fail;
        }
    }
    // A requirement still deciding gives Wait, but a later executing one returns Fail at once, so
    // Fail wins whatever their order. An idle or finished requirement holds nothing back.
    bool wait = false;
    for (const auto& required : gesture.Requirements()) {
        if (required->IsExecuting()) {
            return GestureRecognizer::Verdict::Fail;
        }
        wait = wait || required->InProgress();
    }
    return wait ? GestureRecognizer::Verdict::Wait : GestureRecognizer::Verdict::Proceed;
}

void GestureHost::OnRecognized(const GestureRecognizer& gesture)
{
    const auto snapshot = gestures_;
    for (const auto& other : snapshot) {
        if (other.get() == &gesture || other->host_ != this || other->recognized_ || !other->InProgress()) {
            continue;
        }
        // Permission to run together does not help a recogniser that requires this one to fail.
        if (other->Requires(gesture) || !gesture.CanRunWith(*other)) {
            other->Finish(GestureState::Failed);
        }
    }
}

void GestureHost::ResolveWaiters()
{
    // A waiter recognised here may make others fail, which resolves again: loop instead of nesting.
    if (resolving_) {
        resolveAgain_ = true;
        return;
    }
    resolving_ = true;
    do {
        // Say a first recogniser waits for a second, which waits for a third: a pass can leave the
        // first waiting and then fail the second. That sets resolveAgain_, and the next pass
        // arbitrates the first afresh.
        resolveAgain_ = false;
        const auto snapshot = gestures_;
        for (const auto& g : snapshot) {
            if (g->host_ != this || !g->waiting_ || g->finished_) {
                continue;
            }
            switch (Arbitrate(*g)) {
            case GestureRecognizer::Verdict::Proceed:
                g->Recognize();
                break;
            case GestureRecognizer::Verdict::Fail:
                g->Finish(GestureState::Failed);
                break;
            case GestureRecognizer::Verdict::Wait:
                break;
            }
        }
    } while (resolveAgain_);
    resolving_ = false;
}

} // namespace engine
