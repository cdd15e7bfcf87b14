#pragma once
// Animal figures. Standing animals have the middle of their feet on the origin, face to the left
// and rise into negative y; mirror them through bioKitPlace to face right.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QPainterPath>

#include <vector>

namespace zirvel::bio {

class BkShapes;

struct BaSheepColours {
    QRgb coat = 0xFFF2EEE6;  // fleece, legs and tail
    QRgb head = 0xFF5A4237;  // face and ear
};

// The sheep: x −89 … 75.5, y −115.4 … 8 with its shadow. A callable object, so that it is also a
// figure value drawing in the default colours: paintBaSheep(p, look, {.coat = 0xFF3A302B}).
struct PaintBaSheep {
    void operator()(QPainter& p, const BioKitLook& look, BaSheepColours colours = {}) const;
};
inline constexpr PaintBaSheep paintBaSheep{};

// Every figure below draws at its origin in design units and leaves the painter as found. The
// frames (ground shadow included, stroke widths not) are what the simulators place them by.

// The steppe animals, coloured by the caller (coat, body colour or plumage).
void paintBaGazelle(QPainter& p, const BioKitLook& look, QRgb coat);  // −99.1 … 82.8 × −177 … 8
void paintBaMarmot(QPainter& p, const BioKitLook& look, QRgb coat);  // −37 … 52.8 × −105.1 … 8
void paintBaVole(QPainter& p, const BioKitLook& look, QRgb coat);  // −44 … 46 × −34.1 … 8
void paintBaGrasshopper(QPainter& p, const BioKitLook& look, QRgb body);  // −52 … 51.6 × −56 … 6.4
// Tail, body and head drawn 8 higher than the legs.
void paintBaWolf(QPainter& p, const BioKitLook& look, QRgb coat);  // −115.1 … 83.3 × −134 … 8
// The wolf's plan raised 5.4, its head 1.2 times larger about the neck point (−47.6, −62.6).
void paintBaCorsac(QPainter& p, const BioKitLook& look, QRgb coat);  // −85.4 … 67.1 × −102 … 8
void paintBaEagle(QPainter& p, const BioKitLook& look, QRgb plumage);  // −46 … 47.7 × −124 … 8
void paintBaLark(QPainter& p, const BioKitLook& look, QRgb plumage);  // −32 … 45 × −49.1 … 8
// Seen from below, head up, origin in the body; the left wing mirrors the right one exactly.
void paintBaKestrelFly(QPainter& p, const BioKitLook& look, QRgb plumage);  // ±76 × −34 … 46

// The population animals, in their own colours.
void paintBaPika(QPainter& p, const BioKitLook& look);   // −39 … 33.3 × −48 … 8
void paintBaTakhi(QPainter& p, const BioKitLook& look);  // −121.5 … 103.2 × −174 … 8.8
// Side view facing left, origin on the body's mid-line.
void paintBaFish(QPainter& p, const BioKitLook& look);      // −80 … 76.5 × −52.6 … 23.9
void paintBaEagleFly(QPainter& p, const BioKitLook& look);  // ±118 × −39 … 44.5, mirrored wings

// The fruit fly from above, head up, origin on the axis just behind the thorax. The female and the
// male differ only in the abdomen (y −4 … 30); legs lie under everything, wings over everything.
void paintBaFlyLegs(QPainter& p, const BioKitLook& look);  // ±22 × −32 … 16
void paintBaFlyAbdF(QPainter& p, const BioKitLook& look);  // ±10 × −4 … 30
void paintBaFlyAbdM(QPainter& p, const BioKitLook& look);  // ±10 × −4 … 22
// Eyes are ovals at (±6.5, −28), half-axes 4.2 across and 5.2 down.
void paintBaFlyFront(QPainter& p, const BioKitLook& look, QRgb eye);  // ±10.7 × −40 … −2
void paintBaFlyWings(QPainter& p, const BioKitLook& look);            // ±25 × −14 … 36.6
void paintBaFly(QPainter& p, const BioKitLook& look, QRgb eye);       // ±25 × −40 … 36.6
void paintBaFlyMale(QPainter& p, const BioKitLook& look, QRgb eye);   // ±25 × −40 … 36.6

struct BaRabbitEye {
    QRgb eye = 0xFF1E1714;
};
// The points colour marks ears, nose, feet and tail: −59 … 55.2 × −98 … 8.
void paintBaRabbit(QPainter& p, const BioKitLook& look, QRgb coat, QRgb points,
                   BaRabbitEye options = {});

struct BaHorseColours {
    QRgb coat = 0xFF7B4429;
    QRgb points = 0xFF1E1714;  // lower legs, tail, mane and forelock
};
void paintBaHorse(QPainter& p, const BioKitLook& look,
                  BaHorseColours colours = {});  // −117.1 … 103.2 × −187 … 8.8

// The head is drawn 1.12 times larger about (−86, −126).
void paintBaCow(QPainter& p, const BioKitLook& look);  // −130.7 … 107.7 × −145.1 … 8.8
// Back horn, the whole cow, front horn; the horn shapes are fixed, other drawings reuse them.
void paintBaCowHorned(QPainter& p, const BioKitLook& look);  // −130.7 … 107.7 × −166.7 … 8.8

// The goat without horns, which the goat and the billy goat share.
void paintBaGoatBody(QPainter& p, const BioKitLook& look, QRgb coat);  // −89.1 … 69.1 × −114.2 … 8

struct BaGoatColours {
    QRgb coat = 0xFFF4F0E6;
    QRgb horn = 0xFFA8957A;
};
// The goat with short horns, −89.1 … 69.1 × −137.5 … 8; also a figure value in its defaults.
struct PaintBaGoat {
    void operator()(QPainter& p, const BioKitLook& look, BaGoatColours colours = {}) const;
};
inline constexpr PaintBaGoat paintBaGoat{};

// The goat body 1.08 times larger (shadow too), long horns and beard unscaled:
// −96.3 … 74.6 × −160.8 … 8.6.
void paintBaGoatBuck(QPainter& p, const BioKitLook& look);

struct BaMothSpeck {
    QRgb speck = 0xFF3A3430;
};
// From above, head up, ±56 × −33 … 27. The speckles stay inside the fore wings on both sides; the
// two wing dots lie at (±26, 0).
void paintBaMoth(QPainter& p, const BioKitLook& look, QRgb wing, BaMothSpeck options = {});
// The left fore wing's outline, which the moth clips its pattern to; the same object every call.
const QPainterPath& baMothClip();

struct BaBeetleColours {
    QRgb coat = 0xFF3E4A3A;
};
// From above, facing −y (turn it by its heading plus a quarter turn): ±30 × −62 … 42. Also a
// figure value in its default coat.
struct PaintBaBeetle {
    void operator()(QPainter& p, const BioKitLook& look, BaBeetleColours colours = {}) const;
};
inline constexpr PaintBaBeetle paintBaBeetle{};

void paintBaSquirrel(QPainter& p, const BioKitLook& look);  // −43 … 60 × −103 … 8

// The shape lists of this file.
std::vector<const BkShapes*> baShapeLists();
// Those of the genetic-cross, goat, moth, beetle and squirrel figures, part of the above.
std::vector<const BkShapes*> baFarmShapeLists();

}  // namespace zirvel::bio
