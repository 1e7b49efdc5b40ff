#pragma once

#include "engine/scene/Handle.h"
#include "foundation/preload/Preloader.h"
#include "foundation/preload/PreloaderData.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class SceneObject;
}

namespace PVA::Core::Services {

// Spinners on controls, any number at once, each a copy of the view under its control. They have
// no time-out and the back key leaves them alone.
class ControlPreloader final : public Preloader {
public:
    // view: the template of the copies; guiView: where idle copies wait.
    ControlPreloader(PreloaderView& view, engine::SceneObject& guiView, engine::Scheduler& scheduler, int timeoutSeconds);

    // A fresh id; shows nothing (a spinner needs a control to sit on).
    std::string Start() override;
    std::string Start(engine::SceneObject& baseTransform);
    void End(const std::string& id) override;
    bool IsLoading() const override { return false; }
    bool IsLoading(const std::string& id) const { return activePreloaders_.count(id) != 0; }

private:
    PreloaderView& TakeCopy(engine::SceneObject& parent);

    engine::SceneObject& guiView_;
    std::deque<engine::Handle<PreloaderView>> pool_;
    std::map<std::string, PreloaderData> activePreloaders_;
};

} // namespace PVA::Core::Services
