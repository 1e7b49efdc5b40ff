/*
 * Checks a store that keeps parameter items per widget, keyed by control uid and parameter uid.
 * Adding an item with a known pair overwrites the old one in its slot, so order is that of first
 * insertion; removal by control closes the gaps.
 */
#include "network/NetworkControlParametersSystem.h"

#include <gtest/gtest.h>

namespace {

using NetworkCore::ControlParamItem;
using NetworkCore::InfoText;

// Either uid may be absent, which is a different input from an empty string.
ControlParamItem Item(InfoText control, InfoText param, const std::string& value, const std::string& widget = "W")
{
    return ControlParamItem(std::string("L"), widget, std::move(control), std::string("Button"), std::move(param),
                            std::string("General.Enabled"), value, std::string("bool"));
}

TEST(NetworkControlParametersSystemTest, SamePairIsReplacedInPlace)
{
    PVA::Network::NetworkControlParametersSystem system;
    system.SwapWithSameOrAdd(Item("C1", "P1", "1"));
    system.SwapWithSameOrAdd(Item("C2", "P1", "2"));
    system.SwapWithSameOrAdd(Item(std::nullopt, std::nullopt, "3"));
    system.SwapWithSameOrAdd(Item("C1", "P1", "4"));
    // Two absent uids match each other and form a key of their own. The slots go 1, 2, 3, then 4
    // replaces the first and 5 the third, giving 4, 2, 5.
    system.SwapWithSameOrAdd(Item(std::nullopt, std::nullopt, "5"));

    const auto* items = system.TryGetControlParamItemsForThisWidget("W");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> values;
    for (const auto& item : *items) {
        values.push_back(item.ControlParamValue().value_or(""));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"4", "2", "5"}));
    EXPECT_EQ(system.TryGetControlParamItemsForThisWidget("other"), nullptr);
}

TEST(NetworkControlParametersSystemTest, WidgetItemsAndRemovalByControl)
{
    PVA::Network::NetworkControlParametersSystem system;
    EXPECT_TRUE(system.GetWidgetPropertyParamItems("W").empty());

    system.SwapWithSameOrAdd(Item("C1", "P1", "a"));
    system.SwapWithSameOrAdd(Item("C1", "P2", "b"));
    // An empty control uid and an absent one both mark an item as the widget's own.
    system.SwapWithSameOrAdd(Item(std::string(), "P3", "c"));
    system.SwapWithSameOrAdd(Item(std::nullopt, "P4", "d"));

    const auto own = system.GetWidgetPropertyParamItems("W");
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].ControlParamValue(), InfoText("c"));
    EXPECT_EQ(own[1].ControlParamValue(), InfoText("d"));

    // Every item of the control goes: none is left to be saved for a control that is gone.
    system.RemoveParametersByControlUid("W", "C1");
    const auto* items = system.TryGetControlParamItemsForThisWidget("W");
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].ControlParamUId(), InfoText("P3"));
    // The items after the removed ones are still found in place.
    system.SwapWithSameOrAdd(Item(std::nullopt, "P4", "e"));
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[1].ControlParamValue(), InfoText("e"));
    // Removing from an unknown widget must simply do nothing.
    system.RemoveParametersByControlUid("none", "C1");
}

} // namespace
