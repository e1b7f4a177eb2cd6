#pragma once

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
const char* to_string(NetworkReachability reachability);

// Whether the device can reach the internet; the simulation can be switched at run time.
class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual NetworkReachability internet_reachability() = 0;
    bool is_reachable() { return internet_reachability() != NetworkReachability::NotReachable; }
    virtual void set_online(bool online) = 0;
};

}  // namespace platform
