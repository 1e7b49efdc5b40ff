#pragma once

#include "foundation/events/catalogue/PopupType.h"

#include <functional>
#include <map>

namespace PVA::GUI {

class PopupView;

// The popup views, one per popup type, each made from its type's template on first request and
// kept for the app's life.
class PopupViewsPool {
public:
    using Template = std::function<PopupView&()>;

    explicit PopupViewsPool(std::map<Core::Signals::PopupType, Template> templates) : templates_(std::move(templates)) {}

    // The view of that type made so far, else a new one from its template; none without a template.
    PopupView* Get(Core::Signals::PopupType type);

private:
    std::map<Core::Signals::PopupType, Template> templates_;
    std::map<Core::Signals::PopupType, PopupView*> views_;
};

} // namespace PVA::GUI
