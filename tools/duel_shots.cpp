// duel_shots: renders the duel lobby (chemistry, biology, an age-restricted learner), the play
// screen in each phase (waiting at the offer, countdown, the head-up strip over a question, the
// result, the time-up stamp), the friend picker and the invite card offscreen to PNG files, at 1280 × 720 and
// 854 × 480, on fake time.
//   duel_shots [out-dir]
#include "app/core/services/socket_service.h"
#include "app/core/subjects/subject.h"
#include "app/features/duel/duel_friend_picker.h"
#include "app/features/duel/duel_invite_card.h"
#include "app/features/duel/duel_lobby_screen.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/shell/frame_pages.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_subjects.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/stack.h"
#include "shot_setup.h"
#include "tests/support/duel_samples.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "app/state/duel_ext/cards_ext.h"
#include "app/state/duel_ext/bubbles_ext.h"
#include "app/state/duel_ext/xo_ext.h"
#include "app/features/duel/areas/eesh_duel_area.h"
#include "app/features/duel/areas/guess_who_area.h"
#include "app/features/duel/areas/puzzle_area.h"
#include "app/features/duel/duel_play_area.h"
#include "app/state/duel/duel_controller.h"

#include <QPainter>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

using namespace zirvel;
using namespace std::chrono_literals;
using duel_samples::duelSample;

namespace {

DuelRound round()
{
    DuelRound r;
    r.q = QStringLiteral("Аль нь галоген бэ?");
    r.options = {QStringLiteral("Натри"), QStringLiteral("Хлор"), QStringLiteral("Неон"),
                 QStringLiteral("Кальци")};
    return r;
}

// A 3 × 3 picture of numbered gradient squares for the puzzle shots.
QImage numberedPicture()
{
    QImage image(300, 300, QImage::Format_ARGB32);
    QPainter p(&image);
    QFont font = p.font();
    font.setPixelSize(40);
    p.setFont(font);
    for (int i = 0; i < 9; ++i) {
        const QRect cell((i % 3) * 100, (i / 3) * 100, 100, 100);
        QLinearGradient g(cell.topLeft(), cell.bottomRight());
        g.setColorAt(0, QColor::fromHsv(i * 36, 150, 240));
        g.setColorAt(1, QColor::fromHsv(i * 36 + 20, 200, 180));
        p.fillRect(cell, g);
        p.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
    return image;
}

DuelState base()
{
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::quizBlitz;
    s.opponent = DuelOpponent{QStringLiteral("Сараа"), std::nullopt, false};
    s.duration = 60s;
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
    // Shown as connected, so no connection veil covers the duel (the veil has its own shot).
    platform::state::service(socketServiceProvider).connected.setValue(true);

    for (const QSize window : {QSize(1280, 720), QSize(854, 480)}) {
        const QString suffix = QStringLiteral("_%1.png").arg(window.width());
        const QRectF canvas(QPointF(), tools::windowLook(QSizeF(window)).canvas);
        const auto shoot = [&](platform::ui::Engine& engine, const QString& name) {
            failures += !tools::shootWindow(engine.scene(), QSizeF(window), dir + "/" + name + suffix);
        };

        // The lobby in chemistry, in biology (two duel subjects, biology chosen) and for an
        // age-restricted learner.
        const std::vector<Subject> both = kSubjects;
        struct Lobby {
            const char* name;
            bool bio;
            bool restricted;
            std::optional<QString> mode;
        };
        const Lobby lobbies[] = {{"lobby_chem", false, false, std::nullopt},
                                 {"lobby_bio", true, false, QStringLiteral("xo")},
                                 {"lobby_age_restricted", false, true, std::nullopt}};
        for (const Lobby& l : lobbies) {
            platform::state::ProviderContainer container(
                {duelSubjectsProvider.overrideWith(
                     [l, both](platform::state::Ref&) {
                         return l.bio ? both : std::vector<Subject>{subjectById("chem")};
                     }),
                 defaultDuelSubjectProvider.overrideWith([l](platform::state::Ref&) {
                     return subjectById(l.bio ? QStringLiteral("bio") : QStringLiteral("chem"));
                 }),
                 isAgeRestrictedProvider.overrideWith(
                     [l](platform::state::Ref&) { return l.restricted; })});
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto* page = makeDuelLobbyScreen(container, router, std::nullopt, l.mode);
            engine.setRoot(page);
            page->setGeometry(canvas);
            time.advanceMs(300);
            shoot(engine, QString::fromUtf8(l.name));
        }

        // The play screen through the phases.
        {
            platform::state::ProviderContainer container;
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto duel = container.notifier(duelControllerProvider);
            const qint64 now = platform::time::nowMs();
            const auto set = [&](std::function<void(DuelState&)> edit) {
                duel->patch([&](const DuelState&) {
                    DuelState s = base();
                    edit(s);
                    return s;
                });
                QCoreApplication::processEvents();
            };
            set([now](DuelState& s) {
                s.phase = DuelPhase::searching;
                s.queueOfferAfter = 20s;
                s.waitStartedLocal = now - 21000;
            });
            auto* page = makeDuelPlayScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            time.advanceMs(250);
            shoot(engine, QStringLiteral("waiting_offer"));
            set([](DuelState& s) {
                s.phase = DuelPhase::countdown;
                s.startAtLocal = platform::time::nowMs() + 2300;
            });
            time.advanceMs(20);
            shoot(engine, QStringLiteral("countdown"));
            set([](DuelState& s) {
                s.phase = DuelPhase::playing;
                s.rounds = {round(), round()};
                s.index = 1;
                s.lastAnswer = LastAnswer{0, 1, 1, true};
                s.myScore = 3;
                s.oppScore = 2;
                s.remaining = 7400ms;
            });
            time.advanceMs(20);
            shoot(engine, QStringLiteral("hud_question"));
            // A right answer takes the lead back: my badge swells, its chip rises with sparks,
            // the crown comes over my pill and the bar pulses red.
            set([](DuelState& s) {
                s.phase = DuelPhase::playing;
                s.rounds = {round(), round(), round()};
                s.index = 2;
                s.lastAnswer = LastAnswer{1, 2, 2, true};
                s.myScore = 4;
                s.oppScore = 3;
                s.oppProgress = 2;
                s.remaining = 4400ms;
            });
            time.advanceMs(130);
            shoot(engine, QStringLiteral("hud_effects"));
            duel->patch([](const DuelState& s) {
                return s.copyWith([](DuelState& n) {
                    n.phase = DuelPhase::ended;
                    n.result = QStringLiteral("win");
                    n.endReason = QStringLiteral("time");
                    n.myScore = 7;
                    n.oppScore = 5;
                    n.stats = DuelStats{12, 4, 1};
                    n.rematchTheirs = true;
                });
            });
            QCoreApplication::processEvents();
            time.advanceMs(600);
            shoot(engine, QStringLiteral("stamp"));
            time.advanceMs(1000);
            shoot(engine, QStringLiteral("result"));
            platform::state::service(socketServiceProvider).connected.setValue(false);
            set([](DuelState& s) { s.phase = DuelPhase::playing; s.rounds = {round()}; });
            time.advanceMs(20);
            shoot(engine, QStringLiteral("veil"));
            platform::state::service(socketServiceProvider).connected.setValue(true);
        }

        // The measuring duel with an overfull cylinder and the number duel's keypad.
        {
            platform::state::ProviderContainer container;
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto duel = container.notifier(duelControllerProvider);
            const auto play = [&](const QString& id, DuelMode mode, DuelExtPtr ext) {
                duel->patch([&](const DuelState&) {
                    DuelState s = base();
                    s.duelId = id;
                    s.mode = mode;
                    s.phase = DuelPhase::playing;
                    s.remaining = 9s;
                    s.ext = ext;
                    return s;
                });
                QCoreApplication::processEvents();
            };
            MeasureExt m;
            m.round = 1;
            m.target = 37;
            m.pours = {7200};
            play(QStringLiteral("m1"), DuelMode::measure, std::make_shared<MeasureExt>(m));
            auto* page = makeDuelPlayScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            time.advanceMs(250);
            shoot(engine, QStringLiteral("measure_spilled"));
            {
                DuelState sample;
                duelSample({}, "numbers").playing(sample);
                play(QStringLiteral("n1"), DuelMode::numbers, sample.ext);
            }
            time.advanceMs(250);
            shoot(engine, QStringLiteral("numbers_keypad"));

            // Hot/cold in the middle of a round, then decided; the periodic duel just after a
            // wrong tap. The element table loads first.
            const auto settle = [&] {
                for (int i = 0; i < 20; ++i) {
                    QCoreApplication::processEvents();
                    time.advanceMs(20);
                }
            };
            DuelState hotcold;
            duelSample({}, "hotcold").playing(hotcold);
            HotColdExt hc = *extAs<HotColdExt>(hotcold);
            hc.taps.append(HcTap{27, 4, false});
            play(QStringLiteral("h1"), DuelMode::hotcold, std::make_shared<HotColdExt>(hc));
            settle();
            shoot(engine, QStringLiteral("hotcold_round"));
            hc.taps.append(HcTap{28, 0, false});
            hc.result = HcResult{2, QStringLiteral("you"), 28};
            duel->patch([&](const DuelState& st) {
                return st.copyWith([&](DuelState& n) { n.ext = std::make_shared<HotColdExt>(hc); });
            });
            settle();
            shoot(engine, QStringLiteral("hotcold_found"));
            duel->patch([&](const DuelState&) {
                DuelState st = base();
                st.duelId = QStringLiteral("p1");
                st.mode = DuelMode::periodic;
                st.phase = DuelPhase::playing;
                st.remaining = 30s;
                auto setup = std::make_shared<PeriodicDuelData>();
                setup->scopeMax = 36;
                for (int number : {8, 11, 26, 17, 30})
                    setup->rounds.push_back(PeriodicDuelRound{number, QString()});
                st.periodic = setup;
                st.index = 2;
                return st;
            });
            settle();
            duel->patch([&](const DuelState& st) {
                return st.copyWith([&](DuelState& n) {
                    n.lastAnswer = LastAnswer{2, 27, 26, false};
                    n.index = 3;
                });
            });
            time.advanceMs(100);
            QCoreApplication::processEvents();
            shoot(engine, QStringLiteral("periodic_wrong"));

            // Balloons rising with a press flashing and two pops bursting.
            auto sky = std::make_shared<BubblesExt>();
            sky->phase = 1;
            sky->rule = DuelRule{QStringLiteral("metal"), std::nullopt};
            sky->endsLocal = platform::time::nowMs() + 11000;
            const char* labels[] = {"Na", "Cl", "Fe", "H2O", "Mg", "NaCl", "S", "Cu", "O2", "K"};
            for (int i = 0; i < 10; ++i) {
                Balloon b;
                b.id = i + 1;
                b.label = QString::fromLatin1(labels[i]);
                b.x = (i * 7 % 10) / 9.0;
                b.at = platform::time::nowMs() - 400 * i - 300;
                b.colorIndex = i;
                sky->balloons.append(b);
            }
            sky->popped.insert(3, BalloonPop{QStringLiteral("you"), true, platform::time::nowMs() - 150});
            sky->popped.insert(6, BalloonPop{QStringLiteral("opp"), false, platform::time::nowMs() - 250});
            play(QStringLiteral("b1"), DuelMode::bubbles, sky);
            time.advanceMs(40);
            QCoreApplication::processEvents();
            shoot(engine, QStringLiteral("balloons"));

            // The card battle just after the reveal, both slots mid-flip.
            const auto make = [](int n, const char* sym, double mass, std::optional<double> density,
                                 double melt, double boil) {
                return duel_samples::card(n, sym, mass, density, melt, boil);
            };
            DuelState battle;
            duelSample({}, "cards").playing(battle);
            CardsExt cards = *extAs<CardsExt>(battle);
            cards.roundEndsLocal = platform::time::nowMs() + 2500;
            play(QStringLiteral("c1"), DuelMode::cards, std::make_shared<CardsExt>(cards));
            time.advanceMs(20);
            QCoreApplication::processEvents();
            shoot(engine, QStringLiteral("cards_pick"));
            cards.myPick = 6;
            cards.oppPicked = true;
            cards.reveal = CardsReveal{2, QStringLiteral("melting"), cards.hand[3],
                                       make(74, "W", 183.84, 19.25, 3422, 5555), QStringLiteral("you"), false};
            cards.hand.removeAt(3);
            duel->patch([&](const DuelState& st) {
                return st.copyWith([&](DuelState& n) { n.ext = std::make_shared<CardsExt>(cards); });
            });
            time.advanceMs(130);
            QCoreApplication::processEvents();
            shoot(engine, QStringLiteral("cards_flip"));
        }

        // Noughts and crosses, signed in as "me": a won board with its line, then the picker
        // open on a chosen cell.
        {
            platform::state::ProviderContainer container(
                {duelUserIdProvider.overrideWith(
                    [](platform::state::Ref&) { return std::optional<QString>(QStringLiteral("me")); })});
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto duel = container.notifier(duelControllerProvider);
            XoExt xo;
            xo.board = 1;
            xo.scopeMax = 36;
            const char* kinds[] = {"period", "group", "metal", "nonmetal", "gas", "period",
                                   "even", "group", "zmax"};
            const int values[] = {2, 1, 0, 0, 0, 3, 0, 17, 20};
            for (int i = 0; i < 9; ++i)
                xo.cells.append(XoCell{DuelRule{QString::fromLatin1(kinds[i]),
                                                values[i] ? std::optional<boost::json::value>(values[i])
                                                          : std::nullopt}});
            const auto own = [&](int i, const char* who, int number) {
                xo.cells[i].owner = QString::fromLatin1(who);
                xo.cells[i].number = number;
                xo.used.insert(number);
            };
            own(0, "you", 3);
            own(4, "you", 26);
            own(1, "opp", 1);
            own(2, "opp", 12);
            own(8, "you", 18);
            xo.cells[5].dead = true;
            xo.line = QList<int>{0, 4, 8};
            xo.lastMove = XoMove{QStringLiteral("you"), 8, 18, true, false, 7};
            duel->patch([&](const DuelState&) {
                DuelState st = base();
                st.duelId = QStringLiteral("x1");
                st.mode = DuelMode::xo;
                st.phase = DuelPhase::playing;
                st.remaining = 40s;
                st.turnUserId = QStringLiteral("me");
                st.turnEndsLocal = platform::time::nowMs() + 9000;
                st.ext = std::make_shared<XoExt>(xo);
                return st;
            });
            auto* page = makeDuelPlayScreen(container, router);
            engine.setRoot(page);
            page->setGeometry(canvas);
            for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                time.advanceMs(20);
            }
            shoot(engine, QStringLiteral("xo_line"));
            XoExt next = xo;
            next.line.reset();
            next.cells[8].owner.reset();
            next.cells[8].number.reset();
            next.used.remove(18);
            next.selectedCell = 8;
            next.lastMove = XoMove{QStringLiteral("opp"), 6, 30, false, false, 6};
            duel->patch([&](const DuelState& st) {
                return st.copyWith([&](DuelState& n) { n.ext = std::make_shared<XoExt>(next); });
            });
            for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                time.advanceMs(20);
            }
            shoot(engine, QStringLiteral("xo_picker"));
            next.selectedCell.reset();
            duel->patch([&](const DuelState& st) {
                return st.copyWith([&](DuelState& n) { n.ext = std::make_shared<XoExt>(next); });
            });
            QCoreApplication::processEvents();
            shoot(engine, QStringLiteral("xo_wrong_try"));
        }

        // The friend picker over the lobby's paper, with two friends and a class room.
        {
            platform::state::ProviderContainer container;
            FriendsSnapshot friends;
            friends.friends = {Friend{QStringLiteral("f1"), QStringLiteral("Сараа"), std::nullopt,
                                      std::nullopt, true},
                               Friend{QStringLiteral("f2"), QStringLiteral("Бат-Эрдэнэ"),
                                      std::nullopt, std::nullopt, false},
                               Friend{QStringLiteral("f3"), QStringLiteral("Тэмүүлэн"),
                                      std::nullopt, std::nullopt, true}};
            container.notifier(friendsControllerProvider)
                ->setState(platform::state::AsyncValue<FriendsSnapshot>::data(friends));
            RoomsSnapshot rooms;
            RoomInfo room;
            room.room = QStringLiteral("c1");
            room.kind = QStringLiteral("class");
            room.name = QStringLiteral("9б");
            room.memberCount = 24;
            rooms.rooms = {room};
            container.notifier(roomsProvider)
                ->setState(platform::state::AsyncValue<RoomsSnapshot>::data(rooms));
            platform::ui::Engine engine;
            engine.view()->resize(window);
            auto* stack = new platform::ui::Stack;
            stack->add(new PaperPage);
            stack->add(makeDuelFriendPicker(
                           container, DuelMode::quizBlitz,
                           [](QString, QString) -> QCoro::Task<std::optional<DuelRequestError>> {
                               co_return std::nullopt;
                           },
                           [](bool) {}),
                       Qt::AlignCenter);
            engine.setRoot(stack);
            stack->setGeometry(canvas);
            time.advanceMs(300);
            shoot(engine, QStringLiteral("picker"));
        }

        // The older modes' areas through the play screen.
        {
            registerDuelPlayArea(DuelMode::puzzle,
                                 [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                                     const std::weak_ptr<DuelController> weak = c;
                                     PuzzleActions a;
                                     a.tap = [weak](int i) {
                                         if (auto d = weak.lock())
                                             d->puzzleTap(i);
                                     };
                                     a.loadPicture = [](const QString&) { return numberedPicture(); };
                                     return makePuzzleArea(s, std::move(a));
                                 });
            // Signed in as "u-shot", the learner whose turn the guess-who shot shows.
            platform::state::ProviderContainer container({duelUserIdProvider.overrideWith(
                [](platform::state::Ref&) { return std::optional<QString>(QStringLiteral("u-shot")); })});
            platform::ui::Engine engine;
            engine.view()->resize(window);
            platform::router::Router router({});
            auto duel = container.notifier(duelControllerProvider);
            QGraphicsWidget* page = nullptr;
            const auto play = [&](const QString& id, DuelMode mode,
                                  const std::function<void(DuelState&)>& edit, const QString& name,
                                  qint64 settleMs = 250) {
                duel->patch([&](const DuelState&) {
                    DuelState s = base();
                    s.duelId = id;
                    s.mode = mode;
                    s.phase = DuelPhase::playing;
                    s.remaining = 41s;
                    s.startAtLocal = platform::time::nowMs() - 1000;
                    edit(s);
                    return s;
                });
                QCoreApplication::processEvents();
                if (!page) {
                    page = makeDuelPlayScreen(container, router);
                    engine.setRoot(page);
                    page->setGeometry(canvas);
                }
                time.advanceMs(settleMs);
                shoot(engine, name);
            };
            const qint64 now = platform::time::nowMs();
            // Pairs, a card in the middle of its flip.
            play(QStringLiteral("pm"), DuelMode::memory, [&](DuelState& s) {
                s.memory = MemoryConfig{10000, 5};
                s.memBoard = 0;
                s.memBoardCount = 3;
                s.memTitle = QStringLiteral("Элемент ба шинж чанар");
                s.memFaces = QList<std::optional<MemoryFace>>(10);
                s.memOwners = QList<std::optional<QString>>(10);
                s.memFaces[1] = MemoryFace{QStringLiteral("L"), QStringLiteral("Na"), QStringLiteral("orange")};
                s.memFaces[6] = MemoryFace{QStringLiteral("R"), QStringLiteral("Усанд идэвхтэй урвалд ордог"), std::nullopt};
                s.memOwners[1] = s.memOwners[6] = QStringLiteral("you");
                s.memFaces[3] = MemoryFace{QStringLiteral("L"), QStringLiteral("He"), std::nullopt};
                s.memFaces[8] = MemoryFace{QStringLiteral("R"), QStringLiteral("🎈|Инерт хий"), std::nullopt};
                s.memOwners[3] = s.memOwners[8] = QStringLiteral("opp");
                s.turnUserId = QStringLiteral("other");
                s.turnEndsLocal = now + 6200;
            }, QStringLiteral("pairs_board"));
            duel->patch([&](const DuelState& s) {
                return s.copyWith([](DuelState& n) {
                    n.memFaces[4] = MemoryFace{QStringLiteral("L"), QStringLiteral("Fe"), QStringLiteral("red")};
                });
            });
            QCoreApplication::processEvents();
            time.advanceMs(100);
            shoot(engine, QStringLiteral("pairs_mid_flip"));
            // Sorting, just after a wrong answer of the same group.
            const auto sortRound = [](const char* q, const char* emoji) {
                DuelRound r;
                r.q = QString::fromUtf8(q);
                r.emoji = QString::fromUtf8(emoji);
                r.group = QStringLiteral("Металл уу, металл бус уу?");
                r.options = {QStringLiteral("Металл"), QStringLiteral("Металл бус")};
                r.optionColors = std::vector<std::optional<QString>>{QStringLiteral("grey"), std::nullopt};
                return r;
            };
            play(QStringLiteral("so"), DuelMode::sort, [&](DuelState& s) {
                s.rounds = {sortRound("Натри", "🧂"), sortRound("Хүхэр", "🟡"), sortRound("Төмөр", "🔩")};
                s.index = 0;
            }, QStringLiteral("sort_item"));
            duel->patch([&](const DuelState& s) {
                return s.copyWith([](DuelState& n) {
                    n.index = 1;
                    n.lastAnswer = LastAnswer{0, 1, 0, false};
                });
            });
            QCoreApplication::processEvents();
            time.advanceMs(200);
            shoot(engine, QStringLiteral("sort_flash"));
            // Rock-paper-scissors: the pick window, then a reveal.
            play(QStringLiteral("rp"), DuelMode::rps, [&](DuelState& s) {
                s.rps = RpsConfig{10, 6000, 4000};
                s.startAtLocal = platform::time::nowMs() - 7000;
                s.rpsMyPick = QStringLiteral("paper");
            }, QStringLiteral("rps_picked"));
            play(QStringLiteral("rp2"), DuelMode::rps, duelSample({}, "rps").playing, QStringLiteral("rps_reveal"));
            // The puzzle mid-game and finished.
            play(QStringLiteral("pz"), DuelMode::puzzle, duelSample({}, "puzzle").playing, QStringLiteral("puzzle_board"));
            play(QStringLiteral("pz2"), DuelMode::puzzle, [&](DuelState& s) {
                s.imageId = QStringLiteral("chem_01");
                s.arrangement = {0, 1, 2, 3, 4, 5, 6, 7, 8};
                s.oppScore = 7;
            }, QStringLiteral("puzzle_finished"));
            // Tug-of-war with a judged wrong answer of the opponent and a lead.
            play(QStringLiteral("tg"), DuelMode::tug, duelSample({}, "tug").playing, QStringLiteral("tug"));
            // Guess-who on my turn.
            play(QStringLiteral("gw"), DuelMode::guessWho, duelSample(QStringLiteral("u-shot"), "guess_who").playing,
                 QStringLiteral("guess_who"));
            // The exam duel's task, and its result.
            const auto examRound = [](const char* id) {
                DuelRound r;
                r.taskId = QString::fromUtf8(id);
                return r;
            };
            play(QStringLiteral("ex"), DuelMode::eesh, [&](DuelState& s) {
                s.rounds = {examRound("2021-A-17"), examRound("2021-A-18"), examRound("2020-B-3")};
                s.index = 1;
                s.lastAnswer = LastAnswer{0, 2, 1, false};
                s.duration = 240s;
            }, QStringLiteral("exam_task"));
            duel->patch([&](const DuelState& s) {
                return s.copyWith([](DuelState& n) {
                    n.phase = DuelPhase::ended;
                    n.result = QStringLiteral("win");
                    n.myScore = 2;
                    n.oppScore = 0;
                    n.eeshReview = {EeshDuelRow{QStringLiteral("2021-A-17"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("B")},
                                    EeshDuelRow{QStringLiteral("2021-A-18"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("A")},
                                    EeshDuelRow{QStringLiteral("2020-B-3"), QStringLiteral("E"), std::nullopt, QStringLiteral("E")}};
                });
            });
            QCoreApplication::processEvents();
            time.advanceMs(300);
            shoot(engine, QStringLiteral("exam_result"));
        }

        // The guess sheet on its own page.
        {
            platform::ui::Engine engine;
            engine.view()->resize(window);
            auto* stack = new platform::ui::Stack;
            stack->add(new PaperPage);
            GuessWhoData data;
            for (const auto& [n, sym, name] : std::vector<std::tuple<int, const char*, const char*>>{
                     {1, "H", "Устөрөгч"}, {2, "He", "Гели"}, {6, "C", "Нүүрстөрөгч"}, {8, "O", "Хүчилтөрөгч"},
                     {11, "Na", "Натри"}, {12, "Mg", "Магни"}, {17, "Cl", "Хлор"}, {20, "Ca", "Кальци"}})
                data.pool.push_back(PoolElement{n, QString::fromUtf8(sym), QString::fromUtf8(name)});
            stack->add(makeGuessSheet(data, false, {}), Qt::AlignBottom);
            engine.setRoot(stack);
            stack->setGeometry(canvas);
            time.advanceMs(300);
            shoot(engine, QStringLiteral("guess_sheet"));
        }

        // The invite card of a stranger's biology invitation.
        {
            platform::ui::Engine engine;
            engine.view()->resize(window);
            auto* stack = new platform::ui::Stack;
            stack->add(new PaperPage);
            DuelInvite invite;
            invite.name = QStringLiteral("Тэмүүлэн");
            invite.mode = DuelMode::rps;
            invite.stranger = true;
            invite.subject = QStringLiteral("bio");
            stack->add(new DuelInviteCard(invite, QStringLiteral("Биологи"), [] {}, [] {}, [] {}),
                       Qt::AlignCenter);
            engine.setRoot(stack);
            stack->setGeometry(canvas);
            time.advanceMs(300);
            shoot(engine, QStringLiteral("invite_card"));
        }
    }
    return failures == 0 ? 0 : 1;
}
