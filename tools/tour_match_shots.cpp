// tour_match_shots: renders a tournament's page (registration, running with its bracket, a big
// tournament, finished, the chat beside it for a guest), a match's waiting room (joining, both in,
// the next-opponent panel after a walkover) and the live screen of a duel and of a race, offscreen
// to PNG files at 1280 × 720 and 854 × 480, on fake time.
//   tour_match_shots [out-dir]
#include "app/core/services/socket_service.h"
#include "app/features/tournament/tournament_live_screen.h"
#include "app/features/tournament/tournament_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/social/rooms_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "shot_setup.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <functional>

using namespace zirvel;

namespace {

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

platform::state::Override quietSignIn()
{
    return authControllerProvider.overrideWith([](platform::state::Ref& ref) {
        return std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider), ref.read(progressRepoProvider));
    });
}

TourPlayer player(const QString& id, const char* name, std::optional<int> score = std::nullopt)
{
    TourPlayer p{id, QString::fromUtf8(name)};
    p.score = score;
    return p;
}

// A knock-out duel tournament of `first` first-round matches, the user in match 0.
Tournament cup(int first)
{
    const char* names[] = {"Анар", "Бат", "Дулмаа", "Эрдэнэ", "Ганаа", "Хулан", "Идэр", "Жаргал", "Мөнх", "Нараа"};
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QString::fromUtf8("Өвлийн аварга");
    t.status = TourStatus::running;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.maxPlayers = 2 * first;
    t.participantCount = 2 * first;
    int idx = 0;
    int round = 0;
    for (int n = first; n >= 1; n /= 2, ++round) {
        t.rounds.push_back({round, n == 1 ? QString::fromUtf8("Шигшээ") : QString::fromUtf8("%1-р шат").arg(round + 1),
                            QStringLiteral("quiz_blitz")});
        for (int pos = 0; pos < n; ++pos) {
            TourMatch m;
            m.idx = idx++;
            m.round = round;
            m.pos = pos;
            m.label = n == 1 ? QString::fromUtf8("Шигшээ") : QString::fromUtf8("%1-р шат").arg(round + 1);
            m.deadline = platform::time::now().addSecs(600);
            if (round == 0) {
                m.players = {player(pos == 0 ? QStringLiteral("me") : QStringLiteral("a%1").arg(pos),
                                    pos == 0 ? "Болд" : names[(2 * pos) % 10]),
                             player(QStringLiteral("b%1").arg(pos), names[(2 * pos + 1) % 10])};
                m.status = pos % 3 == 1 ? TourMatchStatus::live : pos % 3 == 2 ? TourMatchStatus::done : TourMatchStatus::ready;
                if (m.status == TourMatchStatus::done) {
                    m.players[0]->score = 6;
                    m.players[1]->score = 4;
                    m.winnerId = m.players[0]->id;
                }
            } else {
                const int base = idx - 1 - pos - n * 2;
                m.feeders = {base + 2 * pos, base + 2 * pos + 1};
                m.players = {std::nullopt, std::nullopt};
            }
            t.matches.push_back(m);
        }
    }
    return t;
}

TourLiveSnap duelSnap(int idx)
{
    TourLiveSnap s;
    s.idx = idx;
    s.status = QStringLiteral("active");
    s.rounds = 10;
    s.endsAt = platform::time::now().addSecs(75);
    TourSnapPlayer a{QStringLiteral("a1"), QString::fromUtf8("Ганаа"), 5, 6};
    TourSnapPlayer b{QStringLiteral("b1"), QString::fromUtf8("Хулан"), 3, 5};
    s.players = {a, b};
    return s;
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

    for (const QSize window : {QSize(1280, 720), QSize(854, 480)}) {
        const QString suffix = QStringLiteral("_%1.png").arg(window.width());
        const QRectF canvas(QPointF(), tools::windowLook(QSizeF(window)).canvas);
        // One page on its own engine, with the record (and more) set before the shot.
        const auto shot = [&](const QString& name, bool signedInUser,
                              std::function<QGraphicsWidget*(platform::state::ProviderContainer&, platform::router::Router&)> make,
                              std::function<void(platform::state::ProviderContainer&)> feed) {
            platform::state::ProviderContainer container({quietSignIn()});
            if (signedInUser)
                container.notifier(authControllerProvider)->publish(signedIn());
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto hold = container.listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
            feed(container);
            auto* page = make(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                time.advanceMs(100);
            }
            feed(container);
            QCoreApplication::processEvents();
            time.advanceMs(300);
            failures += !tools::shootWindow(engine.scene(), QSizeF(window), dir + "/" + name + suffix);
        };
        const auto setView = [](platform::state::ProviderContainer& c, const TourViewChanges& changes) {
            auto v = c.notifier(tournamentViewProvider(QStringLiteral("cup")));
            v->setState(v->state().copyWith(changes));
        };
        const auto page = [](platform::state::ProviderContainer& c, platform::router::Router& r) {
            return makeTournamentScreen(c, r, QStringLiteral("cup"));
        };
        const auto room = [](int idx) {
            return [idx](platform::state::ProviderContainer& c, platform::router::Router& r) {
                return makeTournamentWaitingScreen(c, r, QStringLiteral("cup"), idx);
            };
        };
        const auto live = [](int idx) {
            return [idx](platform::state::ProviderContainer& c, platform::router::Router& r) {
                return makeTournamentLiveScreen(c, r, QStringLiteral("cup"), idx);
            };
        };

        Tournament reg = cup(4);
        reg.status = TourStatus::registration;
        reg.matches.clear();
        reg.participantCount = 5;
        shot("tour_page_registration", true, page, [&](auto& c) { setView(c, {.tournament = reg, .loading = false}); });
        shot("tour_page_running", true, page, [&](auto& c) {
            setView(c, {.tournament = cup(4), .loading = false, .viewers = 12,
                        .live = QMap<int, TourLiveSnap>{{1, duelSnap(1)}}});
        });
        shot("tour_page_guest_chat", false, page, [&](auto& c) { setView(c, {.tournament = cup(4), .loading = false}); });
        shot("tour_page_big", true, page, [&](auto& c) {
            setView(c, {.tournament = cup(64), .loading = false, .live = QMap<int, TourLiveSnap>{{1, duelSnap(1)}}});
        });
        shot("tour_page_chat_muted", true, page, [&](auto& c) {
            setView(c, {.tournament = cup(4), .loading = false, .viewers = 12});
            RoomChatState room;
            room.loading = false;
            const char* lines[][3] = {{"m3", "me", "Амжилт хүсье!"}, {"m2", "x1", "Финалд хэн гарах бол?"},
                                      {"m1", "x2", "Сайн байцгаана уу"}};
            for (const auto& l : lines) {
                RoomMessage m;
                m.id = QString::fromUtf8(l[0]);
                m.fromUserId = QString::fromUtf8(l[1]);
                m.name = QString::fromUtf8(l[1][0] == 'm' ? "Болд" : l[1][1] == '1' ? "Сараа" : "Тэмүүлэн");
                m.text = QString::fromUtf8(l[2]);
                room.messages.push_back(m);
            }
            c.notifier(roomChatProvider(QStringLiteral("tour:cup")))->setState(room);
            RoomsSnapshot rooms;
            ChatMute mute;
            mute.until = platform::time::now().addSecs(3600);
            rooms.mute = mute;
            c.notifier(roomsProvider)->setState(platform::state::AsyncValue<RoomsSnapshot>::data(rooms));
        });
        Tournament done = cup(2);
        done.status = TourStatus::finished;
        done.champion = TourPerson{QStringLiteral("me"), QString::fromUtf8("Болд")};
        for (TourMatch& m : done.matches)
            m.status = TourMatchStatus::done;
        shot("tour_page_finished", true, page, [&](auto& c) { setView(c, {.tournament = done, .loading = false}); });

        shot("tour_wait_joining", true, room(0), [&](auto& c) { setView(c, {.tournament = cup(4), .loading = false}); });
        shot("tour_wait_both_in", true, room(0), [&](auto& c) {
            setView(c, {.tournament = cup(4), .loading = false});
            auto m = c.notifier(tourMatchProvider({QStringLiteral("cup"), 0}));
            TourWaitState s;
            s.joined = true;
            s.players = {TourWaitingPlayer{QStringLiteral("me"), QString::fromUtf8("Болд"), true, true},
                         TourWaitingPlayer{QStringLiteral("b0"), QString::fromUtf8("Бат"), true, true}};
            m->setState(s);
        });
        Tournament won = cup(4);
        won.matches[0].status = TourMatchStatus::walkover;
        won.matches[0].endReason = QStringLiteral("no_show");
        won.matches[0].winnerId = QStringLiteral("me");
        shot("tour_wait_walkover", true, room(0), [&](auto& c) {
            setView(c, {.tournament = won, .loading = false, .live = QMap<int, TourLiveSnap>{{1, duelSnap(1)}}});
        });

        shot("tour_live_duel", false, live(1), [&](auto& c) {
            QList<TourFeedEntry> feed;
            for (int i = 0; i < 6; ++i) {
                TourFeedEntry e;
                e.at = platform::time::now().addSecs(-7 * i);
                e.name = i % 2 ? QString::fromUtf8("Хулан") : QString::fromUtf8("Ганаа");
                e.kind = i == 3 ? QStringLiteral("wrong") : QStringLiteral("score");
                e.count = 1;
                e.detail = 6 - i;
                feed << e;
            }
            setView(c, {.tournament = cup(4), .loading = false, .viewers = 7,
                        .live = QMap<int, TourLiveSnap>{{1, duelSnap(1)}},
                        .feed = QMap<int, QList<TourFeedEntry>>{{1, feed}},
                        .scorers = QMap<int, QStringList>{{1, {"a1", "b1", "a1", "a1", "b1", "b1", "a1", "a1"}}}});
        });
        Tournament race = cup(4);
        race.kind = TourKind::race;
        TourLiveSnap rs;
        rs.idx = 1;
        rs.kind = TourKind::race;
        rs.status = QStringLiteral("active");
        const char* racers[] = {"Ганаа", "Хулан", "Идэр", "Жаргал", "Мөнх"};
        for (int i = 0; i < 5; ++i)
            rs.players.push_back(TourSnapPlayer{QStringLiteral("r%1").arg(i), QString::fromUtf8(racers[i]), 0, 0, true, 3 + 4 * i, i == 4});
        rs.turnUserId = QStringLiteral("r2");
        rs.last = TourRaceRoll{QStringLiteral("r1"), 5, 7};
        shot("tour_live_race", false, live(1), [&](auto& c) {
            setView(c, {.tournament = race, .loading = false, .live = QMap<int, TourLiveSnap>{{1, rs}}});
        });
    }
    return failures;
}
