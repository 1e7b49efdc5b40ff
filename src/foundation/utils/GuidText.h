#pragma once

#include <string>

namespace PVA::Core::Services {

// New random GUIDs in their default text form: 36 lower-case characters with hyphens.
class GuidText {
public:
    // Safe from any thread.
    static std::string New();
};

} // namespace PVA::Core::Services
