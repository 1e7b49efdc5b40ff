#pragma once

#include "foundation/preload/Preloader.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Tween;
class TweenManager;
}

namespace PVA::Core::Services {

// Shows while the editor works: the view's slider runs to full and back, for as long as it shows.
class EditorPreloader final : public Preloader {
public:
    static constexpr double SliderSeconds = 1.0;

    EditorPreloader(PreloaderView& view, engine::TweenManager& tweens, engine::Scheduler& scheduler, int timeoutSeconds);

    std::string Start() override;
    void End(const std::string& id) override;
    // Stops the slider and hides the view where it is, telling no one: the started id's End
    // still announces the end.
    void End();
    // The slider tween plays.
    bool IsLoading() const override;

private:
    engine::TweenManager& tweens_;
    std::shared_ptr<engine::Tween> currentTweener_;
    std::optional<std::string> id_;
};

} // namespace PVA::Core::Services
