#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Installers {

// An authored settings file is missing or malformed; the message names the file and the field.
class SettingsLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace PVA::Installers
