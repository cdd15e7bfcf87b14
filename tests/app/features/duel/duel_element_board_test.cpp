// The duel's element board view: what it paints for the caller's looks, which taps reach the
// caller and when it repaints.
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/duel_element_board.h"

#include "platform/time/fake_time.h"
#include "platform/ui/paint/recording_device.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const std::vector<QuizElement>& table()
{
    static const std::vector<QuizElement> elements = [] {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return readPeriodicTableText(QString::fromUtf8(file.readAll()), ElementReading::tolerant)
            .elements;
    }();
    return elements;
}

const QColor kBadge = QColor::fromRgba(0xFFE0457B);

std::unique_ptr<RecordingDevice> paintBoard(DuelElementBoard& board)
{
    auto device = std::make_unique<RecordingDevice>(board.size().toSize());
    QPainter p(device.get());
    board.paint(&p, nullptr, nullptr);
    return device;
}

TEST(DuelElementBoardView, TheLooksOpacityDimsTheWholeCellBadgeIncluded)
{
    const DuelCellLook plain{};
    const DuelCellLook dimmed{.opacity = 0.35, .badge = QStringLiteral("X"), .badgeFill = kBadge};
    const DuelCellLook bright{.badge = QStringLiteral("O"), .badgeFill = kBadge};
    // One cell drawn: the badge and every text of it (number, symbol, badge letter) are dimmed.
    RecordingDevice device(QSize(200, 200));
    {
        QPainter p(&device);
        paintDuelCell(p, table()[0], dimmed);
        paintDuelCell(p, table()[1], bright);
    }
    std::vector<const PaintRecord*> badges;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && r->fillColor() == kBadge)
            badges.push_back(r);
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_DOUBLE_EQ(badges[0]->opacity, 0.35);  // hydrogen's badge
    EXPECT_DOUBLE_EQ(badges[1]->opacity, 1.0);
    int dimmedTexts = 0;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text))
        if (r->opacity == 0.35)
            ++dimmedTexts;
    EXPECT_EQ(dimmedTexts, 3);

    // The board blits each cell's image, badge included, at its look's opacity.
    DuelElementBoard board({.elements = table(), .max = 10, .look = [&](const QuizElement& e)
                                                                -> const DuelCellLook& {
                                return e.number == 1 ? dimmed : e.number == 2 ? bright : plain;
                            }});
    board.resize(board.boardSize());
    const auto drawn = paintBoard(board);
    const auto images = drawn->ofKind(PaintRecord::Kind::Image);
    ASSERT_EQ(images.size(), 10u);
    EXPECT_DOUBLE_EQ(images[0]->opacity, 0.35);
    for (std::size_t i = 1; i < images.size(); ++i)
        EXPECT_DOUBLE_EQ(images[i]->opacity, 1.0) << i;
    // The badge stands out of the cell's corner and is inside its image.
    const QRectF hydrogen = QuizGrid::cellRect(table()[0].row, table()[0].col);
    EXPECT_TRUE(images[0]->rect.contains(QRectF(hydrogen.right() - 20, hydrogen.top() - 6, 26, 26)));
}

TEST(DuelElementBoardView, TapsReachTheCallerOnlyWithATapFunctionAndThroughTheScale)
{
    const DuelCellLook open{.tappable = true};
    const DuelCellLookFn look = [&](const QuizElement&) -> const DuelCellLook& { return open; };
    std::vector<int> taps;
    DuelElementBoard board({.elements = table(), .max = 54, .look = look,
                            .onTap = [&](int n) { taps.push_back(n); }});
    ASSERT_EQ(board.boardSize(), QSizeF(1256, 384));
    // Half the board's width and plenty of height: the board is centred vertically.
    board.resize(628, 392);
    const QPointF neonOnBoard(17 * 70 + 30, 76 + 30);
    const QPointF neonInWidget(neonOnBoard.x() / 2, 100 + neonOnBoard.y() / 2);
    EXPECT_NEAR(board.toBoard(neonInWidget).x(), neonOnBoard.x(), 1e-9);
    EXPECT_NEAR(board.toBoard(neonInWidget).y(), neonOnBoard.y(), 1e-9);
    EXPECT_TRUE(board.tapAt(board.toBoard(neonInWidget)));
    EXPECT_EQ(taps, std::vector<int>{10});
    EXPECT_EQ(board.acceptedMouseButtons(), Qt::LeftButton);

    board.setParams({.elements = table(), .max = 54, .look = look});
    EXPECT_FALSE(board.tapAt(neonOnBoard));
    EXPECT_EQ(board.acceptedMouseButtons(), Qt::NoButton);
    EXPECT_EQ(taps.size(), 1u);
}

TEST(DuelElementBoardView, RefreshRepaintsOnlyWhenALookChangedAndPaintsTheNewLook)
{
    platform::time::FakeTime time;
    const DuelCellLook calm{};
    const DuelCellLook hot{.fill = QColor::fromRgba(0xFFFF5A4E)};
    int hotNumber = 0;
    int calls = 0;
    DuelElementBoard board({.elements = table(), .max = 118, .look = [&](const QuizElement& e)
                                                                 -> const DuelCellLook& {
                                ++calls;
                                return e.number == hotNumber ? hot : calm;
                            }});
    board.resize(board.boardSize());
    EXPECT_EQ(board.shownCells(), 118);
    calls = 0;
    EXPECT_FALSE(board.refresh());
    EXPECT_EQ(calls, 118);  // every shown cell is asked once
    hotNumber = 26;
    EXPECT_TRUE(board.refresh());
    EXPECT_FALSE(board.refresh());
    time.advanceMs(200);
    // Iron's cell is drawn in its new fill; its neighbour keeps the old one.
    const auto device = paintBoard(board);
    auto fillOf = [&](int number) {
        const QuizElement& e = table()[number - 1];
        const QRectF cell = QuizGrid::cellRect(e.row, e.col);
        for (const PaintRecord* r : device->ofKind(PaintRecord::Kind::Image))
            if (r->rect.contains(cell))
                return r->image.pixelColor((QPointF(cell.left() + 6, cell.bottom() - 4) -
                                            r->rect.topLeft()).toPoint());
        return QColor();
    };
    EXPECT_EQ(fillOf(26), hot.fill);
    EXPECT_EQ(fillOf(27), calm.fill);
    // Fewer elements shown: only they are asked.
    board.setParams({.elements = table(), .max = 54, .look = board.params().look});
    calls = 0;
    board.refresh();
    EXPECT_EQ(calls, 54);
}

// A changed look's fill, border and opacity move to the new look over 180 ms instead of
// jumping; a change on the way starts from where the cell is; the badge comes at once.
TEST(DuelElementBoardView, ALookChangeMovesThereOver180Ms)
{
    platform::time::FakeTime time;
    const DuelCellLook calm{};
    const DuelCellLook hot{.fill = QColor::fromRgb(200, 0, 100),
                           .border = QColor::fromRgb(0, 200, 0),
                           .borderWidth = 4,
                           .opacity = 0.4,
                           .badge = QStringLiteral("X")};
    const DuelCellLook* ironLook = &calm;
    DuelElementBoard board({.elements = table(), .max = 54, .look = [&](const QuizElement& e)
                                                                -> const DuelCellLook& {
                                return e.number == 26 ? *ironLook : calm;
                            }});
    board.resize(board.boardSize());
    const int iron = 25;  // shown in table order
    EXPECT_EQ(board.shownLook(iron), calm);  // the first looks stand at once
    ironLook = &hot;
    ASSERT_TRUE(board.refresh());
    EXPECT_EQ(board.shownLook(iron).fill, calm.fill);
    EXPECT_EQ(board.shownLook(iron).badge, hot.badge);
    time.advanceMs(90);  // midway (the run starts on the next frame)
    const DuelCellLook mid = board.shownLook(iron);
    // Every part has gone the same way along: the fraction read from the opacity.
    const double t = (1 - mid.opacity) / (1 - hot.opacity);
    EXPECT_GT(t, 0.2);
    EXPECT_LT(t, 0.8);
    EXPECT_NEAR(mid.fill.red(), 255 + (200 - 255) * t, 1.5);
    EXPECT_NEAR(mid.fill.green(), 255 - 255 * t, 1.5);
    EXPECT_NEAR(mid.border.green(), 0x1F + (200 - 0x1F) * t, 1.5);
    EXPECT_NEAR(mid.borderWidth, 2 + 2 * t, 1e-6);
    EXPECT_EQ(board.shownLook(iron - 1), calm);  // the others do not move
    // The cell is painted at the opacity it has on the way.
    {
        const auto device = paintBoard(board);
        bool drawnMidway = false;
        for (const PaintRecord* r : device->ofKind(PaintRecord::Kind::Image))
            drawnMidway = drawnMidway || std::abs(r->opacity - mid.opacity) < 1e-6;
        EXPECT_TRUE(drawnMidway);
    }
    time.advanceMs(150);
    EXPECT_EQ(board.shownLook(iron), hot);
    // Back to calm, turned again halfway: it starts from where it is, not from either end.
    ironLook = &calm;
    board.refresh();
    time.advanceMs(90);
    const double turned = board.shownLook(iron).opacity;
    EXPECT_GT(turned, 0.5);
    EXPECT_LT(turned, 0.9);
    ironLook = &hot;
    board.refresh();
    EXPECT_DOUBLE_EQ(board.shownLook(iron).opacity, turned);
    time.advanceMs(240);
    EXPECT_EQ(board.shownLook(iron), hot);
}

}  // namespace
}  // namespace zirvel
