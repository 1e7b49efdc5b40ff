// The confirmation and information dialogs in the composed app, opened through the dialog layer
// as every caller opens them.
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "menus/dialogs/DialogMenuStates.h"
#include "menus/MenuViewParts.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "support/PhonePicture.h"
#include "support/PixelContrast.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DialogsTest {
namespace {

using PVA::Core::States::BinaryDialogData;
using PVA::Core::States::SimpleDialogType;
using PVA::GUI::DialogMenuStateType;

// Opens dialogs through the state controller of the fully composed app and checks the scene
// objects that result. SetState does not finish at once, so the helpers run frames before anything
// is read: Settle() waits for the dialog to enter, Show() also waits for the fade. Texts and
// buttons are reached by dialog name and path, while layout is compared through world corners. The
// derived fixture adds a phone-density picture for checks on sizes, colours and drawn pixels.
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
    // The label is searched from the object at the path downwards, so a path to a button such as
    // Menu/Accept gives its caption. Both the dialog and the path must exist.
    std::string Text(const char* dialog, const char* path) const
    {
        return scene_.FindObject(dialog)->Find(path)->GetComponentInChildren<PVA::GUI::UiLabel>(true)->GetText();
    }
    // Invokes the click event directly, without a pointer. A passing test shows what the button
    // does, not that a finger can reach it.
    void Press(const char* dialog, const char* path) const
    {
        scene_.FindObject(dialog)->Find(path)->GetComponent<PVA::GUI::Button>()->OnClick.Invoke();
    }
    // Past the box's fade in.
    void Show(BinaryDialogData data)
    {
        Dialogs().SetState(DialogMenuStateType::Simple, data);
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
    }
    // An info dialog whose message has that many lines.
    PVA::GUI::InfoDialogMenuView& ShowLines(int lines)
    {
        PVA::Core::States::InfoDialogData info;
        info.Title = "About";
        for (int line = 1; line <= lines; ++line) {
            info.Message += (line > 1 ? "|Line " : "Line ") + std::to_string(line);
        }
        Dialogs().SetState(DialogMenuStateType::Info, info);
        // Waits for the entry but not for the fade, which is enough for reading layout. A test
        // that looks at drawn pixels has to run more frames itself.
        Settle();
        auto* view = scene_.FindObject("InfoDialogMenu")->GetComponent<PVA::GUI::InfoDialogMenuView>();
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a reference; hence the EXPECT.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static float Height(const engine::SceneObject& object) { return object.Transform().GetRect().height; }
    // World corners run from bottom left (0) over top left (1) to top right (2), with y growing
    // upwards. Bottom and top edges can thus be compared directly between objects and with the
    // screen's height.
    static float Bottom(const engine::SceneObject& object) { return object.Transform().GetWorldCorners()[0].y; }
    static float Top(const engine::SceneObject& object) { return object.Transform().GetWorldCorners()[1].y; }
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
    // Shown over the dialog that is still open, so this also covers replacing the texts without
    // closing in between.
    Show(data);
    EXPECT_EQ(Text("SimpleDialogMenu", "Menu/Title"), "Reset Size|now?") << "a caller's title keeps its bar";
    // The built-in texts use the bar as a line break. The custom title above skips this step,
    // which is why its bar survives.
    EXPECT_EQ(PVA::GUI::SimpleDialogMenuController::TransformText("a|b"), "a\nb");
}

// The box's ground is rounded by its theme's corner value (multiplier 4 - corner, limited to 1..3)
// and casts the global shadow, twice as round, past each edge by the global overlaps.
TEST_F(DialogsTest, TheBoxIsRoundedAndCastsTheGlobalShadow)
{
    BinaryDialogData data;
    data.Type = SimpleDialogType::DeleteWidget;
    Show(data);
    auto* view = scene_.FindObject("SimpleDialogMenu")->GetComponent<PVA::GUI::SimpleDialogMenuView>();
    ASSERT_NE(view, nullptr);
    auto* ground = view->_ground.Background();
    auto* shadow = view->_ground.Shadow();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(shadow, nullptr);
    // A larger multiplier draws a sliced picture's corners smaller, so the theme's value is
    // subtracted from 4. A corner value of 2 gives 2 for the ground and 1 for the shadow; a value
    // of 0 gives 4, which is cut to 3, and 1.5 for the shadow. Halving the multiplier is what
    // makes the shadow twice as round.
    const float multiplier = std::clamp(4 - PVA::GUI::SimpleDialogMenuUiSettings::Instance()->GetDialogPanelCornerRadius(), 1.0f, 3.0f);
    EXPECT_NEAR(ground->PixelsPerUnitMultiplier(), multiplier, 1e-4f);
    EXPECT_NEAR(shadow->PixelsPerUnitMultiplier(), multiplier / 2, 1e-4f);
    EXPECT_GT(ground->SlicedBorders().left, 0.0f) << "its corners are drawn round";
    const auto& global = *PVA::GUI::GlobalUiSettings::Instance();
    EXPECT_EQ(shadow->GetColor(), global.GetShadowColor());
    // Brings the layout up to date before the corners are read; otherwise they could still be
    // those of an earlier pass.
    scene_.ForceUpdateCanvases();
    const auto panel = view->_menuRect->Transform().GetWorldCorners();
    const auto cast = shadow->Owner().Transform().GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. Each difference is taken so that it
    // is positive when the shadow reaches past the panel.
    EXPECT_NEAR(panel[0].y - cast[0].y, global.GetShadowOverlap().ShadowOverlapBottomPx, 0.5f);
    EXPECT_NEAR(cast[2].x - panel[2].x, global.GetShadowOverlap().ShadowOverlapRightPx, 0.5f);
    // With an overlap of zero the bottom check above would also pass for a shadow that does not
    // stand out at all.
    EXPECT_GT(global.GetShadowOverlap().ShadowOverlapBottomPx, 0.0f);
}

// The box and its dim background fade in and out; the title is in the theme's bold face and both
// texts keep the theme's spacings; accept is the primary answer (red when it deletes), cancel the
// secondary one. Pictures in build/screenshots/dialogs/ in both orientations.
class DialogsAtPhoneDensity : public DialogsTest {
protected:
    void SetUp() override
    {
        // Calls the base of DialogsTest and not DialogsTest itself, because the picture has to be
        // set up on the scene before Compose() builds the app, and DialogsTest::SetUp would
        // compose right away.
        ComposedAppTest::SetUp();
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        Compose();
        Settle();
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        // Released after the base has torn down, so the picture lasts as long as the app that was
        // composed with it.
        picture_.reset();
    }
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

TEST_F(DialogsAtPhoneDensity, TheBoxFadesInTheThemesTypeAndItsAnswersLookApart)
{
    auto& picture = *picture_;
    const auto& theme = *PVA::GUI::SimpleDialogMenuUiSettings::Instance();
    auto* view = scene_.FindObject("SimpleDialogMenu")->GetComponent<PVA::GUI::SimpleDialogMenuView>();
    ASSERT_NE(view, nullptr);
    const auto colour = [](const PVA::GUI::Button* button) { return button->Owner().GetComponent<engine::Image>()->GetColor(); };
    struct Case {
        SimpleDialogType type;
        const char* name;
        bool deletes;
    };
    // One dialog that deletes and one that does not, so both colours of the accept button are
    // covered.
    const std::vector<Case> cases{{SimpleDialogType::ExitEditor, "confirm-leave-editor", false}, {SimpleDialogType::DeleteWidget, "confirm-delete-widget", true}};
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        // Lets the app take up the new screen size before a dialog is opened on it.
        Settle();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            BinaryDialogData data;
            data.Type = c.type;
            Dialogs().SetState(DialogMenuStateType::Simple, data);
            // Two frames are enough for the dialog to open but too few for the fade to end. Alphas
            // below their final values here show a gradual change; a box that appeared at once
            // would fail.
            Frame();
            Frame();
            const auto* blocker = view->_screenBlocker->GetComponent<engine::Image>();
            EXPECT_LT(view->_backgroundImage->GetColor().a, 1.0f) << "the box fades in";
            EXPECT_LT(blocker->GetColor().a, 0.6f) << "the background dims by degrees";
            for (int i = 0; i < 40; ++i) {
                Frame();
            }
            EXPECT_FLOAT_EQ(view->_backgroundImage->GetColor().a, 1.0f);
            // The blocker's full dimming is 0.6 and not 1, so the screen behind stays visible
            // through it.
            EXPECT_NEAR(blocker->GetColor().a, 0.6f, 0.01f);
            EXPECT_EQ(view->_title->Font(), theme.GetDialogTitleFont().Key);
            EXPECT_NE(view->_title->Font().find("Bold"), std::string::npos);
            EXPECT_FLOAT_EQ(view->_title->LetterSpacing(), theme.GetDialogTitleLetterSpacing());
            EXPECT_FLOAT_EQ(view->_message->LetterSpacing(), theme.GetDialogMessageLetterSpacing());
            EXPECT_FLOAT_EQ(view->_message->LineSpacing(), theme.GetDialogMessageLineSpacing());
            // The two exact checks below would also pass if the theme gave both button kinds the
            // same colour; this one would not.
            EXPECT_NE(colour(view->_acceptButton), colour(view->_cancelButton)) << "primary and secondary look apart";
            const auto& global = *PVA::GUI::GlobalUiSettings::Instance();
            const auto enabled = PVA::GUI::InteractableComponentStateType::Enabled;
            // A deleting dialog takes the fixed destructive colour in place of the theme's primary
            // one. Cancel keeps the secondary colour in both cases.
            EXPECT_EQ(colour(view->_acceptButton),
                      c.deletes ? PVA::GUI::MenuViewParts::Destructive : global.GetButtonColor(PVA::GUI::UiButtonType::Primary, enabled));
            EXPECT_EQ(colour(view->_cancelButton), global.GetButtonColor(PVA::GUI::UiButtonType::Secondary, enabled));
#ifdef PVA_WITH_QT
            EXPECT_TRUE(picture.Save("dialogs", std::string(c.name) + (landscape ? "-landscape" : "-portrait")));
#endif
            Dialogs().SetState(DialogMenuStateType::Default);
            Frame();
            Frame();
            // The box must outlive the state change by the length of its fade: still active after
            // two frames, gone after forty more.
            EXPECT_TRUE(view->_menuRect->ActiveSelf()) << "fading out";
            for (int i = 0; i < 40; ++i) {
                Frame();
            }
            // Asks for the hierarchy and not just the object itself, so it holds whether the box
            // or one of its parents was switched off.
            EXPECT_FALSE(view->_menuRect->ActiveInHierarchy()) << "hidden at the end of the fade";
            EXPECT_FALSE(view->_screenBlocker->ActiveInHierarchy());
        }
    }
}

// The info box's close mark is an icon's size inside a finger-sized target at its top right.
TEST_F(DialogsAtPhoneDensity, TheInfoBoxsCloseMarkIsAnIconInAFingerSizedTarget)
{
    PVA::Core::States::InfoDialogData info;
    info.Title = "About";
    info.Message = "The app turns the phone into a remote for the computer.";
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        Dialogs().SetState(DialogMenuStateType::Info, info);
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
        scene_.ForceUpdateCanvases();
        auto* close = scene_.FindObject("InfoDialogMenu")->Find("Menu/Close");
        ASSERT_NE(close, nullptr);
        const float target = Height(*close);
        const float mark = Height(*close->Find("Icon"));
        // At this density one dp is 2.625 pixels: the target of 48 dp is 126 pixels high and the
        // mark of 24 dp is 63.
        EXPECT_NEAR(target, 48 * 2.625f, 1.0f) << "a finger's size";
        EXPECT_NEAR(mark, 24 * 2.625f, 1.0f) << "an icon's size";
        const auto box = scene_.FindObject("InfoDialogMenu")->Find("Menu")->Transform().GetWorldCorners();
        const auto corners = close->Transform().GetWorldCorners();
        // Corner 2 is the top right. The target may touch the box's edges but not stick out past
        // them, with half a pixel allowed for rounding.
        EXPECT_LE(corners[2].x, box[2].x + 0.5f);
        EXPECT_LE(corners[2].y, box[2].y + 0.5f);
#ifdef PVA_WITH_QT
        EXPECT_TRUE(picture_->Save("dialogs", std::string("info-dialog") + (landscape ? "-landscape" : "-portrait")));
#endif
        Dialogs().SetState(DialogMenuStateType::Default);
        // The dialog has to be closed before the next round changes the orientation and opens it
        // afresh.
        Settle();
    }
}

#ifdef PVA_WITH_QT
// As drawn: the info card ends its message's bottom margin below the message's last ink, for a
// short message as for a few lines, and a long one scrolls in a card that stays on the screen.
TEST_F(DialogsAtPhoneDensity, TheInfoCardEndsAMarginBelowItsTextAndALongOneScrollsInsideTheScreen)
{
    const auto& theme = *PVA::GUI::InfoDialogMenuUiSettings::Instance();
    const float dp = 2.625f;
    // 24 dp are 63 pixels. The checks below allow 8 dp, or 21 pixels, either way, so the gap may
    // lie between 42 and 84 pixels.
    const float margin = 24 * dp;
    const struct {
        int lines;
        bool scrolls;
    } cases[] = {{1, false}, {3, false}, {30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        auto& view = ShowLines(c.lines);
        for (int i = 0; i < 40; ++i) {
            Frame(); // the box's fade in
        }
        scene_.ForceUpdateCanvases();
        EXPECT_TRUE(picture_->Save("dialogs", "info-card-" + std::to_string(c.lines) + "-lines"));
        const auto card = view._menuRect->Transform().GetWorldCorners();
        const engine::Color ground = theme.GetInfoDialogPanelColor();
        const QColor panel = QColor::fromRgbF(ground.r, ground.g, ground.b);
        // A contrast close to 1 means practically the same colour; the small allowance absorbs
        // rounding in the drawn pixels.
        const auto isPanel = [&](float x, float y) { return pva_test::Contrast(picture_->At({x, y}), panel) < 1.05; };
        // The drawn card's bottom: down from its middle, left of the text.
        const float edgeX = card[0].x + 12 * dp;
        float bottom = (card[0].y + card[1].y) / 2;
        // Steps down a pixel at a time while the next one is still panel. If the card ran off the
        // screen the walk would end at 0, and the check that bottom is above 0 would fail.
        while (bottom > 0 && isPanel(edgeX, bottom - 1)) {
            --bottom;
        }
        // The lowest row with ink of the message, across the text's width.
        float ink = -1;
        // Rows are searched upwards from the card's bottom, so the first hit is the lowest ink.
        // The break leaves just the inner loop; the outer one ends because ink is no longer
        // negative.
        for (float y = bottom; y < card[1].y && ink < 0; ++y) {
            for (float x = card[0].x + 24 * dp; x < card[2].x - 24 * dp; ++x) {
                // A contrast of 2 is needed to count as ink, which passes over pixels that differ
                // only faintly from the panel.
                if (pva_test::Contrast(picture_->At({x, y}), panel) >= 2.0) {
                    ink = y;
                    break;
                }
            }
        }
        ASSERT_GE(ink, 0) << "the message is drawn on the card";
        EXPECT_LE(ink - bottom, margin + 8 * dp) << "the card ends its margin below the text, not " << (ink - bottom) / dp << " dp below";
        EXPECT_GE(ink - bottom, margin - 8 * dp) << "the text keeps its margin from the card's edge";
        EXPECT_EQ(view._viewPort->Vertical(), c.scrolls);
        EXPECT_GT(bottom, 0.0f) << "the card ends inside the screen";
        EXPECT_LT(card[1].y, 1920.0f) << "and begins inside it";
    }
}
#endif

TEST_F(DialogsTest, EachButtonClosesFirstThenRunsItsActionAndTheBlockerOnlyCloses)
{
    std::vector<std::string> calls;
    BinaryDialogData data;
    data.Type = SimpleDialogType::DeleteWidget;
    // The handlers hold calls by reference, so it has to outlive the dialogs that are shown with
    // them.
    data.OnAcceptClick = [&] { calls.push_back("accept"); };
    data.OnCancelClick = [&] { calls.push_back("cancel"); };
    Show(data);
    Press("SimpleDialogMenu", "Menu/Accept");
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"accept"});
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);

    Show(data);
    // The same data with both handlers is shown again, so a blocker that ran the accept or the
    // cancel action would add a second entry.
    Press("SimpleDialogMenu", "ScreenBlocker");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
    EXPECT_EQ(calls.size(), 1u) << "a tap outside runs no action";

    // Neither handler is set, so the button has to cope with a missing action and still close.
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
    // Here the caller's own message has its bar turned into a line break, unlike the custom title
    // of the simple dialog.
    info.Message = "One|two";
    Dialogs().SetState(DialogMenuStateType::Info, info);
    Settle();
    ASSERT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Info);
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Title"), "Size:");
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Viewport/Message"), "One\ntwo");
    EXPECT_TRUE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Close")->ActiveSelf());
    EXPECT_FALSE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Ok")->ActiveSelf());
    Press("InfoDialogMenu", "Menu/Close");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);

    // Swaps the way out: the close icon gives way to the OK button. The first half of the test
    // leaves the flag at its default and expects the reverse.
    info.DefaultClose = false;
    Dialogs().SetState(DialogMenuStateType::Info, info);
    Settle();
    EXPECT_EQ(Text("InfoDialogMenu", "Menu/Ok"), "OK");
    EXPECT_FALSE(scene_.FindObject("InfoDialogMenu")->Find("Menu/Close")->ActiveSelf());
    Press("InfoDialogMenu", "Menu/Ok");
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
}

TEST_F(DialogsTest, UpToTwelveLinesShowWholeAndALongerMessageScrollsInAViewportOfTwelveLines)
{
    const struct {
        int lines;
        // Twelve is the last count that fits whole. The two longer messages are both needed, since
        // the second is measured against the first.
        bool scrolls;
    } cases[] = {{1, false}, {12, false}, {40, true}, {60, true}};
    float longPanel = 0;
    for (const auto& c : cases) {
        auto& view = ShowLines(c.lines);
        const auto& viewport = view._viewPort->Owner();
        const auto& message = view._message->Owner();
        EXPECT_EQ(view._viewPort->Vertical(), c.scrolls) << c.lines;
        EXPECT_EQ(view._scrollBar->ActiveSelf(), c.scrolls) << "the bar shows only when there is more";
        EXPECT_EQ(view._message->LineCount(), c.lines) << "every line is laid out";
        // The label must be as high as its text even when the viewport is not; otherwise scrolling
        // could not bring the last lines into view.
        EXPECT_GE(Height(message), view._message->PreferredHeight()) << "the label holds the whole text";
        EXPECT_FALSE(view._message->IsTruncated());
        if (!c.scrolls) {
            EXPECT_GE(Height(viewport) + 0.5f, view._message->PreferredHeight()) << c.lines << " lines show whole";
        } else {
            EXPECT_LT(Height(viewport), Height(message)) << c.lines;
            // The 40-line message records the box's height and the 60-line one has to match it
            // exactly. Zero marks that nothing has been recorded yet.
            if (longPanel == 0) {
                longPanel = Height(*view._menuRect);
            }
            EXPECT_EQ(Height(*view._menuRect), longPanel) << "the box stops growing at twelve lines";
        }
        EXPECT_LE(Top(*view._menuRect), scene_.ScreenSize().y) << "the box stays on the screen";
        EXPECT_GE(Bottom(*view._menuRect), 0.0f);
    }
}

TEST_F(DialogsTest, TheFingerScrollsALongMessageToItsLastLineAndTheNextMessageStartsAtTheTop)
{
    auto& view = ShowLines(40);
    const auto& viewport = view._viewPort->Owner();
    const auto& message = view._message->Owner();
    EXPECT_FLOAT_EQ(Top(message), Top(viewport)) << "the first line at the top";
    const float barTop = Top(*view._scrollBar);
    const auto corners = viewport.Transform().GetWorldCorners();
    // The middle of two opposite corners is the viewport's centre, so the drag starts well inside
    // it.
    const engine::Vector2 from = (corners[0] + corners[2]) / 2;
    scene_.PointerDown(0, from);
    Frame();
    // The finger goes up 800 pixels in steps of 100, with a frame after each so that the scroll
    // view sees a movement and not one jump. Since y grows upwards, the content moves up with it.
    for (int step = 1; step <= 8; ++step) {
        scene_.PointerMove(0, from + engine::Vector2{0, 100.0f * static_cast<float>(step)});
        Frame();
    }
    scene_.PointerUp(0, from + engine::Vector2{0, 800});
    Settle();
    EXPECT_GT(Top(message), Top(viewport)) << "the message moved up under the finger";
    EXPECT_LT(Top(*view._scrollBar), barTop) << "the bar follows";

    // Position 0 is the end of the content, where the message's bottom edge meets the viewport's.
    view._viewPort->SetVerticalNormalizedPosition(0);
    Settle();
    EXPECT_NEAR(Bottom(message), Bottom(viewport), 0.5f) << "the last line can be brought into the viewport";
    EXPECT_NEAR(Bottom(*view._scrollBar), Bottom(viewport), 0.5f);

    // Shown without closing the dialog first. The same view takes the new message, so the
    // references taken above still hold, and the scroll position left at the end must be reset.
    ShowLines(30);
    EXPECT_FLOAT_EQ(Top(message), Top(viewport)) << "a new message starts at its top";
}

TEST_F(DialogsTest, AnArgumentOfTheWrongKindIsRefused)
{
    // Settle() belongs inside the checked block because the dialog is entered in a later frame, so
    // the exception may come from there and not from SetState itself.
    EXPECT_THROW(
        {
            Dialogs().SetState(DialogMenuStateType::Simple, std::string("not a record"));
            Settle();
        },
        std::invalid_argument);
}

} // namespace
} // namespace DialogsTest
