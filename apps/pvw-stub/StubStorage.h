#pragma once

#include "TcpMessage.pb.h"

#include <filesystem>
#include <string>

namespace pvwstub {

// What the stand-in desktop keeps beside its messages: storage items (storage/<id>.png) and the
// image archives of widgets (archives/<widget uid>.zip), both read from the data folder.
class StubStorage {
public:
    // The answer to a storage request: each asked item that is a plain image hash with a file,
    // in Base64; any other item with an empty value, so the app stops waiting for it.
    static Pavox::Network::Proto::TcpMessage StorageAnswer(const Pavox::Network::Proto::TcpMessage& request,
                                                           const std::filesystem::path& dataDir);
    // A layout's widgets that have an archive file name it by its MD5, and the layout carries it.
    static void AttachArchives(Pavox::Network::Proto::TcpMessage& message, const std::filesystem::path& dataDir);
    // Letters, digits and "-" only: a name that cannot leave its folder.
    static bool IsPlainName(const std::string& name);
    // 32 lower-case hexadecimal digits.
    static bool IsImageHash(const std::string& text);
};

} // namespace pvwstub
