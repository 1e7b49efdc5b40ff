/*
 * Loads one JSON object from disk at construction, keeps it in memory and writes the whole object
 * out on each Save. Load ends with the file's data, with an empty store that still saves, or,
 * through StopSaving, with an empty store that does not. Nothing here sets saving_ back to true,
 * so after StopSaving every Save returns false and leaves the file alone.
 */
#include "engine/storage/JsonStoreFile.h"

#include "engine/log/PlatformLog.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonReader.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {

namespace {

void Warn(const std::string& text) { PlatformLog::Write(LogLevel::Warning, "Storage", text); }

} // namespace

JsonStoreFile::JsonStoreFile(std::filesystem::path file) : file_(std::move(file))
{
    for (const auto& leftover : AtomicFile::RemoveLeftovers(file_)) {
        Warn("removed " + leftover.string() + ", left by an interrupted write of " + file_.string());
    }
    Load();
}

void JsonStoreFile::Load()
{
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(file_);
    } catch (const std::system_error& error) {
        StopSaving(error.what());
        return;
    }
    // Having no text is not a problem: data_ stays the empty object, no warning is set, and a
    // later Save writes the file.
    if (!text) {
        return;
    }
    std::string problem;
    nlohmann::json parsed = JsonReader::Parse(*text, &problem);
    if (!parsed.is_discarded() && parsed.is_object()) {
        data_ = std::move(parsed);
        return;
    }
    // Text such as [1, 2] parses well but is no object, so the parser left no problem text and the
    // reason is given here.
    MoveAside(parsed.is_discarded() ? problem : "not a JSON object");
}

void JsonStoreFile::MoveAside(const std::string& reason)
{
    const std::string corrupt = file_.string() + " is corrupt (" + reason + ")";
    std::error_code error;
    for (int number = 0; number < 1000; ++number) {
        std::filesystem::path aside = file_;
        aside += number == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(number);
        // A name that is taken or cannot be checked is skipped, so the rename does not replace an
        // earlier corrupt copy. With .corrupt and .corrupt.1 present, number 2 gives .corrupt.2.
        if (std::filesystem::exists(aside, error) || error) {
            continue;
        }
        std::filesystem::rename(file_, aside, error);
        if (!error) {
            warning_ = corrupt + "; moved aside to " + aside.string() + "; starting empty";
            Warn(warning_);
            return;
        }
        // A failed rename is not tried under another name; error keeps its cause for the message
        // below.
        break;
    }
    StopSaving(corrupt + " and could not be moved aside" + (error ? ": " + error.message() : std::string()));
}

void JsonStoreFile::StopSaving(const std::string& problem)
{
    saving_ = false;
    warning_ = problem + "; starting empty and saving nothing, so the file stays as it is";
    Warn(warning_);
}

bool JsonStoreFile::Save()
{
    if (!saving_) {
        return false;
    }
    try {
        // Invalid UTF-8 in a text becomes U+FFFD rather than failing the save.
        AtomicFile::Write(file_, data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        return true;
    } catch (const std::system_error& error) {
        // Only the warning changes: data_ keeps the unsaved values and saving_ stays true, so a
        // later Save tries again.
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
    // The library keeps signed and unsigned integers apart, so each is compared in its own 64-bit
    // type before it is narrowed. 3000000000 is above 2147483647 and gives nullopt rather than a
    // wrapped int.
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
