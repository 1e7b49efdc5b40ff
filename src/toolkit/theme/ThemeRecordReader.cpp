#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

void ThemeRecordReader::Read(const Installers::SettingsReader& in, Network::ActionCommandParser::ActionCommand& value)
{
    value.Name = in.Field("Name").Text();
    value.Value = in.Field("Value").Text();
    Read(in.Field("CommandType"), value.CommandType);
}

} // namespace PVA::GUI
