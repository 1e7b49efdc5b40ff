#pragma once

#include <google/protobuf/type.pb.h>
#include <google/protobuf/util/type_resolver.h>

#include <map>
#include <memory>
#include <string>

namespace pvwstub {

// The generated pool's type resolver with its answers kept: libprotobuf's JSON printer asks for
// every message type again on each call, and rebuilding them costs more than the printing.
// Not thread-safe: one owner thread.
class CachingTypeResolver final : public google::protobuf::util::TypeResolver {
public:
    CachingTypeResolver();

    google::protobuf::util::Status ResolveMessageType(const std::string& typeUrl, google::protobuf::Type* type) override;
    google::protobuf::util::Status ResolveEnumType(const std::string& typeUrl, google::protobuf::Enum* enumType) override;

private:
    std::unique_ptr<google::protobuf::util::TypeResolver> inner_;
    std::map<std::string, google::protobuf::Type, std::less<>> types_;
    std::map<std::string, google::protobuf::Enum, std::less<>> enums_;
};

} // namespace pvwstub
