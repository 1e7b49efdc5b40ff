// One entry of a control's context menu as the editor changes it: captions and icons written into
// its gateways, links and renumbering published as commands that keep the gateway store in step.
#include "ContextMenuTestKit.h"

#include "model/contracts/ICommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "plugins/ContextMenuItemModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace PVA::Network;
using PVA::Core::Signals::ExecuteCommandEvent;
using PVA::GUI::InteractableComponentStateType;

std::string UidOf(const GatewayParamItemWrapper& gateway) { return gateway.GatewayItem().GatewayUId().value_or(""); }

class ContextMenuItemModelTest : public PluginsTest::ContextMenuTest {
protected:
    // "uid:control-param" of each stored gateway, in store order.
    static std::vector<std::string> StoredUids()
    {
        std::vector<std::string> out;
        const auto& all = GatewayParamItemWrapperCollection::GatewayParams();
        if (const auto found = all.find("w1"); found != all.end()) {
            for (const auto& gateway : found->second) {
                out.push_back(UidOf(*gateway) + ":" + gateway->ControlParamUid());
            }
        }
        return out;
    }
    void UndoAll()
    {
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            (*it)->Undo();
        }
        done.clear();
    }

    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> done;
    engine::Subscription running = ExecuteCommandEvent::SubscribeToken([this](const ExecuteCommandEvent::SignalData& data) {
        data.Command->Do();
        done.push_back(data.Command);
    });
};

TEST_F(ContextMenuItemModelTest, AnUnlinkedEntryChangesOnlyItselfAndMarksTheWidgetChanged)
{
    auto entry = ContextMenuItemModel::Empty("cm040003", 2, button, InteractableComponentStateType::Enabled, &factory, "Item 3");
    EXPECT_EQ(entry.Caption(), "Item 3");
    widget->SetDirty(false);
    entry.ChangeCaption("Mute");
    entry.ChangeIcon("speaker");
    EXPECT_EQ(entry.Caption(), "Mute");
    EXPECT_EQ(entry.IconName(), "speaker");
    EXPECT_TRUE(entry.IsDirty());
    EXPECT_TRUE(widget->IsDirty());
    EXPECT_FALSE(entry.HasActionGateway());
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(StoredUids().empty());
}

TEST_F(ContextMenuItemModelTest, TheFirstLinkStoresThreeGatewaysAndARelinkReplacesTheActionOnly)
{
    ContextMenuItemModel entry("cm040001", 0, button, &factory);
    entry.ChangeCaption("Mute");
    entry.SetGateway(Action("cm040001"), button, tap, mute.get());
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(StoredUids().size(), 3u);
    EXPECT_EQ(entry.Caption(), "Mute");
    EXPECT_EQ(entry.CaptionGateway()->Value(), "Mute");
    EXPECT_EQ(entry.ContextMenuType(), entry.ActionGateway()->GetContextMenuType());

    entry.SetGateway(entry.ActionGateway(), button, tap, mute.get());
    EXPECT_EQ(done.size(), 3u) << "the same action gateway again";
    const auto firstAction = entry.ActionGateway();
    entry.SetGateway(Action("cm040001"), button, tap, mute.get());
    EXPECT_EQ(done.size(), 4u);
    const auto stored = StoredUids();
    EXPECT_EQ(stored.size(), 3u) << "the new action stands in for the old one";
    EXPECT_EQ(std::count(stored.begin(), stored.end(), UidOf(*firstAction) + ":cm040001_ac"), 0);

    entry.ChangeCaption("Loud");
    EXPECT_EQ(entry.CaptionGateway()->Value(), "Loud");
    EXPECT_TRUE(entry.CaptionGateway()->IsDirty());
}

TEST_F(ContextMenuItemModelTest, MovingALinkedEntryRekeysItsGatewaysAndUndoPutsThemBackInPlace)
{
    ContextMenuItemModel entry("cm040002", 1, button, &factory);
    entry.SetGateway(Action("cm040002"), button, tap, mute.get());
    const auto before = StoredUids();
    const auto linked = done.size();
    const auto actionUid = UidOf(*entry.ActionGateway());

    entry.ChangeUid("cm040001", 0, tap);
    EXPECT_EQ(done.size(), linked + 3);
    EXPECT_EQ(entry.Uid(), "cm040001");
    EXPECT_EQ(entry.Index(), 0);
    EXPECT_EQ(entry.ActionGateway()->ControlParamUid(), "cm040001_ac");
    EXPECT_EQ(entry.CaptionGateway()->ControlParamUid(), "cm040001_ca");
    EXPECT_EQ(entry.IconGateway()->ControlParamUid(), "cm040001_ic");
    EXPECT_EQ(UidOf(*entry.ActionGateway()), actionUid);
    EXPECT_EQ(StoredUids().size(), 3u);

    for (std::size_t i = done.size(); i > linked; --i) {
        done[i - 1]->Undo();
    }
    auto after = StoredUids();
    std::sort(after.begin(), after.end());
    auto expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Pending(), 0u) << "an undone move deletes nothing on the desktop";
    done.resize(linked);
    UndoAll();
    EXPECT_TRUE(StoredUids().empty());
}

TEST_F(ContextMenuItemModelTest, RemovingTheGatewaysQueuesThemForTheDesktop)
{
    ContextMenuItemModel entry("cm040001", 0, button, &factory);
    entry.SetGateway(Action("cm040001"), button, tap, mute.get());
    entry.RemoveGateways();
    EXPECT_TRUE(StoredUids().empty());
    EXPECT_FALSE(entry.HasActionGateway());
    EXPECT_EQ(entry.CaptionGateway(), nullptr);
    EXPECT_EQ(Pending(), 3u);
}

TEST_F(ContextMenuItemModelTest, AnExistingEntryCaptionFallsBackToTheGatewayValueThenToNothing)
{
    const auto caption = factory.GenerateGatewayForRemoteCaptionContextMenu("cm040001", "Mute", *widget, button, *tap, mute.get());
    EXPECT_EQ(ContextMenuItemModel("cm040001", 0, nullptr, caption, nullptr, button, InteractableComponentStateType::Enabled, &factory).Caption(), "Mute");
    caption->GatewayItem().SetIParamValue(std::string());
    caption->GatewayItem().SetOParamValue(std::string("Shown"));
    const ContextMenuItemModel fallback("cm040001", 0, nullptr, caption, nullptr, button, InteractableComponentStateType::Enabled, &factory);
    EXPECT_EQ(fallback.Caption(), caption->Value());
    EXPECT_EQ(ContextMenuItemModel("cm040001", 0, nullptr, nullptr, nullptr, button, InteractableComponentStateType::Enabled, &factory).Caption(), "");
}

} // namespace
