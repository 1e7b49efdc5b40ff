#pragma once

#include "TcpMessage.pb.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pvwstub {

// The widgets the app saved (request 9), kept as the desktop keeps them: a saved widget replaces
// the one of its uid in the layouts sent later, its gateways merged into the stored ones (a
// deletion record removes one, a gateway without uid is given one); a widget the app deleted is
// left out of them. The control values pushed since are kept too, up to a bound: a layout sent
// later carries the latest of each value it has. Any thread.
class SavedWidgets {
public:
    using Message = Pavox::Network::Proto::TcpMessage;
    using Values = google::protobuf::RepeatedPtrField<Message::ControlParamInfo>;

    void Keep(const Message::LayoutInfo& saved);
    void KeepValues(const Values& pushed);
    // The widget of that uid is gone from every layout sent later.
    void Delete(const std::string& widgetUid);
    // Puts the saved widgets and the pushed values into a layout of the same uid, and takes the
    // deleted widgets out.
    void MergeInto(Message::LayoutInfo& layout) const;
    std::size_t Count() const;

private:
    struct Saved {
        std::string LayoutUid;
        Message::WidgetInfo Widget;
    };
    static void Merge(const Message::WidgetInfo& saved, Message::WidgetInfo& stored);
    // Each value replaces the one of its control and parameter, or is added.
    static void MergeValues(const Values& values, Values& into);

    // A flood of distinct values keeps the first ones; a kept value is still replaced.
    static constexpr std::size_t MaxPushedValues = 1024;

    mutable std::mutex mutex_;
    std::vector<Saved> saved_;
    // By layout, widget, control and parameter uid.
    std::map<std::array<std::string, 4>, Message::ControlParamInfo> pushed_;
    std::vector<std::string> deleted_;
    int nextGateway_ = 1;
};

} // namespace pvwstub
