#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AppUpdateInfo {
    bool update_available = false;
    std::optional<int> staleness_days;
    int priority = 0;
};

struct AppUpdateOptions {
    bool flexible = true;
    bool allow_asset_pack_deletion = false;
};

// The store's in-app update: check, start a (flexible) update, complete it. Errors are the store's error
// names; an empty error means success.
class AppUpdate {
  public:
    using InfoCallback = std::function<void(std::optional<AppUpdateInfo> info, const std::string& error)>;
    using Callback = std::function<void(const std::string& error)>;
    virtual ~AppUpdate() = default;
    virtual void request_app_update_info(InfoCallback done) = 0;
    // Answers when the update's download has ended (or it could not start).
    virtual void start_update(const AppUpdateInfo& info, const AppUpdateOptions& options, Callback done) = 0;
    // Installs a downloaded update, which restarts the app: then `done` never runs.
    virtual void complete_update(Callback done) = 0;
    virtual bool restart_requested() const = 0;
};

}  // namespace platform
