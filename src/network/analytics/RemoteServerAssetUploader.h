#pragma once

#include "network/analytics/HttpClient.h"
#include "network/analytics/RemoteServerSettings.h"
#include "network/analytics/SupportMessage.h"

#include <functional>
#include <optional>
#include <string>

namespace PVA::Network {

// Uploads support attachments to the upload endpoint; the answer names the stored file's uid.
class RemoteServerAssetUploader {
public:
    // The uid, or the failure's text.
    struct Result {
        std::optional<std::string> uid;
        std::string error;
    };
    using Done = std::function<void(const Result&)>;

    RemoteServerAssetUploader(engine::Scheduler& scheduler, const RemoteServerSettings& settings);

    void LoadAttachmentAsync(const AttachmentInfo& attachment, Done done);
    void UploadAssetTempFileAsync(const std::vector<std::uint8_t>& bytes, Done done);
    // Drops the client; a post under way is cancelled and its answer dropped.
    void Dispose() { client_.reset(); }

private:
    void Fail(Done done, std::string error);

    engine::Scheduler& scheduler_;
    std::string uploadUrl_;
    std::optional<HttpClient> client_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
