/*
 * Names each reachability state as fixed text.
 */
#include "platform/Reachability.h"

namespace platform {

const char* to_string(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "not_reachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier_data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local_area";
    }
    // Reached only by a value outside the enum, which then reads as offline.
    return "not_reachable";
}

}  // namespace platform
