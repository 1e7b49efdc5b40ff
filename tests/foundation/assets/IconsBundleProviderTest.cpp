/*
 * Checks a provider of SVG icons against a temporary folder with three small icons, and then
 * against the icons the app ships. The fixture writes the folder before a test body runs and
 * deletes it afterwards, so a test may remove or add files freely. The tests load a bundle from a
 * path, hand it to a provider and query that provider for names, filtered pages and sprites. The
 * background test also needs a current scheduler, whose frames it runs by hand until the callback
 * arrives. The shipped-icon test goes through the process-wide asset path instead.
 */
#include "engine/loop/Scheduler.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/StreamingAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using PVA::Core::Utils::IconsBundleProvider;
using PVA::Core::Utils::SvgIconBundle;

const std::filesystem::path kShippedIcons = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons";

// A bundle of a few icons in a temporary folder.
class IconsBundleProviderTest : public ::testing::Test {
protected:
    IconsBundleProviderTest()
    {
        std::filesystem::create_directories(folder);
        // The mixed case is deliberate input: a plain byte comparison puts 'A' before 'a', so
        // Action_Done.svg sorts ahead of action_delete.svg.
        for (const char* name : {"content_add.svg", "action_delete.svg", "Action_Done.svg"}) {
            // The temporary stream closes at the end of this statement, so the file is complete on
            // disk before a test loads the folder.
            std::ofstream(folder / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 32"/>)";
        }
        std::ofstream(folder / "LICENSE") << "not an icon";
    }
    ~IconsBundleProviderTest() override { std::filesystem::remove_all(folder); }

    // This initializer runs before the constructor body, which already needs the path. The test
    // name in it keeps the tests of this fixture out of each other's folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("pva-icons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(IconsBundleProviderTest, ListsSvgFilesInNameOrder)
{
    IconsBundleProvider provider(SvgIconBundle::Load(folder));
    EXPECT_EQ(provider.GetAllIconNames(),
              (std::vector<std::string>{"Action_Done.svg", "action_delete.svg", "content_add.svg"}));
    EXPECT_EQ(provider.GetIconIndex("content_add.svg"), 2);
    // An index of 0 therefore does not prove that the name exists.
    EXPECT_EQ(provider.GetIconIndex("missing.svg"), 0) << "same as the first icon";
}

TEST_F(IconsBundleProviderTest, FiltersIgnoringCaseAndPages)
{
    IconsBundleProvider provider(SvgIconBundle::Load(folder));
    EXPECT_EQ(provider.GetAllIconNamesCountWithFilter(""), 3);
    EXPECT_EQ(provider.GetAllIconNamesCountWithFilter("ACTION"), 2);
    // The arguments are skip, take and filter. "action" matches Action_Done.svg and
    // action_delete.svg; skipping one leaves the second, and a take of 5 may exceed what is left.
    EXPECT_EQ(provider.GetAllIconNamesWithFilter(1, 5, "action"), (std::vector<std::string>{"action_delete.svg"}));
    EXPECT_EQ(provider.GetAllIconNamesWithFilter(0, 1, ""), (std::vector<std::string>{"Action_Done.svg"}));
    EXPECT_TRUE(provider.GetAllIconNamesWithFilter(2, 5, "action").empty()) << "skip beyond the matches";
    EXPECT_TRUE(provider.GetAllIconNamesWithFilter(0, 5, "zzz").empty());
}

TEST_F(IconsBundleProviderTest, FindsIconsByNameAndRemembersEveryAnswer)
{
    IconsBundleProvider provider(SvgIconBundle::Load(folder));
    EXPECT_EQ(provider.GetIconSprite(""), nullptr);
    const auto icon = provider.GetIconSprite("content_add.svg");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size, (engine::Vector2{48, 32}));
    EXPECT_NE(icon->document.find("<svg"), std::string::npos);
    EXPECT_TRUE(provider.IsAssetSprite(icon));
    EXPECT_NE(provider.GetIconSprite("action_done"), nullptr) << "without extension, any case";

    // This miss has to come before the file is written below, because it is the remembered answer
    // that the last check reads back.
    EXPECT_EQ(provider.GetIconSprite("later.svg"), nullptr);
    std::filesystem::remove(folder / "content_add.svg");
    std::ofstream(folder / "later.svg") << "<svg/>";
    EXPECT_EQ(provider.GetIconSprite("content_add.svg"), icon) << "cached";
    EXPECT_EQ(provider.GetIconSprite("later.svg"), nullptr) << "missing once, missing for good";
}

TEST_F(IconsBundleProviderTest, LoadsAllIconsInTheBackgroundOutsideTheCache)
{
    engine::ManualClock clock;
    engine::Scheduler scheduler(clock);
    engine::Scheduler::SetCurrent(&scheduler);
    IconsBundleProvider provider(SvgIconBundle::Load(folder));
    std::vector<IconsBundleProvider::Sprite> loaded;
    bool called = false;
    provider.GetAllIconSprites([&](const auto& icons) {
        loaded = icons;
        called = true;
    });
    // The turn limit makes a callback that never comes fail the test instead of hanging it.
    for (int frame = 0; frame < 10'000'000 && !called; ++frame) {
        scheduler.RunFrame();
        std::this_thread::yield();
    }
    // Cleared before the assertions, since a failed ASSERT returns at once and would leave the
    // global pointer on a destroyed local scheduler.
    engine::Scheduler::SetCurrent(nullptr);
    ASSERT_TRUE(called);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_FALSE(provider.IsAssetSprite(loaded.front()));
}

TEST(ShippedIconsTest, TheAppsIconsAreInTheShippedBundle)
{
    PVA::Core::Utils::StreamingAssets::SetPath(std::filesystem::path(PVA_SOURCE_DIR) / "assets");
    IconsBundleProvider provider;
    // The override is needed only while the provider is constructed; the lookups below must work
    // without it.
    PVA::Core::Utils::StreamingAssets::ResetPath();
    EXPECT_EQ(IconsBundleProvider::Instance(), &provider);
    const auto info = provider.GetIconSprite("action_info_outline.svg");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, (engine::Vector2{24, 24}));
    for (const auto& name : provider.GetAllIconNames()) {
        EXPECT_TRUE(name.ends_with(".svg")) << name;
    }
    EXPECT_GT(provider.GetAllIconNames().size(), 20u);
}

TEST(ShippedIconsTest, AMissingBundleFolderGivesNoIcons)
{
    IconsBundleProvider provider(SvgIconBundle::Load(kShippedIcons / "no-such-folder"));
    EXPECT_TRUE(provider.GetAllIconNames().empty());
    EXPECT_EQ(provider.GetIconSprite("action_info_outline.svg"), nullptr);
}

} // namespace
