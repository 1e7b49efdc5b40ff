#pragma once

#include "engine/container/Inject.h"
#include "model/widgets/WidgetModel.h"

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::Models {

// Makes widgets through the container and announces each with WidgetCreatedEvent.
class WidgetModel::CustomFactory final : public WidgetModel::Factory {
public:
    using Inject = engine::Inject<engine::Container&>;
    explicit CustomFactory(engine::Container& container) : container_(container) {}

    std::shared_ptr<WidgetModel> Create(GSize canvasSize) override;
    // The container's validation hook: builds one widget and announces nothing.
    void Validate();

private:
    engine::Container& container_;
};

} // namespace PVA::Core::Models
