#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/dialogs/IDialogSessionController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Network {
class RemoteServer;
} // namespace PVA::Network

namespace PVA::GUI {

class DialogMenuStateController;
class ImagesFromGalleryCollection;
struct LoadTextureResult;
class SupportMessageDialogMenuView;
class SupportMessageSender;

// The support dialog's wiring for one opening: the attachments (at most seven, each under 4 MB,
// each picture once), the message's checks and its hand-over to the web API client.
class SupportDialogMenuController final : public IDialogSessionController {
public:
    // Asks the platform for an image; the picked file's path, or nothing when cancelled.
    using PickImage = std::function<void(std::function<void(std::optional<std::filesystem::path>)> picked)>;

    static constexpr std::size_t MaxImages = 7;
    static constexpr std::int32_t MaxImageMegabytes = 4;
    static constexpr float OrientationTimeout = 0.5F;
    static constexpr const char* TooManyText = "You can attach up to 7 images";
    static constexpr const char* TooLargeText = "Max image size is 3 MB";
    static constexpr const char* SameImageText = "Same image already exist";
    static constexpr const char* NoGalleryText = "No image gallery on this device";

    // The device's gallery as the attach button's picker; none while the device has no gallery.
    static PickImage GalleryPicker();

    SupportDialogMenuController(SupportMessageDialogMenuView& view, DialogMenuStateController& dialogs, Network::RemoteServer* server, PickImage pickImage);
    ~SupportDialogMenuController() override;
    // The message whose post has not succeeded yet, if any.
    bool HasUnsentMessage() const { return unsent_.has_value(); }

    void Start() override;
    void Stop() override;
    void OnAttachImageButtonPress();
    void OnImageInGallerySelected(const std::filesystem::path& file);
    void OnImageArrived(const LoadTextureResult& image);
    void OnAcceptSendMessage(const std::string& message, const std::string& email);
    void OnCancel();
    const ImagesFromGalleryCollection* Images() const { return images_.get(); }
    SupportMessageDialogMenuView& View() const { return view_; }

private:
    void Exit();
    void DropSendingSystem();
    void OnSendingCompleted(bool sent);

    // The message handed to the web API, kept until it is taken: a failed post gives it back to
    // the next opening instead of losing it.
    struct Draft {
        std::string message;
        std::string email;
    };

    SupportMessageDialogMenuView& view_;
    DialogMenuStateController& dialogs_;
    Network::RemoteServer* server_;
    PickImage pickImage_;
    std::unique_ptr<ImagesFromGalleryCollection> images_;
    std::unique_ptr<SupportMessageSender> sender_;
    engine::Subscription attachments_;
    // A pick answered after this opening ended finds nothing to add to.
    std::shared_ptr<bool> opening_;
    std::optional<Draft> unsent_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
