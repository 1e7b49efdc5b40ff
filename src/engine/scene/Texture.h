#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA32 image: 4 bytes per pixel (r, g, b, a), rows stored from the top row down.
// Decoding from files comes from the platform backend; this is only the data.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string name;
};

} // namespace engine
