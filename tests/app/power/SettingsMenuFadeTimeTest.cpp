/*
 * Checks how the settings menu reads, stores and announces the delay before the screen fades. A
 * text is parsed first, then clamped to 5 to 3600 seconds, saved and sent to subscribers; a text
 * that is no valid delay is dropped before any of that. Reading the saved value applies rules of
 * its own to files edited by hand. The file is removed around each test, since what it holds
 * decides the result.
 */
#include "engine/storage/SaveFileStore.h"
#include "menus/SettingsMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include "support/TempPath.h"

namespace {

using PVA::GUI::SettingsMenu;

class SettingsMenuFadeTimeTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(file_); }
    void TearDown() override { std::filesystem::remove(file_); }

    std::filesystem::path file_ = pva_test::UniqueTempPath("pva_fadetime_test.json");
};

TEST_F(SettingsMenuFadeTimeTest, TheDelayIs30SecondsUntilOneIsSet)
{
    engine::SaveFileStore store(file_);
    SettingsMenu menu(store);
    EXPECT_FLOAT_EQ(menu.GetSavedFadeTimeDelay(), 30.0f);
    store.WriteString("data", "Other", "x"); // the root without the value
    EXPECT_FLOAT_EQ(menu.GetSavedFadeTimeDelay(), 30.0f);
}

// A hand-edited save file gets the same rule as the field that writes the value.
TEST_F(SettingsMenuFadeTimeTest, AStoredDelayOutsideTheFieldsRangeReadsAsTheDefault)
{
    for (const char* stored : {"-100", "1e300", "-0.5"}) {
        {
            // The temporary stream closes the file at the end of the statement, so the store below
            // reads complete content.
            std::ofstream(file_) << "{\"data\":{\"FadeTime\":" << stored << "}}";
        }
        engine::SaveFileStore store(file_);
        EXPECT_FLOAT_EQ(SettingsMenu(store).GetSavedFadeTimeDelay(), 30.0f) << stored;
    }
    // Zero is treated differently from a negative number: it is raised to the minimum of 5 s, not
    // replaced by the default of 30 s.
    std::ofstream(file_) << "{\"data\":{\"FadeTime\":0}}";
    engine::SaveFileStore store(file_);
    EXPECT_FLOAT_EQ(SettingsMenu(store).GetSavedFadeTimeDelay(), SettingsMenu::MinSeconds) << "an edited file is clamped too";
}

TEST_F(SettingsMenuFadeTimeTest, ANumberIsStoredAndAnnouncedEveryTime)
{
    std::vector<float> heard;
    {
        engine::SaveFileStore store(file_);
        SettingsMenu menu(store);
        auto token = menu.FadeTimeDelay().Subscribe([&heard](const float& v) { heard.push_back(v); });
        EXPECT_TRUE(heard.empty()); // nothing before the first set
        menu.OnFadeTimeSet(" 20 ");
        // The same number again is announced again; equal values are not filtered out. The last
        // text, +2.5e1, is read as 25.
        menu.OnFadeTimeSet("20");
        menu.OnFadeTimeSet("+2.5e1");
        EXPECT_EQ(heard, (std::vector<float>{20.0f, 20.0f, 25.0f}));
    }
    // Opened after the first store has gone, so the value can only come from the file.
    engine::SaveFileStore reopened(file_);
    EXPECT_FLOAT_EQ(SettingsMenu(reopened).GetSavedFadeTimeDelay(), 25.0f);
}

TEST_F(SettingsMenuFadeTimeTest, TextsThatAreNotADelayChangeNothing)
{
    engine::SaveFileStore store(file_);
    SettingsMenu menu(store);
    menu.OnFadeTimeSet("15");
    int heard = 0;
    // A value of 15 is already present, so the plain Subscribe could report it at once and spoil
    // the count of changes.
    auto token = menu.FadeTimeDelay().SubscribeSkipCurrent([&heard](const float&) { ++heard; });
    // Covers blanks, units, a decimal comma, negative and non-finite numbers. 1e99 is too large
    // for a float and is rejected, whereas 1e9 fits and is clamped in the next test.
    for (const char* text : {"", "   ", "abc", "20s", "1,5", "-5", "inf", "nan", "1e99"}) {
        menu.OnFadeTimeSet(text);
        EXPECT_FLOAT_EQ(menu.GetSavedFadeTimeDelay(), 15.0f) << text;
    }
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(SettingsMenu::ParseSeconds("\t7\n"), std::optional<float>(7.0f));
}

TEST_F(SettingsMenuFadeTimeTest, ADelayOutsideTheRangeIsClampedToIt)
{
    engine::SaveFileStore store(file_);
    SettingsMenu menu(store);
    // Pairs of text and kept value: 4.9 is raised to 5, 86400 is cut to 3600, and the bounds
    // themselves stay as they are. The saved and the announced value must agree.
    const struct {
        const char* text;
        float kept;
    } cases[] = {{"0", 5}, {"4.9", 5}, {"5", 5}, {"12.5", 12.5f}, {"3600", 3600}, {"86400", 3600}, {"1e9", 3600}};
    for (const auto& c : cases) {
        menu.OnFadeTimeSet(c.text);
        EXPECT_FLOAT_EQ(menu.GetSavedFadeTimeDelay(), c.kept) << c.text;
        EXPECT_FLOAT_EQ(menu.FadeTimeDelay().Value(), c.kept) << c.text;
    }
}

} // namespace
