#include "engine/scene/ComponentRoles.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/IClipper.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"

namespace engine {

void ResolveComponentRoles(Component& c)
{
    unsigned roles = 0;
    const auto add = [&](bool has, unsigned role) {
        if (has) {
            roles |= role;
        }
    };
    add(dynamic_cast<const Graphic*>(&c) != nullptr, RoleGraphic);
    add(dynamic_cast<const Canvas*>(&c) != nullptr, RoleCanvas);
    add(dynamic_cast<const ILayoutElement*>(&c) != nullptr, RoleLayoutElement);
    add(dynamic_cast<const ILayoutController*>(&c) != nullptr, RoleLayoutController);
    add(dynamic_cast<const ILayoutSelfController*>(&c) != nullptr, RoleLayoutSelfController);
    add(dynamic_cast<const ILayoutIgnorer*>(&c) != nullptr, RoleLayoutIgnorer);
    add(dynamic_cast<const ICanvasRaycastFilter*>(&c) != nullptr, RoleRaycastFilter);
    add(dynamic_cast<const IClipper*>(&c) != nullptr, RoleClipper);
    add(dynamic_cast<const CanvasGroup*>(&c) != nullptr, RoleCanvasGroup);
    add(dynamic_cast<const GraphicRaycaster*>(&c) != nullptr, RoleRaycaster);
    c.roles_ = roles;
    c.interfaces_.layoutElement = dynamic_cast<ILayoutElement*>(&c);
    c.interfaces_.layoutController = dynamic_cast<ILayoutController*>(&c);
    c.interfaces_.layoutIgnorer = dynamic_cast<ILayoutIgnorer*>(&c);
    c.interfaces_.raycastFilter = dynamic_cast<ICanvasRaycastFilter*>(&c);
    c.interfaces_.clipper = dynamic_cast<IClipper*>(&c);
}

} // namespace engine
