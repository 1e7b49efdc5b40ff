/*
 * Tries the pick first and lets the gallery's answer decide what follows: ShouldAsk leads to a
 * permission request, whose callback starts the pick a second time once the permission is granted.
 */
#include "shell/iconpicker/ImageFromGallerySelector.h"

#include "engine/device/IImageGallery.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/PlatformInfo.h"

namespace PVA::GUI {

namespace {

using Permission = engine::IImageGallery::Permission;

void LogAnswer(Permission answer) { MerrowinLab::Utils::AppLogger::Print(std::string("Permission result: ") + engine::IImageGallery::NameOf(answer)); }

} // namespace

void ImageFromGallerySelector::Request() const
{
    auto* gallery = Core::AndroidBridge::Gallery();
    if (gallery == nullptr || gallery->IsPickerBusy()) {
        return;
    }
    // The pick is started before any check of the system's level, because the answer matters from
    // PermissionApiLevel on: at level 30 the method ends below whatever the gallery answered.
    const auto answer = gallery->PickImage(Title, MimeType, picked_);
    if (Core::States::PlatformInfo::GetSDKLevel() < PermissionApiLevel) {
        return; // older systems pick without a permission of their own
    }
    switch (answer) {
    case Permission::Granted: return;
    case Permission::ShouldAsk:
        // The callback is captured by copy and not through this, so the selector may be gone when
        // the answer arrives.
        gallery->RequestReadImagesPermission([picked = picked_](Permission permission) {
            // Looked up again: the answer comes later.
            if (auto* later = Core::AndroidBridge::Gallery(); later != nullptr && permission == Permission::Granted) {
                later->PickImage(Title, MimeType, picked);
            }
            LogAnswer(Permission::ShouldAsk);
        });
        return;
    default: LogAnswer(answer); return;
    }
}

} // namespace PVA::GUI
