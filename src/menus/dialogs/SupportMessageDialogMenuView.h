#pragma once

#include "menus/dialogs/DialogFormView.h"
#include "menus/dialogs/ImagesFromGalleryCollection.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The support dialog: the optional reply address, the message, the attach button with the
// attachment count, one row per attached image with its remove button, cancel and send. The
// panel grows by a row for every two images.
class SupportMessageDialogMenuView final : public DialogFormView {
public:
    static constexpr const char* _attachmentsDefault = "Attachments 0";

    static SupportMessageDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer);

    void SetSendToSupportCallback(std::function<void(const std::string& message, const std::string& email)> callback);
    void SubscribeToAttachImage(std::function<void()> callback);
    void SetRemoveAttachmentCallback(std::function<void(const std::shared_ptr<AttachmentData>&)> callback) { remove_ = std::move(callback); }
    void OnAttachmentsUpdated(const ImagesFromGalleryCollection::Images& images);
    // Empties both fields and the attachment rows.
    void ClearSupportInput();
    // Puts a message back into the fields.
    void FillSupportInput(const std::string& message, const std::string& email);
    std::size_t AttachmentRows() const { return rows_.size(); }

    UiInputField* _supportMessageInput = nullptr;
    Button* _attachImageButton = nullptr;
    UiLabel* _attachmentsInfo = nullptr;
    engine::SceneObject* _attachmentViewParent = nullptr;

private:
    float baseHeight_ = 0;
    std::function<void(const std::string&, const std::string&)> send_;
    std::function<void(const std::shared_ptr<AttachmentData>&)> remove_;
    std::vector<engine::SceneObject*> rows_;
    std::vector<engine::Subscription> rowClicks_;
    std::vector<engine::Subscription> attach_;
};

} // namespace PVA::GUI
