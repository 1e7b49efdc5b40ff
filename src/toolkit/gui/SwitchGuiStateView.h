/*
 * Declares a toggle whose state is a public flag and whose two sprites are supplied from outside.
 * Enabling binds it to its image and button; from then on clicks drive it.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;

// A two-picture toggle: each click flips IsEditor and shows the other picture.
class SwitchGuiStateView : public engine::Component {
public:
    SwitchGuiStateView() = default;
    // Copies only the state and the sprites. The handles and the click subscription stay empty,
    // since they belong to the source's object; the clone gets its own in OnEnable.
    SwitchGuiStateView(const SwitchGuiStateView& other)
        : engine::Component(other), IsEditor(other.IsEditor), EditorSprite(other.EditorSprite),
          ViewSprite(other.ViewSprite)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SwitchGuiStateView>(*this); }
    void OnEnable() override;

    // Writing this directly does not redraw; the picture follows at the next enable or click.
    bool IsEditor = false;
    std::shared_ptr<const engine::Sprite> EditorSprite;
    std::shared_ptr<const engine::Sprite> ViewSprite;

private:
    void Show();

    engine::Handle<engine::Image> _pic;
    engine::Handle<Button> _switcher;
    engine::Subscription _click;
};

} // namespace PVA::GUI
