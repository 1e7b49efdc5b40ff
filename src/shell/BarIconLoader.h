#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/scene/SvgIcon.h"
#include "foundation/assets/SvgIconBundle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace PVA::GUI {

// The bars' icons by theme key: read on a worker thread, handed over on the main thread, and
// remembered. Without a current Scheduler the read happens at once. Main thread only.
class BarIconLoader {
public:
    using Icon = std::shared_ptr<const engine::SvgIcon>;
    using Done = std::function<void(const Icon&)>;

    explicit BarIconLoader(Core::Utils::SvgIconBundle bundle);

    // A remembered icon at once; otherwise `done` runs on a later frame unless the token was
    // cancelled first. An unknown key gives a null icon.
    void Load(const std::string& key, engine::CancellationToken token, Done done);
    // The icon when it has been loaded already.
    Icon Cached(const std::string& key) const;

private:
    // Shared with the loads in flight, which may end after this object.
    std::shared_ptr<const Core::Utils::SvgIconBundle> bundle_;
    std::shared_ptr<std::map<std::string, Icon, std::less<>>> cache_;
};

} // namespace PVA::GUI
