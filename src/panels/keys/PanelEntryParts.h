#pragma once

#include "engine/scene/Vector2.h"
#include "model/enums/InteractableComponentStateType.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiInputField;

// The text entry of the hotkey, keystroke and open-on-PC panels: a field on its background, a
// clear button and an accept button whose icon shows whether accepting is possible (Disabled),
// possible (Enabled) or already done (Active).
class PanelEntryParts {
public:
    void Build(engine::Scene& scene, engine::SceneObject& parent, bool multiLine);
    // Places a part by its top-right corner, `offset` from the parent's top-right corner.
    static void PlaceTopRight(engine::SceneObject& object, engine::Vector2 offset, engine::Vector2 size);
    // The field's area between the panel's edges: margins from its left, top and right, and its height.
    void PlaceField(float left, float top, float right, float height);
    void UpdateLayoutState(InteractableComponentStateType state);
    void Colour(float fontSize, float iconSize);
    // A text its panel refuses shows in the warning colour.
    void SetInvalid(bool invalid);
    bool ShowsInvalid() const { return invalid_; }

    UiInputField& Field() const { return *field_; }
    engine::SceneObject& FieldArea() const { return *area_; }
    Button& ClearButton() const { return *clear_; }
    Button& AcceptButton() const { return *accept_; }
    InteractableComponentStateType AcceptState() const { return acceptState_; }

private:
    engine::SceneObject* area_ = nullptr;
    UiInputField* field_ = nullptr;
    Button* clear_ = nullptr;
    Button* accept_ = nullptr;
    engine::SvgImage* clearIcon_ = nullptr;
    engine::SvgImage* acceptIcon_ = nullptr;
    InteractableComponentStateType acceptState_ = InteractableComponentStateType::Disabled;
    bool invalid_ = false;
};

} // namespace PVA::GUI
