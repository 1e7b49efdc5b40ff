/*
 * Lists network interfaces by treating each entry of a directory as one interface and reading its
 * "flags" file for the up state. An unreadable directory throws, while an unreadable flags file
 * only makes that interface count as down.
 */
#include "engine/device/NetworkInterfaces.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

constexpr unsigned long IffUp = 0x1;

// The text is hexadecimal, and base 16 accepts the 0x prefix: "0x1003" has bit 0 set, so the
// interface is up. Empty or unparsable text makes stoul throw, which becomes 0 here.
unsigned long ReadFlags(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string text;
    in >> text;
    try {
        return std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::vector<NetworkInterfaces::Interface> NetworkInterfaces::List(const std::filesystem::path& root)
{
    std::error_code error;
    std::filesystem::directory_iterator it(root, error);
    if (error) {
        throw std::runtime_error("Cannot list the network interfaces in " + root.string() + ": " + error.message());
    }
    std::vector<Interface> interfaces;
    for (const auto& entry : it) {
        const auto& dir = entry.path();
        const unsigned long flags = ReadFlags(dir / "flags");
        interfaces.push_back(Interface{dir.filename().string(), (flags & IffUp) != 0});
    }
    // Directory iteration has no specified order, so sorting by name gives callers a stable list.
    std::sort(interfaces.begin(), interfaces.end(), [](const Interface& a, const Interface& b) { return a.name < b.name; });
    return interfaces;
}

} // namespace engine
