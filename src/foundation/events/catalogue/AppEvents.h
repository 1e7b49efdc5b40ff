#pragma once

// App, device and platform events.

#include "engine/log/LogLevel.h"
#include "engine/scene/Color.h"
#include "foundation/events/EventBase.h"
#include "foundation/utils/EnumTraits.h"
#include "foundation/events/catalogue/AndroidNativeUiElement.h"
#include "foundation/events/catalogue/AndroidNativeUiElementAttribute.h"
#include "foundation/events/catalogue/ApplicationStateType.h"
#include "foundation/utils/TypeIdentity.h"
#include "foundation/app/ApplicationOrientation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GestureRecognizer;
} // namespace engine

namespace PVA::Core::Signals {

// The payload of AppStateChangedEvent.
struct AppStateChangedEventSignalData {
    PVA::Core::States::ApplicationStateType CurrentAppState{};
    PVA::Core::States::ApplicationStateType PreveAppState{};

    AppStateChangedEventSignalData() = default;
    AppStateChangedEventSignalData(PVA::Core::States::ApplicationStateType currentAppState, PVA::Core::States::ApplicationStateType preveAppState) : CurrentAppState(std::move(currentAppState)), PreveAppState(std::move(preveAppState)) {}
};

// The app's lifecycle state switched.
class AppStateChangedEvent : public MerrowinLab::Events::EventBase<AppStateChangedEvent, AppStateChangedEventSignalData> {
public:
    using SignalData = AppStateChangedEventSignalData;
};

// The payload of AppOrientationStateChangedEvent.
struct AppOrientationStateChangedEventSignalData {
    PVA::Core::States::ApplicationOrientation Orientation{};
    PVA::Core::States::ApplicationOrientation PreviousOrientation{};

    AppOrientationStateChangedEventSignalData() = default;
    AppOrientationStateChangedEventSignalData(PVA::Core::States::ApplicationOrientation orientation, PVA::Core::States::ApplicationOrientation previousOrientation) : Orientation(std::move(orientation)), PreviousOrientation(std::move(previousOrientation)) {}
};

// The screen orientation the app works in changed.
class AppOrientationStateChangedEvent : public MerrowinLab::Events::EventBase<AppOrientationStateChangedEvent, AppOrientationStateChangedEventSignalData> {
public:
    using SignalData = AppOrientationStateChangedEventSignalData;
};

// The device's back key was released.
class DeviceBackButtonClickEvent : public MerrowinLab::Events::EventBase<DeviceBackButtonClickEvent> {};

// The payload of PreloaderStartedEvent.
struct PreloaderStartedEventSignalData {
    const MerrowinLab::Utils::TypeIdentity* Type = nullptr;

    PreloaderStartedEventSignalData() = default;
    explicit PreloaderStartedEventSignalData(const MerrowinLab::Utils::TypeIdentity* type) : Type(std::move(type)) {}
};

// A loading indicator started; Type is its concrete class.
class PreloaderStartedEvent : public MerrowinLab::Events::EventBase<PreloaderStartedEvent, PreloaderStartedEventSignalData> {
public:
    using SignalData = PreloaderStartedEventSignalData;
};

// The payload of PreloaderEndedEvent.
struct PreloaderEndedEventSignalData {
    const MerrowinLab::Utils::TypeIdentity* Type = nullptr;

    PreloaderEndedEventSignalData() = default;
    explicit PreloaderEndedEventSignalData(const MerrowinLab::Utils::TypeIdentity* type) : Type(std::move(type)) {}
};

// A loading indicator ended; Type is its concrete class.
class PreloaderEndedEvent : public MerrowinLab::Events::EventBase<PreloaderEndedEvent, PreloaderEndedEventSignalData> {
public:
    using SignalData = PreloaderEndedEventSignalData;
};

// The payload of LogMessageToFtpEvent.
struct LogMessageToFtpEventSignalData {
    std::string Condition;
    std::string StackTrace;
    engine::LogLevel Type{};
};

// A log entry to forward.
class LogMessageToFtpEvent : public MerrowinLab::Events::EventBase<LogMessageToFtpEvent, LogMessageToFtpEventSignalData> {
public:
    using SignalData = LogMessageToFtpEventSignalData;
};

// The kind of gesture a GlobalInputEvent reports.
enum class GlobalInputEventGestureType : std::int32_t {
    None = 0,
    TapDown = 1,
    TapUp = 2,
    Press = 3,
    ZoomIn = 4,
    ZoomOut = 5,
    ZoomBegin = 6,
    ZoomEnd = 7,
    Pan = 8,
    PanStart = 9,
    PanEnd = 10,
    PanFailed = 11,
    Rotate = 12,
    SwipeLeft = 13,
    SwipeRight = 14,
    SwipeUp = 15,
    SwipeDown = 16,
    VerticalScroll = 17,
    HorizontalScroll = 18,
    Drag = 19,
};

// The payload of GlobalInputEvent.
struct GlobalInputEventSignalData {
    GlobalInputEventGestureType Type{};
    std::shared_ptr<engine::GestureRecognizer> Gesture;

};

// A gesture on the editor or view surface. The payload is a value record: a handler that takes it by value works on its own copy.
class GlobalInputEvent : public MerrowinLab::Events::EventBase<GlobalInputEvent, GlobalInputEventSignalData> {
public:
    using SignalData = GlobalInputEventSignalData;
    using GestureType = GlobalInputEventGestureType;
};

} // namespace PVA::Core::Signals

namespace PVA::Core {

// The on-screen keyboard was shown (true) or hidden (false).
class VirtualKeyboardVisibilityChangedEvent : public MerrowinLab::Events::EventBase<VirtualKeyboardVisibilityChangedEvent, bool> {};

// The payload of ChangeNativeAndroidUiEvent.
struct ChangeNativeAndroidUiEventSignalData {
    AndroidNativeUiElement Element{};
    AndroidNativeUiElementAttribute Attribute{};
    engine::Color Color{0, 0, 0, 0};
    bool Show = false;
};

// Change a system bar's colour or visibility.
class ChangeNativeAndroidUiEvent : public MerrowinLab::Events::EventBase<ChangeNativeAndroidUiEvent, ChangeNativeAndroidUiEventSignalData> {
public:
    using SignalData = ChangeNativeAndroidUiEventSignalData;
};

// The newest app version the desktop reports.
class LatestAppVersionReceivedEvent : public MerrowinLab::Events::EventBase<LatestAppVersionReceivedEvent, std::string> {};

// The device's IP address as the native side reports it; never empty.
class NativeDeviceIpAddressReceivedEvent : public MerrowinLab::Events::EventBase<NativeDeviceIpAddressReceivedEvent, std::string> {};

} // namespace PVA::Core

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::GlobalInputEventGestureType> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::GlobalInputEventGestureType>, 20> Members{{
        {PVA::Core::Signals::GlobalInputEventGestureType::None, "None"},
        {PVA::Core::Signals::GlobalInputEventGestureType::TapDown, "TapDown"},
        {PVA::Core::Signals::GlobalInputEventGestureType::TapUp, "TapUp"},
        {PVA::Core::Signals::GlobalInputEventGestureType::Press, "Press"},
        {PVA::Core::Signals::GlobalInputEventGestureType::ZoomIn, "ZoomIn"},
        {PVA::Core::Signals::GlobalInputEventGestureType::ZoomOut, "ZoomOut"},
        {PVA::Core::Signals::GlobalInputEventGestureType::ZoomBegin, "ZoomBegin"},
        {PVA::Core::Signals::GlobalInputEventGestureType::ZoomEnd, "ZoomEnd"},
        {PVA::Core::Signals::GlobalInputEventGestureType::Pan, "Pan"},
        {PVA::Core::Signals::GlobalInputEventGestureType::PanStart, "PanStart"},
        {PVA::Core::Signals::GlobalInputEventGestureType::PanEnd, "PanEnd"},
        {PVA::Core::Signals::GlobalInputEventGestureType::PanFailed, "PanFailed"},
        {PVA::Core::Signals::GlobalInputEventGestureType::Rotate, "Rotate"},
        {PVA::Core::Signals::GlobalInputEventGestureType::SwipeLeft, "SwipeLeft"},
        {PVA::Core::Signals::GlobalInputEventGestureType::SwipeRight, "SwipeRight"},
        {PVA::Core::Signals::GlobalInputEventGestureType::SwipeUp, "SwipeUp"},
        {PVA::Core::Signals::GlobalInputEventGestureType::SwipeDown, "SwipeDown"},
        {PVA::Core::Signals::GlobalInputEventGestureType::VerticalScroll, "VerticalScroll"},
        {PVA::Core::Signals::GlobalInputEventGestureType::HorizontalScroll, "HorizontalScroll"},
        {PVA::Core::Signals::GlobalInputEventGestureType::Drag, "Drag"},
    }};
};
