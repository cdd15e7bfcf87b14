#pragma once
// A virtual X server of a test's own. Test programs run side by side, each may start servers at
// once, and a server that picks a free number itself (-displayfd alone) can name one another
// server is still leaving or has just taken: so the display number is claimed first with a lock
// file every test server honours, held for the server's life, and handed to the server. The
// server says when it accepts clients, the display is named only once a client has reached it,
// and the server never starts itself over when its last client leaves (it would refuse a
// client connecting in that moment); no test has to guess when the server is up.
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <memory>

namespace test_support {

class XvfbServer {
public:
    // Starts Xvfb with one screen of `screen` pixels and waits up to `limitMs` for it to answer.
    explicit XvfbServer(QSize screen = {1920, 1040}, int limitMs = 30000);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Whether the server is running and accepts clients.
    bool isUp() const;
    // ":N", empty until the server is up; what went wrong otherwise.
    QString display() const { return m_display; }
    QString fault() const { return m_fault; }
    // The system's environment with DISPLAY set to this server and Qt told to use it.
    QProcessEnvironment environment() const;

    // The first display number the test servers claim, above those a desktop or another tool
    // (xvfb-run's 99 is above the range's start but is skipped as any number in use is) takes.
    static constexpr int kFirstNumber = 20;
    static constexpr int kNumbers = 400;

private:
    // Starts the server on display `number` once it is claimed; false when that number is taken
    // (the claim held elsewhere, another server on it) and the next should be tried.
    bool startOn(int number, const QString& program, QSize screen, int limitMs);
    void stop();

    QProcess m_server;
    std::unique_ptr<QLockFile> m_claim;
    QString m_display;
    QString m_fault;
};

} // namespace test_support
