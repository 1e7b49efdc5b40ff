/*
 * Keeps a facade's geometry and active flag in member fields alone: a setter writes one field and
 * the matching getter hands it back. The fields don't influence each other, so a new anchor or
 * size leaves the stored offsets and positions as they were. The remaining members either return a
 * fixed answer or throw through NotImplemented.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "presentation/views/IFacadeView.h"

#include <stdexcept>

namespace PVA::GUI {

// The stand-by view the composition gives a facade kind with no view binding of its own: sizes,
// positions, anchors, offsets and the active flag are plain stored values; everything that would
// need a scene object fails with std::logic_error ("not implemented"), re-parenting included, so
// no facade can be built on it by mistake.
class DefaultFacadeView final : public IFacadeView {
public:
    // Throws before anything is registered, so the callback is neither kept nor called.
    engine::Subscription GetObservableDestroyTrigger(std::function<void()> /*callback*/) override { NotImplemented(); }
    void SetParent(engine::SceneObject* /*parent*/, bool /*worldPositionStays*/) override { NotImplemented(); }
    engine::SceneObject* GetPropertyObject() const override { NotImplemented(); }
    void Enable(bool /*enable*/) override { NotImplemented(); }
    // Stays false for the view's whole life: Dispose throws and changes no state.
    bool Disposed() const override { return false; }

    engine::Vector2 SizeDelta() const override { return sizeDelta_; }
    void SetSizeDelta(engine::Vector2 size) override { sizeDelta_ = size; }
    // SetParent throws, so there is no parent to measure and the answer is a default vector
    // whatever was stored.
    engine::Vector2 ParentSizeDelta() const override { return {}; }
    engine::Vector3 LocalScale() const override { return localScale_; }
    void SetLocalScale(engine::Vector3 scale) override { localScale_ = scale; }
    engine::Vector3 LocalPosition() const override { return localPosition_; }
    void SetLocalPosition(engine::Vector3 position) override { localPosition_ = position; }
    engine::Vector2 AnchoredPosition() const override { return anchoredPosition_; }
    void SetAnchoredPosition(engine::Vector2 position) override { anchoredPosition_ = position; }
    engine::Vector2 AnchorMin() const override { return anchorMin_; }
    void SetAnchorMin(engine::Vector2 anchor) override { anchorMin_ = anchor; }
    engine::Vector2 AnchorMax() const override { return anchorMax_; }
    void SetAnchorMax(engine::Vector2 anchor) override { anchorMax_ = anchor; }
    engine::Vector2 OffsetMin() const override { return offsetMin_; }
    void SetOffsetMin(engine::Vector2 offset) override { offsetMin_ = offset; }
    engine::Vector2 OffsetMax() const override { return offsetMax_; }
    void SetOffsetMax(engine::Vector2 offset) override { offsetMax_ = offset; }

    void SetGameObjectName(Core::Models::ControlType /*type*/, const std::string& /*controlUid*/) override { NotImplemented(); }
    // Independent of SetActive: after SetActive(true), Active() gives true while this still gives
    // false, as the view is in no hierarchy.
    bool ActiveInHierarchy() const override { return false; }
    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }
    // Null is the interface's answer for a view that can't hold child views, so callers must check
    // it; GetRectTransform and GetPropertyObject throw instead.
    engine::SceneObject* Transform() const override { return nullptr; }
    GridView* GetGridView() override { return nullptr; }
    void SetSiblingIndex(int /*index*/) override { NotImplemented(); }
    std::string GetInstanceID() const override { NotImplemented(); }
    engine::RectTransform* GetRectTransform() override { NotImplemented(); }
    void Dispose() override { NotImplemented(); }
    engine::LifeToken Life() const override { return life_.Token(); }

private:
    // Being [[noreturn]] lets the overrides with a return type end in this call without a return
    // statement.
    [[noreturn]] static void NotImplemented() { throw std::logic_error("not implemented"); }

    engine::Vector2 sizeDelta_;
    engine::Vector3 localScale_;
    engine::Vector3 localPosition_;
    engine::Vector2 anchoredPosition_;
    engine::Vector2 anchorMin_;
    engine::Vector2 anchorMax_;
    engine::Vector2 offsetMin_;
    engine::Vector2 offsetMax_;
    // A new view reads inactive until SetActive(true) is called.
    bool active_ = false;
    // Source of the tokens Life() hands out; as a member it ends together with the view.
    engine::LifeTracked life_;
};

} // namespace PVA::GUI
