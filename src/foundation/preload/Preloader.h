#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/utils/TypeIdentity.h"

#include <string>

namespace engine {
class Scheduler;
}

namespace PVA::Core::Services {

// What every preloader shares: a time-out of `timeoutSeconds` per start, the back key closing
// the one that shows, and the started and ended announcements (which pause power saving).
class Preloader : public IPreloader {
public:
    ~Preloader() override = default;
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    PreloaderView* View() const override { return view_; }
    PreloaderType GetPreloaderType() const override { return type_; }
    // A new id, its time-out running; the background (if any) shown; PreloaderStartedEvent raised.
    std::string Start() override;
    std::string StartLocal(engine::SceneObject& parent, engine::Vector2 position) override;

protected:
    // `type`: the identity of the concrete class, which the announcements carry.
    Preloader(PreloaderView* view, PreloaderType type, const MerrowinLab::Utils::TypeIdentity& classType,
              engine::Scheduler& scheduler, int timeoutSeconds);

    engine::Scheduler& GetScheduler() const { return scheduler_; }
    // Raises PreloaderEndedEvent; a subclass calls it once per real end.
    void AnnounceEnd();

private:
    void StartTimeout(const std::string& id);
    void OnDeviceBackButtonClick();

    PreloaderView* view_;
    PreloaderType type_;
    const MerrowinLab::Utils::TypeIdentity& classType_;
    engine::Scheduler& scheduler_;
    int timeoutSeconds_;
    std::string cachedId_;
    engine::Subscription timeoutJob_;
    // Held only from a start to its end, so preloaders made per request do not pile up handlers.
    engine::Subscription backKey_;
};

} // namespace PVA::Core::Services
