#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"

#include <memory>

namespace engine {
class Tween;
} // namespace engine

namespace PVA::GUI {

// Turns the expand arrow of a menu or panel item with the item's state: to its selected rotation
// while the item is active or selected, back to its default rotation otherwise, the shortest way
// round over its duration. Main thread only.
class MenuItemViewExpandAnimation final : public engine::Component {
public:
    MenuItemViewExpandAnimation() = default;
    // A copy has no running turn.
    MenuItemViewExpandAnimation(const MenuItemViewExpandAnimation& other)
        : engine::Component(other), ExpandIconTransform(other.ExpandIconTransform), DefaultRotation(other.DefaultRotation),
          SelectedRotation(other.SelectedRotation), Duration(other.Duration)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MenuItemViewExpandAnimation>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override;

    void UpdateState(InteractableComponentStateType state);
    float TargetRotation(InteractableComponentStateType state) const;

    engine::ObjectHandle ExpandIconTransform;
    // Degrees.
    float DefaultRotation = 0;
    float SelectedRotation = 180;
    double Duration = 0.2;

private:
    std::shared_ptr<engine::Tween> turn_;
};

} // namespace PVA::GUI
