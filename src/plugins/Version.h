#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace PVA::Network {

// A UI version, known as a number, as a text, or both; equal by number.
class Version {
public:
    // The highest version the catalogue lookups retry from.
    static constexpr std::uint32_t MaxVersion = 20;

    Version() : Version(std::string()) {}
    Version(std::uint32_t versionInt); // NOLINT(google-explicit-constructor)
    // An empty text reads "0".
    Version(std::string versionString); // NOLINT(google-explicit-constructor)
    Version(const char* versionString) : Version(std::string(versionString ? versionString : "")) {} // NOLINT

    // A text that is no non-negative decimal number logs an error line and reads 0.
    std::uint32_t VersionInt() const;
    const std::string& VersionString() const;
    const std::string& ToString() const { return VersionString(); }

    bool operator==(const Version& other) const { return VersionInt() == other.VersionInt(); }

private:
    mutable std::optional<std::uint32_t> versionInt_;
    mutable std::optional<std::string> versionString_;
};

} // namespace PVA::Network
