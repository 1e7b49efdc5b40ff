#include "menus/dialogs/AttachmentZipper.h"

#include "engine/media/TextureCodec.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace PVA::GUI {

std::vector<std::string> AttachmentZipper::UniqueNames(const std::vector<std::shared_ptr<AttachmentData>>& attachments)
{
    std::vector<std::string> names;
    for (const auto& attachment : attachments) {
        const std::string& name = attachment->AttachmentName;
        std::string unique = name;
        const auto dot = name.rfind('.');
        const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
        const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
        for (int n = 2; std::find(names.begin(), names.end(), unique) != names.end(); ++n) {
            unique = stem + " (" + std::to_string(n) + ")" + extension;
        }
        names.push_back(unique);
    }
    return names;
}

std::vector<std::uint8_t> AttachmentZipper::GetAttachmentsAsZip(const std::vector<std::shared_ptr<AttachmentData>>& attachments)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        return {};
    }
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    // The archive's bytes stay in the buffer source after the close.
    zip_source_keep(buffer);
    const auto names = UniqueNames(attachments);
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        const auto& image = attachments[i]->AttachmentImage;
        auto png = image ? engine::TextureCodec::EncodeToPng(*image) : engine::TextureCodec::EncodeToPng(engine::Texture{});
        if (!png.Ok()) {
            continue;
        }
        void* copy = std::malloc(png.bytes.size());
        std::memcpy(copy, png.bytes.data(), png.bytes.size());
        zip_source_t* entry = zip_source_buffer(archive, copy, png.bytes.size(), 1);
        const zip_int64_t index = entry ? zip_file_add(archive, names[i].c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (entry) {
                zip_source_free(entry);
            } else {
                std::free(copy);
            }
            continue;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    std::vector<std::uint8_t> bytes;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        return bytes;
    }
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
        bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace PVA::GUI
