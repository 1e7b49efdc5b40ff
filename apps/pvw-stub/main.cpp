// pvw-stub: the stand-in desktop server (or, with --client, the demo's small client).
#include "CatalogueUids.h"
#include "StubClient.h"
#include "StubServer.h"
#include "StubStorage.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Written to standard error, which keeps standard output for the request log and the client's
// output.
void Usage()
{
    std::cerr << "usage: pvw-stub [--client] [--bind ADDRESS] [--port N] [--discovery-port N] [--answer-port N]\n"
                 "                [--relay-port N] [--no-relay] [--no-discovery] [--name TEXT] [--data DIR] [--log FILE]\n"
                 "                [--keys FILE] [--catalogue FILE] [--code CONNECTION_CODE] [--timeout SECONDS]\n"
                 "                [--sample NAME] [--refresh-sample NAME] [--screenshots DIR] [--grant-editing] [--grant-all]\n"
                 "                [--shared-widgets] [--desktop-presets] [--silent-presets] [--refuse-saves REASON] [--no-layout-after-edit]\n"
                 "                [--no-layout-after-save] [--late-edit-access SECONDS] [--late-saves COUNT]\n"
                 "                [--late-save-answer SECONDS] [--layout-during-edit SECONDS] [--cut-handshakes-for SECONDS]\n"
                 "  --grant-editing  the user may modify widgets: edit access is given, saves are kept and\n"
                 "                   the saved layout is sent back\n"
                 "  --grant-all      as --grant-editing, and the user may also view, create and delete widgets\n"
                 "  --shared-widgets  every widget was shared with the user, who may unsubscribe from it\n"
                 "  --refresh-sample NAME  a refresh is answered with samples/NAME.json of the data folder\n"
                 "  --cut-handshakes-for  close every link on its handshake, unanswered, for that long after\n"
                 "                   the start, then answer as usual\n"
                 "  --desktop-presets  offer the desktop's own control presets of presets.json in the data folder\n"
                 "  --silent-presets  the preset request is never answered\n"
                 "  --refuse-saves REASON  with either grant, every save is refused with REASON and not kept\n"
                 "  --no-layout-after-edit  the layout is not sent again when the app ends an edit\n"
                 "  --no-layout-after-save  a save is confirmed without the layout sent again\n"
                 "  --late-edit-access SECONDS  with either grant, edit access is given that long after it was asked\n"
                 "  --late-save-answer SECONDS  a save is answered (and the layout sent with it) that long after it came\n"
                 "  --late-saves COUNT  only the first COUNT saves of a link are answered late\n"
                 "  --layout-during-edit SECONDS  with either grant, the layout is sent again unasked that long after\n"
                 "                   an edit access was given (the --refresh-sample one, when given)\n";
}

// A whole number from `min` to `max`, nothing before or after it.
int Whole(const std::string& option, const std::string& text, int min, int max)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces and takes no plus sign. "12x" stops at the x, so ptr is not the
    // end; empty text and a number too large for int set ec. All of these are refused like a value
    // out of range.
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        throw std::invalid_argument(option + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not '"
            + text + "'");
    }
    return value;
}

// The range check comes before the cast, so no port is cut short: 65536 is refused rather than
// becoming 0. Port 0 is allowed and asks for a free one.
std::uint16_t Port(const std::string& option, const std::string& text) { return static_cast<std::uint16_t>(Whole(option, text, 0, 65535)); }

} // namespace

// Reads the options, checks the files they name, then runs either the client or the server until a
// signal. It returns 0 when the server is stopped by a signal, 1 for an exception, 2 for an
// unknown option, and the client's own result with --client.
int main(int argc, char** argv)
{
    pvwstub::StubSettings settings;
    settings.DataDir = PVW_STUB_DATA_DIR;
    // Worked out before the options are read, so --data moves the data folder but not this file;
    // --keys does that. The catalogue path likewise changes only with --catalogue.
    std::filesystem::path keysFile = settings.DataDir / "connection_keys.json";
    std::filesystem::path catalogueFile = PVW_STUB_CATALOGUE;
    bool client = false;
    int timeoutSeconds = 15;
    int cutSeconds = 0;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Captures i by reference and moves it on, so the loop does not read the value as an
            // option. The next argument is taken whatever it looks like: "--name --client" sets
            // the name to "--client". Call it once per option, and only in the branch that needs a
            // value.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) {
                    throw std::invalid_argument(arg + " needs a value");
                }
                return argv[++i];
            };
            // When an option is repeated, the last value wins. --grant-all also sets GrantEditing,
            // because the wider rights build on it. The options for delays and late saves start at
            // 1, since 0 already has its own meaning in the settings and is what leaving the
            // option out gives.
            if (arg == "--client") client = true;
            else if (arg == "--bind") settings.BindAddress = value();
            else if (arg == "--port") settings.TcpPort = Port(arg, value());
            else if (arg == "--discovery-port") settings.DiscoveryPort = Port(arg, value());
            else if (arg == "--answer-port") settings.AnswerPort = Port(arg, value());
            else if (arg == "--relay-port") settings.RelayPort = Port(arg, value());
            else if (arg == "--no-relay") settings.EnableRelay = false;
            else if (arg == "--no-discovery") settings.EnableDiscovery = false;
            else if (arg == "--name") settings.ServerName = value();
            else if (arg == "--data") settings.DataDir = value();
            else if (arg == "--log") settings.LogPath = value();
            else if (arg == "--keys") keysFile = value();
            else if (arg == "--catalogue") catalogueFile = value();
            else if (arg == "--code") settings.ConnectionCode = value();
            else if (arg == "--sample") settings.Sample = value();
            else if (arg == "--refresh-sample") settings.RefreshSample = value();
            else if (arg == "--screenshots") settings.ScreenshotDir = value();
            else if (arg == "--grant-editing") settings.GrantEditing = true;
            else if (arg == "--grant-all") settings.GrantEditing = settings.GrantAllRights = true;
            else if (arg == "--shared-widgets") settings.SharedWidgets = true;
            else if (arg == "--desktop-presets") settings.DesktopPresets = true;
            else if (arg == "--silent-presets") settings.SilentOnPresets = true;
            else if (arg == "--refuse-saves") settings.RefuseSaves = value();
            else if (arg == "--no-layout-after-edit") settings.LayoutAfterEditEnd = false;
            else if (arg == "--no-layout-after-save") settings.LayoutAfterSave = false;
            else if (arg == "--late-edit-access") settings.LateEditAccess = std::chrono::seconds(Whole(arg, value(), 1, 3600));
            else if (arg == "--late-save-answer") settings.LateSaveAnswer = std::chrono::seconds(Whole(arg, value(), 1, 3600));
            else if (arg == "--late-saves") settings.LateSaves = Whole(arg, value(), 1, 1000);
            else if (arg == "--layout-during-edit") settings.LayoutDuringEdit = std::chrono::seconds(Whole(arg, value(), 1, 3600));
            else if (arg == "--timeout") timeoutSeconds = Whole(arg, value(), 1, 86400);
            else if (arg == "--cut-handshakes-for") cutSeconds = Whole(arg, value(), 1, 86400);
            else {
                // Only an unknown option prints the usage text. A missing or bad value throws
                // instead, and ends with a one-line message and exit code 1.
                Usage();
                return 2;
            }
        }
        // Needed in both modes: without a readable key file neither the client nor the server
        // starts.
        std::ifstream keys(keysFile);
        if (!keys) {
            throw std::invalid_argument("cannot read the connection key settings " + keysFile.string());
        }
        std::stringstream text;
        text << keys.rdbuf();
        settings.Keys = NetworkCore::ConnectionKeySettings::FromJson(text.str());

        // The app and the stand-in desktop share one catalogue; say what the data gets wrong.
        for (const auto& unknown : pvwstub::CatalogueUids::Load(catalogueFile).UnknownIn(settings.DataDir)) {
            // Only a warning; the program goes on with entries the catalogue does not know.
            std::cerr << "pvw-stub: not in the macrotype catalogue: " << unknown << "\n";
        }
        for (const auto* sample : {&settings.Sample, &settings.RefreshSample}) {
            // An empty name means the option was not given. The name is checked before the path is
            // built, so one with a slash or a dot never reaches the file system. "demo" needs
            // samples/demo.json in the data folder, while "../demo" is refused by its name alone.
            // This runs for the client too.
            if (!sample->empty() && (!pvwstub::StubStorage::IsPlainName(*sample) || !std::filesystem::exists(settings.DataDir / "samples" / (*sample + ".json")))) {
                throw std::invalid_argument("no sample layout " + *sample + " in " + (settings.DataDir / "samples").string());
            }
        }
        if (client) {
            // Leaves before the signals are blocked below.
            return pvwstub::RunClient(settings, std::chrono::seconds(timeoutSeconds), std::cout);
        }
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // sigwait and sigtimedwait need the signals blocked, or their default action would end the
        // process. It has to happen before the server is built, because new threads inherit the
        // mask of the thread that creates them; a thread without it could take the signal instead.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        pvwstub::StubServer server(settings);
        // TCP, discovery and relay ports are asked of the server, not read from the settings,
        // because a setting of 0 does not tell which port was bound.
        std::cerr << "pvw-stub: \"" << settings.ServerName << "\" on " << settings.BindAddress << " tcp " << server.TcpPort()
                  << ", discovery " << server.DiscoveryPort() << ", relay " << server.RelayPort() << std::endl;
        if (cutSeconds > 0) {
            // A desktop that cuts every link before Ready for a while, then answers as usual.
            server.SetCutHandshake(true);
            std::cerr << "pvw-stub: cutting every link on its handshake for " << cutSeconds << " s" << std::endl;
            const timespec wait{static_cast<time_t>(cutSeconds), 0};
            // Serves as the waiting time and the stop check in one. A signal returns its number,
            // so Ctrl+C during the wait ends the program at once; when the time runs out the
            // result is -1 and handshakes are turned on again. With --cut-handshakes-for 10, a
            // stop after 3 s does not wait out the other 7.
            if (sigtimedwait(&signals, nullptr, &wait) >= 0) {
                std::cerr << "pvw-stub: stopping" << std::endl;
                // Returning destroys the server, as the normal end below does.
                return 0;
            }
            server.SetCutHandshake(false);
            std::cerr << "pvw-stub: handshakes are answered again" << std::endl;
        }
        int received = 0;
        // Blocks the main thread until SIGINT or SIGTERM. The server is a local of this block, so
        // it lives exactly as long as this wait and is destroyed on return. A signal that came in
        // since the mask was set is still pending and ends the wait at once.
        sigwait(&signals, &received);
        std::cerr << "pvw-stub: stopping" << std::endl;
        return 0;
    } catch (const std::exception& error) {
        // Catches failures from option parsing, file checks, the client and the server's
        // construction alike, so each ends in one line on standard error. Objects built inside the
        // try block are already destroyed here.
        std::cerr << "pvw-stub: " << error.what() << "\n";
        return 1;
    }
}
