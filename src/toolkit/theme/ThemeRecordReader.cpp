#include "toolkit/theme/ThemeRecordReader.h"

#include "toolkit/theme/ThemeTemplateKeys.h"

namespace PVA::GUI {

void ThemeRecordReader::Read(const Installers::SettingsReader& in, Network::ActionCommandParser::ActionCommand& value)
{
    value.Name = in.Field("Name").Text();
    value.Value = in.Field("Value").Text();
    Read(in.Field("CommandType"), value.CommandType);
}

void ThemeRecordReader::Read(const Installers::SettingsReader& in, ThemeTemplate& value)
{
    value.Key = in.Text();
    if (value.IsSet() && !ThemeTemplateKeys::Contains(value.Key)) {
        in.Fail("names the unknown view template \"" + value.Key + "\"");
    }
}

} // namespace PVA::GUI
