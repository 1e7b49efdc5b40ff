#include "menus/MenuViewParts.h"

#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/SvgIconBundle.h"
#include "presentation/views/CornerSprites.h"
#include "shell/GuiRect.h"
#include "shell/SwitchShape.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

engine::Image& MenuViewParts::Round(engine::Image& image, float radius)
{
    image.SetSprite(CornerSprites::Rounded(radius));
    image.SetType(engine::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

float MenuViewParts::Px(float dp) { return ThemeRules::Px(dp); }

engine::SceneObject& MenuViewParts::TopRow(engine::Scene& scene, const char* name, engine::SceneObject& parent, float top, float height, float inset)
{
    return GuiRect::Create(scene, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, height});
}

engine::SceneObject& MenuViewParts::Stretch(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::Image& MenuViewParts::Fill(engine::SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

UiLabel& MenuViewParts::Label(engine::SceneObject& object, const std::string& text, float size, engine::Color color, engine::TextAnchor alignment)
{
    auto& label = object.AddComponent<UiLabel>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

UiSwitch& MenuViewParts::Switch(engine::Scene& scene, engine::SceneObject& object, engine::Color offColor)
{
    const auto* theme = GlobalUiSettings::Instance();
    const auto offState = InteractableComponentStateType::Enabled;
    return SwitchShape::Build(scene, object, theme ? theme->GetSwitchStateColor(offState, SwitchComponentType::Track, offColor, false) : offColor,
                              theme ? theme->GetSwitchStateColor(offState, SwitchComponentType::Thumb, TextColor, false) : TextColor);
}

engine::Image& MenuViewParts::ThemeCorners(engine::Image& image, float multiplier)
{
    image.SetSprite(CornerSprites::Rounded(CornerSprites::PanelRadius));
    image.SetType(engine::Image::Type::Sliced);
    image.SetPixelsPerUnitMultiplier(multiplier);
    return image;
}

float MenuViewParts::ThemeCorner()
{
    const auto* theme = GlobalUiSettings::Instance();
    return theme ? theme->GetDropdownInputCornerRadius() : ThemeRules::Corner(1);
}

std::pair<UiButton*, Button*> MenuViewParts::TextButton(engine::Scene& scene, engine::SceneObject& object, const std::string& text, engine::Color background)
{
    // Rounded as the theme rounds its buttons; the button's style sets the same corner again.
    const auto* theme = GlobalUiSettings::Instance();
    auto& graphic = ThemeCorners(Fill(object, background), theme ? theme->GetButtonCornerRadius(UiButtonType::Primary) : ThemeRules::Corner(1));
    auto& label = Label(Stretch(scene, "Label", object), text, Px(16), TextColor, engine::TextAnchor::MiddleCenter);
    auto& button = object.AddComponent<UiButton>();
    button._mainGraphic = graphic;
    button._label = label;
    return {&button, &object.AddComponent<Button>()};
}

std::pair<UiButton*, Button*> MenuViewParts::AnswerButton(engine::Scene& scene, engine::SceneObject& object, const std::string& text, ButtonRole role)
{
    auto parts = TextButton(scene, object, text, role == ButtonRole::Secondary ? FieldColor : Accent);
    SetRole(*parts.first, role);
    return parts;
}

void MenuViewParts::SetRole(UiButton& button, ButtonRole role)
{
    button._type = role == ButtonRole::Secondary ? UiButtonType::Secondary : UiButtonType::Primary;
    button._autoUpdateStyle = role != ButtonRole::Destructive;
    // The primary's font and size for the red one too, then its own colours.
    if (const auto* settings = GlobalUiSettings::Instance()) {
        settings->SetButtonSettings(&button);
    }
    if (role == ButtonRole::Destructive) {
        if (auto* graphic = button.MainGraphic()) {
            graphic->SetColor(Destructive);
        }
        if (auto* label = button.Label()) {
            label->SetColor({1, 1, 1, 1});
        }
    }
}

void MenuViewParts::DressWindow(engine::Scene& scene, engine::SceneObject& window, const std::string& title)
{
    window.SetActive(false);
    ThemeCorners(Fill(window, RowColor), ThemeCorner());
    Label(TopRow(scene, "Title", window, Px(12), Px(36), Px(16)), title, Px(20), TextColor);
}

engine::SceneObject& MenuViewParts::PopupScrim(engine::Scene& scene, engine::SceneObject& root)
{
    auto& scrim = Stretch(scene, "Scrim", root);
    Fill(scrim, ScrimColor).SetRaycastTarget(false);
    scrim.SetActive(false);
    return scrim;
}

Button& MenuViewParts::IconButton(engine::Scene& scene, engine::SceneObject& object, const std::string& icon, float mark, engine::Color color)
{
    Fill(object, {0, 0, 0, 0});
    auto& holder = GuiRect::Create(scene, "Icon", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {mark, mark});
    auto& image = holder.AddComponent<engine::SvgImage>();
    image.SetRaycastTarget(false);
    image.SetColor(color);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        image.SetIcon(icons->GetIconSprite(icon));
    }
    return object.AddComponent<Button>();
}

Button& MenuViewParts::CloseButton(engine::Scene& scene, engine::SceneObject& window)
{
    auto& close = GuiRect::Create(scene, "Close", window, {0, 0}, {1, 0}, {0.5f, 0}, {0, Px(16)}, {-Px(32), Px(48)});
    return *AnswerButton(scene, close, "Close", ButtonRole::Primary).second;
}

engine::GridLayoutGroup& MenuViewParts::Grid(engine::SceneObject& object, engine::Vector2 cell, engine::Vector2 spacing, int columns)
{
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    return grid;
}

UiInputField& MenuViewParts::InputField(engine::Scene& scene, engine::SceneObject& object, float fontSize, engine::TextAnchor alignment)
{
    ThemeCorners(Fill(object, FieldColor), ThemeCorner());
    auto& field = object.AddComponent<UiInputField>();
    field.SetTextComponent(&Label(Stretch(scene, "Text", object), "", fontSize, TextColor, alignment));
    return field;
}

} // namespace PVA::GUI
