#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Scene;
class SceneObject;

// A drawing root. A root canvas (no enabled canvas above it) covers the screen: its rect is the
// screen size divided by the scale factor (the device density), its scale the scale factor.
// A nested canvas draws with its parent's batch unless it overrides sorting; then it draws in
// its own batch, ordered by sorting layer, then sorting order, then hierarchy, and masks above
// it no longer clip it.
class Canvas : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value);

    // The first enabled canvas on the object, without a type search (the passes call it a lot).
    static Canvas* EnabledOn(const SceneObject& object);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Fits a root canvas to the screen; nothing for a nested one.
    void DriveRootRect();
    // DriveRootRect for the canvases on the scene's root objects.
    static void DriveRootCanvases(Scene& scene);

    void OnEnable() override { DriveRootRect(); }
    void OnTransformParentChanged() override { DriveRootRect(); }

private:
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

} // namespace engine
