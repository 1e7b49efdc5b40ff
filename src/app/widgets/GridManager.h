#pragma once

namespace engine {
class Container;
} // namespace engine

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core {

// Static access to the grid geometry service of the composed app.
class GridManager {
public:
    // Published by the composition root; a new container drops the cached helper.
    static void SetContainer(engine::Container* container);
    static engine::Container* Container() { return container_; }

    // Resolved from the container on first use and cached; fails with engine::ResolveError
    // before a container is published.
    static GUI::GridHelper& GridHelper();

private:
    static inline engine::Container* container_ = nullptr;
    static inline GUI::GridHelper* gHelper_ = nullptr;
};

} // namespace PVA::Core
