#ifdef PVA_WITH_QT

#include "KitScene.h"
#include "support/KitBorder.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleGroup.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"
#include "toolkit/gui/ripple/UiRippleVfx.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiIconButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/UiLabelWrapMask.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "shell/CheckboxShape.h"
#include "shell/SwitchShape.h"
#include "engine/scene/input/InputField.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/dropdown/DropdownInputList.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"
#include "toolkit/gui/dropdown/MaterialDropdownList.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "menus/MenuViewParts.h"
#include "presentation/views/CornerSprites.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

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

constexpr std::array<InteractableComponentStateType, 4> kStates{
    InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
    InteractableComponentStateType::Disabled, InteractableComponentStateType::Selected};
// The app's dark screen colour (the connection menu's background).
constexpr engine::Color kScreen{0x12 / 255.0f, 0x14 / 255.0f, 0x17 / 255.0f, 1};
constexpr engine::Color kAccent{0x4F / 255.0f, 0xC3 / 255.0f, 0xF7 / 255.0f, 1};

// The kit drawn to build/screenshots/gui-kit.png for review, on the app's dark screen. Top: one
// row per state of a primary and a secondary text button, an icon button, an icon and a label cut
// by its wrap mask. Middle: a column per state of a checkbox, a radio button and a switch. Bottom:
// a tab strip with its second tab chosen, a bordered panel, a button with its press ripple half
// grown, and a panel half way through its fade-in.
class Gallery : public ThemeTests::KitScene {
protected:
    explicit Gallery(engine::Vector2 screen = {1080, 1600}) : ThemeTests::KitScene(screen)
    {
        text_.AttachTo(renderer_);
        circle_ = engine::Sprite::Create(MerrowinLab::Utils::TextureStaticFactory::CreateCircleTexture(
            engine::Color::White(), 64, 64, 32, 32, 32));
        ring_ = Ring();
        chevronDown_ = Chevron(false);
        chevronUp_ = Chevron(true);
    }
    // A white 64 x 64 chevron, 7 pixels wide, pointing down (the list is closed) or up (open).
    static std::shared_ptr<engine::Sprite> Chevron(bool up)
    {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = texture->height = 64;
        texture->rgba.assign(64 * 64 * 4, 255);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Rows count down from the top: the tip is low for a down arrow.
                const float tipY = up ? 18.0f : 46.0f;
                const float dx = std::fabs(static_cast<float>(x) - 31.5f);
                const float armY = tipY + (up ? 1.0f : -1.0f) * 0.9f * dx;
                const bool onArm = dx <= 26 && std::fabs(static_cast<float>(y) - armY) <= 5;
                texture->rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] = onArm ? 255 : 0;
            }
        }
        return engine::Sprite::Create(std::move(texture));
    }
    // A white 64 x 64 ring, 7 pixels wide: the outer part of radio buttons, through which their
    // dot shows.
    static std::shared_ptr<engine::Sprite> Ring()
    {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = texture->height = 64;
        texture->rgba.assign(64 * 64 * 4, 255);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float dx = static_cast<float>(x) - 31.5f;
                const float dy = static_cast<float>(y) - 31.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                const bool edge = r <= 32 && r >= 25;
                texture->rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] = edge ? 255 : 0;
            }
        }
        return engine::Sprite::Create(std::move(texture));
    }

    engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent, engine::Vector2 position,
                                engine::Vector2 size)
    {
        auto& object = KitScene::Object(name, &parent, size);
        object.Transform().SetAnchoredPosition(position);
        return object;
    }
    engine::Image& Picture(const std::string& name, engine::SceneObject& parent, engine::Vector2 size,
                           engine::Color color, bool round = false)
    {
        auto& image = Object(name, parent, {0, 0}, size).AddComponent<engine::Image>();
        image.SetColor(color);
        if (round) {
            image.SetSprite(circle_);
        }
        return image;
    }
    void Caption(engine::SceneObject& parent, engine::Vector2 position, const std::string& text)
    {
        auto& label = Label(Object("Caption", parent, position, {220, 40}));
        label.SetFontSize(26);
        label.SetColor(PVA::GUI::ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
        label.SetText(text);
    }
    // The checkbox as the app builds it; `ticked` ticks it before the state is set, so that the
    // mark is seen in that state too.
    PVA::GUI::UiCheckbox& Checkbox(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state,
                                   bool ticked)
    {
        auto& object = Object("Checkbox", parent, position, {0, 0});
        auto& checkbox = PVA::GUI::CheckboxShape::Build(harness_.GetScene(), object, engine::Color::White());
        if (ticked) {
            checkbox.SetState(InteractableComponentStateType::Selected, true);
            Run(0.35);
        }
        checkbox.SetState(state, true);
        return checkbox;
    }
    // Active and Disabled are shown ticked.
    void Checkbox(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state)
    {
        Checkbox(parent, position, state, state != InteractableComponentStateType::Enabled);
    }
    void Radio(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state)
    {
        auto& object = Object("Radio", parent, position, {0, 0});
        object.SetActive(false);
        auto& radio = object.AddComponent<PVA::GUI::UiRadioButton>();
        auto& back = Picture("Back", object, {0, 0}, engine::Color::White());
        back.SetSprite(ring_);
        radio._circleBack = back;
        auto& dot = Picture("Dot", object, {0, 0}, kAccent, true);
        dot.Transform().SetLocalScale({0, 0, 1});
        radio._circleCheck = dot;
        object.SetActive(true);
        radio.SetState(state == InteractableComponentStateType::Disabled ? InteractableComponentStateType::Selected : state,
                       true);
        radio.SetState(state, true);
    }
    // The switch as the app builds it, 36 x 20 dp; `on` switches it on before the state is set.
    PVA::GUI::UiSwitch& Switch(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state,
                               bool on)
    {
        auto& object = Object("Switch", parent, position, kSwitchSize);
        auto& toggle = PVA::GUI::SwitchShape::Build(harness_.GetScene(), object, engine::Color::White(), engine::Color::White());
        if (on) {
            toggle.SetState(InteractableComponentStateType::Active, true);
        }
        toggle.SetState(state, true);
        return toggle;
    }
    // Disabled is shown on.
    void Switch(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state)
    {
        Switch(parent, position, state, state == InteractableComponentStateType::Disabled);
    }
    static constexpr engine::Vector2 kSwitchSize{36 * 2.625f, 20 * 2.625f};
    void TabStrip(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& strip = Object("Strip", parent, position, {600, 110});
        strip.SetActive(false);
        auto& group = strip.AddComponent<PVA::GUI::ToggleGroup>();
        strip.AddComponent<engine::Image>().SetColor({0x2A / 255.0f, 0x2F / 255.0f, 0x36 / 255.0f, 1});
        auto& panel = Object("Panel", strip, {0, 0}, {600, 110});
        panel.AddComponent<engine::HorizontalLayoutGroup>();
        auto& plank = Picture("Plank", strip, {10, 8}, kAccent);
        plank.Transform().SetAnchoredPosition({0, -51});
        auto& tab = Object("TabTemplate", strip, {0, 0}, {100, 110});
        tab.SetActive(false);
        tab.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        tab.AddComponent<PVA::GUI::Toggle>().SetGroup(&group);
        tab.AddComponent<PVA::GUI::UiRippleVfx>();
        Label(Object("Label", tab, {0, 0}, {200, 110})).SetFontSize(30);
        auto& view = tab.AddComponent<PVA::GUI::UiTab>();
        tabs_ = &strip.AddComponent<PVA::GUI::UiTabsPanel>();
        tabs_->_tabTemplate = view;
        tabs_->_panel = panel;
        tabs_->_selectedPlank = plank.Owner();
        tabs_->_defaultColor = PVA::GUI::ThemeRules::GlobalLabelColor(InteractableComponentStateType::Disabled);
        tabs_->_selectedColor = kAccent;
        strip.SetActive(true);
        tabData_ = {{"ALL", nullptr, 0}, {"MINE", nullptr, 1}, {"SHARED", nullptr, 2}};
        tabs_->Initialize(&tabData_);
        tabs_->Select(1);
    }
    void BorderedPanel(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& border = KitSupport::FramedPanel(harness_.GetScene(), parent, position, {220, 110});
        border.SetColor(kAccent);
        border.SetSize(6);
    }
    void PressedButton(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& object = Object("Pressed", parent, position, {400, 110});
        object.AddComponent<engine::Image>().SetColor({0x33 / 255.0f, 0x3A / 255.0f, 0x43 / 255.0f, 1});
        auto& ripple = object.AddComponent<PVA::GUI::UiRipplePressedVfx>();
        ripple._color = kAccent;
        ripple._effectDuration = 8; // caught early, while it is still a circle
    }
    void FadingPanel(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& panel = Picture("Fading", parent, {220, 110}, kAccent);
        panel.Transform().SetAnchoredPosition(position);
        auto& fade = panel.Owner().AddComponent<PVA::GUI::FadeTransitionAnimation>();
        fade.SetTransitionData(&panel, 1, 0.5f);
        fade.Enter({});
    }
    PVA::GUI::UiLabel& Label(engine::SceneObject& object)
    {
        auto& label = object.AddComponent<PVA::GUI::UiLabel>();
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        return label;
    }
    // A text button as the app's answer buttons are: rounded by its style, its caption inset from
    // both ends, in a cell wide enough for "SECONDARY".
    static constexpr engine::Vector2 kButtonSize{360, 110};
    static constexpr float kButtonInset = 16 * 2.625f;
    void TextButton(engine::SceneObject& row, engine::Vector2 at, UiButtonType type, InteractableComponentStateType state)
    {
        auto& object = Object("Button", row, at, kButtonSize);
        object.SetActive(false);
        auto& background = PVA::GUI::MenuViewParts::ThemeCorners(object.AddComponent<engine::Image>(), 1);
        auto& labelObject = Object("Label", object, {0, 0}, {kButtonSize.x - 2 * kButtonInset, kButtonSize.y});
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
        auto& background = PVA::GUI::MenuViewParts::ThemeCorners(object.AddComponent<engine::Image>(), 1);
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
        auto& object = Object("Label", row, {x, 0}, {150, 60});
        object.SetActive(false);
        auto& label = Label(object);
        label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        label.SetFontSize(32);
        label.SetColor(PVA::GUI::ThemeRules::GlobalLabelColor(state));
        object.AddComponent<PVA::GUI::UiLabelWrapMask>();
        object.SetActive(true);
        label.SetText("A label much too long to fit");
    }

    // A dropdown's field, rounded as the theme rounds it, its width the list's.
    static constexpr float kFieldWidth = 420;
    engine::Image& FieldGround(engine::SceneObject& object, engine::Color color)
    {
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(color);
        return PVA::GUI::MenuViewParts::ThemeCorners(image, PVA::GUI::MenuViewParts::ThemeCorner());
    }
    // A dropdown's trigger, an arrow inside the right end of its field, its list (a scroll view
    // whose content stacks the rows) as wide as the field, and its row template, wired into
    // `list`; the list opens when the trigger is switched on. Built after the field, so the
    // trigger lies over it.
    template <class List>
    PVA::GUI::Toggle& DropdownParts(List& list, engine::SceneObject& parent, engine::Vector2 listPosition)
    {
        auto& trigger = Object("Trigger", parent, {kFieldWidth / 2 - 40, 0}, {60, 60});
        trigger.SetActive(false);
        auto& toggle = trigger.AddComponent<PVA::GUI::Toggle>();
        trigger.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        auto& images = trigger.AddComponent<PVA::GUI::ToggleSwitchImages>();
        auto& on = Picture("On", trigger, {36, 36}, kAccent);
        on.SetSprite(chevronUp_);
        images.On = on.Owner();
        auto& off = Picture("Off", trigger, {36, 36}, engine::Color::White());
        off.SetSprite(chevronDown_);
        images.Off = off.Owner();
        trigger.SetActive(true);
        auto& view = Object("List", parent, listPosition, {kFieldWidth, 100});
        view.Transform().SetPivot({0.5f, 1});
        FieldGround(view, {0x24 / 255.0f, 0x28 / 255.0f, 0x2E / 255.0f, 1});
        view.AddComponent<engine::RectMask2D>(); // rows beyond the list's height scroll into view
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        auto& content = Object("Content", view, {0, 0}, {420, 0});
        content.Transform().SetAnchorMin({0, 1});
        content.Transform().SetAnchorMax({1, 1});
        content.Transform().SetPivot({0.5f, 1});
        content.Transform().SetSizeDelta({0, 280});
        auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
        stack.SetChildControlHeight(false);
        scroll.SetContent(&content);
        auto& row = Object("Row", parent, {0, 0}, {420, 88});
        row.SetActive(false);
        auto& rowLabel = Label(Object("Label", row, {0, 0}, {400, 80}));
        rowLabel.SetFontSize(32);
        rowLabel.SetColor(PVA::GUI::ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
        auto& item = row.AddComponent<PVA::GUI::DropdownInputListItem>();
        item._label = rowLabel;
        list._trigger = images;
        list._dropdownScrollView = scroll;
        list._listItemTemplate = item;
        return toggle;
    }
    void Material(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& object = Object("Material", parent, position, {kFieldWidth, 80});
        object.SetActive(false);
        FieldGround(object, {0x33 / 255.0f, 0x3A / 255.0f, 0x43 / 255.0f, 1});
        auto& list = object.AddComponent<PVA::GUI::MaterialDropdownList>();
        auto& shown = Label(Object("Shown", object, {-40, 0}, {320, 80}));
        shown.SetFontSize(34);
        shown.SetColor(PVA::GUI::ThemeRules::GlobalLabelColor(InteractableComponentStateType::Selected));
        list._textLabel = shown;
        auto& toggle = DropdownParts(list, object, {0, -45});
        object.SetActive(true);
        list.Initialize({"Landscape", "Portrait", "Any"}, 1);
        triggers_.push_back(&toggle);
    }
    void InputList(engine::SceneObject& parent, engine::Vector2 position)
    {
        auto& object = Object("InputList", parent, position, {kFieldWidth, 80});
        object.SetActive(false);
        auto& list = object.AddComponent<PVA::GUI::DropdownInputList>();
        auto& field = Object("Field", object, {0, 0}, {kFieldWidth, 80});
        FieldGround(field, {0x33 / 255.0f, 0x3A / 255.0f, 0x43 / 255.0f, 1});
        auto& input = field.AddComponent<engine::InputField>();
        auto& text = Label(Object("Text", field, {-40, 0}, {320, 80}));
        text.SetFontSize(34);
        text.SetColor(engine::Color::White());
        input.SetTextComponent(&text);
        list._textInput = input;
        auto& toggle = DropdownParts(list, object, {0, -45});
        object.SetActive(true);
        // No empty first row: it would show as a blank band atop the list.
        list.Initialize({"Studio A", "Studio B", "Stage"}, "Studio", false);
        list.DisableItems("Stage");
        triggers_.push_back(&toggle);
    }
    void ThemedInput(engine::SceneObject& parent, engine::Vector2 position, InteractableComponentStateType state, bool empty)
    {
        auto& object = Object("Input", parent, position, {200, 90});
        FieldGround(object, {0x24 / 255.0f, 0x28 / 255.0f, 0x2E / 255.0f, 1});
        auto& field = object.AddComponent<PVA::GUI::UiInputField>();
        auto& text = Label(Object("Text", object, {0, 0}, {200, 80}));
        auto& placeholder = Label(Object("Placeholder", object, {0, 0}, {200, 80}));
        field.SetTextComponent(&text);
        field.SetPlaceholder(&placeholder);
        field.SetFontSize(30);
        field.SetPlaceholderText("Name");
        field.UpdateState(state);
        if (!empty) {
            field.SetText("Mixer");
        }
        // The field's frame in the theme's outline colour of its state: faint at rest, the
        // accent while focused or chosen.
        auto& frame = Object("Frame", object, {0, 0}, {200, 90}).AddComponent<engine::Image>();
        frame.SetSprite(PVA::GUI::CornerSprites::RoundedFrame(PVA::GUI::CornerSprites::PanelRadius, 2 * 2.625f));
        frame.SetType(engine::Image::Type::Sliced);
        frame.SetFillCenter(false);
        frame.SetRaycastTarget(false);
        if (const auto* theme = PVA::GUI::GlobalUiSettings::Instance()) {
            frame.SetColor(theme->GetOutlineStateColor(state));
            field.SetCaretWidth(static_cast<float>(theme->GetInputCaretWidth()));
        }
        // Active is the focused field: its caret shows, steady, after the value.
        if (state == InteractableComponentStateType::Active && !empty) {
            field.SetCaretBlinkRate(0);
            field.ActivateInputField();
        }
    }

    engine::qt::SceneRenderer renderer_{harness_.GetScene()};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
    std::shared_ptr<engine::Sprite> circle_;
    std::shared_ptr<engine::Sprite> ring_;
    std::shared_ptr<engine::Sprite> chevronDown_;
    std::shared_ptr<engine::Sprite> chevronUp_;
    PVA::GUI::UiTabsPanel* tabs_ = nullptr;
    std::vector<PVA::GUI::TabData> tabData_;
    std::vector<PVA::GUI::Toggle*> triggers_;
};

TEST_F(Gallery, EveryBuiltComponentInEachStateIsDrawnToOnePicture)
{
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    float y = 680;
    for (auto state : kStates) {
        auto& row = Object("Row", harness_.RootCanvas(), {0, y}, {1080, 160});
        TextButton(row, {-355, 0}, UiButtonType::Primary, state);
        TextButton(row, {10, 0}, UiButtonType::Secondary, state);
        IconButton(row, 250, state);
        Icon(row, 345, state);
        CutLabel(row, 462, state);
        y -= 160;
    }
    auto& selection = Object("Selection", harness_.RootCanvas(), {0, -150}, {1080, 420});
    float x = -330;
    for (auto state : kStates) {
        Caption(selection, {x, 190}, std::string(MerrowinLab::EnumUtils::GetName(state).value_or("")));
        Checkbox(selection, {x, 100}, state);
        Radio(selection, {x, -30}, state);
        Switch(selection, {x, -160}, state);
        x += 220;
    }
    auto& bottom = Object("Bottom", harness_.RootCanvas(), {0, -580}, {1080, 300});
    TabStrip(bottom, {-200, 70});
    BorderedPanel(bottom, {330, 70});
    PressedButton(bottom, {-200, -90});
    FadingPanel(bottom, {330, -90});
    harness_.PointerDown({440, 130}); // on the pressed button, right of its middle
    Run(0.5);
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    EXPECT_EQ(image.width(), 1080);
    // The screen is dark, not white, and the chosen tab's plank is drawn in the accent colour.
    EXPECT_LT(image.pixelColor(5, 5).lightness(), 40);
    ASSERT_EQ(tabs_->Tabs().size(), 3u);
    EXPECT_TRUE(tabs_->Tabs()[1]->GetToggle()->IsOn());

    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/gui-kit.png"));
}

TEST_F(Gallery, TheDropdownsAndInputFieldsAreDrawnToASecondPicture)
{
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    auto& top = Object("Dropdowns", harness_.RootCanvas(), {0, 450}, {1080, 500});
    Material(top, {-270, 200});
    InputList(top, {270, 200});
    ASSERT_EQ(triggers_.size(), 2u);
    auto& inputs = Object("Inputs", harness_.RootCanvas(), {0, -250}, {1080, 400});
    float x = -330;
    for (auto state : kStates) {
        Caption(inputs, {x, 150}, std::string(MerrowinLab::EnumUtils::GetName(state).value_or("")));
        ThemedInput(inputs, {x, 50}, state, false);
        ThemedInput(inputs, {x, -70}, state, true);
        x += 220;
    }
    Frame(); // the triggers' pictures follow their toggles from their first frame on
    for (auto* trigger : triggers_) {
        trigger->SetIsOn(true);
    }
    Run(0.3);
    // Both lists open, three rows each, none of them blank.
    const auto lists = top.GetComponentsInChildren<engine::ScrollRect>();
    ASSERT_EQ(lists.size(), 2u);
    for (auto* list : lists) {
        EXPECT_EQ(list->Transform().SizeDelta().y, 280);
        const auto rows = list->Owner().GetComponentsInChildren<PVA::GUI::DropdownInputListItem>();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_FALSE(rows.front()->Text().empty()) << "a blank band atop the list";
    }
    // Each list is as wide as its field and each arrow lies inside its field's right end.
    const auto materials = top.GetComponentsInChildren<PVA::GUI::MaterialDropdownList>();
    const auto inputsOfLists = top.GetComponentsInChildren<engine::InputField>();
    const auto arrows = top.GetComponentsInChildren<PVA::GUI::ToggleSwitchImages>();
    ASSERT_EQ(materials.size(), 1u);
    ASSERT_EQ(inputsOfLists.size(), 1u);
    ASSERT_EQ(arrows.size(), 2u);
    const std::array<const engine::SceneObject*, 2> fields{&materials[0]->Owner(), &inputsOfLists[0]->Owner()};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto field = fields[i]->Transform().GetWorldCorners();
        const auto list = lists[i]->Transform().GetWorldCorners();
        EXPECT_NEAR(list[0].x, field[0].x, 0.5) << i << ": the list's left side";
        EXPECT_NEAR(list[2].x, field[2].x, 0.5) << i << ": the list's right side";
        const auto arrow = arrows[i]->Transform().GetWorldCorners();
        EXPECT_GE(arrow[0].x, field[0].x) << i;
        EXPECT_LE(arrow[2].x, field[2].x) << i << ": the arrow stands out of its field";
        EXPECT_GE(arrow[0].y, field[0].y) << i;
        EXPECT_LE(arrow[2].y, field[2].y) << i;
        EXPECT_GT(arrow[0].x, (field[0].x + field[2].x) / 2) << i << ": the arrow is at the field's right end";
    }
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    EXPECT_LT(image.pixelColor(5, 5).lightness(), 40);
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/gui-kit-inputs.png"));
}


// A text button's caption, "SECONDARY" being the longest, is drawn whole and clear of the
// button's ends; the button's corners are round as the theme rounds buttons.
TEST_F(Gallery, ATextButtonsCaptionIsWholeAndInsetAndItsCornersAreRound)
{
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    TextButton(harness_.RootCanvas(), {0, 0}, UiButtonType::Secondary, InteractableComponentStateType::Enabled);
    Frame();
    const auto buttons = harness_.RootCanvas().GetComponentsInChildren<PVA::GUI::UiButton>();
    ASSERT_EQ(buttons.size(), 1u);
    auto* label = dynamic_cast<engine::Text*>(buttons[0]->Label());
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->PreferredWidth(), label->Transform().GetRect().width) << "the caption is cut";
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    const QColor screen = image.pixelColor(5, 5);
    const int left = 540 - static_cast<int>(kButtonSize.x / 2);
    const int right = 540 + static_cast<int>(kButtonSize.x / 2) - 1;
    const int top = 800 - static_cast<int>(kButtonSize.y / 2);
    const QColor ground = image.pixelColor(540, top + 6); // above the caption
    // Between each end and the caption's inset only the button's ground is drawn.
    const auto differs = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 30;
    };
    int inkInInset = 0;
    int ink = 0;
    for (int y = 780; y <= 820; ++y) {
        for (int x = left + 2; x < right - 1; ++x) {
            const bool drawn = differs(image.pixelColor(x, y), ground);
            ink += drawn ? 1 : 0;
            inkInInset += drawn && (x < left + kButtonInset - 2 || x > right - kButtonInset + 2) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100) << "the caption is drawn";
    EXPECT_EQ(inkInInset, 0) << "the caption runs to the button's ends";
    EXPECT_FALSE(differs(image.pixelColor(left, top), screen)) << "a square corner";
    EXPECT_FALSE(differs(image.pixelColor(left + 8, top + 8), ground)) << "the ground inside the corner";
}

// The border's four edges lie inside its panel and meet at each corner.
TEST_F(Gallery, TheBordersFourEdgesMeetAtEachCorner)
{
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    BorderedPanel(harness_.RootCanvas(), {0, 0}); // 220 x 110 at the middle, 6 wide
    Frame();
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    const auto accent = [&](int x, int y) { return std::abs(image.pixelColor(x, y).blue() - 0xF7) < 20 && image.pixelColor(x, y).red() < 0x70; };
    for (const int x : {431, 648}) {
        for (const int y : {746, 853}) {
            EXPECT_TRUE(accent(x, y)) << "the frame's corner at " << x << ", " << y;
        }
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{428, 800}, {651, 800}, {540, 743}, {540, 856}, {540, 800}, {440, 760}}) {
        EXPECT_FALSE(accent(x, y)) << "outside the frame or inside it at " << x << ", " << y;
    }
}

// Each state of the checkbox and the switch as the app builds them, read off the drawn pixels: a
// ticked box shows a check mark of one size (not a filled square), an unticked one its frame
// only, and the switch's knob sits at the track's left end when off and at its right end when on.
TEST_F(Gallery, TheCheckboxShowsItsMarkAndTheSwitchKnobSitsAtTheTracksEndInEachState)
{
    using State = InteractableComponentStateType;
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    struct Case {
        const char* what;
        State state;
        bool chosenFirst; // ticked, or switched on, before the state is set
        bool ticked;      // the mark shows
        bool framed;      // the box's frame shows
        float side;       // -1: the knob at the left end, 1: at the right end
    };
    const Case cases[] = {
        {"enabled", State::Enabled, false, false, true, -1},
        {"active", State::Active, false, false, true, 1},
        {"active after a tick", State::Active, true, true, true, 1},
        {"selected", State::Selected, false, true, true, 1},
        {"disabled", State::Disabled, false, false, true, -1},
        {"disabled after a tick", State::Disabled, true, true, true, 1},
    };
    struct Drawn {
        engine::Vector2 box;
        engine::Vector2 knob;
    };
    std::vector<Drawn> drawn;
    float y = 700;
    for (const auto& c : cases) {
        Checkbox(harness_.RootCanvas(), {-200, y}, c.state, c.chosenFirst);
        Switch(harness_.RootCanvas(), {200, y}, c.state, c.chosenFirst);
        drawn.push_back({{340, 800 + y}, {740, 800 + y}});
        y -= 220;
    }
    Run(0.5);
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    ASSERT_EQ(image.height(), 1600);
    const QColor screen = image.pixelColor(5, 5);
    // Whether something is drawn at a point counted from the canvas's bottom left.
    const auto ink = [&](float x, float up) {
        const QColor c = image.pixelColor(static_cast<int>(std::lround(x)), image.height() - static_cast<int>(std::lround(up)));
        return std::abs(c.red() - screen.red()) + std::abs(c.green() - screen.green()) + std::abs(c.blue() - screen.blue()) > 60;
    };
    const float box = 20 * 2.625f;
    const float mark = box * PVA::GUI::UiCheckbox::MarkShare;
    // A point of the mark's square, in shares of its side from its top left.
    const auto onMark = [&](engine::Vector2 at, float sx, float sy) { return ink(at.x + (sx - 0.5f) * mark, at.y - (sy - 0.5f) * mark); };
    std::optional<int> tickWidth;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto at = drawn[i].box;
        EXPECT_EQ(onMark(at, 0.40f, 0.74f), c.ticked) << c.what << ": the mark's elbow";
        EXPECT_EQ(onMark(at, 0.63f, 0.50f), c.ticked) << c.what << ": the mark's long stroke";
        EXPECT_FALSE(onMark(at, 0.25f, 0.25f)) << c.what << ": inside the box beside the mark, not a filled square";
        EXPECT_FALSE(onMark(at, 0.70f, 0.80f)) << c.what << ": under the long stroke";
        EXPECT_EQ(ink(at.x - box / 2 + 2, at.y), c.framed) << c.what << ": the frame's left side";
        EXPECT_EQ(ink(at.x + box / 2 - 2, at.y), c.framed) << c.what << ": the frame's right side";
        if (c.ticked) {
            // The mark's width on the row through its elbow is the same in every state.
            int width = 0;
            for (float x = at.x - mark / 2; x <= at.x + mark / 2; x += 1) {
                width += ink(x, at.y - 0.1f * mark) ? 1 : 0;
            }
            EXPECT_GT(width, 0) << c.what;
            if (!tickWidth) {
                tickWidth = width;
            }
            EXPECT_NEAR(width, *tickWidth, 2) << c.what << ": the mark is drawn at one size";
        }
        // Above the track only the knob is drawn: the middle of its ink there is the knob's middle.
        const auto knob = drawn[i].knob;
        const float side = kSwitchSize.y;
        const float row = knob.y + 0.4f * side;
        float sum = 0;
        int count = 0;
        for (float x = knob.x - kSwitchSize.x / 2 - 10; x <= knob.x + kSwitchSize.x / 2 + 10; x += 1) {
            if (ink(x, row)) {
                sum += x;
                ++count;
            }
        }
        ASSERT_GT(count, 0) << c.what << ": the knob is drawn";
        const float expected = knob.x + c.side * (kSwitchSize.x - side) / 2;
        EXPECT_NEAR(sum / static_cast<float>(count), expected, 3) << c.what << ": the knob's middle";
    }
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots/kit");
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/kit/checkbox-and-switch-states.png"));
}

// One picture per component for review, build/screenshots/kit/<component>.png: the component
// alone on the dark screen, in each of its states where it has them.
class ComponentGallery : public Gallery, public ::testing::WithParamInterface<std::string> {
protected:
    using State = InteractableComponentStateType;

    ComponentGallery() : Gallery({1080, 400}) {}

    // Four cells in a row, or two rows of two for components too wide for a quarter of the screen.
    void InEachState(const std::function<void(engine::SceneObject&, engine::Vector2, State)>& draw, int columns = 4)
    {
        auto& row = Object("Row", harness_.RootCanvas(), {0, -20}, {1080, 300});
        const float step = 1040.0f / static_cast<float>(columns);
        for (std::size_t i = 0; i < kStates.size(); ++i) {
            const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
            const auto line = static_cast<float>(i / static_cast<std::size_t>(columns));
            const engine::Vector2 at{-520 + step * (column + 0.5f), columns == 4 ? 0 : 70 - 170 * line};
            Caption(row, {at.x, columns == 4 ? 150 : at.y + 80}, std::string(MerrowinLab::EnumUtils::GetName(kStates[i]).value_or("")));
            draw(row, at, kStates[i]);
        }
    }
public:
    // Each component by the name of its picture.
    static std::map<std::string, std::function<void(ComponentGallery&)>> Components()
    {
        using G = ComponentGallery;
        const auto states = [](auto draw, int columns = 4) {
            return [draw, columns](G& g) { g.InEachState([&g, draw](auto& row, auto at, State s) { draw(g, row, at, s); }, columns); };
        };
        return {
            {"primary-button", states([](G& g, auto& row, auto at, State s) { g.TextButton(row, at, UiButtonType::Primary, s); }, 2)},
            {"secondary-button", states([](G& g, auto& row, auto at, State s) { g.TextButton(row, at, UiButtonType::Secondary, s); }, 2)},
            {"icon-button", states([](G& g, auto& row, auto at, State s) { g.IconButton(row, at.x, s); })},
            {"icon", states([](G& g, auto& row, auto at, State s) { g.Icon(row, at.x, s); })},
            {"cut-label", states([](G& g, auto& row, auto at, State s) { g.CutLabel(row, at.x, s); })},
            {"checkbox", states([](G& g, auto& row, auto at, State s) { g.Checkbox(row, at, s); })},
            {"radio-button", states([](G& g, auto& row, auto at, State s) { g.Radio(row, at, s); })},
            {"switch", states([](G& g, auto& row, auto at, State s) { g.Switch(row, at, s); })},
            {"input-field", states([](G& g, auto& row, auto at, State s) {
                 g.ThemedInput(row, {at.x, at.y + 40}, s, false);
                 g.ThemedInput(row, {at.x, at.y - 70}, s, true);
             })},
            {"tabs", [](G& g) { g.TabStrip(g.harness_.RootCanvas(), {0, 0}); }},
            {"border", [](G& g) { g.BorderedPanel(g.harness_.RootCanvas(), {0, 0}); }},
            {"ripple", [](G& g) {
                 g.PressedButton(g.harness_.RootCanvas(), {0, 0});
                 g.harness_.PointerDown({640, 200}); // right of the button's middle
             }},
            {"fade", [](G& g) { g.FadingPanel(g.harness_.RootCanvas(), {0, 0}); }},
            {"material-dropdown", [](G& g) { g.Material(g.harness_.RootCanvas(), {0, 150}); }},
            {"input-dropdown", [](G& g) { g.InputList(g.harness_.RootCanvas(), {0, 150}); }},
        };
    }

protected:
    // Builds the component and lets its animations run to the moment shown.
    void Draw(const std::string& component)
    {
        Components().at(component)(*this);
        Frame(); // a dropdown's trigger follows its toggle from its first frame on
        for (auto* trigger : triggers_) {
            trigger->SetIsOn(true);
        }
        Run(0.5);
    }
};

TEST_P(ComponentGallery, EachComponentIsDrawnToAPictureOfItsOwn)
{
    auto& backdrop = harness_.RootCanvas().AddComponent<engine::Image>();
    backdrop.SetColor(kScreen);
    Draw(GetParam());
    ASSERT_TRUE(renderer_.Render());
    const QImage& image = renderer_.Image();
    // Something besides the screen is drawn.
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            drawn += image.pixelColor(x, y).lightness() > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 200) << GetParam() << " drew next to nothing";
    const auto folder = std::filesystem::path(PVA_SOURCE_DIR) / "build/screenshots/kit";
    std::filesystem::create_directories(folder);
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng((folder / (GetParam() + ".png")).string()));
}

std::vector<std::string> ComponentNames()
{
    std::vector<std::string> names;
    for (const auto& [name, draw] : ComponentGallery::Components()) {
        names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Kit, ComponentGallery, ::testing::ValuesIn(ComponentNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace GalleryTest

#endif
