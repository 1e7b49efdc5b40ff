#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/SubscriberList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TouchState.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/gestures/GestureState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class GestureHost;
class SceneObject;

// Base of the gesture recognisers. A recogniser works once added to a GestureHost, which feeds it
// the scene's touches every frame. It tracks the touches that begin while it is ready for them
// (and, with a view, only those that begin over the view), and reports every state change to its
// StateUpdated subscribers. Distances are in device-independent units (inches: pixels / dpi of
// the host). Positions are screen pixels, origin bottom-left, y up. Main thread only.
//
// Rules between recognisers of one host:
// - Two recognisers run at the same time only when one of them allows the other (or allows all)
//   and neither disallows the other.
// - When one is recognised (continuous: Began; discrete: Ended), every other recogniser that is
//   still deciding and may not run with it fails. One that would be recognised while another
//   that it may not run with is executing fails instead.
// - A recogniser that requires another to fail waits, when it would be recognised, for as long as
//   the other is still deciding; it is recognised once the other fails and fails if the other is
//   recognised.
// - After Ended, Failed or Cancelled it ignores its touches until they lift; with
//   ClearTrackedTouchesOnEndOrFail it forgets them at once and is ready for new touches.
class GestureRecognizer {
public:
    using Callback = std::function<void(GestureRecognizer&)>;

    // A host keeps the recognisers it holds alive, so one is never destroyed while in a host.
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureState State() const { return state_; }
    // Called on every state change, with this recogniser.
    Subscription StateUpdated(Callback callback) { return callbacks_.Add(std::move(callback)); }

    // Only touches that begin over this object (it or a child is the front-most hit) are seen.
    void SetView(SceneObject* view);
    SceneObject* View() const;

    bool ClearTrackedTouchesOnEndOrFail() const { return clearOnEndOrFail_; }
    void SetClearTrackedTouchesOnEndOrFail(bool value) { clearOnEndOrFail_ = value; }
    int MinimumNumberOfTouchesToTrack() const { return minTouches_; }
    int MaximumNumberOfTouchesToTrack() const { return maxTouches_; }
    // Touches beyond the maximum are not tracked.
    void SetNumberOfTouchesToTrack(int minimum, int maximum);

    void AllowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other);
    void DisallowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other);
    void AllowSimultaneousExecutionWithAllGestures(bool allow = true) { allowAll_ = allow; }
    bool CanRunWith(const GestureRecognizer& other) const;
    void RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);

    // The touches tracked now (those ending this frame included, until the frame is over).
    const std::vector<TouchState>& TrackedTouches() const { return touches_; }
    int TrackedTouchCount() const { return static_cast<int>(touches_.size()); }
    // The host it is registered with; none before, after removal, and once the host is gone.
    GestureHost* Host() const { return host_; }
    // Centroid of the tracked touches, where it started and how it moved this frame.
    Vector2 FocusPosition() const { return focus_; }
    Vector2 StartFocusPosition() const { return startFocus_; }
    Vector2 DeltaPosition() const { return delta_; }
    // Movement of the centroid since tracking started (touches joining later do not jump it).
    Vector2 TotalMovement() const { return totalMovement_; }

    float UnitsToPixels(float units) const;
    float PixelsToUnits(float pixels) const;

    // Forgets the tracked touches (they are ignored until they lift) and returns to Possible
    // without reporting.
    void Reset();
    // Leaves the host, drops the subscribers and the relations to other recognisers.
    void Dispose();

protected:
    GestureRecognizer() = default;

    // Runs each frame with the tracked touches up to date, unless the recogniser has finished.
    virtual void OnFrame() = 0;
    // Discrete gestures end when recognised; continuous ones begin.
    virtual bool IsDiscrete() const { return false; }
    // Still has something to decide although no touch is down (a tap between taps).
    virtual bool InSequence() const { return false; }
    // Called when the recogniser returns to idle.
    virtual void OnReset() {}

    double Now() const { return now_; }
    double TrackingStartTime() const { return trackingStart_; }
    bool TouchAddedThisFrame() const { return addedThisFrame_ > 0; }
    // True when every tracked touch lifts this frame.
    bool AllTouchesEnding() const;
    int RemainingTouchCount() const;
    bool IsWaitingForFailure() const { return waiting_; }
    bool IsRecognized() const { return recognized_; }
    bool IsFinished() const { return finished_; }

    // Asks the host whether this gesture may be recognised now; it is recognised, made to wait or
    // failed. Returns true when recognised.
    bool TryRecognize();
    // A tap's early "touch went down" report: Began without being recognised.
    void ReportBeganUnrecognized();
    void SetExecuting();
    void Finish(GestureState endState);

private:
    friend class GestureHost;

    enum class Verdict { Proceed, Wait, Fail };

    void ProcessFrame(const std::vector<TouchState>& touches, const std::vector<int>& begun, double now);
    void Recognize();
    void Notify();
    void ResetToIdle();
    bool IsExecuting() const;
    // Tracking touches (or between taps) and not finished.
    bool InProgress() const;
    bool Requires(const GestureRecognizer& other) const;
    std::vector<std::shared_ptr<GestureRecognizer>> Requirements() const;
    void Attach(GestureHost* host) { host_ = host; }

    GestureHost* host_ = nullptr;
    SubscriberList<GestureRecognizer&> callbacks_;
    ObjectHandle view_;
    bool hasView_ = false;
    bool clearOnEndOrFail_ = false;
    int minTouches_ = 1;
    int maxTouches_ = 10;
    bool allowAll_ = false;
    std::vector<std::weak_ptr<GestureRecognizer>> allowed_;
    std::vector<std::weak_ptr<GestureRecognizer>> disallowed_;
    std::vector<std::weak_ptr<GestureRecognizer>> required_;

    GestureState state_ = GestureState::Possible;
    bool recognized_ = false;
    bool waiting_ = false;
    bool finished_ = false;
    std::vector<TouchState> touches_;
    std::unordered_set<int> ignored_;
    int addedThisFrame_ = 0;
    double now_ = 0;
    std::int64_t processedFrame_ = -1;
    double trackingStart_ = 0;
    Vector2 focus_;
    Vector2 startFocus_;
    Vector2 delta_;
    Vector2 totalMovement_;
};

} // namespace engine
