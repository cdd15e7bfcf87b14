#include "app/features/simulators/sims/isotopes/model/iso_elements.h"

#include "app/features/simulators/sims/isotopes/model/iso_text.h"
#include "app/core/format/number_text.h"

#include <algorithm>
#include <array>

namespace zirvel {
namespace {

constexpr Isotope kH[] = {{1, 99.9885, 1.00783, true}, {2, 0.0115, 2.0141, true},
                          {3, 1e-16, 3.01605, false}};
constexpr Isotope kHe[] = {{3, 0.000137, 3.01603, true}, {4, 99.999863, 4.0026, true}};
constexpr Isotope kLi[] = {{6, 7.59, 6.01512, true}, {7, 92.41, 7.016, true}};
constexpr Isotope kBe[] = {{9, 100.0, 9.01218, true}};
constexpr Isotope kB[] = {{10, 19.9, 10.01294, true}, {11, 80.1, 11.00931, true}};
constexpr Isotope kC[] = {{12, 98.93, 12.0, true}, {13, 1.07, 13.00335, true},
                          {14, 1.2e-10, 14.00324, false}};
constexpr Isotope kN[] = {{14, 99.636, 14.00307, true}, {15, 0.364, 15.00011, true}};
constexpr Isotope kO[] = {{16, 99.757, 15.99491, true}, {17, 0.038, 16.99913, true},
                          {18, 0.205, 17.99916, true}};
constexpr Isotope kF[] = {{19, 100.0, 18.9984, true}};
constexpr Isotope kNe[] = {{20, 90.48, 19.99244, true}, {21, 0.27, 20.99385, true},
                           {22, 9.25, 21.99139, true}};

// The lightest and heaviest nuclides observed, by mass number, as the Blue Obelisk isotope data
// lists them: hydrogen from ¹H to ⁷H, helium from ³He to ¹⁰He …
const std::array<IsoElement, 10> kIsoElements{{
    {1, "H", "Устөрөгч", kH, 1, 7},
    {2, "He", "Гели", kHe, 3, 10},
    {3, "Li", "Лити", kLi, 3, 12},
    {4, "Be", "Берилли", kBe, 5, 16},
    {5, "B", "Бор", kB, 6, 19},
    {6, "C", "Нүүрстөрөгч", kC, 8, 22},
    {7, "N", "Азот", kN, 10, 25},
    {8, "O", "Хүчилтөрөгч", kO, 12, 28},
    {9, "F", "Фтор", kF, 14, 31},
    {10, "Ne", "Неон", kNe, 16, 34},
}};

}  // namespace

int IsoElement::defaultNeutrons() const
{
    const Isotope* best = &isotopes.front();
    for (const Isotope& i : isotopes) {
        if (i.abundance > best->abundance)
            best = &i;
    }
    return best->massNumber - z;
}

double IsoElement::averageMass() const
{
    double total = 0;
    double weighted = 0;
    for (const Isotope& i : isotopes) {
        total += i.abundance;
        weighted += i.abundance / 100 * i.mass;
    }
    return total > 0 ? weighted : 0;
}

std::optional<Isotope> IsoElement::isotopeForMass(int massNumber) const
{
    for (const Isotope& i : isotopes) {
        if (i.massNumber == massNumber)
            return i;
    }
    return std::nullopt;
}

std::span<const IsoElement> isoElements()
{
    return kIsoElements;
}

IsotopeState::IsotopeState()
{
    reset();
}

void IsotopeState::selectElement(int index)
{
    if (index < 0 || index >= int(isoElements().size()))
        return;
    m_elementIndex = index;
    m_neutrons = element().defaultNeutrons();
}

void IsotopeState::stepNeutrons(int delta)
{
    m_neutrons = std::clamp(m_neutrons + delta, fewestNeutrons(), mostNeutrons());
}

int IsotopeState::fewestNeutrons() const
{
    return element().lightest - element().z;
}

int IsotopeState::mostNeutrons() const
{
    return std::min(kMostNeutrons, element().heaviest - element().z);
}

void IsotopeState::reset()
{
    m_elementIndex = 0;
    m_neutrons = element().defaultNeutrons();
    m_showAtomicMass = false;
}

bool IsotopeState::stable() const
{
    const std::optional<Isotope> i = isotope();
    return i && i->stable;
}

double IsotopeState::atomicMass() const
{
    const std::optional<Isotope> i = isotope();
    return i ? i->mass : double(massNumber());
}

QString IsotopeState::massBoxText() const
{
    return m_showAtomicMass ? numTextMnPoint(atomicMass(), 3) : QString::number(massNumber());
}

std::optional<QString> IsotopeState::abundanceText() const
{
    const std::optional<Isotope> i = isotope();
    if (!i || !(i->abundance > 0))
        return std::nullopt;
    return isoAbundanceText(i->abundance);
}

QString IsotopeState::notation(const QString& shownName) const
{
    const QString a = QString::number(massNumber());
    return isoSuperscript(a) + QString::fromUtf8(element().symbol) + u"   (" + shownName + u'-' + a
           + u')';
}

QString IsotopeState::averageText() const
{
    return iso::massInUnits(numTextMnPoint(element().averageMass(), 3));
}

QString isoAbundanceText(double percent)
{
    if (percent >= 1)
        return numTextMnPoint(percent, 2) + u" %";
    if (percent >= 0.001)
        return numTextMnPoint(percent, 3) + u" %";
    // Three significant figures: helium-3's 0.000137 % does not round to 0.0001.
    if (percent >= 0.0001)
        return numTextMnPoint(percent, 6) + u" %";
    return u"< " + numTextMnPoint(0.0001, 4) + u" %";
}

QString isoSuperscript(const QString& text)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += c.isDigit() && c.unicode() < 128 ? QChar(digits[c.unicode() - u'0']) : c;
    return out;
}

}  // namespace zirvel
