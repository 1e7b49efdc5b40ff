#pragma once

namespace engine {

class Container;

// A group of bindings. Installers run through Container::Install are built by the container, so
// they can declare dependencies on what is already bound.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine
