#pragma once
// What kind of network trouble made a request fail without an answer, and how to word it.
#include <QString>
#include <optional>

namespace platform::http {
class HttpError;
}

namespace zirvel {

enum class NetErrorKind { certificate, timeout, dns, offline };

// Nothing for a failure that has a server response, a cancelled request and the like.
std::optional<NetErrorKind> netErrorKind(const platform::http::HttpError& error);
// The translated message alone: a learner reads no code at its end (the kind goes to the log).
QString netErrorMessage(NetErrorKind kind);

} // namespace zirvel
