// The info sheet in the composed app: the rows of the application, a widget and a control with
// the shown entity's values, what a tap copies, the expand rows, the forward rows, and a picture
// of each sheet in both orientations (build/screenshots/menus/); the about sheet it opens.
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/AboutApplicationDropdownMenuView.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/version/AppEntityModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "support/PhonePicture.h"
#include "support/PixelContrast.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"


#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace InfoSheetTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::DropdownMenuStateType;
using PVA::GUI::DropdownMenuItemView;

// Composes the whole app around one small layout and drives the info sheet by its state
// controller, reading the result back from the sheet's rows. The widget w1 holds the panel c1,
// which holds the button b1; a second widget, w2, is made the active one. Open() shows an entity,
// Tap() invokes a row's click, and both then run a fixed number of frames, so the checks see a
// settled sheet. Copied texts and opened addresses land in two vectors that the fixture owns. The
// sheet's object is looked up by name on each use, so no test keeps a reference to it.
class InfoSheetTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // Made before Compose() and released after the base class's TearDown, so the picture
        // holder spans the whole life of the composed app.
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        // The clipboard and the address opener are replaced by recorders, so a test reads what a
        // tap sent out and no browser starts.
        application_.SetClipboardWriter([this](const std::string& text) { copied_.push_back(text); });
        application_.SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
        Compose();
        layout_ = std::make_shared<ApplicationLayoutModel>();
        layout_->SetUid("L1");
        widget_ = Widget("w1", "First");
        widget_->SetDescription("Lights of the living room.\nDimmed at night.");
        // The widget gets all three flags while the panel below gets Hidden alone here: the row
        // cases use the panel to show both a flag that is set ("Hidden") and one that was not
        // given ("Off").
        WidgetTest::AddAttribute(widget_, PropertyType::General, AttributeType::Focused, DynamicValue(true));
        WidgetTest::AddAttribute(widget_, PropertyType::General, AttributeType::Enabled, DynamicValue(false));
        WidgetTest::AddAttribute(widget_, PropertyType::General, AttributeType::Hidden, DynamicValue(false));
        panel_ = WidgetTest::AddMainPanel(widget_, "c1");
        WidgetTest::AddAttribute(panel_, PropertyType::General, AttributeType::Hidden, DynamicValue(true));
        button_ = WidgetTest::NewTyped("b1", ControlType::Button);
        // The tree is linked by hand in both directions. The panel's sheet has a row for this
        // child, "Child Button (b1) info", which the forward test taps.
        button_->SetParentWidget(widget_);
        button_->SetParent(panel_);
        panel_->AddChild(button_);
        // Another widget is the current one: the sheet shows what it was given.
        auto current = Widget("w2", "Second");
        layout_->SetActiveWidget(current);
        Settle();
    }
    void TearDown() override
    {
        // Closing the sheet needs the container and running frames, so it comes before the base
        // class takes the app down.
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
        ComposedAppTest::TearDown();
        picture_.reset();
    }
    // Needs layout_ to exist already, since the widget is linked to it both as child and by its
    // parent. The new widget does not become the active one; SetUp does that separately for w2.
    std::shared_ptr<WidgetModel> Widget(const std::string& uid, const std::string& name)
    {
        auto widget = WidgetTest::NewWidget(uid);
        widget->SetName(name);
        widget->SetParent(layout_);
        layout_->AddChild(widget);
        return widget;
    }
    // Runs a fixed twelve frames and does not wait for a condition. Where a 0.2 s tween must have
    // ended, the tests call it again after a tap, which makes 24 frames.
    void Settle()
    {
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::GUI::DropdownMenuPanelView& Sheet() { return *scene_.FindObject("LayoutEntityInfoDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>(); }
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper but not the
    // calling test, which goes on to its next line.
    void Open(const std::shared_ptr<IEntityModel>& entity)
    {
        Dropdowns().SetState(DropdownMenuStateType::LayoutEntityInfo, entity);
        Settle();
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::LayoutEntityInfo);
    }
    // Each shown row's label and value.
    std::map<std::string, std::string> Shown()
    {
        // Keyed by label, so of two rows with the same label the later one's value remains.
        // Delimiters are left out as they carry no value.
        std::map<std::string, std::string> rows;
        for (const auto* row : Sheet().MenuItems()) {
            if (row->Type() != PVA::GUI::UiMenuItemType::Delimiter) {
                rows[row->Text()] = row->SecondaryText();
            }
        }
        return rows;
    }
    // Returns the first row with this label. A missing row is reported with ADD_FAILURE and a null
    // result, since a fatal assertion cannot be used in a function that returns a value; callers
    // that use the pointer check it first.
    DropdownMenuItemView* Row(const std::string& text)
    {
        for (auto* row : Sheet().MenuItems()) {
            if (row->Text() == text) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << text;
        return nullptr;
    }
    // Invokes the click event directly, with no pointer or hit test, so a row scrolled out of
    // sight can be tapped too. For a missing row Row() has already recorded the failure and
    // nothing is clicked.
    void Tap(const std::string& text)
    {
        if (auto* row = Row(text)) {
            row->RowButton()->OnClick.Invoke();
            Settle();
        }
    }
    // Builds a new model on each call. The const_cast is there because this method is const, which
    // makes application_ const, while the model takes a mutable application.
    std::shared_ptr<IEntityModel> App() const { return std::make_shared<AppEntityModel>(const_cast<engine::Application&>(application_)); }

    std::shared_ptr<ApplicationLayoutModel> layout_;
    std::shared_ptr<WidgetModel> widget_;
    std::shared_ptr<ControlModel> panel_;
    std::shared_ptr<ControlModel> button_;
    std::vector<std::string> copied_;
    std::vector<std::string> opened_;
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

// One expected row: the entity kind as Entity() reads it, the row's label and its exact value. The
// name becomes the test's name suffix, so it must be unique and made of letters and digits.
struct RowCase {
    const char* name;
    const char* entity;
    const char* row;
    const char* value;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class InfoSheetRows : public InfoSheetTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // A kind other than "app" or "widget" yields the panel. Both arms are converted to the
    // interface pointer because a widget pointer and a control pointer share no type the
    // conditional could pick.
    std::shared_ptr<IEntityModel> Entity(const std::string& kind)
    {
        if (kind == "app") {
            return App();
        }
        return kind == "widget" ? std::shared_ptr<IEntityModel>(widget_) : std::shared_ptr<IEntityModel>(panel_);
    }
};

TEST_P(InfoSheetRows, AValueRowShowsTheShownEntitysValue)
{
    const auto& c = GetParam();
    Open(Entity(c.entity));
    const auto rows = Shown();
    // Checked first because at() throws on a missing key, which would hide which row is absent.
    // For ControlHiddenFlag the entity is c1, SetUp set its Hidden flag to true, and "Visibility"
    // must read "Hidden".
    ASSERT_TRUE(rows.contains(c.row)) << c.row;
    EXPECT_EQ(rows.at(c.row), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, InfoSheetRows,
                         ::testing::Values(RowCase{"AppVersion", "app", "App version", "1.0.0"},
                                           RowCase{"DesktopVersionWhileNotConnected", "app", "Desktop version", "not connected"},
                                           RowCase{"WidgetName", "widget", "Name", "First"},
                                           RowCase{"WidgetUid", "widget", "Widget ID", "w1"},
                                           RowCase{"AuthorWithoutRecord", "widget", "Author", "You"},
                                           RowCase{"EditDateWithoutRecord", "widget", "Edited", "Not found"},
                                           RowCase{"ControlUid", "control", "Control ID", "c1"},
                                           RowCase{"ControlHiddenFlag", "control", "Visibility", "Hidden"},
                                           RowCase{"ControlStateWithoutFlag", "control", "State", "Off"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The active widget is w2, named "Second", so a row that read the current widget would copy
// "Second" or "w2". The vector is never cleared between taps, so the final comparison also fixes
// the order and shows that each tap copied once.
TEST_F(InfoSheetTest, ATapCopiesTheShownEntitysValueNotTheCurrentWidgets)
{
    Open(widget_);
    Tap("Name");
    Tap("Widget ID");
    // The panel replaces the widget while the sheet is still open: the state type stays the same
    // and just its entity changes.
    Open(panel_);
    Tap("Control ID");
    Tap("Visibility");
    EXPECT_EQ(copied_, (std::vector<std::string>{"First", "w1", "c1", "Hidden"}));
}

TEST_F(InfoSheetTest, AnExpandRowShowsItsDescriptionUnderItAndPushesTheRowsBelowDown)
{
    Open(widget_);
    auto* description = Row("Description");
    ASSERT_NE(description, nullptr);
    // Taken before the first tap, as the reference for growth and for the exact height the row
    // must return to. The lambda below reads the live height at each call.
    const float closed = description->Owner().Transform().SizeDelta().y;
    const auto height = [description] { return description->Owner().Transform().SizeDelta().y; };
    const auto& theme = *PVA::GUI::LayoutEntityInfoDropdownMenuUiSettings::Instance();
    // The row grows over 0.2 s and is drawn selected while it is open.
    description->RowButton()->OnClick.Invoke();
    Frame();
    Frame();
    // Sampled two frames after the click, which is why the click is invoked directly: Tap() would
    // settle and miss the growth.
    const float midway = height();
    Settle();
    Settle();
    EXPECT_TRUE(description->IsExpanded());
    EXPECT_EQ(description->DescriptionText(), "Lights of the living room.\nDimmed at night.");
    EXPECT_GT(midway, closed) << "growing";
    EXPECT_LT(midway, height()) << "not at once";
    EXPECT_GT(height(), closed);
    EXPECT_EQ(description->LabelColor(), theme.GetMenuItemLabelColor(PVA::GUI::InteractableComponentStateType::Selected));
    EXPECT_TRUE(copied_.empty()) << "expanding copies nothing";
    // A second tap on the same row closes it again; height and label colour must both go back to
    // their earlier values.
    Tap("Description");
    Settle();
    EXPECT_FALSE(description->IsExpanded());
    EXPECT_EQ(height(), closed);
    EXPECT_EQ(description->LabelColor(), theme.GetMenuItemLabelColor(PVA::GUI::InteractableComponentStateType::Enabled));
    // Opened once more so that the tap on "Name" has an expanded row to collapse. That tap may
    // copy, which is why the copied texts were checked earlier.
    Tap("Description");
    Tap("Name");
    EXPECT_FALSE(description->IsExpanded()) << "a plain row's tap collapses the expanded row";
}

TEST_F(InfoSheetTest, ForwardRowsOpenTheAboutSheetTheWebsiteAndAChildsSheet)
{
    Open(App());
    Tap("Visit the website");
    ASSERT_EQ(opened_.size(), 1u);
    // rfind with start position 0 can match at the very beginning alone, so this is a prefix test.
    EXPECT_EQ(opened_.front().rfind("https://", 0), 0u) << opened_.front();
    Tap("About the app");
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::AboutApplication);

    Open(panel_);
    Tap("Child Button (b1) info");
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::LayoutEntityInfo);
    // The sheet was already in this state before the tap, so the state type alone proves nothing;
    // the changed ID, from c1 to b1, shows that the child's sheet came up.
    EXPECT_EQ(Shown().at("Control ID"), "b1");
}

// No row of a control's sheet is a dead end: each expanding row lists something and each
// forward row opens another sheet.
TEST_F(InfoSheetTest, EveryExpandAndForwardRowOfAControlsSheetLeadsSomewhere)
{
    Open(panel_);
    // Labels and types are copied out first, because the loop below reopens the sheet and must not
    // depend on the row objects seen here.
    std::vector<std::pair<std::string, PVA::GUI::UiMenuItemType>> rows;
    for (const auto* row : Sheet().MenuItems()) {
        if (row->Type() == PVA::GUI::UiMenuItemType::ItemExpand || row->Type() == PVA::GUI::UiMenuItemType::ItemForward) {
            rows.emplace_back(row->Text(), row->Type());
        }
    }
    // Without this an empty list would pass with nothing tested.
    ASSERT_FALSE(rows.empty());
    for (const auto& [text, type] : rows) {
        SCOPED_TRACE(text);
        // Each pass starts again from the panel, since a forward row has moved the sheet on to
        // another entity.
        Open(panel_);
        auto* row = Row(text);
        ASSERT_NE(row, nullptr);
        Tap(text);
        if (type == PVA::GUI::UiMenuItemType::ItemExpand) {
            EXPECT_TRUE(row->IsExpanded());
            EXPECT_NE(row->DescriptionText(), "Empty");
        } else {
            EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::LayoutEntityInfo);
            // A forward row here must lead to a control: a sheet without a "Control ID" row makes
            // at() throw.
            EXPECT_NE(Shown().at("Control ID"), "c1") << "another control's sheet";
        }
    }
}

TEST_F(InfoSheetTest, TheDrawersAboutCommandOpensTheApplicationsSheet)
{
    using PVA::Network::ActionCommandParser;
    // Raises the command's event directly and sets no dropdown state itself, so the sheet can open
    // only through the app's own handling of the command.
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        ActionCommandParser::ActionCommand("ShowAppInfo", "", ActionCommandParser::CommandType::ShowAppInfo), nullptr, ""));
    Settle();
    ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::LayoutEntityInfo);
    EXPECT_EQ(Shown().at("App version"), "1.0.0");
}

TEST_F(InfoSheetTest, TheAboutSheetFillsTheScreenUnderTheActionBarAndItsLinkOpensTheSupportPage)
{
    auto& about = container_->Resolve<PVA::GUI::AboutApplicationDropdownMenuView>();
    for (const auto screen : {engine::Vector2{1080, 1920}, engine::Vector2{1920, 1080}}) {
        // The size changes while the menu is closed, so the check covers the sheet's layout at its
        // next opening, not a resize while it is shown.
        scene_.SetScreenSize(screen);
        Settle();
        Dropdowns().SetState(DropdownMenuStateType::AboutApplication);
        Settle();
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::AboutApplication);
        const auto sheet = scene_.FindObject("AboutApplicationDropdownMenu")->Find("Menu")->Transform().SizeDelta();
        EXPECT_FLOAT_EQ(sheet.x, screen.x) << "after a rotation the next opening fills the new width";
        EXPECT_FLOAT_EQ(sheet.y, about.CalculateYOfAboutMenu());
        EXPECT_LT(sheet.y, screen.y);
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
    // The loop has left the menu closed; the link's click handler is invoked all the same, and it
    // is the first address opened in this test.
    about.SupportLink()->OnClick.Invoke();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_.front().ends_with("/support")) << opened_.front();
}

#ifdef PVA_WITH_QT
TEST_F(InfoSheetTest, PicturesOfEachSheetInBothOrientations)
{
    // The app comes last on purpose: its sheet is still open after the inner loop, and the "About
    // the app" tap below needs that row.
    const std::pair<const char*, std::shared_ptr<IEntityModel>> sheets[] = {{"widget", widget_}, {"control", panel_}, {"app", App()}};
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        for (const auto& [name, entity] : sheets) {
            Open(entity);
            if (std::string(name) == "widget") {
                Tap("Description");
                Settle(); // the rows' and the sheet's 0.2 s tweens have ended
            }
            // A widget's and a control's sheet leave the page in sight under them in portrait: those
            // two are pictured over the desktop's page, opened by taps (SheetsOverThePageTest).
            if (landscape || std::string(name) == "app") {
                EXPECT_TRUE(picture_->Save("menus", std::string("info-") + name + (landscape ? "-landscape" : "-portrait")));
            } else {
                // Not saved, but still rendered: the contrast check further down reads the pixels
                // of the current sheet.
                picture_->Render();
            }
            const auto panel = Sheet().Panel()->Transform().GetRect();
            EXPECT_LE(panel.height, landscape ? 1080.0f : 1920.0f);
            EXPECT_FLOAT_EQ(panel.width, landscape ? 1920.0f : 1080.0f) << "full width";
            // A sheet whose rows go on past its foot ends under a whole row, runs to the screen's
            // foot but for less than a row, and shows its scroll bar.
            const float foot = Sheet().Panel()->Transform().GetWorldCorners()[0].y;
            bool below = false;
            bool cut = false;
            float row = 0;
            for (const auto* item : Sheet().MenuItems()) {
                const auto box = item->Owner().Transform().GetWorldCorners();
                below = below || box[0].y < foot - 0.5f;
                // The half unit absorbs rounding. With the foot at 100, a row from 60 to 120 is
                // cut, while a row from 40 to 100 lies below but ends exactly at the foot and is
                // not.
                cut = cut || (box[0].y < foot - 0.5f && foot < box[2].y - 0.5f);
                // The tallest row sets the limit for unused room: a gap of that height could have
                // held one more whole row.
                row = std::max(row, box[2].y - box[0].y);
            }
            if (below && std::string(name) != "app") {
                EXPECT_FALSE(cut) << name << ": the sheet's foot cuts through a row";
                EXPECT_LT(foot, row) << name << ": room left unused under the sheet";
                ASSERT_NE(Sheet().ScrollBar(), nullptr);
                EXPECT_TRUE(Sheet().ScrollBar()->ActiveInHierarchy()) << name << ": the scroll bar says more rows follow";
                // On the picture: the sheet's ground reaches its foot and the strip under it is the
                // dimmed page, the line between them plain to see.
                const QImage& shot = picture_->Image();
                // Image rows count from the top and world y from the bottom: in a picture 1920
                // high, y 100 is read from row 1819. The sample is taken in the middle column.
                const auto at = [&](float y) { return QColor(shot.pixel(shot.width() / 2, shot.height() - 1 - static_cast<int>(y))); };
                // The lower sample lies 3 under the foot, so with less room than this there is no
                // strip to compare.
                if (foot > 4) {
                    EXPECT_GE(pva_test::Contrast(at(foot + 3), at(foot - 3)), 1.3) << name << ": the sheet's foot";
                }
            }
        }
        Tap("About the app");
        EXPECT_TRUE(picture_->Save("menus", std::string("about") + (landscape ? "-landscape" : "-portrait")));
    }
}
#endif

} // namespace
} // namespace InfoSheetTest
