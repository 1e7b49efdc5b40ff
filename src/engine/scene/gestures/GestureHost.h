#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/gestures/GestureRecognizer.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Scene;

// The dispatcher of gesture recognisers: every frame, after the scene has applied that frame's
// input, it hands the scene's raw touches to its recognisers in the order they were added and
// settles the rules between them (see GestureRecognizer). Make it after the scene it reads.
// Recognisers are shared: the host keeps the ones added until they are removed.
class GestureHost {
public:
    // dpi: screen pixels per device-independent unit (inch).
    explicit GestureHost(Scene& scene, float dpi = 160);
    ~GestureHost();
    GestureHost(const GestureHost&) = delete;
    GestureHost& operator=(const GestureHost&) = delete;

    // Adds a recogniser (moving it from another host if it was in one); adding it twice does nothing.
    void AddGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    // Removes it without a report; what it tracked is forgotten.
    void RemoveGesture(GestureRecognizer& gesture);
    bool HasGesture(const GestureRecognizer& gesture) const;
    int GestureCount() const { return static_cast<int>(gestures_.size()); }
    // Removes every recogniser and stops reading touches.
    void Dispose();

    float Dpi() const { return dpi_; }
    // Ignored unless positive.
    void SetDpi(float dpi);

private:
    friend class GestureRecognizer;

    void Frame();
    bool IsOver(const SceneObject& view, Vector2 screen) const;
    GestureRecognizer::Verdict Arbitrate(const GestureRecognizer& gesture) const;
    void OnRecognized(const GestureRecognizer& gesture);
    void ResolveWaiters();

    Scene& scene_;
    float dpi_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::unordered_set<int> lastIds_;
    std::int64_t frame_ = 0;
    bool resolving_ = false;
    bool resolveAgain_ = false;
    Subscription update_;
};

} // namespace engine
