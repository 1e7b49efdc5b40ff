// The plugin list row on the headless scene: the text and icon of each catalogue entry kind, the
// sideways scroll of a text wider than its row, the buttons of an enabled row, and a picture of
// rows in their list (build/screenshots/kit/): rows alone, as no page of
// the app shows this list.
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "menus/MenuViewParts.h"
#include "menus/plugins/PluginScrollItemFacade.h"
#include "menus/plugins/PluginScrollItemView.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/GuiRect.h"
#include "presentation/images/SpriteFiles.h"
#include "shell/images/ImageProvider.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PluginScrollItemTest {
namespace {

using PVA::GUI::PluginScrollItemFacade;
using PVA::GUI::PluginScrollItemView;
using PVA::Network::NetworkPluginCategoryModel;
using PVA::Network::NetworkPluginModel;
using PVA::Network::NetworkPluginParamsModel;

// Builds small catalogue entries by hand, turns each into a row copied from one template, and
// reads the text, sprite and enabled flags back from the row's view. The helpers fill in just the
// fields a test needs, and the fixture owns the scene, the list and the template that rows are
// copied from. A row asks for its icon through a callback that notes the file name in asked_, so a
// test can check the request as well as the picture that results. The scroll and picture tests
// also step the harness, because their rows must be laid out first.
std::shared_ptr<NetworkPluginCategoryModel> Category(const std::string& name, int subCategories, int plugins)
{
    auto category = std::make_shared<NetworkPluginCategoryModel>();
    category->PluginCategoryName = name;
    for (int i = 0; i < subCategories; ++i) {
        category->SubCategories.push_back(std::make_shared<NetworkPluginCategoryModel>());
    }
    for (int i = 0; i < plugins; ++i) {
        category->Plugins.push_back(std::make_shared<NetworkPluginModel>());
    }
    return category;
}

// A child holds its parent weakly: the parents live as long as the test program.
std::vector<std::shared_ptr<NetworkPluginCategoryModel>>& Parents()
{
    // Made on the first call and shared by the whole test program. Nothing here takes an entry
    // out, so it only grows.
    static std::vector<std::shared_ptr<NetworkPluginCategoryModel>> parents;
    return parents;
}

// Links both ways: the parent holds the sub-category strongly, the sub-category points back
// weakly. Without the push into Parents() the parent would be destroyed on return and the link
// back would be dead before a row could follow it.
std::shared_ptr<NetworkPluginCategoryModel> SubCategory(const std::string& name, int plugins)
{
    auto parent = Category("Parent", 0, 0);
    auto sub = Category(name, 0, plugins);
    sub->SetParent(parent);
    parent->SubCategories.push_back(sub);
    Parents().push_back(parent);
    return sub;
}

std::shared_ptr<NetworkPluginModel> Plugin(const std::string& name)
{
    auto plugin = std::make_shared<NetworkPluginModel>();
    plugin->PluginNameWithIO = name;
    return plugin;
}

// The direction is plain text and decides the icon: "I" leads to a request for
// InputParamDirection.png, while "O" leads to no request at all.
std::shared_ptr<NetworkPluginParamsModel> Param(const std::string& name, const std::string& direction)
{
    auto param = std::make_shared<NetworkPluginParamsModel>();
    param->PluginParamName = name;
    param->PluginParamIODirection = direction;
    return param;
}

// The scene belongs to harness_, which is declared first and so destroyed last; picture_, list_
// and rowTemplate_ all refer into that scene. Keep it first when adding members.
class PluginScrollItemTest : public ::testing::Test {
protected:
    PluginScrollItemTest()
    {
        // Anchored from corner to corner with no size of its own, the list covers the root canvas
        // and follows a change of screen size.
        list_ = &PVA::GUI::GuiRect::Create(harness_.GetScene(), "PluginList", harness_.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        PVA::GUI::MenuViewParts::Fill(*list_, PVA::GUI::MenuViewParts::Background);
        auto& rows = list_->AddComponent<engine::VerticalLayoutGroup>();
        // The list sets the width of its rows but leaves their height alone, so a row keeps the
        // height of the template and a few rows are not stretched to fill the column.
        rows.SetChildControlWidth(true);
        rows.SetChildControlHeight(false);
        rows.SetChildForceExpandHeight(false);
        rows.SetSpacing(PVA::GUI::MenuViewParts::Px(1));
        // The template hangs under the root canvas and not under the list, so it takes no place
        // among the rows. The picture given here is the one a row keeps when its entry asks for no
        // other.
        rowTemplate_ = &PluginScrollItemView::Build(harness_.GetScene(), harness_.RootCanvas(), files_.Get("PluginGroup.png"));
    }
    // Copies the template into the list and binds a new facade to the copy. The caller owns the
    // facade, the scene owns the view. The picture callback captures the fixture, so a row must
    // not outlive it.
    std::unique_ptr<PluginScrollItemFacade> Row(const PluginScrollItemFacade::Entity& entity, bool enabled = false)
    {
        auto& view = harness_.GetScene().Instantiate(*rowTemplate_, list_);
        // The name is noted before the lookup, so a file that cannot be found still counts as
        // asked for.
        PluginScrollItemFacade::Services services{&images_, [this](const std::string& file) -> std::shared_ptr<const engine::Sprite> {
                                                      asked_.push_back(file);
                                                      return files_.Get(file);
                                                  },
                                                  &harness_.GetScheduler()};
        return std::make_unique<PluginScrollItemFacade>(std::vector<std::string>{}, false, *list_, view, entity, PVA::Network::PluginParamDirection::None,
                                                        services, enabled);
    }
    static std::string Text(const PluginScrollItemFacade& row) { return row.View()->Content.Get()->GetText(); }

    engine::SceneHarness harness_;
    pva_test::PhonePicture picture_{harness_.GetScene()};
    // The shipped pictures.
    PVA::GUI::ImageProvider images_{{"PluginGroup.png", "Plugin.png", "InputParamDirection.png"}};
    PVA::GUI::SpriteFiles files_{nullptr, std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons"};
    engine::SceneObject* list_ = nullptr;
    PluginScrollItemView* rowTemplate_ = nullptr;
    // File names in the order the rows asked for them. The template's own picture is fetched
    // straight from files_ in the constructor and does not appear here.
    std::vector<std::string> asked_;
};

// Each kind of entry shows its text and its icon: categories keep the row's own picture, a plugin
// and a parameter get theirs from the shipped list (a direction the list lacks keeps the row's);
// a category counts its sub-categories when it has any, else its plugins; a nameless entry shows
// "Null".
TEST_F(PluginScrollItemTest, EachEntryKindShowsItsTextAndIcon)
{
    // In each case icons is the exact list of requests, where empty means none may be made, and
    // picture is the sprite's name without its extension. Category("Media", 2, 5) has both kinds
    // of children and must count the 2 sub-categories; Category("Lights", 0, 5) has none and falls
    // back to its 5 plugins.
    const struct {
        PluginScrollItemFacade::Entity entity;
        std::string text;
        std::vector<std::string> icons;
        std::string picture;
    } cases[] = {
        {Category("Media", 2, 5), "Media (2)", {}, "PluginGroup"},
        {Category("Lights", 0, 5), "Lights (5)", {}, "PluginGroup"},
        {Category("", 0, 0), "Null (0)", {}, "PluginGroup"},
        {SubCategory("Players", 3), "Players (3)", {}, "PluginGroup"},
        {Plugin("Volume [in/out]"), "Volume [in/out]", {"Plugin.png"}, "Plugin"},
        {Plugin(""), "Null", {"Plugin.png"}, "Plugin"},
        {Param("Level", "I"), "Level", {"InputParamDirection.png"}, "InputParamDirection"},
        {Param("Mute", "O"), "Mute", {}, "PluginGroup"},
    };
    for (const auto& c : cases) {
        // The fixture serves all the cases, so requests of the previous entry would otherwise be
        // compared with this one's list.
        asked_.clear();
        const auto row = Row(c.entity);
        EXPECT_EQ(Text(*row), c.text);
        // Compares the whole list, so a second request for the same file fails as well as a wrong
        // one.
        EXPECT_EQ(asked_, c.icons) << c.text;
        const auto& sprite = row->View()->Img.Get()->GetSprite();
        // A missing sprite reads as "none", which gives a failed comparison instead of a null
        // dereference.
        EXPECT_EQ(sprite ? sprite->name : "none", c.picture) << c.text;
        EXPECT_TRUE(row->View()->Img.Get()->Owner().ActiveSelf()) << c.text;
        EXPECT_TRUE(row->View()->Background.Get()->Enabled()) << "a row not enabled shows its ground";
        row->Dispose();
    }
}

// Only an enabled row answers its buttons: forward selects, the body clicks.
TEST_F(PluginScrollItemTest, OnlyAnEnabledRowAnswersItsButtons)
{
    for (const bool enabled : {false, true}) {
        const auto row = Row(Plugin("Volume"), enabled);
        std::vector<std::string> calls;
        row->OnSelect = [&](const PluginScrollItemFacade::Entity&) { calls.push_back("select"); };
        row->OnClick = [&](const PluginScrollItemFacade::Entity&) { calls.push_back("click"); };
        // Both buttons are invoked directly, with no pointer involved. Forward comes first, so an
        // enabled row must give "select" and then "click", and a disabled one an empty list.
        row->View()->Forward.Get()->OnClick.Invoke();
        row->View()->Body.Get()->OnClick.Invoke();
        EXPECT_EQ(calls, (enabled ? std::vector<std::string>{"select", "click"} : std::vector<std::string>{})) << enabled;
        // The ground is the reverse of the enabled state: shown on a disabled row, switched off on
        // an enabled one.
        EXPECT_EQ(row->View()->Background.Get()->Enabled(), !enabled);
        row->Dispose();
    }
}

// A text wider than its row scrolls once the one-second check has run; one that fits does not.
TEST_F(PluginScrollItemTest, OnlyATextWiderThanItsRowScrolls)
{
    const auto fits = Row(Plugin("Volume"));
    const auto wide = Row(Plugin(std::string(200, 'W')));
    // Lets the layout run before the width is read, as the rows get their width from the list.
    harness_.Step(3);
    const float viewport = wide->View()->ScrollRect.Get()->Owner().Transform().GetRect().width;
    // The sizes are set by hand so that the result does not hang on font measurements. With a
    // viewport 300 wide, the one content becomes 900 and the other 100. One viewport serves for
    // both rows because the list gives them the same width.
    wide->View()->Content.Get()->Owner().Transform().SetSizeDelta({viewport * 3, 0});
    fits->View()->Content.Get()->Owner().Transform().SetSizeDelta({viewport / 3, 0});
    // Must cover more than the one-second check: at 60 steps a second, 70 steps last about 1.17
    // seconds.
    harness_.Step(70);
    EXPECT_TRUE(wide->View()->ScrollRect.Get()->Enabled());
    EXPECT_FALSE(fits->View()->ScrollRect.Get()->Enabled());
}

#ifdef PVA_WITH_QT
TEST_F(PluginScrollItemTest, PictureOfRowsInTheirList)
{
    // Holds the facades until both pictures are saved; a row kept only in the loop would lose its
    // facade at once.
    std::vector<std::unique_ptr<PluginScrollItemFacade>> rows;
    for (const auto& entity : std::vector<PluginScrollItemFacade::Entity>{Category("Media", 2, 5), Category("Lights", 0, 4), SubCategory("Players", 3),
                                                                          Plugin("Volume [in/out]"), Param("Level", "I"),
                                                                          Plugin("A plugin with a name far too long for its row to show at once")}) {
        rows.push_back(Row(entity));
    }
    harness_.Step(3);
    EXPECT_TRUE(picture_.Save("kit", "plugin-list-rows-portrait"));
    harness_.GetScene().SetScreenSize({1920, 1080});
    // The new screen size needs steps of its own, or the second picture could still show the
    // portrait layout.
    harness_.Step(3);
    EXPECT_TRUE(picture_.Save("kit", "plugin-list-rows-landscape"));
    EXPECT_EQ(Text(*rows[0]), "Media (2)");
}
#endif

} // namespace
} // namespace PluginScrollItemTest
