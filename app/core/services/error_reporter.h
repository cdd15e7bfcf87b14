#pragma once
// Catches the errors nothing else handled and sends each distinct one once per run as the
// analytics event "app_error", after dropping network noise and scrubbing personal data.
#include <QString>
#include <exception>

namespace zirvel {

class ErrorReporter {
public:
    // Chains the terminate handler (uncaught exceptions, kind "platform") and Qt's message
    // handler (critical and fatal messages of the UI framework, kind "qt"). Once per run.
    static void install();

    // Never fails. `typeName` is the error's run-time type, `message` its text form,
    // `stackTrace` one frame per line (may be empty).
    static void report(const QString& typeName, const QString& message, const QString& stackTrace,
                       const QString& kind);
    static void report(const std::exception& error, const QString& stackTrace, const QString& kind);

    // One line, no e-mail addresses, bearer tokens, signed tokens or long digit runs; at most
    // 200 characters.
    static QString scrub(const QString& text);
    // The first frame in the app's own sources ("app/core/x.cpp:12"), else the first frame
    // with a file and line, else the first line.
    static QString topFrame(const QString& stackTrace);
    // Failures of the network stack, reported to the user already where they matter.
    static bool isNoise(const QString& typeName, const QString& message);

    // The readable name of an object's run-time type.
    static QString typeNameOf(const std::exception& error);

    static constexpr int kMaxReports = 20;
};

} // namespace zirvel
