#pragma once
#include "platform/http/http_error.h"

namespace zirvel {

// A failure that may pass by itself: no response, a server error, a time-out or rate limit.
inline bool isTransient(const platform::http::HttpError& e)
{
    if (!e.hasResponse())
        return true;
    const int status = *e.status();
    return status >= 500 || status == 408 || status == 429;
}

}  // namespace zirvel
