#pragma once

#include "menus/dialogs/AttachmentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// The attachments as one zip archive in memory, each picture as PNG data under its name. Two
// pictures of the same name used to give two entries of that name; later ones now get " (2)",
// " (3)"... before the extension.
class AttachmentZipper {
public:
    static std::vector<std::uint8_t> GetAttachmentsAsZip(const std::vector<std::shared_ptr<AttachmentData>>& attachments);
    // The entry names, in order, each unique.
    static std::vector<std::string> UniqueNames(const std::vector<std::shared_ptr<AttachmentData>>& attachments);
};

} // namespace PVA::GUI
