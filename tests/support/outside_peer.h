#pragma once
// Test peers and outside checks (node with the socket.io server, Debian's python packages,
// OPSIN, …) are installed by scripts/setup.sh. A missing one fails its test, so a check that
// never ran cannot pass as green; only a machine that says it is no CI machine (CI=false) lets it
// skip.
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace test_support {

inline bool missingPeersMaySkip()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return ci == "false" || ci == "0" || ci == "no";
}

// Whether `program` (node, python3, chemeq, …) is on the PATH.
inline bool havePeerProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Runs an outside program in `dir` with `input` on its standard input and returns the lines it
// printed; `ok` tells whether it started, finished within two minutes and exited with 0.
inline QStringList runPeerLines(const QString& program, const QStringList& args,
                                const QByteArray& input, const QString& dir, bool* ok)
{
    QProcess peer;
    if (!dir.isEmpty())
        peer.setWorkingDirectory(dir);
    peer.start(program, args);
    bool fine = peer.waitForStarted(10000);
    if (fine) {
        peer.write(input);
        peer.closeWriteChannel();
        fine = peer.waitForFinished(120000) && peer.exitStatus() == QProcess::NormalExit
               && peer.exitCode() == 0;
    }
    if (ok)
        *ok = fine;
    return QString::fromUtf8(peer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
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
