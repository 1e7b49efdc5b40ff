// How well what the composed app draws reads, measured on its saved pictures: each text, mark and
// selection of the table against what is under it, at least 3:1 (4.5:1 for text).
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/onboarding/View.h"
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

struct Case {
    const char* name;
    // The road to the screen, taken as a user takes it; the box to measure, or none.
    std::function<std::optional<Box>(ComposedContrastTest& app)> road;
    double minimum;
    bool firstStart = false; // the onboarding slides show
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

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

class ComposedContrastTest : public pva_test::PhoneScreenAppTest, public ::testing::WithParamInterface<Case> {
public:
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
    void Tap(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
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

protected:
    void SeedPreferences() override
    {
        if (!GetParam().firstStart) {
            PhoneScreenAppTest::SeedPreferences();
        }
    }
};

TEST_P(ComposedContrastTest, ReadsAgainstWhatIsUnderIt)
{
    const Case& c = GetParam();
    const std::optional<Box> box = c.road(*this);
    ASSERT_TRUE(box.has_value()) << c.name;
    const std::string file = std::string("contrast-") + c.name + ".png";
    ASSERT_TRUE(SavePicture(file));
    const QImage picture(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + file));
    ASSERT_FALSE(picture.isNull());
    QColor under;
    const double ratio = pva_test::ContrastInBox(picture, (*box)[0].x, (*box)[0].y, (*box)[1].x, (*box)[1].y, &under);
    EXPECT_GE(ratio, c.minimum) << c.name << " on " << under.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, ComposedContrastTest,
    ::testing::Values(Case{"onboarding-next", [](ComposedContrastTest& app) { return app.OnSlide(SlideButtonCaption); }, Text, true},
                      Case{"onboarding-title", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Title"); }); }, Text, true},
                      Case{"onboarding-text", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Text"); }); }, Text, true},
                      Case{"info-sheet-title", [](ComposedContrastTest& app) { return app.InfoSheetTitle(); }, Text},
                      Case{"icon-picker-chosen", [](ComposedContrastTest& app) { return app.ChosenIconFrame(); }, Mark}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace ComposedContrastTest

#endif
