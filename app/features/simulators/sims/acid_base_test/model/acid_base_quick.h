#pragma once
// The acid-base quick test's everyday substances, their class by pH and the pH scale's colours.
#include <QColor>
#include <QString>
#include <array>

namespace zirvel::abt {

struct TestSubstance {
    QString name;   // a source text
    QString emoji;
    int ph = 7;
};

const std::array<TestSubstance, 7>& testSubstances();

// "Хүчил" below 7, "Саармаг" at 7, "Суурь" above (source texts).
QString phClassWord(int ph);
// The scale colour of a whole pH 0..14.
QColor phBandColour(int ph);

}  // namespace zirvel::abt
