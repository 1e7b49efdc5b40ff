#pragma once

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::Commands {

// A command whose collaborators the container supplies when it is published, never through its
// constructor. Redo runs it again without a second injection.
class IInjectedCommand {
public:
    virtual ~IInjectedCommand() = default;
    virtual void Inject(engine::Container& container) = 0;
};

} // namespace PVA::Core::Commands
