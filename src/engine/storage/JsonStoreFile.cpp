#include "engine/storage/JsonStoreFile.h"

#include "engine/storage/AtomicFile.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {

JsonStoreFile::JsonStoreFile(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void JsonStoreFile::Load()
{
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(file_);
    } catch (const std::system_error& error) {
        warning_ = std::string(error.what()) + "; starting empty";
        return;
    }
    if (!text) {
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        data_ = std::move(parsed);
        return;
    }
    const char* reason = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    warning_ = file_.string() + " is corrupt (" + reason + ")" +
               (error ? "; it could not be moved aside: " + error.message()
                      : "; moved aside to " + aside.string()) +
               "; starting empty";
}

bool JsonStoreFile::Save()
{
    try {
        // Invalid UTF-8 in a text becomes U+FFFD rather than failing the save.
        AtomicFile::Write(file_, data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        return true;
    } catch (const std::system_error& error) {
        warning_ = error.what();
        return false;
    }
}

} // namespace engine

namespace engine {

std::optional<int> JsonStoreFile::ToInt(const nlohmann::json& value)
{
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? std::optional<int>(static_cast<int>(number))
               : std::nullopt;
}

} // namespace engine
