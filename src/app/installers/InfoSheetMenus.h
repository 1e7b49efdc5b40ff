#pragma once

namespace engine {
class Container;
} // namespace engine

namespace PVA::Installers {

// The dropdown layer's sheets: the info sheet of an entity and the about sheet, each with its
// state.
class InfoSheetMenus {
public:
    static void Bind(engine::Container& container);
};

} // namespace PVA::Installers
