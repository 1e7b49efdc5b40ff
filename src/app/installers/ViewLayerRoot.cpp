#include "app/installers/ViewLayerRoot.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace PVA::Installers {

engine::SceneObject& ViewLayerRoot::GetCanvasContext(engine::Scene& scene)
{
    if (engine::SceneObject* existing = scene.FindObject(GroupName)) {
        return *existing;
    }
    engine::SceneObject* drawingRoot = nullptr;
    for (engine::SceneObject* root : scene.Roots()) {
        if (root->GetComponent<engine::Canvas>()) {
            drawingRoot = root;
            break;
        }
    }
    engine::SceneObject& group = scene.CreateObject(GroupName, drawingRoot);
    if (!drawingRoot) {
        group.AddComponent<engine::Canvas>();
    }
    group.Transform().StretchToFill();
    return group;
}

} // namespace PVA::Installers
