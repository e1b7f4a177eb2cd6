/*
 * Keeps the accepted addresses in order for opened(), and an optional handler which open calls
 * before it returns.
 */
#pragma once

#include "platform/OpenUrl.h"

namespace platform {

class SimulatedOpenUrl : public OpenUrl {
  public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const override { return opened_; }
    void set_handler(Handler handler) override { handler_ = std::move(handler); }

  private:
    std::vector<std::string> opened_;
    Handler handler_;
};

}  // namespace platform
