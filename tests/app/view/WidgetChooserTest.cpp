/*
 * Pins down the order of the rules by which a widget is chosen from a layout, and what the loader
 * requests as a result. A remembered created widget comes first, then the cached pinned one, then
 * the last of several focused widgets, then the smallest sorting order among the pinned ones. When
 * no rule applies the chooser returns null, and the loader falls back to the first visible widget.
 * Tests fill the fixture's layout with Add, then either ask the chooser directly or read the
 * requests recorded by the fake network.
 */
#include "app/widgets/ModeFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"
#include "link/info/WidgetInfo.h"
#include "model/ModelTestKit.h"

#include <tuple>
#include <vector>

namespace ModeTest {
namespace {

using PVA::Core::Controllers::LayoutLoader;
using PVA::Core::Controllers::WidgetChooser;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;

class WidgetChooserTest : public ModeFixture {
protected:
    void Focus(const std::shared_ptr<WidgetTest::WidgetModel>& widget)
    {
        WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Focused, true);
    }
    // Turns a null choice into "none" so that results compare as plain strings. Although const, a
    // call can use up the remembered UID in pva, so two calls in a row may differ.
    std::string Chosen() const
    {
        const auto widget = chooser.ChooseWidget(layout);
        return widget ? widget->Uid() : "none";
    }

    // The loader is not handed this object, yet its widget requests are recorded here as pairs of
    // widget UID and layout UID.
    NeighbourFakes::FakeNetwork network;
};

TEST_F(WidgetChooserTest, ARememberedCreatedWidgetIsChosenOnceThenForgotten)
{
    // Pinned with order 0, so it is the answer as soon as the remembered UID no longer applies.
    Add("a", 0, "L");
    Add("created");
    pva.SetWidgetToSelect("created");
    EXPECT_EQ(Chosen(), "created");
    EXPECT_EQ(pva.CreatedWidgetUid(), "");
    EXPECT_EQ(Chosen(), "a") << "the other rules apply again";
}

TEST_F(WidgetChooserTest, ARememberedWidgetThatIsNotVisibleGivesNone)
{
    Add("a", 0, "L");
    pva.SetWidgetToSelect("gone");
    // A remembered UID that matches nothing does not fall through to the pinned "a"; it ends the
    // choice with no widget, and the UID is cleared all the same.
    EXPECT_EQ(Chosen(), "none");
    EXPECT_EQ(pva.CreatedWidgetUid(), "");
}

TEST_F(WidgetChooserTest, TheCachedPinnedWidgetComesNextWhileTheLayoutListsIt)
{
    Add("a", 0, "L");
    cache.pinned = WidgetTest::NewWidget("cached");
    EXPECT_EQ(Chosen(), "a") << "a deleted widget is not asked for";
    // This is a different object from cache.pinned with the same UID, so the match goes by UID.
    // Its order 1 would lose to "a" under the sorting rule, which shows that the cache decided.
    Add("cached", 1, "L");
    EXPECT_EQ(Chosen(), "cached");
}

TEST_F(WidgetChooserTest, OnlyTwoOrMoreFocusedWidgetsPickTheLastFocused)
{
    auto a = Add("a", 0, "L");
    auto b = Add("b", 1);
    auto c = Add("c", 2);
    // With one focused widget the focus rule is skipped and the pinned "a" wins; focusing "c" as
    // well makes two, and the last of them is taken.
    Focus(b);
    EXPECT_EQ(Chosen(), "a") << "one focused widget does not count";
    Focus(c);
    EXPECT_EQ(Chosen(), "c");
}

TEST_F(WidgetChooserTest, AllPinnedTakesTheFirstWithTheSmallestSortingOrder)
{
    Add("a", 3, "L");
    Add("b", 1, "L");
    Add("c", 1, "L");
    // "b" and "c" tie on order 1, and "b" was added first.
    EXPECT_EQ(Chosen(), "b");
}

TEST_F(WidgetChooserTest, MixedTakesTheEarliestPinnedWithTheSmallestPinnedOrder)
{
    // Has the smallest order of all but is not pinned, so it takes no part; among the pinned, "p2"
    // and "p3" tie on 2 and the earlier one wins.
    Add("u", 0);
    Add("p1", 5, "L");
    Add("p2", 2, "L");
    Add("p3", 2, "L");
    EXPECT_EQ(Chosen(), "p2");
}

TEST_F(WidgetChooserTest, AllUnpinnedAndUnfocusedGivesNoneAndTheLoaderTakesTheFirstVisible)
{
    auto hidden = Add("hidden");
    WidgetTest::AddAttribute(hidden, PropertyType::General, AttributeType::Hidden, true);
    Add("a", 4);
    Add("b", 1);
    EXPECT_EQ(Chosen(), "none");
    // The fallback goes by layout order, not sorting order: "hidden" is passed over, and "a" with
    // order 4 is requested before "b" with order 1.
    loader.RequestWidgetWithData(layout);
    ASSERT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(network.requests[0], std::make_pair(std::string("a"), std::string("L")));
}

TEST_F(WidgetChooserTest, EmptyLayoutLogsAndRequestsNothing)
{
    engine::PlatformLog::SetEnabled(true); // another test may have switched it off
    engine::LogCapture log;
    EXPECT_EQ(Chosen(), "none");
    loader.RequestWidgetWithData(layout);
    loader.RequestWidgetWithData(nullptr);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_TRUE(ModelTest::Logged(log, LayoutLoader::NoWidgetError));
}

TEST_F(WidgetChooserTest, AfterDeletingTheDeletedUidIsNeverPicked)
{
    // Still listed in the layout, and with pinned order 0 it would win if the deleted UID were not
    // excluded.
    Add("gone", 0, "L");
    Add("u");
    Add("next", 1, "L");
    loader.RequestWidgetAfterDeleting(layout, "gone");
    ASSERT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(network.requests[0].first, "next");

    engine::PlatformLog::SetEnabled(true); // another test may have switched it off
    engine::LogCapture log;
    // A separate layout is needed because Add always fills the fixture's own, which still holds
    // other candidates.
    auto onlyGone = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("gone", 0, "L");
    widget->SetParent(onlyGone);
    onlyGone->AddChild(widget);
    loader.RequestWidgetAfterDeleting(onlyGone, "gone");
    // The count is still 1 from the request above, so the second call added none.
    EXPECT_EQ(network.requests.size(), 1u);
    EXPECT_TRUE(ModelTest::Logged(log, "No widget to request data for after deleting gone"));
}

// Builds a record with one metadata entry per hash, in the given order; an empty list leaves the
// record without metadata.
std::shared_ptr<NetworkCore::WidgetInfo> RecordWithHashes(const std::vector<std::string>& hashes)
{
    auto record = std::make_shared<NetworkCore::WidgetInfo>(0, "uid", "name", "1", "", "", "", 0.0f, "", std::vector<std::string>{},
                                                            std::string(""));
    for (const auto& hash : hashes) {
        record->AddMetadata(NetworkCore::WidgetMetadataInfo("m", "n", false, hash, "", ""));
    }
    return record;
}

TEST_F(WidgetChooserTest, ControlsDataSkipsEmptyHashesAndWidgetsWithoutRecords)
{
    auto bare = WidgetTest::NewWidget("bare");
    auto noMetadata = WidgetTest::NewWidget("noMetadata");
    noMetadata->SetLegacyData(RecordWithHashes({}));
    auto empty = WidgetTest::NewWidget("empty");
    empty->SetLegacyData(RecordWithHashes({WidgetChooser::EmptyWidgetHash}));
    auto full = WidgetTest::NewWidget("full");
    // The empty hash comes first on purpose: the search has to look past it to "abc", since one
    // real hash is enough for the widget to qualify.
    full->SetLegacyData(RecordWithHashes({WidgetChooser::EmptyWidgetHash, "abc"}));

    EXPECT_EQ(WidgetChooser::GetWidgetWithControlsData({bare, noMetadata, empty, full}), full);
    EXPECT_EQ(WidgetChooser::GetWidgetWithControlsData({bare, noMetadata, empty}), nullptr);
}

} // namespace
} // namespace ModeTest
