#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "model/enums/ControlType.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class GridView;

// The view a facade drives. Sizes, positions, anchors and offsets go straight to the view's own
// rect transform. Views live in the scene, so a facade asks Life() before it touches one.
class IFacadeView : public engine::IDisposable {
public:
    // Called once when the view's object is destroyed.
    virtual engine::Subscription GetObservableDestroyTrigger(std::function<void()> callback) = 0;
    // A null parent moves the view to the scene's roots.
    virtual void SetParent(engine::SceneObject* parent, bool worldPositionStays) = 0;
    virtual engine::SceneObject* GetPropertyObject() const = 0;
    virtual void Enable(bool enable) = 0;
    virtual bool Disposed() const = 0;

    virtual engine::Vector2 SizeDelta() const = 0;
    virtual void SetSizeDelta(engine::Vector2 size) = 0;
    virtual engine::Vector2 ParentSizeDelta() const = 0;
    virtual engine::Vector3 LocalScale() const = 0;
    virtual void SetLocalScale(engine::Vector3 scale) = 0;
    virtual engine::Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(engine::Vector3 position) = 0;
    virtual engine::Vector2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(engine::Vector2 position) = 0;
    virtual engine::Vector2 AnchorMin() const = 0;
    virtual void SetAnchorMin(engine::Vector2 anchor) = 0;
    virtual engine::Vector2 AnchorMax() const = 0;
    virtual void SetAnchorMax(engine::Vector2 anchor) = 0;
    virtual engine::Vector2 OffsetMin() const = 0;
    virtual void SetOffsetMin(engine::Vector2 offset) = 0;
    virtual engine::Vector2 OffsetMax() const = 0;
    virtual void SetOffsetMax(engine::Vector2 offset) = 0;

    // Type name, "_", uid.
    virtual void SetGameObjectName(Core::Models::ControlType type, const std::string& controlUid) = 0;
    virtual bool ActiveInHierarchy() const = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    // The object child views are placed under; null for a view without one.
    virtual engine::SceneObject* Transform() const = 0;
    virtual GridView* GetGridView() = 0;
    virtual void SetSiblingIndex(int index) = 0;
    // Decimal text.
    virtual std::string GetInstanceID() const = 0;
    virtual engine::RectTransform* GetRectTransform() = 0;

    // Reads dead once the view is destroyed.
    virtual engine::LifeToken Life() const = 0;
};

} // namespace PVA::GUI
