#pragma once
// One match of every duel mode of the lobby as it stands in the middle of play, and the end the
// server sends, as the duel controller's state: what the duel sweep reads in every language and
// the duel screenshots show. Made on the app's clock, whose deadlines they hold.
#include "app/state/duel/duel_state.h"
#include "app/state/duel_ext/bubbles_ext.h"
#include "app/state/duel_ext/cards_ext.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "app/state/duel_ext/xo_ext.h"
#include "platform/time/clock.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace zirvel::duel_samples {

using namespace std::chrono_literals;

inline DuelRound choiceRound(const char* q, std::initializer_list<const char*> options)
{
    DuelRound r;
    r.q = QString::fromUtf8(q);
    for (const char* o : options)
        r.options << QString::fromUtf8(o);
    return r;
}

// One mode's match as it stands in the middle of play, and the end the server sends.
struct DuelSample {
    const char* name;
    DuelMode mode;
    std::function<void(DuelState&)> playing;
    std::function<void(DuelState&)> ended;
};

inline void plainEnd(DuelState& s)
{
    s.result = QStringLiteral("win");
    s.endReason = QStringLiteral("complete");
    s.myScore = 4;
    s.oppScore = 2;
    s.stats = DuelStats{7, 3, 1};
    s.xpGained = 20;
}

inline DuelCard card(int n, const char* symbol, double mass, std::optional<double> density, double melt, double boil)
{
    DuelCard c;
    c.number = n;
    c.symbol = QString::fromLatin1(symbol);
    c.stats = {mass, density, melt, boil};
    return c;
}

inline std::vector<DuelSample> duelSamples(const QString& me)
{
    const qint64 now = platform::time::nowMs();
    std::vector<DuelSample> out;
    const auto mcq = [&](const char* name, DuelMode mode, DuelRound round) {
        out.push_back({name, mode,
                       [round](DuelState& s) {
                           s.rounds = {round, round, round};
                           s.index = 1;
                           s.lastAnswer = LastAnswer{0, 1, 1, true};
                           s.myScore = 1;
                       },
                       plainEnd});
    };
    mcq("element_name", DuelMode::elementName, choiceRound("Na", {"Натри", "Неон", "Никель", "Азот"}));
    mcq("quiz_blitz", DuelMode::quizBlitz,
        choiceRound("Аль нь галоген бэ?", {"Натри", "Хлор", "Неон", "Кальци"}));
    mcq("compare", DuelMode::compare, choiceRound("Аль нь том вэ?", {"Натри", "Хлор"}));
    mcq("riddle", DuelMode::riddle,
        choiceRound("Би агаарт хамгийн их байдаг хий. Би юу вэ?", {"Азот", "Хүчилтөрөгч", "Аргон", "Устөрөгч"}));
    out.push_back({"numbers", DuelMode::numbers,
                   [](DuelState& s) {
                       NumbersExt n;
                       NumQuestion q;
                       q.kind = QStringLiteral("protons");
                       q.sym = QStringLiteral("Cl");
                       n.q = q;
                       n.input = QStringLiteral("17");
                       s.ext = std::make_shared<NumbersExt>(n);
                   },
                   plainEnd});
    out.push_back({"tug", DuelMode::tug,
                   [now](DuelState& s) {
                       s.tug = TugConfig{4, 15000};
                       s.myScore = 3;
                       s.oppScore = 1;
                       s.tugRound = TugRound{4, QStringLiteral("Аль нь шүлтлэг металл вэ?"),
                                             {QStringLiteral("Натри"), QStringLiteral("Кальци"), QStringLiteral("Хлор")}};
                       s.tugRoundEndsLocal = now + 8400;
                       s.tugOppWrong = true;
                   },
                   plainEnd});
    out.push_back({"periodic", DuelMode::periodic,
                   [](DuelState& s) {
                       auto setup = std::make_shared<PeriodicDuelData>();
                       setup->scopeMax = 36;
                       for (int number : {8, 11, 26, 17, 30})
                           setup->rounds.push_back(PeriodicDuelRound{number, QString()});
                       s.periodic = setup;
                       s.index = 3;
                       s.lastAnswer = LastAnswer{2, 27, 26, false};
                   },
                   plainEnd});
    out.push_back({"hotcold", DuelMode::hotcold,
                   [now](DuelState& s) {
                       HotColdExt hc;
                       hc.round = 2;
                       hc.clue = DuelRule{QStringLiteral("metal"), std::nullopt};
                       hc.roundEndsLocal = now + 14000;
                       hc.taps = {HcTap{12, 1, false}, HcTap{20, 2, false}, HcTap{26, 3, false}, HcTap{8, 1, true}};
                       hc.oppTaps = 4;
                       hc.oppHeat = 3;
                       s.ext = std::make_shared<HotColdExt>(hc);
                   },
                   plainEnd});
    out.push_back({"xo", DuelMode::xo,
                   [now, me](DuelState& s) {
                       XoExt xo;
                       xo.board = 1;
                       xo.scopeMax = 36;
                       const char* kinds[] = {"period", "group", "metal", "nonmetal", "gas", "period", "even", "group", "zmax"};
                       const int values[] = {2, 1, 0, 0, 0, 3, 0, 17, 20};
                       for (int i = 0; i < 9; ++i)
                           xo.cells.append(XoCell{DuelRule{QString::fromLatin1(kinds[i]),
                                                           values[i] ? std::optional<boost::json::value>(values[i])
                                                                     : std::nullopt}});
                       xo.cells[0].owner = QStringLiteral("you");
                       xo.cells[0].number = 3;
                       xo.cells[1].owner = QStringLiteral("opp");
                       xo.cells[1].number = 1;
                       xo.used = {1, 3};
                       xo.crossesMine = false;
                       xo.lastMove = XoMove{QStringLiteral("opp"), 1, 1, true, false, 2};
                       s.turnUserId = me;
                       s.turnEndsLocal = now + 9000;
                       s.ext = std::make_shared<XoExt>(xo);
                   },
                   plainEnd});
    out.push_back({"guess_who", DuelMode::guessWho,
                   [now, me](DuelState& s) {
                       auto data = std::make_shared<GuessWhoData>();
                       data->opponentSecret = PoolElement{20, QStringLiteral("Ca"), QStringLiteral("Кальци")};
                       for (const auto& [n, sym, name] : std::vector<std::tuple<int, const char*, const char*>>{
                                {1, "H", "Устөрөгч"}, {2, "He", "Гели"}, {6, "C", "Нүүрстөрөгч"}, {8, "O", "Хүчилтөрөгч"},
                                {11, "Na", "Натри"}, {12, "Mg", "Магни"}, {17, "Cl", "Хлор"}, {20, "Ca", "Кальци"}})
                           data->pool.push_back(PoolElement{n, QString::fromUtf8(sym), QString::fromUtf8(name)});
                       for (const auto& [id, label] : std::vector<std::pair<const char*, const char*>>{
                                {"metal", "Металл уу?"}, {"gas", "Хий юү?"}, {"p2", "2-р үед байдаг уу?"}})
                           data->questions.push_back(GuessWhoQuestion{QString::fromUtf8(id), QString::fromUtf8(label)});
                       s.guessWho = data;
                       s.turnUserId = me;
                       s.turnEndsLocal = now + 9000;
                       s.askedByMe = {QStringLiteral("metal")};
                       s.qaLog = {QaEntry{me, QStringLiteral("metal"), true}};
                   },
                   plainEnd});
    out.push_back({"sort", DuelMode::sort,
                   [](DuelState& s) {
                       DuelRound r;
                       r.q = QStringLiteral("Натри");
                       r.emoji = QStringLiteral("🧂");
                       r.group = QStringLiteral("Металл уу, металл бус уу?");
                       r.options = {QStringLiteral("Металл"), QStringLiteral("Металл бус")};
                       s.rounds = {r, r, r};
                       s.index = 1;
                   },
                   plainEnd});
    out.push_back({"bubbles", DuelMode::bubbles,
                   [now](DuelState& s) {
                       auto sky = std::make_shared<BubblesExt>();
                       sky->phase = 1;
                       sky->rule = DuelRule{QStringLiteral("metal"), std::nullopt};
                       sky->endsLocal = now + 11000;
                       const char* labels[] = {"Na", "Cl", "Fe", "H2O", "Mg", "NaCl"};
                       for (int i = 0; i < 6; ++i) {
                           Balloon b;
                           b.id = i + 1;
                           b.label = QString::fromLatin1(labels[i]);
                           b.x = (i * 7 % 10) / 9.0;
                           b.at = now - 400 * i - 300;
                           b.colorIndex = i;
                           sky->balloons.append(b);
                       }
                       s.ext = sky;
                   },
                   plainEnd});
    out.push_back({"rps", DuelMode::rps,
                   [now](DuelState& s) {
                       s.rps = RpsConfig{10, 6000, 4000};
                       s.startAtLocal = now - 4500;
                       s.rpsLast = RpsRoundResult{0, QStringLiteral("scissors"), QStringLiteral("paper"), QStringLiteral("you")};
                   },
                   plainEnd});
    out.push_back({"puzzle", DuelMode::puzzle,
                   [](DuelState& s) {
                       s.imageId = QStringLiteral("chem-puzzle-01");
                       s.arrangement = {0, 4, 2, 3, 1, 5, 8, 7, 6};
                       s.selectedTile = 4;
                       s.oppScore = 5;
                   },
                   plainEnd});
    out.push_back({"memory", DuelMode::memory,
                   [now](DuelState& s) {
                       s.memory = MemoryConfig{10000, 5};
                       s.memBoard = 0;
                       s.memBoardCount = 3;
                       s.memTitle = QStringLiteral("Элемент ба шинж чанар");
                       s.memFaces = QList<std::optional<MemoryFace>>(10);
                       s.memOwners = QList<std::optional<QString>>(10);
                       s.memFaces[1] = MemoryFace{QStringLiteral("L"), QStringLiteral("Na"), QStringLiteral("orange")};
                       s.memFaces[6] = MemoryFace{QStringLiteral("R"), QStringLiteral("Усанд идэвхтэй урвалд ордог"), std::nullopt};
                       s.memOwners[1] = s.memOwners[6] = QStringLiteral("you");
                       s.turnUserId = QStringLiteral("other");
                       s.turnEndsLocal = now + 6200;
                   },
                   plainEnd});
    out.push_back({"cards", DuelMode::cards,
                   [now](DuelState& s) {
                       CardsExt cards;
                       cards.hand = {card(3, "Li", 6.94, 0.534, 180.5, 1342), card(26, "Fe", 55.85, 7.87, 1538, 2862),
                                     card(80, "Hg", 200.59, 13.53, -38.83, 356.7), card(6, "C", 12.01, 2.27, 3550, 4027),
                                     card(18, "Ar", 39.95, std::nullopt, -189.3, -185.8)};
                       cards.round = 2;
                       cards.stat = QStringLiteral("melting");
                       cards.dir = QStringLiteral("high");
                       cards.roundEndsLocal = now + 8000;
                       cards.selected = 26;
                       s.ext = std::make_shared<CardsExt>(cards);
                   },
                   plainEnd});
    out.push_back({"measure", DuelMode::measure,
                   [](DuelState& s) {
                       MeasureExt m;
                       m.round = 1;
                       m.target = 37;
                       m.pours = {2400};
                       s.ext = std::make_shared<MeasureExt>(m);
                   },
                   plainEnd});
    out.push_back({"eesh", DuelMode::eesh,
                   [](DuelState& s) {
                       DuelRound r;
                       r.taskId = QStringLiteral("2021-A-17");
                       s.rounds = {r, r, r};
                       s.index = 1;
                       s.duration = 240s;
                   },
                   [](DuelState& s) {
                       plainEnd(s);
                       // The longest line its result card holds: the opponent asks to play again.
                       s.rematchTheirs = true;
                       s.eeshReview = {EeshDuelRow{QStringLiteral("2021-A-17"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("B")},
                                       EeshDuelRow{QStringLiteral("2021-A-18"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("A")}};
                   }});
    return out;
}

// The sample of one mode, by its name in the lobby's order ("tug", "rps", …), made now.
inline DuelSample duelSample(const QString& me, std::string_view name)
{
    std::vector<DuelSample> all = duelSamples(me);
    for (DuelSample& sample : all)
        if (name == sample.name)
            return sample;
    return all.front();
}

}  // namespace zirvel::duel_samples
