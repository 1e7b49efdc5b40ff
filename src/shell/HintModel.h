#pragma once

#include <string>

namespace PVA::GUI {

// A hint shown next to a part of the screen.
class HintModel {
public:
    // The text a hint shows.
    struct HintText {
        std::string Value;
    };
};

} // namespace PVA::GUI
