// The UI-thread cost of verifying one downloaded content blob: inflating it (gzip) and hashing
// it (SHA-256). Content files are pictures and catalogue JSON of a few hundred KiB to a few MiB;
// a frame is 16.7 ms.
#include "app/core/content/content_files.h"
#include "platform/app/hashing.h"

#include <QProcess>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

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

void BM_HashBlob(benchmark::State& state)
{
    const QByteArray bytes = sample(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::app::sha256Hex(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HashBlob)->Arg(256 << 10)->Arg(2 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

void BM_InflateAndHashBlob(benchmark::State& state)
{
    const QByteArray plain = sample(state.range(0));
    const QByteArray packed = gzipped(plain);
    for (auto _ : state) {
        const QByteArray bytes = zirvel::gunzip(packed, plain.size());
        benchmark::DoNotOptimize(platform::app::sha256Hex(bytes));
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
