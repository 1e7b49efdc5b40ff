#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pvwstub {

// The uids of the app's macrotype catalogue (the file the app ships), so the stand-in desktop
// can check that the gateways it sends name macrotypes and attributes the app knows.
class CatalogueUids {
public:
    // Throws std::invalid_argument when the file cannot be read or is not a JSON array.
    static CatalogueUids Load(const std::filesystem::path& file);

    bool Knows(const std::string& uid) const { return uids_.count(uid) != 0; }
    // "file: key uid" for every macrotype or control-param uid in the data files that the
    // catalogue does not have.
    std::vector<std::string> UnknownIn(const std::filesystem::path& dataDir) const;

private:
    std::set<std::string> uids_;
};

} // namespace pvwstub
