// The icon picker's window over a large library: opened about the marked icon, moved a row at a
// time as the grid scrolls towards either end, never past the library's end, and filtered.
#include "shell/iconpicker/AppIconScrollableViewModelPaginator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace IconPickerWindowTest {
namespace {

using PVA::GUI::AppIconScrollableViewModelPaginator;

std::vector<std::string> Library(const std::string& filter)
{
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) {
        std::string name = (i % 5 == 0 ? "Arrow_" : "icon_") + std::to_string(i);
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find(filter) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(IconPickerWindowTest, TheWindowOpensAboutTheMarkedIcon)
{
    struct Case {
        int marked;
        int first;
        int last;
    };
    for (const Case& c : std::vector<Case>{{100, 68, 132}, {10, 0, 64}, {32, 0, 64}, {499, 436, 499}, {480, 436, 499}, {101, 68, 132}}) {
        AppIconScrollableViewModelPaginator window(Library, 500, 4, "");
        window.CentreOn(c.marked);
        const auto models = window.TakeItemModels();
        ASSERT_FALSE(models.empty());
        EXPECT_EQ(models.front().Index, c.first) << c.marked;
        EXPECT_EQ(models.back().Index, c.last) << c.marked;
        EXPECT_LE(models.size(), 65u);
        EXPECT_EQ(models.front().Index % 4, 0) << c.marked << ": the window starts a row";
    }
}

TEST(IconPickerWindowTest, ScrollingMovesTheWindowARowAtATimeWithinTheLibrary)
{
    const float row = 100; // icon side and spacing
    const float visible = 800;
    AppIconScrollableViewModelPaginator window(Library, 500, 4, "");
    // Down to where the window's last row comes into view: one row on.
    EXPECT_FALSE(window.OnContentScrolled(-300, 0, visible, row)) << "far from the window's end";
    EXPECT_TRUE(window.OnContentScrolled(-1500, -300, visible, row));
    EXPECT_EQ(window.Skip(), 4);
    // Back up: two rows or more short of the end moves the window one row back.
    EXPECT_TRUE(window.OnContentScrolled(-300, -1500, visible, row));
    EXPECT_EQ(window.Skip(), 0);
    EXPECT_FALSE(window.OnContentScrolled(-100, -300, visible, row)) << "not before the library's start";

    window.SetSkip(500 - 65);
    EXPECT_FALSE(window.OnContentScrolled(-99999, -1500, visible, row)) << "not past the library's end";
    EXPECT_EQ(window.Skip(), 435);
}

TEST(IconPickerWindowTest, AFilterKeepsTheMatchingNamesInOrderWithTheirFilteredIndices)
{
    AppIconScrollableViewModelPaginator window(Library, 500, 4, "arrow");
    const auto models = window.TakeItemModels();
    ASSERT_EQ(models.size(), 65u);
    EXPECT_EQ(models[0].IconName, "Arrow_0");
    EXPECT_EQ(models[1].IconName, "Arrow_5");
    EXPECT_EQ(models[1].Index, 1);
}

} // namespace
} // namespace IconPickerWindowTest
