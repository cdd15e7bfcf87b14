#pragma once
// Cells and molecules: the nucleus, the villus, DNA and RNA parts, the ribosome, the enzyme with
// its substrate and products, blood cells and tokens, microbes and the synapse's parts.
//
// Figures drawn together at one origin fit each other: the substrate's key sits in the enzyme's
// slot (x −11 … 11, y −2 … 22) with a unit of clearance and the block on the enzyme's top edge at
// y −2; the two products are the substrate less a slit at x −2 … 2; a transfer RNA drawn 30 to
// the right of a codon's origin meets its pegs tip to tip, 4 apart; the large ribosome subunit ends
// at y −8 and the small one starts at y 8, a channel for the messenger strand along y 0.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

constexpr QRgb kBcEnzyme = 0xFF9564B0;
// Base colours of the nucleic-acid figures.
constexpr QRgb kBcBaseA = 0xFF4CAF6A;
constexpr QRgb kBcBaseT = 0xFFE9623B;
constexpr QRgb kBcBaseG = 0xFFF4C430;
constexpr QRgb kBcBaseC = 0xFF3D84C6;
constexpr QRgb kBcBaseU = 0xFF8E5CD4;

// The box these figures lay a gradient over: the outline's segment ends and, on curves, points at
// steps of 1/12, so it may lie a little inside the exact box. Kept per shape; only for paths that
// live for the run (a figure's shapes).
const QRectF& bcStoredBox(const QPainterPath& lasting);

// The cell nucleus: envelope of radius 90 about the origin, nucleoplasm 83, ten pores (7 × 12)
// centred at radius 86.5 at 18° + 36°·k (y down), dashed double membrane. Callers that want
// another size scale the painter by radius / 90.
void paintBcNucleus(QPainter& p, const BioKitLook& look);

// The enzyme, x −69 … 67, y −2 … 97, its active site open at the top.
void paintBcEnzyme(QPainter& p, const BioKitLook& look, QRgb enz = kBcEnzyme);
// An intestinal villus standing on the origin, x −55 … 55, y −229 … 8.
void paintBcVillus(QPainter& p, const BioKitLook& look);

// Base pegs 18 wide hanging from y 0 to 24 (short) or 36 (long); mirror for a peg pointing up.
void paintBcBaseShort(QPainter& p, const BioKitLook& look, QRgb colour);
void paintBcBaseLong(QPainter& p, const BioKitLook& look, QRgb colour);
// 100 units of double helix, x 0 … 100, y ±30, rungs at x 5, 15 … 95; the rungs keep the base
// colours whatever the strands are.
void paintBcDnaHelix(QPainter& p, const BioKitLook& look, QRgb strand1, QRgb strand2);
// Transfer RNA: anticodon pegs at x −20, 0, 20 pointing down to y −24.
void paintBcTrna(QPainter& p, const BioKitLook& look);
// An amino-acid bead of radius 11.
void paintBcAmino(QPainter& p, const BioKitLook& look, QRgb colour);
// One codon: backbone along y 0 from x 0 to 60 with butt ends, so codons 60 apart join; pegs at
// x 10, 30, 50 pointing up to y −20.
void paintBcMrna(QPainter& p, const BioKitLook& look, QRgb base1, QRgb base2, QRgb base3);
// Ribosome subunits: the large one x −102 … 103, y −189 … −8; the small one x −94 … 94, y 8 … 48.
void paintBcRiboLarge(QPainter& p, const BioKitLook& look);
void paintBcRiboSmall(QPainter& p, const BioKitLook& look);
// The substrate: block x −24 … 24, y −31 … −2 with a key x −10 … 10 down to y 21.
void paintBcSubstrate(QPainter& p, const BioKitLook& look, QRgb colour);
void paintBcEnzymeDenat(QPainter& p, const BioKitLook& look);
void paintBcProductA(QPainter& p, const BioKitLook& look);
void paintBcProductB(QPainter& p, const BioKitLook& look);
// Red blood cells face on (radius 15) and edge on (30 long).
void paintBcRbc(QPainter& p, const BioKitLook& look);
void paintBcRbcSide(QPainter& p, const BioKitLook& look);
// The face-on red cell's fill: pale centre to the dark rim, in box units.
const BkGradient& bcRbcGradient();
// A glucose token: a hexagon of radius 8, a vertex up.
void paintBcTokGlucose(QPainter& p, const BioKitLook& look);

// Microbes and cells under the microscope (frames in the comments: left, top – right, bottom).
constexpr QRgb kBcBacillus = 0xFFC9C451;
constexpr QRgb kBcSpirogyra = 0xFFF2F7E9;
// (−26, −9)–(26, 9).
void paintBcBacillus(QPainter& p, const BioKitLook& look, QRgb bac = kBcBacillus);
// (−11, −6)–(11, 6).
void paintBcChloroplast(QPainter& p, const BioKitLook& look);
// Swimming to the left, body x −82 … 82 (164 long), flagellum to x −160; the chloroplasts keep
// their colours whatever the body's.
void paintBcEuglena(QPainter& p, const BioKitLook& look, QRgb body);
// (−105.5, −39.6)–(108.2, 35.8) with the cilia; the body 198.7 long.
void paintBcParamecium(QPainter& p, const BioKitLook& look, QRgb body);
// (−38, −42.1)–(38, 42.1), the pore at the origin; the right guard cell mirrors the left.
void paintBcStomaOpen(QPainter& p, const BioKitLook& look);
// (−40, −17)–(40, 17); cells 80 apart share an end wall, the ribbon crossing it at y 13.
void paintBcSpirogyraCell(QPainter& p, const BioKitLook& look, QRgb cell = kBcSpirogyra);
// Radius 20.
void paintBcAirBubble(QPainter& p, const BioKitLook& look);
void paintBcTransmitter(QPainter& p, const BioKitLook& look);
void paintBcVesicle(QPainter& p, const BioKitLook& look);
void paintBcTokCation(QPainter& p, const BioKitLook& look);
// The presynaptic bulb: its membrane along y 0 (x −70 … 70), channels at x ±62, the axon's top at
// y −178.
void paintBcSynBulb(QPainter& p, const BioKitLook& look);
// The postsynaptic membrane, top edge at y 0; receptors at x −78, −26, 26, 78 with their notches
// open upwards from y −10 to 0.25.
void paintBcSynPost(QPainter& p, const BioKitLook& look);
// A branched axon terminal, stem from the origin towards +x, (0, −35)–(61.5, 37).
void paintBcAxonEnd(QPainter& p, const BioKitLook& look, QRgb colour);
// A disc of leaf epidermis of radius 118, the guard cells' oval (46 × 52) in the middle.
void paintBcEpidermis(QPainter& p, const BioKitLook& look);
// The epidermis disc, which its walls are clipped to.
const QPainterPath& bcEpiClip();

// Where the euglena's chloroplasts lie, each turned by `degrees` (clockwise, y down).
struct BcPlaced {
    QPointF at;
    double degrees;
};
const std::vector<BcPlaced>& bcEuglenaChloroplasts();

// The shape lists of these figures.
std::vector<const BkShapes*> bkCellsShapeLists();
std::vector<const BkShapes*> bkMicrobesShapeLists();

}  // namespace zirvel::bio
