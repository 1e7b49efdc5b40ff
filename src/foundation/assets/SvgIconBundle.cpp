/*
 * Lists a folder's .svg files once and reads their contents later, by name or all together. Load
 * fills two parallel lists, paths and asset names, which the lookup walks by a shared index. Both
 * loading routes go through ReadIcon, which hands the text to SvgXmlParser; the lookup by name
 * logs a failed file, while the bulk load leaves it out without a log line.
 */
#include "foundation/assets/SvgIconBundle.h"
#include "foundation/assets/SvgXmlParser.h"

#include "engine/loop/Awaitables.h"
#include "foundation/logging/AppLogger.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <system_error>

namespace PVA::Core::Utils {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so each char is
               // made unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

SvgIconBundle SvgIconBundle::Load(const std::filesystem::path& folder)
{
    SvgIconBundle bundle;
    bundle.folder_ = folder;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && EqualsIgnoreCase(it->path().extension().string(), ".svg")) {
            files.push_back(it->path());
        }
    }
    // A failure part way through the listing also ends here, and the files found so far are
    // dropped with it.
    if (error) {
        MerrowinLab::Utils::AppLogger::PrintError("Cannot load the icon bundle \"" + folder.string() +
                                                  "\": " + error.message());
        return bundle;
    }
    // Directory iteration has no defined order. Sorting comes before the names are built, so
    // names_[i] and files_[i] describe the same file, which Matches depends on.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    const std::string prefix = "assets/" + folder.filename().string() + "/";
    for (const auto& file : files) {
        bundle.names_.push_back(prefix + file.filename().string());
    }
    bundle.files_ = std::move(files);
    return bundle;
}

bool SvgIconBundle::Matches(std::size_t index, std::string_view name) const
{
    const auto& file = files_[index];
    // For assets/ui/Close.svg, the names "assets/ui/close.svg", "CLOSE.SVG" and "close" all match.
    return EqualsIgnoreCase(names_[index], name) || EqualsIgnoreCase(file.filename().string(), name) ||
           EqualsIgnoreCase(file.stem().string(), name);
}

std::shared_ptr<const engine::SvgIcon> SvgIconBundle::ReadIcon(const std::filesystem::path& file, std::string* error)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened and an empty one both give null with error left as it was; only
    // a refusal by the parser fills it.
    if (!in || text.str().empty()) {
        return nullptr;
    }
    GUI::SvgXmlParser parser(text.str());
    auto icon = parser.GetSprite(file.stem().string());
    if (!icon && error) {
        *error = parser.Error();
    }
    return icon;
}

std::vector<std::shared_ptr<const engine::SvgIcon>> SvgIconBundle::LoadAssetWithSubAssets(std::string_view name) const
{
    std::vector<std::shared_ptr<const engine::SvgIcon>> icons;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (Matches(i, name)) {
            std::string error;
            if (auto icon = ReadIcon(files_[i], &error)) {
                icons.push_back(std::move(icon));
            } else {
                MerrowinLab::Utils::AppLogger::PrintError("Cannot read the icon \"" + files_[i].string() + "\"" +
                                                          (error.empty() ? std::string() : ": " + error));
            }
        }
    }
    return icons;
}

std::shared_ptr<const engine::SvgIcon> SvgIconBundle::Tintable(const std::shared_ptr<const engine::SvgIcon>& icon)
{
    if (!icon) {
        return nullptr;
    }
    auto white = std::make_shared<engine::SvgIcon>(*icon);
    // Offset 4 puts the attribute right after the tag name, ahead of the existing attributes, and
    // shapes inside inherit it. One fill= anywhere in the document, even on a single shape, leaves
    // the copy as it was.
    if (const auto root = white->document.find("<svg"); root != std::string::npos && white->document.find("fill=") == std::string::npos) {
        white->document.insert(root + 4, " fill=\"#FFFFFF\"");
    }
    return white;
}

engine::Task<std::vector<std::shared_ptr<const engine::SvgIcon>>> SvgIconBundle::LoadAllAssetsAsync() const
{
    // The worker gets its own copy of the paths, so it does not touch the bundle from another
    // thread. Skipped files shorten the result, so its indexes need not match GetAllAssetNames.
    auto read = std::async(std::launch::async, [files = files_] {
        std::vector<std::shared_ptr<const engine::SvgIcon>> icons;
        for (const auto& file : files) {
            if (auto icon = ReadIcon(file)) {
                icons.push_back(std::move(icon));
            }
        }
        return icons;
    });
    co_await engine::WaitUntil(
        [&read] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return read.get();
}

} // namespace PVA::Core::Utils
