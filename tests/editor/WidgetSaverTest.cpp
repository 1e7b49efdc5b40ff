/*
 * Tests how a widget save sorts gateways into those to store and those to delete, and when the
 * local store is tidied. A save starts with SaveLayoutEvent, passes through a recording encoder
 * and leaves by a recording protocol; the desktop's reply is played by calling OnSaveAnswered. New
 * and cloned gateways and queued removals are held until a positive answer, so a refused save can
 * be repeated. The gateway store is static and is emptied around each test.
 */
#include "editor/saving/WidgetSaver.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/info/EventInfo.h"
#include "link/session/IProtocol.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/LayoutEncodeException.h"
#include "network/NetworkController.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;
using GatewayList = PVA::Network::ILegacyLayoutEncoder::GatewayList;

// Joins the uids with commas in list order, so one string checks content and order together; an
// empty list gives "".
std::string Uids(const GatewayList& gateways)
{
    std::string all;
    for (const auto& gateway : gateways) {
        all += (all.empty() ? "" : ",") + gateway->GatewayItem().GatewayUId().value_or("");
    }
    return all;
}

// Keeps the lists it is given; throws when told to.
class RecordingEncoder final : public PVA::Network::ILegacyLayoutEncoder {
public:
    std::string EncodePreset(const PVA::Core::Models::ControlModel&, GatewayList&, const GatewayList&) override { return {}; }
    NetworkCore::LayoutInfo Encode(const PVA::Core::Models::IWidget&, GatewayList gateways, const GatewayList& deletions) override
    {
        // Throws before the lists are recorded, so saved and deleted keep their values from the
        // previous call.
        if (fail) {
            throw PVA::Network::LayoutEncodeException("a control has no catalogue entry");
        }
        saved = Uids(gateways);
        deleted = Uids(deletions);
        // The layout uid "L" is the one the protocol below records and the answers refer to.
        return NetworkCore::LayoutInfo(1, "", "", "L", "", "", Message::LayoutApplication);
    }
    bool fail = false;
    std::string saved, deleted;
};

class LayoutProtocol final : public NetworkCore::IProtocol {
public:
    // Keeps just the layout uid; what the layout contained is checked through the encoder.
    int SendLayout(const NetworkCore::LayoutInfo* layout) override
    {
        sent.push_back(layout->UId().value_or(""));
        return 0;
    }
    std::vector<std::string> sent;
};

// The widget uid is fixed to "w1", the key these gateways are stored under. The dirty flag marks a
// stored gateway as changed.
std::shared_ptr<GatewayParamItemWrapper> Gateway(const std::string& uid, const std::string& controlUid, bool dirty = false)
{
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = uid;
    values.WidgetUId = "w1";
    values.ControlUId = controlUid;
    auto gateway = std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(values));
    gateway->SetDirty(dirty);
    return gateway;
}

// The saver over the gateway store of widget w1: a stored gateway, a new one, a changed one, a
// clone, a new one whose control is gone and one waiting for removal.
class WidgetSaverTest : public ::testing::Test {
protected:
    WidgetSaverTest()
    {
        // Cleared before the test as well as after it, since gateways left by another test would
        // appear in the lists.
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
        const PVA::User::UserPrivilegeService privileges;
        // Without this global right a save sends nothing, as the last test shows by clearing it.
        account.Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
        network.SetProtocol(&protocol);
        layout->SetUid("L");
        widget->SetParent(layout);
        layout->AddChild(widget);
        // Control b1 is the one the gateways belong to. It has to hang in the widget's panel,
        // because a gateway whose control is not found there counts as an orphan.
        auto button = WidgetTest::NewTyped("b1", PVA::Core::Models::ControlType::Button);
        button->SetParentWidget(widget);
        button->SetParent(panel);
        panel->AddChild(button);
        auto clone = Gateway("clone", "b1");
        clone->SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState::TemporaryCloned);
        // "kept" and "tmp-new" differ in nothing but their uid, so the "tmp" prefix is what marks
        // a gateway as new and gets it sent. "changed" is sent for its dirty flag, and
        // "tmp-orphan" names a control that does not exist.
        for (const auto& gateway : {Gateway("kept", "b1"), Gateway("tmp-new", "b1"), Gateway("changed", "b1", true), clone, Gateway("tmp-orphan", "gone")}) {
            GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        }
        // Added and then removed, which takes it out of the store and leaves it in the removal
        // queue.
        const auto old = Gateway("old", "b1");
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", old);
        GatewayParamItemWrapperCollection::RemoveGatewayParam(old);
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
    }
    ~WidgetSaverTest() override
    {
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }
    // Goes by the event, not by a direct call, so the saver's subscription is tested as well.
    void Save() { PVA::Core::Signals::SaveLayoutEvent::Invoke({layout, widget}); }
    static std::string Stored() { return Uids(PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams("w1")); }
    // Plays the desktop's reply to saving layout "L"; the flag says whether it was accepted.
    static NetworkCore::EventInfo Answer(bool result)
    {
        return NetworkCore::EventInfo(Message::LayoutEvent, Message::LayoutSave, Message::LayoutApplication, "L", "", result, std::nullopt);
    }

    PVA::User::UserAccountData account{nullptr, {}};
    LayoutProtocol protocol;
    PVA::Network::NetworkController network;
    RecordingEncoder encoder;
    PVA::Network::GatewayParamValidator validator;
    // Works with the three objects above it, so they have to be declared first.
    PVA::Core::Controllers::WidgetSaver saver{network, encoder, validator};
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<PVA::Core::Models::ControlModel> panel = WidgetTest::AddMainPanel(widget, "main");
    std::vector<std::string> toastTexts;
    engine::Subscription toasts;
};

TEST_F(WidgetSaverTest, SendsTheNewGatewaysAndDeletesOrphansAndRemovals)
{
    Save();
    EXPECT_EQ(protocol.sent, std::vector<std::string>{"L"});
    EXPECT_EQ(encoder.saved, "tmp-new,changed") << "an orphan is deleted, not also saved; a clone is not sent";
    // The queued removal comes before the orphan found during this save.
    EXPECT_EQ(encoder.deleted, "old,tmp-orphan");
    EXPECT_TRUE(network.AwaitsPvwResponse("L"));
    // "tmp-orphan" is already missing here: it leaves the store during the save itself, while the
    // others wait for the answer.
    EXPECT_EQ(Stored(), "kept,tmp-new,changed,clone") << "nothing new leaves the store before the desktop answers";
}

TEST_F(WidgetSaverTest, NewAndClonedGatewaysLeaveTheStoreOnlyOnceTheSaveIsConfirmed)
{
    Save();
    // A refusal leaves the store and the queued removal as they are, so the second save below
    // sends the same two gateways and deletes "old" again.
    saver.OnSaveAnswered(Answer(false));
    EXPECT_EQ(Stored(), "kept,tmp-new,changed,clone") << "a refused save can be sent again whole";
    Save();
    EXPECT_EQ(encoder.saved, "tmp-new,changed");
    EXPECT_EQ(encoder.deleted, "old") << "the removal is sent again; the orphan never reached the desktop";
    saver.OnSaveAnswered(Answer(true));
    // On confirmation the clone goes too, although it was not sent; only the gateway that was
    // neither new nor changed remains.
    EXPECT_EQ(Stored(), "kept");
    // This save still reaches the encoder, which overwrites the earlier "old" with an empty list.
    // That shows the queue itself was emptied.
    Save();
    EXPECT_EQ(encoder.deleted, "") << "confirmed removals are done with";
}

TEST_F(WidgetSaverTest, NothingIsSentWithoutTheRightALinkOrARecord)
{
    // The three obstacles come one at a time: a failing encoder, then no protocol, then no right.
    // Each is lifted before its successor is tested, so one cannot hide another.
    encoder.fail = true;
    Save();
    ASSERT_EQ(toastTexts.size(), 1u);
    EXPECT_NE(toastTexts[0].find("a control has no catalogue entry"), std::string::npos) << "an encode error is said";
    encoder.fail = false;
    network.SetProtocol(nullptr);
    Save();
    account.Privileges.ClearGlobal();
    network.SetProtocol(&protocol);
    Save();
    EXPECT_TRUE(protocol.sent.empty());
    // The layout must not be left waiting for an answer when nothing was sent.
    EXPECT_FALSE(network.AwaitsPvwResponse("L"));
}

} // namespace
