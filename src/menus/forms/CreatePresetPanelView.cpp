/*
 * Points a cloned preset form at its own controls and empties the form between openings, skipping
 * any control that isn't bound.
 */
#include "menus/forms/CreatePresetPanelView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/input/InputField.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/dropdown/DropdownInputList.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

namespace PVA::GUI {

void CreatePresetPanelView::RemapReferences(const engine::CloneMap& map)
{
    NameInput = map.MapComponent(NameInput.Get());
    DescriptionInput = map.MapComponent(DescriptionInput.Get());
    CategoryDropdown = map.MapComponent(CategoryDropdown.Get());
    SubmitButton = map.MapComponent(SubmitButton.Get());
}

void CreatePresetPanelView::Clear()
{
    for (auto* input : {NameInput.Get(), DescriptionInput.Get()}) {
        if (input) {
            input->SetText("");
        }
    }
    if (auto* categories = CategoryDropdown.Get()) {
        categories->ClearOptions();
    }
    // Without this, the handler of the last opening would stay subscribed next to the new one, and
    // one click would run both.
    if (auto* submit = SubmitButton.Get()) {
        submit->OnClick.Clear();
    }
}

} // namespace PVA::GUI
