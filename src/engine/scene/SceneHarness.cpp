#include "engine/scene/SceneHarness.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/SceneJson.h"

namespace engine {

SceneHarness::SceneHarness(Vector2 screen, float scaleFactor)
{
    scene_.SetScreenSize(screen);
    canvasObject_ = &scene_.CreateObject("Canvas");
    auto& canvas = canvasObject_->AddComponent<Canvas>();
    canvas.SetScaleFactor(scaleFactor);
    canvasObject_->AddComponent<GraphicRaycaster>();
    scene_.ForceUpdateCanvases();
}

Canvas& SceneHarness::GetCanvas()
{
    return *canvasObject_->GetComponent<Canvas>();
}

void SceneHarness::Step(int frames, Duration frame)
{
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(frame);
        scheduler_.RunFrame();
    }
}

void SceneHarness::PointerDown(Vector2 screen, int pointerId)
{
    scene_.PointerDown(pointerId, screen);
    Step();
}

void SceneHarness::PointerMove(Vector2 screen, int pointerId)
{
    scene_.PointerMove(pointerId, screen);
    Step();
}

void SceneHarness::PointerUp(Vector2 screen, int pointerId)
{
    scene_.PointerUp(pointerId, screen);
    Step();
}

void SceneHarness::Tap(Vector2 screen, int pointerId)
{
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
}

void SceneHarness::DragAndHold(Vector2 from, Vector2 to, int steps, int pointerId)
{
    PointerDown(from, pointerId);
    for (int i = 1; i <= steps; ++i) {
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    }
}

void SceneHarness::Drag(Vector2 from, Vector2 to, int steps, int pointerId)
{
    DragAndHold(from, to, steps, pointerId);
    PointerUp(to, pointerId);
}

std::string SceneHarness::DumpJson(int indent) const
{
    return SceneJson::Dump(scene_).dump(indent);
}

} // namespace engine
