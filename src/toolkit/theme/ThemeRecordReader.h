#pragma once

#include "foundation/settings/SettingsReader.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeAssets.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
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
    // Reads the file's root object into the installer's record fields.
    template <ThemeRecord Installer>
    static void Load(const std::filesystem::path& file, Installer& installer)
    {
        Read(Installers::SettingsReader::Open(file), installer);
    }

    template <ThemeRecord T>
    static void Read(const Installers::SettingsReader& in, T& record)
    {
        record.VisitFields([&in](const char* name, auto& field) { Read(in.Field(name), field); });
    }
    template <class T>
    static void Read(const Installers::SettingsReader& in, std::vector<T>& items)
    {
        items.clear();
        for (const Installers::SettingsReader& item : in.Items()) {
            Read(item, items.emplace_back());
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    static void Read(const Installers::SettingsReader& in, E& value)
    {
        if constexpr (MerrowinLab::ReflectedEnum<E>) {
            value = in.Enum<E>();
        } else {
            value = static_cast<E>(in.Int());
        }
    }
    static void Read(const Installers::SettingsReader& in, float& value) { value = in.Float(); }
    static void Read(const Installers::SettingsReader& in, std::int32_t& value) { value = in.Int(); }
    static void Read(const Installers::SettingsReader& in, bool& value) { value = in.Bool(); }
    static void Read(const Installers::SettingsReader& in, std::string& value) { value = in.Text(); }
    static void Read(const Installers::SettingsReader& in, engine::Color& value) { value = in.Color(); }
    static void Read(const Installers::SettingsReader& in, Core::Models::GSize& value) { value = in.GSize(); }
    static void Read(const Installers::SettingsReader& in, engine::Vector2& value) { value = in.Vector2(); }
    static void Read(const Installers::SettingsReader& in, engine::RectOffset& value) { value = in.RectOffset(); }
    static void Read(const Installers::SettingsReader& in, ThemeSprite& value) { value.Key = in.Text(); }
    static void Read(const Installers::SettingsReader& in, ThemeFont& value) { value.Key = in.Text(); }
    // Empty, or one of ThemeTemplateKeys.
    static void Read(const Installers::SettingsReader& in, ThemeTemplate& value);
    static void Read(const Installers::SettingsReader& in, Network::ActionCommandParser::ActionCommand& value);
};

} // namespace PVA::GUI
