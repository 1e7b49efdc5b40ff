/*
 * Returns an empty byte vector whatever the input; the parameters are unnamed because none of them
 * is read.
 */
#include "foundation/utils/ZipUtility.h"

namespace MerrowinLab {

std::vector<std::uint8_t> ZipUtility::ArchiveToMemory(const std::string& /*archiveName*/,
                                                      const std::vector<std::string>& /*fileNames*/,
                                                      const std::vector<std::vector<std::uint8_t>>& /*fileContents*/)
{
    return {};
}

} // namespace MerrowinLab
