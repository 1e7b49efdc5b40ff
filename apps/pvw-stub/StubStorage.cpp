/*
 * Answers storage requests and adds image archives to layouts from files in the data folder. Names
 * from messages are checked before they become part of a path, and file contents are read whole
 * into memory. A missing file is no error: the storage item is left empty, or the widget is left
 * as it was.
 */
#include "StubStorage.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

// An unopened file gives nullopt, which callers tell apart from an empty file's empty string.
std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::string Md5(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Two digits per byte, high half first: MD5's 16 bytes become 32 characters, the form
    // IsImageHash accepts.
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

std::string Base64(const std::string& bytes)
{
    // EVP_EncodeBlock also writes a closing zero byte, hence the + 1. For 4 bytes the buffer is 4
    // * (6 / 3) + 1 = 9, of which 8 are text; the resize cuts off the rest.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(written, 0)));
    return text;
}

} // namespace

bool StubStorage::IsPlainName(const std::string& name)
{
    // The unsigned char matters, since isalnum is undefined for negative values. An empty name is
    // refused, and so are dots and slashes.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

bool StubStorage::IsImageHash(const std::string& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Message StubStorage::StorageAnswer(const Message& request, const std::filesystem::path& dataDir)
{
    Message answer;
    answer.set_request(Message::ServerToClient_StorageItemResponse);
    for (const auto& asked : request.storageitems()) {
        // Added before the file is looked up, so the answer has one item per asked id, in the same
        // order.
        auto& item = *answer.add_storageitems();
        item.set_id(asked.id());
        item.set_encodingtype(Message::Base64);
        const auto bytes = IsImageHash(asked.id()) ? ReadBytes(dataDir / "storage" / (asked.id() + ".png")) : std::nullopt;
        item.set_base64value(bytes ? Base64(*bytes) : std::string());
    }
    return answer;
}

void StubStorage::AttachArchives(Message& message, const std::filesystem::path& dataDir)
{
    if (!message.has_layout()) {
        return;
    }
    auto& layout = *message.mutable_layout();
    for (auto& widget : *layout.mutable_widgets()) {
        const auto bytes = IsPlainName(widget.uid()) ? ReadBytes(dataDir / "archives" / (widget.uid() + ".zip")) : std::nullopt;
        if (!bytes) {
            continue;
        }
        // The same hash goes into the widget and the asset, which is what ties the two together.
        // Assets are a separate list, so adding to it does not disturb the loop over widgets.
        const std::string hash = Md5(*bytes);
        widget.set_assethash(hash);
        auto& asset = *layout.add_assets();
        asset.set_uid("");
        asset.set_name("");
        asset.set_description("image file archive");
        asset.set_hash(hash);
        asset.set_content(*bytes);
    }
}

} // namespace pvwstub
