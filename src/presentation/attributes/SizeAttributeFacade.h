#pragma once

#include "presentation/attributes/AttributeFacade.h"
#include "presentation/facades/IControlOtherSizeChangeCallback.h"

namespace PVA::GUI {

// A Size: the border's width, the caption's font size, a checkbox's switch padding, the icon's
// inset as a percentage of its parent, a track's tick marks, or a state's inset.
class SizeAttributeFacade final : public AttributeFacade, public IControlOtherSizeChangeCallback {
public:
    SizeAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                        engine::SceneObject* attributeObject, Core::Services::ILogger* logger);
    // The whole-number size of the state shown for a state property, else its own, times the display density.
    float GetAttributeValue() const;
    void Draw() override;
    void OnOuterSizeChange() override;

private:
    Core::Services::ILogger* logger_;
};

} // namespace PVA::GUI
