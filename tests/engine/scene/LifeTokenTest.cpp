#include "engine/scene/Handle.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

struct Tracked : engine::LifeTracked {};

// More than a thread keeps at hand and gives back at once, so the shared list is used both ways.
constexpr int Many = 300;

TEST(LifeTokenTest, ATokenOfAnEndedLifeStaysDeadWhileItsSlotServesNewObjects)
{
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    std::vector<engine::ObjectHandle> old;
    for (int i = 0; i < Many; ++i) {
        old.push_back(scene.CreateObject("old").GetHandle());
    }
    for (const auto& handle : old) {
        scene.DestroyImmediate(*handle.Get());
    }
    std::vector<engine::ObjectHandle> fresh;
    for (int i = 0; i < Many; ++i) {
        fresh.push_back(scene.CreateObject("new").GetHandle());
    }
    for (int i = 0; i < Many; ++i) {
        EXPECT_FALSE(old[i].Alive()) << i;
        EXPECT_EQ(old[i].Get(), nullptr) << i;
        ASSERT_TRUE(fresh[i].Alive()) << i;
        EXPECT_EQ(fresh[i]->Name(), "new");
    }
}

TEST(LifeTokenTest, EveryLiveObjectHasALifeOfItsOwnAcrossThreads)
{
    // Made on other threads and ended here: their slots come back on this thread and serve the
    // objects made after, while the objects still alive keep theirs.
    std::vector<std::unique_ptr<Tracked>> made(4 * Many);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&made, t] {
            for (int i = 0; i < Many; ++i) {
                made[t * Many + i] = std::make_unique<Tracked>();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::vector<engine::LifeToken> ended;
    for (std::size_t i = 0; i < made.size(); i += 2) {
        ended.push_back(made[i]->Token());
        made[i].reset();
    }
    for (int i = 0; i < Many; ++i) {
        made.push_back(std::make_unique<Tracked>());
    }
    // A copy starts a life of its own.
    made.push_back(std::make_unique<Tracked>(*made.back()));

    std::vector<engine::LifeToken> live;
    for (const auto& object : made) {
        if (object) {
            EXPECT_TRUE(object->Alive());
            live.push_back(object->Token());
        }
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_TRUE(live[i].Alive()) << i;
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            ASSERT_FALSE(live[i] == live[j]) << i << " and " << j << " share a life";
        }
    }
    for (const auto& token : ended) {
        EXPECT_FALSE(token.Alive());
    }
    EXPECT_EQ(live.size(), 3u * Many + 1);
    EXPECT_FALSE(engine::LifeToken().Alive()) << "a token of nothing";
}

} // namespace
