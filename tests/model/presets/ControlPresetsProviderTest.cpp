/*
 * Feeds a preset store through network events and checks what it keeps and hands out. Send
 * publishes a preset list, the store handles it before Send returns, and the checks that follow
 * read the result through Stored, Count or the lookups. The fixture builds a new store for each
 * test, while the callback counter is a global. The widget uid decides whether a preset is added
 * or replaces a stored one.
 */
#include "model/presets/PresetTestKit.h"

#include "network/events/NetworkEvents.h"
#include "foundation/logging/TestLogger.h"
#include "model/InvalidEnumArgumentException.h"
#include "model/presets/ControlPresetsProvider.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace PresetTest;
using PVA::Core::Services::ControlPresetsProvider;
using PVA::Core::Signals::NetworkEvent;
using PVA::Core::Signals::NetworkEventSignalType;
using PresetList = std::vector<std::shared_ptr<IControlModelPreset>>;

namespace {

// Global, because the callbacks are plain functions with no object to count in. It outlives each
// test, so SetUp has to clear it.
int callbackRuns = 0;
void CountRun() { ++callbackRuns; }
void Fail() { throw std::runtime_error("view gone"); }

// An empty uid is replaced by one made from the widget uid: Preset("a", 1) gets "c-a". Pass a uid
// when the test has to look up or delete by it.
std::shared_ptr<ControlPreset> Preset(const std::string& widgetUid, float order, ControlType type = ControlType::Button,
                                      const std::string& uid = "")
{
    return ControlPreset::Create(Record(uid.empty() ? "c-" + widgetUid : uid, type, 1), PresetWidget(widgetUid, order), nullptr);
}

std::shared_ptr<ControlPreset> Favourite(ControlType type, bool withChild = false)
{
    auto record = Record("", type, 1);
    if (withChild) {
        record.Children.emplace();
        record.Children->push_back(Record("", ControlType::Button, 1));
    }
    auto preset = ControlPreset::Create(record, PresetWidget("fav", 5), nullptr);
    preset->SetControlGroup(ControlGroup::Favourites);
    return preset;
}

void Send(const PresetList& presets)
{
    NetworkEvent::Invoke({presets, NetworkEventSignalType::ReceiveControlPresetData});
}

class ControlPresetsProviderTest : public ::testing::Test {
protected:
    void SetUp() override { callbackRuns = 0; }

    std::vector<std::string> Stored()
    {
        std::vector<std::string> uids;
        for (const auto& preset : store.GetAll()) {
            uids.push_back(preset->LegacyWidgetData()->UId().value_or(""));
        }
        return uids;
    }

    // Declared before store, which takes it on construction; members are destroyed in reverse, so
    // the logger also outlives the store.
    PVA::Core::Services::TestLogger logger;
    ControlPresetsProvider store{logger};
};

} // namespace

TEST_F(ControlPresetsProviderTest, CataloguesReplaceByWidgetUidAndSortStably)
{
    EXPECT_EQ(ControlPresetsProvider::Instance(), &store);
    // The orders 3, 1, 2, 2 arrive unsorted. The tie between b and b2 keeps the order of arrival.
    Send({Preset("c", 3), Preset("a", 1), Preset("b", 2), Preset("b2", 2)});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"a", "b", "b2", "c"}));

    // Same widget uid as the stored c, but order 0 and another type: it takes that preset's place
    // and moves to the front. With d added, 4 presets become 5, not 6.
    auto replacement = Preset("c", 0, ControlType::Label);
    Send({replacement, Preset("d", 9)});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"c", "a", "b", "b2", "d"}));
    EXPECT_EQ(store.Count(), 5);
    EXPECT_EQ(store.GetEntity(ControlType::Label)->PresetUid(), replacement->PresetUid());
    // One above the highest order in the store, 9 + 1, and not a count of presets.
    EXPECT_EQ(store.GetNextSortingOrder(), 10u);

    // Data of another shape and other types change nothing.
    NetworkEvent::Invoke({std::string("not presets"), NetworkEventSignalType::ReceiveControlPresetData});
    NetworkEvent::Invoke({PresetList{Preset("e", 1)}, NetworkEventSignalType::LayoutLoaded});
    EXPECT_EQ(store.Count(), 5);
}

TEST_F(ControlPresetsProviderTest, DeletingByPresetUid)
{
    Send({Preset("a", 1, ControlType::Button, "p1"), Preset("b", 2, ControlType::Button, "p2")});
    // Send has set the flag. Clearing it here lets the check below show that a deletion does not
    // set it again.
    store.ResetPresetsRecievedFlag();
    NetworkEvent::Invoke({std::string("nobody"), NetworkEventSignalType::DeletePreset});
    EXPECT_EQ(store.Count(), 2);
    NetworkEvent::Invoke({std::string("p1"), NetworkEventSignalType::DeletePreset});
    EXPECT_EQ(Stored(), std::vector<std::string>{"b"});
    EXPECT_FALSE(store.IsPresetsRecieved());
    EXPECT_EQ(store.GetPresetById("p1"), nullptr);
    EXPECT_NE(store.GetPresetById("p2"), nullptr);
}

TEST_F(ControlPresetsProviderTest, LookupsHandOutClones)
{
    const auto stored = Preset("a", 1);
    stored->SetOuterSize({2, 2});
    auto favourite = Favourite(ControlType::Label);
    Send({stored, favourite});

    // None means no filter: the favourite is counted too, which gives 2.
    auto all = store.GetAllOfType(ControlGroup::None);
    int count = 0;
    for (const auto& preset : all) {
        // Writes to what the lookup returned; if that were the stored object, its size would
        // change from 2 by 2 to 7 by 7.
        preset->SetOuterSize({7, 7});
        ++count;
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(stored->OuterSize(), GSize(2, 2));
    int favourites = 0;
    for (const auto& preset : store.GetAllOfType(ControlGroup::Favourites)) {
        EXPECT_NE(preset, favourite);
        ++favourites;
    }
    EXPECT_EQ(favourites, 1);
    EXPECT_NE(store.GetPresetById(stored->PresetUid()), stored);

    // No slider is stored. Lookup by type throws then, while lookup by an unknown preset uid
    // returns null.
    EXPECT_THROW(store.GetEntity(ControlType::Slider), PVA::Core::Models::InvalidEnumArgumentException);
    try {
        store.GetBarGraphEntity(ControlType::BarGraph);
        FAIL();
    } catch (const PVA::Core::Models::InvalidEnumArgumentException& error) {
        EXPECT_STREQ(error.what(), "There is no compound preset for control with type \"BarGraph\"");
    }
    EXPECT_TRUE(ControlPresetsProvider::IsNotControlPresetData({std::string(), NetworkEventSignalType::DeletePreset}));
}

TEST_F(ControlPresetsProviderTest, CallbacksRunBeforeTheFlagIsSet)
{
    const auto handler = ControlPresetsProvider::Callback::FromFunction(&CountRun);
    store.Subscribe(handler);
    // Subscribing twice registers twice, so one event adds 2 runs. Unsubscribe takes away one
    // registration, and the next event adds just 1: 3 in all.
    store.Subscribe(handler);
    Send({Preset("a", 1)});
    EXPECT_EQ(callbackRuns, 2);
    EXPECT_TRUE(store.IsPresetsRecieved());

    store.Unsubscribe(handler);
    Send({Preset("a", 1)});
    EXPECT_EQ(callbackRuns, 3);

    // A failing callback ends the handling: the presets are stored, the flag keeps its value.
    store.ResetPresetsRecievedFlag();
    store.Subscribe(ControlPresetsProvider::Callback::FromFunction(&Fail));
    // The list is now handler, Fail, handler. The first raises the count to 4, the second throws
    // through Send to the test, and the third is not reached.
    store.Subscribe(handler);
    EXPECT_THROW(Send({Preset("b", 2)}), std::runtime_error);
    EXPECT_EQ(store.Count(), 2);
    EXPECT_FALSE(store.IsPresetsRecieved());
    EXPECT_EQ(callbackRuns, 4);
}

TEST_F(ControlPresetsProviderTest, DefaultFavouriteNames)
{
    EXPECT_EQ(store.GetNextSortingOrder(), 1u);
    auto typed = WidgetTest::NewTyped("button", ControlType::Button);
    EXPECT_EQ(store.GetNextPresetDefaultName(*typed), "Button01");

    PresetList nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back(ControlPreset::Create(Record("", ControlType::Button, 1), PresetWidget("fav" + std::to_string(i), 5), nullptr));
        std::static_pointer_cast<ControlPreset>(nine.back())->SetControlGroup(ControlGroup::Favourites);
    }
    Send(nine);
    EXPECT_EQ(store.GetNextPresetDefaultName(*typed), "Button010");
    PresetList more;
    // 90 more with new widget uids, so none replaces an earlier one: 9 + 90 = 99 are stored, and
    // the next number is 100.
    for (int i = 9; i < 99; ++i) {
        more.push_back(ControlPreset::Create(Record("", ControlType::Button, 1), PresetWidget("fav" + std::to_string(i), 5), nullptr));
        std::static_pointer_cast<ControlPreset>(more.back())->SetControlGroup(ControlGroup::Favourites);
    }
    Send(more);
    EXPECT_EQ(store.GetNextPresetDefaultName(*typed), "Button100");

    // A non-compound panel with visible children is a container; hidden children do not count.
    auto panel = WidgetTest::NewTyped("panel", ControlType::Panel);
    auto child = ModelTest::NewControl("child");
    ModelTest::Attach(panel, child);
    EXPECT_EQ(store.GetNextPresetDefaultName(*panel), "widget01");
    // This stored panel has a child, so it counts as a container and the next number there is 2.
    // It does not count for plain panels, whose numbering still starts at 01 below.
    Send({Favourite(ControlType::Panel, true)});
    EXPECT_EQ(store.GetNextPresetDefaultName(*panel), "widget02");
    child->SetVisibility(false);
    EXPECT_EQ(store.GetNextPresetDefaultName(*panel), "Panel01");
    EXPECT_EQ(ControlPresetsProvider::GetPresetUiName(ControlType::RadioButtonGroup, false), "RadioButtonGroup");
}
