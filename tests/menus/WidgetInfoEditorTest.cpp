// The widget's description editor in the composed app: what opening shows, one undoable edit per
// change, the sheet's growth with the lines, its closers, and a picture in both orientations
// (build/screenshots/menus/).
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "menus/dropdowns/WidgetInfoEditorMenuView.h"
#include "model/contracts/ICommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/widgets/WidgetTestKit.h"
#include "support/PhonePicture.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetInfoEditorTest {
namespace {

using PVA::GUI::DropdownMenuStateType;

class WidgetInfoEditorTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        Compose();
        commands_ = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) { published_.push_back(data.Command); });
        widget_ = WidgetTest::NewWidget("w1");
        widget_->SetDescription("Lights");
        widget_->BeginEdit(); // as the editor does with the widget it edits
    }
    void TearDown() override
    {
        commands_.Dispose();
        ComposedAppTest::TearDown();
        picture_.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::GUI::WidgetInfoEditorMenuView& View() { return *scene_.FindObject("WidgetInfoEditorMenu")->GetComponent<PVA::GUI::WidgetInfoEditorMenuView>(); }
    float Height() { return scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu")->Transform().SizeDelta().y; }
    void Open()
    {
        Dropdowns().SetState(DropdownMenuStateType::WidgetInfoEditor, std::shared_ptr<PVA::Core::Models::IWidget>(widget_));
        Settle();
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetInfoEditor);
    }

    std::shared_ptr<PVA::Core::Models::WidgetModel> widget_;
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> published_;
    engine::Subscription commands_;
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

TEST_F(WidgetInfoEditorTest, EachChangeIsOneEditAndUndoingThemRestoresTheEarlierTextsInReverse)
{
    Open();
    auto& field = *View().Info();
    EXPECT_EQ(field.GetText(), "Lights");
    EXPECT_TRUE(published_.empty()) << "filling the field edits nothing";
    for (const char* text : {"Lights!", "Lights!!", "Lights!!!"}) {
        field.SetTextWithNotify(text);
        ASSERT_FALSE(published_.empty());
        published_.back()->Do();
    }
    ASSERT_EQ(published_.size(), 3u);
    EXPECT_EQ(widget_->Description(), "Lights!!!");
    EXPECT_TRUE(widget_->IsDirty());
    std::vector<std::string> undone;
    for (auto it = published_.rbegin(); it != published_.rend(); ++it) {
        (*it)->Undo();
        undone.push_back(widget_->Description());
    }
    EXPECT_EQ(undone, (std::vector<std::string>{"Lights!!", "Lights!", "Lights"}));
}

TEST_F(WidgetInfoEditorTest, TheSheetGrowsFromTheSecondLineAndNeverPastTheRoomBetweenTheBars)
{
    Open();
    auto& field = *View().Info();
    const float least = Height();
    field.SetTextWithNotify("one line");
    EXPECT_FLOAT_EQ(Height(), least);
    field.SetTextWithNotify("one\ntwo");
    const float two = Height();
    EXPECT_GT(two, least);
    field.SetTextWithNotify("one\ntwo\nthree");
    EXPECT_GT(Height(), two);
    field.SetTextWithNotify(std::string(200, '\n'));
    EXPECT_LT(Height(), 1920.0f);
}

TEST_F(WidgetInfoEditorTest, AcceptTheBlockerAndTheBackKeyCloseWithoutAnEdit)
{
    const std::function<void()> closers[] = {
        [this] { View().Accept()->OnClick.Invoke(); },
        [this] { scene_.FindObject("WidgetInfoEditorMenu")->Find("ScreenBlocker")->GetComponent<PVA::GUI::Button>()->OnClick.Invoke(); },
        [] { PVA::Core::Signals::DeviceBackButtonClickEvent::Invoke(); },
    };
    for (const auto& close : closers) {
        Open();
        close();
        Settle();
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);
    }
    EXPECT_TRUE(published_.empty());
}

#ifdef PVA_WITH_QT
TEST_F(WidgetInfoEditorTest, PicturesInBothOrientations)
{
    widget_->SetDescription("Lights of the living room.\nDimmed at night, off at midnight.");
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        Open();
        View().Info()->SetTextWithNotify(View().Info()->GetText() + "\nThird line.");
        Settle();
        EXPECT_TRUE(picture_->Save("menus", std::string("widget-info-editor") + (landscape ? "-landscape" : "-portrait")));
        EXPECT_FLOAT_EQ(scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu")->Transform().SizeDelta().x, landscape ? 1920.0f : 1080.0f);
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
}
#endif

} // namespace
} // namespace WidgetInfoEditorTest
