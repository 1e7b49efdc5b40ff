#pragma once

#include "foundation/settings/SettingsReader.h"
#include "model/values/GSize.h"
#include "model/values/Range.h"

namespace PVA::Core::Models {

// Model values in the settings files' form; a field of the wrong shape fails like any other.
// {"width": w, "height": h}
GSize ReadGSize(const Installers::SettingsReader& field);
// {"Min": min, "Max": max}, Min no greater than Max.
Range ReadRange(const Installers::SettingsReader& field);

} // namespace PVA::Core::Models
