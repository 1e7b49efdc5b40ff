/*
 * Follows requests to enter the widget or preset editor from sending to their end, which is an
 * answer, an immediate refusal for want of a link, or a disconnect. The fixture's protocol records
 * the uids sent, while answers, toast texts and running preloaders show what became of a request.
 * EnteringEditor() is a static call, so it is asked on the class and not on the fixture's
 * controller.
 */
#include "editor/EditorTestKit.h"
#include "support/CountingPreloader.h"
#include "editor/controllers/EditorAccessController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/view/IPVAController.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using PVA::Core::Controllers::EditAccessMode;
using PVA::Core::Controllers::EditorAccessController;
using PVA::Core::Controllers::EditorAccessRequestData;
using Message = Pavox::Network::Proto::TcpMessage;

// Records the uid of a sent request; widget and preset requests both arrive through this one call.
class EditBeginProtocol final : public NetworkCore::IProtocol {
public:
    int SendLayoutEventEditBegin(const std::string&, const std::string& widgetUId, const std::string&) override
    {
        sent.push_back(widgetUId);
        return 0;
    }
    std::vector<std::string> sent;
};

using pva_test::CountingPreloader;

class EditorAccessControllerTest : public ::testing::Test {
protected:
    EditorAccessControllerTest()
    {
        layout->SetUid("L");
        layouts.layout = layout;
        network.SetProtocol(&protocol);
        // The handler captures this, and the subscription is the last member, so it is destroyed
        // before the texts it appends to.
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
    }
    // Turns a callback into one text such as "widget granted", so a test can compare who was
    // called, with what result and in what order.
    EditorAccessRequestData::Callback Record(const std::string& name)
    {
        return [this, name](bool granted, const EditorAccessRequestData&) { answers.push_back(name + (granted ? " granted" : " refused")); };
    }
    void AskForPreset(const std::string& uid)
    {
        const NetworkCore::LayoutInfo presets(1, "", "", "presets", "Presets", "", Message::LayoutPreset);
        const NetworkCore::WidgetInfo preset(1, uid, "p", "3", "", std::nullopt, "", 0, "", {}, "");
        access.TryEnterPresetEditor(presets, preset, Record("preset"));
    }

    EditBeginProtocol protocol;
    PVA::Network::NetworkController network;
    CountingPreloader preloader;
    EditorTest::ActiveLayout layouts;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    // Declared after the network, the preloader and the layouts, so they exist before it and
    // outlive it.
    EditorAccessController access{&preloader};
    std::vector<std::string> answers, toastTexts;
    engine::Subscription toasts;
};

TEST_F(EditorAccessControllerTest, AnAnswerSettlesTheRequestOfItsKind)
{
    // Both requests carry the uid u1, so the mode in the answer is what tells them apart.
    AskForPreset("u1");
    access.TryEnterWidgetEditor(WidgetTest::NewWidget("u1"), Record("widget"));
    EXPECT_EQ(protocol.sent, (std::vector<std::string>{"u1", "u1"}));
    EXPECT_TRUE(EditorAccessController::EnteringEditor());
    EXPECT_EQ(preloader.running.size(), 2u);

    access.OnEditorAccessResponse(true, "u1", "", EditAccessMode::Widget);
    EXPECT_EQ(answers, std::vector<std::string>{"widget granted"}) << "the older preset request is not the one answered";
    // The text is empty here, so the toast falls back to RefusedText. The earlier grant raised no
    // toast, which is why a single text is expected below.
    access.OnEditorAccessResponse(false, "u1", "", EditAccessMode::Preset);
    EXPECT_EQ(answers, (std::vector<std::string>{"widget granted", "preset refused"}));
    EXPECT_TRUE(preloader.running.empty());
    EXPECT_TRUE(access.WaitingRequests().empty());
    EXPECT_EQ(toastTexts, std::vector<std::string>{EditorAccessController::RefusedText}) << "a refusal without the desktop's text still says so";

    access.OnEditorAccessResponse(true, "u1", "", std::nullopt);
    EXPECT_EQ(answers.size(), 2u) << "an answer nobody waits for changes nothing";
}

TEST_F(EditorAccessControllerTest, ARefusalShowsTheDesktopsText)
{
    access.TryEnterWidgetEditor(WidgetTest::NewWidget("w1"), Record("widget"));
    // No mode is passed, and the uid is enough to find the one waiting request.
    access.OnEditorAccessResponse(false, "w1", "edited on another device");
    EXPECT_EQ(answers, std::vector<std::string>{"widget refused"});
    EXPECT_EQ(toastTexts, std::vector<std::string>{"edited on another device"});
    EXPECT_FALSE(EditorAccessController::EnteringEditor());
}

TEST_F(EditorAccessControllerTest, WithoutALinkTheCallerHearsNoAtOnce)
{
    // With no protocol the request cannot be sent, so the refusal arrives inside the Try call
    // itself and nothing is left waiting.
    network.SetProtocol(nullptr);
    access.TryEnterWidgetEditor(WidgetTest::NewWidget("w1"), Record("widget"));
    AskForPreset("p1");
    EXPECT_EQ(answers, (std::vector<std::string>{"widget refused", "preset refused"}));
    EXPECT_FALSE(EditorAccessController::EnteringEditor());
    EXPECT_TRUE(access.WaitingRequests().empty());
    EXPECT_TRUE(preloader.running.empty());
}

TEST_F(EditorAccessControllerTest, ALostLinkDropsTheRequestsAndEndsTheirIndicators)
{
    access.TryEnterWidgetEditor(WidgetTest::NewWidget("w1"), Record("widget"));
    AskForPreset("p1");
    ASSERT_TRUE(EditorAccessController::EnteringEditor());
    // The event is raised by hand and the protocol stays set, so the clearing comes from the
    // reaction to the event.
    PVA::Core::Signals::NetworkDisconnectedEvent::Invoke({});
    EXPECT_FALSE(EditorAccessController::EnteringEditor()) << "pushed layouts are applied again";
    EXPECT_TRUE(access.WaitingRequests().empty());
    EXPECT_TRUE(preloader.running.empty());
    EXPECT_TRUE(answers.empty()) << "dropped requests never call back";
}

} // namespace
