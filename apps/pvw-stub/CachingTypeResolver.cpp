/*
 * Answers protobuf type lookups from two maps, one for messages and one for enums, and asks the
 * wrapped resolver when a URL isn't there yet. Both lookups go through Cached, which hands out
 * copies.
 */
#include "CachingTypeResolver.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/type_resolver_util.h>

namespace pvwstub {

namespace {

template <class Record, class Resolve>
google::protobuf::util::Status Cached(std::map<std::string, Record, std::less<>>& cache, const std::string& typeUrl, Record* out,
    Resolve resolve)
{
    auto it = cache.find(typeUrl);
    if (it == cache.end()) {
        // Resolved into a local record, so a failure leaves both the cache and the caller's output
        // untouched. Failures aren't kept: the same URL is resolved again next time.
        Record record;
        const auto status = resolve(&record);
        if (!status.ok()) {
            return status;
        }
        it = cache.emplace(typeUrl, std::move(record)).first;
    }
    *out = it->second;
    return google::protobuf::util::Status();
}

} // namespace

// The factory function returns a resolver the caller owns, which inner_ takes over.
CachingTypeResolver::CachingTypeResolver()
    : inner_(google::protobuf::util::NewTypeResolverForDescriptorPool("type.googleapis.com", google::protobuf::DescriptorPool::generated_pool()))
{
}

google::protobuf::util::Status CachingTypeResolver::ResolveMessageType(const std::string& typeUrl, google::protobuf::Type* type)
{
    return Cached(types_, typeUrl, type, [&](google::protobuf::Type* fresh) { return inner_->ResolveMessageType(typeUrl, fresh); });
}

google::protobuf::util::Status CachingTypeResolver::ResolveEnumType(const std::string& typeUrl, google::protobuf::Enum* enumType)
{
    return Cached(enums_, typeUrl, enumType, [&](google::protobuf::Enum* fresh) { return inner_->ResolveEnumType(typeUrl, fresh); });
}

} // namespace pvwstub
