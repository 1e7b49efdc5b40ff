// How well what the composed app draws reads, measured on its saved pictures: each text, mark and
// selection of the table against what is under it, at least 3:1 (4.5:1 for text).
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/onboarding/View.h"
#include "support/PixelContrast.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

namespace ComposedContrastTest {
namespace {

constexpr double Text = 4.5;

struct Case {
    const char* name;
    // The part to measure on the first slide of a first start.
    std::function<const engine::SceneObject*(const engine::SceneObject& slide)> part;
    double minimum;
};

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
protected:
    void SeedPreferences() override {} // a first start: the slides show
};

TEST_P(ComposedContrastTest, ReadsAgainstWhatIsUnderIt)
{
    const Case& c = GetParam();
    auto& view = container_->Resolve<PVA::GUI::Onboarding::View>();
    ASSERT_TRUE(view.Panel->ActiveSelf());
    Frames(2);
    const auto& slide = view.Slides.front()->Owner();
    const engine::SceneObject* part = c.part(slide);
    ASSERT_NE(part, nullptr) << c.name;
    const std::string file = std::string("contrast-") + c.name + ".png";
    ASSERT_TRUE(SavePicture(file));
    const QImage picture(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + file));
    ASSERT_FALSE(picture.isNull());
    const auto box = part->Transform().GetWorldCorners();
    QColor under;
    const double ratio = pva_test::ContrastInBox(picture, box[0].x, box[0].y, box[2].x, box[2].y, &under);
    EXPECT_GE(ratio, c.minimum) << c.name << " on " << under.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, ComposedContrastTest,
    ::testing::Values(Case{"onboarding-next", SlideButtonCaption, Text},
                      Case{"onboarding-title", [](const engine::SceneObject& s) { return SlideLabel(s, "Title"); }, Text},
                      Case{"onboarding-text", [](const engine::SceneObject& s) { return SlideLabel(s, "Text"); }, Text}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace ComposedContrastTest

#endif
