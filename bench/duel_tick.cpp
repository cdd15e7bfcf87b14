// 10,000 steps of the duel clock with a full duel state (forty questions and answers, a memory
// board, a puzzle, guess-who and periodic set-ups) and one screen listening. Reports the time
// per step ("us_per_tick") and the heap allocations per step ("allocs_per_tick"); every step
// publishes a new state, whose lists must be shared with the previous one, never copied.
// BM_DuelTickModeStates does the same with a measuring duel whose pour runs through every step
// (each step checks the overflow and the submit point) and with a full noughts-and-crosses board.
#include "app/state/duel/duel_providers.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/xo_ext.h"

#include <QCoreApplication>
#include <algorithm>
#include <boost/json/parse.hpp>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using namespace zirvel;
using platform::state::ProviderContainer;

constexpr int kTicks = 10'000;

DuelState fullState()
{
    DuelState s;
    s.phase = DuelPhase::playing;
    s.mode = DuelMode::quizBlitz;
    s.duelId = QStringLiteral("duel-0123456789");
    s.activityId = QStringLiteral("activity-abcdef");
    s.opponent =
        DuelOpponent{QStringLiteral("Бат-Эрдэнэ"), QStringLiteral("https://a/b.png"), true};
    s.startAtLocal = QDateTime::currentMSecsSinceEpoch();
    s.duration = std::chrono::hours(1);
    s.endsAtLocal = *s.startAtLocal + s.duration.count();
    s.remaining = s.duration;
    for (int i = 0; i < 40; ++i) {
        DuelRound r;
        r.q = QStringLiteral("Асуулт %1: энэ элементийн нэр юу вэ?").arg(i);
        r.options = {QStringLiteral("Натри"), QStringLiteral("Кали"), QStringLiteral("Кальци"),
                     QStringLiteral("Магни")};
        r.emoji = QStringLiteral("🧪");
        s.rounds.append(r);
        s.answerLog.append(LastAnswer{i, i % 4, (i + 1) % 4, i % 2 == 0});
        s.qaLog.append(QaEntry{QStringLiteral("u1"), QStringLiteral("q%1").arg(i), i % 3 == 0});
        s.askedByMe.insert(QStringLiteral("q%1").arg(i));
    }
    s.index = 20;
    s.lastAnswer = s.answerLog.back();
    auto guessWho = std::make_shared<GuessWhoData>();
    auto periodic = std::make_shared<PeriodicDuelData>();
    for (int i = 1; i <= 54; ++i) {
        PoolElement element;
        element.number = i;
        element.name = QStringLiteral("Элемент");
        guessWho->pool.push_back(element);
        periodic->rounds.push_back(PeriodicDuelRound{i, QStringLiteral("Элемент")});
    }
    s.guessWho = guessWho;
    s.periodic = periodic;
    for (int i = 0; i < 24; ++i) {
        s.memFaces.append(MemoryFace{QStringLiteral("R"), QStringLiteral("pic:atom|Атом"), {}});
        s.memOwners.append(i % 2 ? std::optional<QString>(QStringLiteral("you")) : std::nullopt);
        s.arrangement.append(23 - i);
    }
    s.memMismatch = {1, 3};
    s.rps = RpsConfig{};
    s.tug = TugConfig{};
    s.tugRound = TugRound{3, QStringLiteral("Асуулт"), {QStringLiteral("a"), QStringLiteral("b")}};
    s.memory = MemoryConfig{};
    s.tournament =
        TournamentTag{QStringLiteral("t1"), 2, QStringLiteral("1/4"), QStringLiteral("Тэмцээн")};
    s.incomingInvite = DuelInvite{
        QStringLiteral("i1"),  QStringLiteral("f1"), QStringLiteral("Найз"), DuelMode::tug, false,
        QStringLiteral("chem")};
    return s;
}

void BM_DuelTick(benchmark::State& state)
{
    ProviderContainer container(
        {duelUserIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("u1")))});
    auto controller = container.notifier(duelControllerProvider);
    controller->patch([](const DuelState&) { return fullState(); });
    int seen = 0;
    auto screen = container.listen(
        duelControllerProvider, [&seen](const DuelState& s) { seen += int(s.rounds.size() > 0); });
    long long allocations = 0;
    std::chrono::nanoseconds spent{0};
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicks; ++i)
            controller->tick();
        spent += std::chrono::steady_clock::now() - start;
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(seen);
    }
    if (seen == 0 || controller->state().rounds.size() != 40)
        state.SkipWithError("the ticks published nothing");
    const double ticks = double(state.iterations()) * kTicks;
    state.counters["us_per_tick"] = double(spent.count()) / 1000.0 / ticks;
    state.counters["allocs_per_tick"] = double(allocations) / ticks;
}
BENCHMARK(BM_DuelTick)->Unit(benchmark::kMillisecond);

// A measuring duel mid-round with a running pour that never reaches the limit, or a noughts and
// crosses board of nine ruled, partly owned cells with a chosen cell and a last move.
DuelState modeState(bool measure)
{
    DuelState s = fullState();
    if (measure) {
        s.mode = DuelMode::measure;
        auto m = std::make_shared<MeasureExt>();
        m->round = 3;
        m->capacity = 1e9;
        m->target = 37.5;
        m->roundEndsLocal = *s.endsAtLocal;
        m->pours = {1200, 800, 450};
        m->drops = 7;
        m->pouringSince = QDateTime::currentMSecsSinceEpoch();
        s.ext = m;
    } else {
        s.mode = DuelMode::xo;
        auto x = std::make_shared<XoExt>();
        x->board = 2;
        const char* rules[] = {R"({"kind":"metal"})",  R"({"kind":"period","value":3})",
                               R"({"kind":"group","value":17})", R"({"kind":"gas"})",
                               R"({"kind":"even"})", R"({"kind":"zmax","value":20})",
                               R"({"kind":"category","value":"halogen"})",
                               R"({"kind":"class","value":"oxide"})", R"({"kind":"nonmetal"})"};
        for (int i = 0; i < 9; ++i) {
            const boost::json::value rule = boost::json::parse(rules[i]);
            XoCell cell;
            cell.rule = DuelRule::fromJson(&rule);
            if (i % 3 == 0) {
                cell.owner = i % 2 ? QStringLiteral("you") : QStringLiteral("opp");
                cell.number = 10 + i;
                x->used.insert(10 + i);
            }
            cell.dead = i == 4;
            x->cells.append(cell);
        }
        x->selectedCell = 1;
        x->lastMove = XoMove{QStringLiteral("opp"), 6, 16, true, false, 7};
        s.ext = x;
        s.turnUserId = QStringLiteral("u1");
        s.turnEndsLocal = *s.endsAtLocal;
    }
    return s;
}

void BM_DuelTickModeStates(benchmark::State& state)
{
    const bool measure = state.range(0) == 0;
    ProviderContainer container(
        {duelUserIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("u1")))});
    auto controller = container.notifier(duelControllerProvider);
    controller->patch([measure](const DuelState&) { return modeState(measure); });
    int seen = 0;
    auto screen = container.listen(duelControllerProvider,
                                   [&seen](const DuelState& s) { seen += int(bool(s.ext)); });
    std::chrono::nanoseconds spent{0};
    std::vector<double> perTick;
    perTick.reserve(kTicks);
    for (auto _ : state) {
        perTick.clear();
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        for (int i = 0; i < kTicks; ++i) {
            controller->tick();
            const auto now = std::chrono::steady_clock::now();
            perTick.push_back(double((now - last).count()) / 1000.0);
            last = now;
        }
        spent += last - start;
        benchmark::DoNotOptimize(seen);
    }
    const auto* m = dynamic_cast<const MeasureExt*>(controller->state().ext.get());
    if (seen == 0 || (measure && (!m || !m->pouring())))
        state.SkipWithError("the pour stopped or nothing was published");
    std::sort(perTick.begin(), perTick.end());
    state.counters["us_per_tick"] = double(spent.count()) / 1000.0 / (double(state.iterations()) * kTicks);
    state.counters["p50_us"] = perTick[perTick.size() / 2];
    state.counters["p99_us"] = perTick[perTick.size() * 99 / 100];
    state.SetLabel(measure ? "running pour" : "full noughts and crosses");
}
BENCHMARK(BM_DuelTickModeStates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
