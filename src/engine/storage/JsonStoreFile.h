#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A JSON object kept in one file: read at construction, written back by atomic replace. Nothing
// already in the file is lost: a file that is not a JSON object (or is nested too deeply) is moved
// aside as "<name>.corrupt" ("<name>.corrupt.1", ... when that exists) and the store starts empty;
// a file that cannot be read, or not be moved aside, is left alone and the store runs without
// saving. Temporary files an interrupted write left behind are removed at construction. Every
// such problem is logged with the file's name; the last one (or a failed write) is kept as a
// warning text.
class JsonStoreFile {
public:
    explicit JsonStoreFile(std::filesystem::path file);

    nlohmann::json& Data() { return data_; }
    const nlohmann::json& Data() const { return data_; }
    const std::filesystem::path& File() const { return file_; }

    // False when the file could not be written, or the store runs without saving; the warning says why.
    bool Save();
    bool SavesToFile() const { return saving_; }
    const std::string& LastWarning() const { return warning_; }

    // An integer value that fits an int; nullopt otherwise.
    static std::optional<int> ToInt(const nlohmann::json& value);

private:
    void Load();
    void MoveAside(const std::string& reason);
    void StopSaving(const std::string& problem);

    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    std::string warning_;
    bool saving_ = true;
};

} // namespace engine
