/*
 * Builds the objects a dropdown list expects to find wired, so that a test can run one without an
 * authored layout. WireDropdownParts() creates trigger, scroll view and row template under the
 * given parent, then stores them in the list's fields.
 */
#pragma once

// A dropdown's authored parts on a headless scene: a trigger with two pictures, a scroll view
// whose content takes the rows, and a row template with a label.
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

#include <string>

namespace pva_test {

inline engine::SceneObject& SizedObject(engine::Scene& scene, const std::string& name, engine::SceneObject& parent)
{
    auto& object = scene.CreateObject(name, &parent);
    object.Transform().SetSizeDelta({400, 60});
    return object;
}

// List can be any type whose _trigger, _dropdownScrollView and _listItemTemplate are accessible
// and take these components.
template <class List>
void WireDropdownParts(engine::Scene& scene, engine::SceneObject& parent, List& list)
{
    auto& trigger = SizedObject(scene, "Trigger", parent);
    // Kept inactive until both sides are set, so the switch does not become active half wired.
    trigger.SetActive(false);
    trigger.AddComponent<PVA::GUI::Toggle>();
    trigger.AddComponent<engine::Image>();
    auto& images = trigger.AddComponent<PVA::GUI::ToggleSwitchImages>();
    images.On = SizedObject(scene, "On", trigger);
    images.Off = SizedObject(scene, "Off", trigger);
    trigger.SetActive(true);
    auto& view = SizedObject(scene, "List", parent);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&SizedObject(scene, "Content", view));
    // The template has a parent of its own, which keeps it out of Content and so out of the rows.
    // It stays inactive.
    auto& row = SizedObject(scene, "RowTemplate", SizedObject(scene, "RowParent", parent));
    row.SetActive(false);
    auto& item = row.AddComponent<PVA::GUI::DropdownInputListItem>();
    item._label = SizedObject(scene, "Label", row).AddComponent<PVA::GUI::UiLabel>();
    list._trigger = images;
    list._dropdownScrollView = scroll;
    list._listItemTemplate = item;
}

} // namespace pva_test
