/*
 * Builds the switch in code: the track first, then a thumb base holding the thumb, so the thumb is
 * drawn over the track. The measures derive from the object's size delta, which must therefore
 * hold its real size before Build is called.
 */
#include "shell/SwitchShape.h"

#include "engine/scene/Image.h"
#include "shell/GuiRect.h"
#include "presentation/views/CornerSprites.h"
#include "toolkit/gui/selection/UiSwitch.h"

namespace PVA::GUI {

namespace {

engine::SceneObject& RoundPart(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Vector2 anchor, engine::Color color, float radius)
{
    auto& part = GuiRect::Create(scene, name, parent, anchor, {1 - anchor.x, 1 - anchor.y}, {0.5f, 0.5f}, position, size);
    auto& image = part.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(CornerSprites::Rounded(radius));
    image.SetType(engine::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    return part;
}

} // namespace

UiSwitch& SwitchShape::Build(engine::Scene& scene, engine::SceneObject& object, engine::Color track, engine::Color thumb)
{
    const bool wasActive = object.ActiveSelf();
    // Kept inactive until the fields are set, so the switch is not activated half built.
    object.SetActive(false);
    auto& control = object.AddComponent<UiSwitch>();
    control._initializeFromGlobal = false;
    const engine::Vector2 size = object.Transform().SizeDelta();
    const float side = size.y;
    // At 50 by 30 the track height is 19.2 and its size delta {-8.4, -10.8}, which makes it 41.6
    // by 19.2; the thumb base sits 10 left of the centre, flush with the left end.
    const float trackHeight = side * 0.64f;
    control._track = RoundPart(scene, "Track", object, {0, 0}, {-side * 0.28f, trackHeight - side}, {0, 0}, track, trackHeight / 2);
    auto& base = GuiRect::Create(scene, "ThumbBase", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-(size.x - side) / 2, 0}, {side, side});
    control._thumbBase = base;
    control._thumb = RoundPart(scene, "Thumb", base, {0, 0}, {0, 0}, {0, 0}, thumb, CornerSprites::PillRadius);
    object.SetActive(wasActive);
    return control;
}

} // namespace PVA::GUI
