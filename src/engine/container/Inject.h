#pragma once

namespace engine {

// A class built by the container lists its constructor's dependencies, in parameter order:
//
//     class GridController {
//     public:
//         using Inject = engine::Inject<ILogger&, engine::Keyed<ILogger&, LoggerType::Network>, Popup::Factory&>;
//         GridController(ILogger& log, ILogger& networkLog, Popup::Factory& popups);
//     };
//
// `T&` is a required dependency, `T*` an optional one (nullptr when nothing is bound), and
// Keyed<T&, id> / Keyed<T*, id> the binding made WithId(id). `engine::Container&` is the container
// itself. Factory arguments follow the dependencies. A class without `Inject` is built with its
// default constructor (plus factory arguments).
template <class... Dependencies>
struct Inject {};

template <class Dependency, auto Id>
struct Keyed {};

} // namespace engine
