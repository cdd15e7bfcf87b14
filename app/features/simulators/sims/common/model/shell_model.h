#pragma once
// The shell picture of the first twenty atoms: electrons per shell, the element table the atom
// simulators share, and where an atom's nucleons, shell circles and electrons sit in a box, so a
// test checks the drawing without painting it.
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRadialGradient>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zirvel {

// Electrons per shell, innermost first: capacities 2, 8, 8, 2; no electron is drawn beyond the
// twentieth, and no electrons at all still make one empty shell.
std::vector<int> shellCounts(int electrons);
// The last entry of shellCounts.
int valenceElectrons(int electrons);

struct BoaElement {
    int z;
    const char* symbol;
    const char* name;  // Mongolian source text
    int group;         // 1 … 18
    int period;        // 1 … 4
};

inline constexpr std::array<BoaElement, 20> kBoaElements{{
    {1, "H", "Устөрөгч", 1, 1},
    {2, "He", "Гели", 18, 1},
    {3, "Li", "Лити", 1, 2},
    {4, "Be", "Берилли", 2, 2},
    {5, "B", "Бор", 13, 2},
    {6, "C", "Нүүрстөрөгч", 14, 2},
    {7, "N", "Азот", 15, 2},
    {8, "O", "Хүчилтөрөгч", 16, 2},
    {9, "F", "Фтор", 17, 2},
    {10, "Ne", "Неон", 18, 2},
    {11, "Na", "Натри", 1, 3},
    {12, "Mg", "Магни", 2, 3},
    {13, "Al", "Хөнгөн цагаан", 13, 3},
    {14, "Si", "Цахиур", 14, 3},
    {15, "P", "Фосфор", 15, 3},
    {16, "S", "Хүхэр", 16, 3},
    {17, "Cl", "Хлор", 17, 3},
    {18, "Ar", "Аргон", 18, 3},
    {19, "K", "Кали", 1, 4},
    {20, "Ca", "Кальци", 2, 4},
}};

// The element of atomic number z, none outside 1 … 20.
std::optional<BoaElement> boaElement(int z);

// Colours that mean the same particle everywhere: balls, counters and keys.
inline constexpr quint32 kProtonColor = 0xFFE86A45;
inline constexpr quint32 kNeutronColor = 0xFF9AA0A6;
inline constexpr quint32 kElectronColor = 0xFF2E6FE0;
inline constexpr quint32 kValenceColor = 0xFFF2A93B;

// The shaded ball both nucleus pictures draw: a radial gradient centred up and to the left of the
// ball (alignment (−0.35, −0.4) of its square) reaching 0.95 of the square's side, from the
// colour 60 % toward white through the colour at 0.55 to 28 % toward black; the rim width.
QRadialGradient simSphereGradient(QPointF centre, double radius, const QColor& colour);
double simSphereRim(double radius);

// Nucleons in drawing order: proton and neutron alternate while both last, then the rest.
std::vector<bool> nucleonOrder(int protons, int neutrons);  // true = proton
// Ball k of a sunflower packing of balls of radius r: at angle k × the golden angle and
// 1.5 r √(k + 0.4) from the centre.
QPointF sunflowerOffset(int k, double r);

struct AtomBall {
    QPointF centre;
    double radius = 0;
    bool proton = true;
};

struct AtomElectron {
    QPointF centre;
    double radius = 0;
    int shell = 0;
    bool valence = false;
};

struct AtomLayout {
    QPointF centre;
    double scale = 0;                   // R
    std::vector<double> shellRadii;     // absolute, innermost first; 2 to 4 circles
    std::vector<AtomBall> nucleons;     // drawing order
    std::vector<QLineF> cross;          // two strokes when there is no nucleon
    double crossWidth = 0;
    std::vector<AtomElectron> electrons;
};

// Where everything of an atom sits in a box of `size`; `spin` is the turning time in seconds.
AtomLayout atomLayout(int protons, int neutrons, int electrons, double spin, QSizeF size);

}  // namespace zirvel
