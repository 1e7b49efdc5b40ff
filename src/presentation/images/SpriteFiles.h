#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

// The pictures of the GUI settings' image list as sprites: a file of the shipped images folder,
// named as the list names it, read and decoded once and kept. Main thread only.
class SpriteFiles {
public:
    SpriteFiles(Core::Services::ILogger* logger, std::filesystem::path folder) : logger_(logger), folder_(std::move(folder)) {}

    // None for a name that is not a plain file name (it would leave the folder) and for a file that
    // cannot be read or decoded; the failure is logged once.
    std::shared_ptr<engine::Sprite> Get(const std::string& file);

private:
    Core::Services::ILogger* logger_;
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded_;
};

} // namespace PVA::GUI
