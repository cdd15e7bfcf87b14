// The hot/cold duel's area: the cell looks that colour the board by the taps' heat, when the
// player may tap, and what the clue card and the status strip say through a round.
#include "app/core/widgets/fit_text.h"
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/hotcold_area.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "platform/time/clock.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

using namespace std::chrono_literals;

const QuizElements& table()
{
    static const QuizElements elements = [] {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return readPeriodicTableText(QString::fromUtf8(file.readAll()), ElementReading::tolerant)
            .elements;
    }();
    return elements;
}

HotColdExt openRound()
{
    HotColdExt hc;
    hc.round = 0;
    hc.clue = DuelRule{QStringLiteral("metal"), std::nullopt};
    hc.roundEndsLocal = platform::time::nowMs() + 20000;
    return hc;
}

DuelState hotColdState(const HotColdExt& hc)
{
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::hotcold;
    s.phase = DuelPhase::playing;
    s.remaining = 60s;
    s.ext = std::make_shared<HotColdExt>(hc);
    return s;
}

HcResult won(int target, const char* winner = "you")
{
    return HcResult{0, QString::fromLatin1(winner), target};
}

TEST(HotColdLooks, TappedCellsKeepTheirHeatAndOnlyUntappedOnesDim)
{
    platform::time::FakeTime time;
    HotColdExt hc = openRound();
    hc.taps = {HcTap{3, 2, false}, HcTap{5, 0, false}, HcTap{7, 4, true}, HcTap{9, 7, false}};
    const DuelCellLook& cool = hotColdCellLook(hc, true, 3);
    EXPECT_EQ(cool.fill, hotColdHeat(2).fill);
    EXPECT_FALSE(cool.tappable);
    EXPECT_TRUE(cool.badge.isEmpty());
    EXPECT_EQ(hotColdCellLook(hc, true, 5).badge, QStringLiteral("✓"));  // found
    EXPECT_EQ(hotColdCellLook(hc, true, 7).badge, QStringLiteral("✗"));  // off the clue
    EXPECT_EQ(hotColdCellLook(hc, true, 9).fill, hotColdHeat(1).fill);   // unknown heat: cold
    const DuelCellLook& open = hotColdCellLook(hc, true, 1);
    EXPECT_TRUE(open.tappable);
    EXPECT_TRUE(open.raised);
    EXPECT_FALSE(hotColdCellLook(hc, false, 1).tappable);  // awaiting an answer, say
    // The looks are shared: asking again hands out the same object.
    EXPECT_EQ(&hotColdCellLook(hc, true, 1), &open);
    EXPECT_EQ(&hotColdCellLook(hc, true, 3), &cool);

    hc.lockedUntil = platform::time::nowMs() + 1000;
    EXPECT_DOUBLE_EQ(hotColdCellLook(hc, false, 1).opacity, 0.35);
    EXPECT_DOUBLE_EQ(hotColdCellLook(hc, false, 3).opacity, 1.0);  // tapped: not dimmed
    EXPECT_EQ(hotColdCellLook(hc, false, 3).fill, hotColdHeat(2).fill);

    hc.lockedUntil.reset();
    hc.result = won(5);
    const DuelCellLook& secret = hotColdCellLook(hc, false, 5);  // tapped with heat 0 as well
    EXPECT_EQ(secret.badge, QStringLiteral("★"));
    EXPECT_DOUBLE_EQ(secret.borderWidth, 3.5);
    EXPECT_TRUE(secret.raised);
    EXPECT_DOUBLE_EQ(hotColdCellLook(hc, false, 3).opacity, 0.55);
    EXPECT_DOUBLE_EQ(hotColdCellLook(hc, false, 1).opacity, 0.5);

    HotColdExt before;  // no round yet
    EXPECT_DOUBLE_EQ(hotColdCellLook(before, false, 1).opacity, 0.5);
    EXPECT_FALSE(hotColdCellLook(before, false, 1).tappable);
}

TEST(HotColdLooks, ThePlayerTapsOnlyInAnOpenUndecidedRoundWithTimeLeft)
{
    platform::time::FakeTime time;
    struct Case {
        const char* what;
        std::function<void(DuelState&, HotColdExt&)> edit;
        bool canTap;
    };
    const std::vector<Case> cases{
        {"open", [](DuelState&, HotColdExt&) {}, true},
        {"before the first round", [](DuelState&, HotColdExt& h) { h.round = -1; }, false},
        {"decided", [](DuelState&, HotColdExt& h) { h.result = won(5); }, false},
        {"an older result", [](DuelState&, HotColdExt& h) { h.result = HcResult{-1, "you", 5}; }, true},
        {"awaiting", [](DuelState&, HotColdExt& h) { h.awaiting = true; }, false},
        {"locked", [](DuelState&, HotColdExt& h) { h.lockedUntil = platform::time::nowMs() + 1; }, false},
        {"lock over", [](DuelState&, HotColdExt& h) { h.lockedUntil = platform::time::nowMs(); }, true},
        {"no time left", [](DuelState& s, HotColdExt&) { s.remaining = 0ms; }, false},
        {"ended", [](DuelState& s, HotColdExt&) { s.phase = DuelPhase::ended; }, false},
    };
    for (const Case& c : cases) {
        HotColdExt hc = openRound();
        DuelState s = hotColdState(hc);
        c.edit(s, hc);
        s.ext = std::make_shared<HotColdExt>(hc);
        EXPECT_EQ(hotColdCanTap(s), c.canTap) << c.what;
    }
    EXPECT_FALSE(hotColdCanTap(DuelState{}));
}

QStringList textsUnder(QGraphicsItem* root)
{
    QStringList out;
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* t = dynamic_cast<FitText*>(child))
            out << t->text();
        out << textsUnder(child);
    }
    return out;
}

QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(child, name))
            return found;
    }
    return nullptr;
}

class HotColdAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const HotColdExt& hc)
    {
        area = makeHotColdArea(table(), hotColdState(hc), [this](int n) { taps.push_back(n); });
        scene.addItem(area);
        area->resize(1256, 560);
        QCoreApplication::processEvents();
        board = static_cast<DuelElementBoard*>(named(area, QStringLiteral("hc-board")));
        ASSERT_TRUE(board);
    }
    void set(const HotColdExt& hc, std::function<void(DuelState&)> edit = {})
    {
        DuelState s = hotColdState(hc);
        if (edit)
            edit(s);
        area->setState(s);
    }
    bool tap(int number)
    {
        const QuizElement& e = table()[size_t(number - 1)];
        return board->tapAt(QuizGrid::cellRect(e.row, e.col).center());
    }
    QStringList texts(const char* name)
    {
        QGraphicsWidget* w = named(area, QString::fromLatin1(name));
        return w ? textsUnder(w) : QStringList{QStringLiteral("<none>")};
    }
    DuelLiveView* area = nullptr;
    DuelElementBoard* board = nullptr;
    std::vector<int> taps;
};

TEST_F(HotColdAreaTest, BeforeTheFirstRoundNothingTakesTapsAndTheClueIsBeingChosen)
{
    HotColdExt hc;
    hc.scopeMax = 36;
    show(hc);
    EXPECT_EQ(board->shownCells(), 36);
    EXPECT_FALSE(tap(1));
    EXPECT_TRUE(texts("hc-info").contains(QStringLiteral("Нууц элемент сонгогдож байна…")));
    EXPECT_FALSE(named(area, QStringLiteral("hc-round-timer")));
    EXPECT_EQ(texts("hc-mine"), QStringList{QStringLiteral("Сэжүүрт таарах нүдийг товш")});
    EXPECT_EQ(texts("hc-opp"), QStringList{QStringLiteral("Өрсөлдөгч: 0 товшилт")});
}

TEST_F(HotColdAreaTest, TapsReachTheControllerOnlyWhileTheRoundIsOpenAndTheStripFollows)
{
    HotColdExt hc = openRound();
    show(hc);
    EXPECT_TRUE(tap(11));
    EXPECT_EQ(texts("hc-round-timer"), QStringList{QStringLiteral("⏱ 20")});

    hc.awaiting = true;
    set(hc);
    EXPECT_FALSE(tap(12));

    // Sodium judged warm but off the clue; a lock of 1.2 s follows; the opponent's heat 7 reads
    // as cold.
    hc.awaiting = false;
    hc.taps = {HcTap{11, 3, true}};
    hc.lockedUntil = platform::time::nowMs() + 1200;
    hc.oppTaps = 2;
    hc.oppHeat = 7;
    set(hc);
    EXPECT_FALSE(tap(12));
    EXPECT_EQ(texts("hc-locked").last(), QStringLiteral("2с"));
    EXPECT_EQ(texts("hc-opp"), (QStringList{QStringLiteral("Өрсөлдөгч: 2 товшилт"),
                                            QStringLiteral("Хүйтэн!")}));
    time.advanceMs(400);
    set(hc);
    EXPECT_EQ(texts("hc-locked").last(), QStringLiteral("1с"));
    time.advanceMs(800);
    set(hc);
    EXPECT_FALSE(named(area, QStringLiteral("hc-locked")));
    EXPECT_EQ(texts("hc-mine"), (QStringList{QStringLiteral("Сүүлийн товшилт: Натри (Na)"),
                                             QStringLiteral("Бүлээн!")}));
    EXPECT_TRUE(tap(12));
    EXPECT_EQ(taps, (std::vector<int>{11, 12}));
}

TEST_F(HotColdAreaTest, ADecidedRoundShowsTheSecretAndTheResultInsteadOfTheBoxes)
{
    HotColdExt hc = openRound();
    hc.taps = {HcTap{26, 0, false}};
    show(hc);
    hc.result = won(26, "both");
    set(hc);
    EXPECT_FALSE(tap(1));
    EXPECT_FALSE(named(area, QStringLiteral("hc-round-timer")));
    EXPECT_FALSE(named(area, QStringLiteral("hc-mine")));
    EXPECT_FALSE(named(area, QStringLiteral("hc-opp")));
    EXPECT_EQ(texts("hc-result"), (QStringList{QStringLiteral("Fe"), QStringLiteral("Хоёулаа зэрэг оллоо!"),
                                               QStringLiteral("Нууц элемент: Төмөр (Fe)")}));
    // A target outside the table: only the message.
    hc.result = won(200, "none");
    set(hc);
    EXPECT_EQ(texts("hc-result"), QStringList{QStringLiteral("Хэн ч олсонгүй")});
}

}  // namespace
}  // namespace zirvel
