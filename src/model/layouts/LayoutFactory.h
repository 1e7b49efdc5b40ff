#pragma once

#include "engine/container/Inject.h"

#include <memory>

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::Models {

class ILayout;

// Makes a fresh, empty ApplicationLayoutModel per request.
class LayoutFactory {
public:
    using Inject = engine::Inject<engine::Container&>;
    explicit LayoutFactory(engine::Container& container) : container_(container) {}

    std::shared_ptr<ILayout> Create();

private:
    engine::Container& container_;
};

} // namespace PVA::Core::Models
