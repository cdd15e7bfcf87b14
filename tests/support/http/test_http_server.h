#pragma once
// A QHttpServer on 127.0.0.1 with an ephemeral port, for tests. Built-in routes:
//   /echo   any method: {"method", "path", "query", "headers": [[name, value]...], "body"} as
//           JSON, headers in the order received; counts hits.
//   /raw    answers the request body itself, as application/json.
// Add more with server().route(...).
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QString>
#include <QUrl>

namespace test_support::http {

class TestHttpServer {
public:
    TestHttpServer();

    QHttpServer& server() { return m_server; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    QString url(const QString& path) const { return baseUrl() + path; }
    // Requests that reached /echo or /raw.
    int hits() const { return m_hits; }
    // Closes the request's connection without writing a reply: the client sees the peer hang up,
    // as when the network drops mid-request.
    static void dropConnection(QHttpServerResponder& responder);

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    int m_hits = 0;
};

} // namespace test_support::http
