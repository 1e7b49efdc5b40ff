#pragma once

namespace engine {
class Container;
} // namespace engine

namespace PVA::Installers {

// The dropdown layer's sheets: the info sheet of an entity, the about sheet and the widget's
// description editor, each with its state.
class InfoSheetMenus {
public:
    static void Bind(engine::Container& container);
};

} // namespace PVA::Installers
