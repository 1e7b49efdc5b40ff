#pragma once

#include "foundation/preload/Preloader.h"

#include <functional>
#include <optional>
#include <string>

namespace PVA::Core::Services {

// A preloader that shows its one view. While it shows, another start gets an id that ends
// nothing; the first start's id closes it for every caller.
class SingleViewPreloader : public Preloader {
public:
    std::string Start() override;
    // Ends the start that shows; any other id changes nothing.
    void End(const std::string& id) override;
    // The view's running flag.
    bool IsLoading() const override;
    // This object's start with that id is the one showing (not ended, by its caller, its time-out
    // or the back key).
    bool Shows(const std::string& id) const { return id_ && *id_ == id; }

protected:
    // Deactivates the view until the first start.
    SingleViewPreloader(PreloaderView& view, PreloaderType type, const MerrowinLab::Utils::TypeIdentity& classType,
                        engine::Scheduler& scheduler, int timeoutSeconds);

    // Runs a start that will show: the base start, then `place` to put the view, then the view
    // shown and animated. While already showing: a fresh id and nothing else.
    std::string StartShowing(const std::function<void(PreloaderView&)>& place);

private:
    std::optional<std::string> id_;
};

} // namespace PVA::Core::Services
