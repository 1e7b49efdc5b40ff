/*
 * Runs the support dialog from opening to the end of the post. Start creates the image collection
 * and the sender, picked images pass through loading and checks into the collection, and the
 * collection's updates redraw the view's rows. Exit drops both objects, while the draft in unsent_
 * outlives the opening until its post succeeds. Late callbacks are guarded by two tokens: opening_
 * for image picks, alive_ for the post.
 */
#include "menus/dialogs/SupportDialogMenuController.h"

#include "foundation/android/AndroidBridge.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "menus/dialogs/ImagesFromGalleryCollection.h"
#include "menus/dialogs/SupportMessageDialogMenuView.h"
#include "menus/dialogs/SupportMessageSender.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "shell/iconpicker/ImageFromGallerySelector.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/input/UiInputField.h"

namespace PVA::GUI {
namespace {

void Warn(const char* text)
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, text));
}

} // namespace

SupportDialogMenuController::PickImage SupportDialogMenuController::GalleryPicker()
{
    // The gallery is looked up when the picker is made, not at each press. The null picker is what
    // OnAttachImageButtonPress later answers with NoGalleryText.
    if (Core::AndroidBridge::Gallery() == nullptr) {
        return nullptr;
    }
    return [](std::function<void(std::optional<std::filesystem::path>)> picked) {
        ImageFromGallerySelector([picked = std::move(picked)](const std::string& path) {
            // The selector reports no choice as an empty path; callers get an empty optional
            // instead.
            picked(path.empty() ? std::nullopt : std::optional<std::filesystem::path>(path));
        }).Request();
    };
}

SupportDialogMenuController::SupportDialogMenuController(SupportMessageDialogMenuView& view, DialogMenuStateController& dialogs,
                                                         Network::RemoteServer* server, PickImage pickImage)
    : view_(view), dialogs_(dialogs), server_(server), pickImage_(std::move(pickImage))
{
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
SupportDialogMenuController::~SupportDialogMenuController() = default;

void SupportDialogMenuController::Start()
{
    view_.SetSendToSupportCallback([this](const std::string& message, const std::string& email) { OnAcceptSendMessage(message, email); });
    view_.SubscribeToAttachImage([this] { OnAttachImageButtonPress(); });
    view_.SetRemoveAttachmentCallback([this](const std::shared_ptr<AttachmentData>& attachment) {
        // The view keeps this callback after Exit, when images_ is null.
        if (images_) {
            images_->RemoveAttachment(attachment);
        }
    });
    view_.SubscribeToCancel([this] { OnCancel(); });
    images_ = std::make_unique<ImagesFromGalleryCollection>();
    sender_ = std::make_unique<SupportMessageSender>(server_);
    // Replacing the token expires the weak copies held by picks from an earlier opening.
    opening_ = std::make_shared<bool>(true);
    attachments_ = images_->SubscribeToAttachmentsUpdated([this](const ImagesFromGalleryCollection::Images& images) { view_.OnAttachmentsUpdated(images); });
    view_.SetEnabled(true);
    // The draft holds text and address only, so images must be attached again.
    if (unsent_) {
        view_.FillSupportInput(unsent_->message, unsent_->email);
    }
}

void SupportDialogMenuController::Stop()
{
    attachments_ = {};
    view_.ClearSupportInput();
    view_.SetEnabled(false);
}

void SupportDialogMenuController::OnAttachImageButtonPress()
{
    if (!images_) {
        return;
    }
    // Tested before the gallery opens, to spare the user a pick that would be refused.
    if (images_->ImagesCount() >= MaxImages) {
        Warn(TooManyText);
        return;
    }
    if (!pickImage_) {
        Warn(NoGalleryText);
        return;
    }
    pickImage_([this, opening = std::weak_ptr<bool>(opening_)](std::optional<std::filesystem::path> file) {
        // The token is tested before this is used. The controller owns it, so the lock fails after
        // Exit and also once the controller is destroyed.
        if (const auto alive = opening.lock(); alive && file) {
            OnImageInGallerySelected(*file);
        }
    });
}

void SupportDialogMenuController::OnImageInGallerySelected(const std::filesystem::path& file)
{
    // Photos are turned upright from their orientation data before they are attached.
    AssetDataFileHelper::LoadTexture(
        file,
        [this, opening = std::weak_ptr<bool>(opening_)](const LoadTextureResult& image) {
            if (const auto alive = opening.lock()) {
                OnImageArrived(image);
            }
        },
        OrientationTimeout);
}

// The checks run in order and the first that fails ends the pick: a load without a texture
// silently, the others with a toast. Only an image that passes them all reaches the collection.
void SupportDialogMenuController::OnImageArrived(const LoadTextureResult& image)
{
    if (!images_ || !image.Texture) {
        return;
    }
    if (image.FileSizeInMb() >= MaxImageMegabytes) {
        Warn(TooLargeText);
        return;
    }
    if (images_->HasImage(*image.Texture)) {
        Warn(SameImageText);
        return;
    }
    // A pick while the list is full (two picks under way) is refused like the button.
    if (images_->ImagesCount() >= MaxImages) {
        Warn(TooManyText);
        return;
    }
    images_->AddAttachment(image.Texture->name, image.Texture, image.FileSize);
}

void SupportDialogMenuController::OnAcceptSendMessage(const std::string& message, const std::string& email)
{
    if (!sender_ || !images_) {
        return;
    }
    // Guarded by alive_ rather than opening_, because Exit below drops opening_ while the post may
    // still be running.
    const auto done = [this, alive = std::weak_ptr<bool>(alive_)](bool sent) {
        if (alive.lock()) {
            OnSendingCompleted(sent);
        }
    };
    // A refused message leaves the dialog open with its fields and images untouched.
    if (sender_->TrySendMessage(message, email, *images_, done)) {
        unsent_ = Draft{message, email};
        Exit();
    }
}

// A success forgets the draft. After a failure it stays in unsent_; if the user has already typed
// a new message, that text is left alone and the draft waits for the next Start. A non-null
// images_ means an opening has not yet gone through Exit.
void SupportDialogMenuController::OnSendingCompleted(bool sent)
{
    if (sent) {
        unsent_.reset();
    } else if (unsent_ && images_ && view_._supportMessageInput->GetText().empty()) {
        // Open again meanwhile with nothing typed: the message comes back at once.
        view_.FillSupportInput(unsent_->message, unsent_->email);
    }
}

void SupportDialogMenuController::OnCancel() { Exit(); }

void SupportDialogMenuController::Exit()
{
    view_.ClearSupportInput();
    DropSendingSystem();
    dialogs_.SetState(DialogMenuStateType::Default);
}

// The subscription goes before the collection it listens to. With the pointers null, the handlers
// above return early until the next Start.
void SupportDialogMenuController::DropSendingSystem()
{
    attachments_ = {};
    images_.reset();
    sender_.reset();
    opening_.reset();
}

} // namespace PVA::GUI
