/*
 * Finds out which engine interfaces a component implements and stores the answer in it as role
 * bits and ready-made interface pointers. ResolveComponentRoles looks up the component's dynamic
 * type in a per-thread table; on a miss WorkOut runs the dynamic_casts and records byte offsets.
 * Each call then turns those offsets into pointers for the component at hand. Other code can test
 * a role bit and static_cast instead of casting dynamically.
 */
#include "engine/scene/ComponentRoles.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/IClipper.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

// Where each interface sits in a component of one most-derived type: the same for every
// component of that type, so the casts run once per type instead of once per component.
struct TypeRoles {
    // Zero cannot mean absent, since an interface may sit at the very start of the object.
    static constexpr std::ptrdiff_t None = -1;
    unsigned roles = 0;
    std::ptrdiff_t layoutElement = None;
    std::ptrdiff_t layoutController = None;
    std::ptrdiff_t layoutIgnorer = None;
    std::ptrdiff_t raycastFilter = None;
    std::ptrdiff_t clipper = None;
};

// Distance in bytes from the Component subobject to the interface; it holds for every object of
// the same most-derived type.
template <class Interface>
std::ptrdiff_t OffsetOf(Component& c)
{
    auto* found = dynamic_cast<Interface*>(&c);
    return found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&c) : TypeRoles::None;
}

// Only valid for an offset measured on a component of the same most-derived type as c.
template <class Interface>
Interface* At(Component& c, std::ptrdiff_t offset)
{
    return offset == TypeRoles::None ? nullptr : reinterpret_cast<Interface*>(reinterpret_cast<char*>(&c) + offset);
}

TypeRoles WorkOut(Component& c)
{
    TypeRoles type;
    const auto add = [&](bool has, unsigned role) {
        if (has) {
            type.roles |= role;
        }
    };
    type.layoutElement = OffsetOf<ILayoutElement>(c);
    type.layoutController = OffsetOf<ILayoutController>(c);
    type.layoutIgnorer = OffsetOf<ILayoutIgnorer>(c);
    type.raycastFilter = OffsetOf<ICanvasRaycastFilter>(c);
    type.clipper = OffsetOf<IClipper>(c);
    add(dynamic_cast<const Graphic*>(&c) != nullptr, RoleGraphic);
    add(dynamic_cast<const Canvas*>(&c) != nullptr, RoleCanvas);
    add(type.layoutElement != TypeRoles::None, RoleLayoutElement);
    add(type.layoutController != TypeRoles::None, RoleLayoutController);
    // This role gets a bit but no stored pointer, as do the graphic, canvas, canvas group and
    // raycaster roles.
    add(dynamic_cast<const ILayoutSelfController*>(&c) != nullptr, RoleLayoutSelfController);
    add(type.layoutIgnorer != TypeRoles::None, RoleLayoutIgnorer);
    add(type.raycastFilter != TypeRoles::None, RoleRaycastFilter);
    add(type.clipper != TypeRoles::None, RoleClipper);
    add(dynamic_cast<const CanvasGroup*>(&c) != nullptr, RoleCanvasGroup);
    add(dynamic_cast<const GraphicRaycaster*>(&c) != nullptr, RoleRaycaster);
    return type;
}

} // namespace

void ResolveComponentRoles(Component& c)
{
    // Per thread: scenes are single-threaded, but tests may run one on another thread.
    thread_local std::unordered_map<std::type_index, TypeRoles> known;
    // typeid gives the dynamic type only once construction has finished, so this must not run from
    // a base constructor: the entry would describe the base.
    auto it = known.find(typeid(c));
    if (it == known.end()) {
        it = known.emplace(typeid(c), WorkOut(c)).first;
    }
    const TypeRoles& type = it->second;
    c.roles_ = type.roles;
    // These pointers lead into c itself, so they do not fit a copy of it.
    c.interfaces_.layoutElement = At<ILayoutElement>(c, type.layoutElement);
    c.interfaces_.layoutController = At<ILayoutController>(c, type.layoutController);
    c.interfaces_.layoutIgnorer = At<ILayoutIgnorer>(c, type.layoutIgnorer);
    c.interfaces_.raycastFilter = At<ICanvasRaycastFilter>(c, type.raycastFilter);
    c.interfaces_.clipper = At<IClipper>(c, type.clipper);
}

} // namespace engine
