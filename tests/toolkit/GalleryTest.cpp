#ifdef PVA_WITH_QT

#include "ShippedTheme.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiIconButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/UiLabelWrapMask.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <QImage>

#include <filesystem>
#include <memory>

namespace GalleryTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::UiButtonType;

// The process's one offscreen Qt application, for the whole run.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform = std::make_unique<engine::qt::QtPlatform>(engine::qt::QtPlatform::Display::Offscreen);
    }
    void TearDown() override { platform.reset(); }
    static inline std::unique_ptr<engine::qt::QtPlatform> platform;
};
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// One row per state: a primary and a secondary text button, an icon button, an icon and a label
// cut by its wrap mask, drawn to build/screenshots/gui-kit.png for review.
class Gallery : public ThemeTests::ShippedTheme {
protected:
    Gallery() { text_.AttachTo(renderer_); }

    engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent, engine::Vector2 position,
                                engine::Vector2 size)
    {
        auto& object = harness_.GetScene().CreateObject(name, &parent);
        object.Transform().SetAnchoredPosition(position);
        object.Transform().SetSizeDelta(size);
        return object;
    }
    PVA::GUI::UiLabel& Label(engine::SceneObject& object)
    {
        auto& label = object.AddComponent<PVA::GUI::UiLabel>();
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        return label;
    }
    void TextButton(engine::SceneObject& row, float x, UiButtonType type, InteractableComponentStateType state)
    {
        auto& object = Object("Button", row, {x, 0}, {240, 110});
        object.SetActive(false);
        auto& background = object.AddComponent<engine::Image>();
        auto& labelObject = Object("Label", object, {0, 0}, {240, 110});
        auto& label = Label(labelObject);
        auto& button = object.AddComponent<PVA::GUI::UiButton>();
        button._mainGraphic = background;
        button._label = label;
        button._type = type;
        object.SetActive(true);
        button.SetText(type == UiButtonType::Primary ? "PRIMARY" : "SECONDARY");
        button.SetState(state);
    }
    void IconButton(engine::SceneObject& row, float x, InteractableComponentStateType state)
    {
        auto& object = Object("IconButton", row, {x, 0}, {110, 110});
        object.SetActive(false);
        auto& background = object.AddComponent<engine::Image>();
        auto& iconObject = Object("Icon", object, {0, 0}, {50, 50});
        auto& icon = iconObject.AddComponent<PVA::GUI::UiIcon>();
        icon._icon = iconObject.AddComponent<engine::Image>();
        auto& button = object.AddComponent<PVA::GUI::UiIconButton>();
        button._mainGraphic = background;
        button._icon = icon;
        object.SetActive(true);
        button.SetState(state);
    }
    void Icon(engine::SceneObject& row, float x, InteractableComponentStateType state)
    {
        auto& object = Object("Icon", row, {x, 0}, {70, 70});
        auto& icon = object.AddComponent<PVA::GUI::UiIcon>();
        icon._icon = object.AddComponent<engine::Image>();
        icon._button = object.AddComponent<PVA::GUI::Button>();
        icon.SetState(state);
        icon.UpdateState();
    }
    void CutLabel(engine::SceneObject& row, float x, InteractableComponentStateType state)
    {
        auto& object = Object("Label", row, {x, 0}, {200, 60});
        object.SetActive(false);
        auto& label = Label(object);
        label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        label.SetFontSize(32);
        label.SetColor(PVA::GUI::ThemeRules::GlobalLabelColor(state));
        object.AddComponent<PVA::GUI::UiLabelWrapMask>();
        object.SetActive(true);
        label.SetText("A label much too long to fit");
    }

    engine::SceneHarness harness_{{1080, 760}};
    engine::qt::SceneRenderer renderer_{harness_.GetScene()};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
};

TEST_F(Gallery, EveryBuiltComponentInEachStateIsDrawnToOnePicture)
{
    SetMetrics(2.625f);
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(ThemeTests::Built<PVA::GUI::GlobalUiSettings>().GetDefaultWhiteColor());
    float y = 270;
    for (auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
                       InteractableComponentStateType::Disabled, InteractableComponentStateType::Selected}) {
        auto& row = Object("Row", harness_.RootCanvas(), {0, y}, {1080, 160});
        TextButton(row, -400, UiButtonType::Primary, state);
        TextButton(row, -140, UiButtonType::Secondary, state);
        IconButton(row, 60, state);
        Icon(row, 190, state);
        CutLabel(row, 380, state);
        y -= 180;
    }
    harness_.Step();
    harness_.Step();
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    EXPECT_EQ(image.width(), 1080);

    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/gui-kit.png"));
}

} // namespace
} // namespace GalleryTest

#endif
