#pragma once

// A gallery plug-in that answers as a test tells it: the answer to each pick request, the
// permission answer, and the picks it has been asked for, answered when the test says.
#include "engine/device/IImageGallery.h"
#include "foundation/android/AndroidBridge.h"

#include <functional>
#include <string>
#include <vector>

namespace pva_test {

class ScriptedGallery final : public engine::IImageGallery {
public:
    ScriptedGallery() { PVA::Core::AndroidBridge::SetGallery(this); }
    ~ScriptedGallery() override { PVA::Core::AndroidBridge::SetGallery(nullptr); }
    ScriptedGallery(const ScriptedGallery&) = delete;
    ScriptedGallery& operator=(const ScriptedGallery&) = delete;

    bool IsPickerBusy() const override { return !open.empty(); }
    Permission PickImage(const std::string& title, const std::string& mimeType, PickCallback picked) override
    {
        titles.push_back(title + "|" + mimeType);
        const auto answer = answers.empty() ? Permission::Granted : answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        if (answer == Permission::Granted) {
            open.push_back(std::move(picked));
        }
        return answer;
    }
    void RequestReadImagesPermission(std::function<void(Permission)> answer) override { permissionRequests.push_back(std::move(answer)); }

    // The user chooses `path` in the oldest open picker.
    void Choose(const std::string& path)
    {
        auto picked = open.front();
        open.erase(open.begin());
        picked(path);
    }

    // The answers to the coming pick requests, in turn; Granted once they run out.
    std::vector<Permission> answers;
    std::vector<std::string> titles;
    std::vector<PickCallback> open;
    std::vector<std::function<void(Permission)>> permissionRequests;
};

} // namespace pva_test
