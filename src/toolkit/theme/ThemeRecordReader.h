#pragma once

#include "engine/scene/SvgIcon.h"
#include "foundation/assets/SvgIconBundle.h"
#include "foundation/settings/SettingsReader.h"
#include "model/values/ValueSettings.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeAssets.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace PVA::GUI {

template <class T>
concept ThemeRecord = requires(T& record) { record.VisitFields([](const char*, auto&) {}); };

// Fills authored records from a settings file through their field lists. Every field is
// required; the settings reader names the file and the field path of anything missing or malformed.
class ThemeRecordReader {
public:
    using Icon = std::shared_ptr<const engine::SvgIcon>;

    // Reads the file's root object into the installer's record fields. Icons named by records are
    // loaded from the icons folder beside the settings folder.
    template <ThemeRecord Installer>
    static void Load(const std::filesystem::path& file, Installer& installer)
    {
        ThemeRecordReader reader(file.parent_path().parent_path() / "icons");
        reader.Read(Installers::SettingsReader::Open(file), installer);
    }

    explicit ThemeRecordReader(std::filesystem::path iconsFolder) : iconsFolder_(std::move(iconsFolder)) {}

    template <ThemeRecord T>
    void Read(const Installers::SettingsReader& in, T& record)
    {
        record.VisitFields([&](const char* name, auto& field) { Read(in.Field(name), field); });
    }
    template <class T>
    void Read(const Installers::SettingsReader& in, std::vector<T>& items)
    {
        items.clear();
        for (const Installers::SettingsReader& item : in.Items()) {
            Read(item, items.emplace_back());
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    void Read(const Installers::SettingsReader& in, E& value)
    {
        if constexpr (MerrowinLab::ReflectedEnum<E>) {
            value = in.Enum<E>();
        } else {
            value = static_cast<E>(in.Int());
        }
    }
    void Read(const Installers::SettingsReader& in, float& value) { value = in.Float(); }
    void Read(const Installers::SettingsReader& in, std::int32_t& value) { value = in.Int(); }
    void Read(const Installers::SettingsReader& in, bool& value) { value = in.Bool(); }
    void Read(const Installers::SettingsReader& in, std::string& value) { value = in.Text(); }
    void Read(const Installers::SettingsReader& in, engine::Color& value) { value = in.Color(); }
    void Read(const Installers::SettingsReader& in, Core::Models::GSize& value) { value = Core::Models::ReadGSize(in); }
    void Read(const Installers::SettingsReader& in, engine::Vector2& value) { value = in.Vector2(); }
    void Read(const Installers::SettingsReader& in, engine::RectOffset& value) { value = in.RectOffset(); }
    void Read(const Installers::SettingsReader& in, ThemeSprite& value) { value.Key = in.Text(); }
    void Read(const Installers::SettingsReader& in, ThemeFont& value) { value.Key = in.Text(); }
    // Empty, or one of ThemeTemplateKeys.
    void Read(const Installers::SettingsReader& in, ThemeTemplate& value);
    void Read(const Installers::SettingsReader& in, Network::ActionCommandParser::ActionCommand& value);
    // An icon by name, loaded once per reader; an empty name is no icon.
    void Read(const Installers::SettingsReader& in, Icon& value);

private:
    std::filesystem::path iconsFolder_;
    std::optional<Core::Utils::SvgIconBundle> bundle_;
    std::map<std::string, Icon, std::less<>> icons_;
};

} // namespace PVA::GUI
