/*
 * Describes a picked file as text and hashes it as a key.
 */
#include "foundation/assets/FileLoadResult.h"

#include "foundation/utils/EnumText.h"

#include <functional>

namespace PVA::Core::Models {

std::string FileLoadResult::ToString() const
{
    return "Path - " + Path + "; NewFileName: " + NewFileName + "; Extension: " + EnumText(Extension);
}

std::size_t FileLoadResult::Hash::operator()(const FileLoadResult& result) const
{
    // Results with the same name collide but stay distinct keys, since Equal compares addresses.
    return std::hash<std::string>{}(result.NewFileName);
}

} // namespace PVA::Core::Models
