#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A JSON object kept in one file: read at construction, written back by atomic replace. A file
// that is not a JSON object is moved aside as "<name>.corrupt" and the store starts empty; the
// last such problem (or failed write) is kept as a warning text.
class JsonStoreFile {
public:
    explicit JsonStoreFile(std::filesystem::path file);

    nlohmann::json& Data() { return data_; }
    const nlohmann::json& Data() const { return data_; }
    const std::filesystem::path& File() const { return file_; }

    // False when the file could not be written; the warning says why.
    bool Save();
    const std::string& LastWarning() const { return warning_; }

    // An integer value that fits an int; nullopt otherwise.
    static std::optional<int> ToInt(const nlohmann::json& value);

private:
    void Load();

    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    std::string warning_;
};

} // namespace engine
