// The confirmation and information dialogs in the composed app, opened through the dialog layer
// as every caller opens them.
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/SceneObject.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "menus/dialogs/DialogMenuStates.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DialogsTest {
namespace {

using PVA::Core::States::BinaryDialogData;
using PVA::Core::States::SimpleDialogType;
using PVA::GUI::DialogMenuStateType;

class DialogsTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        Compose();
        Settle();
    }
    // Past the dialog layer's deferred entry.
    void Settle()
    {
        for (int i = 0; i < 8; ++i) {
            Frame();
        }
    }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    std::string Text(const char* dialog, const char* path) const
    {
        return scene_.FindObject(dialog)->Find(path)->GetComponentInChildren<PVA::GUI::UiLabel>(true)->GetText();
    }
    void Press(const char* dialog, const char* path) const
    {
        scene_.FindObject(dialog)->Find(path)->GetComponent<PVA::GUI::Button>()->OnClick.Invoke();
    }
    void Show(BinaryDialogData data)
    {
        Dialogs().SetState(DialogMenuStateType::Simple, data);
        Settle();
    }
};

TEST_F(DialogsTest, TheKindsTextsShowWithLineBreaksAndACustomTitleStandsAsGiven)
{
    BinaryDialogData data;
    data.Type = SimpleDialogType::Reset;
    Show(data);
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Simple);
    EXPECT_EQ(Text("SimpleDialogMenu", "Menu/Title"), "Reset?");
    EXPECT_EQ(Text("SimpleDialogMenu", "Menu/Accept"), "Reset");
    EXPECT_EQ(Text("SimpleDialogMenu", "Menu/Cancel"), "Cancel");
    data.CustomTitle = "Reset Size|now?";
    Show(data);
    EXPECT_EQ(Text("SimpleDialogMenu", "Menu/Title"), "Reset Size|now?") << "a caller's title keeps its bar";
    EXPECT_EQ(PVA::GUI::SimpleDialogMenuController::TransformText("a|b"), "a\nb");
}

TEST_F(DialogsTest, EachButtonClosesFirstThenRunsItsActionAndTheBlockerOnlyCloses)
{
    std::vector<std::string> calls;
    BinaryDialogData data;
    data.Type = SimpleDialogType::DeleteWidget;
    data.OnAcceptClick = [&] { calls.push_back("accept"); };
    data.OnCancelClick = [&] { calls.push_back("cancel"); };
    Show(data);
    Press("SimpleDialogMenu", "Menu/Accept");
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"accept"});
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);

    Show(data);
    Press("SimpleDialogMenu", "ScreenBlocker");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
    EXPECT_EQ(calls.size(), 1u) << "a tap outside runs no action";

    BinaryDialogData bare;
    bare.Type = SimpleDialogType::DeletePreset;
    Show(bare);
    Press("SimpleDialogMenu", "Menu/Cancel");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default) << "no action: the button only closes";
}

TEST_F(DialogsTest, TheInfoDialogShowsTheCallersTextsAndClosesByItsIconOrItsOkButton)
{
    PVA::Core::States::InfoDialogData info;
    info.Title = "Size:";
    info.Message = "One|two";
    Dialogs().SetState(DialogMenuStateType::Info, info);
    Settle();
    ASSERT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Info);
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Title"), "Size:");
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Message"), "One\ntwo");
    EXPECT_TRUE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Close")->ActiveSelf());
    EXPECT_FALSE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Ok")->ActiveSelf());
    Press("InfoDialogMenu", "Menu/Close");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);

    info.DefaultClose = false;
    Dialogs().SetState(DialogMenuStateType::Info, info);
    Settle();
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Ok"), "OK");
    EXPECT_FALSE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Close")->ActiveSelf());
    Press("InfoDialogMenu", "Menu/Ok");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
}

TEST_F(DialogsTest, AnArgumentOfTheWrongKindIsRefused)
{
    EXPECT_THROW(
        {
            Dialogs().SetState(DialogMenuStateType::Simple, std::string("not a record"));
            Settle();
        },
        std::invalid_argument);
}

} // namespace
} // namespace DialogsTest
