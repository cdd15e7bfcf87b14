// One second of a running tournament on the one shared second tick, at 1280×720: the page of a
// duel tournament of 32 first-round matches with the user's ready match (its banner clock ticks),
// the waiting room's ring, and the live screen of a duel with a 40-entry feed whose ages follow
// the clock. Each frame moves the fake clock by one second, lets every subscriber of the shared
// tick refresh, and paints the changed parts of the three scenes.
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

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <benchmark/benchmark.h>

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

struct Scene {
    QGraphicsScene scene{0, 0, 1280, 720};
    QImage frame{1280, 720, QImage::Format_ARGB32_Premultiplied};
    QList<QRectF> dirty;
    void watch()
    {
        QObject::connect(&scene, &QGraphicsScene::changed, [this](const QList<QRectF>& rects) { dirty += rects; });
        frame.fill(Qt::white);
        QPainter painter(&frame);
        scene.render(&painter);
    }
    // As a view paints an update: the changed rectangles joined into one region, painted in one
    // pass of the scene clipped to it.
    void paintChanged()
    {
        QRegion region;
        for (const QRectF& r : dirty)
            region += r.toAlignedRect();
        dirty.clear();
        if (region.isEmpty())
            return;
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setClipRegion(region);
        const QRectF box = region.boundingRect();
        painter.fillRect(box, Qt::white);
        scene.render(&painter, box, box);
    }
};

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
    Scene page, room, live;
    const auto place = [](Scene& s, QGraphicsWidget* w) {
        s.scene.addItem(w);
        w->setGeometry(QRectF(0, 0, 1280, 720));
    };
    // 0: all three; 1: the page; 2: the waiting room; 3: the live screen.
    const int which = int(state.range(0));
    if (which == 0 || which == 1)
        place(page, makeTournamentScreen(container, router, QStringLiteral("cup")));
    if (which == 0 || which == 2)
        place(room, makeTournamentWaitingScreen(container, router, QStringLiteral("cup"), 0));
    if (which == 0 || which == 3)
        place(live, makeTournamentLiveScreen(container, router, QStringLiteral("cup"), 1));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        time.advanceMs(100);
    }
    page.watch();
    room.watch();
    live.watch();
    int changes = 0;
    auto counting = container.listen(tournamentViewProvider(QStringLiteral("cup")), [&](const TourViewState&) { ++changes; });
    bench::FrameTimes frames;
    double area = 0;
    for (auto _ : state)
        frames.time([&] {
            time.advanceMs(1000);
            QCoreApplication::processEvents();
            for (Scene* s : {&page, &room, &live})
                for (const QRectF& r : s->dirty)
                    area += r.width() * r.height();
            page.paintChanged();
            room.paintChanged();
            live.paintChanged();
        });
    frames.report(state);
    // The share of the 1280×720 screen painted again per second (all scenes).
    state.counters["view_changes"] = double(changes) / double(state.iterations());
    state.counters["painted_share"] = area / double(state.iterations()) / (1280.0 * 720.0);
    state.counters["tick_subscribers"] = platform::time::tickSubscribers(std::chrono::seconds(1));
}
BENCHMARK(BM_TourSecondTick)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
