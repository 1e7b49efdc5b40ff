// The share and unsubscribe dialogs against the stand-in desktop on loopback: the request reaches
// the desktop as a widget event with the trimmed address and the orientation, and the dialog shows
// the desktop's real answer, closing on a grant and staying open on a refusal.
#include "StubbedAppTest.h"

#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/view/IPVAController.h"
#include "menus/dialogs/DesktopWidgetRequest.h"
#include "menus/dialogs/ShareWidgetDialogMenuController.h"
#include "menus/dialogs/ShareWidgetDialogMenuView.h"
#include "menus/dialogs/UnsubscribeDialogMenuController.h"
#include "menus/dialogs/UnsubscribeDialogMenuView.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DialogsWithStubTest {
namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::GUI::DialogMenuStateType;

class DialogsWithStubTest : public pva_test::StubbedAppTest {
protected:
    DialogsWithStubTest() : StubbedAppTest("pvw-stub-dialogs-requests.jsonl", "pva-stub-dialogs-assets") {}
    // Start-up has to end with one finished draw and a current widget before a test opens a
    // dialog. A failed assertion here keeps GoogleTest from running the test body. The toast
    // subscription comes last, so toastTexts_ holds nothing raised during start-up.
    void SetUp() override
    {
        StubbedAppTest::SetUp();
        auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
        ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && DrawEnds().size() == 1; }));
        ASSERT_NE(PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget(), nullptr);
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toastTexts_.push_back(data.Message); });
    }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    // Returns void because the ASSERT macros need a void function. The state is polled over
    // frames, so a change that takes several of them is still met.
    void Open(DialogMenuStateType type)
    {
        Dialogs().SetState(type);
        ASSERT_TRUE(RunUntil([&] { return Dialogs().CurrentType() == type; }));
    }
    // The address typed and the edit ended, then OK.
    void Share(const std::string& typed)
    {
        auto& view = container_->Resolve<PVA::GUI::ShareWidgetDialogMenuController>().View();
        // The text goes in exactly as given, blanks included, so any trimming seen at the desktop
        // was done by the app. The end of the edit is raised by hand before OK, and the caller
        // runs the frames that follow.
        view._emailInput->SetTextWithNotify(typed);
        view._emailInput->OnEndEdit().Invoke(typed, engine::InputField::EndEditReason::Deselect);
        view._acceptButton->OnClick.Invoke();
    }
    // For checks that something does not happen: there is no condition to wait for, so a fixed
    // number of frames gives it the chance.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // Declared before toasts_, so it is destroyed after the subscription whose handler writes to
    // it.
    std::vector<std::string> toastTexts_;
    engine::Subscription toasts_;
};

TEST_F(DialogsWithStubTest, EachRequestReachesTheDesktopAndTheDialogShowsItsAnswer)
{
    // A refusal's info is expected word for word in the status label; a grant carries no info, and
    // shown is then the dialog's own text.
    struct Case {
        DialogMenuStateType type;
        int action;
        bool granted;
        std::string info;
        std::string shown;
    };
    // The cases share one app and one stub. For each dialog the two expected texts differ, so a
    // status left over from its first case cannot satisfy the wait in its second.
    const std::vector<Case> cases{
        {DialogMenuStateType::ShareWidget, Message::WidgetShare, true, "", "Shared with friend@example.com"},
        {DialogMenuStateType::ShareWidget, Message::WidgetShare, false, "No user with that address", "No user with that address"},
        {DialogMenuStateType::Unsubscribe, Message::WidgetUnsubscribe, false, "The widget is yours", "The widget is yours"},
        {DialogMenuStateType::Unsubscribe, Message::WidgetUnsubscribe, true, "", "Unsubscribed from the widget"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set before the request goes out, since the stub answers as soon as it gets one.
        stub_->SetWidgetEventAnswer(c.granted, c.info);
        // The stub's events pile up over the cases: the second share case starts at 1 and must end
        // at 2, with its own event at the back.
        const auto before = pva_test::StubEvents(*stub_, c.action).size();
        Open(c.type);
        // Both dialogs' views share this base, so the status and cancel checks below serve either
        // type.
        PVA::GUI::DialogFormView* view = nullptr;
        if (c.type == DialogMenuStateType::ShareWidget) {
            view = &container_->Resolve<PVA::GUI::ShareWidgetDialogMenuController>().View();
            Share("  friend@example.com ");
        } else {
            view = &container_->Resolve<PVA::GUI::UnsubscribeDialogMenuController>().View();
            view->_acceptButton->OnClick.Invoke();
        }
        ASSERT_TRUE(RunUntil([&] { return view->_status->GetText() == c.shown; })) << view->_status->GetText();
        const auto events = pva_test::StubEvents(*stub_, c.action);
        ASSERT_EQ(events.size(), before + 1);
        // An unsubscribe request carries the Email field too, but empty, so the search is then for
        // "Email":"".
        const std::string email = c.type == DialogMenuStateType::ShareWidget ? "friend@example.com" : "";
        EXPECT_NE(events.back().find("\"Email\":\"" + email + "\""), std::string::npos) << events.back();
        EXPECT_NE(events.back().find("\"ParamValue\":\"P\""), std::string::npos) << "the orientation: " << events.back();
        // No frame runs between the answer's text appearing and this check, so a dialog that
        // closed in that same frame would fail it.
        EXPECT_EQ(Dialogs().CurrentType(), c.type) << "the answer shows before the dialog closes";
        if (c.granted) {
            EXPECT_TRUE(RunUntil([&] { return Dialogs().CurrentType() == DialogMenuStateType::Default; }));
        } else {
            Frames(30);
            EXPECT_EQ(Dialogs().CurrentType(), c.type) << "a refusal keeps the dialog open";
            // Back to the default state, so that the next case opens its dialog from a closed one.
            view->_cancelButton->OnClick.Invoke();
            ASSERT_TRUE(RunUntil([&] { return Dialogs().CurrentType() == DialogMenuStateType::Default; }));
        }
    }
}

TEST_F(DialogsWithStubTest, AnAddressAmongOtherWordsIsRefusedAndNothingIsSent)
{
    Open(DialogMenuStateType::ShareWidget);
    // The address itself is well formed; the words around it are what must get the input refused.
    Share("mail friend@example.com now");
    // Time for a request to reach the stub, without which the empty event list below would prove
    // little.
    Frames(10);
    EXPECT_TRUE(pva_test::StubEvents(*stub_, Message::WidgetShare).empty());
    // Comparing the whole vector also rules out a second toast.
    EXPECT_EQ(toastTexts_, std::vector<std::string>{PVA::GUI::ShareWidgetDialogMenuController::InvalidAddressText});
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::ShareWidget);
}

TEST_F(DialogsWithStubTest, ASilentDesktopIsReportedAfterTheTimeOutAndTheDialogStays)
{
    // The desktop ignores the request but keeps its link: one silent to its pings too would be
    // lost 5 s into the wait, and a slow run would meet "Connection lost" instead.
    stub_->SetSilent(true, pvwstub::StubServer::Keep::TheLink);
    Open(DialogMenuStateType::Unsubscribe);
    auto& view = container_->Resolve<PVA::GUI::UnsubscribeDialogMenuController>().View();
    view._acceptButton->OnClick.Invoke();
    // The request must have arrived before the clock jumps, or the time-out could pass before
    // anything was sent.
    ASSERT_TRUE(RunUntil([&] { return !pva_test::StubEvents(*stub_, Message::WidgetUnsubscribe).empty(); }));
    // One frame as long as the whole time-out replaces a real wait; the frame after it lets the
    // dialog take up the result.
    Frame(PVA::GUI::DesktopWidgetRequest::AnswerTimeout);
    Frame();
    EXPECT_EQ(view._status->GetText(), PVA::GUI::DesktopWidgetRequest::NoAnswerText);
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Unsubscribe);
}

} // namespace
} // namespace DialogsWithStubTest
