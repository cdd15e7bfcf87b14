// The client against a hand-driven websocket server, for frames no real server sends.
#include "platform/socketio/socket_io_client.h"
#include "platform/time/fake_time.h"
#include "support/http/raw_peers.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

namespace platform::socketio {
namespace {

using namespace std::chrono_literals;

// Accepts connections, performs the Engine.IO and namespace handshakes, then obeys the test.
class RawServer : public QObject {
public:
    explicit RawServer(int pingIntervalMs = 25000, int pingTimeoutMs = 20000)
        : m_server(QStringLiteral("raw"), QWebSocketServer::NonSecureMode)
    {
        m_open =
            QStringLiteral(
                R"(0{"sid":"eng-%1","upgrades":[],"pingInterval":%2,"pingTimeout":%3,"maxPayload":100000})")
                .arg(QString::number(pingIntervalMs), QString::number(pingTimeoutMs));
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                ++connections;
                current = socket;
                QObject::connect(
                    socket, &QWebSocket::textMessageReceived, this,
                    [this, socket](const QString& text) {
                        received.push_back(text);
                        if (text.startsWith(QStringLiteral("40")))
                            socket->sendTextMessage(
                                QStringLiteral(R"(40{"sid":"s-%1"})").arg(connections));
                    });
                socket->sendTextMessage(m_open.arg(connections));
            }
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }
    void send(const QString& text) { current->sendTextMessage(text); }

    int connections = 0;
    QPointer<QWebSocket> current;
    QStringList received;

private:
    QWebSocketServer m_server;
    QString m_open;
};

std::unique_ptr<SocketIoClient> clientFor(const RawServer& server)
{
    SocketIoOptions options;
    options.url = server.url();
    options.reconnectionDelay = 50ms;
    options.reconnectionDelayMax = 100ms;
    return std::make_unique<SocketIoClient>(options);
}

TEST(SocketIoRawServer, MalformedFramesAreDroppedAndTheStreamGoesOn)
{
    RawServer server;
    auto client = clientFor(server);
    std::vector<SocketEvent> events;
    auto sub = client->subscribe([&](const SocketEvent& e) { events.push_back(e); });
    QSignalSpy dropped(client.get(), &SocketIoClient::frameDropped);
    client->connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isConnected(); }, 5000));

    const QString deep =
        QStringLiteral("42[\"deep\",") + QString(3000, u'[') + QString(3000, u']') + u']';
    const QStringList malformed = {
        "",
        "9",
        "x",
        "7[]",
        "4",
        "49",
        "4x",
        "42",
        "42[",
        "42[]",
        "42{}",
        "42[1]",
        "42[null,1]",
        "42\"str\"",
        "42[\"a\"]trail",
        "42[\"a\",]",
        "42[\"a\"}",
        "43[1]",
        "431{}",
        "4312",
        "41{}",
        "44[]",
        "45[\"b\"]",
        "451[\"b\"]",
        "4/other,[\"elsewhere\"]",
        "42/other[\"a\"]",
        "429999999999999999999[\"a\"]",
        "40{\"sid\":\"again\"}",
        "40",
        "0{\"sid\":\"x\"}",
        "5",
        "42[\"a\" 1]",
        deep,
        "42[\"\\ud800\"]",
        "40[]",
        "4{}",
        "42[{\"a\":}]",
        "42[tru]",
        "42[\"a\",-]",
        "42[\"a\",0x10]",
        "42[\"a\",01]",
        "42['a']",
        "42[\"a\"]\n[\"b\"]",
        "4 2[\"a\"]",
        "4\t",
        "42[\"a\"",
        QStringLiteral("42") + QString(100000, u'['),
        "41/other,",
        "4-1[\"a\"]",
        "46-[]",
    };
    ASSERT_EQ(malformed.size(), 50);
    for (const QString& frame : malformed)
        server.send(frame);
    server.send(QStringLiteral(R"(42["ok",{"n":1}])"));
    server.send(QStringLiteral(R"(42["ok",{"n":2}])"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 5000));

    EXPECT_EQ(events[0].name, "ok");
    EXPECT_EQ(events[1].data(), (boost::json::object{{"n", 2}}));
    EXPECT_EQ(client->droppedFrameCount(), 50);
    EXPECT_EQ(dropped.count(), 50);
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(server.connections, 1);
}

TEST(SocketIoRawServer, PingsAreAnsweredAndSilenceCountsAsDeath)
{
    RawServer server(/*pingInterval*/ 300, /*pingTimeout*/ 200);
    auto client = clientFor(server);
    QSignalSpy beats(client.get(), &SocketIoClient::heartbeat);
    QSignalSpy lost(client.get(), &SocketIoClient::disconnected);
    client->connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isConnected(); }, 5000));
    EXPECT_EQ(server.received.value(0), "40"); // no auth: a bare namespace connect

    EXPECT_EQ(beats.count(), 2); // the open packet and the namespace connect
    const auto before = client->lastSignOfLifeUs();
    server.send(QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.contains("3"); }, 2000));
    EXPECT_EQ(beats.count(), 3);
    EXPECT_GT(client->lastSignOfLifeUs(), before);

    // The ping came; the next one is due within interval + timeout. None comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.count() == 1; }, 3000));
    EXPECT_EQ(lost.at(0).at(0).toString(), "ping timeout");
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isConnected(); }, 3000));
    EXPECT_EQ(server.connections, 2);
}

TEST(SocketIoRawServer, BackOffRunsOnTheAppClock)
{
    // A port nobody listens on: every attempt is refused at once.
    test_support::http::RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    const quint16 port = refusing.port();

    time::FakeTime fakeTime;
    SocketIoOptions options; // the standard delays
    options.url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    SocketIoClient client(options);
    QSignalSpy errors(&client, &SocketIoClient::connectError);
    QSignalSpy scheduled(&client, &SocketIoClient::reconnectScheduled);
    client.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, 5000));
    EXPECT_FALSE(errors.at(0).at(0).value<ConnectError>().fromServer);
    EXPECT_EQ(client.state(), SocketIoClient::State::Reconnecting);

    // Attempt n waits 1 s × 2^(n-1), spread by half either way and capped at 5 s; nothing
    // happens until the app clock moves.
    const std::pair<qint64, qint64> bounds[] = {
        {500, 1500}, {1000, 3000}, {2000, 5000}, {4000, 5000}};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_EQ(scheduled.count(), attempt);
        EXPECT_EQ(scheduled.at(attempt - 1).at(0).toInt(), attempt);
        const auto delay =
            scheduled.at(attempt - 1).at(1).value<std::chrono::milliseconds>().count();
        EXPECT_GE(delay, bounds[attempt - 1].first);
        EXPECT_LE(delay, bounds[attempt - 1].second);
        QTest::qWait(50);
        EXPECT_EQ(errors.count(), attempt);
        fakeTime.advanceMs(delay);
        ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == attempt + 1; }, 5000));
    }
    client.disconnect();
    EXPECT_EQ(client.state(), SocketIoClient::State::Disconnected);
    EXPECT_EQ(fakeTime->pendingTimers(), 0);
}

} // namespace
} // namespace platform::socketio
