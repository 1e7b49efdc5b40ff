/*
 * Builds the ordered field lists for analytics events, support messages and uploads. The first two
 * start with fixed fields and end with the device description, laid out for the form in question.
 * File parts are named after a hash of their bytes.
 */
#include "network/analytics/RequestPostData.h"

#include "foundation/utils/Md5Utils.h"
#include "network/analytics/RemoteServerSettings.h"

namespace PVA::Network {
namespace {

FormPart FilePart(const std::vector<std::uint8_t>& bytes)
{
    // The string serves as a byte buffer, zero bytes included. Equal contents get equal names; the
    // attachment's own name is not used.
    return {"file", std::string(bytes.begin(), bytes.end()), RequestPostData::AttachmentFileName(bytes)};
}

void Append(MultipartForm& form, MultipartForm more)
{
    // more is this function's own copy, so its strings can be moved out.
    form.insert(form.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

std::string RequestPostData::AttachmentFileName(const std::vector<std::uint8_t>& bytes)
{
    return MerrowinLab::Md5Utils::ComputeMD5Hex(bytes) + ".zip";
}

MultipartForm RequestPostData::CreateContentAnalytics(
    const std::string& eventUid, const RemoteServerSettings& settings, const AnalyticsData::Device& device)
{
    // The empty third member means no file name, which makes each of these a plain field.
    MultipartForm form{{"login", settings.AnalyticsLogin, {}}, {"auth_key", settings.AnalyticsApiKey, {}}, {"act", "RequestDevice", {}},
        {"Request_id", "1000", {}}, {"EventPVAUID", eventUid, {}}, {"EventPVAInfo", "", {}}};
    Append(form, AnalyticsData::Describe(device, AnalyticsData::Form::Analytics));
    return form;
}

MultipartForm RequestPostData::CreateContent(const SupportMessage& message, const AttachmentInfo& attachment, const AnalyticsData::Device& device)
{
    MultipartForm form{{"act", "RequestDevice", {}}, {"file_id", "", {}}, {"Request_id", "1001", {}}};
    if (!attachment.GetContent().empty()) {
        form.push_back(FilePart(attachment.GetContent()));
    }
    Append(form, {{"SupportRequestSubject", "", {}}, {"SupportRequestBody", message.Message, {}}, {"SupportRequestCustomerName", "", {}},
                     {"SupportRequestCustomerEmail", message.Email, {}}});
    Append(form, AnalyticsData::Describe(device, AnalyticsData::Form::Support));
    return form;
}

MultipartForm RequestPostData::CreateUpload(const std::vector<std::uint8_t>& bytes)
{
    // Adds the file part even when bytes is empty; LoadAttachmentAsync filters that case earlier.
    return {{"act", "uploadSupportRequestAttachmentFile", {}}, {"file_id", "", {}}, FilePart(bytes)};
}

} // namespace PVA::Network
