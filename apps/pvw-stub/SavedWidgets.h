#pragma once

#include "TcpMessage.pb.h"

#include <mutex>
#include <string>
#include <vector>

namespace pvwstub {

// The widgets the app saved (request 9), kept as the desktop keeps them: a saved widget replaces
// the one of its uid in the layouts sent later, its gateways merged into the stored ones (a
// deletion record removes one, a gateway without uid is given one); a widget the app deleted is
// left out of them. Any thread.
class SavedWidgets {
public:
    using Message = Pavox::Network::Proto::TcpMessage;

    void Keep(const Message::LayoutInfo& saved);
    // The widget of that uid is gone from every layout sent later.
    void Delete(const std::string& widgetUid);
    // Puts the saved widgets into a layout of the same uid, and takes the deleted ones out.
    void MergeInto(Message::LayoutInfo& layout) const;
    std::size_t Count() const;

private:
    struct Saved {
        std::string LayoutUid;
        Message::WidgetInfo Widget;
    };
    static void Merge(const Message::WidgetInfo& saved, Message::WidgetInfo& stored);

    mutable std::mutex mutex_;
    std::vector<Saved> saved_;
    std::vector<std::string> deleted_;
    int nextGateway_ = 1;
};

} // namespace pvwstub
