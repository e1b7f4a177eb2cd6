#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The store's in-app review: prepare a flow, then launch it once. Errors are the store's error names;
// an empty error means success.
class StoreReview {
  public:
    using ReviewInfo = int;
    using RequestCallback = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using LaunchCallback = std::function<void(const std::string& error)>;
    virtual ~StoreReview() = default;
    virtual void request_review_flow(RequestCallback done) = 0;
    virtual void launch_review_flow(ReviewInfo info, LaunchCallback done) = 0;
};

}  // namespace platform
