#pragma once

#include <functional>
#include <string>

namespace engine {

// The device's picture gallery, as its plug-in offers it: one picker at a time, and on newer
// systems a read permission for images. Answers come later, on the main thread.
class IImageGallery {
public:
    // What a pick request is answered with: it runs, it needs the read permission first, or it
    // was refused.
    enum class Permission { Granted, ShouldAsk, Denied };
    // The file the user chose; empty when the pick was cancelled.
    using PickCallback = std::function<void(const std::string& path)>;

    static const char* NameOf(Permission permission)
    {
        switch (permission) {
        case Permission::Granted: return "Granted";
        case Permission::ShouldAsk: return "ShouldAsk";
        case Permission::Denied: return "Denied";
        }
        return "Denied";
    }

    virtual ~IImageGallery() = default;

    // A picker is open and has not answered yet.
    virtual bool IsPickerBusy() const = 0;
    // Opens the picker for one file of the MIME type under the title; when the answer is
    // Granted, `picked` is called later with the choice.
    virtual Permission PickImage(const std::string& title, const std::string& mimeType, PickCallback picked) = 0;
    virtual void RequestReadImagesPermission(std::function<void(Permission)> answer) = 0;
};

} // namespace engine
