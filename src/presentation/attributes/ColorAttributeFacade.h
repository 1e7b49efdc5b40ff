#pragma once

#include "engine/scene/Color.h"
#include "presentation/attributes/AttributeFacade.h"

#include <optional>

namespace PVA::GUI {

// A Color or ImageColor: on the background, foreground, icon or state images, the caption,
// the border, a slider's track and thumb, or a radio group's buttons.
class ColorAttributeFacade final : public AttributeFacade {
public:
    ColorAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                         engine::SceneObject* attributeObject);
    // The colour of the state shown for a state property, else its own; none when unreadable.
    std::optional<engine::Color> GetAttributeValue() const;
    bool IsIconSource() const;
    void Draw() override;
};

} // namespace PVA::GUI
