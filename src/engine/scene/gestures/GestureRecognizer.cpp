/*
 * Carries a recogniser from its first touch back to idle. ProcessFrame refreshes the tracked
 * touches and centroid values, then calls the subclass's OnFrame, which moves things on through
 * TryRecognize, SetExecuting or Finish; these set the state, report it to subscribers and involve
 * the host. After Finish the recogniser stays finished until touches_ is empty, and ResetToIdle
 * then returns it to Possible without a report. A subscriber may reset or remove the recogniser
 * during a report, so Finish and ProcessFrame check the fields again afterwards.
 */
#include "engine/scene/gestures/GestureRecognizer.h"

#include "engine/reactive/UnhandledErrors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureHost.h"

#include <algorithm>

namespace engine {

namespace {

// An expired entry locks to null, so it cannot match a live recogniser, even one at a reused
// address.
bool Lists(const std::vector<std::weak_ptr<GestureRecognizer>>& list, const GestureRecognizer* gesture)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& weak) { return weak.lock().get() == gesture; });
}

void AddOnce(std::vector<std::weak_ptr<GestureRecognizer>>& list, const std::shared_ptr<GestureRecognizer>& gesture)
{
    if (gesture && !Lists(list, gesture.get())) {
        list.push_back(gesture);
    }
}

bool IsOver(const TouchState& t)
{
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

Vector2 Centroid(const std::vector<TouchState>& touches, Vector2 TouchState::*field)
{
    Vector2 sum;
    for (const TouchState& t : touches) {
        sum += t.*field;
    }
    return touches.empty() ? Vector2{} : sum / static_cast<float>(touches.size());
}

} // namespace

void GestureRecognizer::SetView(SceneObject* view)
{
    view_ = ObjectHandle(view);
    // Tells having no view from having one whose handle has gone empty: in the latter case
    // ProcessFrame accepts no new touch.
    hasView_ = view != nullptr;
}

SceneObject* GestureRecognizer::View() const
{
    return view_.Get();
}

void GestureRecognizer::SetNumberOfTouchesToTrack(int minimum, int maximum)
{
    minTouches_ = std::max(minimum, 1);
    maxTouches_ = std::max(maximum, minTouches_);
}

void GestureRecognizer::AllowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other)
{
    AddOnce(allowed_, other);
}

void GestureRecognizer::DisallowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other)
{
    AddOnce(disallowed_, other);
}

bool GestureRecognizer::CanRunWith(const GestureRecognizer& other) const
{
    // A ban from either side is checked first and beats an allowance; with neither ban nor
    // allowance the answer is false.
    if (Lists(disallowed_, &other) || Lists(other.disallowed_, this)) {
        return false;
    }
    return allowAll_ || other.allowAll_ || Lists(allowed_, &other) || Lists(other.allowed_, this);
}

void GestureRecognizer::RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other)
{
    // Requiring itself would make it wait on its own progress without end.
    if (other.get() != this) {
        AddOnce(required_, other);
    }
}

bool GestureRecognizer::Requires(const GestureRecognizer& other) const
{
    return Lists(required_, &other);
}

std::vector<std::shared_ptr<GestureRecognizer>> GestureRecognizer::Requirements() const
{
    std::vector<std::shared_ptr<GestureRecognizer>> out;
    for (const auto& weak : required_) {
        // A requirement that is gone or in another host is dropped, so it cannot hold this one
        // back.
        if (auto r = weak.lock(); r && r->host_ == host_) {
            out.push_back(std::move(r));
        }
    }
    return out;
}

float GestureRecognizer::UnitsToPixels(float units) const
{
    return units * (host_ ? host_->Dpi() : 160.0f);
}

float GestureRecognizer::PixelsToUnits(float pixels) const
{
    return pixels / (host_ ? host_->Dpi() : 160.0f);
}

void GestureRecognizer::Reset()
{
    for (const TouchState& t : touches_) {
        ignored_.insert(t.fingerId);
    }
    touches_.clear();
    ResetToIdle();
    if (host_) {
        host_->ResolveWaiters();
    }
}

void GestureRecognizer::Dispose()
{
    if (host_) {
        host_->RemoveGesture(*this);
    }
    callbacks_.Clear();
    allowed_.clear();
    disallowed_.clear();
    required_.clear();
    touches_.clear();
    ignored_.clear();
    ResetToIdle();
}

bool GestureRecognizer::AllTouchesEnding() const
{
    // all_of is true for an empty list, so the first test keeps having no touches from counting as
    // a lift.
    return !touches_.empty() && std::all_of(touches_.begin(), touches_.end(), IsOver);
}

int GestureRecognizer::RemainingTouchCount() const
{
    return static_cast<int>(std::count_if(touches_.begin(), touches_.end(), [](const TouchState& t) { return !IsOver(t); }));
}

bool GestureRecognizer::IsExecuting() const
{
    // recognized_ rules out the Began from ReportBeganUnrecognized, which therefore blocks no
    // other recogniser.
    return recognized_ && !finished_ && (state_ == GestureState::Began || state_ == GestureState::Executing);
}

bool GestureRecognizer::InProgress() const
{
    return !finished_ && (!touches_.empty() || waiting_ || InSequence());
}

void GestureRecognizer::ProcessFrame(const std::vector<TouchState>& touches, const std::vector<int>& begun, double now)
{
    now_ = now;
    addedThisFrame_ = 0;
    const auto listed = [&](int id) {
        return std::find_if(touches.begin(), touches.end(), [id](const TouchState& t) { return t.fingerId == id; });
    };
    for (int id : begun) {
        ignored_.erase(id);
    }
    std::erase_if(ignored_, [&](int id) { return listed(id) == touches.end(); });

    Vector2 deltaSum;
    for (TouchState& t : touches_) {
        if (auto it = listed(t.fingerId); it != touches.end()) {
            t = *it;
        } else {
            // A touch gone from the scene's list is taken as lifted where it was last seen.
            t.phase = TouchPhase::Ended;
            t.deltaPosition = {};
        }
        // Summed before new touches join; with two tracked and one moving 10 pixels, delta_
        // becomes 5.
        deltaSum += t.deltaPosition;
    }
    const std::size_t previous = touches_.size();
    for (int id : begun) {
        const auto it = listed(id);
        const bool tracked = std::any_of(touches_.begin(), touches_.end(), [id](const TouchState& t) { return t.fingerId == id; });
        if (it == touches.end() || tracked) {
            continue;
        }
        // A touch turned away here stays untracked, because later frames consider just newly begun
        // ids.
        const bool ready = !finished_ && !waiting_ && static_cast<int>(touches_.size()) < maxTouches_;
        const bool overView = !hasView_ || (view_ && host_ && host_->IsOver(*view_.Get(), it->pressPosition));
        if (ready && overView) {
            touches_.push_back(*it);
            ++addedThisFrame_;
        } else {
            ignored_.insert(id);
        }
    }
    if (previous == 0 && !touches_.empty()) {
        trackingStart_ = now;
        // Starting from the press point counts movement made within the first frame: pressed at x
        // 100 and now at 110, the total is already 10.
        startFocus_ = Centroid(touches_, &TouchState::pressPosition);
        totalMovement_ = Centroid(touches_, &TouchState::position) - startFocus_;
        delta_ = totalMovement_;
    } else {
        // Only touches that were already tracked move the centroid, so one joining does not jump it.
        delta_ = previous > 0 ? deltaSum / static_cast<float>(previous) : Vector2{};
        totalMovement_ += delta_;
    }
    focus_ = Centroid(touches_, &TouchState::position);
    if (touches_.empty() && !InSequence() && !waiting_) {
        return;
    }

    const bool cancelled = std::any_of(touches_.begin(), touches_.end(),
                                       [](const TouchState& t) { return t.phase == TouchPhase::Canceled; });
    if (cancelled && !finished_) {
        Finish(IsExecuting() ? GestureState::Cancelled : GestureState::Failed);
    }
    if (!finished_) {
        OnFrame();
    }
    // A callback took it out of the host, and the removal has already cleared and reset it.
    if (host_ == nullptr) {
        return;
    }
    // Ended touches go after OnFrame, which needs to see them lift.
    std::erase_if(touches_, IsOver);
    if (finished_ && touches_.empty()) {
        ResetToIdle();
    }
}

bool GestureRecognizer::TryRecognize()
{
    if (!host_ || finished_) {
        return false;
    }
    switch (host_->Arbitrate(*this)) {
    case Verdict::Proceed:
        Recognize();
        return true;
    case Verdict::Wait:
        // The state stays as it is and nothing is reported; ResolveWaiters settles it later.
        waiting_ = true;
        return false;
    case Verdict::Fail:
        Finish(GestureState::Failed);
        return false;
    }
    return false;
}

void GestureRecognizer::Recognize()
{
    // Both flags change before the host fails the competitors: their callbacks can re-enter, and
    // with waiting_ still set ResolveWaiters could recognise this one twice.
    waiting_ = false;
    recognized_ = true;
    if (host_) {
        host_->OnRecognized(*this);
    }
    if (finished_) {
        return;
    }
    if (IsDiscrete()) {
        Finish(GestureState::Ended);
    } else {
        state_ = GestureState::Began;
        Notify();
    }
}

void GestureRecognizer::ReportBeganUnrecognized()
{
    state_ = GestureState::Began;
    Notify();
}

void GestureRecognizer::SetExecuting()
{
    if (IsExecuting()) {
        state_ = GestureState::Executing;
        Notify();
    }
}

void GestureRecognizer::Finish(GestureState endState)
{
    if (finished_) {
        return;
    }
    state_ = endState;
    // Set before reporting, so a Finish reached from a callback returns at once.
    finished_ = true;
    waiting_ = false;
    if (clearOnEndOrFail_) {
        for (const TouchState& t : touches_) {
            ignored_.insert(t.fingerId);
        }
        touches_.clear();
    }
    GestureHost* host = host_;
    Notify();
    // The reset comes after the report, so subscribers still read the end state.
    if (finished_ && touches_.empty()) {
        ResetToIdle();
    }
    // Ended needs no second look: OnRecognized has already failed the recognisers that waited for
    // this one.
    if (host && host_ == host && endState != GestureState::Ended) {
        host->ResolveWaiters();
    }
}

void GestureRecognizer::Notify()
{
    callbacks_.ForEach([this](const Callback& callback) {
        // A throwing subscriber is reported and the rest still run, as do the state changes after
        // Notify.
        try {
            callback(*this);
        } catch (...) {
            UnhandledErrors::Report(std::current_exception(), "a gesture callback");
        }
    });
}

void GestureRecognizer::ResetToIdle()
{
    // Callers make sure touches_ is empty first; the focus positions keep their last values.
    state_ = GestureState::Possible;
    recognized_ = false;
    waiting_ = false;
    finished_ = false;
    delta_ = {};
    totalMovement_ = {};
    OnReset();
}

} // namespace engine
