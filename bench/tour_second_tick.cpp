// One second of a running tournament on the one shared second tick, at 1280×720: the page of a
// duel tournament of 32 first-round matches (31 ready ones whose bracket cards count down, one
// live) with the user's ready match (its banner clock ticks), the waiting room's ring, and the
// live screen of a duel with a 40-entry feed whose ages follow the clock. Each frame moves the
// fake clock by one second, lets every subscriber of the shared tick refresh, and lets each
// screen's window (a view set up as the app's) paint what changed.
//
// The tournament record is reloaded every 20 s; a reload that changes the view state rebuilds the
// page. Those frames are not ticks: p50_ms/p99_ms and proc_cpu_ms are over the frames in which the
// view state did not change, and the reload frames are reported beside them (reload_frames,
// reload_max_ms, all_p99_ms over every frame).
#include "app/features/tournament/tournament_live_screen.h"
#include "app/features/tournament/tournament_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/time/shared_tick.h"
#include "platform/ui/scene/screen_host.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/shadow.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace zirvel;

Tournament bigBracket()
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QStringLiteral("Cup");
    t.status = TourStatus::running;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.maxPlayers = 64;
    for (int pos = 0; pos < 32; ++pos) {
        TourMatch m;
        m.idx = pos;
        m.pos = pos;
        m.label = QStringLiteral("1-р шат");
        m.status = pos == 1 ? TourMatchStatus::live : TourMatchStatus::ready;
        m.deadline = platform::time::now().addSecs(900);
        m.players = {TourPlayer{pos == 0 ? QStringLiteral("me") : QStringLiteral("a%1").arg(pos), QStringLiteral("A%1").arg(pos)},
                     TourPlayer{QStringLiteral("b%1").arg(pos), QStringLiteral("B%1").arg(pos)}};
        t.matches.push_back(m);
    }
    return t;
}

// Counts the paints of a view's viewport and the area they cover.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double area = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += double(r.width()) * double(r.height());
        }
        return false;
    }
};

// A window as the app shows its scene: a view with the app's settings (minimal viewport updates,
// so a change repaints only the items under the changed rectangles), shown on the offscreen
// platform, whose paints go to the window's backing store as on screen.
struct Window {
    QGraphicsScene scene{0, 0, 1280, 720};
    QGraphicsView view{&scene};
    PaintCounter counter;
    Window()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setTransformationAnchor(QGraphicsView::NoAnchor);
        view.setResizeAnchor(QGraphicsView::NoAnchor);
        view.viewport()->installEventFilter(&counter);
        view.resize(1280, 720);
    }
    void show()
    {
        if (scene.items().isEmpty())
            return;
        view.show();
    }
};

// Runs the queued scene passes and the window paints they ask for, as the event loop does
// before the next frame.
void paintPending()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void BM_TourSecondTick(benchmark::State& state)
{
    platform::time::FakeTime time;
    platform::state::ServiceScope services;
    platform::state::ProviderContainer container({authControllerProvider.overrideWith([](platform::state::Ref& ref) {
        return std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider), ref.read(progressRepoProvider));
    })});
    boost::json::object json;
    json["_id"] = "me";
    json["email"] = "a@b.mn";
    json["name"] = "Bat";
    AuthState auth;
    auth.user = AppUser::fromJson(json);
    container.notifier(authControllerProvider)->publish(auth);
    platform::router::Router router({});
    auto hold = container.listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
    TourLiveSnap snap;
    snap.idx = 1;
    snap.status = QStringLiteral("active");
    snap.rounds = 10;
    snap.endsAt = platform::time::now().addSecs(900);
    snap.players = {TourSnapPlayer{QStringLiteral("a1"), QStringLiteral("A1"), 5, 6},
                    TourSnapPlayer{QStringLiteral("b1"), QStringLiteral("B1"), 3, 5}};
    QList<TourFeedEntry> feed;
    for (int i = 0; i < 40; ++i) {
        TourFeedEntry e;
        e.at = platform::time::now().addSecs(-3 * i);
        e.name = i % 2 ? QStringLiteral("B1") : QStringLiteral("A1");
        e.kind = QStringLiteral("score");
        e.count = 1;
        e.detail = 40 - i;
        feed << e;
    }
    auto view = container.notifier(tournamentViewProvider(QStringLiteral("cup")));
    view->setState(view->state().copyWith({.tournament = bigBracket(), .loading = false,
                                           .live = QMap<int, TourLiveSnap>{{1, snap}},
                                           .feed = QMap<int, QList<TourFeedEntry>>{{1, feed}}}));
    Window page, room, live;
    const auto place = [](Window& s, QGraphicsWidget* w) {
        s.scene.addItem(w);
        w->setGeometry(QRectF(0, 0, 1280, 720));
    };
    // 0: all three; 1: the page; 2: the waiting room; 3: the live screen; 4: the page and the
    // live screen's 40-entry feed together (two windows' worth of painting in each frame); 5: as
    // the app holds them, one window whose screen stack has the live screen opened over the page.
    const int which = int(state.range(0));
    if (which == 0 || which == 1 || which == 4)
        place(page, makeTournamentScreen(container, router, QStringLiteral("cup")));
    if (which == 0 || which == 2)
        place(room, makeTournamentWaitingScreen(container, router, QStringLiteral("cup"), 0));
    if (which == 0 || which == 3 || which == 4)
        place(live, makeTournamentLiveScreen(container, router, QStringLiteral("cup"), 1));
    if (which == 5) {
        auto* host = new platform::ui::ScreenHost;
        place(live, host);
        host->setStack({makeTournamentScreen(container, router, QStringLiteral("cup"))},
                       platform::ui::ScreenHost::Transition::None);
        QCoreApplication::processEvents();
        host->setStack({host->top(), makeTournamentLiveScreen(container, router, QStringLiteral("cup"), 1)},
                       platform::ui::ScreenHost::Transition::None);
    }
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        time.advanceMs(100);
    }
    for (Window* w : {&page, &room, &live})
        w->show();
    paintPending();
    for (Window* w : {&page, &room, &live}) {
        w->counter.paints = 0;
        w->counter.area = 0;
    }
    int changes = 0;
    auto counting = container.listen(tournamentViewProvider(QStringLiteral("cup")), [&](const TourViewState&) { ++changes; });
    const int blursBefore = platform::ui::BlurCache::renderCount();
    const int shadowsBefore = platform::ui::ShadowCache::renderCount();
    std::vector<double> tickMs, reloadMs, allMs;
    double tickOnlyMs = 0;  // the subscribers' work alone, before any painting
    double tickCpu = 0;
    for (auto _ : state) {
        const int changesBefore = changes;
        const double cpu = bench::processCpuMs();
        const auto start = std::chrono::steady_clock::now();
        time.advanceMs(1000);
        const auto ticked = std::chrono::steady_clock::now();
        paintPending();
        tickOnlyMs += std::chrono::duration<double, std::milli>(ticked - start).count();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        allMs.push_back(ms);
        if (changes == changesBefore) {
            tickMs.push_back(ms);
            tickCpu += bench::processCpuMs() - cpu;
        } else {
            reloadMs.push_back(ms);
        }
    }
    const auto percentile = [](std::vector<double> v, double p) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        const auto rank = size_t(std::ceil(p / 100.0 * double(v.size())));
        return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
    };
    state.counters["p50_ms"] = percentile(tickMs, 50);
    state.counters["p99_ms"] = percentile(tickMs, 99);
    state.counters["proc_cpu_ms"] = tickMs.empty() ? 0.0 : tickCpu / double(tickMs.size());
    // Blurred images and shadow sprites made again per frame: above zero, the caches are too
    // small for what is on screen.
    state.counters["blurs_per_frame"] =
        double(platform::ui::BlurCache::renderCount() - blursBefore) / double(state.iterations());
    state.counters["shadows_per_frame"] =
        double(platform::ui::ShadowCache::renderCount() - shadowsBefore) / double(state.iterations());
    state.counters["subscribers_ms"] = tickOnlyMs / double(state.iterations());
    state.counters["all_p99_ms"] = percentile(allMs, 99);
    state.counters["reload_frames"] = double(reloadMs.size());
    state.counters["reload_max_ms"] = percentile(reloadMs, 100);
    // The share of the 1280×720 screen painted again per second (all windows), and the paints.
    double area = 0;
    int paints = 0;
    for (Window* w : {&page, &room, &live}) {
        area += w->counter.area;
        paints += w->counter.paints;
    }
    state.counters["view_changes"] = double(changes) / double(state.iterations());
    state.counters["painted_share"] = area / double(state.iterations()) / (1280.0 * 720.0);
    state.counters["paints_per_frame"] = double(paints) / double(state.iterations());
    state.counters["tick_subscribers"] = platform::time::tickSubscribers(std::chrono::seconds(1));
}
BENCHMARK(BM_TourSecondTick)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
