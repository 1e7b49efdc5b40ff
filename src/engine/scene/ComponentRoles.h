#pragma once

namespace engine {

class Component;

// Works out the ComponentRole bits and interface pointers of a component once, when attached.
void ResolveComponentRoles(Component& component);

} // namespace engine
