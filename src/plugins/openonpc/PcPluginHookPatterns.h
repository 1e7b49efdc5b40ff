#pragma once

namespace PVA::Network {

// The open-on-PC patterns, character for character, compiled case-insensitive.
struct PcPluginHookPatterns {
    // A Windows or Unix path: drive, share, relative or rooted, then separated names.
    static constexpr const char* Path = R"re((^([a-z]|[A-Z]):(?=\\(?![\0-\37<>:"/\\|?*])|\/(?![\0-\37<>:"/\\|?*])|$)|^\\(?=[\\\/][^\0-\37<>:"/\\|?*]+)|^(?=(\\|\/)$)|^\.(?=(\\|\/)$)|^\.\.(?=(\\|\/)$)|^(?=(\\|\/)[^\0-\37<>:"/\\|?*]+)|^\.(?=(\\|\/)[^\0-\37<>:"/\\|?*]+)|^\.\.(?=(\\|\/)[^\0-\37<>:"/\\|?*]+))((\\|\/)[^\0-\37<>:"/\\|?*]+|(\\|\/)$)*()$)re";
    // A text that ends in an extension.
    static constexpr const char* Extension = R"re((\.[^\/\\:*?"<>|]+)$)re";
    // A path or a bare file name, then ".exe" or ".bat", then optional parameters.
    static constexpr const char* Application = R"re((((^([a-z]|[A-Z]):(?=\\(?![\0-\37<>:"/\\|?*])|\/(?![\0-\37<>:"/\\|?*])|$)|^\\(?=[\\\/][^\0-\37<>:"/\\|?*]+)|^(?=(\\|\/)$)|^\.(?=(\\|\/)$)|^\.\.(?=(\\|\/)$)|^(?=(\\|\/)[^\0-\37<>:"/\\|?*]+)|^\.(?=(\\|\/)[^\0-\37<>:"/\\|?*]+)|^\.\.(?=(\\|\/)[^\0-\37<>:"/\\|?*]+))((\\|\/)[^\0-\37<>:"/\\|?*]+|(\\|\/)$)*())|(^([a-z]|[A-Z]|( )|\(|\)|-|\.)*))(\.(exe|bat))(( )(.*))?$)re";
};

} // namespace PVA::Network
