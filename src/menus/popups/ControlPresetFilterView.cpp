/*
 * Runs one filter button: Initialize shows it, gives its switch the group's icon and passes each
 * change on to OnSelect. The callback is looked up at every change, so the owner may set it after
 * Initialize. Dispose comes last, as it destroys the object.
 */
#include "menus/popups/ControlPresetFilterView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleSwitchImages.h"

namespace PVA::GUI {

std::unique_ptr<engine::Component> ControlPresetFilterView::Clone() const
{
    auto copy = std::make_unique<ControlPresetFilterView>();
    copy->SwitchScript = SwitchScript;
    return copy;
}

void ControlPresetFilterView::RemapReferences(const engine::CloneMap& map)
{
    SwitchScript = map.MapComponent(SwitchScript.Get());
}

void ControlPresetFilterView::Initialize(engine::SceneObject& parent, Core::Models::ControlGroup group, const ImageProvider* images,
                                         const SpriteSource& sprites)
{
    group_ = group;
    Owner().SetActive(true);
    Owner().SetParent(&parent, false);
    auto* switcher = SwitchScript.Get();
    // Without the switch part the button is still placed and shown, but has no icon and reports
    // nothing.
    if (!switcher) {
        return;
    }
    // Two lookups, group to file and file to sprite; if either has no answer the icon is null.
    const auto file = images ? images->GetControlGroupSprite(group) : std::nullopt;
    const auto icon = file && sprites ? sprites(*file) : nullptr;
    switcher->SetImages(icon, icon);
    switcher->Subscribe([this](bool on) {
        if (OnSelect) {
            OnSelect(group_, on);
        }
    });
}

bool ControlPresetFilterView::IsOn()
{
    auto* switcher = SwitchScript.Get();
    // A missing switch or toggle counts as off.
    const auto* toggle = switcher ? switcher->GetToggle() : nullptr;
    return toggle && toggle->IsOn();
}

void ControlPresetFilterView::Dispose()
{
    if (auto* switcher = SwitchScript.Get()) {
        // The listener captures this view, so it is removed before the object is destroyed.
        switcher->ClearSubscriptions();
    }
    OnSelect = nullptr;
    Owner().GetScene().Destroy(Owner());
}

} // namespace PVA::GUI
