#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Image.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Tween;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

// The loading indicator: a cycle of fades over three frame images. The preloaders own it, place
// it, and start and end its animation. Main thread only.
class PreloaderView final : public engine::Component {
public:
    static constexpr double Step = 0.15;

    PreloaderView() = default;
    PreloaderView(const PreloaderView& other)
        : engine::Component(other), Background(other.Background), Loader(other.Loader), Frames(other.Frames), Tweens(other.Tweens)
    {
    }
    ~PreloaderView() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PreloaderView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Loader;
    std::vector<engine::Handle<engine::Image>> Frames;
    // The tweens the fades run on.
    engine::TweenManager* Tweens = nullptr;

    // Only on an object that is active, by its own flag and in the hierarchy.
    void StartAnimation();
    // The first handle's fade goes back to where it began; the second runs on to its end.
    void EndAnimation();
    bool IsRunning() const { return isRunning_; }

private:
    struct Fade {
        std::shared_ptr<engine::Tween> tween;
        engine::Handle<engine::Image> image;
        float startAlpha = 0;
    };
    engine::Task<> AnimationJob(engine::CancellationToken token);
    // Kills the handle's fade where it is, then fades the frame to alpha over two steps.
    void FadeTo(Fade& handle, std::size_t frame, float alpha);

    Fade fadeTweener_;
    Fade fadeTweener2_;
    std::unique_ptr<engine::CancellationSource> job_;
    bool isRunning_ = false;
};

} // namespace PVA::GUI
