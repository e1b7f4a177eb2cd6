#pragma once

// The build runs under the address sanitizer: GCC says so with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define HOSPITAL_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSPITAL_ADDRESS_SANITIZED 1
#endif
#endif
