/*
 * Derives what the editor may do with a button from its parent: the overrides ask ButtonStripSize
 * whether the button sits in a strip and adapt their answer.
 */
#include "model/controls/kinds/ButtonModel.h"

#include "model/controls/kinds/TabsModel.h"
#include "model/controls/kinds/ToggleBarModel.h"

namespace PVA::Core::Models {

std::optional<std::size_t> ButtonModel::ButtonStripSize() const
{
    // A null parent needs no test, since casting a null pointer gives null and the result is then
    // absent.
    const auto parent = ParentControl();
    if (const auto tabs = std::dynamic_pointer_cast<TabsModel>(parent)) {
        return tabs->Buttons().size();
    }
    if (const auto bar = std::dynamic_pointer_cast<ToggleBarModel>(parent)) {
        return bar->Buttons().size();
    }
    return std::nullopt;
}

bool ButtonModel::CanBeDeleted() const
{
    const auto strip = ButtonStripSize();
    // With two buttons in the strip either may go, with one it stays. The base rule is not asked
    // inside a strip.
    return strip ? *strip > 1 : ControlModel::CanBeDeleted();
}

bool ButtonModel::CanBeMoved() const
{
    // Tests whether a strip exists, not how many buttons it has.
    return !ButtonStripSize() && ControlModel::CanBeMoved();
}

bool ButtonModel::CanBeResized() const
{
    return !ButtonStripSize() && ControlModel::CanBeResized();
}

bool ButtonModel::IsHideOnDeleteInEditor() const
{
    return !ButtonStripSize();
}

} // namespace PVA::Core::Models
