#pragma once
// The compact periodic board on which a duel player picks an element: which elements it shows,
// its height in board units (1256 wide, the periodic quiz's grid) and which cell a tap reaches.
// Every rule about how a cell looks and whether it may be tapped belongs to the caller's look.
#include "app/data/elements/periodic_quiz.h"

#include <QColor>
#include <QString>
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

struct DuelCellLook {
    QColor fill = Qt::white;
    QColor border = QColor::fromRgba(0xFF2A1F1D);
    double borderWidth = 2;
    QColor ink = QColor::fromRgba(0xFF2A1F1D);  // symbol; the number at 70 %
    bool tappable = false;                       // only when the board has a tap function
    bool raised = false;                         // a hard ink shadow 2 below
    double opacity = 1;                          // of the whole cell, badge included
    QString badge;                               // a short mark in the cell's top right corner
    QColor badgeFill = QColor::fromRgba(0xFF2A1F1D);
    bool operator==(const DuelCellLook&) const = default;
};

using DuelCellLookFn = std::function<const DuelCellLook&(const QuizElement&)>;

// Table rows needed for the elements numbered up to `max`: the largest row among them, at
// least 1.
int duelBoardRows(const std::vector<QuizElement>& elements, int max);
double duelBoardHeight(const std::vector<QuizElement>& elements, int max);
// Width over height, so that a box of this ratio holds the board without margins.
double duelBoardAspect(const std::vector<QuizElement>& elements, int max);

// The element whose cell holds the board point, when the board has a tap function and that
// cell's look is tappable; none otherwise. Later cells lie over earlier ones.
std::optional<int> duelBoardTapAt(const std::vector<QuizElement>& elements, int max,
                                  const DuelCellLookFn& look, bool hasTap, QPointF point);

}  // namespace zirvel
