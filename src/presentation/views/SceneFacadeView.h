#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/IFacadeView.h"

namespace PVA::GUI {

// The view contract on a scene component: every size, position and flag is read and written on
// the component's own object. The kinds decide what Enable, Dispose and the grid view mean.
class SceneFacadeView : public engine::Component, public IFacadeView {
public:
    engine::Subscription GetObservableDestroyTrigger(std::function<void()> callback) override;
    void SetParent(engine::SceneObject* parent, bool worldPositionStays) override;
    engine::SceneObject* GetPropertyObject() const override { return nullptr; }
    bool Disposed() const override { return disposed_; }

    engine::Vector2 SizeDelta() const override;
    void SetSizeDelta(engine::Vector2 size) override;
    engine::Vector2 ParentSizeDelta() const override;
    engine::Vector3 LocalScale() const override;
    void SetLocalScale(engine::Vector3 scale) override;
    engine::Vector3 LocalPosition() const override;
    void SetLocalPosition(engine::Vector3 position) override;
    engine::Vector2 AnchoredPosition() const override;
    void SetAnchoredPosition(engine::Vector2 position) override;
    engine::Vector2 AnchorMin() const override;
    void SetAnchorMin(engine::Vector2 anchor) override;
    engine::Vector2 AnchorMax() const override;
    void SetAnchorMax(engine::Vector2 anchor) override;
    engine::Vector2 OffsetMin() const override;
    void SetOffsetMin(engine::Vector2 offset) override;
    engine::Vector2 OffsetMax() const override;
    void SetOffsetMax(engine::Vector2 offset) override;

    void SetGameObjectName(Core::Models::ControlType type, const std::string& controlUid) override;
    bool ActiveInHierarchy() const override;
    bool Active() const override;
    void SetActive(bool active) override;
    engine::SceneObject* Transform() const override { return &Owner(); }
    GridView* GetGridView() override;
    void SetSiblingIndex(int index) override;
    std::string GetInstanceID() const override;
    engine::RectTransform* GetRectTransform() override;
    engine::LifeToken Life() const override { return Token(); }

    // The view's object, or null once it is gone.
    engine::SceneObject* GetGameObject() const { return Alive() ? &Owner() : nullptr; }

protected:
    SceneFacadeView() = default;
    SceneFacadeView(const SceneFacadeView& other) : engine::Component(other), IFacadeView(other) {}
    // Destroys the view's object unless that was done already.
    void DestroyOwnObject();
    void SetDisposed(bool disposed) { disposed_ = disposed; }

private:
    bool disposed_ = false;
};

} // namespace PVA::GUI
