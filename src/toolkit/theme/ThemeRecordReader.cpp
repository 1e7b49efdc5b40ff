/*
 * Reads the field types that need more than a plain conversion: commands, view template keys and
 * icons. The first two are checked or completed on the spot, while icons go through a cache and an
 * icon bundle that live as long as the reader.
 */
#include "toolkit/theme/ThemeRecordReader.h"

#include "toolkit/theme/ThemeTemplateKeys.h"

namespace PVA::GUI {

void ThemeRecordReader::Read(const Installers::SettingsReader& in, Network::ActionCommandParser::ActionCommand& value)
{
    value.Name = in.Field("Name").Text();
    value.Value = in.Field("Value").Text();
    Read(in.Field("CommandType"), value.CommandType);
    // A record that names its command without a type means the named command's type.
    if (value.CommandType == Network::ActionCommandParser::CommandType::None) {
        value.CommandType = Network::ActionCommandParser::ParseCommandName(value.Name);
    }
}

void ThemeRecordReader::Read(const Installers::SettingsReader& in, ThemeTemplate& value)
{
    value.Key = in.Text();
    // An empty key means no template and is accepted without a lookup.
    if (value.IsSet() && !ThemeTemplateKeys::Contains(value.Key)) {
        in.Fail("names the unknown view template \"" + value.Key + "\"");
    }
}

void ThemeRecordReader::Read(const Installers::SettingsReader& in, Icon& value)
{
    const std::string name = in.Text();
    if (name.empty()) {
        value = nullptr;
        return;
    }
    if (const auto found = icons_.find(name); found != icons_.end()) {
        value = found->second;
        return;
    }
    // The bundle is loaded at the first icon name, so files that name no icons do not touch the
    // icons folder.
    if (!bundle_) {
        bundle_ = Core::Utils::SvgIconBundle::Load(iconsFolder_);
    }
    const auto loaded = bundle_->LoadAssetWithSubAssets(name);
    if (loaded.empty()) {
        in.Fail("names the missing icon \"" + name + "\"");
    }
    // Relies on Fail not returning, since front() needs a non-empty list.
    value = loaded.front();
    // Later fields with the same name share this icon, which outlives the reader through its
    // shared_ptr.
    icons_.emplace(name, value);
}

} // namespace PVA::GUI
