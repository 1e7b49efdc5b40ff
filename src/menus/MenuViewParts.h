#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/Vector2.h"

#include <string>
#include <utility>

namespace engine {
class GridLayoutGroup;
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiButton;
class UiInputField;
class UiLabel;
class UiSwitch;

// The pieces the menus' built views are made of, in the menus' dark colours.
class MenuViewParts {
public:
    static constexpr engine::Color Background{0.071f, 0.078f, 0.090f, 1.0f};
    static constexpr engine::Color RowColor{0.13f, 0.145f, 0.165f, 1.0f};
    static constexpr engine::Color FieldColor{0.17f, 0.185f, 0.21f, 1.0f};
    static constexpr engine::Color TextColor{0.93f, 0.94f, 0.95f, 1.0f};
    static constexpr engine::Color MutedText{0.71f, 0.73f, 0.76f, 1.0f};
    static constexpr engine::Color Accent{0.25f, 0.6f, 1.0f, 1.0f};
    // The button of an answer that deletes; white text reads on it at 5:1.
    static constexpr engine::Color Destructive{0.78f, 0.2f, 0.2f, 1.0f};
    // The dimmer over the screen behind a dialog or popup: the page under it must not look live.
    static constexpr engine::Color ScrimColor{0, 0, 0, 0.6f};

    // The three looks of an answer button, the same in every dialog and popup: the theme's primary
    // (dark bold text on the light accent), its secondary (accent text on a field-grey ground),
    // and white bold text on red for an answer that deletes.
    enum class ButtonRole { Primary, Secondary, Destructive };

    static float Px(float dp);
    // Across the top of the parent, `top` below its upper edge, `inset` in from each side.
    static engine::SceneObject& TopRow(engine::Scene& scene, const char* name, engine::SceneObject& parent, float top, float height, float inset = 0);
    static engine::SceneObject& Stretch(engine::Scene& scene, const char* name, engine::SceneObject& parent);
    static engine::Image& Fill(engine::SceneObject& object, engine::Color color);
    // Round ends of that radius (a radius of half the side or more: a circle), not a hit target.
    static engine::Image& Round(engine::Image& image, float radius);
    // The corners of menus and dialogs: the panel sprite drawn with the theme's corner multiplier.
    static engine::Image& ThemeCorners(engine::Image& image, float multiplier);
    // The theme's corner multiplier of fields, popups and form dialogs.
    static float ThemeCorner();
    static UiLabel& Label(engine::SceneObject& object, const std::string& text, float size, engine::Color color,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
    // A 44 x 22 switch on the object: a rounded track and a round thumb on the off side, both in
    // the theme's off colours (a switch that stays off is never set).
    static UiSwitch& Switch(engine::Scene& scene, engine::SceneObject& object, engine::Color offColor);
    // A text button: background, centred label, the themed button and its click.
    static std::pair<UiButton*, Button*> TextButton(engine::Scene& scene, engine::SceneObject& object, const std::string& text,
                                                    engine::Color background);
    // A text button in the look of its role.
    static std::pair<UiButton*, Button*> AnswerButton(engine::Scene& scene, engine::SceneObject& object, const std::string& text, ButtonRole role);
    // Gives a built button the look of the role; a destructive look stays through presses.
    static void SetRole(UiButton& button, ButtonRole role);
    // A popup's window, hidden until the popup shows it: the row-coloured ground and its title
    // along the top.
    static void DressWindow(engine::Scene& scene, engine::SceneObject& window, const std::string& title);
    // A popup's dimmer over the whole screen, hidden until the popup shows; it takes no taps, so a
    // tap beside the window still reaches the popups' own outside-tap handling.
    static engine::SceneObject& PopupScrim(engine::Scene& scene, engine::SceneObject& root);
    // A button that is an icon alone: a transparent target over the object with the icon of that
    // name in its middle, `mark` across, in `color`.
    static Button& IconButton(engine::Scene& scene, engine::SceneObject& object, const std::string& icon, float mark, engine::Color color);
    // The primary "Close" button along the bottom of a popup's window.
    static Button& CloseButton(engine::Scene& scene, engine::SceneObject& window);
    // Fixed columns of equal cells.
    static engine::GridLayoutGroup& Grid(engine::SceneObject& object, engine::Vector2 cell, engine::Vector2 spacing, int columns);
    // A one-line text field on a field-coloured box.
    static UiInputField& InputField(engine::Scene& scene, engine::SceneObject& object, float fontSize, engine::TextAnchor alignment);
};

} // namespace PVA::GUI
