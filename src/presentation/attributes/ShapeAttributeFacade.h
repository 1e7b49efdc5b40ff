#pragma once

#include "presentation/attributes/AttributeFacade.h"

namespace PVA::GUI {

class ShapeAttributeService;

// Puts a shape sprite on a background or foreground image; an empty value clears the sprite.
class ShapeAttributeFacade final : public AttributeFacade {
public:
    ShapeAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                         engine::SceneObject* target, ShapeAttributeService* shapes);
    void Draw() override;

private:
    ShapeAttributeService* shapes_;
};

} // namespace PVA::GUI
