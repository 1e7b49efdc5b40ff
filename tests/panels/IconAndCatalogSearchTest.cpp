// The action bar's search in the composed editor, used with a finger and the keyboard: typed into
// the icon picker's and the plugin catalog's search field, it leaves only what matches; and the
// icon picker opened on a marked icon shows that icon, wherever it is in the library. Pictures of
// both at the phone's density (build/screenshots/search/).
#include "PanelsFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/input/KeyPress.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "toolkit/gui/UiLabel.h"

#ifdef PVA_WITH_QT
#include "support/PixelContrast.h"

#include <QImage>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace IconAndCatalogSearchTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ActionBarComponentType;
using PVA::GUI::ActionBarStateType;

class SearchTest : public pva_test::PanelsFixture {
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        PutConnectionScreenAway();
        CloseToasts();
        ASSERT_TRUE(UseStubCatalog());
    }

public:
    PVA::GUI::ActionBarStateController& Bar() { return container_->Resolve<PVA::GUI::ActionBarStateController>(); }
    PVA::GUI::ActionBarComponentView& BarPart(ActionBarComponentType type)
    {
        return *container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(type);
    }
    PVA::GUI::AppIconPickerMenuController& Picker() { return container_->Resolve<PVA::GUI::AppIconPickerMenuController>(); }
    PVA::GUI::AppIconPickerMenuView& Sheet() { return container_->Resolve<PVA::GUI::AppIconPickerMenuView>(); }
    // A finger on the bar's part, which must be shown; then the sheets slide.
    void TapBar(ActionBarComponentType type)
    {
        scene_.ForceUpdateCanvases();
        auto& part = BarPart(type);
        ASSERT_TRUE(part.Owner().ActiveInHierarchy()) << "the bar shows part " << static_cast<int>(type);
        Tap(Centre(part.Owner()));
        Frames(40);
    }
    // The widget's icon in the editor's bar opens the picker.
    void OpenIconPicker() { ASSERT_NO_FATAL_FAILURE(TapBar(ActionBarComponentType::WidgetIcon)); }
    // The title's text attribute linked from a plugin: its field opens the catalog.
    void OpenCatalog()
    {
        const auto text = Control("h-title")->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
        ASSERT_NE(text, nullptr);
        Select({"h-title"});
        Open(text);
        Command("edit_control_attribute_mode", "FromPlugin");
        Frames(2);
        auto* selector = Shown<PVA::GUI::PluginSelectorPanelView>();
        ASSERT_NE(selector, nullptr);
        Click(selector->PluginField().FieldButton());
        Frames(40);
        ASSERT_EQ(container_->Resolve<PVA::GUI::DropdownMenuStateController>().CurrentType(), PVA::GUI::DropdownMenuStateType::PluginCatalog);
    }
    // The keyboard that opened for the focused search field takes the text, a key at a time;
    // then typing pauses.
    void Type(const std::string& text)
    {
        ASSERT_TRUE(keyboard_.Visible()) << "the search field has the keyboard";
        for (const char c : text) {
            keyboard_.HandleKey(engine::KeyPress{engine::KeyPress::Key::Text, std::string(1, c)});
            Frames(2);
        }
        Frames(60);
    }
    std::vector<std::string> IconsShown()
    {
        std::vector<std::string> names;
        for (const auto* item : Sheet().MenuItems) {
            if (item->Owner().ActiveInHierarchy()) {
                names.push_back(item->Model()->IconName);
            }
        }
        return names;
    }
    // The shown matches' drawn parts: the icons, or the rows' captions.
    std::vector<const engine::SceneObject*> IconsDrawn()
    {
        std::vector<const engine::SceneObject*> drawn;
        for (const auto* item : Sheet().MenuItems) {
            if (item->Owner().ActiveInHierarchy()) {
                drawn.push_back(&item->Owner());
            }
        }
        return drawn;
    }
    std::vector<const engine::SceneObject*> CaptionsDrawn()
    {
        std::vector<const engine::SceneObject*> drawn;
        for (const auto* row : container_->Resolve<PVA::GUI::PluginCatalogMenuController>().View().MenuItems()) {
            drawn.push_back(&row->Label().Owner());
        }
        return drawn;
    }
    std::vector<std::string> RowsShown()
    {
        std::vector<std::string> texts;
        for (const auto* row : container_->Resolve<PVA::GUI::PluginCatalogMenuController>().View().MenuItems()) {
            texts.push_back(row->Label().GetText());
        }
        return texts;
    }
    // The marked icon's view lies inside the grid's viewport.
    bool OnScreen(const PVA::GUI::AppIconPickerMenuIconView& icon)
    {
        scene_.ForceUpdateCanvases();
        const auto box = icon.Owner().Transform().GetWorldCorners();
        const auto view = Sheet().ScrollView.Get()->Owner().Transform().GetWorldCorners();
        return box[0].y >= view[0].y - 0.5f && box[2].y <= view[2].y + 0.5f && box[0].x >= view[0].x - 0.5f && box[2].x <= view[2].x + 0.5f;
    }

    engine::SoftKeyboard keyboard_;
};

struct SearchCase {
    const char* name;
    std::function<void(SearchTest&)> open;
    const char* typed;
    std::function<std::vector<std::string>(SearchTest&)> shown;
    std::vector<std::string> expected;
    // What a match draws, and the contrast it makes against what is under it.
    std::function<std::vector<const engine::SceneObject*>(SearchTest&)> drawn;
    double contrast;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class SearchCases : public SearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchCases, TheBarsSearchIconOpensTheFieldAndTypingLeavesOnlyWhatMatches)
{
    const SearchCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    const auto before = c.shown(*this);
    ASSERT_GT(before.size(), c.expected.size()) << "more than the matches show before the search";
    ASSERT_NO_FATAL_FAILURE(TapBar(ActionBarComponentType::SearchIcon));
    EXPECT_EQ(Bar().CurrentType(), ActionBarStateType::Search);
    EXPECT_TRUE(BarPart(ActionBarComponentType::SearchInput).Owner().ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Type(c.typed));
    EXPECT_EQ(BarPart(ActionBarComponentType::SearchInput).InputText(), c.typed);
    EXPECT_EQ(c.shown(*this), c.expected) << "typed " << c.typed;
    // The bar makes room for the search: no title under it, and the typed text stands on the
    // bar's middle line, right of the magnifier.
    EXPECT_FALSE(BarPart(ActionBarComponentType::Title).Owner().ActiveInHierarchy()) << "no title under the search";
    const auto* typed = BarPart(ActionBarComponentType::SearchInput).Label.Get();
    ASSERT_NE(typed, nullptr);
    scene_.ForceUpdateCanvases();
    const auto bar = container_->Resolve<PVA::GUI::ActionBarView>().Owner().Transform().GetWorldCorners();
    const auto field = typed->Owner().Transform().GetWorldCorners();
    float low = bar[2].y;
    float high = bar[0].y;
    for (float y = bar[0].y; y <= bar[2].y; y += 1) {
        for (float x = field[0].x; x <= field[2].x; x += 2) {
            if (typed->FindCharacterAt({x, y}) == 0) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
    }
    ASSERT_LE(low, high) << "the first typed letter is drawn in the bar";
    const float barHeight = bar[2].y - bar[0].y;
    EXPECT_NEAR((low + high) / 2, (bar[0].y + bar[2].y) / 2, barHeight * 0.1F) << "the typed text is centred in the bar's height";
    const auto magnifier = BarPart(ActionBarComponentType::SearchIcon).Owner().Transform().GetWorldCorners();
    EXPECT_GE(field[0].x, magnifier[2].x - 0.5F) << "the typed text starts right of the magnifier";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(picture_->Save("search", std::string(c.name) + "-filtered"));
    // A match is drawn to be read, not in the grey of what cannot be picked.
    const QImage& drawn = picture_->Render();
    for (const auto* part : c.drawn(*this)) {
        const auto box = part->Transform().GetWorldCorners();
        EXPECT_GE(pva_test::ContrastInBox(drawn, box[0].x, box[0].y, box[2].x, box[2].y), c.contrast) << part->Name();
    }
#endif
    // Cancel leaves the search: everything shows again.
    ASSERT_NO_FATAL_FAILURE(TapBar(ActionBarComponentType::CancelIcon));
    EXPECT_NE(Bar().CurrentType(), ActionBarStateType::Search);
    EXPECT_EQ(c.shown(*this), before);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchCases,
    ::testing::Values(SearchCase{"IconPicker", [](SearchTest& t) { t.OpenIconPicker(); }, "arrow",
                                 [](SearchTest& t) { return t.IconsShown(); }, {"av_play_arrow.svg", "navigation_arrow_back.svg"},
                                 [](SearchTest& t) { return t.IconsDrawn(); }, 3.0},
                      SearchCase{"PluginCatalog", [](SearchTest& t) { t.OpenCatalog(); }, "now p",
                                 [](SearchTest& t) { return t.RowsShown(); }, {"Now playing (B)"},
                                 [](SearchTest& t) { return t.CaptionsDrawn(); }, 4.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The widget's icon set to the library's first, a middle and the last icon: the picker opens
// with that icon marked and in sight.
class MarkedIconCases : public SearchTest, public ::testing::WithParamInterface<int> {};

TEST_P(MarkedIconCases, ThePickerOpensWithTheMarkedIconInSight)
{
    const auto& names = container_->Resolve<PVA::Core::Utils::IconsBundleProvider>().GetAllIconNames();
    ASSERT_GT(names.size(), 65U) << "a library longer than the window";
    const int wanted = GetParam();
    const std::size_t index = wanted < 0 ? names.size() - 1 : static_cast<std::size_t>(wanted) * (names.size() - 1) / 2;
    const std::string marked = names[index];
    // The widget's icon off its catalogue default: the picker marks it.
    ASSERT_TRUE(ReadShippedMacrotypes());
    WidgetIcon("h-title", AttributeType::ImageSource, DynamicValue(marked));
    ASSERT_NO_FATAL_FAILURE(OpenIconPicker());
    ASSERT_EQ(Picker().MarkedIcon(), marked);
    const PVA::GUI::AppIconPickerMenuIconView* view = nullptr;
    for (const auto* item : Sheet().MenuItems) {
        if (item->Model()->IconName == marked) {
            view = item;
        }
    }
    ASSERT_NE(view, nullptr) << marked << " has a view";
    EXPECT_EQ(view->Model()->State(), PVA::GUI::InteractableComponentStateType::Selected);
    EXPECT_TRUE(OnScreen(*view)) << marked << " (index " << index << ") is in sight";
    // What is in sight is drawn: more than a row of icons lies inside the viewport.
    int inSight = 0;
    for (const auto* item : Sheet().MenuItems) {
        inSight += OnScreen(*item) ? 1 : 0;
    }
    EXPECT_GT(inSight, Picker().Columns()) << "the grid around it is filled";
    // Every row any part of which shows is whole: no hole before the window's first icon.
    const int columns = Picker().Columns();
    const auto viewport = Sheet().ScrollView.Get()->Owner().Transform().GetWorldCorners();
    std::map<int, int> tilesOfRow;
    for (const auto* item : Sheet().MenuItems) {
        const auto box = item->Owner().Transform().GetWorldCorners();
        if (item->Owner().ActiveInHierarchy() && box[2].y > viewport[0].y + 0.5f && box[0].y < viewport[2].y - 0.5f) {
            ++tilesOfRow[item->Model()->Index / columns];
        }
    }
    ASSERT_FALSE(tilesOfRow.empty());
    for (const auto& [row, tiles] : tilesOfRow) {
        const int inLibrary = std::min(columns, static_cast<int>(names.size()) - row * columns);
        EXPECT_EQ(tiles, inLibrary) << "row " << row << " of the grid in sight";
    }
    // Nor an empty band over the first row in sight, unless it is the grid's first row: the row
    // above it would be in sight.
    const int topRow = tilesOfRow.begin()->first;
    if (topRow > 0 && tilesOfRow.size() > 1) {
        float top = 0;
        float bottom = 0;
        float nextTop = 0;
        for (const auto* item : Sheet().MenuItems) {
            const auto box = item->Owner().Transform().GetWorldCorners();
            if (item->Model()->Index / columns == topRow) {
                top = box[2].y;
                bottom = box[0].y;
            } else if (item->Model()->Index / columns == topRow + 1) {
                nextTop = box[2].y;
            }
        }
        EXPECT_LE(viewport[2].y - top, bottom - nextTop + 0.5f) << "an empty row over row " << topRow;
    }
#ifdef PVA_WITH_QT
    if (wanted < 0) {
        EXPECT_TRUE(picture_->Save("search", "icon-picker-on-the-last-icon"));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Icons, MarkedIconCases, ::testing::Values(0, 1, -1), [](const auto& info) {
    return info.param == 0 ? std::string("First") : info.param == 1 ? std::string("Middle") : std::string("Last");
});

} // namespace
} // namespace IconAndCatalogSearchTest
