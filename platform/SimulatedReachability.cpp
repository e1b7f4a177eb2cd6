/*
 * Derives the network state from settings_.online and writes to that same field, so a change shows
 * at the next query; online is reported as a local area network.
 */
#include "platform/SimulatedReachability.h"

#include "engine/Trace.h"

namespace platform {

NetworkReachability SimulatedReachability::internet_reachability() {
    auto r = settings_.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                              : NetworkReachability::NotReachable;
    engine::Trace::current().record("reachability", "internet_reachability", to_string(r));
    return r;
}

void SimulatedReachability::set_online(bool online) {
    settings_.online = online;
    engine::Trace::current().record("reachability", "set_online", online);
}

}  // namespace platform
