#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The machine's network interfaces as the kernel lists them (/sys/class/net).
class NetworkInterfaces {
public:
    struct Interface {
        std::string name;
        bool up = false; // switched on (IFF_UP)
    };

    // Throws std::runtime_error when the folder cannot be listed.
    static std::vector<Interface> List(const std::filesystem::path& root = "/sys/class/net");
};

} // namespace engine
