#pragma once
// A virtual X server of a test's own. The server picks a free display number itself and says
// which once it accepts clients, so test programs running side by side never take each other's
// number, and no test has to guess when the server is up.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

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

private:
    QProcess m_server;
    QString m_display;
    QString m_fault;
};

} // namespace test_support
