// Toasts in the composed app at a phone's density, drawn over a layout: where they stand, what
// covers them and how their parts read, measured on the rendered picture.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "app/power/ScreenDimmerService.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/preload/PreloaderType.h"
#include "foundation/preload/PreloaderView.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "link/transport/LinkTestSupport.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/ControlView.h"
#include "shell/ToastView.h"
#include "shell/ToastrController.h"
#include "toolkit/ToastrUiSettings.h"
#include "toolkit/gui/UiLabel.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "support/PixelContrast.h"
#include "support/TabIcons.h"

#include <QImage>
#endif

#include "toolkit/theme/ToolBarUiSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace ComposedToastsRenderTest {
namespace {

#ifdef PVA_WITH_QT
using namespace std::chrono_literals;
using PVA::Core::Models::ControlModel;
using PVA::Installers::ToastContextType;

using Box = std::array<float, 4>; // x0, y0, x1, y1

// The screen box around the object's corners, turned or not.
Box BoxOf(const engine::SceneObject& object)
{
    Box box{1e9F, 1e9F, -1e9F, -1e9F};
    for (const auto& corner : object.Transform().GetWorldCorners()) {
        box = {std::min(box[0], corner.x), std::min(box[1], corner.y), std::max(box[2], corner.x), std::max(box[3], corner.y)};
    }
    return box;
}

bool Intersect(const Box& a, const Box& b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }

class ComposedToastsRenderTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        // A phone's screen: 1080 x 1920 at density 2.625 (420 dpi), the system font scale 1.
        device_.metrics.density = 2.625F;
        device_.metrics.scaledDensity = 2.625F;
        device_.metrics.densityDpi = 420;
        device_.metrics.xdpi = 420;
        device_.metrics.ydpi = 420;
        device_.metrics.widthPixels = 1080;
        device_.metrics.heightPixels = 1920;
        PVA::Core::AndroidMetrics::Reset();
        StartApp();
        // As after connecting: the connection screen goes with its "Connect" bar and back arrow,
        // and the bars take the view mode's look. Hiding the screen's object alone left its bar
        // up over the page.
        PutConnectionScreenAway();
        layout_ = builder_.Build(ModelTest::ReadJsonFixture("presentation-layout.json"));
        auto& grid = container_->Resolve<PVA::GUI::GridHelper>();
        layout_->ChildControls_Iterate([&grid](const std::shared_ptr<ControlModel>& control) { grid.RefreshGridCells(control); });
        container_->Resolve<PVA::GUI::LayoutRenderingService>().Render(layout_);
        // The fixture's widget with the controls, Home, is the shown one: its name the title, its
        // tab and dot lit.
        container_->Resolve<PVA::GUI::ToolBarStateController>().ResetToDefault();
        for (const auto& widget : layout_->GetVisibleWidgets()) {
            if (widget->Uid() == "w-home") {
                layout_->SetActiveWidget(widget);
            }
        }
        EXPECT_TRUE(pva_test::WaitForTheTabIcons(*container_, [this] { Frame(std::chrono::microseconds(1)); })) << "every tab's icon arrives";
        Frames(0.1);
        text_.AttachTo(renderer_);
        ASSERT_EQ(Title(), "Home") << "the page under the toasts is the shown widget's";
    }
    void TearDown() override
    {
        ComposedLayoutPointerFixture::TearDown();
        PVA::Core::AndroidMetrics::Reset();
    }
    void Frames(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.05) {
            Frame(50ms);
        }
    }
    // The one card up, faded in, drawn and written to the screenshots.
    PVA::GUI::ToastView& ShowAndDraw(ToastContextType context, const std::string& picture, std::function<void()> action = nullptr)
    {
        using Data = PVA::Core::Signals::CreateToastEventSignalData;
        PVA::Core::Signals::CreateToastEvent::Invoke(action ? Data(context, std::move(action)) : Data(context));
        Frames(0.5);
        const auto& cards = container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts();
        EXPECT_EQ(cards.size(), 1u);
        scene_.ForceUpdateCanvases();
        renderer_.Render();
        const std::string folder = std::string(PVA_SOURCE_DIR) + "/build/screenshots/";
        std::filesystem::create_directories(folder);
        engine::qt::ScreenCapture(renderer_).SavePng(folder + picture);
        return *cards.back();
    }
    Box Part(const PVA::GUI::ToastView& card, const char* name) const { return BoxOf(*card.Owner().Find(name)); }
    double ContrastIn(const Box& box, QColor* background = nullptr) const
    {
        return pva_test::ContrastInBox(renderer_.Image(), box[0], box[1], box[2], box[3], background);
    }

    engine::qt::SceneRenderer renderer_{scene_};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
};

// The "Connected" card stands just above the tool bar, inside the screen: it leaves the tool bar's
// tabs and the widget's first rows free; its text, icon and close cross read against its background.
TEST_F(ComposedToastsRenderTest, TheConnectedToastLeavesTheToolBarAndTheFirstRowsFree)
{
    const auto& card = ShowAndDraw(ToastContextType::Connected, "toast-connected.png");
    const Box box = BoxOf(card.Owner());
    EXPECT_GE(box[0], 0);
    EXPECT_LE(box[2], 1080);
    const float toolBar = PVA::GUI::ToolBarUiSettings::Instance()->GetToolBarViewHeight();
    EXPECT_GE(box[1], toolBar) << "above the tool bar";
    EXPECT_LT(box[3], 1920 / 2) << "in the lower half";
    const auto dots = container_->Resolve<PVA::GUI::LayoutPaginatorView>().Owner().Transform().GetWorldCorners();
    EXPECT_GE(box[1], dots[2].y) << "the card stands above the page's grip and dots";
    int controls = 0;
    layout_->ChildControls_Iterate([&](const std::shared_ptr<ControlModel>& control) {
        const auto facade = PVA::GUI::ControlFacade::Of(*control);
        const PVA::GUI::ControlView* view = facade ? facade->GetControlView() : nullptr;
        if (!view || !view->Owner().ActiveInHierarchy() || !control->ParentControl()) {
            return; // the main panel is the page itself
        }
        ++controls;
        const Box shown = BoxOf(view->Owner());
        if (shown[1] >= 1920 / 2) {
            EXPECT_FALSE(Intersect(box, shown)) << control->Uid() << " of the upper half is under the toast";
        }
    });
    EXPECT_GT(controls, 5);
    EXPECT_GE(ContrastIn(Part(card, PVA::GUI::ToastView::MessageName)), 4.5) << "the message";
    EXPECT_GE(ContrastIn(Part(card, PVA::GUI::ToastView::IconName)), 3.0) << "the icon";
    EXPECT_GE(ContrastIn(Part(card, PVA::GUI::ToastView::CloseName)), 3.0) << "the close button's cross";
}

// The "Connected" card is rounded like the menus, opaque over whatever lies
// under it, and its close button is a round target inside it: a finger's tap on it takes the card away.
TEST_F(ComposedToastsRenderTest, TheToastIsARoundedOpaqueCardWhoseRoundCloseButtonATapTakesAway)
{
    const auto& card = ShowAndDraw(ToastContextType::Connected, "toast-connected.png");
    const auto* style = PVA::GUI::ToastrUiSettings::Instance()->GetToastSetting(card.Model().ToastType);
    ASSERT_NE(style, nullptr);
    const QColor theme = QColor::fromRgbF(style->BackgroundColor.r, style->BackgroundColor.g, style->BackgroundColor.b);
    const QImage& image = renderer_.Image();
    const auto at = [&image](float x, float y) { return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y)); };
    const Box box = BoxOf(card.Owner());
    const Box close = Part(card, PVA::GUI::ToastView::CloseName);
    const float inset = 2;
    struct Probe {
        const char* what;
        float x, y;
        bool card; // drawn in the card's own colour, exactly
    };
    const Probe probes[] = {
        {"the card's lower-left corner", box[0] + inset, box[1] + inset, false},
        {"the card's upper-right corner", box[2] - inset, box[3] - inset, false},
        {"the card's middle, by its foot", (box[0] + box[2]) / 2, box[1] + 4 * inset, true},
        {"the card's left edge, half way up", box[0] + inset, (box[1] + box[3]) / 2, true},
        {"the close button's upper-right corner", close[2] - inset, close[3] - inset, true},
        {"the close button's lower-left corner", close[0] + inset, close[1] + inset, true},
    };
    for (const Probe& probe : probes) {
        const bool own = at(probe.x, probe.y) == theme;
        EXPECT_EQ(own, probe.card) << probe.what << ": " << at(probe.x, probe.y).name().toStdString() << " against the card's "
                                   << theme.name().toStdString();
    }
    EXPECT_NE(at((close[0] + close[2]) / 2 + (close[2] - close[0]) / 3, (close[1] + close[3]) / 2), theme) << "the close button is drawn";
    EXPECT_GT(close[0], box[0]);
    EXPECT_LT(close[2], box[2]) << "the close button lies inside the card's right edge";
    EXPECT_LT(close[3], box[3]) << "and under its top edge";
    EXPECT_GT(close[1], box[1]);

    const engine::Vector2 middle{(close[0] + close[2]) / 2, (close[1] + close[3]) / 2};
    scene_.PointerDown(0, middle);
    Frame(50ms);
    scene_.PointerUp(0, middle);
    Frames(1);
    EXPECT_TRUE(container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty()) << "the tap took the card away";
    EXPECT_FALSE(card.Owner().ActiveInHierarchy());
}

// The sign-in card's action button is rounded as the dialogs' answer buttons are (about 8 dp at
// this density): its corner pixels show the card, its edges and middle the button's own tint,
// and its caption reads against it.
TEST_F(ComposedToastsRenderTest, TheSignInButtonIsRoundedAsTheDialogsAnswersAre)
{
    const auto& card = ShowAndDraw(ToastContextType::SignInToAnyAction, "toast-sign-in.png", [] {});
    ASSERT_TRUE(card.Owner().Find(PVA::GUI::ToastView::ActionName)->ActiveInHierarchy()) << "the card has its button";
    const auto* style = PVA::GUI::ToastrUiSettings::Instance()->GetToastSetting(card.Model().ToastType);
    ASSERT_NE(style, nullptr);
    const QColor theme = QColor::fromRgbF(style->BackgroundColor.r, style->BackgroundColor.g, style->BackgroundColor.b);
    const QImage& image = renderer_.Image();
    const auto at = [&image](float x, float y) { return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y)); };
    const Box button = Part(card, PVA::GUI::ToastView::ActionName);
    // A corner of radius r leaves the pixel 0.29 r in along its diagonal outside: 6 px at 8 dp, inside at 4 dp.
    const float corner = 4.5F;
    struct Probe {
        const char* what;
        float x, y;
        bool card;
    };
    const Probe probes[] = {
        {"the lower-left corner", button[0] + corner, button[1] + corner, true},
        {"the upper-left corner", button[0] + corner, button[3] - corner, true},
        {"the upper-right corner", button[2] - corner, button[3] - corner, true},
        {"the lower-right corner", button[2] - corner, button[1] + corner, true},
        {"the left edge, half way up", button[0] + 2, (button[1] + button[3]) / 2, false},
        {"the lower edge, in the middle", (button[0] + button[2]) / 2, button[1] + 2, false},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(at(probe.x, probe.y) == theme, probe.card) << probe.what << ": " << at(probe.x, probe.y).name().toStdString() << " against the card's "
                                                          << theme.name().toStdString();
    }
    EXPECT_GE(ContrastIn(Part(card, PVA::GUI::ToastView::ActionLabelName)), 3.0) << "the caption";
}

// "Reconnecting..." shows while the screen-wide busy indicator and the power-saving dimmer shade
// the app: the card is drawn above both in its own colour, and its icon and the spinner read
// against what is behind them.
TEST_F(ComposedToastsRenderTest, TheReconnectingToastStaysAboveTheBusyBackdropAndTheDimmer)
{
    auto& busy = container_->Resolve<PVA::Core::Services::IPreloader>(PVA::Core::Services::PreloaderType::Pvw);
    busy.Start();
    container_->Resolve<PVA::Core::Services::ScreenDimmerService>().SetBrightness(0.5F);
    const auto& card = ShowAndDraw(ToastContextType::Reconnecting, "toast-reconnecting.png");
    const auto* style = PVA::GUI::ToastrUiSettings::Instance()->GetToastSetting(card.Model().ToastType);
    ASSERT_NE(style, nullptr);
    const Box icon = Part(card, PVA::GUI::ToastView::IconName);
    QColor background;
    EXPECT_GE(ContrastIn(icon, &background), 3.0) << "the icon against the card";
    const QColor theme = QColor::fromRgbF(style->BackgroundColor.r, style->BackgroundColor.g, style->BackgroundColor.b);
    EXPECT_LT(pva_test::Contrast(background, theme), 1.1) << "the card in its theme colour, not shaded by the backdrop";
    EXPECT_GE(ContrastIn(Part(card, PVA::GUI::ToastView::MessageName)), 4.5) << "the message";
    const auto* view = busy.View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Spinner, nullptr);
    EXPECT_GE(ContrastIn(BoxOf(view->Spinner->Owner())), 3.0) << "the spinner against the backdrop";
}

// A message that fits one line in landscape, the phone then turned to portrait: the card grows
// to the lines its text takes there, so the text is drawn whole, not cut with an ellipsis, and
// the card shrinks back on the turn back.
TEST_F(ComposedToastsRenderTest, ACardFollowsItsTextsLinesWhenThePhoneTurns)
{
    scene_.SetScreenSize({1920, 1080});
    Frames(0.2);
    const std::string text = "You have 1 hidden controls (and 1 more) in the widget you edit";
    PVA::Core::Signals::CreateToastEvent::Invoke(PVA::Core::Signals::CreateToastEventSignalData(ToastContextType::GeneralSuccess, text));
    Frames(0.5);
    const auto& cards = container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts();
    ASSERT_FALSE(cards.empty());
    const auto* card = cards.back();
    const auto* message = card->Owner().Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->GetText(), text);
    const float wide = card->GetHeight();
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(0.5);
        scene_.ForceUpdateCanvases();
        const std::string side = landscape ? "landscape" : "portrait";
        EXPECT_FALSE(message->IsTruncated()) << side << ": " << message->LineCount() << " lines cut in a card of " << card->GetHeight();
        EXPECT_LE(message->Layout().contentSize.y, message->Transform().GetRect().height + 1) << side;
        EXPECT_EQ(card->GetHeight() > wide, !landscape) << side << ": the card's height follows the lines";
        // Drawn to measure only: this page has no desktop to send the turned widget, so its picture
        // would show the upright page left as it was (the app's turned page is pictured by the
        // process test that turns the phone against the stand-in desktop).
        renderer_.Render();
        EXPECT_GE(ContrastIn(BoxOf(message->Owner())), 4.5) << side << ": the text is drawn";
    }
}
#endif

} // namespace
} // namespace ComposedToastsRenderTest
