/*
 * Holds a UI version in the form it was given and works out the other form on first request. Both
 * getters are const but store what they compute in the mutable members, so parsing, and the error
 * line for bad text, happens at most once per object. Equality goes through the number, so "07"
 * equals 7 although each keeps its own text.
 */
#include "plugins/Version.h"

#include "foundation/logging/AppLogger.h"

#include <array>
#include <charconv>

namespace PVA::Network {

namespace {

// Covers 0 to 20, which is up to and including MaxVersion; larger numbers are converted when asked
// for.
constexpr std::uint32_t CachedTexts = 21;

const std::array<std::string, CachedTexts>& IntStringsCache()
{
    static const auto cache = [] {
        std::array<std::string, CachedTexts> texts;
        for (std::uint32_t i = 0; i < CachedTexts; ++i) {
            texts[i] = std::to_string(i);
        }
        return texts;
    }();
    return cache;
}

} // namespace

Version::Version(std::uint32_t versionInt) : versionInt_(versionInt) {}

Version::Version(std::string versionString)
{
    versionString_ = versionString.empty() ? std::string("0") : std::move(versionString);
}

std::uint32_t Version::VersionInt() const
{
    if (versionInt_) {
        return *versionInt_;
    }
    if (!versionString_) {
        return 0;
    }
    // A lookup key must not throw in the middle of a search: text that is no decimal number
    // logs and counts as 0.
    std::uint32_t value = 0;
    const auto& text = *versionString_;
    // from_chars takes no sign for an unsigned value, so "-1" fails, as do "3x" and a number
    // beyond 32 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        MerrowinLab::Utils::AppLogger::PrintError("UI version is not a non-negative number: \"" + text + "\"");
        value = 0;
    }
    // The 0 that replaces bad text is stored too, while versionString_ keeps the text as given.
    versionInt_ = value;
    return value;
}

const std::string& Version::VersionString() const
{
    if (!versionString_) {
        const auto number = VersionInt();
        versionString_ = number < CachedTexts ? IntStringsCache()[number] : std::to_string(number);
    }
    return *versionString_;
}

} // namespace PVA::Network
