#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Models {

class IControlsController;
class IGridController;

// Hides its control in the grid or puts it back; on a widget it announces the widget's change.
class HiddenAttribute final : public AttributeOf<HiddenAttribute> {
public:
    // Without a controls controller the live one (its instance) restores the control.
    HiddenAttribute(Services::ILogger& logger, IGridController* gridController,
                    IControlsController* controlsController)
        : AttributeOf(AttributeType::Hidden), logger_(&logger), gridController_(gridController),
          controlsController_(controlsController)
    {
    }

    void Initialize() override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    void ApplyToControl(const std::shared_ptr<ControlModel>& control);

    Services::ILogger* logger_;
    IGridController* gridController_;
    IControlsController* controlsController_;
};

} // namespace PVA::Core::Models
