#pragma once
// Misbehaving peers on 127.0.0.1 for the failure cases of an HTTP client.
#include <QByteArray>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <QTcpSocket>

namespace test_support::http {

// A TCP server that hands every accepted connection to a behaviour.
class RawTcpServer : public QTcpServer {
public:
    using Behaviour = std::function<void(QTcpSocket*)>;

    explicit RawTcpServer(Behaviour behaviour);
    QString baseUrl() const;
    int connections() const { return m_connections; }
    // Connections the client has closed.
    int closedByPeer() const { return m_closedByPeer; }

    // Accepts and reads, never answers.
    static Behaviour silent();
    // Accepts and takes nothing off the socket, so the sender's buffers fill up.
    static Behaviour neverReads();
    // Closes the connection once the request head has arrived.
    static Behaviour closeAfterRequest();
    // After the request head: sends `head` at once, then `body` one byte per `intervalMs`, then
    // closes. With `stopAfter` >= 0 it closes after that many body bytes instead.
    static Behaviour trickle(QByteArray head, QByteArray body, int intervalMs, int stopAfter = -1);
    // The n-th connection gets the n-th of `answers` once its request head has arrived, then is
    // closed; an empty answer closes it unanswered. Connections past the list are closed at once.
    static Behaviour answersInTurn(QList<QByteArray> answers);
    // Keeps each connection for several requests: the n-th connection answers its requests with
    // the n-th list of `answers` in order, and resets (an RST, no answer) at an empty answer or
    // past its list; connections past the lists are reset at their first request. Every request
    // that arrives, whole, counts in `*requests`.
    static Behaviour keptInTurn(QList<QList<QByteArray>> answers, std::shared_ptr<int> requests);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Behaviour m_behaviour;
    int m_connections = 0;
    int m_closedByPeer = 0;
};

// "HTTP/1.1 <status> X\r\n" + the given header lines + "\r\n".
QByteArray responseHead(int status, const QList<QByteArray>& headerLines);

// A peer the test drives step by step: once the request head has arrived it sends `head`, then
// only what the test hands to send().
class ScriptedPeer {
public:
    explicit ScriptedPeer(QByteArray head);
    QString baseUrl() const { return m_server.baseUrl(); }
    // The request head has arrived (and the response head gone out).
    bool requested() const { return !m_socket.isNull(); }
    void send(const QByteArray& bytes);

private:
    QPointer<QTcpSocket> m_socket;
    RawTcpServer m_server;
};

// A peer that answers every request with a chunked 200 of `total` bytes as fast as the client
// takes them, and counts what the socket took: how far a client let a sender get.
class Firehose {
public:
    explicit Firehose(qint64 total);
    QString baseUrl() const { return m_server.baseUrl(); }
    // Body bytes written to the socket so far.
    qint64 written() const { return *m_written; }
    bool closed() const { return m_server.closedByPeer() > 0; }

private:
    std::shared_ptr<qint64> m_written = std::make_shared<qint64>(0);
    RawTcpServer m_server;
};

// A listening socket whose accept queue is full: a connection attempt gets no answer at all,
// so only a connect limit ends it. (Backlog 0 admits one queued connection, which a filler
// takes; Linux then drops further SYNs.)
class UnacceptedListener {
public:
    UnacceptedListener();
    ~UnacceptedListener();
    UnacceptedListener(const UnacceptedListener&) = delete;
    UnacceptedListener& operator=(const UnacceptedListener&) = delete;

    bool isReady() const { return m_ready; }
    QString baseUrl() const;

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
    bool m_ready = false;
};

// A TLS server with a self-signed certificate made by `openssl req -x509` at start-up.
class SelfSignedTlsServer : public QTcpServer {
public:
    SelfSignedTlsServer();
    // Empty when the server is listening; otherwise why not (no openssl, no TLS backend).
    QString unavailableReason() const { return m_unavailable; }
    QString baseUrl() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_unavailable;
};

// A loopback port that refuses every connection while this lives. The port stays bound (never
// listening), so no other server started meanwhile, in this process or a parallel test, can take
// it; a port merely closed again could be handed to one.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    quint16 port() const { return m_port; }
    QString baseUrl() const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace test_support::http
