#include "runtime/hotkeys/HotkeyCombinationHandler.h"
#include "runtime/hotkeys/HotkeyPluginException.h"
#include "runtime/hotkeys/KeyCodeFactory.h"
#include "runtime/hotkeys/KeystrokeCombinationHandler.h"
#include "runtime/hotkeys/KeystrokePluginException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PVA::Hotkeys;
using Names = std::vector<std::string>;

Names NamesOf(const HotkeyCombinationHandler& handler)
{
    Names names;
    for (std::size_t i = 0; i < handler.GetLength(); ++i) {
        names.push_back(handler.CombinationAt(i));
    }
    return names;
}

struct ParseCase {
    const char* text;
    Names names;
};

class HotkeyParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HotkeyParseTest, ParsesToItsNamesAndPrintsBackToTheSameNames)
{
    const auto handler = HotkeyCombinationHandler::Parse(GetParam().text);
    EXPECT_EQ(NamesOf(handler), GetParam().names);
    EXPECT_EQ(NamesOf(HotkeyCombinationHandler::Parse(handler.GetRawData())), GetParam().names) << handler.GetRawData();
}

INSTANTIATE_TEST_SUITE_P(Table, HotkeyParseTest,
    ::testing::Values(ParseCase{"Ctrl+Shift+A", {"Ctrl", "Shift", "A"}}, ParseCase{"Ctrl+Numpad+", {"Ctrl", "Numpad+"}},
                      ParseCase{"Numpad++A", {"Numpad+", "A"}}, ParseCase{"+", {}}, ParseCase{"", {}}, ParseCase{"+A", {"", "A"}},
                      ParseCase{"Numpad+", {"Numpad+"}}, ParseCase{"Alt+Numpad-+F4", {"Alt", "Numpad-", "F4"}}));

TEST(HotkeyCombinationTest, AFifthNameIsRefusedAndLeavesTheCombinationAsItWas)
{
    try {
        HotkeyCombinationHandler::Parse("Ctrl+Alt+Shift+A+B");
        FAIL() << "five names parsed";
    } catch (const HotkeyPluginException& e) {
        EXPECT_STREQ(e.what(), "Cannot add next combination for already full array!");
    }
    auto handler = HotkeyCombinationHandler::Parse("Ctrl+Alt+Shift+A");
    EXPECT_THROW(handler.AddCombination("B"), HotkeyPluginException);
    EXPECT_THROW(handler.InsertCombination("B", 0), HotkeyPluginException);
    EXPECT_EQ(handler.GetRawData(), "Ctrl+Alt+Shift+A");
}

TEST(HotkeyCombinationTest, EditsByIndexAndByName)
{
    auto handler = HotkeyCombinationHandler::Parse("Ctrl+A");
    EXPECT_EQ(handler.CombinationAt(5), "") << "past the end is empty, not an error";
    handler.InsertCombination("Shift", 1);
    EXPECT_EQ(handler.GetRawData(), "Ctrl+Shift+A");
    EXPECT_TRUE(handler.ContainsCombination("Shift"));
    EXPECT_FALSE(handler.ContainsCombination("shift"));
    EXPECT_TRUE(handler.RemoveCombination(std::string("Shift")));
    EXPECT_FALSE(handler.RemoveCombination(std::string("Shift")));
    EXPECT_THROW(handler.RemoveCombination(2), std::out_of_range);
    EXPECT_THROW(handler.RemoveCombination(-1), std::out_of_range);
    handler.RemoveCombination(0);
    EXPECT_EQ(handler.GetRawData(), "A");
    handler.RemoveAll();
    EXPECT_EQ(handler.GetRawData(), "");
    EXPECT_EQ(handler.GetCapacity(), 4u);
}

TEST(KeyCodeFactoryTest, AcceptsOnlyItsOwnNamesAndKnowsTheBasicCharacters)
{
    EXPECT_EQ(KeyCodeFactory::GetAllKeys(false).size(), 109u);
    EXPECT_EQ(KeyCodeFactory::GetAllKeys(false)[36], "Enter");
    EXPECT_EQ(KeyCodeFactory::GetAllKeys(false)[108], "Shift");
    for (const char* name : {"A", "0", "Numpad+", "Numpad_Enter", "\\", "`", "PrnScr", "F12"}) {
        EXPECT_TRUE(KeyCodeFactory::Contains(name)) << name;
    }
    for (const char* name : {"a", "F13", "Numpad10", "ctrl", ""}) {
        EXPECT_FALSE(KeyCodeFactory::Contains(name)) << name;
    }
    for (const char* name : {"a", "Z", "1", "2"}) {
        EXPECT_TRUE(KeyCodeFactory::IsBasicCharacter(name)) << name;
    }
    for (const char* name : {"3", "F1", "Ctrl"}) {
        EXPECT_FALSE(KeyCodeFactory::IsBasicCharacter(name)) << name;
    }
}

TEST(KeyCodeFactoryTest, SortedKeysGoByFirstCharacterAndKeepTheCatalogueOrderWithin)
{
    const auto& sorted = KeyCodeFactory::GetAllKeys(true);
    ASSERT_EQ(sorted.size(), 109u);
    EXPECT_EQ((Names{sorted[0], sorted[1], sorted[2]}), (Names{"'", ",", "-"}));
    const auto a = std::find(sorted.begin(), sorted.end(), "A");
    ASSERT_NE(a, sorted.end());
    EXPECT_EQ((Names{*a, *(a + 1), *(a + 2)}), (Names{"A", "App", "Alt"}));
}

TEST(KeystrokeCombinationTest, HoldsTwentyTextsAndForgetsTheLast)
{
    KeystrokeCombinationHandler keystrokes;
    EXPECT_THROW(keystrokes.RemoveLastCombination(), KeystrokePluginException);
    for (int i = 0; i < 20; ++i) {
        keystrokes.AddNextCombination(i == 19 ? "Z" : "a");
    }
    EXPECT_THROW(keystrokes.AddNextCombination("b"), KeystrokePluginException);
    EXPECT_EQ(keystrokes.GetRawData(), std::string(19, 'a') + "Z");
    keystrokes.RemoveLastCombination();
    EXPECT_EQ(keystrokes.GetRawData(), std::string(19, 'a'));
    EXPECT_EQ(keystrokes.GetLength(), 19u);
}

} // namespace
