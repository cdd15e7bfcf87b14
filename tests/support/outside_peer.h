#pragma once
// Test peers and outside checks (node with the socket.io server, Debian's python packages,
// OPSIN, …) are installed by scripts/setup.sh. A missing one fails its test, so a check that
// never ran cannot pass as green; only a machine that says it is no CI machine (CI=false) lets it
// skip.
#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace test_support {

inline bool missingPeersMaySkip()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return ci == "false" || ci == "0" || ci == "no";
}

}  // namespace test_support

// For a test body or a fixture's SetUp: returns from the enclosing function when the peer is
// missing, as a failure or (off CI) as a skip.
#define ZIRVEL_REQUIRE_PEER(present, what)                                                        \
    do {                                                                                          \
        if (!(present)) {                                                                         \
            if (::test_support::missingPeersMaySkip())                                            \
                GTEST_SKIP() << what << " is not installed";                                      \
            else                                                                                  \
                FAIL() << what << " is not installed (scripts/setup.sh installs it)";             \
        }                                                                                         \
    } while (0)
