#pragma once
// Electron configurations of the first twenty elements: how the six sublevels 1s … 4s fill, the
// full and the noble-gas short notation, and the geometry of the orbital energy diagram.
#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::ec {

struct Sublevel {
    const char* label;
    int orbitals;  // 1 for s, 3 for p
    int shell;     // 1 … 4
    int capacity() const { return 2 * orbitals; }
};

// Filling order, notation order and the diagram's rows from the bottom up.
inline constexpr std::array<Sublevel, 6> kSublevels{{
    {"1s", 1, 1}, {"2s", 1, 2}, {"2p", 3, 2}, {"3s", 1, 3}, {"3p", 3, 3}, {"4s", 1, 4},
}};

inline constexpr int kMinZ = 1;
inline constexpr int kMaxZ = 20;
inline constexpr int kStartZ = 11;

QColor shellColor(int shell);

// Electrons in each sublevel, in the order of kSublevels.
std::array<int, 6> fills(int z);
// "1s² 2s² 2p⁶ 3s¹"
QString longConfig(int z);
// "[Ne]3s¹"; the full form for hydrogen and helium.
QString shortConfig(int z);

// Box k of a sublevel with fill c: an up arrow when k < c, a down arrow when n + k < c, so every
// box gets one electron before any gets two.
struct OrbitalBox {
    bool up = false;
    bool down = false;
};
OrbitalBox orbitalBox(const Sublevel& sublevel, int fill, int k);

// The diagram's scale for `rowsHeight` pixels of rows: 1 up to 330, 1.6 from 528 on.
double diagramScale(double rowsHeight);

// Rows laid out in a box of `size` (the panel inside its margins and the energy axis): each
// row's rectangle before the block is shrunk, the block's natural size and its shrink factor.
struct DiagramLayout {
    double scale = 1;
    QSizeF block;
    double shrink = 1;  // never above 1
    std::array<QRectF, 6> rows;  // in block coordinates, bottom row first
};
DiagramLayout diagramLayout(QSizeF size);

}  // namespace zirvel::ec
