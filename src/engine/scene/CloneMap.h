#pragma once

#include <unordered_map>

namespace engine {

class SceneObject;
class Component;

// Original → copy, for every object and component of one instantiated copy. Components that
// refer to objects inside the copied tree re-point their references through it; references to
// things outside the tree are kept as they are.
class CloneMap {
public:
    void Add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    SceneObject* Map(SceneObject* original) const
    {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    template <class T>
    T* MapComponent(T* original) const
    {
        auto it = components_.find(original);
        return it == components_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

} // namespace engine
