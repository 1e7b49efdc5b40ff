#pragma once

#include "toolkit/ITweenRemoteControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Tween;
} // namespace engine

namespace PVA::GUI {

// The handle of one engine tween. The tween keeps its handle alive until it ends (through its
// completion callback); the handle only watches the tween, so neither outlives the tween manager.
class TweenRemoteControl final : public ITweenRemoteControl, public std::enable_shared_from_this<TweenRemoteControl> {
public:
    // reset writes the value the tween started from.
    explicit TweenRemoteControl(std::function<void()> reset);

    // Binds the handle to its tween; call once, right after the tween is made.
    void Attach(const std::shared_ptr<engine::Tween>& tween);

    long Id() const override { return _id; }
    ITweenRemoteControl& OnComplete(std::function<void()> callback) override;
    ITweenRemoteControl& OnKill(std::function<void()> callback) override;
    void Kill(bool reset) override;
    bool Completed() const override { return _completed; }
    // Called by the tween when it reaches its end.
    void Complete();

private:
    static void Run(const std::vector<std::function<void()>>& callbacks);

    long _id;
    bool _completed = false;
    bool _isKilled = false;
    std::vector<std::function<void()>> _onComplete;
    std::vector<std::function<void()>> _onKill;
    std::function<void()> _reset;
    std::weak_ptr<engine::Tween> _tween;
    static inline long _cachedId = 0;
};

} // namespace PVA::GUI
