#pragma once
// Colours of the membrane simulator's drawings that carry no meaning of their own, chosen from
// the app's palette; the colours that do mean something (water, the particle kinds, the chart's
// halves) live beside the painters that use them.
#include <QRgb>

namespace zirvel::membrane {

// The cream of the stage card behind the chamber and the tube rack.
inline constexpr QRgb kBmWall = 0xFFFBF4E6;
// The membrane strip: a tan body and the darker brown of its pore edges and sides.
inline constexpr QRgb kBmMembraneTan = 0xFFD9B98C;
inline constexpr QRgb kBmMembraneBrown = 0xFF8A5E34;
// The tube rack's wood, light at the top to dark at the bottom.
inline constexpr QRgb kBmWoodLight = 0xFFD4A56A;
inline constexpr QRgb kBmWoodDark = 0xFFA8743F;
// The onion cell: wall, protoplast, cell sap, nucleus and the grey-green of its membrane.
inline constexpr QRgb kBmCellWall = 0xFFB08456;
inline constexpr QRgb kBmCellWallShine = 0x80FFFFFF;
inline constexpr QRgb kBmProtoplast = 0xFFDDEFC4;
inline constexpr QRgb kBmCellSap = 0xFFB5527E;
inline constexpr QRgb kBmNucleus = 0xFF8C6BB8;
inline constexpr QRgb kBmNucleolus = 0xFF4E3275;
inline constexpr QRgb kBmMembraneGreen = 0xFF4F6B4A;
// The burst red cell's ghost.
inline constexpr QRgb kBmGhostPink = 0xFFF4C7C0;
// The chart's dashed half line.
inline constexpr QRgb kBmHalfLine = 0xFF8C7B6B;

}  // namespace zirvel::membrane
