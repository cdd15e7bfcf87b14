#pragma once
// The five salts of the solubility charts (grams in 100 g of water at 0, 20, ..., 100 °C) with
// their reading between the samples, the chart's frame and curves, the six reading questions, and
// the state of the two chart games: the curve reading and the free exploration.
#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <set>

namespace zirvel::solubility {

struct Substance {
    QString name;  // a formula, shown through the translation table
    quint32 color;
    std::array<double, 6> values;
    // Straight between the samples; the end values outside 0..100 °C.
    double at(double celsius) const;
};
const std::array<Substance, 5>& substances();

// One decimal below 10 g, none from 10 g up.
QString amountText(double grams);

// The plot in a canvas: 0..250 g upwards, 0..100 °C to the right.
// The plot inside the canvas: room on the left for the grams and the vertical axis title, below
// for the degrees and the horizontal one.
struct ChartFrame {
    double left = 44;
    double top = 6;
    double right = 0;
    double bottom = 0;
    double x(double celsius) const { return left + celsius / 100 * (right - left); }
    double y(double grams) const;  // clamped to the plot
};
ChartFrame chartFrame(QSizeF canvas);
// 51 points, every 2 °C.
QPolygonF curve(const Substance& substance, const ChartFrame& frame);
// Where the marker's label starts: 4 right of the line, or ending 4 left of it when it would
// pass the plot's right edge.
double markerLabelLeft(const ChartFrame& frame, double celsius, double labelWidth);

struct CurveProblem {
    int substance;
    double temp;
    QString question;
    std::array<QString, 4> options;
    int correct;
};
inline constexpr int kProblems = 6;
const std::array<CurveProblem, kProblems>& curveProblems();

// The reading questions one after another. Picks are refused while a right answer shows.
class CurveReading {
public:
    int problem() const { return m_problem; }
    const CurveProblem& current() const { return curveProblems()[size_t(m_problem)]; }
    std::optional<int> selected() const { return m_selected; }
    bool isLast() const { return m_problem == kProblems - 1; }
    bool selectedRight() const { return m_selected == current().correct; }

    void pick(int option) { m_selected = option; }
    void advance();
    // Inside an exam: keeps the selection as the answer of the problem.
    void recordExamAnswer();
    int examCorrect() const;

private:
    int m_problem = 0;
    std::optional<int> m_selected;
    std::map<int, int> m_examAnswers;
};

// The exploration: done once two substances and three temperatures have been tried.
class Exploration {
public:
    int substance() const { return m_substance; }
    double temperature() const { return m_temperature; }
    const std::set<int>& substancesTried() const { return m_substances; }
    const std::set<int>& temperaturesTried() const { return m_temperatures; }

    void pickSubstance(int index);
    // Every value a slider reports; the nearest multiple of 5 counts as tried.
    void setTemperature(double celsius);
    bool explored() const;
    // Capped at 2 substances and 3 temperatures, of 5.
    int examScore() const;

private:
    int m_substance = 0;
    double m_temperature = 20;
    std::set<int> m_substances{0};
    std::set<int> m_temperatures{20};
};

}  // namespace zirvel::solubility
