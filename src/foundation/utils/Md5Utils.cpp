#include "foundation/utils/Md5Utils.h"

#include "foundation/utils/TextEncoding.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace MerrowinLab {

std::string Md5Utils::ComputeMD5String(std::string_view utf8)
{
    std::string ascii;
    ascii.reserve(utf8.size());
    Utils::TextEncoding::ForEachCodePoint(utf8, [&](char32_t cp) { ascii.push_back(cp < 0x80 ? static_cast<char>(cp) : '?'); });
    return ComputeMD5Hex(std::span(reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size()));
}

std::string Md5Utils::ComputeMD5Hex(std::span<const std::uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    result.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        result.push_back(hex[digest[i] >> 4]);
        result.push_back(hex[digest[i] & 0x0F]);
    }
    return result;
}

} // namespace MerrowinLab
