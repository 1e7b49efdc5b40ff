#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Core::States {

// The preset's control could not be built for the preset editor.
class PresetExceptions : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace PVA::Core::States
