#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Controllers {
class ControlsController;
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {

// Hides its control in the grid or puts it back; on a widget it announces the widget's change.
class HiddenAttribute final : public AttributeOf<HiddenAttribute> {
public:
    HiddenAttribute(Services::ILogger& logger, Controllers::GridController* gridController,
                    Controllers::ControlsController* controlsController)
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
    Controllers::GridController* gridController_;
    Controllers::ControlsController* controlsController_;
};

} // namespace PVA::Core::Models
