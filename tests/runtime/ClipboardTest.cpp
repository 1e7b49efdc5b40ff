#include "runtime/clipboard/AndroidClipboard.h"
#include "runtime/clipboard/ClipBoardImageHashService.h"
#include "runtime/clipboard/ClipBoardTextService.h"
#include "runtime/clipboard/ClipboardInputText.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
#include "runtime/clipboard/DynamicDataKeyValidator.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/controls/DynamicControlData.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace PVA::Clipboard;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::DynamicControlData;
using PVA::Core::Signals::ClipboardValueType;
using Texts = std::vector<std::string>;

// The phone's clipboard and the link, as the poller sees them, on a manual clock.
class AndroidClipboardTest : public ::testing::Test {
protected:
    AndroidClipboardTest()
    {
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& toast) { toastTexts.push_back(toast.Message); });
    }
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(std::chrono::seconds(1));
            scheduler.RunFrame();
        }
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::string phone = "there at start";
    bool connected = true;
    Texts sent;
    Texts toastTexts;
    engine::Subscription toasts;
    AndroidClipboard clipboard{scheduler, {[this] { return phone; }, [this] { return connected; }, [this](const std::string& text) { sent.push_back(text); }}};
};

TEST_F(AndroidClipboardTest, EachNewTextIsOfferedOnceInOrderWithOneToastPerRun)
{
    clipboard.Initialize();
    Seconds(2);
    EXPECT_TRUE(sent.empty()) << "the text there at start is not sent";
    phone = "first";
    Seconds(1);
    phone = "  \n";
    Seconds(1);
    phone = "first";
    Seconds(1);
    phone = "second";
    Seconds(3);
    EXPECT_EQ(sent, (Texts{"first", "second"}));
    EXPECT_EQ(toastTexts, Texts{"Synchronizing phone clipboard with your computer"});
}

TEST_F(AndroidClipboardTest, ATextCopiedWhileDisconnectedGoesWhenTheLinkIsBackIfStillThere)
{
    clipboard.Initialize();
    connected = false;
    phone = "gone before the link";
    Seconds(1);
    phone = "still there";
    Seconds(1);
    EXPECT_TRUE(sent.empty());
    connected = true;
    Seconds(1);
    EXPECT_EQ(sent, Texts{"still there"});
}

std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel> Target(AttributeType type)
{
    auto model = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
    model->AttributeType = type;
    return model;
}

std::shared_ptr<DynamicControlData> Item(const std::string& id, const std::string& value)
{
    return std::make_shared<DynamicControlData>(id, value, "", false);
}

// Both history caches subscribed, and which of them said it changed.
class ClipboardHistoryTest : public ::testing::Test {
protected:
    ClipboardHistoryTest()
    {
        texts.Initialize();
        images.Initialize();
        updates = PVA::Core::Signals::UpdateClipboardCacheEvent::SubscribeToken([this](ClipboardValueType type) { updated.push_back(type); });
    }

    ClipBoardTextService texts;
    ClipBoardImageHashService images;
    std::vector<ClipboardValueType> updated;
    engine::Subscription updates;
};

TEST_F(ClipboardHistoryTest, TextsComeNewestFirstEachOnceAndOnlyFromTheClipboardKey)
{
    ClipboardLayoutManager::CacheClipboardData(
        {{"278c8e3b", {Item("cm_item_3", "A"), Item("cm_item_1", "B"), Item("cm_item_2", "A"), Item("cm_item_4", " "), Item("other_5", "C"),
                       Item("cm_item_x", "D")}},
         {"another", {Item("cm_item_9", "E")}}},
        Target(AttributeType::Text));
    EXPECT_EQ(texts.GetClipboardTextsDistinct()(), (Texts{"A", "B"}));
    EXPECT_TRUE(images.GetClipboardImageHashDistinct()().empty()) << "a text list is not the images'";
    EXPECT_EQ(updated, std::vector<ClipboardValueType>{ClipboardValueType::Text});

    ClipboardLayoutManager::CacheClipboardData({{"278c8e3b", {Item("cm_item_1", "hash-1")}}}, Target(AttributeType::ImageSource));
    EXPECT_EQ(images.GetClipboardImageHashDistinct()(), Texts{"hash-1"});
    EXPECT_EQ(texts.GetClipboardTextsDistinct()(), (Texts{"A", "B"}));
}

TEST_F(ClipboardHistoryTest, AnEmptyListClearsBothWithoutAnUpdate)
{
    ClipboardLayoutManager::CacheClipboardData({{"278c8e3b", {Item("cm_item_1", "A")}}}, Target(AttributeType::Text));
    ClipboardLayoutManager::CacheClipboardData({{"278c8e3b", {Item("cm_item_1", "h")}}}, Target(AttributeType::ImageSource));
    updated.clear();
    ClipboardLayoutManager::CacheClipboardData({{"278c8e3b", {}}}, Target(AttributeType::Text));
    EXPECT_TRUE(texts.GetClipboardTextsDistinct()().empty());
    EXPECT_TRUE(images.GetClipboardImageHashDistinct()().empty());
    EXPECT_TRUE(updated.empty());
}

// Which ids and values are history entries, and the number each one is ordered by.
TEST(ClipboardEntryTest, OnlyAPrefixedIdWithAWholeNumberAndAValueThatIsNotBlankIsAnEntry)
{
    struct Case {
        const char* id;
        const char* value;
        std::optional<int> number;
    };
    for (const Case& c : {Case{"cm_item_3", "A", 3}, Case{"cm_item_12", " B ", 12}, Case{"cm_item_", "A", std::nullopt},
                          Case{"cm_item_x1", "A", std::nullopt}, Case{"cm_item_1x", "A", std::nullopt}, Case{"item_3", "A", std::nullopt},
                          Case{"", "A", std::nullopt}, Case{"cm_item_2", " \t", std::nullopt}}) {
        const auto entry = ClipboardInputText::FromItem(c.id, c.value);
        EXPECT_EQ(entry ? std::optional(entry->KeyID) : std::nullopt, c.number) << c.id << " / " << c.value;
        EXPECT_EQ(DynamicDataKeyValidator::IsClipBoardPrefix(c.id), std::string_view(c.id).starts_with("cm_item_")) << c.id;
    }
    EXPECT_TRUE(DynamicDataKeyValidator::IsClipboardClusterId("278c8e3b"));
    EXPECT_FALSE(DynamicDataKeyValidator::IsClipboardClusterId("278c8e3"));
}

} // namespace
