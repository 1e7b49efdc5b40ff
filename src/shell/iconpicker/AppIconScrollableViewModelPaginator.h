#pragma once

#include "shell/iconpicker/AppIconPickerMenuItemViewModel.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The window of icons the icon picker holds at once over the filtered icon names: 65 from `Skip`,
// moved a row at a time as the grid scrolls, so a library of any size keeps only a window's views.
class AppIconScrollableViewModelPaginator {
public:
    static constexpr int MAX_MENU_ITEMS = 65;
    // The names matching a filter (case-insensitive substring; all for an empty filter), in order.
    using FilteredNames = std::function<std::vector<std::string>(const std::string& filter)>;

    AppIconScrollableViewModelPaginator(FilteredNames names, int maxItems, int columns, std::string filter);

    int Skip() const { return skip_; }
    int Take() const { return take_; }
    int MaxItems() const { return maxItems_; }
    int AdditionalTakePerScroll() const { return additionalTakePerScroll_; }
    void SetSkip(int skip) { skip_ = skip; }
    // With no filter, the window that holds the icon at `index` about in its middle, from the
    // start of a row; near the library's end, the window that ends there.
    void CentreOn(int index);

    // The window's icons, each with its index in the filtered list.
    std::vector<AppIconPickerMenuItemViewModel> TakeItemModels() const;
    // Follows a scroll of the grid's content to `y` (from `previousY`): near the window's end it
    // moves one row on, two rows or more short of it one row back. True when the window moved.
    bool OnContentScrolled(float y, float previousY, float visibleHeight, float rowStep);

private:
    FilteredNames names_;
    int skip_ = 0;
    int take_ = MAX_MENU_ITEMS;
    int maxItems_;
    int additionalTakePerScroll_;
    std::string filter_;
};

} // namespace PVA::GUI
