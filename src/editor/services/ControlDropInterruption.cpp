/*
 * Decides whether dropping a control on a grid must be stopped, and reports the reason through an
 * out parameter. The rules run in a fixed order and the first match wins: toggle bar, tabs, then a
 * locked target.
 */
#include "editor/services/ControlDropInterruption.h"

#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"

#include <algorithm>

namespace PVA::Core::Services {
namespace {

using Models::ControlType;

// The control itself or its nearest ancestor of that type.
std::shared_ptr<Models::ControlModel> FirstInChain(const std::shared_ptr<Models::ControlModel>& control, ControlType type)
{
    for (const auto& link : control->ParentTree()) {
        if (link->GetControlType() == type) {
            return link;
        }
    }
    return nullptr;
}

int ButtonCount(const Models::ControlModel& owner)
{
    // Only direct children count; buttons nested deeper do not.
    const auto& children = owner.Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const auto& child) { return child->GetControlType() == ControlType::Button; }));
}

} // namespace

bool ControlDropInterruption::IsNeedToInterrupt(const ControlPtr& control, const ControlPtr& gridUnder, ControlDropInterruptionType& type) const
{
    // The reason is written on every path, but it has a meaning only when the result is true.
    type = ControlDropInterruptionType::DragLastFromToggleBar;
    if (!control || !gridUnder) {
        return false;
    }
    // A bar with one button stops the drag; with two, the checks go on.
    if (const auto toggleBar = FirstInChain(control, ControlType::ToggleBar); toggleBar && ButtonCount(*toggleBar) < 2) {
        return true;
    }
    type = ControlDropInterruptionType::DragBetweenTabs;
    const auto tab = FirstInChain(control, ControlType::Tab);
    const auto tabUnder = FirstInChain(gridUnder, ControlType::Tab);
    // Both ends must lie in a tab, so a drop outside any tab passes this test.
    if (tab && tabUnder && tab != tabUnder) {
        return true;
    }
    // The last button of a tabs control is reported as DragBetweenTabs too.
    if (const auto tabs = FirstInChain(control, ControlType::Tabs); tabs && ButtonCount(*tabs) <= 1) {
        return true;
    }
    if (Models::ControlModelExtensions::IsLocked(gridUnder)) {
        type = ControlDropInterruptionType::UnderControlLocked;
        return true;
    }
    // Undoes the DragBetweenTabs set above, so both false results carry the same value.
    type = ControlDropInterruptionType::DragLastFromToggleBar;
    return false;
}

} // namespace PVA::Core::Services
