/*
 * Reads model values out of settings fields by name, and checks the order of a range's bounds.
 */
#include "model/values/ValueSettings.h"

namespace PVA::Core::Models {

GSize ReadGSize(const Installers::SettingsReader& field) { return {field.Field("width").Float(), field.Field("height").Float()}; }

Range ReadRange(const Installers::SettingsReader& field)
{
    const float min = field.Field("Min").Float();
    const float max = field.Field("Max").Float();
    // Equal bounds pass, so a range may be a single point.
    if (min > max) {
        field.Fail("must have Min no greater than Max");
    }
    return {min, max};
}

} // namespace PVA::Core::Models
