// What a user sees of each stub sample on a phone's screen (1080 x 1920 at density 2.625), measured
// on the drawn picture: one widget on screen, every control drawn inside its own rectangle, captions
// of at least 14 dp, and captions and track fills that read against what is behind them.
#include "StubSampleApp.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/views/ControlView.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QImage>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace StubSamplesLookTest {
namespace {

using PVA::Core::Models::ControlModel;
using PVA::Core::Models::ControlType;

constexpr float Density = pva_test::StubSampleApp::PhoneDensity;
constexpr float Screen[2] = {1080, 1920};

// x0, y0, x1, y1 in world units (y up).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(const Box& inner, float slack) const
    {
        return inner.x0 >= x0 - slack && inner.y0 >= y0 - slack && inner.x1 <= x1 + slack && inner.y1 <= y1 + slack;
    }
    bool Meets(const Box& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

Box BoxOf(const engine::SceneObject& object)
{
    const auto corners = object.Transform().GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The relative luminance and the contrast ratio of two colours, as accessibility guidelines define them.
double Luminance(int r, int g, int b)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

class StubSamplesLookTest : public pva_test::StubSampleApp, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        UsePhoneDisplay();
        Start(GetParam(), "pvw-stub-look-requests.jsonl");
    }
    // Every control of the shown layout with a view in sight.
    std::vector<std::shared_ptr<ControlModel>> ShownControls() const
    {
        std::vector<std::shared_ptr<ControlModel>> shown;
        std::function<void(const std::shared_ptr<PVA::Core::Models::IEntityModel>&)> walk = [&](const auto& entity) {
            if (const auto control = std::dynamic_pointer_cast<ControlModel>(entity)) {
                const auto facade = PVA::GUI::ControlFacade::Of(*control);
                const auto* view = facade ? facade->GetControlView() : nullptr;
                if (view && view->Owner().ActiveInHierarchy() && !view->Owner().InOffstage() && !control->IsHidden()) {
                    shown.push_back(control);
                }
            }
            for (const auto& child : entity->GetChildren()) {
                walk(child);
            }
        };
        const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
        for (const auto& widget : layout ? layout->GetVisibleWidgets() : std::vector<std::shared_ptr<PVA::Core::Models::IWidget>>{}) {
            walk(widget);
        }
        return shown;
    }
    // The shown radio groups that do not yet show a row with its caption for each of their captions.
    std::vector<std::string> MissingRadioRows() const
    {
        std::vector<std::string> missing;
        for (const auto& control : ShownControls()) {
            const auto group = std::dynamic_pointer_cast<PVA::Core::Models::RadioButtonGroupModel>(control);
            if (!group) {
                continue;
            }
            std::multiset<std::string> wanted;
            for (const auto& caption : PVA::GUI::Services::RadiobuttonJsonDecoder::GetRadioButtonDataParsedFromJsonValues(*group).Captions) {
                wanted.insert(caption);
            }
            for (const auto& child : group->Children()) {
                const auto radio = std::dynamic_pointer_cast<PVA::Core::Models::RadiobuttonModel>(child);
                const auto facade = radio && !radio->IsDisposed() ? PVA::GUI::ControlFacade::Of(*radio) : nullptr;
                const auto* view = facade ? facade->GetControlView() : nullptr;
                if (!view || !view->Owner().ActiveInHierarchy() || view->Owner().InOffstage()) {
                    continue;
                }
                for (const auto* text : view->Owner().GetComponentsInChildren<engine::Text>()) {
                    if (const auto it = wanted.find(text->GetText()); text->Owner().ActiveInHierarchy() && it != wanted.end()) {
                        wanted.erase(it);
                        break;
                    }
                }
            }
            if (!wanted.empty()) {
                missing.push_back(group->Uid());
            }
        }
        return missing;
    }
    // The graphics a control's own view draws: its objects and parts, not the views of the
    // controls inside it.
    static void OwnGraphics(const engine::SceneObject& object, const engine::SceneObject& root, const std::set<const engine::SceneObject*>& views,
                            std::vector<const engine::Graphic*>& out)
    {
        if (&object != &root && views.contains(&object)) {
            return;
        }
        if (!object.ActiveInHierarchy()) {
            return;
        }
        for (const auto* graphic : object.GetComponents<engine::Graphic>()) {
            if (graphic->Enabled() && graphic->GetColor().a > 0.02F) {
                out.push_back(graphic);
            }
        }
        for (const auto* child : object.Children()) {
            OwnGraphics(*child, root, views, out);
        }
    }

};

TEST_P(StubSamplesLookTest, OneWidgetOnScreenEveryControlInsideItselfAndCaptionsThatRead)
{
    ASSERT_TRUE(RunUntil([this] { return Drawn("sample-" + GetParam()); })) << "the sample is drawn and reported";
    // The carousel's slide, the wrap rules' wait and the radio group's rows.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    // A group's rows are made from its captions over frames after each draw, also after the
    // desktop's answers that follow the first draw: the picture waits for every caption's row.
    ASSERT_TRUE(RunUntil([this] { return MissingRadioRows().empty(); })) << "rows missing in " << ::testing::PrintToString(MissingRadioRows());
    scene_.ForceUpdateCanvases();
    const Box screen{0, 0, Screen[0], Screen[1]};

    // Exactly one widget's main panel meets the screen: the active widget's.
    const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
    ASSERT_TRUE(layout);
    int onScreen = 0;
    for (const auto& widget : layout->GetVisibleWidgets()) {
        const auto panel = widget->GetMainPanel();
        const auto facade = panel ? PVA::GUI::ControlFacade::Of(*panel) : nullptr;
        ASSERT_TRUE(facade && facade->GetControlView()) << widget->Uid();
        if (screen.Meets(BoxOf(facade->GetControlView()->Owner()))) {
            ++onScreen;
            EXPECT_EQ(widget, layout->GetActiveWidget()) << "the panel on screen is the active widget's";
        }
    }
    EXPECT_EQ(onScreen, 1);

    struct Caption {
        std::string text;
        Box box;
        float px = 0;
        // Over a picture the layout shows, whose colours are the layout's own choice.
        bool onPicture = false;
    };
    std::vector<Caption> captions;
    struct Track {
        Box whole;
        Box fill;
    };
    std::vector<Track> tracks;
    const auto shownControls = ShownControls();
    std::set<const engine::SceneObject*> views;
    for (const auto& control : shownControls) {
        views.insert(&PVA::GUI::ControlFacade::Of(*control)->GetControlView()->Owner());
    }
    for (const auto& control : shownControls) {
        const auto* view = PVA::GUI::ControlFacade::Of(*control)->GetControlView();
        const Box own = BoxOf(view->Owner());
        if (!screen.Meets(own)) {
            continue;
        }
        SCOPED_TRACE(PVA::Core::Models::EnumText(control->GetControlType()) + " " + control->Uid());
        std::vector<const engine::Graphic*> graphics;
        OwnGraphics(view->Owner(), view->Owner(), views, graphics);
        for (const auto* graphic : graphics) {
            const Box drawn = BoxOf(graphic->Owner());
            if (drawn.Width() <= 0 || drawn.Height() <= 0) {
                continue;
            }
            EXPECT_TRUE(own.Contains(drawn, 1)) << graphic->Owner().Name() << " is drawn outside its control";
            const auto* text = dynamic_cast<const engine::Text*>(graphic);
            if (!text || text->GetText().empty()) {
                continue;
            }
            const float px = text->Layout().fontSizeUsed;
            EXPECT_GE(px / Density, 14 - 0.5F) << "'" << text->GetText() << "' is " << px / Density << " dp";
            EXPECT_LE(text->Layout().contentSize.x, drawn.Width() + 1) << "'" << text->GetText() << "' runs out of its box";
            const auto* picture = view->ImageSourceProp.Get();
            captions.push_back({text->GetText(), drawn, px, picture && picture->ActiveInHierarchy()});
        }
        if (const auto* track = view->Owner().GetComponentInChildren<PVA::GUI::TrackPropertyView>();
            track && track->Background.Get() && track->Foreground.Get()) {
            tracks.push_back({BoxOf(track->Background->Owner()), BoxOf(track->Foreground->Owner())});
        }
    }
    EXPECT_FALSE(captions.empty() && GetParam() != "inputs" && GetParam() != "images") << "the sample shows captions";

#ifdef PVA_WITH_QT
    engine::qt::SceneRenderer renderer{scene_};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    text.AttachTo(renderer);
    renderer.Render();
    const QImage& shown = renderer.Image();
    const auto luminanceAt = [&](float x, float y) {
        const QColor c = shown.pixelColor(std::clamp(static_cast<int>(x), 0, shown.width() - 1),
                                          std::clamp(shown.height() - 1 - static_cast<int>(y), 0, shown.height() - 1));
        return Luminance(c.red(), c.green(), c.blue());
    };
    // A caption's background is the most common shade in its box, its ink the shade furthest from it.
    for (const auto& caption : captions) {
        if (caption.onPicture) {
            continue;
        }
        SCOPED_TRACE(caption.text);
        std::map<int, int> shades;
        std::vector<double> seen;
        for (float y = caption.box.y0 + 1; y < caption.box.y1 - 1; y += 1) {
            for (float x = caption.box.x0 + 1; x < caption.box.x1 - 1; x += 1) {
                const double l = luminanceAt(x, y);
                seen.push_back(l);
                ++shades[static_cast<int>(l * 1000)];
            }
        }
        ASSERT_FALSE(seen.empty());
        const double background = std::max_element(shades.begin(), shades.end(), [](auto& a, auto& b) { return a.second < b.second; })->first / 1000.0;
        double ink = background;
        for (const double l : seen) {
            ink = Contrast(l, background) > Contrast(ink, background) ? l : ink;
        }
        const bool large = caption.px / Density >= 18;
        EXPECT_GE(Contrast(ink, background), large ? 3.0 : 4.5) << "a caption that does not read on its background";
    }
    // Near both ends of a track, away from the thumb at the fill's end: the fill against the panel
    // just above it, and the rest of the track against the fill.
    const float thumb = 16 * Density;
    for (const auto& [track, fill] : tracks) {
        const float y = (track.y0 + track.y1) / 2;
        for (const float share : {0.15F, 0.85F}) {
            const float x = track.x0 + share * track.Width();
            if (x < fill.x1 - thumb) {
                EXPECT_GE(Contrast(luminanceAt(x, y), luminanceAt(x, track.y1 + track.Height() * 2)), 3.0) << "a fill that does not show at " << share;
            } else if (x > fill.x1 + thumb && fill.Width() > 2 * thumb) {
                EXPECT_GE(Contrast(luminanceAt(x, y), luminanceAt(fill.x0 + thumb, y)), 3.0) << "a fill that does not stand out of its track at " << share;
            }
        }
    }
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng((PhonePictures() / ("sample-" + GetParam() + ".png")).string()));
#endif
}

INSTANTIATE_TEST_SUITE_P(Samples, StubSamplesLookTest, ::testing::ValuesIn(pva_test::StubSampleApp::Samples()), [](const auto& info) { return info.param; });

} // namespace
} // namespace StubSamplesLookTest
