#pragma once

#include "engine/loop/Task.h"
#include "engine/scene/SvgIcon.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Utils {

// A bundle of vector icons: the .svg files of one folder. Asset names are "assets/<folder>/<file>"
// in file-name order; an asset is found by its whole name, its file name or its file name without
// the extension, ignoring case. The documents are read when asked for.
class SvgIconBundle {
public:
    SvgIconBundle() = default;
    // An empty bundle, with an error log line, when the folder cannot be listed.
    static SvgIconBundle Load(const std::filesystem::path& folder);

    const std::vector<std::string>& GetAllAssetNames() const { return names_; }
    // The icons of the assets of that name (none when there is no such asset or its file cannot be read).
    std::vector<std::shared_ptr<const engine::SvgIcon>> LoadAssetWithSubAssets(std::string_view name) const;
    // Reads every icon on a worker thread and completes on the main thread. Needs a current Scheduler.
    engine::Task<std::vector<std::shared_ptr<const engine::SvgIcon>>> LoadAllAssetsAsync() const;
    // A copy painted white where the document sets no fill: the shipped icons are black shapes and
    // the renderer multiplies by the tint, so only a white shape shows the tint. Null stays null.
    static std::shared_ptr<const engine::SvgIcon> Tintable(const std::shared_ptr<const engine::SvgIcon>& icon);

private:
    // None when the file cannot be read or its document is refused; `error` then says why.
    static std::shared_ptr<const engine::SvgIcon> ReadIcon(const std::filesystem::path& file, std::string* error = nullptr);
    bool Matches(std::size_t index, std::string_view name) const;

    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::vector<std::filesystem::path> files_;
};

} // namespace PVA::Core::Utils
