#pragma once
// The first ten elements with their listed isotopes, and the state of the isotopes simulator:
// the element shown, its neutrons and whether the mass box reads the mass number or the atomic
// mass. Texts that hold only numbers and symbols are made here; words are left to the screen.
#include <QString>
#include <optional>
#include <span>

namespace zirvel {

struct Isotope {
    int massNumber;
    double abundance;  // natural abundance in percent
    double mass;       // isotopic mass in atomic mass units
    bool stable;
};

struct IsoElement {
    int z;
    const char* symbol;
    const char* name;  // Mongolian source text
    std::span<const Isotope> isotopes;  // rising mass number, never empty
    // The lightest and heaviest nuclides ever observed; the neutron count stays between them.
    int lightest = 0;
    int heaviest = 0;

    // Neutrons of the most abundant isotope; the first of equal abundances wins.
    int defaultNeutrons() const;
    // Abundance-weighted mass over every listed isotope, traces included; 0 without abundances.
    double averageMass() const;
    std::optional<Isotope> isotopeForMass(int massNumber) const;
};

std::span<const IsoElement> isoElements();

class IsotopeState {
public:
    static constexpr int kMostNeutrons = 14;

    IsotopeState();

    const IsoElement& element() const { return isoElements()[size_t(m_elementIndex)]; }
    int elementIndex() const { return m_elementIndex; }
    int neutrons() const { return m_neutrons; }
    bool showAtomicMass() const { return m_showAtomicMass; }

    // Shows row i with its most abundant isotope; the mass display stays as it was.
    void selectElement(int index);
    // One neutron more (+1) or fewer (−1), held to the element's known nuclides and to 14.
    void stepNeutrons(int delta);
    int fewestNeutrons() const;
    int mostNeutrons() const;
    bool canRemoveNeutron() const { return m_neutrons > fewestNeutrons(); }
    bool canAddNeutron() const { return m_neutrons < mostNeutrons(); }
    void setShowAtomicMass(bool on) { m_showAtomicMass = on; }
    // Hydrogen-1 with the mass number shown.
    void reset();

    int massNumber() const { return element().z + m_neutrons; }
    std::optional<Isotope> isotope() const { return element().isotopeForMass(massNumber()); }
    // An isotope that is not listed counts as unstable.
    bool stable() const;
    // The listed isotope's mass, else the mass number.
    double atomicMass() const;
    // The mass box: the atomic mass with three decimals, or the mass number.
    QString massBoxText() const;
    // The abundance text of a listed isotope found in nature; none for an artificial one.
    std::optional<QString> abundanceText() const;
    // "¹²C   (Нүүрстөрөгч-12)" given the element's shown name.
    QString notation(const QString& shownName) const;
    // "12.011 а.м.н." in the language's unit.
    QString averageText() const;

private:
    int m_elementIndex = 0;
    int m_neutrons = 0;
    bool m_showAtomicMass = false;
};

// A percentage with as many decimals as it needs down to 0.0001; "< 0.0001 %" below.
QString isoAbundanceText(double percent);
// Every decimal digit as its superscript.
QString isoSuperscript(const QString& text);

}  // namespace zirvel
