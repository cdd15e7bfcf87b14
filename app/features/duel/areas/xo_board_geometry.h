#pragma once
// The noughts-and-crosses board: three columns of rule cells on a square, the winning line drawn
// through the centres of its cells, and the small rules of the side panel.
#include "app/data/elements/periodic_quiz.h"
#include "app/state/duel_ext/xo_ext.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <optional>

class QPainter;

namespace zirvel {

struct XoGrid {
    int cells = 0;
    int rows = 1;
    double side = 0;
    double gap = 7;
    double w = 0, h = 0;  // cell width and height
    double tile() const { return std::min(w, h); }
    QRectF cellRect(int i) const;
    QPointF centre(int i) const;
};

// `cells` cells in three columns on a square of `side`.
XoGrid xoGrid(int cells, double side);

// The winning segment: centre of the first listed cell to the last, lengthened at both ends by
// 0.08 × the board's side. None unless the line has two indices or more, all on the board.
std::optional<QLineF> xoWinSegment(const XoGrid& grid, const QList<int>& line);
double xoWinLineWidth(const XoGrid& grid);
// Ink first (width + 5), then yellow, round caps; nothing for a line that is not drawn.
void paintXoWinLine(QPainter* painter, const XoGrid& grid, const QList<int>& line);

// The turn ring turns red from 5 seconds left, on the player's own turn only.
bool xoRingUrgent(bool myTurn, int secondsLeft);

// An element's symbol as the board shows it: translated from the list, "#<n>" for a number the
// list does not hold, empty for no number.
QString xoElementSymbol(std::optional<int> number, const std::vector<QuizElement>& elements);

// The symbol of the element wrongly named on cell i: only after a judged wrong answer (not a
// timeout) on that cell, while the cell is still free and live on a live board. A judged move
// replaces the last move and a new board clears it, which ends the badge.
std::optional<QString> xoWrongTrySymbol(const XoExt& xo, int i, bool liveBoard,
                                        const std::vector<QuizElement>& elements);

}  // namespace zirvel
