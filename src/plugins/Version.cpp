#include "plugins/Version.h"

#include <array>
#include <stdexcept>

namespace PVA::Network {

namespace {

const std::array<std::string, Version::MaxVersion + 1>& IntStringsCache()
{
    static const auto cache = [] {
        std::array<std::string, Version::MaxVersion + 1> texts;
        for (std::uint32_t i = 0; i <= Version::MaxVersion; ++i) {
            texts[i] = std::to_string(i);
        }
        return texts;
    }();
    return cache;
}

} // namespace

Version::Version(std::uint32_t versionInt)
{
    if (versionInt > MaxVersion) {
        throw std::out_of_range("Максимальная версия — 20.");
    }
    versionInt_ = versionInt;
}

Version::Version(std::string versionString)
{
    versionString_ = versionString.empty() ? std::string("0") : std::move(versionString);
}

std::uint32_t Version::VersionInt() const
{
    if (!versionInt_) {
        if (!versionString_) {
            return 0;
        }
        const auto& texts = IntStringsCache();
        for (std::uint32_t i = 0; i <= MaxVersion; ++i) {
            if (texts[i] == *versionString_) {
                versionInt_ = i;
                return i;
            }
        }
        throw std::invalid_argument("Невозможно преобразовать строку в число (допустимые значения: 0..20).");
    }
    return *versionInt_;
}

const std::string& Version::VersionString() const
{
    if (!versionString_) {
        versionString_ = IntStringsCache()[VersionInt()];
    }
    return *versionString_;
}

} // namespace PVA::Network
