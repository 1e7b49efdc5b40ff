#include "presentation/views/SceneFacadeView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumText.h"
#include "presentation/views/GridView.h"

#include <string>
#include <utility>

namespace PVA::GUI {

engine::Subscription SceneFacadeView::GetObservableDestroyTrigger(std::function<void()> callback)
{
    return Owner().SubscribeDestroyed(std::move(callback));
}

void SceneFacadeView::SetParent(engine::SceneObject* parent, bool worldPositionStays)
{
    Owner().SetParent(parent, worldPositionStays);
}

engine::Vector2 SceneFacadeView::SizeDelta() const { return Owner().Transform().SizeDelta(); }
void SceneFacadeView::SetSizeDelta(engine::Vector2 size) { Owner().Transform().SetSizeDelta(size); }
engine::Vector2 SceneFacadeView::ParentSizeDelta() const
{
    const engine::SceneObject* parent = Owner().Parent();
    return parent ? parent->Transform().SizeDelta() : engine::Vector2{};
}
engine::Vector3 SceneFacadeView::LocalScale() const { return Owner().Transform().LocalScale(); }
void SceneFacadeView::SetLocalScale(engine::Vector3 scale) { Owner().Transform().SetLocalScale(scale); }
engine::Vector3 SceneFacadeView::LocalPosition() const { return Owner().Transform().LocalPosition(); }
void SceneFacadeView::SetLocalPosition(engine::Vector3 position) { Owner().Transform().SetLocalPosition(position); }
engine::Vector2 SceneFacadeView::AnchoredPosition() const { return Owner().Transform().AnchoredPosition(); }
void SceneFacadeView::SetAnchoredPosition(engine::Vector2 position) { Owner().Transform().SetAnchoredPosition(position); }
engine::Vector2 SceneFacadeView::AnchorMin() const { return Owner().Transform().AnchorMin(); }
void SceneFacadeView::SetAnchorMin(engine::Vector2 anchor) { Owner().Transform().SetAnchorMin(anchor); }
engine::Vector2 SceneFacadeView::AnchorMax() const { return Owner().Transform().AnchorMax(); }
void SceneFacadeView::SetAnchorMax(engine::Vector2 anchor) { Owner().Transform().SetAnchorMax(anchor); }
engine::Vector2 SceneFacadeView::OffsetMin() const { return Owner().Transform().OffsetMin(); }
void SceneFacadeView::SetOffsetMin(engine::Vector2 offset) { Owner().Transform().SetOffsetMin(offset); }
engine::Vector2 SceneFacadeView::OffsetMax() const { return Owner().Transform().OffsetMax(); }
void SceneFacadeView::SetOffsetMax(engine::Vector2 offset) { Owner().Transform().SetOffsetMax(offset); }

void SceneFacadeView::SetGameObjectName(Core::Models::ControlType type, const std::string& controlUid)
{
    std::string name = Core::Models::EnumText(type);
    name.reserve(name.size() + 1 + controlUid.size());
    name.append("_").append(controlUid);
    Owner().SetName(std::move(name));
}

bool SceneFacadeView::ActiveInHierarchy() const { return Owner().ActiveInHierarchy(); }
bool SceneFacadeView::Active() const { return Owner().ActiveSelf(); }
void SceneFacadeView::SetActive(bool active) { Owner().SetActive(active); }

GridView* SceneFacadeView::GetGridView()
{
    for (engine::SceneObject* child : Owner().Children()) {
        if (auto* grid = child->GetComponentInChildren<GridView>(true)) {
            return grid;
        }
    }
    return nullptr;
}

void SceneFacadeView::SetSiblingIndex(int index) { Owner().SetSiblingIndex(index); }
std::string SceneFacadeView::GetInstanceID() const { return std::to_string(Owner().InstanceId()); }
engine::RectTransform* SceneFacadeView::GetRectTransform() { return Alive() ? &Owner().Transform() : nullptr; }

void SceneFacadeView::DestroyOwnObject()
{
    if (Alive() && !Owner().IsDestroyPending()) {
        Owner().GetScene().Destroy(Owner());
    }
}

} // namespace PVA::GUI
