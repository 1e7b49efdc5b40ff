// The send-to-e-mail dialog in its dialog state, posting to a web API on loopback: only one whole
// address is posted, trimmed; a reply counts as sent only with a success and a "status"; the API's
// complaint about the address closes with its text; every other failure is shown and keeps it open.
#include "network/analytics/LoopbackHttpServer.h"

#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/transport/LinkTestSupport.h"
#include "menus/dialogs/SendToEmailDialogMenuController.h"
#include "menus/dialogs/SendToEmailDialogMenuView.h"
#include "network/DistributiveLinkMailer.h"
#include "shell/dialogs/DialogMenuSendToEmailState.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SendToEmailDialogTest {
namespace {

using PVA::GUI::DialogMenuStateType;
using Controller = PVA::GUI::SendToEmailDialogMenuController;

// Types an address into the dialog, presses accept and follows the post to a scripted server on
// the local machine and the reply back into the dialog. Start sets up the server and a mailer
// aimed at it and opens the dialog, Submit acts as the user, and StepUntil keeps the scene running
// while the reply is on its way. Results are read from the toasts, the status line, the current
// dialog state and the requests the server received.
class SendToEmailDialogTest : public ::testing::Test {
protected:
    void Start(std::vector<analyticstest::LoopbackHttpServer::Answer> script)
    {
        // The old mailer goes before the server it posts to is replaced.
        mailer_.reset();
        server_ = std::make_unique<analyticstest::LoopbackHttpServer>(std::move(script));
        mailer_ = std::make_unique<PVA::Network::DistributiveLinkMailer>(harness_.GetScheduler(), server_->Url(""), 10);
        // The view, controller and dialog state are made once, while server and mailer are new on
        // each Start. The send callback looks up mailer_ when it is called, so the one controller
        // posts through the newest mailer.
        if (!view_) {
            view_ = &PVA::GUI::SendToEmailDialogMenuView::Build(harness_.GetScene(), harness_.RootCanvas());
            controller_ = std::make_unique<Controller>(*view_, dialogs_, [this](const std::string& address, auto done) {
                mailer_->Send(address, "{}", std::move(done));
            });
            dialogs_.AddState(DialogMenuStateType::SendToEmail, [this] {
                return std::make_unique<PVA::GUI::DialogMenuSendToEmailState>(view_->LayerParts(), dialogs_, *controller_);
            });
            harness_.Step();
        }
        dialogs_.SetState(DialogMenuStateType::SendToEmail);
        harness_.Step(10);
    }
    void Submit(const std::string& typed)
    {
        view_->_emailInput->SetText(typed);
        view_->_acceptButton->OnClick.Invoke();
    }
    // Steps the scene before each check, because the mailer is tied to the harness's scheduler and
    // the test thread has to drive it. Gives up after ten seconds, so a lost reply fails the test
    // instead of hanging it.
    bool StepUntil(const std::function<bool()>& condition)
    {
        return chaintest::WaitUntil(
            [&] {
                harness_.Step();
                return condition();
            },
            std::chrono::seconds(10));
    }

    engine::SceneHarness harness_;
    PVA::GUI::DialogMenuStateController dialogs_{harness_.GetScheduler()};
    std::unique_ptr<analyticstest::LoopbackHttpServer> server_;
    std::unique_ptr<PVA::Network::DistributiveLinkMailer> mailer_;
    PVA::GUI::SendToEmailDialogMenuView* view_ = nullptr;
    std::unique_ptr<Controller> controller_;
    std::vector<std::string> toasts_;
    // Declared after toasts_ and so destroyed first; its handler never writes to a vector that is
    // gone.
    engine::Subscription listening_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
        [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toasts_.push_back(data.Message); });
};

TEST_F(SendToEmailDialogTest, TheRepliesOfTheWebApiAreReadForWhatTheySay)
{
    // The toasts are compared in full, and closes tells whether the dialog must be back in its
    // Default state after the reply.
    struct Case {
        const char* name;
        analyticstest::LoopbackHttpServer::Answer answer;
        std::vector<std::string> toasts;
        bool closes;
    };
    const std::string failed = std::string(Controller::FailedText);
    // A failed HTTP status puts its code before the body, as in "HTTP 500: oops". A 200 reply that
    // is not understood shows the body alone, as in "status unknown". The 503 case carries a
    // status field and must still count as a failure.
    const std::vector<Case> cases{
        {"sent", {"200 OK", R"({"status":"ok"})"}, {Controller::SentText}, true},
        {"address refused", {"422 Unprocessable Entity", R"({"errors":{"email":["The email is not allowed"]}})"}, {"The email is not allowed"}, true},
        {"server error", {"500 Internal Server Error", "oops"}, {failed + "HTTP 500: oops"}, false},
        {"a word status is not JSON", {"200 OK", "status unknown"}, {failed + "status unknown"}, false},
        {"a failure status with a status field", {"503 Service Unavailable", R"({"status":"down"})"}, {failed + R"(HTTP 503: {"status":"down"})"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failure case leaves the dialog open, so it is closed here and each case begins with a
        // fresh opening.
        dialogs_.SetState(DialogMenuStateType::Default);
        harness_.Step(10);
        Start({c.answer});
        toasts_.clear();
        Submit("  friend@example.com ");
        // The toast is the sign that the reply was handled; the checks below would run too early
        // without this wait.
        ASSERT_TRUE(StepUntil([&] { return !toasts_.empty(); }));
        EXPECT_EQ(toasts_, c.toasts);
        // Stops the test here when nothing arrived, as front() on an empty list is undefined.
        ASSERT_EQ(server_->Count(), 1u);
        EXPECT_EQ(server_->Requests().front().path, PVA::Network::DistributiveLinkMailer::EMAIL_URL_PATH);
        // The body is percent-encoded, so "@" appears as %40. A leading space left in the address
        // would show up as "%20friend".
        EXPECT_NE(server_->Requests().front().body.find("friend%40example.com"), std::string::npos) << server_->Requests().front().body;
        EXPECT_EQ(server_->Requests().front().body.find("%20friend"), std::string::npos) << "trimmed";
        harness_.Step(10);
        // Compares two truths, so the check works both ways: a case marked false must find the
        // dialog still open.
        EXPECT_EQ(dialogs_.CurrentType() == DialogMenuStateType::Default, c.closes);
        if (!c.closes) {
            EXPECT_EQ(view_->_status->GetText(), c.toasts.front()) << "the failure shows in the dialog";
        }
    }
}

TEST_F(SendToEmailDialogTest, ATextThatIsNotOneAddressIsAnsweredInTheStatusLineAndNothingIsPosted)
{
    // The script is empty because no post is expected.
    Start({});
    // An address inside other words, a domain without a dot, nothing at all, and a space within
    // the domain. The first shows that an address is not picked out of a longer text.
    for (const char* typed : {"send to friend@example.com please", "friend@example", "", "a@b.c d"}) {
        Submit(typed);
        harness_.Step(3);
        EXPECT_EQ(view_->_status->GetText(), Controller::UnsupportedFormatText) << typed;
        // The refused text is also cleared from the input, so the user starts again from an empty
        // field.
        EXPECT_EQ(view_->_emailInput->GetText(), "") << typed;
    }
    EXPECT_EQ(server_->Count(), 0u);
    EXPECT_TRUE(toasts_.empty());
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::SendToEmail);
    view_->_screenBlocker->OnClick.Invoke();
    harness_.Step(3);
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::SendToEmail) << "a tap outside keeps it open";
    view_->_closeDialog->OnClick.Invoke();
    harness_.Step(10);
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default) << "the close icon closes like cancel";
}

} // namespace
} // namespace SendToEmailDialogTest
