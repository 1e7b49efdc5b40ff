#pragma once

#include "network/analytics/AnalyticsData.h"
#include "network/analytics/HttpClient.h"
#include "network/analytics/SupportMessage.h"

#include <string>

namespace PVA::Network {

struct RemoteServerSettings;

// The multipart forms of the web API and the upload endpoint.
class RequestPostData {
public:
    static MultipartForm CreateContentAnalytics(const std::string& eventUid, const RemoteServerSettings& settings, const AnalyticsData::Device& device);
    // Without a file part when the attachment has no bytes: a message without pictures still goes.
    static MultipartForm CreateContent(const SupportMessage& message, const AttachmentInfo& attachment, const AnalyticsData::Device& device);
    static MultipartForm CreateUpload(const std::vector<std::uint8_t>& bytes);
    // The lower-case hexadecimal MD5 of the bytes and ".zip".
    static std::string AttachmentFileName(const std::vector<std::uint8_t>& bytes);
};

} // namespace PVA::Network
