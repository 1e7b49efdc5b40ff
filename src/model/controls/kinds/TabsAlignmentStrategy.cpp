/*
 * Lays out a tabs control: the buttons are sized and placed, and the pages are moved and resized
 * to fit, using the control's inner size, button height and button count.
 */
#include "model/controls/kinds/TabsAlignmentStrategy.h"

#include "model/controls/kinds/AlignButtons.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsModel.h"

#include <algorithm>

namespace PVA::Core::Models {

void TabsAlignmentStrategy::Align()
{
    AlignButton();
    AlignTabs();
    // The buttons are aligned again once the pages have their new place and size.
    AlignButton();
}

void TabsAlignmentStrategy::AlignButton()
{
    AlignButtons(TabsModel_.Buttons(), [this] { return CalculateButtonSize(); },
        [this](int index) { return GetButtonPosition(index); });
}

void TabsAlignmentStrategy::AlignTabs()
{
    for (const auto& tab : TabsModel_.Tabs()) {
        tab->MoveForce(GetTabsStartCorner());
        tab->ResizeOuter(CalculateTabSize());
    }
}

float TabsAlignmentStrategy::Width() const
{
    return TabsModel_.InnerSize().Value().width;
}

float TabsAlignmentStrategy::Height() const
{
    return TabsModel_.InnerSize().Value().height;
}

float TabsAlignmentStrategy::Strip() const
{
    return TabsModel_.ButtonHeight();
}

float TabsAlignmentStrategy::ButtonCount() const
{
    // Counting at least one button keeps a division by this number valid: no buttons give 1, three
    // give 3.
    return static_cast<float>(std::max<std::size_t>(TabsModel_.Buttons().size(), 1));
}

} // namespace PVA::Core::Models
