/*
 * Tests a property's shape first and consults the theme settings only once a single attribute is
 * known to exist.
 */
#include "app/widgets/PropertyHelper.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "toolkit/ControlPropertyUiSettings.h"

namespace PVA::Core {

bool PropertyHelper::HasOneNestedUiElement(const Models::IProperty& property)
{
    const auto& attributes = property.GetAttributes();
    if (attributes.size() != 1 || !attributes.front() || !property.GetSubProperties().empty()) {
        return false;
    }
    // With no settings instance there are no tabs to find, so the answer is true.
    const auto* settings = GUI::ControlPropertyUiSettings::Instance();
    return !settings || settings->GetAttributeEditOptionTabViewModels(*attributes.front()).empty();
}

} // namespace PVA::Core
