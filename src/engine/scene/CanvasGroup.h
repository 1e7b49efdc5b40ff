#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ICanvasRaycastFilter.h"

namespace engine {

class SceneObject;

// Alpha, interactivity and hit blocking for a whole subtree. Alphas multiply down the tree until
// a group that ignores its parents.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2) const override { return blocksRaycasts_; }

    // False when an enabled group on the object or above (up to one that ignores its parents)
    // is not interactable: what a button or input field asks before reacting.
    static bool GroupsAllowInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
