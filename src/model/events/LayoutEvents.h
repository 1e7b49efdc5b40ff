#pragma once

// Layout and widget events.

#include "foundation/events/EventBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace NetworkCore {
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Signals {

// Ask for the active layout again.
class LayoutRefreshEvent : public MerrowinLab::Events::EventBase<LayoutRefreshEvent> {};

// The payload of SaveLayoutEvent.
struct SaveLayoutEventSignalData {
    std::shared_ptr<PVA::Core::Models::ILayout> Layout;
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
};

// The edited widget of a layout is saved.
class SaveLayoutEvent : public MerrowinLab::Events::EventBase<SaveLayoutEvent, SaveLayoutEventSignalData> {
public:
    using SignalData = SaveLayoutEventSignalData;
};

// Redraw the layout paginator.
class RefreshLayoutPaginatorEvent : public MerrowinLab::Events::EventBase<RefreshLayoutPaginatorEvent> {};

// A new widget was made.
class WidgetCreatedEvent : public MerrowinLab::Events::EventBase<WidgetCreatedEvent, std::shared_ptr<PVA::Core::Models::IWidget>> {};

// The payload of WidgetDeleteEvent.
struct WidgetDeleteEventSignalData {
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
};

// Delete a widget.
class WidgetDeleteEvent : public MerrowinLab::Events::EventBase<WidgetDeleteEvent, WidgetDeleteEventSignalData> {
public:
    using SignalData = WidgetDeleteEventSignalData;
};

// The payload of WidgetLoadEvent.
struct WidgetLoadEventSignalData {
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
};

// Load a widget.
class WidgetLoadEvent : public MerrowinLab::Events::EventBase<WidgetLoadEvent, WidgetLoadEventSignalData> {
public:
    using SignalData = WidgetLoadEventSignalData;
};

// The payload of WidgetSelectedEvent.
struct WidgetSelectedEventSignalData {
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
    std::int32_t Index = 0;
};

// A widget was selected.
class WidgetSelectedEvent : public MerrowinLab::Events::EventBase<WidgetSelectedEvent, WidgetSelectedEventSignalData> {
public:
    using SignalData = WidgetSelectedEventSignalData;
};

// The payload of WidgetUidChangedEvent.
struct WidgetUidChangedEventSignalData {
    std::string OldUid;
    std::string NewUid;
    std::shared_ptr<NetworkCore::WidgetInfo> NewWidget;
};

// A widget got a new uid.
class WidgetUidChangedEvent : public MerrowinLab::Events::EventBase<WidgetUidChangedEvent, WidgetUidChangedEventSignalData> {
public:
    using SignalData = WidgetUidChangedEventSignalData;
};

// The payload of WidgetHiddenChangeEvent.
struct WidgetHiddenChangeEventSignalData {
    std::shared_ptr<PVA::Core::Models::ILayout> Layout;
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
    bool IsHidden = false;

    WidgetHiddenChangeEventSignalData() = default;
    WidgetHiddenChangeEventSignalData(std::shared_ptr<PVA::Core::Models::ILayout> layout, std::shared_ptr<PVA::Core::Models::IWidget> widget, bool isHidden) : Layout(std::move(layout)), Widget(std::move(widget)), IsHidden(std::move(isHidden)) {}
};

// A widget's hidden flag changed.
class WidgetHiddenChangeEvent : public MerrowinLab::Events::EventBase<WidgetHiddenChangeEvent, WidgetHiddenChangeEventSignalData> {
public:
    using SignalData = WidgetHiddenChangeEventSignalData;
};

} // namespace PVA::Core::Signals

namespace PVA::Core {

// The payload of LayoutActiveWidgetChangedEvent.
struct LayoutActiveWidgetChangedEventData {
    std::string ActiveWidgetUid;
    std::string PreviousWidgetUid;
    std::shared_ptr<PVA::Core::Models::ILayout> Layout;
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;

    LayoutActiveWidgetChangedEventData() = default;
    LayoutActiveWidgetChangedEventData(std::string activeWidgetUid, std::string previousWidgetUid, std::shared_ptr<PVA::Core::Models::ILayout> layout, std::shared_ptr<PVA::Core::Models::IWidget> widget) : ActiveWidgetUid(std::move(activeWidgetUid)), PreviousWidgetUid(std::move(previousWidgetUid)), Layout(std::move(layout)), Widget(std::move(widget)) {}
};

// The layout landed on a widget (Widget is the new active one).
class LayoutActiveWidgetChangedEvent : public MerrowinLab::Events::EventBase<LayoutActiveWidgetChangedEvent, LayoutActiveWidgetChangedEventData> {
public:
    using Data = LayoutActiveWidgetChangedEventData;
};

// The payload of WidgetNameChangedEvent.
struct WidgetNameChangedEventData {
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
    std::string OldName;
};

// A widget was renamed.
class WidgetNameChangedEvent : public MerrowinLab::Events::EventBase<WidgetNameChangedEvent, WidgetNameChangedEventData> {
public:
    using Data = WidgetNameChangedEventData;
};

} // namespace PVA::Core
