#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {

// The widgets the layout editor works on, reached through its static instance. The editor
// implements it; without an editor no widget is being edited.
class IEditedWidgetSource : public Controllers::Singleton<IEditedWidgetSource> {
public:
    virtual ~IEditedWidgetSource() = default;

    // The widget of the editor's current widget facade; none when the editor shows no widget.
    virtual std::shared_ptr<Models::IWidget> EditorCurrentWidget() const = 0;
    // The temporary widget of the preset editing state; none outside it.
    virtual std::shared_ptr<Models::IWidget> PresetEditWidget() const = 0;
};

} // namespace PVA::Core
