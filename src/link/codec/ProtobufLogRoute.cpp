#include "link/codec/ProtobufLogRoute.h"

#include "link/logging/Logger.h"

#include <google/protobuf/stubs/logging.h>

#include <string>

namespace NetworkCore {

namespace {

void Route(google::protobuf::LogLevel level, const char* filename, int line, const std::string& message)
{
    const std::string text = "[protobuf] " + message + " (" + filename + ":" + std::to_string(line) + ")";
    if (level >= google::protobuf::LOGLEVEL_ERROR) {
        Logger::LogError(text);
    } else {
        Logger::Log(text);
    }
}

} // namespace

void ProtobufLogRoute::Install() { google::protobuf::SetLogHandler(&Route); }

} // namespace NetworkCore
