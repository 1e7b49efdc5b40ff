// A new widget made by a user's taps against the stand-in desktop on a phone's screen: the widget
// menu's "New widget" opens the editor on the screen's grid, a preset becomes its control, and
// leaving saves a widget whose main panel carries the screen's grid; a refused or unanswered edit
// is told and leaves the page as it was.
#include "StubbedAppTest.h"

#include "StubEditing.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/events/EditorEvents.h"
#include "editor/controllers/EditorController.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "network/models/NetworkEntityModel.h"
#include "shell/ToastView.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "shell/states/DropdownMenuStateController.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "support/PixelContrast.h"

#include <QColor>
#include <QImage>
#endif

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace NewWidgetWithStubTest {
namespace {

using PVA::Core::States::AppModeType;
using PVA::GUI::DropdownMenuStateType;
using Message = Pavox::Network::Proto::TcpMessage;

class NewWidgetWithStubTest : public pva_test::StubbedAppTest {
protected:
    NewWidgetWithStubTest() : StubbedAppTest("pvw-stub-new-widget.jsonl", "pva-stub-new-widget-assets", Composed::ByStart) {}

    void SetUp() override
    {
        StubbedAppTest::SetUp();
        UsePhoneDisplay();
        Start({}, "pvw-stub-new-widget.jsonl");
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts_.push_back(data.Message); });
        ASSERT_TRUE(RunUntil([] {
            const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
            return pva && pva->GetActiveLayoutModel() && !pva->GetActiveLayoutModel()->Children().empty();
        })) << "the stub's layout is shown";
        // The rights a desktop gives its owner; the test answers for the desktop.
        const PVA::User::UserPrivilegeService privileges;
        for (const auto type : {PVA::User::UserPrivilegeType::CreateWidget, PVA::User::UserPrivilegeType::ModifyWidget,
                                PVA::User::UserPrivilegeType::GetPluginCatalog}) {
            PVA::User::UserAccountData::Instance()->Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(type));
        }
        Settle();
    }
    void TearDown() override
    {
        toasts_.Dispose();
        StubbedAppTest::TearDown();
    }

    AppModeType Mode() const { return PVA::Core::Controllers::AppModeStateController::Instance()->CurrentState()->GetAppModeType(); }
    std::shared_ptr<PVA::Core::Models::ILayout> Layout() const { return PVA::Core::Controllers::IPVAController::Instance()->GetActiveLayoutModel(); }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    // A second of frames, the toasts closed as a user closes them, so taps reach what is below.
    void Settle()
    {
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([](engine::SceneObject& object) {
                if (auto* toast = object.GetComponent<PVA::GUI::ToastView>(); toast && object.ActiveInHierarchy()) {
                    toast->Hide();
                }
            });
        }
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        scene_.ForceUpdateCanvases();
    }
    static engine::Vector2 Centre(const engine::SceneObject& object)
    {
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[2]) / 2;
    }
    void Tap(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
        for (int i = 0; i < 4; ++i) {
            Frame();
        }
    }
    // The shown object of that name, or none.
    engine::SceneObject* Shown(const std::string& name) const
    {
        engine::SceneObject* found = nullptr;
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([&](engine::SceneObject& object) {
                if (!found && object.Name() == name && object.ActiveInHierarchy()) {
                    found = &object;
                }
            });
        }
        return found;
    }
    // Taps the shown row of that text in the menu panel of that name; false without one.
    bool TapRow(const std::string& menu, const std::string& text)
    {
        auto* panel = scene_.FindObject(menu);
        if (!panel) {
            return false;
        }
        for (auto* row : panel->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == text && row->Owner().ActiveInHierarchy()) {
                Tap(Centre(row->Owner()));
                return true;
            }
        }
        return false;
    }
    // The widget menu opened by its icon and its "New widget" row tapped.
    void TapNewWidget()
    {
        auto* icon = Shown("RightMenuIcon");
        ASSERT_NE(icon, nullptr) << "the action bar shows the widget menu's icon";
        Tap(Centre(*icon));
        ASSERT_TRUE(RunUntil([&] { return Dropdowns().CurrentType() == DropdownMenuStateType::WidgetView; }));
        Settle();
        ASSERT_TRUE(TapRow("WidgetViewDropdownMenu", "New widget"));
    }
    std::shared_ptr<PVA::Core::Models::IWidget> TemporaryWidget() const
    {
        for (const auto& widget : Layout()->Children()) {
            if (widget && widget->Uid().rfind("tmp", 0) == 0) {
                return widget;
            }
        }
        return nullptr;
    }
    std::string LastJson(int request) const { return pva_test::LastRequestJson(*stub_, request); }
    // The main panel's record of the widget the desktop was last sent.
    nlohmann::json SavedMainPanel() const
    {
        const auto request = nlohmann::json::parse(LastJson(Message::ClientToServer_LayoutSet), nullptr, false);
        if (request.is_discarded()) {
            return {};
        }
        const auto& widgets = request.at("Layout").at("Widgets");
        const auto widget = nlohmann::json::parse(widgets.at(0).at("Metadata").at(0).at("Json").get<std::string>());
        for (const auto& child : widget.at("Children")) {
            if (child.value("ControlType", "") == "MainPanel") {
                return child;
            }
        }
        return {};
    }

#ifdef PVA_WITH_QT
    // The phone's picture of the scene as it is now, saved under build/screenshots/density-2.625/.
    QImage Picture(const std::string& name)
    {
        engine::qt::SceneRenderer renderer{scene_};
        engine::qt::QtTextBackend text{PVA_FONT_DIR};
        text.AttachTo(renderer);
        scene_.ForceUpdateCanvases();
        renderer.Render();
        engine::qt::ScreenCapture(renderer).SavePng((PhonePictures() / (name + ".png")).string());
        return renderer.Image();
    }
#endif

    // The card showing that text, once fully faded in; none before.
    const PVA::GUI::ToastView* ShownToast(const std::string& text) const
    {
        const PVA::GUI::ToastView* shown = nullptr;
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([&](engine::SceneObject& object) {
                const auto* toast = object.GetComponent<PVA::GUI::ToastView>();
                const auto* group = object.GetComponent<engine::CanvasGroup>();
                if (toast && object.ActiveInHierarchy() && toast->Model().Message == text && !toast->Hiding() && group && group->Alpha() >= 1) {
                    shown = toast;
                }
            });
        }
        return shown;
    }

    std::vector<std::string> toastTexts_;
    engine::Subscription toasts_;
};

#ifdef PVA_WITH_QT
// How many times the colour changes from one pixel to the next along a row of the picture,
// between x0 and x1 at the world height y.
int Edges(const QImage& image, float x0, float x1, float y)
{
    const int row = image.height() - 1 - static_cast<int>(y);
    int edges = 0;
    for (int x = static_cast<int>(x0) + 1; x < static_cast<int>(x1); ++x) {
        edges += image.pixelColor(x, row) != image.pixelColor(x - 1, row) ? 1 : 0;
    }
    return edges;
}

// New widget from the widget menu, the editor on the screen's grid (drawn), a preset tapped into
// it, and the save offered on leaving: the desktop gets the widget with its control and a main
// panel of the screen's grid in the orientation it was made in.
TEST_F(NewWidgetWithStubTest, ANewWidgetShowsItsGridTakesAControlAndIsSavedWithTheScreensGrid)
{
    TapNewWidget();
    const auto fresh = TemporaryWidget();
    ASSERT_NE(fresh, nullptr) << "the new widget has a temporary uid";
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_EventSet, 1)) << "its editing is asked for";
    ASSERT_TRUE(RunUntil([&] { return !pva_test::StubEvents(*stub_, Message::LayoutEditBegin).empty(); }));
    stub_->Push(pvwstub::StubEditing::EventAnswer(Message::WidgetEditAccess, true, Layout()->Uid(), fresh->Uid()));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::Editor; })) << "the desktop grants editing";
    Settle();
    const auto panel = fresh->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    const auto grid = panel->InnerSize().Value();
    EXPECT_EQ(grid, (PVA::Core::Models::GSize{6, 10})) << "the phone's portrait grid";
    EXPECT_GT(panel->CellSize().Value(), 100.0F) << "cells of the screen's width";

    const QImage empty = Picture("new-widget-editor");
    auto* drawn = Shown("MainPanel_" + panel->Uid());
    ASSERT_NE(drawn, nullptr) << "the main panel is drawn";
    const auto corners = drawn->Transform().GetWorldCorners();
    EXPECT_GT(corners[2].x - corners[0].x, 900.0F) << "across the screen";
    EXPECT_GT(corners[2].y - corners[0].y, 1500.0F);
    // Half a cell below the panel's top the grid's lines cross the row: one between each two columns.
    const float y = corners[2].y - panel->CellSize().Value() / 2;
    EXPECT_GE(Edges(empty, corners[0].x + 4, corners[2].x - 4, y), static_cast<int>(grid.width) - 1) << "the grid is drawn";
    EXPECT_EQ(Shown("OuterText"), nullptr) << "no size badge on the main panel";

    // The stub's catalogue is empty: once it has answered, a preset is made as the presets panel
    // makes one on a tap (the panel's own tap is tested in the panels' tests).
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    Settle();
    {
        using namespace PVA::Core::Models;
        PVA::Network::NetworkEntityModel record;
        record.ControlType = ControlType::Button;
        record.ControlUid = "p-button";
        record.OuterSize = record.InnerSize = GSize{2, 1};
        record.PresetUidVersion = 1;
        auto widget = std::make_shared<NetworkCore::WidgetInfo>(0, "w-p-button", "p-button", "3", "", "", "", 1.0F, "", std::vector<std::string>{}, "");
        auto preset = ControlPreset::Create(record, widget, nullptr);
        preset->SetOuterSize({2, 1});
        preset->SetInnerSize({2, 1});
        preset->SetName("Preset button");
        preset->SetPresetUid("p-button");
        preset->SetControlGroup(ControlGroup::Button);
        PVA::Core::Signals::GUIControllerEventSignalData click;
        click.Type = PVA::Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick;
        click.Data = PVA::Core::Signals::AnyObject(std::shared_ptr<IControlModelPreset>(preset));
        PVA::Core::Signals::GUIControllerEvent::Invoke(click);
    }
    ASSERT_TRUE(RunUntil([&] { return panel->Children().size() == 1; })) << "the preset becomes the widget's control";
    Settle();
    Picture("new-widget-with-a-control");

    auto* menu = Shown("RightMenuEditorIcon");
    ASSERT_NE(menu, nullptr);
    Tap(Centre(*menu));
    ASSERT_TRUE(RunUntil([&] { return Dropdowns().CurrentType() == DropdownMenuStateType::WidgetEditor; }));
    Settle();
    ASSERT_TRUE(TapRow("WidgetEditorDropdownMenu", "Leave the editor"));
    Settle();
    auto* dialog = scene_.FindObject("SaveWidgetDialogMenu");
    auto* accept = dialog ? dialog->Find("Menu/Accept") : nullptr;
    ASSERT_TRUE(accept && accept->ActiveInHierarchy()) << "leaving offers the save";
    Tap(Centre(*accept));
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1)) << "the widget is sent";
    const auto saved = SavedMainPanel();
    ASSERT_FALSE(saved.is_null());
    const auto& props = saved.at("GridProps");
    ASSERT_EQ(props.size(), 2u);
    ASSERT_TRUE(props.at(1).is_object()) << props.dump();
    EXPECT_EQ(props.at(1).value("InnerSize", nlohmann::json()), (nlohmann::json{6.0, 10.0})) << props.dump();
    EXPECT_EQ(props.at(1).value("OuterSize", nlohmann::json()), (nlohmann::json{6.0, 10.0})) << "the screen's grid: " << props.dump();
    ASSERT_EQ(saved.at("Children").size(), 1u) << "with its control";
    stub_->Push(pvwstub::StubEditing::EventAnswer(Message::LayoutSave, true, Layout()->Uid(), "5a11e0aa"));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::View; })) << "the desktop takes the save";
}
#endif

// The tool bar's "New widget" tab, selected or not.
bool NewWidgetTabSelected(engine::Scene& scene)
{
    bool selected = false;
    for (auto* root : scene.Roots()) {
        root->ForEachInHierarchy([&](engine::SceneObject& object) {
            const auto* tab = object.GetComponent<PVA::GUI::ToolBarTabView>();
            const auto* model = tab ? dynamic_cast<const PVA::GUI::ToolBarTabView_ViewModel*>(tab->Model().get()) : nullptr;
            selected = selected || (model && model->IsCreateWidgetTab() && model->IsSelected() && object.ActiveInHierarchy());
        });
    }
    return selected;
}

// A desktop that refuses a new widget or an edit, or never answers: the user is told why, the page
// shown before stays (its controls listed and drawn), the new widget is gone and the tool bar marks
// no "New widget".
TEST_F(NewWidgetWithStubTest, ARefusedOrUnansweredEditIsToldAndThePageStays)
{
    const struct {
        const char* name;
        bool newWidget;
        bool answers;
        std::string toast;
        const char* picture;
    } cases[] = {
        {"new widget, refused", true, true, "Editing is locked on the desktop", "new-widget-refused"},
        {"new widget, no answer", true, false, PVA::Core::Controllers::EditorAccessController::NoAnswerText, "new-widget-unanswered"},
        {"edit, refused", false, true, "Editing is locked on the desktop", "edit-refused"},
        {"edit, no answer", false, false, PVA::Core::Controllers::EditorAccessController::NoAnswerText, "edit-unanswered"},
    };
    // The desktop answers no request but keeps its link, as a connected desktop that never
    // answers an edit: a desktop silent to its pings too is lost 5 s into the wait, and then the
    // user is told "Connection lost" instead (the case failed so when a loaded machine stretched
    // the frames spent waiting on loopback).
    stub_->SetSilent(true, pvwstub::StubServer::Keep::TheLink);
    const auto shown = Layout()->GetActiveWidget();
    ASSERT_NE(shown, nullptr);
    const auto before = Layout()->Children().size();
    for (const auto& c : cases) {
        toastTexts_.clear();
        const auto asked = pva_test::StubEvents(*stub_, Message::LayoutEditBegin).size();
        if (c.newWidget) {
            TapNewWidget();
        } else {
            auto* icon = Shown("RightMenuIcon");
            ASSERT_NE(icon, nullptr) << c.name;
            Tap(Centre(*icon));
            ASSERT_TRUE(RunUntil([&] { return Dropdowns().CurrentType() == DropdownMenuStateType::WidgetView; })) << c.name;
            Settle();
            ASSERT_TRUE(TapRow("WidgetViewDropdownMenu", "Edit")) << c.name;
        }
        ASSERT_TRUE(RunUntil([&] { return pva_test::StubEvents(*stub_, Message::LayoutEditBegin).size() > asked; })) << c.name << ": asked";
        const auto widget = c.newWidget ? TemporaryWidget() : shown;
        ASSERT_NE(widget, nullptr) << c.name;
        if (c.answers) {
            stub_->Push(pvwstub::StubEditing::EventAnswer(Message::WidgetEditAccess, false, Layout()->Uid(), widget->Uid(), c.toast));
            ASSERT_TRUE(RunUntil([&] { return !toastTexts_.empty(); })) << c.name;
        } else {
            // The desktop's whole wait in one frame: the card made in it is still shown its time,
            // not closed unseen for that frame's length.
            Frame(PVA::Core::Controllers::EditorAccessController::DefaultAnswerTimeout + std::chrono::seconds(1));
            ASSERT_EQ(toastTexts_, std::vector<std::string>{c.toast}) << c.name << ": told once the wait is over";
        }
#ifdef PVA_WITH_QT
        // Pictured while the card says it, faded in: the fixture's settling closes toasts.
        const PVA::GUI::ToastView* card = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            card = ShownToast(c.toast);
            return card != nullptr;
        })) << c.name << ": no card says it";
        const QImage picture = Picture(c.picture);
        const auto* message = card->Owner().Find(PVA::GUI::ToastView::MessageName);
        ASSERT_NE(message, nullptr);
        const auto box = message->Transform().GetWorldCorners();
        EXPECT_GE(pva_test::ContrastInBox(picture, box[0].x, box[0].y, box[2].x, box[2].y), 4.5) << c.name << ": the toast's text is drawn";
#endif
        Settle();
        EXPECT_EQ(toastTexts_, std::vector<std::string>{c.toast}) << c.name;
        EXPECT_EQ(Mode(), AppModeType::View) << c.name;
        EXPECT_EQ(TemporaryWidget(), nullptr) << c.name << ": the new widget is gone";
        EXPECT_EQ(Layout()->Children().size(), before) << c.name;
        EXPECT_EQ(Layout()->GetActiveWidget(), shown) << c.name << ": the page shown before";
        EXPECT_FALSE(NewWidgetTabSelected(scene_)) << c.name;
        EXPECT_NE(Shown("Button_c0000001"), nullptr) << c.name << ": its controls are drawn";
    }
}

} // namespace
} // namespace NewWidgetWithStubTest
