/*
 * Assembles a checkbox on an object the caller already has: a transparent image on the root, the
 * control, then three child images that are handed to the control's fields. Part gives the
 * children what they share, a centred rectangle and no raycast, while Build picks each one's
 * sprite and type.
 */
#include "shell/CheckboxShape.h"

#include "engine/scene/Image.h"
#include "presentation/views/CornerSprites.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

engine::Image& Part(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Color color,
                    std::shared_ptr<const engine::Sprite> sprite, engine::Image::Type type)
{
    // Zero size at the centre: the checkbox gives the parts their sizes later, from the theme.
    auto& part = GuiRect::Create(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = part.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    image.SetType(type);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

UiCheckbox& CheckboxShape::Build(engine::Scene& scene, engine::SceneObject& object, engine::Color color)
{
    // The object stays inactive while the control's part fields are still empty. Its earlier state
    // is put back at the end, so an object passed in inactive stays so.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& control = object.AddComponent<UiCheckbox>();
    const float line = ThemeRules::Px(2);
    auto& outer = Part(scene, "Outer", object, color, CornerSprites::RoundedFrame(line, line), engine::Image::Type::Sliced);
    // Without its centre the sliced sprite draws just the border, which leaves the box hollow.
    outer.SetFillCenter(false);
    control._outerBox = outer;
    control._innerFilledBox = Part(scene, "Filled", object, color, CornerSprites::Rounded(line), engine::Image::Type::Sliced);
    control._innerCheckedBox = Part(scene, "Check", object, color, CornerSprites::Check(), engine::Image::Type::Simple);
    object.SetActive(wasActive);
    return control;
}

} // namespace PVA::GUI
