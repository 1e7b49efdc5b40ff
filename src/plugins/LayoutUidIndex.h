#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

// A layout's widgets by uid and, per widget, its controls by uid: built once (the controls of a
// widget when first asked for), then looked up, where walking the tree for each lookup costs the
// size of the layout every time. A uid gives what a walk would meet first (the layout's first
// widget of that uid; the widget's first control in depth-first order, none for the widget's own
// uid). It holds what it indexed: the layout must not gain or lose widgets or controls while the
// index is used. Main thread.
class LayoutUidIndex {
public:
    explicit LayoutUidIndex(std::shared_ptr<Core::Models::ILayout> layout);

    const std::shared_ptr<Core::Models::ILayout>& Layout() const { return layout_; }
    std::shared_ptr<Core::Models::IWidget> Widget(const std::string& uid) const;
    std::shared_ptr<Core::Models::ControlModel> Control(const Core::Models::IWidget& widget, const std::string& uid);

private:
    using Controls = std::unordered_map<std::string, std::shared_ptr<Core::Models::ControlModel>>;

    std::shared_ptr<Core::Models::ILayout> layout_;
    std::unordered_map<std::string, std::shared_ptr<Core::Models::IWidget>> widgets_;
    std::unordered_map<const Core::Models::IWidget*, Controls> controls_;
};

} // namespace PVA::Network
