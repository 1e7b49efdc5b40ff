#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"

#include <functional>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class ButtonPressComponent;

// A value field between a minus and a plus button, as the size and time-span panels show it:
// side by side in portrait, stacked (plus on top) in landscape. Holding a button repeats it when
// the panel asks for that.
class PanelStepper {
public:
    // Built under the parent; the value goes into Area().
    void Build(engine::Scene& scene, engine::SceneObject& parent);
    // areaSize is the portrait size; landscape turns it, shortened by `shorten`.
    void Layout(bool landscape, engine::Vector2 areaSize, float shorten, engine::Vector2 buttonSize, engine::Vector2 iconSize);
    void Colour(engine::Color area, engine::Color buttons, engine::Color icons);

    // Replaces both buttons' actions; with repeat, holding a button runs it again and again.
    void Subscribe(std::function<void()> decrement, std::function<void()> increment, bool repeat);
    // Drops the actions and stops a running repeat.
    void Clear();

    engine::SceneObject& Area() const { return *area_; }
    Button& Minus() const { return *minus_; }
    Button& Plus() const { return *plus_; }
    ButtonPressComponent& MinusPress() const { return *minusPress_; }
    ButtonPressComponent& PlusPress() const { return *plusPress_; }

private:
    engine::SceneObject* area_ = nullptr;
    engine::Image* areaBackground_ = nullptr;
    Button* minus_ = nullptr;
    Button* plus_ = nullptr;
    engine::Image* minusBackground_ = nullptr;
    engine::Image* plusBackground_ = nullptr;
    engine::SvgImage* minusIcon_ = nullptr;
    engine::SvgImage* plusIcon_ = nullptr;
    ButtonPressComponent* minusPress_ = nullptr;
    ButtonPressComponent* plusPress_ = nullptr;
    engine::Subscription minusClick_;
    engine::Subscription plusClick_;
};

} // namespace PVA::GUI
