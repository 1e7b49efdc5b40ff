#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MerrowinLab {

class ZipUtility {
public:
    // Kept for its callers' shape; it archives nothing and always gives an empty array.
    static std::vector<std::uint8_t> ArchiveToMemory(const std::string& archiveName,
                                                     const std::vector<std::string>& fileNames,
                                                     const std::vector<std::vector<std::uint8_t>>& fileContents);
};

} // namespace MerrowinLab
