// Every dialog state over one table: the argument it takes (and the argument error naming the
// record it needs), what it asks of its controller on entry and exit, whether a tap outside closes
// it, and that the controller's close runs before the opener's callback.
#include "editor/systems/SaveWidgetDialogData.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumText.h"
#include "shell/GuiRect.h"
#include "shell/dialogs/DialogMenuDataState.h"
#include "shell/dialogs/DialogMenuInternetConnectionState.h"
#include "shell/dialogs/DialogMenuSaveWidgetState.h"
#include "shell/dialogs/DialogMenuSendSupportState.h"
#include "shell/dialogs/DialogMenuSendToEmailState.h"
#include "shell/dialogs/DialogMenuShareWidgetState.h"
#include "shell/dialogs/DialogMenuUnsubscribeState.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DialogStatesTest {
namespace {

using PVA::Core::States::BinaryDialogData;
using PVA::Core::States::InfoDialogData;
using PVA::Core::States::SaveWidgetDialogData;
using PVA::GUI::AddToFavouriteDialogData;
using PVA::GUI::DialogMenuStateType;
using Log = std::vector<std::string>;

// Stands in for a dialog's controller, whatever record the dialog takes. It logs that it was asked
// to show something, ignores the data, and keeps the close function so that a test can use it as a
// button would.
template <class TData>
class RecordingUi final : public PVA::GUI::IDialogUiController<TData> {
public:
    explicit RecordingUi(Log& log) : log_(log) {}
    void UpdateDialogUi(const TData&, std::function<void()> close) override
    {
        log_.push_back("UpdateDialogUi");
        close_ = std::move(close);
    }
    std::function<void()> close_;

private:
    // A reference to the fixture's log, shared with the other recorders, so entries from different
    // controllers stay in the order in which they happened.
    Log& log_;
};

// One object for the four controller interfaces of the remaining dialogs. Start and Stop are used
// by both the share and the support dialog, so the table tells those two apart by their other
// lines.
class Recording final : public PVA::GUI::IDialogSessionController,
                        public PVA::GUI::ISendToEmailDialogController,
                        public PVA::GUI::IUnsubscribeDialogController,
                        public PVA::GUI::ISaveWidgetDialogView {
public:
    explicit Recording(Log& log) : log_(log) {}
    void Start() override { log_.push_back("Start"); }
    void Stop() override { log_.push_back("Stop"); }
    void UpdateDialogUiAdvertisement() override { log_.push_back("UpdateDialogUiAdvertisement"); }
    void ClearInput() override { log_.push_back("ClearInput"); }
    void EnableDialogUnsubscribeWidget() override { log_.push_back("EnableDialogUnsubscribeWidget"); }
    // Each subscription replaces the one before, so a press goes to the save dialog entered last.
    // Subscribing is not logged, which is why that dialog's entry shows only its icon request.
    void SubscribeToAccept(std::function<void()> callback) override { accept = std::move(callback); }
    void SubscribeToCancel(std::function<void()> callback) override { cancel = std::move(callback); }
    void UpdateModel(std::shared_ptr<const engine::Sprite> icon) override { log_.push_back(icon ? "UpdateModel icon" : "UpdateModel none"); }
    std::function<void()> accept, cancel;

private:
    Log& log_;
};

class DialogStatesTest : public ::testing::Test {
protected:
    // Builds a full-screen panel and blocker, then registers each dialog with a factory wired to
    // the recorders, and finally runs the scheduler once so that the tests begin with time already
    // moving.
    DialogStatesTest()
    {
        auto& scene = harness_.GetScene();
        auto& panel = PVA::GUI::GuiRect::Create(scene, "Dialog", harness_.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& blocker = PVA::GUI::GuiRect::Create(scene, "Blocker", harness_.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        view_.Panel = panel.GetHandle();
        view_.Background = panel.AddComponent<engine::Image>();
        view_.BlockerImage = blocker.AddComponent<engine::Image>();
        view_.ScreenBlocker = blocker.AddComponent<PVA::GUI::Button>();
        using namespace PVA::GUI;
        // The text at the end is the record name that appears in the argument error, as in
        // "\"args\" should be of type BinaryDialogData".
        dialogs_.AddState(DialogMenuStateType::Simple, [this] { return std::make_unique<DialogMenuSimpleState>(view_, dialogs_, simple_, "BinaryDialogData"); });
        // A record name is given here too, but the table below shows that this dialog accepts an
        // argument of another type.
        dialogs_.AddState(DialogMenuStateType::AddToFavourite,
                          [this] { return std::make_unique<DialogMenuAddToFavouriteState>(view_, dialogs_, favourite_, "AddToFavouriteDialogData"); });
        dialogs_.AddState(DialogMenuStateType::Info, [this] { return std::make_unique<DialogMenuInfoState>(view_, dialogs_, info_, "InfoDialogData"); });
        // Gets neither view parts nor a controller, so entering it can neither log anything nor
        // bind the blocker.
        dialogs_.AddState(DialogMenuStateType::InternetConnection, [] { return std::make_unique<DialogMenuInternetConnectionState>(); });
        dialogs_.AddState(DialogMenuStateType::SendToEmail, [this] { return std::make_unique<DialogMenuSendToEmailState>(view_, dialogs_, recording_); });
        dialogs_.AddState(DialogMenuStateType::SaveWidget, [this] {
            return std::make_unique<DialogMenuSaveWidgetState>(view_, dialogs_, recording_,
                [this](const std::string& hash, engine::CancellationToken, auto done) {
                    log_.push_back("icon " + hash);
                    // Takes its own copy of the completion, since it is called long after this
                    // function has returned.
                    iconArrives_ = [done] { done(std::make_shared<engine::Sprite>()); };
                });
        });
        dialogs_.AddState(DialogMenuStateType::ShareWidget, [this] { return std::make_unique<DialogMenuShareWidgetState>(view_, dialogs_, recording_); });
        dialogs_.AddState(DialogMenuStateType::Unsubscribe, [this] { return std::make_unique<DialogMenuUnsubscribeState>(view_, dialogs_, recording_); });
        dialogs_.AddState(DialogMenuStateType::Support, [this] {
            return std::make_unique<DialogMenuSendSupportState>(view_, dialogs_, recording_, [this] { log_.push_back("close drawer"); });
        });
        scheduler_.RunFrame(); // the clock's first frame is its time zero
        Settle();
    }

    // Time moves only here. The controller is built on this scheduler, so whatever it puts off
    // comes due in this frame, with no real waiting.
    void Settle()
    {
        clock_.Advance(std::chrono::milliseconds(101));
        scheduler_.RunFrame();
    }
    void TapOutside()
    {
        engine::PointerEventData data;
        // Clicks the blocker's button directly, so where the panel lies on screen plays no part.
        // The settle after it lets a close finish before the test looks.
        view_.ScreenBlocker->OnPointerClick(data);
        Settle();
    }

    engine::SceneHarness harness_;
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    PVA::GUI::DialogMenuStateController dialogs_{scheduler_};
    PVA::GUI::MenuLayerViewParts view_;
    // Declared before the recorders, which take a reference to it as they are built.
    Log log_;
    RecordingUi<BinaryDialogData> simple_{log_};
    RecordingUi<AddToFavouriteDialogData> favourite_{log_};
    RecordingUi<InfoDialogData> info_{log_};
    Recording recording_{log_};
    std::function<void()> iconArrives_;
};

TEST_F(DialogStatesTest, EachDialogEntersWithItsArgumentAndExitsCleanly)
{
    // One row: the dialog, its argument, the log right after it opens, whether a tap outside
    // closes it, and the log of its exit, whichever way it is closed.
    struct Case {
        DialogMenuStateType type;
        std::any args;
        Log entry;
        bool tapOutsideCloses;
        Log exit;
    };
    // The e-mail and support dialogs are the two that ignore a tap outside. Support starts its
    // session before it closes the drawer, and the order in the list checks that. An empty pair of
    // braces as the argument is an empty std::any.
    const std::vector<Case> cases{
        {DialogMenuStateType::Simple, BinaryDialogData{}, {"UpdateDialogUi"}, true, {}},
        {DialogMenuStateType::AddToFavourite, AddToFavouriteDialogData{}, {"UpdateDialogUi"}, true, {}},
        {DialogMenuStateType::AddToFavourite, std::string("not checked"), {"UpdateDialogUi"}, true, {}},
        {DialogMenuStateType::Info, InfoDialogData{}, {"UpdateDialogUi"}, true, {}},
        {DialogMenuStateType::SendToEmail, {}, {"UpdateDialogUiAdvertisement"}, false, {"ClearInput"}},
        {DialogMenuStateType::SaveWidget, SaveWidgetDialogData{"hash-1", {}, {}}, {"icon hash-1"}, true, {}},
        {DialogMenuStateType::ShareWidget, {}, {"Start"}, true, {"Stop"}},
        {DialogMenuStateType::Unsubscribe, {}, {"EnableDialogUnsubscribeWidget"}, true, {}},
        {DialogMenuStateType::Support, {}, {"Start", "close drawer"}, false, {"Stop"}},
    };
    for (const Case& c : cases) {
        const std::string name = PVA::Core::Models::EnumText(c.type);
        log_.clear();
        dialogs_.SetState(c.type, c.args);
        // Checked without a settle: with no dialog showing there is nothing to close first. Every
        // pass therefore has to end with the layer closed and settled, or the next row would fail
        // here.
        EXPECT_EQ(dialogs_.CurrentType(), c.type) << name << " opens at once from a closed layer";
        EXPECT_EQ(log_, c.entry) << name;
        log_.clear();
        TapOutside();
        if (c.tapOutsideCloses) {
            EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default) << name << " closes on a tap outside";
            EXPECT_EQ(log_, c.exit) << name;
        } else {
            EXPECT_EQ(dialogs_.CurrentType(), c.type) << name << " stays open on a tap outside";
            // An empty log shows that the tap did not reach the exit. Switching to the default
            // state then runs that same exit, and its calls are checked before time moves on.
            EXPECT_TRUE(log_.empty()) << name;
            dialogs_.SetState(DialogMenuStateType::Default);
            EXPECT_EQ(log_, c.exit) << name;
            Settle();
        }
        log_.clear();
        // By now the layer is closed in both branches, so this tap has no dialog left to act on.
        TapOutside();
        EXPECT_TRUE(log_.empty()) << name << ": the exit unbinds the blocker";
    }
}

TEST_F(DialogStatesTest, ACheckedArgumentOfAnotherClassIsTheArgumentErrorNamingTheRecord)
{
    struct Case {
        DialogMenuStateType type;
        std::any args;
        std::string message;
    };
    // Three ways to be wrong: no argument at all, a plain string, and a record that belongs to
    // another dialog.
    for (const Case& c : std::vector<Case>{{DialogMenuStateType::Simple, {}, "\"args\" should be of type BinaryDialogData"},
                                           {DialogMenuStateType::Info, std::string("text"), "\"args\" should be of type InfoDialogData"},
                                           {DialogMenuStateType::SaveWidget, BinaryDialogData{}, "\"args\" should be of type SaveWidgetDialogData"}}) {
        log_.clear();
        try {
            // The error has to come out of SetState itself, to the caller who passed the argument.
            // If nothing is thrown, ADD_FAILURE marks the test as failed but lets the remaining
            // cases run.
            dialogs_.SetState(c.type, c.args);
            ADD_FAILURE() << c.message << " was not raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(log_.empty()) << "nothing shown";
        // The argument must be refused before anything is bound, so a tap after the failed entry
        // has no effect.
        TapOutside();
        EXPECT_TRUE(log_.empty()) << "no blocker bound";
        // Brings the controller back to the closed state, whatever type the failed switch left
        // behind, so the next case starts the same way.
        dialogs_.SetState(DialogMenuStateType::Default);
        Settle();
    }
}

TEST_F(DialogStatesTest, AButtonClosesFirstSoACallbackThatOpensAnotherDialogEndsWithItOpen)
{
    BinaryDialogData confirm;
    confirm.Type = PVA::Core::States::SimpleDialogType::DeleteWidget;
    // Asks for the next dialog from inside the callback, when the close of the first has only just
    // been requested. The later request has to win.
    confirm.OnAcceptClick = [this] { dialogs_.SetState(DialogMenuStateType::Info, InfoDialogData{"Deleted", "", true}); };
    dialogs_.SetState(DialogMenuStateType::Simple, confirm);
    // The simple dialog's accept button, as its controller binds it: close, then the opener's action.
    simple_.close_();
    confirm.OnAcceptClick();
    // Two settles leave time for the first dialog to close and then for the one asked for
    // meanwhile to open.
    Settle();
    Settle();
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Info);

    log_.clear();
    dialogs_.SetState(DialogMenuStateType::InternetConnection);
    Settle();
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::InternetConnection) << "shows nothing but is current";
    // Covers the switch as a whole: leaving the info dialog asks nothing of its controller, and
    // the new state has none to ask.
    EXPECT_TRUE(log_.empty());
}

// Each button closes the dialog before the opener's callback runs, so what follows (a refused
// save's reason, the editor kept) is shown over the editor and not under the dialog.
TEST_F(DialogStatesTest, EachSaveWidgetButtonClosesTheDialogThenGoesToTheOpenersCallbackAndALateIconStillLands)
{
    struct Case {
        const char* button;
        // A pointer to a data member, so each row can name which of the two stored callbacks to
        // press.
        std::function<void()> Recording::*press;
    };
    for (const auto& c : {Case{"accept", &Recording::accept}, Case{"cancel", &Recording::cancel}}) {
        // New for each button and written to by both callbacks, so the comparison with a single
        // entry also shows that the other callback did not run.
        Log opener;
        dialogs_.SetState(DialogMenuStateType::SaveWidget,
                          SaveWidgetDialogData{"hash-2", [&] { opener.push_back("accept"); }, [&] { opener.push_back("cancel"); }});
        Settle();
        (recording_.*c.press)();
        Settle();
        Settle();
        EXPECT_EQ(opener, Log{c.button});
        EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default) << c.button << " closes the dialog";
    }
    // The close comes first: a callback that opens another dialog ends with that one shown.
    dialogs_.SetState(DialogMenuStateType::SaveWidget,
                      SaveWidgetDialogData{"hash-2", [this] { dialogs_.SetState(DialogMenuStateType::Info, InfoDialogData{"Not saved", "", true}); }, {}});
    Settle();
    recording_.accept();
    Settle();
    Settle();
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Info);
    // Closes the info dialog too, so the icon below arrives when no dialog is open at all.
    dialogs_.SetState(DialogMenuStateType::Default);
    Settle();
    log_.clear();
    // Completes the most recent icon request, that of the save dialog which gave way to the info
    // dialog. The view is still handed the icon, since its completion does not depend on the
    // dialog being open.
    iconArrives_();
    EXPECT_EQ(log_, Log{"UpdateModel icon"});
}

} // namespace
} // namespace DialogStatesTest
