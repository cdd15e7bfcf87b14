// Acknowledgement round trips of the realtime client against the npm socket.io server on
// loopback. Needs node and the test peers (scripts/setup.sh). Reports the median and the 99th
// percentile of single round trips as counters.
#include "platform/socketio/socket_io_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono_literals;
using platform::socketio::SocketIoClient;
using platform::socketio::SocketIoOptions;

// The test peers folder: ZIRVEL_SOURCE_DIR, else the nearest folder above this program that has it.
QString findPeersDir()
{
    const QString relative = QStringLiteral("tests/peers/socketio_server.js");
    if (const QString root = qEnvironmentVariable("ZIRVEL_SOURCE_DIR"); !root.isEmpty())
        return QDir(root).filePath(QStringLiteral("tests/peers"));
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(relative)))
            return dir.filePath(QStringLiteral("tests/peers"));
    } while (dir.cdUp());
    return {};
}

QProcess* g_server = nullptr;
quint16 g_port = 0;

bool startServer()
{
    const QString peers = findPeersDir();
    if (peers.isEmpty() || !QFileInfo::exists(peers + QStringLiteral("/node_modules/socket.io"))) {
        std::fprintf(stderr, "socket.io test peer not found: run scripts/setup.sh\n");
        return false;
    }
    g_server = new QProcess;
    g_server->setWorkingDirectory(peers);
    g_server->start(QStringLiteral("node"),
                    {QStringLiteral("socketio_server.js"), QStringLiteral("0")});
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains('\n') && !deadline.hasExpired()
           && g_server->state() != QProcess::NotRunning) {
        g_server->waitForReadyRead(100);
        out += g_server->readAllStandardOutput();
    }
    if (!out.startsWith("listening ")) {
        std::fprintf(stderr, "socket.io server did not start\n");
        return false;
    }
    g_port = quint16(out.mid(10).trimmed().toUInt());
    return true;
}

void stopServer()
{
    if (!g_server)
        return;
    g_server->kill();
    g_server->waitForFinished(5000);
    delete g_server;
}

void AckRoundTrip(benchmark::State& state)
{
    SocketIoOptions options;
    options.url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(g_port));
    SocketIoClient client(options);
    client.setAuth({{"token", "bench"}});
    client.connect();
    QDeadlineTimer deadline(5000);
    while (!client.isConnected() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!client.isConnected()) {
        state.SkipWithError("could not connect");
        return;
    }

    boost::json::object payload{{"kind", "chat:message"},
                                {"text", std::string(std::size_t(state.range(0)), 'x')}};
    std::vector<double> micros;
    micros.reserve(100000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto answer = QCoro::waitFor(client.emitWithAck(QStringLiteral("ack"), payload, 5s));
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (!answer) {
            state.SkipWithError("no answer");
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, std::size_t(q * double(micros.size())))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["payload_bytes"] = double(state.range(0));
}
BENCHMARK(AckRoundTrip)->Arg(16)->Arg(4096)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!startServer())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopServer();
    return 0;
}
