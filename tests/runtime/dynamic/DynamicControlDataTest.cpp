/*
 * Pins down how a pushed value becomes a queued record. The parser turns the text into items
 * ordered by the number in their ids, the network data files them under the pushed control's uid
 * and the key of the cloneable master, and the merge folds a newer record into an older one of the
 * same cluster. The receiver tests then send pushes through the receiver into a storage of four
 * places and take them out again, because some pushes are refused on arrival and others are
 * dropped when taken.
 */
#include "runtime/dynamic/DynamicControlDataModelParser.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlNetworkDataExtenstion.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"

#include "runtime/dynamic/DynamicTestKit.h"

#include "model/controls/DynamicControlData.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace DynamicTest;
using PVA::Control::Dynamic::DynamicControlDataModelParser;
using PVA::Control::Dynamic::DynamicControlNetworkData;
using PVA::Control::Dynamic::DynamicControlNetworkDataExtenstion;
using PVA::Control::Dynamic::DynamicControlRawDataReceiver;
using PVA::Control::Dynamic::DynamicControlRawDataStorage;
using ItemList = DynamicControlDataModelParser::ItemList;

std::vector<std::string> IdsOf(const ItemList& items)
{
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->Id());
    }
    return ids;
}

// Digits are gathered across the whole id, so a1b2 reads as 12 and not 1. Zero stands both for an
// id without digits and for a number that is too large, so such ids rank as equal in a sort.
TEST(DynamicControlDataModelParserTest, ItemNumbersReadTheDigitsInOrderAndRefuseWhatDoesNotFit32Bits)
{
    struct Case {
        std::string id;
        std::int32_t number;
    };
    const Case cases[] = {
        {"cm_item_12", 12}, {"a1b2", 12}, {"", 0}, {"abc", 0}, {"2147483647", 2147483647},
        {"2147483648", 0},  // one past the 32-bit range
        {"99999999999999999999", 0}, {"007", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DynamicControlDataModelParser::ParseNetworkId(c.id), c.number) << c.id;
    }
}

TEST(DynamicControlDataModelParserTest, PushValuesParseAsTheirFormsSay)
{
    struct Case {
        const char* name;
        std::string value;
        std::vector<std::string> ids;
    };
    // Objects sort by the number in the id, not by its text: c has no digits and counts as 0, b2
    // is 2 and a10 is 10, which gives c, b2, a10; a text sort would put a10 first. A lone null is
    // read like a string entry and gets id 0, while a null beside an object empties the whole
    // list.
    const Case cases[] = {
        {"fifty is empty", "50", {}},
        {"not JSON", "no json here", {}},
        {"strings", R"(["a","b"])", {"0", "1"}},
        {"only null", "[null]", {"0"}},
        {"objects and null", R"([{"id":"1"},null])", {}},
        {"objects sorted ascending", R"([{"id":"b2"},{"id":"a10"},{"id":"c"}])", {"c", "b2", "a10"}},
        {"equal numbers keep arrival order", R"([{"id":"x1"},{"id":"y1"},{"id":"0"}])", {"0", "x1", "y1"}},
        {"keys in any case", R"([{"ID":"3","VALUE":"t"}])", {"3"}},
    };
    for (const auto& c : cases) {
        const auto items = DynamicControlDataModelParser::ParseDynamicControlDataModel(*TextPush("x", c.value), true);
        EXPECT_EQ(IdsOf(items), c.ids) << c.name;
    }
    const auto descending = DynamicControlDataModelParser::ParseDynamicControlDataModel(
        *TextPush("x", R"([{"id":"b2"},{"id":"a10"},{"id":"c"}])"), false);
    EXPECT_EQ(IdsOf(descending), (std::vector<std::string>{"a10", "b2", "c"}));
}

TEST(DynamicControlDataModelParserTest, StringFormItemsCarryTheirIndexAsIdAndHash)
{
    const auto items = DynamicControlDataModelParser::ParseDynamicControlDataModel(*TextPush("x", R"(["a","b"])"), true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->Id(), "1");
    EXPECT_EQ(items[1]->Hash(), "1");
    EXPECT_EQ(items[1]->Value(), "b");
    EXPECT_FALSE(items[1]->Delete());
    // The lone null becomes an item with an empty value; it is not skipped.
    const auto nullOnly = DynamicControlDataModelParser::ParseDynamicControlDataModel(*TextPush("x", "[null]"), true);
    ASSERT_EQ(nullOnly.size(), 1u);
    EXPECT_EQ(nullOnly[0]->Value(), "");
}

TEST(DynamicControlNetworkDataTest, ARecordIsKeyedByTheCloneableMasterAndCarriesThePushedAttribute)
{
    ClusterTree tree;
    const DynamicControlNetworkData record(tree.label, TextPush("cell-label", Items({"2", "1"})), true);
    // The push names the label, but the key comes from the cloneable panel above it. The label's
    // own uid remains the key inside DynamicData.
    EXPECT_EQ(record.ClusterKey, "cell");
    EXPECT_EQ(record.ClusterMasterModel, tree.master);
    EXPECT_EQ(record.DynamicControlUids, std::vector<std::string>{"cell-label"});
    const auto& list = record.DynamicData.at("cell-label");
    ASSERT_EQ(IdsOf(list), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(list[0]->TargetAttributes().size(), 1u);
    const auto& target = list[0]->TargetAttributes()[0];
    EXPECT_EQ(target.TargetControlUid, "cell-label");
    EXPECT_EQ(target.RawValue, "v1");
    EXPECT_EQ(target.AttributeType, AttributeType::Text);
    ASSERT_TRUE(target.AttributeValue);
    EXPECT_EQ(target.AttributeValue->Value.As<std::string>().value_or(""), "v1");
}

TEST(DynamicControlNetworkDataTest, IdListsDropEmptyAndRepeatedIdsAndRemovalTakesTheFirstOfEachList)
{
    ClusterTree tree;
    // The object without an id must not show up in the id lists. The merge below brings 1 and 3 in
    // a second time, under cell-label, which is the repetition the lists have to drop.
    DynamicControlNetworkData record(tree.master, TextPush("cell", R"([{"id":"3"},{"value":"no id"},{"id":"1","delete":true}])"), true);
    DynamicControlNetworkDataExtenstion::MergeWith(record, DynamicControlNetworkData(tree.label, TextPush("cell-label", Items({"1", "3"})), true));
    EXPECT_EQ(record.GetDynamicIds(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(record.GetDynamicIdsToDelete(), std::vector<std::string>{"1"});
    // Id 3 sits in the lists of both cell and cell-label. If one of the two were left behind, it
    // would still be reported on the next line.
    record.RemoveDynamicModel("3");
    EXPECT_EQ(record.GetDynamicIds(), std::vector<std::string>{"1"});
    record.RemoveDynamicModel("1");
    EXPECT_TRUE(record.IsDynamicIdsEmpty());
}

TEST(DynamicControlNetworkDataTest, MergingKeepsSurvivingOldItemsFirstThenTheNewOnes)
{
    ClusterTree tree;
    DynamicControlNetworkData older(tree.label, TextPush("cell-label", Items({"2", "4"})), true);
    // Kept for a comparison by pointer: equal ids alone could not tell the old item from a
    // replacement.
    const auto oldTwo = older.DynamicData.at("cell-label")[0];
    older.MergeFramesTimer = 4;
    const DynamicControlNetworkData newer(tree.label, TextPush("cell-label", Items({"1", "2", "3"})), true);
    DynamicControlNetworkDataExtenstion::MergeWith(older, newer);
    // 4 is missing from the newer list and goes, 2 is in both and keeps its place at the front,
    // then 1 and 3 are appended. The merged list is not sorted again, which is why 2 stands before
    // 1.
    EXPECT_EQ(IdsOf(older.DynamicData.at("cell-label")), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(older.DynamicData.at("cell-label")[0], oldTwo) << "the old item is merged, not replaced";
    EXPECT_EQ(older.MergeFramesTimer, 4) << "the wait is not restarted";

    // A second target of the same cluster joins the record with its own list.
    DynamicControlNetworkDataExtenstion::MergeWith(older, DynamicControlNetworkData(tree.master, TextPush("cell", Items({"9"})), true));
    EXPECT_EQ(older.DynamicControlUids, (std::vector<std::string>{"cell-label", "cell"}));
    // The ids come out in number order across both lists, although the stored list for cell-label
    // still runs 2, 1, 3.
    EXPECT_EQ(older.GetDynamicIds(), (std::vector<std::string>{"1", "2", "3", "9"}));
}

TEST(DynamicControlNetworkDataTest, MergingRecordsOfTwoClustersThrowsAndChangesNothing)
{
    ClusterTree tree;
    DynamicControlNetworkData older(tree.label, TextPush("cell-label", Items({"1"})), true);
    // Built without a control, this record takes the pushed control uid as its cluster key.
    const DynamicControlNetworkData other(TextPush("elsewhere", Items({"5"})), false);
    // Caught by hand because the message with both keys is checked as well as the exception type.
    try {
        DynamicControlNetworkDataExtenstion::MergeWith(older, other);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Trying to merge data from different clusters: cell and elsewhere");
    }
    // The clusters must be compared before anything is written; a throw halfway through would
    // leave a foreign target in the older record.
    EXPECT_EQ(older.GetDynamicIds(), std::vector<std::string>{"1"});
    EXPECT_EQ(older.DynamicControlUids.size(), 1u);
}

class RawDataReceiverTest : public ::testing::Test {
protected:
    // Null has two meanings: the queue was empty, or the record taken was dropped. A test that has
    // to tell them apart also reads storage.Count().
    std::shared_ptr<DynamicControlNetworkData> Next()
    {
        std::shared_ptr<DynamicControlNetworkData> record;
        return storage.TryGetDataFromRawQueue(record) ? record : nullptr;
    }

    ClusterTree tree;
    bool clipboardLinked = false;
    // Four places, so a fifth push overflows. The storage is declared before the receiver because
    // the receiver is constructed with it.
    DynamicControlRawDataStorage storage{4};
    // The predicate reads the field when it is called, so a test can set clipboardLinked after the
    // receiver exists.
    DynamicControlRawDataReceiver receiver{storage, [this](const auto&) { return clipboardLinked; }};
};

TEST_F(RawDataReceiverTest, EmptyValuesQueueNothingAndFiftyQueuesAnEmptyList)
{
    receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", ""));
    receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", "[]"));
    EXPECT_EQ(storage.Count(), 0u);
    // 50 parses to an empty list, yet unlike the empty text and [] it produces a record, one with
    // no ids. A check on the parsed items alone could not separate these cases.
    receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", "50"));
    const auto record = Next();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsDynamicIdsEmpty());
}

TEST_F(RawDataReceiverTest, ClipboardLinkedControlsListNewestFirst)
{
    clipboardLinked = true;
    receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", Items({"1", "2"})));
    const auto record = Next();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->SortByIdAsc());
    EXPECT_EQ(record->GetDynamicIds(), (std::vector<std::string>{"2", "1"}));
}

TEST_F(RawDataReceiverTest, APushWithoutAControlIsTakenOnlyForTheClipboardWidget)
{
    receiver.AddToRawDataQueue(nullptr, TextPush("somewhere", Items({"1"}), "other-widget"));
    EXPECT_EQ(storage.Count(), 0u);
    // With no control there is no master to look up, so the widget uid of the push decides whether
    // it is taken, and the record's master stays null.
    receiver.AddToRawDataQueue(nullptr, TextPush("clip", Items({"1"}), DynamicControlRawDataReceiver::ClipboardWidgetUid));
    const auto record = Next();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ClusterKey, "clip");
    EXPECT_EQ(record->ClusterMasterModel, nullptr);
}

TEST_F(RawDataReceiverTest, ARecordOutsideAnyCloneableControlIsDroppedWhenTaken)
{
    auto loose = WidgetTest::NewTyped("loose", ControlType::Label);
    receiver.AddToRawDataQueue(loose, TextPush("loose", Items({"1"})));
    // Adding does not look for a cloneable parent. The record occupies a place until it is taken,
    // and taking it both refuses and removes it.
    EXPECT_EQ(storage.Count(), 1u);
    EXPECT_EQ(Next(), nullptr);
    EXPECT_EQ(storage.Count(), 0u);
}

TEST_F(RawDataReceiverTest, AFullQueueReplacesTheOldestRecordOfTheSameTargetsElseDropsTheOldest)
{
    for (int i = 0; i < 4; ++i) {
        receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", Items({std::to_string(i)})));
    }
    // The queue holds 0, 1, 2, 3 for one target. 9 takes the place of 0 at the front instead of
    // joining the end, which gives 9, 1, 2, 3.
    receiver.AddToRawDataQueue(tree.label, TextPush("cell-label", Items({"9"})));
    ASSERT_EQ(storage.Count(), 4u);
    EXPECT_EQ(Next()->GetDynamicIds(), std::vector<std::string>{"9"}) << "the newest took the oldest one's place";
    receiver.AddToRawDataQueue(tree.master, TextPush("cell", Items({"7"})));
    // The queue now holds 1, 2, 3, 7 and none of these targets clip, so 1 is dropped from the
    // front and 2 is next.
    receiver.AddToRawDataQueue(nullptr, TextPush("clip", Items({"8"}), DynamicControlRawDataReceiver::ClipboardWidgetUid));
    ASSERT_EQ(storage.Count(), 4u);
    EXPECT_EQ(Next()->GetDynamicIds(), std::vector<std::string>{"2"}) << "the oldest other record was dropped";
}

} // namespace
