#pragma once
// Public root certificates the app trusts on top of the system's (assets/certs/*.pem), so that
// its HTTPS and WebSocket connections work on systems whose store lacks them.

namespace zirvel {

// Adds the shipped roots to the process's default TLS configuration, once per run. A root that
// cannot be read or is already trusted is skipped. Returns how many were added by this call.
int installTrustedRoots();

} // namespace zirvel
