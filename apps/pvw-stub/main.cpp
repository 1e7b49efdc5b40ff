// pvw-stub: the stand-in desktop server (or, with --client, the demo's small client).
#include "CatalogueUids.h"
#include "StubClient.h"
#include "StubServer.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void Usage()
{
    std::cerr << "usage: pvw-stub [--client] [--bind ADDRESS] [--port N] [--discovery-port N] [--answer-port N]\n"
                 "                [--relay-port N] [--no-relay] [--no-discovery] [--name TEXT] [--data DIR] [--log FILE]\n"
                 "                [--keys FILE] [--catalogue FILE] [--code CONNECTION_CODE] [--timeout SECONDS]\n";
}

std::uint16_t Port(const std::string& text)
{
    const int port = std::stoi(text);
    if (port < 0 || port > 65535) {
        throw std::out_of_range("port " + text);
    }
    return static_cast<std::uint16_t>(port);
}

} // namespace

int main(int argc, char** argv)
{
    pvwstub::StubSettings settings;
    settings.DataDir = PVW_STUB_DATA_DIR;
    std::filesystem::path keysFile = settings.DataDir / "connection_keys.json";
    std::filesystem::path catalogueFile = PVW_STUB_CATALOGUE;
    bool client = false;
    int timeoutSeconds = 15;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) {
                    throw std::invalid_argument(arg + " needs a value");
                }
                return argv[++i];
            };
            if (arg == "--client") client = true;
            else if (arg == "--bind") settings.BindAddress = value();
            else if (arg == "--port") settings.TcpPort = Port(value());
            else if (arg == "--discovery-port") settings.DiscoveryPort = Port(value());
            else if (arg == "--answer-port") settings.AnswerPort = Port(value());
            else if (arg == "--relay-port") settings.RelayPort = Port(value());
            else if (arg == "--no-relay") settings.EnableRelay = false;
            else if (arg == "--no-discovery") settings.EnableDiscovery = false;
            else if (arg == "--name") settings.ServerName = value();
            else if (arg == "--data") settings.DataDir = value();
            else if (arg == "--log") settings.LogPath = value();
            else if (arg == "--keys") keysFile = value();
            else if (arg == "--catalogue") catalogueFile = value();
            else if (arg == "--code") settings.ConnectionCode = value();
            else if (arg == "--timeout") timeoutSeconds = std::stoi(value());
            else {
                Usage();
                return 2;
            }
        }
        std::ifstream keys(keysFile);
        if (!keys) {
            throw std::invalid_argument("cannot read the connection key settings " + keysFile.string());
        }
        std::stringstream text;
        text << keys.rdbuf();
        settings.Keys = NetworkCore::ConnectionKeySettings::FromJson(text.str());

        // The app and the stand-in desktop share one catalogue; say what the data gets wrong.
        for (const auto& unknown : pvwstub::CatalogueUids::Load(catalogueFile).UnknownIn(settings.DataDir)) {
            std::cerr << "pvw-stub: not in the macrotype catalogue: " << unknown << "\n";
        }
        if (client) {
            return pvwstub::RunClient(settings, std::chrono::seconds(timeoutSeconds), std::cout);
        }
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        pvwstub::StubServer server(settings);
        std::cerr << "pvw-stub: \"" << settings.ServerName << "\" on " << settings.BindAddress << " tcp " << server.TcpPort()
                  << ", discovery " << server.DiscoveryPort() << ", relay " << server.RelayPort() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        std::cerr << "pvw-stub: stopping" << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pvw-stub: " << error.what() << "\n";
        return 1;
    }
}
