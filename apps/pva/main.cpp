// The PVA app: composes what exists, runs the main loop and tears down in order.
#include "AppHost.h"
#include "Options.h"

#include "engine/scene/HeapTuning.h"

#include <csignal>
#include <exception>
#include <iostream>

namespace {

pva_app::AppHost* g_host = nullptr;

extern "C" void OnStopSignal(int)
{
    if (g_host) {
        g_host->Stop();  // an atomic store: safe in a signal handler
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::TuneHeapForSceneChurn();
    const auto parsed = pva_app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "pva: " << parsed.error << "\n" << pva_app::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << pva_app::Usage();
        return 0;
    }

    try {
        pva_app::AppHost host(parsed.options);
        g_host = &host;
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        host.Run();
        g_host = nullptr;
        if (parsed.options.screenshot && !host.SaveScreenshot(*parsed.options.screenshot)) {
            return 1;
        }
    } catch (const std::exception& e) {
        g_host = nullptr;
        std::cerr << "pva: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
