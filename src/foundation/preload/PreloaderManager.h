#pragma once

namespace engine {
class Container;
}

namespace PVA::Core::Services {

class GuiLocalPreloader;

// Static access to the preloaders for code the container does not build.
class PreloaderManager {
public:
    // The composition root sets it; null clears it.
    static void SetContainer(engine::Container* container);
    static engine::Container* Container();

    // A new local preloader (resolved by id GuiLocal); null when there is no container or the
    // binding gives another kind.
    static GuiLocalPreloader* GetLocalPreloader();
};

} // namespace PVA::Core::Services
