// The widget editor's action bar and its menu in the composed app on a phone's screen: the
// widget's name as the bar's title on one line, and the menu's pin switch worked by a finger.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "support/PresetCatalogue.h"
#include "menus/dialogs/AddToFavouriteDialogMenuController.h"
#include "menus/dialogs/AddToFavouriteDialogMenuView.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/facades/ControlFacade.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "editor/states/EditorStateController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/input/InputCaret.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "foundation/app/AppModeStateController.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/contracts/IWidget.h"
#include "model/events/ExecuteCommandEvent.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/TextEllipsis.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeRules.h"

#include "engine/scene/input/SoftKeyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace ComposedWidgetEditorBarTest {
namespace {

using PVA::GUI::DropdownMenuStateType;

class ComposedWidgetEditorBarTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        SetUpLayout(true);
        // As after connecting: the editor's own bar, over the desktop's catalogue (the bar names
        // kinds, the tool bar has its tabs), the editor entered again as a user's Edit enters it.
        PutConnectionScreenAway();
        LoadTheCatalogue();
        pva_test::ReceiveAButtonAndALabelPreset();
        container_->Resolve<PVA::Core::Controllers::EditorStateController>().ResetToDefaultStateInAppMode();
        Frames(30);
        CloseToasts();
    }
    void TearDown() override
    {
        ForgetTheCatalogue();
        pva_test::ComposedLayoutPointerFixture::TearDown();
    }
    // The widget the editor edits, whose name the bar shows.
    static std::shared_ptr<PVA::Core::Models::IWidget> Widget()
    {
        return PVA::Core::Controllers::AppModeStateController::Instance()->CurrentEditingWidget();
    }
    void Rename(const std::string& name)
    {
        const auto widget = Widget();
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetWidgetNameCommand>(widget, name, widget->Name())});
        Frames(2);
        scene_.ForceUpdateCanvases();
    }
    PVA::GUI::ActionBarComponentView* Title() const
    {
        PVA::GUI::ActionBarComponentView* title = nullptr;
        scene_.FindObject("ActionBar")->ForEachInHierarchy([&](engine::SceneObject& object) {
            auto* component = object.GetComponent<PVA::GUI::ActionBarComponentView>();
            if (component && component->Type == PVA::GUI::ActionBarComponentType::Title && object.ActiveInHierarchy()) {
                title = component;
            }
        });
        return title;
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    // The editor's menu opened by a tap on its icon; its pin row.
    PVA::GUI::DropdownMenuItemView* OpenMenuAtThePinRow()
    {
        engine::SceneObject* icon = nullptr;
        scene_.FindObject("ActionBar")->ForEachInHierarchy([&](engine::SceneObject& object) {
            if (object.Name() == "RightMenuEditorIcon" && object.ActiveInHierarchy()) {
                icon = &object;
            }
        });
        EXPECT_NE(icon, nullptr) << "the editor's bar shows its menu icon";
        if (!icon) {
            return nullptr;
        }
        Tap(Centre(*icon));
        Frames(30);
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetEditor) << "the menu opens";
        scene_.ForceUpdateCanvases();
        for (auto* row : scene_.FindObject("WidgetEditorDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == "Pin to the tool bar") {
                return row;
            }
        }
        return nullptr;
    }
    // "Rename" chosen in the editor's menu by a tap: the name's field that takes the keys, none
    // when it does not.
    engine::InputField* OpenRename()
    {
        if (!OpenMenuAtThePinRow()) {
            return nullptr;
        }
        for (auto* item : scene_.FindObject("WidgetEditorDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (item->Text() == "Rename") {
                Tap(Centre(item->Owner()));
            }
        }
        Frames(30);
        auto* field = scene_.Events().CurrentSelectedGameObject();
        EXPECT_NE(field, nullptr) << "the name's field takes the keys";
        EXPECT_TRUE(keyboard_.Visible()) << "the keyboard opened for the name";
        return field ? field->GetComponent<engine::InputField>() : nullptr;
    }
    // The catalogue names the kinds in the title and gives the tool bar its tabs; forgotten at the test's end.
    void LoadTheCatalogue()
    {
        auto& macrotypes = container_->Resolve<PVA::Network::ControlMacrotypeManager>();
        std::ifstream catalogue(std::string(PVA_SOURCE_DIR) + "/assets/macrotypes.json");
        macrotypes.Parser().ParseAndStore(std::string(std::istreambuf_iterator<char>(catalogue), {}));
    }
    static void ForgetTheCatalogue()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }
    bool ButtonSelected()
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control("h-lights"));
        return facade && facade->IsSelected;
    }
    std::string TitleText() const { return Title() ? Title()->Text() : std::string("(no title)"); }
    bool Pinned() const
    {
        const auto& pinned = Widget()->PinnedLayoutUid();
        return pinned && !pinned->Value().empty();
    }

    pva_test::PhonePicture picture_{scene_};
    engine::SoftKeyboard keyboard_;
};

// A short name shows whole on one line at the bar's size; a longer one is set smaller, down to
// 12 sp, to show whole ("Radiobutton", a kind's title, was cut to "Radiob..." beside the editor's
// icons); a long one stays on one line too, cut with an ellipsis inside the title's width, at
// that smallest size; the picture shows each.
TEST_F(ComposedWidgetEditorBarTest, TheWidgetsNameStaysOnOneLineInTheBarShrinksBeforeItIsCutAndALongOneEndsInAnEllipsis)
{
    const int full = PVA::GUI::ThemeRules::Font(20);
    const int smallest = PVA::GUI::ThemeRules::Font(12);
    const struct {
        const char* name;
        bool cut;
        bool smaller;
        const char* picture;
    } cases[] = {
        {"Home", false, false, nullptr},
        {"Widget 1", false, true, "editor-bar-title"},
        {"Radiobutton", false, true, "editor-bar-shrunk-title"},
        {"Touchpad Input Emulator", true, true, nullptr},
        {"The living room lights and the music of the evening", true, true, "editor-bar-long-title"},
    };
    for (const auto& c : cases) {
        Rename(c.name);
        auto* title = Title();
        ASSERT_NE(title, nullptr) << c.name;
        auto* label = title->Label.Get();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(title->Text(), c.name);
        EXPECT_EQ(label->LineCount(), 1) << c.name;
        const float width = label->Owner().Transform().GetRect().width;
        EXPECT_LE(label->PreferredWidth(), width + 0.5F) << c.name << ": inside the title's width";
        const std::string shown = label->GetText();
        const std::string mark = PVA::GUI::TextEllipsis::Mark;
        if (c.cut) {
            ASSERT_GT(shown.size(), mark.size());
            EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark) << shown;
            EXPECT_EQ(std::string(c.name).rfind(shown.substr(0, shown.size() - mark.size()), 0), 0u) << shown << ": the name's start";
        } else {
            EXPECT_EQ(shown, c.name);
        }
        if (c.smaller) {
            EXPECT_LT(label->FontSize(), full) << c.name << ": set smaller";
            EXPECT_EQ(label->FontSize() == smallest, c.cut) << c.name << ": cut only at the smallest size";
        } else {
            EXPECT_EQ(label->FontSize(), full) << c.name << ": at the bar's size";
        }
        EXPECT_GE(label->FontSize(), smallest) << c.name << ": never below 12 sp";
#ifdef PVA_WITH_QT
        if (c.picture) {
            EXPECT_TRUE(picture_.Save("editor", c.picture));
        }
#endif
    }
}

// The pin switch of the editor's menu follows a finger: a tap on the switch pins the widget, a tap
// on the row's label unpins it again, and the menu stays open with the switch showing the state.
TEST_F(ComposedWidgetEditorBarTest, ATapOnThePinSwitchOrItsRowPinsAndUnpinsTheWidget)
{
    ASSERT_FALSE(Pinned());
    const struct {
        const char* where;
        bool onTheSwitch;
        bool pinned;
    } cases[] = {{"the switch", true, true}, {"the label", false, false}, {"the label", false, true}, {"the switch", true, false}};
    for (const auto& c : cases) {
        auto* row = OpenMenuAtThePinRow();
        ASSERT_NE(row, nullptr) << c.where;
        Tap(c.onTheSwitch ? Centre(row->Switch()->Owner()) : Centre(row->Owner()));
        EXPECT_EQ(Pinned(), c.pinned) << c.where;
        EXPECT_EQ(row->Switch()->IsOn(), c.pinned) << c.where;
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetEditor) << c.where << ": the menu stays open";
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Frames(30);
    }
}

// "Rename" from the editor's menu, letters typed into the focused field: the name is drawn once in
// the bar, where the field's caret is, not also in a second copy above it.
TEST_F(ComposedWidgetEditorBarTest, TheNameBeingTypedIsDrawnOnceInTheBar)
{
    auto* input = OpenRename();
    ASSERT_NE(input, nullptr);
    const std::string name = Widget()->Name();
    input->MoveTextEnd(false);
    for (const char c : std::string("Lig")) {
        keyboard_.HandleKey(engine::KeyPress{engine::KeyPress::Key::Text, std::string(1, c)});
        Frames(2);
    }
    ASSERT_EQ(input->GetText(), name + "Lig") << "the letters typed go after the name";
    Frames(30);
    scene_.ForceUpdateCanvases();
    std::vector<std::string> drawn;
    scene_.FindObject("ActionBar")->ForEachInHierarchy([&](engine::SceneObject& object) {
        auto* text = object.GetComponent<engine::Text>();
        if (text && object.ActiveInHierarchy() && text->IsActiveAndEnabled() && text->GetText().find(name) != std::string::npos) {
            const auto rect = object.Transform().TransformPoint({0, 0});
            drawn.push_back(object.Parent()->Name() + "/" + object.Name() + " '" + text->GetText() + "' at " + std::to_string(rect.x) + ","
                            + std::to_string(rect.y));
        }
    });
    std::string all;
    for (const auto& d : drawn) {
        all += d + "\n";
    }
    EXPECT_EQ(drawn.size(), 1u) << all;
#ifdef PVA_WITH_QT
    EXPECT_TRUE(picture_.Save("editor", "editor-rename-typing"));
#endif
}

// "Rename" puts the caret after the name, as a phone's field does, and draws it there: the name's
// last letter just left of it, no letter right of it. A Backspace then takes that last letter,
// and the widget takes the shortened name once typing pauses.
TEST_F(ComposedWidgetEditorBarTest, RenameShowsTheCaretAfterTheNameAndBackspaceTakesItsLastLetter)
{
    auto* input = OpenRename();
    ASSERT_NE(input, nullptr);
    const std::string name = Widget()->Name();
    ASSERT_GT(name.size(), 1u);
    EXPECT_EQ(input->CaretPosition(), static_cast<int>(name.size())) << "the caret starts after the name";
#ifdef PVA_WITH_QT
    auto* caret = input->Owner().GetComponentInChildren<engine::InputCaret>();
    ASSERT_NE(caret, nullptr);
    // The caret blinks: a frame where it is on.
    for (int i = 0; i < 120 && !caret->CaretVisible(); ++i) {
        Frame();
    }
    ASSERT_TRUE(caret->CaretVisible()) << "the caret shows";
    picture_.Render();
    EXPECT_TRUE(picture_.Save("editor", "editor-rename-caret"));
    // The caret's rectangle counts from its text's top left, y down.
    const auto& space = caret->Owner().Transform();
    const engine::Rect local = space.GetRect();
    const engine::Rect at = caret->CaretRect();
    const engine::Vector2 topLeft = space.TransformPoint({local.x + at.x, local.y + local.height - at.y});
    const engine::Vector2 bottomRight = space.TransformPoint({local.x + at.x + at.width, local.y + local.height - at.y - at.height});
    const engine::Color ink = input->CaretColor();
    const auto inked = [&](float x0, float x1) {
        int count = 0;
        for (int y = static_cast<int>(bottomRight.y) + 2; y < static_cast<int>(topLeft.y) - 2; ++y) {
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                const QColor pixel = picture_.At({static_cast<float>(x), static_cast<float>(y)});
                const float off = std::abs(pixel.redF() - ink.r) + std::abs(pixel.greenF() - ink.g) + std::abs(pixel.blueF() - ink.b);
                count += off < 0.35F ? 1 : 0;
            }
        }
        return count;
    };
    const float height = topLeft.y - bottomRight.y;
    EXPECT_GT(inked(topLeft.x, std::max(bottomRight.x, topLeft.x + 1)), height / 2) << "the caret is drawn";
    EXPECT_GT(inked(topLeft.x - 40, topLeft.x - 3), 10) << "the name's last letter stands left of the caret";
    EXPECT_EQ(inked(bottomRight.x + 3, bottomRight.x + 60), 0) << "no letter stands right of the caret";
#endif
    keyboard_.HandleKey(engine::KeyPress{engine::KeyPress::Key::Backspace, {}});
    Frames(2);
    const std::string shortened = name.substr(0, name.size() - 1);
    EXPECT_EQ(input->GetText(), shortened) << "Backspace takes the last letter";
    Frames(60);
    EXPECT_EQ(Widget()->Name(), shortened) << "the widget takes the name once typing pauses";
}

// With a control selected the bar names its kind. A menu or a dialog over the editor redraws the
// bar; the title still names the kind of the control that stays selected: the context menu opened
// by a long press and closed by a tap beside it, and a favourite added through that menu's dialog.
TEST_F(ComposedWidgetEditorBarTest, TheTitleNamesTheSelectedControlsKindWhileAMenuOrADialogComesAndGoes)
{
    const auto selected = [this] { return ButtonSelected(); };
    const auto title = [this] { return TitleText(); };
    const auto hold = [this](engine::Vector2 at) {
        scene_.PointerDown(0, at);
        Frames(50);
        scene_.PointerUp(0, at);
        Frames(30);
    };
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    const struct {
        const char* road;
        std::function<void()> close;
    } cases[] = {
        {"the context menu closed by a tap beside it",
         [this] {
             Tap({scene_.ScreenSize().x * 0.05F, scene_.ScreenSize().y * 0.3F});
             Frames(30);
             EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "the menu closes";
         }},
        {"a favourite added through its dialog",
         [&] {
             for (auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
                 if (row->Text() == "Add to favourites") {
                     Tap(Centre(row->Owner()));
                 }
             }
             Frames(30);
             ASSERT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::AddToFavourite);
             auto& favourite = container_->Resolve<PVA::GUI::AddToFavouriteDialogMenuController>().View();
             Tap(Centre(favourite.AcceptButton()->Owner()));
             Frames(30);
             EXPECT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Default) << "the dialog closes";
         }},
    };
    for (const auto& c : cases) {
        // A tap on the control already selected would leave its level.
        if (!selected()) {
            Tap(Centre("Button_h-lights"));
            Frames(30);
        }
        ASSERT_TRUE(selected()) << c.road;
        EXPECT_EQ(title(), "Button") << c.road << ": the selected control's kind";
        hold(Centre("Button_h-lights"));
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetEditorControlContext) << c.road;
        EXPECT_EQ(title(), "Button") << c.road << ": under the open menu";
        c.close();
        EXPECT_TRUE(selected()) << c.road << ": the control stays selected";
        EXPECT_EQ(title(), "Button") << c.road;
    }
}

// Leaving the selected control's level by touch names the widget again: the bar's back arrow and a
// second tap on the control each leave nothing selected under the widget's name.
TEST_F(ComposedWidgetEditorBarTest, LeavingTheSelectedControlNamesTheWidgetAgain)
{
    const auto selected = [this] { return ButtonSelected(); };
    const auto title = [this] { return TitleText(); };
    const auto tapNamed = [this](const char* name) {
        engine::SceneObject* found = nullptr;
        scene_.FindObject("ActionBar")->ForEachInHierarchy([&](engine::SceneObject& object) {
            if (object.Name() == name && object.ActiveInHierarchy()) {
                found = &object;
            }
        });
        ASSERT_NE(found, nullptr) << name;
        Tap(Centre(*found));
    };
    const struct {
        const char* road;
        std::function<void()> leave;
    } cases[] = {
        {"the bar's back arrow", [&] { tapNamed("ExitEditorIcon"); }},
        {"a second tap on the control", [this] { Tap(Centre("Button_h-lights")); }},
    };
    for (const auto& c : cases) {
        Tap(Centre("Button_h-lights"));
        Frames(30);
        ASSERT_TRUE(selected()) << c.road;
        ASSERT_EQ(title(), "Button") << c.road << ": the selected control's kind";
        c.leave();
        Frames(30);
        EXPECT_FALSE(selected()) << c.road << ": nothing is selected";
        EXPECT_EQ(title(), Widget()->Name()) << c.road << ": the widget's name again";
#ifdef PVA_WITH_QT
        if (c.road == cases[0].road) {
            EXPECT_TRUE(picture_.Save("editor", "editor-bar-after-leaving-the-control"));
        }
#endif
    }
}

} // namespace
} // namespace ComposedWidgetEditorBarTest
