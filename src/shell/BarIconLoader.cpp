#include "shell/BarIconLoader.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Task.h"

#include <chrono>
#include <future>

namespace PVA::GUI {
namespace {

using Cache = std::map<std::string, BarIconLoader::Icon, std::less<>>;

// White shapes, so the tint is the colour on screen.
BarIconLoader::Icon ReadWhite(const Core::Utils::SvgIconBundle& bundle, const std::string& key)
{
    const auto icons = bundle.LoadAssetWithSubAssets(key);
    return icons.empty() ? nullptr : Core::Utils::SvgIconBundle::Whitened(icons.front());
}

engine::Task<> ReadInBackground(std::shared_ptr<const Core::Utils::SvgIconBundle> bundle, std::shared_ptr<Cache> cache,
                                std::string key, engine::CancellationToken token, BarIconLoader::Done done)
{
    auto read = std::async(std::launch::async, [bundle, key] { return ReadWhite(*bundle, key); });
    // Never within the call, even when the read is done before the first wait looks.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([&read] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const auto icon = read.get();
    (*cache)[key] = icon;
    if (!token.IsCancellationRequested() && done) {
        done(icon);
    }
}

} // namespace

BarIconLoader::BarIconLoader(Core::Utils::SvgIconBundle bundle)
    : bundle_(std::make_shared<const Core::Utils::SvgIconBundle>(std::move(bundle))), cache_(std::make_shared<Cache>())
{
}

void BarIconLoader::Load(const std::string& key, engine::CancellationToken token, Done done)
{
    if (const auto found = cache_->find(key); found != cache_->end()) {
        if (done) {
            done(found->second);
        }
        return;
    }
    if (!engine::Scheduler::Current()) {
        // No loop to hand a background read back to (a composition without one): read at once.
        const Icon icon = ReadWhite(*bundle_, key);
        (*cache_)[key] = icon;
        if (done) {
            done(icon);
        }
        return;
    }
    ReadInBackground(bundle_, cache_, key, std::move(token), std::move(done));
}

BarIconLoader::Icon BarIconLoader::Cached(const std::string& key) const
{
    const auto found = cache_->find(key);
    return found == cache_->end() ? nullptr : found->second;
}

} // namespace PVA::GUI
