// Leaving the editor with a changed widget, by taps on the composed app at the phone's size,
// against the stand-in desktop on loopback, which answers the save in each way a desktop can (or
// not at all): the menu and the save dialog close, a refusal or silence keeps the editor and the
// edit and says why, only the answer to the record sent ends the editor, and a layout that
// arrives meanwhile is answered as not drawn.
#include "StubbedAppTest.h"

#include "StubEditing.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "editor/session/EditorSession.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/text/Text.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/preload/PreloaderView.h"
#include "menus/dialogs/SaveWidgetDialogMenuView.h"
#include "model/events/ExecuteCommandEvent.h"
#include "shell/ToastView.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QImage>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SaveAnswersWithStubTest {
namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::States::AppModeType;
using PVA::GUI::DialogMenuStateType;
using PVA::GUI::DropdownMenuStateType;

class SaveAnswersWithStubTest : public pva_test::StubbedAppTest {
protected:
    SaveAnswersWithStubTest() : StubbedAppTest("pvw-stub-save-answers.jsonl", "pva-stub-save-answers-assets", Composed::ByStart) {}
    void SetUp() override
    {
        StubbedAppTest::SetUp();
        UsePhoneDisplay();
        Start({}, "pvw-stub-save-answers.jsonl");
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toastTexts_.push_back(data.Message); });
        EnterFirstWidgetsEditor();
    }
    void TearDown() override
    {
        toasts_.Dispose();
        StubbedAppTest::TearDown();
    }
    AppModeType Mode() const { return PVA::Core::Controllers::AppModeStateController::Instance()->CurrentState()->GetAppModeType(); }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // The centre of the topmost shown object named so ("#name") or of the topmost shown text.
    std::optional<engine::Vector2> Shown(const std::string& target) const
    {
        const bool byName = target.starts_with('#');
        const std::string wanted = byName ? target.substr(1) : target;
        std::optional<engine::Vector2> found;
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([&](engine::SceneObject& object) {
                const auto* text = object.GetComponent<engine::Text>();
                if (object.ActiveInHierarchy() && (byName ? object.Name() == wanted : text && text->GetText() == wanted)) {
                    const auto corners = object.Transform().GetWorldCorners();
                    found = (corners[0] + corners[2]) / 2;
                }
            });
        }
        return found;
    }
    // The finger down and up on what shows the target.
    void TapOn(const std::string& target)
    {
        ASSERT_TRUE(RunUntil([&] { return Shown(target).has_value(); })) << target << " is shown";
        const auto at = *Shown(target);
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
        Frames(3);
    }
    // The widget renamed (a change to save), then the menu's "Leave the editor" and the dialog's
    // SAVE tapped: the save goes out.
    void ChangeAndLeaveWithSave(const std::string& name)
    {
        PVA::Core::Signals::ExecuteCommandEvent::Invoke(
            {std::make_shared<PVA::Core::Commands::SetWidgetNameCommand>(editedWidget_, name, editedWidget_->Name())});
        editedWidget_->SetDirty(true);
        const auto sent = stub_->CountOf(Message::ClientToServer_LayoutSet);
        TapOn("#RightMenuEditorIcon");
        ASSERT_TRUE(RunUntil([&] { return Dropdowns().CurrentType() == DropdownMenuStateType::WidgetEditor; }));
        TapOn("Leave the editor");
        // An unpinned widget gets the save dialog, a pinned one the two-button question.
        ASSERT_TRUE(RunUntil([&] { return Dialogs().CurrentType() != DialogMenuStateType::Default; }));
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "the menu closes under the dialog";
        if (Dialogs().CurrentType() == DialogMenuStateType::SaveWidget) {
            auto* dialog = pva_test::ShownComponent<PVA::GUI::SaveWidgetDialogMenuView>(scene_);
            ASSERT_NE(dialog, nullptr);
#ifdef PVA_WITH_QT
            Frames(30);
            ExpectDrawnAsADialog(*dialog, Picture("save-dialog"));
#endif
            const auto corners = dialog->_acceptButton->Owner().Transform().GetWorldCorners();
            const auto at = (corners[0] + corners[2]) / 2;
            scene_.PointerDown(0, at);
            Frame();
            scene_.PointerUp(0, at);
            Frames(3);
        } else {
            TapOn("Save");
        }
        ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, sent + 1)) << "the save reaches the desktop";
    }
    static Message SaveAnswer(bool result, const std::string& layoutUid, const std::string& widgetUid, const std::string& info)
    {
        return pvwstub::StubEditing::EventAnswer(Message::LayoutSave, result, layoutUid, widgetUid, info);
    }
    bool Toasted(const std::string& text) const
    {
        return std::any_of(toastTexts_.begin(), toastTexts_.end(), [&](const auto& each) { return each.find(text) != std::string::npos; });
    }
    std::size_t RefusedDrawEnds() const
    {
        const auto ends = DrawEnds();
        return static_cast<std::size_t>(std::count_if(ends.begin(), ends.end(), [](const auto& json) {
            return json.find("\"Result\":true") == std::string::npos;
        }));
    }
#ifdef PVA_WITH_QT
    // The screen as the user sees it, toasts included.
    QImage Picture(const std::string& name)
    {
        scene_.ForceUpdateCanvases();
        engine::qt::SceneRenderer renderer{scene_};
        engine::qt::QtTextBackend text{PVA_FONT_DIR};
        text.AttachTo(renderer);
        renderer.Render();
        const QImage shown = engine::qt::ScreenCapture(renderer).Capture();
        EXPECT_TRUE(shown.save(QString::fromStdString((PhonePictures() / (name + ".png")).string())));
        return shown;
    }
    // The save dialog's ground hides what lies behind it, and its icon is a picture on that
    // ground, not an empty box.
    static void ExpectDrawnAsADialog(const PVA::GUI::SaveWidgetDialogMenuView& dialog, const QImage& shown)
    {
        const auto at = [&shown](float x, float y) {
            return shown.pixelColor(static_cast<int>(x), shown.height() - 1 - static_cast<int>(y));
        };
        const auto ground = dialog._backgroundImage->GetColor();
        const auto panel = dialog._menuRect->Transform().GetWorldCorners();
        const float step = (panel[2].y - panel[0].y) / 8;
        for (int i = 1; i < 8; ++i) {
            const QColor c = at(panel[0].x + 6, panel[0].y + step * static_cast<float>(i));
            EXPECT_NEAR(c.redF(), ground.r, 0.02) << "the ground is opaque, row " << i;
            EXPECT_NEAR(c.greenF(), ground.g, 0.02) << "row " << i;
            EXPECT_NEAR(c.blueF(), ground.b, 0.02) << "row " << i;
        }
        const auto icon = dialog._appImage->Owner().Parent()->Transform().GetWorldCorners();
        EXPECT_EQ(at(icon[0].x + 2, icon[0].y + 2), at(panel[0].x + 6, icon[0].y + 2)) << "no box behind the icon";
        int marked = 0;
        for (float x = icon[0].x; x < icon[2].x; x += 2) {
            for (float y = icon[0].y; y < icon[2].y; y += 2) {
                marked += at(x, y) != at(icon[0].x + 2, icon[0].y + 2) ? 1 : 0;
            }
        }
        EXPECT_GT(marked, 20) << "the icon shows a picture";
    }
#endif

    std::vector<std::string> toastTexts_;
    engine::Subscription toasts_;
};

// Each way a desktop answers a save, or does not: what the user is left with.
TEST_F(SaveAnswersWithStubTest, EachAnswerToASaveLeavesTheUserAWayOnAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void()> answer;
        const char* toast; // empty: the save goes through
        const char* picture;
        bool pinned = true; // else the save dialog asks
    };
    const std::vector<Case> cases{
        {"refused",
         [this] {
             stub_->Push(SaveAnswer(false, "stub-layout", "", "the widget is locked by another user"));
         },
         "Not saved: the widget is locked by another user. Your changes are kept.", "save-refused", false},
        {"for another layout, then none",
         [this] {
             stub_->Push(SaveAnswer(true, "another-layout", "5a11e0ee", ""));
             Frames(30);
             EXPECT_EQ(Mode(), AppModeType::Editor) << "an answer for another record changes nothing";
             EXPECT_EQ(editedWidget_->Uid(), "5a11e001");
             // The desktop sends a layout while the save waits: it is not drawn, and said so.
             const auto refused = RefusedDrawEnds();
             stub_->ResendOnConnect();
             EXPECT_TRUE(RunUntil([&] { return RefusedDrawEnds() > refused; })) << "a layout refused in the editor is answered";
             // The manual clock jumps past the time-out at once; the link's ping time-out may
             // then drop the link too, so no picture is taken of this case.
             Frame(PVA::Core::Controllers::EditorSession::SaveAnswerTimeout);
             Frames(2);
         },
         "Not saved: the desktop did not answer. Your changes are kept.", nullptr},
        {"confirmed", [this] { stub_->Push(SaveAnswer(true, "stub-layout", "5a11e0ff", "")); }, "", nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        toastTexts_.clear();
        const std::string name = "Kitchen " + std::to_string(i);
        editedWidget_->PinnedLayoutUid()->SetValue(c.pinned ? "stub-layout" : "");
        ChangeAndLeaveWithSave(name);
        EXPECT_TRUE(RunUntil([&] { return Dialogs().CurrentType() == DialogMenuStateType::Default; })) << "the dialog closes as the save goes out";
        c.answer();
        if (*c.toast == '\0') {
            ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::View; }));
            EXPECT_EQ(editedWidget_->Uid(), "5a11e0ff");
            EXPECT_EQ(editedWidget_->Name(), name);
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return Toasted(c.toast); })) << "the reason is shown";
        Frames(20);
        EXPECT_EQ(Mode(), AppModeType::Editor) << "the editor stays";
        EXPECT_EQ(editedWidget_->Name(), name) << "with the edit";
        EXPECT_EQ(editedWidget_->Uid(), "5a11e001");
        EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);
        EXPECT_TRUE(Shown("#RightMenuEditorIcon").has_value()) << "the way out is still there";
        EXPECT_EQ(pva_test::ShownComponent<PVA::Core::Services::PreloaderView>(scene_), nullptr) << "no wait indicator covers the editor";
        // The presets panel's word on its empty list stands whole above the toasts over the panel.
        if (const auto* note = scene_.FindObject("EmptyNote"); note && note->ActiveInHierarchy()) {
            const float noteBottom = note->Transform().GetWorldCorners()[0].y;
            for (auto* root : scene_.Roots()) {
                root->ForEachInHierarchy([&](engine::SceneObject& object) {
                    if (object.GetComponent<PVA::GUI::ToastView>() && object.ActiveInHierarchy()) {
                        EXPECT_GE(noteBottom, object.Transform().GetWorldCorners()[2].y) << "\"No presets\" above the toast " << object.Name();
                    }
                });
            }
        }
#ifdef PVA_WITH_QT
        if (c.picture) {
            static_cast<void>(Picture(c.picture));
        }
#endif
    }
}

} // namespace
} // namespace SaveAnswersWithStubTest
