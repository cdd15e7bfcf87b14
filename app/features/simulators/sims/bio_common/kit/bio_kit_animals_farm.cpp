// The animals of bio_kit_animals.h drawn by the genetic-cross, grazing, selection, sampling and
// pollination scenes: fruit fly, rabbit, horse, cows, goats, moth, beetle and squirrel.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

// The file's shape lists, one per figure or part of one.
enum class Farm {
    flyLegs,
    flyAbdF,
    flyAbdM,
    flyFront,
    flyWings,
    rabbit,
    horse,
    cow,
    cowHorned,
    goatBody,
    goat,
    goatBuck,
    moth,
    beetle,
    squirrel,
    mothClip,
    count
};

const BkShapes& farmShapes(Farm list)
{
    static const BkShapes lists[int(Farm::count)] = {
        {"_baFlyLegs",
         {
             "M-2,-19.9 Q-13.1,-23.9 -21.9,-13.9 M2,-19.9 Q13.1,-23.9 21.9,-13.9 "
             "M-2,-6.8 Q-13.1,-10.8 -21.9,-0.8 M2,-6.8 Q13.1,-10.8 21.9,-0.8 M-2,6.3 "
             "Q-13.1,2.3 -21.9,12.3 M2,6.3 Q13.1,2.3 21.9,12.3",
         }},
        {"_baFlyAbdF",
         {
             "O0 13 9.8 16.9",
             "M-9.8,21.4 Q0,-3.9 9.8,21.4",
         }},
        {"_baFlyAbdM",
         {
             "O0 9 9.8 12.9",
             "M-9.8,15.4 Q0,-3.9 9.8,15.4",
             "O0 18.6 3 3.2",
         }},
        {"_baFlyFront",
         {
             "O0 -13.1 8.4 10.9",
             "M-8.4,-7.6 Q0,-24 8.4,-7.6",
             "M-8.4,-7.6 Q0,-24 8.4,-7.6",
             "O0 -35.7 3.2 4.1",
             "O-6.5 -28 4.2 5.2|O6.5 -28 4.2 5.2",
             "O-6.3 -35.7 2.1 1.9|O6.3 -35.7 2.1 1.9",
             "M-7.4,-34.6 Q-7.4,-39.9 -1.1,-39.9 M7.4,-34.6 Q7.4,-39.9 1.1,-39.9",
         }},
        {"_baFlyWings",
         {
             "O12.4 16.3 12.4 20.1",
             "M-14.9,27.6 Q0,1.2 14.9,27.6",
             "M-14.9,27.6 Q0,1.2 14.9,27.6",
         }},
        {"_baRabbit",
         {
             "M-49.7,-82.2 Q-49.7,-93.2 -42.9,-97.8 Q-36.1,-91.6 -36.1,-82.2 Z",
             "R-31.5 -44.1 8.9 44 3 3|R23.3 -44.1 8.9 44 3 3",
             "R-36.1 -7 8.9 6.8 3 3|R18.8 -7 8.9 6.8 3 3",
             "O43.7 -52.9 11.4 15.6",
             "O1.5 -48 39.9 20.5",
             "M-38.3,-37.8 Q1.5,-68.5 41.4,-37.8",
             "O0.9 -41.2 25.6 7.8",
             "M-29.7,-44.1 L-29.7,-0.2 M21.3,-44.1 L21.3,-0.2",
             "R-36.1 -7 8.9 6.8 3 3|R18.8 -7 8.9 6.8 3 3",
             "M-49.7,-82.2 Q-49.7,-93.2 -42.9,-97.8 Q-36.1,-91.6 -36.1,-82.2 Z",
             "R-36.1 -7 8.9 6.8 3 3|R18.8 -7 8.9 6.8 3 3",
             "O-46.3 -77.8 12.5 12.2",
             "O-54.9 -72.4 4 3.9",
             "M-49.7,-82.2 Q-49.7,-93.2 -42.9,-97.8 Q-36.1,-91.6 -36.1,-82.2 Z",
             "M-49.7,-86.1 Q-42.9,-97.8 -36.1,-86.1",
             "O-49.2 -78.3 2.8 2.9",
             "O-50.6 -80 1.4 1.2",
             "M-58.9,-70.5 Q-54.9,-76.4 -50.9,-70.5",
         }},
        {"_baHorse",
         {
             "R-64.1 -84.2 14 84 4.7 4.7|R45.1 -84.2 14 84 4.7 4.7",
             "R-64.1 -84.2 14 84 4.7 4.7|R45.1 -84.2 14 84 4.7 4.7",
             "O81.1 -101 22 29.9",
             "M59.1,-86 Q81.1,-130.8 103,-86",
             "M-99.3,-157 Q-99.3,-177.9 -86.1,-186.8 Q-72.9,-174.9 -72.9,-157 Z",
             "O-0.3 -91.6 77 39.2",
             "O-1.4 -78.6 49.5 14.9",
             "M-77.3,-72 Q-0.3,-130.8 76.7,-72",
             "M-99.3,-157 Q-99.3,-177.9 -86.1,-186.8 Q-72.9,-174.9 -72.9,-157 Z",
             "M-99.3,-157 Q-99.3,-177.9 -86.1,-186.8 Q-72.9,-174.9 -72.9,-157 Z",
             "M-60.6,-84.2 L-60.6,-0.2 M37.9,-84.2 L37.9,-0.2",
             "R-72.9 -13.2 14 13.1 4.7 4.7|R36.2 -13.2 14 13.1 4.7 4.7",
             "M-60.6,-13.2 L-60.6,-0.2 M37.9,-13.2 L37.9,-0.2",
             "M-94.9,-119.2 Q-72.9,-168.2 -50.9,-119.2",
             "O-92.7 -148.6 24.2 23.3",
             "M-114.7,-135.5 Q-102.6,-155.1 -90.5,-135.5",
             "M-114.7,-135.5 Q-102.6,-155.1 -90.5,-135.5",
             "O-72.9 -135.5 22 32.7",
             "M-94.9,-119.2 Q-72.9,-168.2 -50.9,-119.2",
             "M-99.3,-157 Q-99.3,-177.9 -86.1,-186.8 Q-72.9,-174.9 -72.9,-157 Z",
             "M-99.3,-157 Q-99.3,-177.9 -86.1,-186.8 Q-72.9,-174.9 -72.9,-157 Z",
             "O-98.2 -149.5 5.5 5.6",
             "O-101 -152.8 2.8 2.3",
             "M-116.9,-134.6 Q-109.2,-145.8 -101.5,-134.6",
         }},
        {"_baCow",
         {
             "R-73.4 -65.3 14 65.2 4.7 4.7|R45.9 -65.3 14 65.2 4.7 4.7",
             "M59.9,-66.8 Q83.7,-101.5 107.5,-66.8",
             "M-111.5,-121.8 Q-111.5,-138 -97.2,-144.9 Q-82.9,-135.7 -82.9,-121.8 Z",
             "O-4.4 -71.1 83.3 30.4",
             "O-5.5 -61 53.6 11.6",
             "M-87.7,-55.9 Q-4.4,-101.5 79,-55.9",
             "O-5.5 -61 53.6 11.6",
             "M-59.1,-55.2 Q-5.5,-72.5 48,-55.2",
             "M-59.1,-55.2 Q-5.5,-72.5 48,-55.2",
             "M-111.5,-121.8 Q-111.5,-138 -97.2,-144.9 Q-82.9,-135.7 -82.9,-121.8 Z",
             "M-69.6,-65.3 L-69.6,-0.2 M37.1,-65.3 L37.1,-0.2",
             "R-82.9 -10.3 14 10.1 4.7 4.7|R36.4 -10.3 14 10.1 4.7 4.7",
             "M-69.6,-10.3 L-69.6,-0.2 M37.1,-10.3 L37.1,-0.2",
             "M-87.7,-55.9 Q-4.4,-101.5 79,-55.9",
             "O-102.4 -116.4 23.4 16.2",
             "O-111.9 -111.9 11.7 9",
             "M-123.6,-107.4 Q-111.9,-120.9 -100.3,-107.4",
             "M-108.8,-122.2 Q-108.8,-136.7 -96,-142.9 Q-83.2,-134.6 -83.2,-122.2 Z",
             "M-108.8,-127.4 Q-96,-142.9 -83.2,-127.4",
             "O-107.7 -117.1 5.3 3.9",
             "O-110.4 -119.3 2.7 1.6",
             "O-118.3 -109.3 7.4 5.2",
             "M-125.8,-106.7 Q-118.3,-114.5 -110.9,-106.7",
         }},
        {"_baCowHorned",
         {
             "M-82,-146 Q-80,-156 -72,-161 Q-69,-163 -68,-160 Q-74,-154 -74,-143 Z",
             "M-94,-143 Q-104,-150 -103,-164 Q-102,-168 -99,-166 Q-98,-154 -86,-146 Z",
             "M-103,-161 Q-103,-167 -99,-166 L-99.5,-161 Z",
         }},
        {"_baGoatBody",
         {
             "R-51.1 -51.4 12.4 51.3 4.1 4.1|R25 -51.4 12.4 51.3 4.1 4.1",
             "M-76.3,-95.8 Q-76.3,-108.6 -66.8,-114 Q-57.4,-106.8 -57.4,-95.8 Z",
             "R-57.4 -8.1 12.4 8 4.1 4.1|R18.7 -8.1 12.4 8 4.1 4.1",
             "O53.2 -61.7 15.8 18.2",
             "O-5.3 -56 55.3 23.9",
             "O-6.1 -48 35.5 9.1",
             "M-60.5,-44 Q-5.3,-79.9 50,-44",
             "M-60.5,-44 Q-5.3,-79.9 50,-44",
             "O-71.6 -90.7 17.4 14.2",
             "M-76.3,-95.8 Q-76.3,-108.6 -66.8,-114 Q-57.4,-106.8 -57.4,-95.8 Z",
             "M-76.3,-100.4 Q-66.8,-114 -57.4,-100.4",
             "M-76.3,-95.8 Q-76.3,-108.6 -66.8,-114 Q-57.4,-106.8 -57.4,-95.8 Z",
             "O-75.5 -91.3 3.9 3.4",
             "O-77.5 -93.3 2 1.4",
             "M-88.9,-82.2 Q-83.4,-89 -77.9,-82.2",
         }},
        {"_baGoat",
         {
             "M-79.8,-98.2 Q-79.8,-125.6 -71,-137.3 Q-62.1,-121.7 -62.1,-98.2 Z",
             "M-77.8,-110.6 Q-71,-129.8 -64.2,-110.6",
         }},
        {"_baGoatBuck",
         {
             "M-75.8,-104.2 Q-75.8,-140.3 -62,-155.8 Q-48.1,-135.2 -48.1,-104.2 Z",
             "M-87.8,-104.2 Q-87.8,-143.7 -74,-160.7 Q-60.1,-138.1 -60.1,-104.2 Z",
             "M-85.8,-120.1 Q-74,-149.8 -62.1,-120.1",
             "O-88.2 -62 8 21.8",
         }},
        {"_baMoth",
         {
             "O-41.6 17.5 10.3 9.3",
             "M-3,-14 Q-30,-22 -56,-14 Q-48,4 -34,22 Q-18,14 -4,10 Z",
             "M-41.5,12 Q-29,-5.7 -16.5,12",
             "M-41.5,10.7 Q-29,-4.9 -16.5,10.7",
             "O0 10 2.3 13.9",
             "M-3.9,12.9 Q0,-7.8 3.9,12.9",
             "O0 -21 1.3 0.8",
             "M-9.7,-30.9 Q-9.7,-32.9 -1.4,-32.9 M9.7,-30.9 Q9.7,-32.9 1.4,-32.9",
             "M-9,-30.5 Q-9,-31.9 -1.3,-31.9 M9,-30.5 Q9,-31.9 1.3,-31.9",
             "O-26 0 1.3 1.3|O26 0 1.3 1.3",
         }},
        {"_baBeetle",
         {
             "M-20.9,-47.3 Q-20.9,-61.9 -3,-61.9 M20.9,-47.3 Q20.9,-61.9 3,-61.9",
             "M-2,-35.9 Q-17.9,-39.9 -29.9,-29.9 M2,-35.9 Q17.9,-39.9 29.9,-29.9 "
             "M-2,-7.4 Q-17.9,-11.4 -29.9,-1.4 M2,-7.4 Q17.9,-11.4 29.9,-1.4 M-2,21.1 "
             "Q-17.9,17.1 -29.9,27.1 M2,21.1 Q17.9,17.1 29.9,27.1",
             "O0 9.7 22.7 32.1",
             "M-22.7,25.8 Q0,-22.4 22.7,25.8",
             "M-22.7,25.8 Q0,-22.4 22.7,25.8",
             "O0 -29.2 11.9 14",
             "M-11.9,-22.2 Q0,-43.2 11.9,-22.2",
             "O0 -50.4 9 11.4",
             "M-20.9,-47.3 Q-20.9,-61.9 -3,-61.9 M20.9,-47.3 Q20.9,-61.9 3,-61.9",
             "O-17.9 -50.4 6 5.2|O17.9 -50.4 6 5.2",
         }},
        {"_baSquirrel",
         {
             "O49.6 -55.6 10.3 16.4",
             "M39.3,-47.4 Q49.6,-72 59.9,-47.4",
             "M39.3,-47.4 Q49.6,-72 59.9,-47.4",
             "O11.6 -50.5 35.9 21.6",
             "O11.1 -43.3 23.1 8.2",
             "R-22.3 -46.4 8.1 46.2 2.7 2.7|R27.2 -46.4 8.1 46.2 2.7 2.7",
             "R-22.3 -7.3 8.1 7.2 2.7 2.7|R27.2 -7.3 8.1 7.2 2.7 2.7",
             "M-16.6,-7.3 L-16.6,-0.2 M29.5,-7.3 L29.5,-0.2",
             "O-34.6 -55.6 6.2 6.2",
             "M-34.6,-86.4 Q-34.6,-97.9 -28.5,-102.8 Q-22.3,-96.3 -22.3,-86.4 Z",
             "O-31.6 -81.8 11.3 12.8",
             "O-36.2 -78.2 5.6 7.2",
             "M-34.6,-86.4 Q-34.6,-97.9 -28.5,-102.8 Q-22.3,-96.3 -22.3,-86.4 Z",
             "M-34.6,-86.4 Q-34.6,-97.9 -28.5,-102.8 Q-22.3,-96.3 -22.3,-86.4 Z",
             "O-34.1 -82.3 2.6 3.1",
             "O-35.4 -84.1 1.3 1.3",
             "O-39.3 -76.1 3.6 4.1",
             "M-42.9,-74.1 Q-39.3,-80.3 -35.7,-74.1",
         }},
        {"_baMothClip",
         {
             "M-3,-14 Q-30,-22 -56,-14 Q-48,4 -34,22 Q-18,14 -4,10 Z",
         }},
    };
    return lists[int(list)];
}

}  // namespace

void paintBaFlyLegs(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::flyLegs);
    bkInk(p, look, s[0], 3.4, 1, bk_style::round);
    bkStroke(p, look, s[0], 0xFF8A6A3E, 1.4, bk_style::round);
}

void paintBaFlyAbdF(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::flyAbdF);
    bkFill(p, look, s[0], 0xFFC9A66B);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkStroke(p, look, s[1], 0xFF3A2C22, 2.4, bk_style::roundCap);
}

void paintBaFlyAbdM(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::flyAbdM);
    bkFill(p, look, s[0], 0xFFC9A66B);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkStroke(p, look, s[1], 0xFF3A2C22, 2.4, bk_style::roundCap);
    bkFill(p, look, s[2], 0xFF3A2C22);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
}

void paintBaFlyFront(QPainter& p, const BioKitLook& look, QRgb eye)
{
    const BkShapes& s = farmShapes(Farm::flyFront);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFC9A66B, 1.8), bkStrokeOp(1, 0x73FFFFFF, 2, bk_style::roundCap),
        bkStrokeOp(2, 0xFF2A1F1D, 1.2, bk_style::roundCap), bkFillInkOp(3, 0xFFC9A66B, 1.8),
        bkFillInkOp(4, eye, 1.6, bk_style::butt), bkFillOp(5, 0xCCFFFFFF),
        bkInkOp(6, 1.4, 1, bk_style::roundCap),
    });
}

void paintBaFlyWings(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::flyWings);
    bkFill(p, look, s[0], 0x8CE3EEF5);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x592A1F1D, 1.1, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xCCFFFFFF, 1.8, bk_style::roundCap);
    p.save();
    p.scale(-1, 1);
    bkFill(p, look, s[0], 0x8CE3EEF5);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x592A1F1D, 1.1, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xCCFFFFFF, 1.8, bk_style::roundCap);
    p.restore();
}

void paintBaFly(QPainter& p, const BioKitLook& look, QRgb eye)
{
    paintBaFlyLegs(p, look);
    paintBaFlyAbdF(p, look);
    paintBaFlyFront(p, look, eye);
    paintBaFlyWings(p, look);
}

void paintBaFlyMale(QPainter& p, const BioKitLook& look, QRgb eye)
{
    paintBaFlyLegs(p, look);
    paintBaFlyAbdM(p, look);
    paintBaFlyFront(p, look, eye);
    paintBaFlyWings(p, look);
}

void paintBaRabbit(QPainter& p, const BioKitLook& look, QRgb coat, QRgb points, BaRabbitEye options)
{
    const BkShapes& s = farmShapes(Farm::rabbit);
    p.save();
    p.translate(4, 0);
    p.scale(0.8, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, points, 1.8), bkFillOp(0, 0x422A1F1D), bkFillInkOp(1, coat, 1.8),
        bkFillOp(2, points), bkFillOp(1, 0x422A1F1D), bkFillInkOp(3, points, 1.8),
        bkFillInkOp(4, coat, 2.4), bkStrokeOp(5, 0x73FFFFFF, 4, bk_style::roundCap),
        bkFillOp(6, 0x1A2A1F1D), bkStrokeOp(7, 0x4C2A1F1D, 1.8, bk_style::roundCap),
        bkFillInkOp(8, points, 1.8), bkFillOp(9, coat), bkFillOp(10, points), bkInkOp(9, 1.8),
        bkFillInkOp(11, coat, 2.4), bkFillOp(12, points), bkInkOp(11, 2.4),
        bkFillInkOp(13, points, 1.8), bkStrokeOp(14, 0x8CE7B8B0, 2.6, bk_style::roundCap),
        bkFillOp(15, options.eye), bkFillOp(16, 0xFFFFFFFF),
        bkStrokeOp(17, 0x8C2A1F1D, 1, bk_style::roundCap),
    });
}

void paintBaHorse(QPainter& p, const BioKitLook& look, BaHorseColours colours)
{
    const BkShapes& s = farmShapes(Farm::horse);
    p.save();
    p.translate(4, 0);
    p.scale(1.55, 1.1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, colours.coat, 2.4), bkFillOp(1, colours.points), bkFillOp(0, 0x422A1F1D),
        bkFillInkOp(2, colours.points, 2.4), bkStrokeOp(3, 0x33FFFFFF, 1.6, bk_style::roundCap),
        bkFillInkOp(4, colours.coat, 1.8), bkFillOp(4, 0x422A1F1D),
        bkFillInkOp(5, colours.coat, 2.4), bkFillOp(6, 0x292A1F1D),
        bkStrokeOp(7, 0x4CFFFFFF, 5, bk_style::roundCap), bkFillOp(8, colours.coat),
        bkFillOp(9, colours.points), bkStrokeOp(10, 0x4C2A1F1D, 1.5, bk_style::roundCap),
        bkInkOp(8, 2.4), bkFillOp(11, 0xFF3A302B), bkStrokeOp(12, 0x40FFFFFF, 1.2),
        bkStrokeOp(13, 0x472A1F1D, 1.8, bk_style::roundCap), bkFillInkOp(14, colours.coat, 2.4),
        bkStrokeOp(15, 0x47FFFFFF, 3.5, bk_style::roundCap),
        bkStrokeOp(16, 0x612A1F1D, 1.6, bk_style::roundCap), bkFillInkOp(17, colours.points, 1.8),
        bkStrokeOp(18, 0x2EFFFFFF, 1.4, bk_style::roundCap), bkFillInkOp(19, colours.points, 1.8),
        bkFillInkOp(20, colours.coat, 1.8), bkFillOp(21, 0xFF1E1714), bkFillOp(22, 0xFFFFFFFF),
        bkInkOp(23, 1.6),
    });
}

void paintBaCow(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::cow);
    p.save();
    p.translate(4, 0);
    p.scale(1.62, 1.1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF8A5A3B, 2.4), bkFillOp(0, 0x422A1F1D),
        bkInkOp(1, 6.5, 1, bk_style::roundCap), bkStrokeOp(1, 0xFF8A5A3B, 2.6, bk_style::roundCap),
        bkFillInkOp(2, 0xFF8A5A3B, 1.8), bkFillOp(2, 0x592A1F1D), bkFillInkOp(3, 0xFF8A5A3B, 2.4),
        bkFillOp(4, 0x242A1F1D), bkStrokeOp(5, 0x66FFFFFF, 5, bk_style::roundCap),
        bkFillOp(6, 0xFF8A5A3B), bkFillOp(6, 0x1A2A1F1D), bkInkOp(7, 2.4),
        bkStrokeOp(8, 0x4C2A1F1D, 1.6, bk_style::roundCap), bkFillOp(9, 0xFF8A5A3B),
        bkStrokeOp(10, 0x4C2A1F1D, 1.5, bk_style::roundCap), bkInkOp(9, 2.4),
        bkFillOp(11, 0xFF3A302B), bkStrokeOp(12, 0x59FFFFFF, 1.2),
        bkStrokeOp(13, 0x472A1F1D, 1.8, bk_style::roundCap),
    });
    p.save();
    p.translate(-86, -126);
    p.scale(1.12, 1.12);
    p.translate(86, 126);
    bkPaintOps(p, look, s, {
        bkFillInkOp(14, 0xFF8A5A3B, 2.4), bkFillInkOp(15, 0xFFE9C9B0, 1.8),
        bkStrokeOp(16, 0x59FFFFFF, 3.5, bk_style::roundCap), bkFillInkOp(17, 0xFF8A5A3B, 1.8),
        bkStrokeOp(18, 0x662A1F1D, 1.4, bk_style::roundCap), bkFillOp(19, 0xFF1E1714),
        bkFillOp(20, 0xFFFFFFFF), bkFillOp(21, 0xFF2A1F1D), bkInkOp(22, 1.6),
    });
    p.restore();
}

void paintBaCowHorned(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::cowHorned);
    bkFill(p, look, s[0], 0xFFF4EBD0);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkFill(p, look, s[0], 0x422A1F1D);
    paintBaCow(p, look);
    bkFill(p, look, s[1], 0xFFF4EBD0);
    bkInk(p, look, s[1], 1.8, 1, bk_style::round);
    bkFill(p, look, s[2], 0xFF8C7A5A);
}

void paintBaGoatBody(QPainter& p, const BioKitLook& look, QRgb coat)
{
    const BkShapes& s = farmShapes(Farm::goatBody);
    p.save();
    p.scale(1.08, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, coat, 2.4), bkFillOp(0, 0x422A1F1D), bkFillInkOp(1, coat, 2.4),
        bkFillOp(2, 0xFF3A302B), bkFillInkOp(3, coat, 2.4), bkFillOp(4, coat),
        bkFillOp(5, 0x1A2A1F1D), bkStrokeOp(6, 0xCCFFFFFF, 4, bk_style::roundCap), bkInkOp(4, 2.4),
        bkStrokeOp(7, 0x422A1F1D, 1.5, bk_style::roundCap), bkFillInkOp(8, coat, 2.4),
        bkFillInkOp(9, coat, 1.8), bkStrokeOp(10, 0x592A1F1D, 1.4, bk_style::roundCap),
        bkFillInkOp(11, coat, 1.8), bkFillOp(12, 0xFF1E1714), bkFillOp(13, 0xFFFFFFFF),
        bkInkOp(14, 1.6),
    });
}

void PaintBaGoat::operator()(QPainter& p, const BioKitLook& look, BaGoatColours colours) const
{
    const BkShapes& s = farmShapes(Farm::goat);
    paintBaGoatBody(p, look, colours.coat);
    bkFill(p, look, s[0], colours.horn);
    bkInk(p, look, s[0], 1.8, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x732A1F1D, 1.4, bk_style::roundCap);
}

void paintBaGoatBuck(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::goatBuck);
    p.save();
    p.scale(1.08, 1.08);
    paintBaGoatBody(p, look, 0xFFF4F0E6);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFA8957A, 1.8), bkFillOp(0, 0x422A1F1D), bkFillInkOp(1, 0xFFA8957A, 1.8),
        bkStrokeOp(2, 0x732A1F1D, 1.5, bk_style::roundCap), bkFillInkOp(3, 0xFFF4F0E6, 1.8),
    });
}

void paintBaMoth(QPainter& p, const BioKitLook& look, QRgb wing, BaMothSpeck options)
{
    const BkShapes& s = farmShapes(Farm::moth);
    // The right wing, then the left one as its mirror image.
    const auto paintWing = [&] {
        bkFill(p, look, s[0], wing);
        bkInk(p, look, s[0], 1.8, 1, bk_style::round);
        bkFill(p, look, s[0], 0x142A1F1D);
        bkFill(p, look, s[1], wing);
        p.save();
        p.setClipPath(baMothClip(), Qt::IntersectClip);
        bkStroke(p, look, s[2], options.speck, 1.8, bk_style::roundCap);
        bkStroke(p, look, s[3], bkA(options.speck, 0.7), 1.3, bk_style::round);
        p.restore();
        bkInk(p, look, s[1], 1.8, 1, bk_style::round);
    };
    paintWing();
    p.save();
    p.scale(-1, 1);
    paintWing();
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(4, wing, 1.8), bkStrokeOp(5, options.speck, 1.2), bkFillInkOp(6, wing, 1.6),
        bkInkOp(7, 1.6), bkInkOp(8, 1.2, 1, bk_style::roundCap), bkFillOp(9, options.speck),
    });
}

void PaintBaBeetle::operator()(QPainter& p, const BioKitLook& look, BaBeetleColours colours) const
{
    const BkShapes& s = farmShapes(Farm::beetle);
    bkPaintOps(p, look, s, {
        bkInkOp(0, 2, 1, bk_style::roundCap), bkInkOp(1, 3.6),
        bkStrokeOp(1, 0xFF2E3A2C, 1.6, bk_style::round), bkFillInkOp(2, colours.coat, 2.4),
        bkStrokeOp(3, 0x8C2A1F1D, 1.3, bk_style::roundCap),
        bkStrokeOp(4, 0xB29FC59A, 2.4, bk_style::roundCap), bkFillInkOp(5, colours.coat, 1.8),
        bkStrokeOp(6, 0x999FC59A, 2, bk_style::roundCap), bkFillInkOp(7, colours.coat, 1.8),
        bkInkOp(8, 2.2, 1, bk_style::roundCap), bkFillOp(9, 0xFF1E1714),
    });
}

void paintBaSquirrel(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = farmShapes(Farm::squirrel);
    p.save();
    p.translate(6, 0);
    p.scale(0.66, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFC0703A, 2.4), bkStrokeOp(1, 0x402A1F1D, 1.6, bk_style::roundCap),
        bkStrokeOp(2, 0x59FFFFFF, 3, bk_style::roundCap), bkFillInkOp(3, 0xFFC0703A, 2.4),
        bkFillOp(4, 0xFFF3E6D2), bkFillInkOp(5, 0xFFC0703A, 2.4), bkFillInkOp(6, 0xFFC0703A, 2.4),
        bkInkOp(7, 1.6), bkFillInkOp(8, 0xFF8A6440, 1.6), bkFillInkOp(9, 0xFFC0703A, 1.8),
        bkFillInkOp(10, 0xFFC0703A, 2.4), bkFillOp(11, 0xFFF3E6D2),
        bkFillInkOp(12, 0xFFC0703A, 1.8), bkFillInkOp(13, 0xFF8A4A22, 1.6),
        bkFillOp(14, 0xFF1E1714), bkFillOp(15, 0xFFFFFFFF), bkFillOp(16, 0xFF2A1F1D),
        bkStrokeOp(17, 0x802A1F1D, 0.9, bk_style::roundCap),
    });
}

const QPainterPath& baMothClip()
{
    return farmShapes(Farm::mothClip)[0];
}

std::vector<const BkShapes*> baFarmShapeLists()
{
    std::vector<const BkShapes*> out;
    for (int i = 0; i < int(Farm::count); ++i)
        out.push_back(&farmShapes(Farm(i)));
    return out;
}

}  // namespace zirvel::bio
