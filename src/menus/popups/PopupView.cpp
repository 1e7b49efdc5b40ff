/*
 * Shows and hides a popup's window together with its scrim and picks the variant that fits the
 * app's orientation. Awake subscribes to orientation changes, and each signal calls the virtual
 * RefreshRelevantView, which SetActive(true) also calls before it switches the window on. A cloned
 * view starts with the original's handles, which RemapReferences then swaps through the clone map.
 */
#include "menus/popups/PopupView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/states/StateManager.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void PopupView::RemapReferences(const engine::CloneMap& map)
{
    Window = map.Map(Window.Get());
    Scrim = map.Map(Scrim.Get());
    LandscapeView = map.MapComponent(LandscapeView.Get());
    PortraitView = map.MapComponent(PortraitView.Get());
    CloseButton = map.MapComponent(CloseButton.Get());
}

void PopupView::Awake()
{
    orientation_.token = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEventSignalData&) { RefreshRelevantView(); });
}

engine::RectTransform* PopupView::WindowRect() const
{
    engine::SceneObject* window = Window.Get();
    return window ? &window->Transform() : nullptr;
}

PopupView* PopupView::GetRelevantView() const
{
    // The state manager is asked only once it has a container; until then the orientation is
    // nullopt, which never equals L, so the portrait variant is returned.
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    return orientation == Core::States::ApplicationOrientation::L ? LandscapeView.Get() : PortraitView.Get();
}

void PopupView::SetActive(bool active)
{
    if (active) {
        RefreshRelevantView();
    } else {
        // Both variants are switched off without asking for the orientation, so it does not matter
        // which one was up.
        for (const auto* variant : {LandscapeView.Get(), PortraitView.Get()}) {
            if (engine::SceneObject* window = variant ? variant->Window.Get() : nullptr) {
                window->SetActive(false);
            }
        }
    }
    if (engine::SceneObject* window = Window.Get()) {
        window->SetActive(active);
    }
    if (engine::SceneObject* scrim = Scrim.Get()) {
        scrim->SetActive(active);
    }
}

void PopupView::SetParent(engine::SceneObject& parent) { Owner().SetParent(&parent, false); }

} // namespace PVA::GUI
