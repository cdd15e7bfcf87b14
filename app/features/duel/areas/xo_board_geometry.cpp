#include "app/features/duel/areas/xo_board_geometry.h"

#include "app/core/l10n/l10n_string.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

QRectF XoGrid::cellRect(int i) const
{
    return {(i % 3) * (w + gap), (i / 3) * (h + gap), w, h};
}

QPointF XoGrid::centre(int i) const
{
    return cellRect(i).center();
}

XoGrid xoGrid(int cells, double side)
{
    XoGrid g;
    g.cells = std::max(0, cells);
    g.side = side;
    g.rows = std::max(1, (g.cells + 2) / 3);
    g.gap = side > 400 ? 10 : 7;
    g.w = std::max(0.0, (side - 2 * g.gap) / 3);
    g.h = std::max(0.0, (side - (g.rows - 1) * g.gap) / g.rows);
    return g;
}

std::optional<QLineF> xoWinSegment(const XoGrid& grid, const QList<int>& line)
{
    if (line.size() < 2)
        return std::nullopt;
    for (int i : line)
        if (i < 0 || i >= grid.cells)
            return std::nullopt;
    const QPointF a = grid.centre(line.front());
    const QPointF b = grid.centre(line.back());
    const QLineF segment(a, b);
    if (segment.length() <= 0)
        return segment;
    const QPointF unit = (b - a) / segment.length();
    const double extra = 0.08 * grid.side;
    return QLineF(a - unit * extra, b + unit * extra);
}

double xoWinLineWidth(const XoGrid& grid)
{
    return std::max(0.07 * grid.tile(), 5.0);
}

void paintXoWinLine(QPainter* painter, const XoGrid& grid, const QList<int>& line)
{
    const auto segment = xoWinSegment(grid, line);
    if (!segment)
        return;
    const double l = xoWinLineWidth(grid);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgba(0xFF2A1F1D), l + 5, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(*segment);
    painter->setPen(QPen(QColor::fromRgba(0xFFFFD166), l, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(*segment);
    painter->restore();
}

bool xoRingUrgent(bool myTurn, int secondsLeft)
{
    return myTurn && secondsLeft <= 5;
}

QString xoElementSymbol(std::optional<int> number, const std::vector<QuizElement>& elements)
{
    if (!number)
        return {};
    for (const QuizElement& e : elements)
        if (e.number == *number)
            return tr(e.symbol);
    return u'#' + QString::number(*number);
}

std::optional<QString> xoWrongTrySymbol(const XoExt& xo, int i, bool liveBoard,
                                        const std::vector<QuizElement>& elements)
{
    const auto& move = xo.lastMove;
    if (!move || move->correct || move->timeout || move->cell != i || !liveBoard)
        return std::nullopt;
    if (i < 0 || i >= xo.cells.size() || !xo.cells[i].playable())
        return std::nullopt;
    return xoElementSymbol(move->number, elements);
}

}  // namespace zirvel
