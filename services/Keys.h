#pragma once

#include <string>

// The services' key names, under the app's table name. The hub reads the notification's two.
namespace MyConstants {
// "yes" once a notification was tapped, until the hub has opened its customer.
inline const std::string NOTIFICATION_CLICKED = "NotificationClicked";
// The customer the tapped notification brought (3: none).
inline const std::string FROM_NOTIFICATION = "_fromNotification";
// "Yes" until the first reminder is scheduled.
inline const std::string FIRST_NOTIFICATION = "ThisIs_First_Notification";
inline const std::string USER_REVIEWED = "userhasreviewed";
inline const std::string SDK_SESSION_NUMBER = "SDKsessionNumber";
}  // namespace MyConstants
