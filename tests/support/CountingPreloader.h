/*
 * Hands out a fresh id for each started indicator and keeps it in a set until End erases it, so
 * IsLoading stays true while one start is unended.
 */
#pragma once

#include "foundation/preload/IPreloader.h"

#include <set>
#include <string>

namespace pva_test {

// Counts the busy indicators that are running.
class CountingPreloader final : public PVA::Core::Services::IPreloader {
public:
    PVA::Core::Services::PreloaderView* View() const override { return nullptr; }
    PVA::Core::Services::PreloaderType GetPreloaderType() const override { return PVA::Core::Services::PreloaderType::GuiGlobal; }
    std::string Start() override
    {
        const auto id = "p" + std::to_string(next++);
        running.insert(id);
        return id;
    }
    std::string StartLocal(engine::SceneObject&, engine::Vector2) override { return Start(); }
    // Ending an unknown or already ended id changes nothing, as erase ignores missing keys.
    void End(const std::string& id) override { running.erase(id); }
    bool IsLoading() const override { return !running.empty(); }
    std::set<std::string> running;
    int next = 0;
};

} // namespace pva_test
