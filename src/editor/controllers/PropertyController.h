#pragma once

#include "model/attributes/AttributeFactory.h"
#include "model/presets/ControlPresetProperty.h"
#include "model/properties/PropertyFactory.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Network {
class ControlMacrotypeManager;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

// Gives a control made from a preset its properties and attributes from the preset's records.
// Main thread only.
class PropertyController {
public:
    // The macrotype manager is optional: without it attributes get no control-param uid.
    PropertyController(Models::Property::CustomFactory& properties, Models::Attribute::CustomFactory& attributes,
                       Network::ControlMacrotypeManager* macrotypes);

    void InitializeControlProperties(const std::shared_ptr<Models::ControlModel>& model, const Models::IControlModelPreset& preset);
    // Sub-property records are made after every top-level one, so a sub-property finds its
    // parent whatever the order of the records; one without its parent is dropped.
    void InitializeControlProperties(const std::shared_ptr<Models::ControlModel>& model,
                                     const std::vector<Models::ControlPresetProperty>& props);
    void InitializePropertyAttributes(const std::shared_ptr<Models::IProperty>& property,
                                      const std::vector<Models::ControlPresetAttribute>& attributes);

private:
    Models::Property::CustomFactory& properties_;
    Models::Attribute::CustomFactory& attributes_;
    Network::ControlMacrotypeManager* macrotypes_;
};

} // namespace PVA::Core::Controllers
