#pragma once
// The painted figures of the exam prompt's art pane: a grid of faint dots, an exam sheet with a
// pencil (teacher exam) and an answer sheet with a stopwatch (exam practice). Fixed drawings in
// a 176 × 150 design box, scaled to the box they are given.
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;

namespace zirvel {

// Centres of the dots over a pane of this size: a pitch of 18 starting at 9.
std::vector<QPointF> examPromptDotCentres(QSizeF pane);
void paintExamPromptDots(QPainter* painter, QSizeF pane);
void paintExamSheetScene(QPainter* painter, const QRectF& box);
void paintAnswerSheetScene(QPainter* painter, const QRectF& box);

// The marked answer of each row of the answer sheet (-1: left blank).
inline constexpr int kAnswerSheetMarks[4] = {1, 3, 0, -1};

}  // namespace zirvel
