// race_shots: renders the dice race screens (set-up, room, the board on each theme, the question
// and end overlays) and the tournament list (cards in every state) and round screen offscreen
// to PNG files, at 1280 × 720 and 854 × 480, on fake time.
//   race_shots [out-dir]
#include "app/core/services/socket_service.h"
#include "app/features/race/race_lobby_screen.h"
#include "app/features/race/race_play_screen.h"
#include "app/features/tournament/tour_bracket_views.h"
#include "app/features/tournament/tour_checkin_card.h"
#include "app/features/tournament/tour_registration.h"
#include "app/features/tournament/tournament_list_screen.h"
#include "app/features/tournament/tournament_round_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tournament_providers.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "app/core/decorations/decorations.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "shot_setup.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

using namespace zirvel;
using namespace std::chrono_literals;

namespace {

RacePlayer person(const char* id, const char* name, int pos, bool bot = false)
{
    RacePlayer p;
    p.id = QString::fromUtf8(id);
    p.name = QString::fromUtf8(name);
    p.pos = pos;
    p.isBot = bot;
    return p;
}

QList<RaceTile> track()
{
    QList<RaceTile> tiles(50);
    const RaceTileType::Value specials[] = {RaceTileType::forward, RaceTileType::question, RaceTileType::back,
                                            RaceTileType::rocket,  RaceTileType::swap,     RaceTileType::skip,
                                            RaceTileType::curse,   RaceTileType::push,     RaceTileType::again,
                                            RaceTileType::pull,    RaceTileType::disaster};
    for (int i = 0; i < 11; ++i)
        tiles[3 + i * 4].type = specials[i];
    tiles[49].type = RaceTileType::finish;
    return tiles;
}

AuthState signedIn()
{
    boost::json::object json;
    json["_id"] = "me";
    json["email"] = "a@b.mn";
    json["name"] = "Болд";
    AuthState s;
    s.user = AppUser::fromJson(json);
    return s;
}

Tournament tournament(const char* id, const char* name, TourStatus status, TourKind kind)
{
    Tournament t;
    t.id = QString::fromUtf8(id);
    t.name = QString::fromUtf8(name);
    t.status = status;
    t.kind = kind;
    t.modeWire = kind == TourKind::duel ? std::optional<QString>(QStringLiteral("quiz_blitz")) : std::nullopt;
    t.startAt = platform::time::now().addSecs(2 * 86400);
    t.maxPlayers = 32;
    t.participantCount = 12;
    return t;
}

// A sign-in controller that never restores by itself, so the signed-in user stays.
platform::state::Override quietSignIn()
{
    return authControllerProvider.overrideWith([](platform::state::Ref& ref) {
        return std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider),
                                                ref.read(progressRepoProvider));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    tools::setUpAppLook();
    int failures = 0;
    platform::time::FakeTime time;
    platform::state::service(socketServiceProvider).connected.setValue(true);

    for (const QSize window : {QSize(1280, 720), QSize(854, 480)}) {
        const QString suffix = QStringLiteral("_%1.png").arg(window.width());
        const QRectF canvas(QPointF(), tools::windowLook(QSizeF(window)).canvas);
        const auto shoot = [&](platform::ui::Engine& engine, const QString& name) {
            failures += !tools::shootWindow(engine.scene(), QSizeF(window), dir + "/" + name + suffix);
        };

        // Lobby: set-up, then a room.
        {
            platform::state::ProviderContainer container({quietSignIn()});
            container.notifier(authControllerProvider)->publish(signedIn());
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto race = container.notifier(raceControllerProvider);
            auto* page = makeRaceLobbyScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            time.advanceMs(300);
            shoot(engine, QStringLiteral("race_setup"));
            race->setState(race->state().copyWith(
                {.phase = RacePhase::lobby, .goal = 50, .theme = RaceTheme::volcano, .hostId = QStringLiteral("me"),
                 .players = QList<RacePlayer>{person("me", "Болд", 1), person("s", "Сараа", 1),
                                              person("bot1", "Бот Нүүрс", 1, true)}}));
            QCoreApplication::processEvents();
            time.advanceMs(300);
            shoot(engine, QStringLiteral("race_room"));
        }

        // The board on each theme, then the question and the end.
        for (RaceTheme::Value theme : {RaceTheme::lab, RaceTheme::volcano, RaceTheme::space}) {
            platform::state::ProviderContainer container({quietSignIn()});
            container.notifier(authControllerProvider)->publish(signedIn());
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto race = container.notifier(raceControllerProvider);
            RacePlayer me = person("me", "Болд", 8);
            me.rocket = true;
            RacePlayer sara = person("s", "Сараа", 8);
            sara.curse = true;
            sara.skip = true;
            RacePlayer off = person("o", "Оюун", 5);
            off.connected = false;
            RaceRoll roll;
            roll.turnSeq = 3;
            roll.userId = QStringLiteral("s");
            roll.face = 4;
            race->setState(race->state().copyWith(
                {.phase = RacePhase::playing, .theme = RaceTheme(theme),
                 .players = QList<RacePlayer>{me, sara, off, person("bot1", "Бот Нүүрс", 12, true)},
                 .tiles = track(), .turnUserId = QStringLiteral("me"), .turnRemaining = 7900ms,
                 .lastRoll = roll, .eventText = QString::fromUtf8("Сараа 4 буулгалаа — ☢️ ухарлаа!"), .eventSeq = 2}));
            auto* page = makeRacePlayScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            time.advanceMs(1500);
            const QString name = QStringLiteral("race_board_") + RaceTheme(theme).wire();
            shoot(engine, name);
            if (theme != RaceTheme::lab)
                continue;
            RaceQuestion q;
            q.userId = QStringLiteral("me");
            q.q = QString::fromUtf8("Аль нь инертийн хий вэ?");
            q.options = {QString::fromUtf8("Неон"), QString::fromUtf8("Хлор"), QString::fromUtf8("Натри")};
            q.deadline = platform::time::now().addSecs(12);
            race->setState(race->state().copyWith({.pendingQuestion = q}));
            QCoreApplication::processEvents();
            time.advanceMs(2000);
            shoot(engine, QStringLiteral("race_question"));
            RaceRankEntry a{QStringLiteral("s"), QString::fromUtf8("Сараа"), 50, 1, false};
            RaceRankEntry b{QStringLiteral("me"), QString::fromUtf8("Болд"), 44, 2, false};
            RaceRankEntry c{QStringLiteral("bot1"), QString::fromUtf8("Бот Нүүрс"), 31, 3, false};
            RaceRankEntry d{QStringLiteral("o"), QString::fromUtf8("Оюун"), 5, 4, true};
            race->setState(race->state().copyWith({.phase = RacePhase::ended,
                                                   .ranking = QList<RaceRankEntry>{a, b, c, d},
                                                   .endReason = QStringLiteral("finished"),
                                                   .clearPendingQuestion = true}));
            QCoreApplication::processEvents();
            time.advanceMs(300);
            shoot(engine, QStringLiteral("race_end"));
        }

        // The tournament list: cards in each state.
        {
            QList<Tournament> list;
            Tournament open = tournament("t1", "Өвлийн аварга", TourStatus::registration, TourKind::duel);
            Tournament full = tournament("t2", "Шоо уралдааны цом", TourStatus::registration, TourKind::race);
            full.maxPlayers = 8;
            full.participantCount = 12;
            Tournament running = tournament("t3", "Хими сурагчдын тэмцээн", TourStatus::running, TourKind::duel);
            running.liveCount = 3;
            running.participantCount = 64;
            Tournament done = tournament("t4", "Намрын цом", TourStatus::finished, TourKind::duel);
            done.champion = TourPerson{QStringLiteral("x"), QString::fromUtf8("Тэмүүлэн")};
            done.finishedAt = platform::time::now().addSecs(-86400 * 3);
            list << open << full << running << done;
            platform::state::ProviderContainer container(
                {quietSignIn(), tournamentListProvider.overrideWith([list](platform::state::Ref&) -> QCoro::Task<QList<Tournament>> {
                    co_return list;
                })});
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto* page = makeTournamentListScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                time.advanceMs(100);
            }
            shoot(engine, QStringLiteral("tour_list"));
        }

        // The check-in card before the opening, while open and after the check-in.
        {
            Tournament t = tournament("c", "Өвлийн аварга", TourStatus::registration, TourKind::duel);
            t.registered = true;
            t.checkInMin = 10;
            t.startAt = platform::time::now().addSecs(25 * 60);
            t.checkInOpensAt = *t.startAt - std::chrono::minutes(10);
            platform::ui::Engine engine;
            engine.view()->resize(window);
            auto* page = new platform::ui::Stack;
            page->add(new DotPaperBackground(AppColors::ink, 28, 1.4));
            auto* row = new platform::ui::Row;
            row->setSpacing(14);
            row->setCrossAlign(platform::ui::CrossAlign::Start);
            Tournament open = t;
            open.checkInOpensAt = platform::time::now().addSecs(-60);
            Tournament done = open;
            done.checkedIn = true;
            for (const Tournament& x : {t, open, done})
                row->addFlex(new TourCheckInCard(x, [](std::function<void()>) {}, [] {}));
            page->add(row, Qt::AlignCenter);
            engine.setRoot(page);
            page->setGeometry(canvas);
            row->setGeometry(QRectF(20, 20, canvas.width() - 40, canvas.height() - 40));
            QCoreApplication::processEvents();
            time.advanceMs(100);
            shoot(engine, QStringLiteral("tour_checkin"));
        }

        // The registration views: the classic panel of a race tournament and the big block's rules.
        {
            Tournament race = tournament("r", "Шооны цом", TourStatus::registration, TourKind::race);
            race.description = QString::fromUtf8("Долоо хоног бүрийн шооны уралдаан. Хамгийн түрүүнд барианд хүрсэн нь ялна.");
            race.maxPlayers = 32;
            race.startAt = platform::time::now().addSecs(3 * 3600);
            race.registerUntil = platform::time::now().addSecs(2 * 3600);
            const char* names[] = {"Болд", "Сараа", "Анар", "Дулмаа", "Эрдэнэ", "Ганаа", "Хулан", "Идэр", "Тэмүүлэн"};
            for (int i = 0; i < 9; ++i)
                race.participants.push_back({QStringLiteral("p%1").arg(i), QString::fromUtf8(names[i])});
            race.participants[0].id = QStringLiteral("me");
            race.participantCount = 9;
            Tournament big = tournament("b", "Их аварга", TourStatus::registration, TourKind::duel);
            big.maxPlayers = 256;
            big.participantCount = 140;
            big.checkInMin = 10;
            big.startAt = platform::time::now().addSecs(2 * 3600);
            big.checkInOpensAt = *big.startAt - std::chrono::minutes(10);
            big.stageModes = {QStringLiteral("memory"), std::nullopt, QStringLiteral("cards")};
            for (const auto& [name, block] :
                 std::initializer_list<std::pair<QString, QGraphicsWidget*>>{
                     {QStringLiteral("tour_registration_classic"), new TourRegistrationPanel(race, QStringLiteral("me"), {[] {}, [] {}, {}})},
                     {QStringLiteral("tour_registration_big"), new TourBigRegistration(big, QStringLiteral("me"), {[] {}, [] {}, {}})}}) {
                platform::ui::Engine engine;
                engine.view()->resize(window);
                auto* page = new platform::ui::Stack;
                page->add(new DotPaperBackground(AppColors::ink, 28, 1.4));
                page->add(block, Qt::AlignCenter);
                engine.setRoot(page);
                page->setGeometry(canvas);
                block->setGeometry(QRectF(20, 20, canvas.width() - 40, canvas.height() - 40));
                QCoreApplication::processEvents();
                time.advanceMs(100);
                shoot(engine, name);
            }
            // The big block given little height: compact, the rules card scaled down to fit.
            {
                big.description = QString::fromUtf8("Улирлын их аварга: шат бүр өөр тоглоомтой, ялагч нь дараагийн шатанд шилжинэ.");
                platform::ui::Engine engine;
                engine.view()->resize(window);
                auto* page = new platform::ui::Stack;
                page->add(new DotPaperBackground(AppColors::ink, 28, 1.4));
                auto* block = new TourBigRegistration(big, QStringLiteral("me"), {[] {}, [] {}, {}});
                page->add(block, Qt::AlignCenter);
                engine.setRoot(page);
                page->setGeometry(canvas);
                block->setGeometry(QRectF(20, 20, canvas.width() - 40, 240));
                QCoreApplication::processEvents();
                time.advanceMs(100);
                shoot(engine, QStringLiteral("tour_registration_big_short"));
            }
        }

        // The duel and race brackets.
        {
            Tournament duel = tournament("d", "Дуэлийн цом", TourStatus::running, TourKind::duel);
            duel.rounds = {{0, QString::fromUtf8("Шөвгийн 8"), {}}, {1, QString::fromUtf8("Хагас финал"), {}},
                           {2, QString::fromUtf8("Финал"), {}}};
            const char* names[] = {"Анар", "Бат", "Болд", "Дулмаа", "Эрдэнэ", "Ганаа", "Хулан", "Идэр"};
            const TourMatchStatus first[] = {TourMatchStatus::done, TourMatchStatus::walkover, TourMatchStatus::live,
                                             TourMatchStatus::ready};
            for (int i = 0; i < 4; ++i) {
                TourMatch m;
                m.idx = i;
                m.pos = i;
                m.round = 0;
                m.label = QString::fromUtf8("%1-р тоглолт").arg(i + 1);
                m.status = first[i];
                TourPlayer a, b;
                a.id = i == 2 ? QStringLiteral("me") : QStringLiteral("a%1").arg(i);
                a.name = QString::fromUtf8(names[2 * i]);
                b.id = QStringLiteral("b%1").arg(i);
                b.name = QString::fromUtf8(names[2 * i + 1]);
                if (m.status == TourMatchStatus::done) {
                    a.score = 6;
                    b.score = 3;
                    m.winnerId = a.id;
                }
                if (m.status == TourMatchStatus::walkover) {
                    m.winnerId = a.id;
                    m.endReason = QStringLiteral("no_show");
                }
                if (m.status == TourMatchStatus::ready)
                    a.joined = true;
                m.deadline = platform::time::now().addSecs(540);
                m.players = {a, b};
                duel.matches.push_back(m);
            }
            for (int i = 0; i < 2; ++i) {
                TourMatch m;
                m.idx = 4 + i;
                m.round = 1;
                m.pos = i;
                m.feeders = {2 * i, 2 * i + 1};
                m.players = {std::nullopt, std::nullopt};
                if (i == 0)
                    m.players[0] = duel.matches[0].players[0];
                duel.matches.push_back(m);
            }
            TourMatch f;
            f.idx = 6;
            f.round = 2;
            f.feeders = {4, 5};
            f.players = {std::nullopt, std::nullopt};
            duel.matches.push_back(f);
            platform::ui::Engine engine;
            engine.view()->resize(window);
            auto* page = new platform::ui::Stack;
            page->add(new DotPaperBackground(AppColors::ink, 28, 1.4));
            page->add(makeDuelBracketView(duel, QStringLiteral("me"), {}, canvas.height() - 40, {}),
                      Qt::AlignLeft | Qt::AlignTop);
            engine.setRoot(page);
            page->setGeometry(canvas);
            QCoreApplication::processEvents();
            time.advanceMs(100);
            shoot(engine, QStringLiteral("tour_bracket_duel"));

            Tournament race = tournament("r", "Шоо уралдааны цом", TourStatus::running, TourKind::race);
            race.windowMs = 10 * 60000;
            race.rounds = {{0, QString::fromUtf8("1-р шат"), {}}, {1, QString::fromUtf8("Финал"), {}}};
            const TourMatchStatus groups[] = {TourMatchStatus::done, TourMatchStatus::live, TourMatchStatus::ready,
                                              TourMatchStatus::voided};
            const char* letters[] = {"A", "B", "C", "D"};
            for (int i = 0; i < 4; ++i) {
                TourMatch m;
                m.idx = i;
                m.pos = i;
                m.label = QString::fromUtf8("1-р шат · %1 бүлэг").arg(QString::fromUtf8(letters[i]));
                m.status = groups[i];
                for (int k = 0; k < 4; ++k) {
                    TourPlayer p;
                    p.id = i == 1 && k == 0 ? QStringLiteral("me") : QStringLiteral("p%1%2").arg(i).arg(k);
                    p.name = QString::fromUtf8(names[(i * 2 + k) % 8]);
                    p.joined = k < 2;
                    m.players.push_back(p);
                }
                if (m.status == TourMatchStatus::done)
                    m.winnerId = m.players[0]->id;
                m.deadline = platform::time::now().addSecs(300);
                race.matches.push_back(m);
            }
            TourMatch fin;
            fin.idx = 4;
            fin.round = 1;
            fin.feeders = {0, 1, 2, 3};
            fin.players = {race.matches[0].players[0], std::nullopt, std::nullopt, std::nullopt};
            race.matches.push_back(fin);
            platform::ui::Engine engine2;
            engine2.view()->resize(window);
            auto* page2 = new platform::ui::Stack;
            page2->add(new DotPaperBackground(AppColors::ink, 28, 1.4));
            auto* bracket = makeRaceBracketView(race, QStringLiteral("me"), canvas.width() - 40, {});
            page2->add(bracket, Qt::AlignLeft | Qt::AlignTop);
            engine2.setRoot(page2);
            page2->setGeometry(canvas);
            bracket->setGeometry(QRectF(20, 20, canvas.width() - 40, canvas.height() - 40));
            QCoreApplication::processEvents();
            time.advanceMs(100);
            shoot(engine2, QStringLiteral("tour_bracket_race"));
        }

        // A round of a big tournament.
        {
            platform::state::ProviderContainer container({quietSignIn()});
            container.notifier(authControllerProvider)->publish(signedIn());
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            Tournament t = tournament("big", "Их тэмцээн", TourStatus::running, TourKind::duel);
            t.rounds = {{0, QString::fromUtf8("1-р шат"), QStringLiteral("quiz_blitz")}};
            const char* names[] = {"Анар", "Бат", "Болд", "Дулмаа", "Эрдэнэ", "Ганаа", "Хулан", "Идэр",
                                   "Жаргал", "Мөнх", "Нараа", "Отгон", "Пүрэв", "Сараа", "Төгс", "Уянга"};
            const TourMatchStatus statuses[] = {TourMatchStatus::done, TourMatchStatus::live, TourMatchStatus::ready,
                                                TourMatchStatus::walkover, TourMatchStatus::bye, TourMatchStatus::pending,
                                                TourMatchStatus::done, TourMatchStatus::voided};
            for (int i = 0; i < 8; ++i) {
                TourMatch m;
                m.idx = i;
                m.pos = i;
                m.status = statuses[i];
                TourPlayer a, b;
                a.id = i == 2 ? QStringLiteral("me") : QStringLiteral("a%1").arg(i);
                a.name = QString::fromUtf8(names[2 * i]);
                b.id = QStringLiteral("b%1").arg(i);
                b.name = QString::fromUtf8(names[2 * i + 1]);
                if (m.status == TourMatchStatus::done) {
                    a.score = 7;
                    b.score = 4;
                    m.winnerId = a.id;
                }
                if (m.status == TourMatchStatus::walkover)
                    m.winnerId = b.id;
                m.players = {a};
                if (m.status != TourMatchStatus::bye)
                    m.players.push_back(b);
                else
                    m.winnerId = a.id;
                t.matches.push_back(m);
            }
            auto* page = makeTournamentRoundScreen(container, router, QStringLiteral("big"), 0);
            engine.setRoot(page);
            page->setGeometry(canvas);
            QCoreApplication::processEvents();
            auto view = container.notifier(tournamentViewProvider(QStringLiteral("big")));
            view->setState(view->state().copyWith({.tournament = t, .loading = false}));
            QCoreApplication::processEvents();
            time.advanceMs(300);
            shoot(engine, QStringLiteral("tour_round"));
        }
    }
    return failures;
}
