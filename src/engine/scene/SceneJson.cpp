#include "engine/scene/SceneJson.h"

#include "engine/scene/Scene.h"

namespace engine {

nlohmann::json SceneJson::Dump(const SceneObject& object)
{
    const RectTransform& t = object.Transform();
    const Rect r = t.GetRect();
    const Vector2 p = t.Position();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < object.ChildCount(); ++i) {
        children.push_back(Dump(object.GetChild(i)));
    }
    return {
        {"name", object.Name()},
        {"tag", object.Tag()},
        {"active", object.ActiveSelf()},
        {"activeInHierarchy", object.ActiveInHierarchy()},
        {"rect", {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}},
        {"position", {p.x, p.y}},
        {"children", std::move(children)},
    };
}

nlohmann::json SceneJson::Dump(const Scene& scene)
{
    nlohmann::json roots = nlohmann::json::array();
    for (int i = 0; i < scene.RootCount(); ++i) {
        roots.push_back(Dump(scene.GetRoot(i)));
    }
    return roots;
}

} // namespace engine
