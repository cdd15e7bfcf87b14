#pragma once
// The calculation game without its scene: the keypad's editing of an answer, the judging of an
// answer against a problem, how an answer is shown, where the stage goes and how far a long
// problem text is scaled down. Answers are stored with a point whatever is shown.
#include "app/features/activities/content/content_readers.h"

#include <QRectF>
#include <functional>

namespace zirvel::calc {

inline constexpr int kMaxDigits = 9;
inline constexpr double kMinFitScale = 0.6;

// The problems of the content ("problems" members that are maps), in order.
std::vector<content::CalcProblem> readProblems(const boost::json::object& data);

// One key: "⌫", "±", "." or "," and the digits. "±" then "." on an empty answer gives "-.", an
// answer that is never right.
QString applyKey(const QString& answer, const QString& key);

// Within the tolerance, or within 2 % of the expected value (0.02 below 1 in size). No epsilon:
// the comparison is the plain one.
bool isRight(const QString& answer, double expected, double tolerance);
inline bool isRight(const QString& answer, const content::CalcProblem& p)
{
    return isRight(answer, p.answer, p.tolerance);
}

// The first point shown as a comma when the subject writes decimals so.
QString shown(const QString& answer, bool decimalComma);

// The stage (problem column and keypad) in an area of the given size: at most 980 × 460,
// centred when there is room, else clear of the back button on the left.
QRectF stageRect(QSizeF area);

// A block laid out at a width, shrunk to fit a height: the child's height at a layout width is
// asked at most three times; the block takes `width × height × scale`.
struct FitDown {
    double scale = 1;
    double layoutWidth = 0;
    double childHeight = 0;
    double height() const { return childHeight * scale; }
};
FitDown fitDown(double width, double maxHeight, const std::function<double(double)>& heightAt,
                double minScale = kMinFitScale);

// The keypad's thirteen keys in grid order (three columns).
const QStringList& keypadKeys();
// One cell of a keypad of the given size: five rows with gaps of 8, never negative.
QSizeF keypadCell(QSizeF keypad);

}  // namespace zirvel::calc
