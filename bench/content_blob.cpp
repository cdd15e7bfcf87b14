// The cost of verifying one downloaded content blob: inflating it (gzip) and hashing it
// (SHA-256). Content files are pictures and catalogue JSON of a few hundred KiB to a few MiB;
// a frame is 16.7 ms.
#include "app/core/content/content_files.h"
#include "platform/app/hashing.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

QByteArray sample(qint64 size)
{
    // Half random, half repetitive: roughly how pictures and JSON compress together.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = i % 2 ? char(gen.bounded(256)) : char('a' + i % 13);
    return bytes;
}

QByteArray gzipped(const QByteArray& bytes)
{
    QProcess gzip;
    gzip.start("gzip", {"-c", "-n"});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    gzip.waitForFinished(60000);
    return gzip.readAllStandardOutput();
}

// Qt's SHA-256 and libcrypto's side by side on the same bytes in one run: the time per
// iteration is libcrypto's; both rates and their ratio are printed as counters.
void BM_HashBlob(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray bytes = sample(state.range(0));
    platform::app::Sha256Stream stream;
    double qtSeconds = 0, sslSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        const auto t1 = Clock::now();
        stream.add(bytes);
        benchmark::DoNotOptimize(stream.result());
        const auto t2 = Clock::now();
        qtSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double ssl = std::chrono::duration<double>(t2 - t1).count();
        sslSeconds += ssl;
        state.SetIterationTime(ssl);
    }
    const double total = double(state.iterations()) * double(state.range(0));
    state.counters["qt_MBps"] = total / qtSeconds / 1e6;
    state.counters["openssl_MBps"] = total / sslSeconds / 1e6;
    state.counters["ratio"] = qtSeconds / sslSeconds;
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HashBlob)
    ->Arg(256 << 10)
    ->Arg(2 << 20)
    ->Arg(8 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What verifying a downloaded blob costs: inflated and hashed piece by piece as it comes out.
void BM_InflateAndHashBlob(benchmark::State& state)
{
    const QByteArray plain = sample(state.range(0));
    const QByteArray packed = gzipped(plain);
    for (auto _ : state) {
        platform::app::Sha256Stream hash;
        const QByteArray bytes =
            zirvel::gunzip(packed, plain.size(),
                           [&hash](const char* data, qsizetype size) { hash.add(data, size); });
        benchmark::DoNotOptimize(hash.resultHex());
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InflateAndHashBlob)
    ->Arg(256 << 10)
    ->Arg(2 << 20)
    ->Arg(8 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
