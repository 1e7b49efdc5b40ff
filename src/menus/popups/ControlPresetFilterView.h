#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/ControlGroup.h"
#include "shell/images/ImageProvider.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class ToggleSwitchImages;

// A control group's filter button of the presets popup: a switch whose pictures are both the
// group's icon; switching it tells the owner the group and whether it is now on. Main thread only.
class ControlPresetFilterView final : public engine::Component {
public:
    // A copy of the authored parts only: a fresh button has no group nor listener.
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the button under `parent` with the group's icon (none when the list has no picture).
    void Initialize(engine::SceneObject& parent, Core::Models::ControlGroup group, const ImageProvider* images, const SpriteSource& sprites);
    // Ends the switch's listener and destroys the button's object.
    void Dispose();
    Core::Models::ControlGroup Group() const { return group_; }
    bool IsOn();

    std::function<void(Core::Models::ControlGroup, bool)> OnSelect;
    engine::Handle<ToggleSwitchImages> SwitchScript;

private:
    Core::Models::ControlGroup group_ = Core::Models::ControlGroup::None;
};

} // namespace PVA::GUI
