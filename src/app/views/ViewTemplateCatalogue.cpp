/*
 * Gathers the view templates into one list and looks them up by name.
 */
#include "app/views/ViewTemplateCatalogue.h"

#include "app/views/DimmerScreenTemplate.h"
#include "app/views/HintViewTemplate.h"
#include "foundation/views/PreloaderTemplates.h"
#include "presentation/rendering/EditorView.h"
#include "presentation/rendering/PVAView.h"
#include "shell/GUIView.h"

#include <vector>

namespace PVA::GUI::Views {

namespace {

std::vector<engine::ViewTemplate> Catalogue()
{
    std::vector<engine::ViewTemplate> all = PreloaderTemplates::All();
    all.push_back(DimmerScreenTemplate::Build());
    all.push_back(HintViewTemplate::Build());
    all.push_back(PVAView::Template());
    all.push_back(EditorView::Template());
    all.push_back(GUIView::Template());
    return all;
}

} // namespace

const engine::ViewTemplate& ViewTemplateCatalogue::Get(std::string_view name)
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const std::vector<engine::ViewTemplate> catalogue = Catalogue();
    // The first match wins, so a preloader template would hide a later one of the same name.
    for (const engine::ViewTemplate& view : catalogue) {
        if (view.name == name) {
            return view;
        }
    }
    throw std::invalid_argument("No view template named \"" + std::string(name) + "\"");
}

} // namespace PVA::GUI::Views
