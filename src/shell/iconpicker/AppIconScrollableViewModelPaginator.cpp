#include "shell/iconpicker/AppIconScrollableViewModelPaginator.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

AppIconScrollableViewModelPaginator::AppIconScrollableViewModelPaginator(FilteredNames names, int maxItems, int columns, std::string filter)
    : names_(std::move(names)), maxItems_(maxItems), additionalTakePerScroll_(std::max(columns, 1)), filter_(std::move(filter))
{
}

void AppIconScrollableViewModelPaginator::CentreOn(int index)
{
    const int half = MAX_MENU_ITEMS / 2;
    const int columns = additionalTakePerScroll_;
    const int start = index >= half ? index - half : 0;
    // From the start of a row, and no later than the row that still takes the window to the
    // library's end: a window cut mid-row, or ending short of the last rows the grid scrolls to,
    // left a hole above the icons in sight.
    const int last = std::max(0, (maxItems_ - MAX_MENU_ITEMS + columns - 1) / columns * columns);
    skip_ = std::min(start - start % columns, last);
}

std::vector<AppIconPickerMenuItemViewModel> AppIconScrollableViewModelPaginator::TakeItemModels() const
{
    std::vector<AppIconPickerMenuItemViewModel> models;
    const auto names = names_ ? names_(filter_) : std::vector<std::string>{};
    for (int i = skip_; i < static_cast<int>(names.size()) && i < skip_ + take_; ++i) {
        models.emplace_back(i, names[static_cast<std::size_t>(i)]);
    }
    return models;
}

bool AppIconScrollableViewModelPaginator::OnContentScrolled(float y, float previousY, float visibleHeight, float rowStep)
{
    if (rowStep <= 0) {
        return false;
    }
    const int columns = additionalTakePerScroll_;
    // Icons up to the bottom of the visible area.
    const int shown = columns * static_cast<int>(std::ceil((std::abs(y) + visibleHeight) / rowStep));
    const int remaining = skip_ + take_ - shown;
    if (std::abs(y) > std::abs(previousY)) {
        if (remaining <= columns && skip_ + columns + take_ <= maxItems_) {
            skip_ += columns;
            return true;
        }
    } else if (remaining >= 2 * columns && skip_ > 0) {
        skip_ = std::max(skip_ - columns, 0);
        return true;
    }
    return false;
}

} // namespace PVA::GUI
