/*
 * Posts an attachment's bytes to the upload address and reports either the uid found in the JSON
 * answer or an error text. LoadAttachmentAsync rejects empty content and passes the rest to
 * UploadAssetTempFileAsync, which checks the address and the client before posting. Refusals go
 * through Fail, which answers from the scheduler instead of inside the call.
 */
#include "network/analytics/RemoteServerAssetUploader.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "network/analytics/RequestPostData.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {
namespace {

// The uid of an accepted upload: {"result": 1, "response": {"uid": "...", "result": "..."}}.
std::optional<std::string> AcceptedUid(const std::string& body)
{
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in nullopt.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    // The contains test has to come first, as operator[] on a const json needs an existing key. A
    // result of 0 or of "1" as text is refused.
    if (!json.is_object() || !json.contains("result") || !json["result"].is_number_integer() || json["result"].get<std::int64_t>() != 1) {
        return std::nullopt;
    }
    const auto response = json.find("response");
    if (response == json.end() || !response->is_object()) {
        return std::nullopt;
    }
    const auto uid = response->find("uid");
    if (uid == response->end() || !uid->is_string() || uid->get<std::string>().empty()) {
        return std::nullopt;
    }
    return uid->get<std::string>();
}

} // namespace

// Copies the address, so the settings may go afterwards; the scheduler is kept by reference and
// must outlive the uploader.
RemoteServerAssetUploader::RemoteServerAssetUploader(engine::Scheduler& scheduler, const RemoteServerSettings& settings)
    : scheduler_(scheduler), uploadUrl_(settings.UploadUrl)
{
    client_.emplace(scheduler, settings.RequestTimeout);
}

void RemoteServerAssetUploader::LoadAttachmentAsync(const AttachmentInfo& attachment, Done done)
{
    if (attachment.GetContent().empty()) {
        Fail(std::move(done), "SetAsset: Empty asset content!");
        return;
    }
    UploadAssetTempFileAsync(attachment.GetContent(), std::move(done));
}

void RemoteServerAssetUploader::UploadAssetTempFileAsync(const std::vector<std::uint8_t>& bytes, Done done)
{
    if (uploadUrl_.empty()) {
        Fail(std::move(done), "UploadAssetTempFile: no upload address set");
        return;
    }
    // client_ is empty after Dispose. Busy is asked beforehand because a refused PostMultipart
    // would never call done.
    if (!client_ || client_->Busy()) {
        Fail(std::move(done), "UploadAssetTempFile: the uploader is busy or disposed");
        return;
    }
    client_->PostMultipart(uploadUrl_, RequestPostData::CreateUpload(bytes), [done](const HttpResponse& response) {
        if (response.failure != HttpResponse::Failure::None) {
            done(Result{std::nullopt, "UploadAssetTempFile: HttpRequest failed: " + response.error});
        } else if (!response.IsSuccessStatusCode()) {
            // Status and body go to the log; the caller's error carries the reason phrase alone.
            MerrowinLab::Utils::AppLogger::Print("UploadAssetTempFile: HttpRequest failed: " + std::to_string(response.status) + ", "
                                                 + response.reason + ", Response: " + response.body);
            done(Result{std::nullopt, "UploadAssetTempFile: HttpRequest failed: " + response.reason});
        } else if (auto uid = AcceptedUid(response.body)) {
            done(Result{std::move(uid), ""});
        } else {
            done(Result{std::nullopt, "UploadAssetTempFile: Failed to parse response: " + response.body});
        }
    });
}

// Destroying the uploader drops failures still waiting. Dispose leaves alive_ alone, so they still
// arrive after it.
void RemoteServerAssetUploader::Fail(Done done, std::string error)
{
    // Failures reach the caller later, as an answer would.
    scheduler_.Post([alive = std::weak_ptr<bool>(alive_), done = std::move(done), error = std::move(error)] {
        if (const auto flag = alive.lock(); flag && *flag) {
            done(Result{std::nullopt, error});
        }
    });
}

} // namespace PVA::Network
