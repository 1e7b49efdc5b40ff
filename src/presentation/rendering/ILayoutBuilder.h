#pragma once

#include <memory>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class LayoutFacade;

// Builds the facade tree of a layout under a base object (the layout editor's layout controller).
class ILayoutBuilder {
public:
    virtual ~ILayoutBuilder() = default;
    virtual std::shared_ptr<LayoutFacade> CreateLayout(const std::shared_ptr<Core::Models::ILayout>& layout,
                                                       engine::SceneObject* baseTransform) = 0;
};

} // namespace PVA::GUI
