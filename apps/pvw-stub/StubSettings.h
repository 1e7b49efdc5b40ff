#pragma once

#include "RequestLogLimits.h"

#include "link/manager/ConnectionKeySettings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace pvwstub {

// Every port defaults to the protocol's number; tests pass free ephemeral ports (0 binds one).
struct StubSettings {
    std::string BindAddress = "127.0.0.1";
    std::uint16_t TcpPort = 25565;
    std::uint16_t DiscoveryPort = 9050;
    std::uint16_t AnswerPort = 9051;   // where discovery answers go, on the asking host
    std::uint16_t RelayPort = 25566;
    bool EnableDiscovery = true;
    bool EnableRelay = true;
    // Ends in the free mark "#0": a desktop with no phone linked announces itself so.
    std::string ServerName = "PVW Stub#0";
    std::string AppVersionPVW = "stub-1.0";
    std::filesystem::path DataDir;      // answers/<code>.json and on_connect/*.json
    // When set, samples/<Sample>.json is sent on connect instead of on_connect/*.json.
    std::string Sample;
    // When set, a refresh is answered with the layouts of samples/<RefreshSample>.json: a desktop
    // whose layout changed (or turned bad) since the app connected.
    std::string RefreshSample;
    // Grants the user the right to edit on connecting, edit access to every widget asked for, and
    // accepts every save and sends the layout again, as a desktop whose user may edit does.
    bool GrantEditing = false;
    // With GrantEditing: the user may also view, create and delete widgets, as an owner's desktop grants.
    bool GrantAllRights = false;
    // The widgets were shared with the user by someone else: each may be unsubscribed from.
    bool SharedWidgets = false;
    // With GrantEditing: every save is refused with this reason, nothing of it kept; empty: accepted.
    std::string RefuseSaves;
    // Sends the layout again when the app ends an edit; off: a desktop that does not.
    bool LayoutAfterEditEnd = true;
    // Sends the layout again with its confirmation of a save; off: a desktop that only confirms it.
    bool LayoutAfterSave = true;
    // With GrantEditing: edit access is answered that long after it was asked for; 0: at once.
    std::chrono::seconds LateEditAccess{0};
    // A save is answered (and its layout sent) that long after it came; 0: at once.
    std::chrono::seconds LateSaveAnswer{0};
    // Only the first that many saves of a link are answered late; 0: every one.
    int LateSaves = 0;
    // With GrantEditing: that long after it gave an edit access the desktop sends its layout
    // again unasked (the refresh sample's, when set: one changed while the user edits); 0: never.
    std::chrono::seconds LayoutDuringEdit{0};
    // Answers the app's request for a widget (a turned phone asks for the widget of the new
    // orientation) with the layout again; off: the caller sends the answer when it chooses.
    bool LayoutForWidgetRequest = true;
    // The desktop's own control presets, presets.json of DataDir, offered before the app made any.
    bool DesktopPresets = false;
    // The preset request goes unanswered, as a desktop that never answers it.
    bool SilentOnPresets = false;
    std::filesystem::path LogPath;      // one JSON line per request; empty: standard output
    std::filesystem::path ScreenshotDir; // widget screenshots as JPEG files; empty: not written
    NetworkCore::ConnectionKeySettings Keys;
    std::string ConnectionCode;         // the relay accepts the key of this code
    std::int32_t MaxFrameLength = 64 * 1024 * 1024;
    // A link that has not completed the handshake (or sent its relay key) by then is dropped.
    std::chrono::milliseconds HandshakeTimeout{30000};
    // Answers waiting to be written to one link; beyond this the link is not read until they drain.
    std::size_t MaxQueuedReplyBytes = 4 * 1024 * 1024;
    RequestLogLimits RequestLog;
};

} // namespace pvwstub
