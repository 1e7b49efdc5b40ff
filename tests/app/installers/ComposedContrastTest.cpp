// How well what the composed app draws reads, measured on its saved pictures: each text, mark and
// selection of the table against what is under it, at least 3:1 (4.5:1 for text).
#ifdef PVA_WITH_QT

#include "panels/PanelsFixture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/actionbar/ActionBarView.h"
#include "network/NetworkDependencyManager.h"
#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/colors/ColorPaletteItemView.h"
#include "panels/colors/ColorPaletteView.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "shell/onboarding/View.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "foundation/commands/BinaryDialogData.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "support/PixelContrast.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace ComposedContrastTest {
namespace {

constexpr double Text = 4.5;
constexpr double Mark = 3; // marks and selections

class ComposedContrastTest;

// A box of the screen in scene coordinates (y up): lower left, upper right.
using Box = std::array<engine::Vector2, 2>;

std::optional<Box> BoxOf(const engine::SceneObject* part)
{
    if (!part) {
        return std::nullopt;
    }
    const auto corners = part->Transform().GetWorldCorners();
    return Box{corners[0], corners[2]};
}

// Where the road starts: a first start (the onboarding slides show), the app past its first
// start, or the editor open over the fixture layout.
enum class Start { FirstStart, App, Editor };

struct Case {
    const char* name;
    // The road to the screen, taken as a user takes it; the box to measure, or none.
    std::function<std::optional<Box>(ComposedContrastTest& app)> road;
    double minimum;
    Start start = Start::App;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The theme's palette colour at that place (the fourth is the near-black #212121).
engine::Color PaletteColour(std::size_t index) { return PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors().at(index); }

const engine::SceneObject* SlideButtonCaption(const engine::SceneObject& slide)
{
    const auto buttons = slide.GetComponentsInChildren<PVA::GUI::Button>(false);
    if (buttons.empty()) {
        return nullptr;
    }
    const auto labels = buttons.front()->Owner().GetComponentsInChildren<PVA::GUI::UiLabel>(false);
    return labels.empty() ? nullptr : &labels.front()->Owner();
}

const engine::SceneObject* SlideLabel(const engine::SceneObject& slide, const char* name)
{
    return slide.Find(name);
}

class ComposedContrastTest : public pva_test::PanelsFixture, public ::testing::WithParamInterface<Case> {
public:
    void SetUp() override
    {
        if (GetParam().start == Start::Editor) {
            PanelsFixture::SetUp();
            return;
        }
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        StartApp();
        Frames(30);
    }
    void TearDown() override
    {
        PVA::Network::NetworkDependencyManager::Reset();
        PanelsFixture::TearDown();
    }
    // The part on the first slide of a first start.
    std::optional<Box> OnSlide(const std::function<const engine::SceneObject*(const engine::SceneObject&)>& part)
    {
        auto& view = container_->Resolve<PVA::GUI::Onboarding::View>();
        if (!view.Panel->ActiveSelf()) {
            return std::nullopt;
        }
        Frames(2);
        return BoxOf(part(view.Slides.front()->Owner()));
    }
    void TapText(const std::string& text)
    {
        scene_.ForceUpdateCanvases();
        std::optional<engine::Vector2> at;
        for (auto* root : scene_.Roots()) {
            if (auto found = pva_test::ShownTextCentre(*root, text)) {
                at = found;
            }
        }
        ASSERT_TRUE(at.has_value()) << text;
        Tap(*at);
    }
    // A tapped icon of the open picker is the chosen one: its frame against the tile inside it,
    // on a strip of the tile's left side clear of the icon.
    std::optional<Box> ChosenIconFrame()
    {
        container_->Resolve<PVA::GUI::IconPickerStateController>().SetState(PVA::GUI::AppIconPickerStateType::Icons);
        Frames(60);
        auto& sheet = container_->Resolve<PVA::GUI::AppIconPickerMenuView>();
        if (sheet.MenuItems.empty()) {
            return std::nullopt;
        }
        const auto& tile = sheet.MenuItems[1]->Owner();
        const auto corners = tile.Transform().GetWorldCorners();
        const engine::Vector2 middle = (corners[0] + corners[2]) / 2;
        Tap(middle);
        Frames(10);
        const auto ground = tile.Find("Background")->Transform().GetWorldCorners();
        return Box{engine::Vector2{corners[0].x - 1, middle.y - 12}, engine::Vector2{ground[0].x + 5, middle.y + 12}};
    }
    // The drawer's Version row opens the app's information sheet; the bar's title names it.
    std::optional<Box> InfoSheetTitle()
    {
        container_->Resolve<PVA::GUI::NavigationDrawerStateController>().Toggle(); // the bar's menu button
        Frames(60);
        TapText("Version");
        Frames(40);
        const auto* title = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::Title);
        return BoxOf(title && title->Label.Get() && title->Owner().ActiveInHierarchy() ? &title->Label.Get()->Owner() : nullptr);
    }

    // The palette's swatch of that colour in its panel, as the tool bar's Palette option shows it:
    // the swatch with a rim of the panel around it.
    std::optional<Box> PaletteSwatch(engine::Color colour)
    {
        const auto attribute = Attribute("h-lights", PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::Color,
                                         PVA::Core::Models::DynamicValue(engine::Color{0.13f, 0.59f, 0.95f, 1}));
        Select({"h-lights"});
        Open(attribute);
        Command("edit_control_attribute_mode", "Manual");
        Frames(10);
        const auto* palette = Shown<PVA::GUI::Views::ColorPaletteView>();
        const auto* swatch = palette ? FindSwatch(palette->Owner(), colour) : nullptr;
        const auto box = BoxOf(swatch);
        if (!box) {
            return std::nullopt;
        }
        const float rim = 4 * pva_test::PhoneMetrics::Density;
        return Box{(*box)[0] - engine::Vector2{rim, rim}, (*box)[1] + engine::Vector2{rim, rim}};
    }
    static const engine::SceneObject* FindSwatch(const engine::SceneObject& panel, engine::Color colour)
    {
        for (const auto* item : panel.GetComponentsInChildren<PVA::GUI::ColorPaletteItemView>(false)) {
            if (item->GetColor() == colour) {
                return &item->Owner();
            }
        }
        return nullptr;
    }
    // The chosen horizontal option of the alignment panel against the unchosen one beside it: a
    // strip above the icons from inside the chosen tile across the gap into the other.
    std::optional<Box> ChosenAlignment()
    {
        const auto alignment = Attribute("h-title", PVA::Core::Models::PropertyType::Text, PVA::Core::Models::AttributeType::Alignment,
                                         PVA::Core::Models::DynamicValue("MiddleCenter"), PVA::Core::Models::DynamicValue("UpperLeft"));
        Select({"h-title"});
        Open(alignment);
        Frames(10);
        const auto* view = Shown<PVA::GUI::AlignmentEditorPanelView>();
        if (!view) {
            return std::nullopt;
        }
        const auto chosen = view->Item(PVA::GUI::AlignmentEditorItemModel::Center)->Owner().Transform().GetWorldCorners();
        const auto other = view->Item(PVA::GUI::AlignmentEditorItemModel::Left)->Owner().Transform().GetWorldCorners();
        const float width = chosen[2].x - chosen[0].x;
        const float top = chosen[2].y - 2;
        const float bottom = chosen[2].y - (chosen[2].y - chosen[0].y) * 0.2f;
        if (other[0].x > chosen[0].x) {
            return Box{engine::Vector2{chosen[0].x + width * 0.2f, bottom}, engine::Vector2{other[0].x + width * 0.3f, top}};
        }
        return Box{engine::Vector2{other[2].x - width * 0.3f, bottom}, engine::Vector2{chosen[2].x - width * 0.2f, top}};
    }
    // A row of the tap action's item editor (the tool bar's Menu option) once it has come in:
    // its caption on the row.
    std::optional<Box> ItemEditorRow()
    {
        const auto tap = CatalogueTapAction("h-movie");
        if (!tap) {
            return std::nullopt;
        }
        Select({"h-movie"});
        Open(tap);
        Command("edit_control_attribute_mode", "ContextMenu");
        Frames(2);
        auto* view = Shown<PVA::GUI::ContextMenuPanelView>();
        if (!view) {
            return std::nullopt;
        }
        scene_.ForceUpdateCanvases();
        Tap(Centre(view->AddButton().Owner()));
        Frames(60);
        if (view->MenuItems().empty()) {
            return std::nullopt;
        }
        return BoxOf(&view->MenuItems().front()->Label().Owner());
    }

    // The label of a dialog's answer button once the dialog has come in.
    std::optional<Box> AnswerLabel(const char* dialog, const char* button)
    {
        Frames(40);
        const auto* root = scene_.FindObject(dialog);
        const auto* part = root ? root->Find((std::string("Menu/") + button + "/Label").c_str()) : nullptr;
        return BoxOf(part && part->ActiveInHierarchy() ? part : nullptr);
    }
    // The Connect page's link opens the address dialog; its SUBMIT is the primary answer.
    std::optional<Box> EmailDialogSubmit()
    {
        TapText("No desktop app yet? E-mail me the link");
        return AnswerLabel("SendToEmailDialogMenu", "Accept");
    }
    // The question before a widget is deleted, asked as deleting the open widget asks it; Cancel
    // is the secondary answer, Delete the destructive one.
    std::optional<Box> DeleteWidgetAnswer(const char* button)
    {
        PVA::Core::States::BinaryDialogData dialog;
        dialog.Type = PVA::Core::States::SimpleDialogType::DeleteWidget;
        container_->Resolve<PVA::GUI::DialogMenuStateController>().SetState(PVA::GUI::DialogMenuStateType::Simple, dialog);
        return AnswerLabel("SimpleDialogMenu", button);
    }

protected:
    void SeedPreferences() override
    {
        if (GetParam().start != Start::FirstStart) {
            PanelsFixture::SeedPreferences();
        }
    }
};

TEST_P(ComposedContrastTest, ReadsAgainstWhatIsUnderIt)
{
    const Case& c = GetParam();
    const std::optional<Box> box = c.road(*this);
    ASSERT_TRUE(box.has_value()) << c.name;
    const std::string file = std::string("contrast-") + c.name;
    ASSERT_TRUE(Picture(file));
    const QImage picture(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/panels/" + file + ".png"));
    ASSERT_FALSE(picture.isNull());
    QColor under;
    const double ratio = pva_test::ContrastInBox(picture, (*box)[0].x, (*box)[0].y, (*box)[1].x, (*box)[1].y, &under);
    EXPECT_GE(ratio, c.minimum) << c.name << " on " << under.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ComposedContrastTest,
    ::testing::Values(
        Case{"onboarding-next", [](ComposedContrastTest& app) { return app.OnSlide(SlideButtonCaption); }, Text, Start::FirstStart},
        Case{"onboarding-title", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Title"); }); }, Text,
             Start::FirstStart},
        Case{"onboarding-text", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Text"); }); }, Text,
             Start::FirstStart},
        Case{"info-sheet-title", [](ComposedContrastTest& app) { return app.InfoSheetTitle(); }, Text},
        Case{"icon-picker-chosen", [](ComposedContrastTest& app) { return app.ChosenIconFrame(); }, Mark},
        Case{"palette-near-black", [](ComposedContrastTest& app) { return app.PaletteSwatch(PaletteColour(3)); }, Mark, Start::Editor},
        Case{"alignment-chosen", [](ComposedContrastTest& app) { return app.ChosenAlignment(); }, Mark, Start::Editor},
        Case{"item-editor-row", [](ComposedContrastTest& app) { return app.ItemEditorRow(); }, Text, Start::Editor},
        Case{"email-dialog-submit", [](ComposedContrastTest& app) { return app.EmailDialogSubmit(); }, Text},
        Case{"delete-dialog-cancel", [](ComposedContrastTest& app) { return app.DeleteWidgetAnswer("Cancel"); }, Text},
        Case{"delete-dialog-delete", [](ComposedContrastTest& app) { return app.DeleteWidgetAnswer("Accept"); }, Text}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace ComposedContrastTest

#endif
