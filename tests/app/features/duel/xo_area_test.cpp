// The noughts-and-crosses area: whose turn allows what, the picker that opens on a chosen cell
// and names the element, and what the side panel says about the board.
#include "app/core/widgets/fit_text.h"
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/xo_area.h"
#include "app/state/duel_ext/xo_ext.h"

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

const QString kMe = QStringLiteral("me");

XoExt nineCells()
{
    XoExt xo;
    xo.board = 0;
    for (int i = 0; i < 9; ++i)
        xo.cells.append(XoCell{DuelRule{QStringLiteral("period"), boost::json::value(i % 3 + 1)}});
    return xo;
}

DuelState xoState(const XoExt& xo, bool myTurn)
{
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::xo;
    s.phase = DuelPhase::playing;
    s.remaining = 60s;
    s.turnUserId = myTurn ? kMe : QStringLiteral("them");
    s.ext = std::make_shared<XoExt>(xo);
    return s;
}

TEST(XoTurnRules, ThePickerOpensOnlyOnMyTurnOnALiveBoardWithAChosenCellOnIt)
{
    struct Case {
        const char* what;
        std::function<void(DuelState&, XoExt&)> edit;
        bool canAct, pickerOpen;
    };
    const std::vector<Case> cases{
        {"my turn, cell 4 chosen", [](DuelState&, XoExt&) {}, true, true},
        {"their turn", [](DuelState& s, XoExt&) { s.turnUserId = QStringLiteral("them"); }, false, false},
        {"time up", [](DuelState& s, XoExt&) { s.remaining = 0ms; }, false, false},
        {"a line", [](DuelState&, XoExt& x) { x.line = QList<int>{0, 1, 2}; }, false, false},
        {"awaiting: the picker stays", [](DuelState&, XoExt& x) { x.awaiting = true; }, false, true},
        {"no cell chosen", [](DuelState&, XoExt& x) { x.selectedCell.reset(); }, true, false},
        {"a cell off the board", [](DuelState&, XoExt& x) { x.selectedCell = 9; }, true, false},
    };
    for (const Case& c : cases) {
        XoExt xo = nineCells();
        xo.selectedCell = 4;
        DuelState s = xoState(xo, true);
        c.edit(s, xo);
        s.ext = std::make_shared<XoExt>(xo);
        const XoTurn t = xoTurn(s, kMe);
        EXPECT_EQ(t.canAct, c.canAct) << c.what;
        EXPECT_EQ(t.pickerOpen, c.pickerOpen) << c.what;
    }
    EXPECT_FALSE(xoTurn(xoState(nineCells(), true), std::nullopt).myTurn);  // signed out
}

TEST(XoTurnRules, PickerLooksMarkPlacedUsedAndPendingElements)
{
    XoExt xo = nineCells();
    xo.cells[0].owner = QStringLiteral("you");
    xo.cells[0].number = 3;
    xo.cells[1].owner = QStringLiteral("opp");
    xo.cells[1].number = 11;
    xo.used = {3, 11, 19};
    const DuelCellLook& mine = xoPickerLook(xo, 3, std::nullopt);
    EXPECT_FALSE(mine.tappable);
    EXPECT_EQ(mine.badge, QStringLiteral("✕"));
    EXPECT_EQ(xoPickerLook(xo, 11, std::nullopt).badge, QStringLiteral("○"));
    EXPECT_TRUE(xoPickerLook(xo, 19, std::nullopt).badge.isEmpty());  // used on an earlier board
    EXPECT_FALSE(xoPickerLook(xo, 19, std::nullopt).tappable);
    EXPECT_TRUE(xoPickerLook(xo, 12, 12).tappable);  // no move pending: a plain free look
    xo.awaiting = true;
    EXPECT_DOUBLE_EQ(xoPickerLook(xo, 12, 12).borderWidth, 3.5);
    EXPECT_FALSE(xoPickerLook(xo, 12, 12).tappable);
    EXPECT_EQ(&xoPickerLook(xo, 13, 12), &xoPickerLook(xo, 14, 12));  // shared looks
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

class XoAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const DuelState& s)
    {
        XoActions a;
        a.selectCell = [this](std::optional<int> cell) { selected.push_back(cell.value_or(-1)); };
        a.place = [this](int n) { placed.push_back(n); };
        area = makeXoArea(table(), s, kMe, std::move(a));
        view.resize(1000, 600);
        scene.setSceneRect(0, 0, 1000, 600);
        scene.addItem(area);
        area->resize(900, 480);
        QCoreApplication::processEvents();
    }
    bool tapCell(int i)
    {
        auto* board = named(area, QStringLiteral("xo-board"));
        const double side = board->size().width(), g = side > 400 ? 10 : 7;
        const double w = (side - 2 * g) / 3;
        const QPointF centre((i % 3) * (w + g) + w / 2, (i / 3) * (w + g) + w / 2);
        const size_t before = selected.size();
        click(board->mapToScene(centre));
        return selected.size() > before;
    }
    DuelLiveView* area = nullptr;
    std::vector<int> selected;
    std::vector<int> placed;
};

TEST_F(XoAreaTest, OnlyMyTurnLetsMeChooseACellAndNameItsElementInThePicker)
{
    XoExt xo = nineCells();
    xo.cells[0].owner = QStringLiteral("opp");
    xo.cells[0].number = 1;
    show(xoState(xo, false));
    EXPECT_FALSE(tapCell(4));
    EXPECT_FALSE(named(area, QStringLiteral("xo-hint")));
    EXPECT_TRUE(textsUnder(named(area, QStringLiteral("xo-turn"))).contains(QStringLiteral("Түүний ээлж…")));

    area->setState(xoState(xo, true));
    EXPECT_TRUE(named(area, QStringLiteral("xo-hint")));
    EXPECT_FALSE(tapCell(0));  // taken
    EXPECT_TRUE(tapCell(4));
    EXPECT_EQ(selected, std::vector<int>{4});

    // The controller keeps the choice: the picker opens over the area with the cell's rule.
    xo.selectedCell = 4;
    area->setState(xoState(xo, true));
    QGraphicsWidget* picker = named(area, QStringLiteral("xo-picker-4"));
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isVisible());
    time.advanceMs(200);
    EXPECT_FALSE(named(area, QStringLiteral("xo-board"))->isVisible());
    auto* board = static_cast<DuelElementBoard*>(named(area, QStringLiteral("xo-picker-board")));
    ASSERT_TRUE(board);
    const QuizElement& na = table()[10];
    const QuizElement& h = table()[0];
    EXPECT_FALSE(board->tapAt(QuizGrid::cellRect(h.row, h.col).center()));  // placed already
    EXPECT_TRUE(board->tapAt(QuizGrid::cellRect(na.row, na.col).center()));
    EXPECT_EQ(placed, std::vector<int>{11});

    // While the move waits for its answer the picker stays, locked, showing the named element.
    xo.awaiting = true;
    area->setState(xoState(xo, true));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(board->tapAt(QuizGrid::cellRect(na.row, na.col).center()));
    EXPECT_DOUBLE_EQ(xoPickerLook(xo, 11, 11).borderWidth, 3.5);

    // The close button clears the choice; the duel's end closes the picker.
    xo.awaiting = false;
    area->setState(xoState(xo, true));
    QGraphicsWidget* close = named(area, QStringLiteral("xo-picker-close"));
    ASSERT_TRUE(close);
    click(close->sceneBoundingRect().center());
    EXPECT_EQ(selected, (std::vector<int>{4, -1}));
    DuelState over = xoState(xo, true);
    over.remaining = 0ms;
    area->setState(over);
    time.advanceMs(200);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(tapCell(5));
}

// After a move that waited for its answer, the picker opened for the next cell takes taps again.
TEST_F(XoAreaTest, ThePickerOfTheNextMoveIsNotLeftLockedByTheLastOne)
{
    XoExt xo = nineCells();
    xo.selectedCell = 4;
    xo.awaiting = true;
    show(xoState(xo, true));
    // The answer came: the cell is mine, the choice is cleared; then it is my turn again.
    xo.awaiting = false;
    xo.selectedCell.reset();
    xo.cells[4].owner = QStringLiteral("you");
    xo.cells[4].number = 11;
    xo.used.insert(11);
    area->setState(xoState(xo, true));
    xo.selectedCell = 2;
    area->setState(xoState(xo, true));
    ASSERT_TRUE(named(area, QStringLiteral("xo-picker-2")));
    auto* board = static_cast<DuelElementBoard*>(named(area, QStringLiteral("xo-picker-board")));
    const QuizElement& li = table()[2];
    EXPECT_TRUE(board->tapAt(QuizGrid::cellRect(li.row, li.col).center()));
    EXPECT_EQ(placed, std::vector<int>{3});
}

TEST_F(XoAreaTest, TheStatusSaysWhoWonTheBoardOrThatTheNextIsComing)
{
    XoExt xo = nineCells();
    for (int i : {0, 4, 8}) {
        xo.cells[i].owner = QStringLiteral("you");
        xo.cells[i].number = i + 1;
    }
    xo.line = QList<int>{0, 4, 8};
    xo.lastMove = XoMove{QStringLiteral("you"), 8, 9, true, false, 5};
    show(xoState(xo, true));
    EXPECT_EQ(textsUnder(named(area, QStringLiteral("xo-status-line"))),
              QStringList{QStringLiteral("Гурвыг дараалууллаа!")});
    EXPECT_FALSE(named(area, QStringLiteral("xo-hint")));
    EXPECT_TRUE(named(area, QStringLiteral("xo-last-5")));

    XoExt full = nineCells();
    for (XoCell& cell : full.cells)
        cell.dead = true;
    full.lastMove = XoMove{QStringLiteral("opp"), 3, std::nullopt, false, true, 6};
    area->setState(xoState(full, true));
    EXPECT_TRUE(named(area, QStringLiteral("xo-status-next")));
    EXPECT_EQ(textsUnder(named(area, QStringLiteral("xo-last-6"))),
              (QStringList{QStringLiteral("○"), QStringLiteral("Өрсөлдөгчийн цаг дууслаа"), QStringLiteral("⏱")}));

    XoExt none;  // no board yet
    area->setState(xoState(none, true));
    EXPECT_TRUE(named(area, QStringLiteral("xo-waiting"))->isVisible());
    EXPECT_FALSE(named(area, QStringLiteral("xo-board"))->isVisible());
}

// The side that moved first on a board plays ✕ and the other ○: each side's legend, turn line,
// last move and picker badges show its own mark, also when the board's first turn comes after
// the panel was built.
TEST_F(XoAreaTest, EachSidesLegendTurnLineAndMarksShowItsOwnMark)
{
    struct Case {
        const char* what;
        bool crossesMine, myTurn;
    };
    const std::vector<Case> cases{
        {"first mover, my turn", true, true},
        {"first mover, their turn", true, false},
        {"second mover, my turn", false, true},
        {"second mover, their turn", false, false},
    };
    const QString cross = QStringLiteral("✕"), ring = QStringLiteral("○");
    for (const Case& c : cases) {
        XoExt xo = nineCells();
        xo.cells[0].owner = QStringLiteral("you");
        xo.cells[0].number = 3;
        xo.cells[1].owner = QStringLiteral("opp");
        xo.cells[1].number = 11;
        xo.lastMove = XoMove{QStringLiteral("you"), 0, 3, true, false, 2};
        // Built before the board's first turn says who moved first, then told.
        if (!area)
            show(xoState(xo, c.myTurn));
        else
            area->setState(xoState(xo, c.myTurn));
        QCoreApplication::processEvents();
        xo.crossesMine = c.crossesMine;
        area->setState(xoState(xo, c.myTurn));
        QCoreApplication::processEvents();
        const QString mine = c.crossesMine ? cross : ring, theirs = c.crossesMine ? ring : cross;
        EXPECT_EQ(xoMark(xo, true), mine) << c.what;
        ASSERT_TRUE(named(area, QStringLiteral("xo-legend-mine"))) << c.what;
        EXPECT_EQ(static_cast<FitText*>(named(area, QStringLiteral("xo-legend-mine")))->text(), mine) << c.what;
        EXPECT_EQ(static_cast<FitText*>(named(area, QStringLiteral("xo-legend-theirs")))->text(), theirs) << c.what;
        ASSERT_TRUE(named(area, QStringLiteral("xo-turn-mark"))) << c.what;
        EXPECT_EQ(static_cast<FitText*>(named(area, QStringLiteral("xo-turn-mark")))->text(),
                  c.myTurn ? mine : theirs)
            << c.what;
        EXPECT_EQ(textsUnder(named(area, QStringLiteral("xo-last-2"))).value(0), mine) << c.what;
        EXPECT_EQ(xoPickerLook(xo, 3, std::nullopt).badge, mine) << c.what;
        EXPECT_EQ(xoPickerLook(xo, 11, std::nullopt).badge, theirs) << c.what;
    }
}

// Opening the picker cross-fades it with the main view over 160 ms; only the one in front takes
// input, and closing it fades back.
TEST_F(XoAreaTest, ThePickerAndTheMainViewCrossFadeIn160Ms)
{
    XoExt xo = nineCells();
    show(xoState(xo, true));
    QGraphicsWidget* board = named(area, QStringLiteral("xo-board"));
    ASSERT_TRUE(board);
    auto opacities = [&] {
        QGraphicsWidget* picker = named(area, QStringLiteral("xo-picker-4"));
        return std::pair(picker && picker->isVisible() ? picker->opacity() : 0.0,
                         board->isVisible() ? board->opacity() : 0.0);
    };
    EXPECT_EQ(opacities(), std::pair(0.0, 1.0));
    xo.selectedCell = 4;
    area->setState(xoState(xo, true));
    EXPECT_EQ(opacities(), std::pair(0.0, 1.0));
    EXPECT_FALSE(board->isEnabled());  // the main view ignores input at once
    EXPECT_FALSE(tapCell(5));
    time.advanceMs(80);  // midway (the run starts on the next frame)
    EXPECT_GT(opacities().first, 0.2);
    EXPECT_LT(opacities().first, 0.8);
    EXPECT_NEAR(opacities().first + opacities().second, 1, 1e-9);
    time.advanceMs(120);
    EXPECT_EQ(opacities(), std::pair(1.0, 0.0));
    EXPECT_FALSE(board->isVisible());
    // Closed: the picker fades out without taking taps, the board comes back.
    xo.selectedCell.reset();
    area->setState(xoState(xo, true));
    QGraphicsWidget* picker = named(area, QStringLiteral("xo-picker-4"));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_TRUE(board->isEnabled());
    time.advanceMs(80);  // midway (the run starts on the next frame)
    EXPECT_GT(opacities().first, 0.2);
    EXPECT_LT(opacities().first, 0.8);
    EXPECT_NEAR(opacities().first + opacities().second, 1, 1e-9);
    time.advanceMs(120);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(opacities(), std::pair(0.0, 1.0));
    EXPECT_TRUE(tapCell(5));
}

// A mark placed on the shown board grows in over 260 ms; marks the board first shows stand.
TEST_F(XoAreaTest, ANewMarkGrowsInWhileMarksShownFirstStand)
{
    XoExt xo = nineCells();
    xo.cells[0].owner = QStringLiteral("opp");
    xo.cells[0].number = 1;
    show(xoState(xo, false));
    QGraphicsWidget* board = named(area, QStringLiteral("xo-board"));
    ASSERT_TRUE(board);
    EXPECT_DOUBLE_EQ(xoMarkScale(board, 0), 1);
    xo.cells[4].owner = QStringLiteral("you");
    xo.cells[4].number = 11;
    area->setState(xoState(xo, false));
    EXPECT_NEAR(xoMarkScale(board, 4), 0, 1e-9);
    EXPECT_DOUBLE_EQ(xoMarkScale(board, 0), 1);
    time.advanceMs(130);
    EXPECT_GT(xoMarkScale(board, 4), 0.5);
    time.advanceMs(200);
    EXPECT_DOUBLE_EQ(xoMarkScale(board, 4), 1);
}

}  // namespace
}  // namespace zirvel
