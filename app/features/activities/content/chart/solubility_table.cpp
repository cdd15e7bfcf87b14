#include "app/features/activities/content/chart/solubility_table.h"

#include "app/core/format/number_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::solubility {

namespace {
constexpr std::array<double, 6> kTemps{0, 20, 40, 60, 80, 100};
}

double Substance::at(double t) const
{
    if (t <= kTemps[0])
        return values[0];
    if (t >= kTemps[5])
        return values[5];
    for (size_t i = 1; i < kTemps.size(); ++i)
        if (t <= kTemps[i])
            return values[i - 1]
                   + (values[i] - values[i - 1]) * (t - kTemps[i - 1]) / (kTemps[i] - kTemps[i - 1]);
    return values[5];
}

const std::array<Substance, 5>& substances()
{
    static const std::array<Substance, 5> table{{
        {QString::fromUtf8("KNO₃"), 0xFFE8743B, {13, 32, 64, 110, 169, 246}},
        {QString::fromUtf8("NaNO₃"), 0xFF4A90D9, {73, 88, 105, 124, 148, 180}},
        {QStringLiteral("KCl"), 0xFF2FA36B, {28, 34, 40, 45, 51, 56}},
        {QStringLiteral("NaCl"), 0xFF9B6FD1, {35.7, 36.0, 36.6, 37.3, 38.4, 39.8}},
        {QString::fromUtf8("KClO₃"), 0xFFD94A6A, {3.3, 7.4, 14, 24, 38, 57}},
    }};
    return table;
}

QString amountText(double grams)
{
    return numTextMnPoint(grams, grams < 10 ? 1 : 0);
}

double ChartFrame::y(double grams) const
{
    return bottom - std::clamp(grams / 250, 0.0, 1.0) * (bottom - top);
}

ChartFrame chartFrame(QSizeF canvas)
{
    ChartFrame f;
    f.right = canvas.width() - 8;
    f.bottom = canvas.height() - 34;
    return f;
}

QPolygonF curve(const Substance& substance, const ChartFrame& frame)
{
    QPolygonF points;
    for (int t = 0; t <= 100; t += 2)
        points << QPointF(frame.x(t), frame.y(substance.at(t)));
    return points;
}

double markerLabelLeft(const ChartFrame& frame, double celsius, double labelWidth)
{
    const double x = frame.x(celsius);
    if (x + labelWidth + 6 > frame.right)
        return x - 4 - labelWidth;
    return x + 4;
}

const std::array<CurveProblem, kProblems>& curveProblems()
{
    static const std::array<CurveProblem, kProblems> problems{{
        {2, 70, QStringLiteral("70°C-т 100г усанд KCl хэдэн грамм уусах вэ?"),
         {QString::fromUtf8("≈34 г"), QString::fromUtf8("≈48 г"), QString::fromUtf8("≈56 г"),
          QString::fromUtf8("≈110 г")},
         1},
        {0, 60, QString::fromUtf8("60°C-т KNO₃-ын уусах чанар хэд вэ?"),
         {QString::fromUtf8("≈64 г"), QString::fromUtf8("≈85 г"), QString::fromUtf8("≈110 г"),
          QString::fromUtf8("≈169 г")},
         2},
        {1, 45, QString::fromUtf8("45°C-т NaNO₃ хэдэн грамм уусах вэ?"),
         {QString::fromUtf8("≈88 г"), QString::fromUtf8("≈110 г"), QString::fromUtf8("≈124 г"),
          QString::fromUtf8("≈148 г")},
         1},
        {4, 10, QString::fromUtf8("10°C-т KClO₃-ын уусах чанар хэд вэ?"),
         {QString::fromUtf8("≈5 г"), QString::fromUtf8("≈13 г"), QString::fromUtf8("≈24 г"),
          QString::fromUtf8("≈38 г")},
         0},
        {0, 80, QString::fromUtf8("80°C-т 100г усанд 150г KNO₃ хийвэл юу болох вэ?"),
         {QStringLiteral("Бүгд уусна — ханаагүй уусмал"), QStringLiteral("19г нь уусалгүй үлдэнэ"),
          QStringLiteral("Юу ч уусахгүй"), QStringLiteral("Ус буцална")},
         0},
        {3, 40, QStringLiteral("40°C-т 200г усанд 80г NaCl хийвэл?"),
         {QStringLiteral("Бүгд уусна"), QString::fromUtf8("≈7г нь ёроолд үлдэнэ"),
          QStringLiteral("Хагас нь уусна"), QStringLiteral("Тунадас өнгө солино")},
         1},
    }};
    return problems;
}

void CurveReading::advance()
{
    if (m_problem < kProblems - 1)
        ++m_problem;
    m_selected.reset();
}

void CurveReading::recordExamAnswer()
{
    if (m_selected)
        m_examAnswers[m_problem] = *m_selected;
}

int CurveReading::examCorrect() const
{
    int n = 0;
    for (const auto& [problem, option] : m_examAnswers)
        n += curveProblems()[size_t(problem)].correct == option ? 1 : 0;
    return n;
}

void Exploration::pickSubstance(int index)
{
    if (index < 0 || index >= int(substances().size()))
        return;
    m_substance = index;
    m_substances.insert(index);
}

void Exploration::setTemperature(double celsius)
{
    m_temperature = std::clamp(celsius, 0.0, 100.0);
    m_temperatures.insert(int(std::lround(m_temperature / 5)) * 5);
}

bool Exploration::explored() const
{
    return m_substances.size() >= 2 && m_temperatures.size() >= 3;
}

int Exploration::examScore() const
{
    return int(std::min<size_t>(m_substances.size(), 2) + std::min<size_t>(m_temperatures.size(), 3));
}

}  // namespace zirvel::solubility
