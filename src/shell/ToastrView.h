#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/views/PreloaderTemplates.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ToastView;
class ToastrUiSettings;

// The toast area of the GUI layer, from the tool bar's strip to the action bar; the cards are its
// content's children, stacked up from its bottom edge.
class ToastrView final : public engine::Component {
public:
    // Drawn above everything else, the screen-wide busy indicators included.
    static constexpr int SortingOrder = Views::PreloaderTemplates::SortingOrder + 1;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToastrView>(); }

    // The area under the layer with its card template (inactive), sized and coloured by the toast
    // theme; the action bar's height and what stands under the stack (the tool bar and the page
    // dots' strip), in pixels.
    static ToastrView& Build(engine::Scene& scene, engine::SceneObject& layer, const ToastrUiSettings& theme, float actionBarHeight,
                             float bottom);

    // Where the stack's foot stands: the height of what lies under it.
    void SetBottom(float bottom);

    engine::ObjectHandle Content;
    engine::Handle<ToastView> CardTemplate;
};

} // namespace PVA::GUI
