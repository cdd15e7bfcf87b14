#pragma once
// The organic kit's molecule graph and its reader of structure strings (a subset of the SMILES
// line notation). An atom's index in `atoms` is its number everywhere in the kit.
#include <QPointF>
#include <QString>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::org {

struct OrgAtom {
    QString el;  // "C", "N", "O", "S", "P", "F", "Cl", "Br", "I" or "H"
    double x = 0;
    double y = 0;
    int charge = 0;
    bool arom = false;

    OrgAtom moved(double nx, double ny) const { return {el, nx, ny, charge, arom}; }
};

struct OrgBond {
    int a = 0;
    int b = 0;
    int order = 1;  // 1, 2 or 3; an aromatic bond is stored with order 1
    bool arom = false;
};

// Element symbol -> count, in order of first appearance.
using OrgCounts = std::vector<std::pair<QString, int>>;

class OrgMol {
public:
    OrgMol() = default;
    OrgMol(std::vector<OrgAtom> atoms, std::vector<OrgBond> bonds,
           std::vector<std::vector<int>> rings);

    std::vector<OrgAtom> atoms;
    std::vector<OrgBond> bonds;
    std::vector<std::vector<int>> rings;

    // Built on first read and kept; the lists above must not change afterwards.
    const std::vector<std::vector<int>>& adjacency() const;
    const std::vector<std::vector<int>>& incidence() const;

    int implicitH(int i) const;
    OrgCounts atomCounts() const;
    bool hasAromatic() const;
    QPointF ringCenter(int r) const;
    QString molecularFormula() const;
    // First bond joining a and b in either direction, or -1.
    int bondBetween(int a, int b) const;

private:
    void buildCaches() const;
    mutable std::vector<std::vector<int>> m_adjacency;
    mutable std::vector<std::vector<int>> m_incidence;
    mutable bool m_cached = false;
};

// The format error of `orgParse`: a Mongolian message, the text as given and a position in the
// trimmed text.
class OrgParseException : public std::exception {
public:
    OrgParseException(QString message, QString source, int offset)
        : message(std::move(message))
        , source(std::move(source))
        , offset(offset)
    {
    }
    const char* what() const noexcept override { return "structure string error"; }

    QString message;
    QString source;
    int offset = 0;
};

// Longest structure string (after trimming) that `orgParse` reads.
inline constexpr int kOrgMaxStructureLength = 500;

// Structure string to a laid-out molecule; throws OrgParseException. Refuses text longer than
// kOrgMaxStructureLength and atoms with more bonds than their valence allows.
OrgMol orgParse(const QString& text);

// Counts written as a molecular formula: C, H, then the other symbols in code-unit order, each
// with its count in subscript digits when above 1.
QString orgFormulaOf(const OrgCounts& counts);

// The integer in Unicode subscript digits ("₁₂"); a negative number gets a leading "-".
QString orgSub(int n);

// Valence of an element for implicit hydrogens, or nothing for an unknown element.
std::optional<int> orgValence(const QString& el);

}  // namespace zirvel::org
