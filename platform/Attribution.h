/*
 * Declares the interface through which the app talks to an attribution SDK, with the structs it
 * passes in: callbacks for conversion data and one record of ad revenue.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

// Success delivers key and value pairs as text, failure an error text.
struct ConversionListener {
    std::function<void(const std::map<std::string, std::string>& data)> conversion_data_success;
    std::function<void(const std::string& error)> conversion_data_fail;
};

struct AdRevenue {
    std::string monetization_network;
    std::string mediation_network;
    std::string currency;
    double revenue = 0;
    std::map<std::string, std::string> params;
};

// The attribution SDK: installs and ad revenue reported to an outside measurement service.
class Attribution {
  public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~Attribution() = default;
    virtual void set_is_debug(bool debug) = 0;
    virtual void init(const std::string& dev_key, const std::string& app_id, ConversionListener listener) = 0;
    virtual void start() = 0;
    virtual void start_ad_revenue(bool debug) = 0;
    virtual void log_ad_revenue(const AdRevenue& revenue) = 0;
    virtual void update_server_uninstall_token(const std::string& token) = 0;
    // Keep the returned id: remove_request_response_listener needs it to take the listener off
    // again.
    virtual int add_request_response_listener(std::function<void(int status_code)> listener) = 0;
    virtual void remove_request_response_listener(int id) = 0;
    virtual bool is_started() const = 0;
};

}  // namespace platform
