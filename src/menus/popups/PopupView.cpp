#include "menus/popups/PopupView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void PopupView::RemapReferences(const engine::CloneMap& map)
{
    Window = map.Map(Window.Get());
    CloseButton = map.MapComponent(CloseButton.Get());
}

engine::RectTransform* PopupView::WindowRect() const
{
    engine::SceneObject* window = Window.Get();
    return window ? &window->Transform() : nullptr;
}

void PopupView::SetActive(bool active)
{
    if (engine::SceneObject* window = Window.Get()) {
        window->SetActive(active);
    }
}

void PopupView::SetParent(engine::SceneObject& parent) { Owner().SetParent(&parent, false); }

} // namespace PVA::GUI
