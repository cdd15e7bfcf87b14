#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"

#include "app/features/simulators/sims/bio_common/model/bk_box.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>
#include <optional>

namespace zirvel::bio {

namespace {

using namespace bk_style;

// A hollow organ or vessel of colour width w along shape n, with its shade (shape n + 1) and
// highlight (shape n + 2) copies moved by the shape's transform flag. Derived widths are kept to
// one decimal, as the copies' offsets are.
void tube(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, double w, QRgb colour,
          int style)
{
    auto oneDecimal = [](double v) { return std::round(v * 10) / 10; };
    bkInk(p, look, s[n], oneDecimal(w + 4.8), 1, style);
    bkStroke(p, look, s[n], colour, w, style);
    bkStroke(p, look, s[n + 1], 0x212A1F1D, oneDecimal(0.34 * w), roundJoin);
    bkStroke(p, look, s[n + 2], 0x61FFFFFF, oneDecimal(0.2 * w), round);
}

// The cut end of a tube seen end-on: shape n the end, n + 1 the lumen, both centred on the
// origin; turned so that `degrees` (clockwise from up) is where the tube leaves.
void cap(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, QPointF at, double degrees,
         QRgb colour, QRgb lumen)
{
    p.save();
    p.translate(at);
    p.rotate(degrees);
    bkFill(p, look, s[n], colour);
    bkInk(p, look, s[n], 2, 1, round);
    bkFill(p, look, s[n + 1], lumen);
    p.restore();
}

// The organ sheen over the outline of shape n; its box is worked out once per shape.
void sheen(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, const QRectF& box)
{
    bkGradFill(p, look, s[n], bkBallSheen(), box);
}

// The light on an organ's body: a stroke 5 wide along shape `shape` in `colour`.
struct Highlight {
    int shape;
    QRgb colour;
};

// An organ's body, shape n: filled in `colour`, given the sheen over `box`, lit along the
// highlight when it has one, and outlined in ink.
void organ(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, QRgb colour,
           const QRectF& box, std::optional<Highlight> highlight = std::nullopt)
{
    bkFill(p, look, s[n], colour);
    sheen(p, look, s, n, box);
    if (highlight)
        bkStroke(p, look, s[highlight->shape], highlight->colour, 5, round);
    bkInk(p, look, s[n], 2.4, 1, round);
}

const BkShapes& boLiver()
{
    static const BkShapes shapes(
        "_boLiver",
        {
            "M20,36 C30,36 36,46 34,54 C32,60 22,60 18,54 C14,46 12,36 20,36 Z",
            "M-101.2,-30 C-100,-60 -60,-72.7 0,-70 C60,-68 108.2,-60 108.2,-34 C108.2,-10 60,20 "
            "10,38 C-30,50 -80,30 -95,0 C-100,-10 -101.2,-20 -101.2,-30 Z",
            "M-80,-48 C-50,-62 20,-62 70,-52",
            "M20,-68 C16,-40 14,-10 10,20",
            "M18,30 C22,32 26,32 30,30",
        });
    return shapes;
}

const BkShapes& boPancreas()
{
    static const BkShapes shapes(
        "_boPancreas",
        {
            "M-82.3,0 C-82.3,-24 -62,-30.5 -44,-26 C-20,-18 20,-18 60,-20 C80,-22 88.3,-14 "
            "88.3,-6 C88.3,4 76,8 60,8 C30,8 0,12 -30,26 C-50,32 -82.3,24 -82.3,0 Z",
            "M-70,2 C-40,-2 20,-4 80,-8",
            "M-62,-10 l3,5",
            "M-45,-10 l3,5",
            "M-28,-10 l3,5",
            "M-11,-10 l3,5",
            "M6,-10 l3,5",
            "M23,-10 l3,5",
            "M40,-10 l3,5",
            "M57,-10 l3,5",
            "M74,-10 l3,5",
        });
    return shapes;
}

const BkShapes& boIntestines()
{
    static const BkShapes shapes(
        "_boIntestines",
        {
            "M-84,78 L-84,-70 Q-84,-90 -64,-90 L66,-90 Q86,-90 86,-70 L86,70 Q86,100 40,104 "
            "Q10,106 8,112 L6,128",
            "M-84,78 L-86,92",
            "M-84,78 L-86,90",
            "M8,112 L6,128",
            "M-97,62.9 Q-84,58.9 -71,62.9",
            "M-97,48.6 Q-84,44.6 -71,48.6",
            "M-97,34.3 Q-84,30.3 -71,34.3",
            "M-97,20 Q-84,16 -71,20",
            "M-97,5.8 Q-84,1.8 -71,5.8",
            "M-97,-8.5 Q-84,-12.5 -71,-8.5",
            "M-97,-22.8 Q-84,-26.8 -71,-22.8",
            "M-97,-37.1 Q-84,-41.1 -71,-37.1",
            "M-97,-51.3 Q-84,-55.3 -71,-51.3",
            "M-97,-65.6 Q-84,-69.6 -71,-65.6",
            "M-86.2,-86.2 Q-74.2,-79.8 -67.8,-67.8",
            "M-76.1,-96.3 Q-64.1,-89.9 -57.7,-77.9",
            "M-53.8,-103 Q-49.8,-90 -53.8,-77",
            "M-39.6,-103 Q-35.6,-90 -39.6,-77",
            "M-25.3,-103 Q-21.3,-90 -25.3,-77",
            "M-11,-103 Q-7,-90 -11,-77",
            "M3.3,-103 Q7.3,-90 3.3,-77",
            "M17.5,-103 Q21.5,-90 17.5,-77",
            "M31.8,-103 Q35.8,-90 31.8,-77",
            "M46.1,-103 Q50.1,-90 46.1,-77",
            "M60.4,-103 Q64.4,-90 60.4,-77",
            "M81.3,-93.1 Q74.9,-81.1 62.9,-74.7",
            "M91.4,-83 Q85,-71 73,-64.6",
            "M99,-61.1 Q86,-57.1 73,-61.1",
            "M99,-46.8 Q86,-42.8 73,-46.8",
            "M99,-32.5 Q86,-28.5 73,-32.5",
            "M99,-18.3 Q86,-14.3 73,-18.3",
            "M99,-4 Q86,0 73,-4",
            "M99,10.3 Q86,14.3 73,10.3",
            "M99,24.6 Q86,28.6 73,24.6",
            "M99,38.8 Q86,42.8 73,38.8",
            "M99,53.1 Q86,57.1 73,53.1",
            "M99,67.4 Q86,71.4 73,67.4",
            "M84.3,87.4 Q73.4,79.3 68.9,66.5",
            "M72.9,95.9 Q61.9,87.8 57.4,75",
            "M61.4,104.4 Q50.4,96.3 45.9,83.5",
            "M49.9,112.8 Q39,104.8 34.4,91.9",
            "M31.9,119.4 Q24.9,107.8 25.6,94.2",
            "M18.1,122.9 Q11,111.2 11.8,97.7",
            "T1 0 0 1 -6 -5;M-84,78 L-84,-70 Q-84,-90 -64,-90 L66,-90 Q86,-90 86,-70 L86,70 "
            "Q86,100 40,104 Q10,106 8,112 L6,128",
            "M-80,96 Q-84,108 -82,120",
            "O0 0 15 6",
            "O0 0 9.3 3.7",
            "M-54,-37.6 L-54,-64.4 A7.6,7.6 0 0 1 -38.9,-64.4 L-38.9,-37.6 A7.6,7.6 0 0 0 "
            "-23.8,-37.6 L-23.8,-64.4 A7.6,7.6 0 0 1 -8.6,-64.4 L-8.6,-37.6 A7.6,7.6 0 0 0 "
            "6.5,-37.6 L6.5,-64.4 A7.6,7.6 0 0 1 21.6,-64.4 L21.6,-37.6 A7.6,7.6 0 0 0 36.8,-37.6 "
            "L36.8,-64.4 A7.6,7.6 0 0 1 51.9,-64.4 L51.9,-37.6 A7.6,7.6 0 0 0 67,-37.6 L67,-37.6",
            "T1 0 0 1 -2 -2.5;M-54,-37.6 L-54,-64.4 A7.6,7.6 0 0 1 -38.9,-64.4 L-38.9,-37.6 "
            "A7.6,7.6 0 0 0 -23.8,-37.6 L-23.8,-64.4 A7.6,7.6 0 0 1 -8.6,-64.4 L-8.6,-37.6 "
            "A7.6,7.6 0 0 0 6.5,-37.6 L6.5,-64.4 A7.6,7.6 0 0 1 21.6,-64.4 L21.6,-37.6 A7.6,7.6 0 "
            "0 0 36.8,-37.6 L36.8,-64.4 A7.6,7.6 0 0 1 51.9,-64.4 L51.9,-37.6 A7.6,7.6 0 0 0 "
            "67,-37.6 L67,-37.6",
            "M67,-37.6 Q69.5,-19.7 60,-1.8",
            "T1 0 0 1 -2 -2.5;M67,-37.6 Q69.5,-19.7 60,-1.8",
            "M60,-1.8 L60,-26.2 A7.8,7.8 0 0 0 44.5,-26.2 L44.5,-1.8 A7.8,7.8 0 0 1 29,-1.8 "
            "L29,-26.2 A7.8,7.8 0 0 0 13.5,-26.2 L13.5,-1.8 A7.8,7.8 0 0 1 -2,-1.8 L-2,-26.2 "
            "A7.8,7.8 0 0 0 -17.5,-26.2 L-17.5,-1.8 A7.8,7.8 0 0 1 -33,-1.8 L-33,-26.2 A7.8,7.8 0 "
            "0 0 -48.5,-26.2 L-48.5,-1.8 A7.8,7.8 0 0 1 -64,-1.8 L-64,-1.8",
            "T1 0 0 1 -2 -2.5;M60,-1.8 L60,-26.2 A7.8,7.8 0 0 0 44.5,-26.2 L44.5,-1.8 A7.8,7.8 0 0 "
            "1 29,-1.8 L29,-26.2 A7.8,7.8 0 0 0 13.5,-26.2 L13.5,-1.8 A7.8,7.8 0 0 1 -2,-1.8 "
            "L-2,-26.2 A7.8,7.8 0 0 0 -17.5,-26.2 L-17.5,-1.8 A7.8,7.8 0 0 1 -33,-1.8 L-33,-26.2 "
            "A7.8,7.8 0 0 0 -48.5,-26.2 L-48.5,-1.8 A7.8,7.8 0 0 1 -64,-1.8 L-64,-1.8",
            "M-64,-1.8 Q-65,15.8 -54,33.2",
            "T1 0 0 1 -2 -2.5;M-64,-1.8 Q-65,15.8 -54,33.2",
            "M-54,33.2 L-54,4.8 A7.2,7.2 0 0 1 -39.5,4.8 L-39.5,33.2 A7.2,7.2 0 0 0 -25,33.2 "
            "L-25,4.8 A7.2,7.2 0 0 1 -10.5,4.8 L-10.5,33.2 A7.2,7.2 0 0 0 4,33.2 L4,4.8 A7.2,7.2 0 "
            "0 1 18.5,4.8 L18.5,33.2 A7.2,7.2 0 0 0 33,33.2 L33,4.8 A7.2,7.2 0 0 1 47.5,4.8 "
            "L47.5,33.2 A7.2,7.2 0 0 0 62,33.2 L62,33.2",
            "T1 0 0 1 -2 -2.5;M-54,33.2 L-54,4.8 A7.2,7.2 0 0 1 -39.5,4.8 L-39.5,33.2 A7.2,7.2 0 0 "
            "0 -25,33.2 L-25,4.8 A7.2,7.2 0 0 1 -10.5,4.8 L-10.5,33.2 A7.2,7.2 0 0 0 4,33.2 L4,4.8 "
            "A7.2,7.2 0 0 1 18.5,4.8 L18.5,33.2 A7.2,7.2 0 0 0 33,33.2 L33,4.8 A7.2,7.2 0 0 1 "
            "47.5,4.8 L47.5,33.2 A7.2,7.2 0 0 0 62,33.2 L62,33.2",
            "M62,33.2 Q65,47.8 56,62.4",
            "T1 0 0 1 -2 -2.5;M62,33.2 Q65,47.8 56,62.4",
            "M56,62.4 L56,37.6 A6.6,6.6 0 0 0 42.9,37.6 L42.9,62.4 A6.6,6.6 0 0 1 29.8,62.4 "
            "L29.8,37.6 A6.6,6.6 0 0 0 16.6,37.6 L16.6,62.4 A6.6,6.6 0 0 1 3.5,62.4 L3.5,37.6 "
            "A6.6,6.6 0 0 0 -9.6,37.6 L-9.6,62.4 A6.6,6.6 0 0 1 -22.8,62.4 L-22.8,37.6 A6.6,6.6 0 "
            "0 0 -35.9,37.6 L-35.9,62.4 A6.6,6.6 0 0 1 -49,62.4 L-49,62.4",
            "T1 0 0 1 -2 -2.5;M56,62.4 L56,37.6 A6.6,6.6 0 0 0 42.9,37.6 L42.9,62.4 A6.6,6.6 0 0 1 "
            "29.8,62.4 L29.8,37.6 A6.6,6.6 0 0 0 16.6,37.6 L16.6,62.4 A6.6,6.6 0 0 1 3.5,62.4 "
            "L3.5,37.6 A6.6,6.6 0 0 0 -9.6,37.6 L-9.6,62.4 A6.6,6.6 0 0 1 -22.8,62.4 L-22.8,37.6 "
            "A6.6,6.6 0 0 0 -35.9,37.6 L-35.9,62.4 A6.6,6.6 0 0 1 -49,62.4 L-49,62.4",
            "M-49,62.4 Q-60.5,70.4 -72,64",
            "T1 0 0 1 -2 -2.5;M-49,62.4 Q-60.5,70.4 -72,64",
        });
    return shapes;
}

const BkShapes& boStomach()
{
    static const BkShapes shapes(
        "_boStomach",
        {
            "M-16,-114 C-16,-96 -12,-84 -8,-70",
            "T1 0 0 1 3.2 1.3;M-16,-114 C-16,-96 -12,-84 -8,-70",
            "T1 0 0 1 -3.5 -1.3;M-16,-114 C-16,-96 -12,-84 -8,-70",
            "O0 0 8 3.2",
            "O0 0 5 2",
            "M40,40 C20,56 -40,60 -76,48",
            "T1 0 0 1 3.6 1.4;M40,40 C20,56 -40,60 -76,48",
            "T1 0 0 1 -4 -1.4;M40,40 C20,56 -40,60 -76,48",
            "O0 0 9 3.6",
            "O0 0 5.6 2.2",
            "M-14,-76 C-2,-84 10,-72 8,-56 C6,-40 30,-40 50,-30 C70,-18 70,20 56,38 C40,60 0,66.2 "
            "-30,56 C-56,46 -40,10 -34,-20 C-30,-50 -26,-70 -14,-76 Z",
            "M-30,-30 C-34,0 -30,30 -10,46",
            "M-10,-20 C10,-10 30,-5 45,0",
            "M-14,0 C6,10 26,14 46,14",
            "M-14,20 C4,30 24,34 40,32",
            "M42,32 L50,46",
        });
    return shapes;
}

const BkShapes& boKidney()
{
    static const BkShapes shapes(
        "_boKidney",
        {
            "M16,12 C24,30 20,60 14,102",
            "T1 0 0 1 1.4 0.6;M16,12 C24,30 20,60 14,102",
            "T1 0 0 1 -1.5 -0.6;M16,12 C24,30 20,60 14,102",
            "O0 0 3.5 1.4",
            "O0 0 2.2 0.9",
            "M11,-8 C19,-8 24,-2 23,6 C22,14 20,20 19,26 L13,26 C12,18 11,6 11,-8 Z",
            "M6,-55 C-22,-58 -36,-30 -36,0 C-36,32 -20,58 6,55 C22,54 28,40 22,28 C16,20 12,12 "
            "12,0 C12,-12 16,-20 22,-28 C28,-40 22,-54 6,-55 Z",
            "M-6,-46 C-26,-36 -30,-12 -30,8",
            "M14,-6 C34,-8 52,-10 72,-10",
            "T1 0 0 1 1.8 0.7;M14,-6 C34,-8 52,-10 72,-10",
            "T1 0 0 1 -2 -0.7;M14,-6 C34,-8 52,-10 72,-10",
            "O0 0 4.5 1.8",
            "O0 0 2.8 1.1",
            "M14,4 C34,6 52,8 72,8",
            "T1 0 0 1 2.4 1;M14,4 C34,6 52,8 72,8",
            "T1 0 0 1 -2.6 -1;M14,4 C34,6 52,8 72,8",
            "O0 0 6 2.4",
            "O0 0 3.7 1.5",
        });
    return shapes;
}

const BkShapes& boTrachea()
{
    static const BkShapes shapes("_boTrachea", {
                                                   "M0,-130 L0,-40",
                                                   "M0,-40 C-10,-30 -24,-22 -32,-12",
                                                   "M0,-40 C12,-30 28,-22 38,-12",
                                                   "M-10,-124 Q0,-121 10,-124",
                                                   "M-10,-116 Q0,-113 10,-116",
                                                   "M-10,-108 Q0,-105 10,-108",
                                                   "M-10,-100 Q0,-97 10,-100",
                                                   "M-10,-92 Q0,-89 10,-92",
                                                   "M-10,-84 Q0,-81 10,-84",
                                                   "M-10,-76 Q0,-73 10,-76",
                                                   "M-10,-68 Q0,-65 10,-68",
                                                   "M-10,-60 Q0,-57 10,-60",
                                                   "M-10,-52 Q0,-49 10,-52",
                                                   "M-4,-122 L-4,-50",
                                                   "O0 0 10 4",
                                                   "O0 0 6.2 2.5",
                                               });
    return shapes;
}

const BkShapes& boLungLeft()
{
    static const BkShapes shapes(
        "_boLungLeft",
        {
            "M40,-114.2 C70,-110 110,-40 117.9,40 C117.9,80 110,104 80,104 C50,104 19.7,96 "
            "19.7,60 L19.7,-60 C19.7,-96 28,-114.2 40,-114.2 Z",
            "M40,-90 C60,-80 80,-40 90,0",
            "M30,-40 C60,-10 90,30 110,50",
        });
    return shapes;
}

const BkShapes& boLungRight()
{
    static const BkShapes shapes(
        "_boLungRight",
        {
            "M-40,-114.2 C-70,-110 -110,-40 -117.3,40 C-117.3,80 -110,104 -80,104 C-50,104 -18,96 "
            "-18,60 L-18,-60 C-18,-96 -28,-114.2 -40,-114.2 Z",
            "M-40,-90 C-60,-80 -80,-40 -90,0",
            "M-30,-40 C-60,-10 -90,30 -110,50",
            "M-112,0 C-80,-6 -50,-10 -24,-12",
        });
    return shapes;
}

const BkShapes& boFemur()
{
    static const BkShapes shapes(
        "_boFemur",
        {
            "M-37,-100 C-37,-116 -20,-121 -6,-114 L10,-104 C20,-112 36,-118 44,-108 C48,-100 "
            "46.3,-86 36,-82 C26,-78 16,-80 10,-72 L8,90 C20,96 30,106 26,116 C22,122 10,122 "
            "0,118 C-10,122 -22,122 -26,116 C-30,106 -20,96 -8,90 L-10,-70 C-24,-74 -37,-84 "
            "-37,-100 Z",
            "M6,-60 L5,84",
            "M-6,-60 L-5,84",
            "M20,-84 Q28,-80 36,-84",
            "M-20,-80 L8,-100",
            "M-18,104 Q0,110 18,104",
        });
    return shapes;
}

const BkShapes& boBrain()
{
    static const BkShapes shapes(
        "_boBrain",
        {
            "M6,40 C16,40 20,60 18,98 L2,98 C0,70 -4,50 6,40 Z",
            "M4,70 L18,70",
            "M20,30 C40,20 70,26 74,44 C76,60 50,66 30,60 C16,56 10,40 20,30 Z",
            "M26,40 C40,36 56,38 68,44",
            "M24,48 C40,46 56,48 70,52",
            "M28,56 C40,56 52,58 62,58",
            "M-86,0 C-86,-44 -40,-65 10,-65 C56,-65 86,-40 86,0 C86,24 70,34 50,30 C30,26 10,40 "
            "-10,40 C-40,40 -86,34 -86,0 Z",
            "M-60,-36 C-40,-52 -10,-56 20,-54",
            "M-10,-62 C-4,-40 -8,-20 0,10",
            "M-70,8 C-40,0 -10,4 20,14",
            "M-64,-30 C-56,-20 -50,-24 -44,-14",
            "M-40,-50 C-34,-40 -36,-30 -30,-22",
            "M20,-52 C26,-40 22,-30 30,-18",
            "M44,-48 C48,-36 44,-26 52,-16",
            "M60,-30 C64,-20 60,-10 68,0",
            "M-60,20 C-50,14 -40,18 -30,14",
            "M-30,-8 C-24,-2 -16,-6 -10,0",
            "M36,6 C42,0 50,4 58,0",
        });
    return shapes;
}

const BkShapes& boPituitary()
{
    static const BkShapes shapes(
        "_boPituitary", {
                            "M-2,-17 L0,-4",
                            "M-7.1,2 C-7.1,-4 -2,-6 0,-6 C4,-6 8.2,-3 8.2,2 C8.2,6 4,8 0,8 "
                            "C-4,8 -7.1,6 -7.1,2 Z",
                        });
    return shapes;
}

const BkShapes& boHypothalamus()
{
    static const BkShapes shapes("_boHypothalamus",
                                 {
                                     "M-11.1,0 C-11.1,-5 -4,-7.2 2,-7.2 C8,-7.2 11.6,-3 11.6,1 "
                                     "C11.6,5 6,6.8 0,6.8 C-6,6.8 -11.1,4 -11.1,0 Z",
                                 });
    return shapes;
}

// The box of shape n of s, worked out the first time and kept.
#define BO_BOX(s, n)                                                                               \
    [&]() -> const QRectF& {                                                                       \
        static const QRectF box = bkOutlineBox((s)[n]);                                            \
        return box;                                                                                \
    }()

}  // namespace

void paintBoLiver(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boLiver();
    organ(p, look, s, 0, 0xFF709048, BO_BOX(s, 0));
    organ(p, look, s, 1, 0xFFA0522D, BO_BOX(s, 1), Highlight{2, 0x73FFFFFF});
    bkStroke(p, look, s[3], 0xFF5A2E18, 2.2, round);
    bkStroke(p, look, s[4], 0x995A2E18, 1.6, round);
}

void paintBoPancreas(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boPancreas();
    organ(p, look, s, 0, 0xFFF1C27D, BO_BOX(s, 0));
    bkStroke(p, look, s[1], 0xFF8A6A2E, 1.8, round);
    for (int i = 2; i <= 10; ++i)
        bkStroke(p, look, s[i], 0x8C8A6A2E, 1.4, round);
}

void paintBoIntestines(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boIntestines();
    bkInk(p, look, s[0], 34.8, 1, roundJoin);
    bkInk(p, look, s[1], 34.8, 1, round);
    bkStroke(p, look, s[0], 0xFF58A8A0, 30, roundJoin);
    bkStroke(p, look, s[2], 0xFF58A8A0, 30, round);
    bkStroke(p, look, s[3], 0xFF3C8F8A, 30, roundJoin);
    for (int i = 4; i <= 42; ++i)
        bkStroke(p, look, s[i], 0xCC3C8F8A, 1.8, round);
    bkStroke(p, look, s[43], 0x4CFFFFFF, 4, round);
    bkInk(p, look, s[44], 11.8, 1, round);
    bkStroke(p, look, s[44], 0xFF58A8A0, 7, round);
    cap(p, look, s, 45, QPointF(6, 128), 180, 0xFF3C8F8A, 0xFF2C6B67);

    // The small intestine: meander rows, each turned a little about its own middle, and the
    // bends between them; drawn last so its exit lies over the caecum.
    struct Piece {
        int shape;
        QPointF about;
        double degrees;
    };
    static constexpr Piece pieces[] = {
        {47, {1, -50}, -4}, {49, {}, 0}, {51, {3, -16}, 5}, {53, {}, 0},
        {55, {2, 18}, -3},  {57, {}, 0}, {59, {5, 52}, 4},  {61, {}, 0},
    };
    for (const Piece& piece : pieces) {
        const bool turned = piece.degrees != 0;
        if (turned) {
            p.save();
            p.translate(piece.about);
            p.rotate(piece.degrees);
            p.translate(-piece.about);
        }
        bkInk(p, look, s[piece.shape], 16.4, 1, round);
        bkStroke(p, look, s[piece.shape], 0xFFF09058, 12, round);
        bkStroke(p, look, s[piece.shape + 1], 0x59FFFFFF, 2.2, round);
        if (turned)
            p.restore();
    }
}

void paintBoStomach(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boStomach();
    tube(p, look, s, 0, 16, 0xFFF09078, roundJoin);
    cap(p, look, s, 3, QPointF(-16, -114), 0, 0xFFF09078, 0xFFB4555F);
    tube(p, look, s, 5, 18, 0xFFF4A261, roundJoin);
    cap(p, look, s, 8, QPointF(-76, 48), 270, 0xFFF4A261, 0xFFB5662E);
    organ(p, look, s, 10, 0xFFF090A0, BO_BOX(s, 10), Highlight{11, 0x80FFFFFF});
    for (int i = 12; i <= 14; ++i)
        bkStroke(p, look, s[i], 0xFFD87088, 2.2, round);
    bkInk(p, look, s[15], 3.2, 1, round);
}

void paintBoKidney(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boKidney();
    tube(p, look, s, 0, 7, 0xFFF4D35E, roundJoin);
    cap(p, look, s, 3, QPointF(14, 102), 185, 0xFFF4D35E, 0xFFB89A2A);
    bkFill(p, look, s[5], 0xFFF4D35E);
    bkInk(p, look, s[5], 2, 1, round);
    organ(p, look, s, 6, 0xFF8E2E2A, BO_BOX(s, 6), Highlight{7, 0x66FFFFFF});
    tube(p, look, s, 8, 9, 0xFFD9363A, roundJoin);
    cap(p, look, s, 11, QPointF(72, -10), 90, 0xFFD9363A, 0xFF7E1A1E);
    tube(p, look, s, 13, 12, 0xFF3F74BC, roundJoin);
    cap(p, look, s, 16, QPointF(72, 8), 90, 0xFF3F74BC, 0xFF22406E);
}

void paintBoLungs(QPainter& p, const BioKitLook& look)
{
    paintBoLungRight(p, look);
    paintBoLungLeft(p, look);
    paintBoTrachea(p, look);
}

void paintBoTrachea(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boTrachea();
    bkInk(p, look, s[0], 24.8, 1, roundJoin);
    bkInk(p, look, s[1], 18.8, 1, round);
    bkInk(p, look, s[2], 16.8, 1, round);
    bkStroke(p, look, s[0], 0xFFBFD7EA, 20, roundJoin);
    bkStroke(p, look, s[1], 0xFFBFD7EA, 14, round);
    bkStroke(p, look, s[2], 0xFFBFD7EA, 12, round);
    for (int i = 3; i <= 12; ++i)
        bkStroke(p, look, s[i], 0xFF7FA3BF, 2.2, round);
    bkStroke(p, look, s[13], 0x99FFFFFF, 3, round);
    cap(p, look, s, 14, QPointF(0, -130), 0, 0xFFBFD7EA, 0xFF5E7F99);
}

void paintBoLungLeft(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boLungLeft();
    organ(p, look, s, 0, 0xFFF4A6A0, BO_BOX(s, 0), Highlight{1, 0x80FFFFFF});
    bkStroke(p, look, s[2], 0xFFB66A66, 2.2, round);
}

void paintBoLungRight(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boLungRight();
    organ(p, look, s, 0, 0xFFF4A6A0, BO_BOX(s, 0), Highlight{1, 0x80FFFFFF});
    bkStroke(p, look, s[2], 0xFFB66A66, 2.2, round);
    bkStroke(p, look, s[3], 0xFFB66A66, 2.2, round);
}

void paintBoFemur(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boFemur();
    bkFill(p, look, s[0], 0xFFF2EBCE);
    sheen(p, look, s, 0, BO_BOX(s, 0));
    bkStroke(p, look, s[1], 0xE6E2D6AE, 5, round);
    bkStroke(p, look, s[2], 0x99FFFFFF, 4, round);
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[3], 0xCC8F806A, 1.6, round);
    bkStroke(p, look, s[4], 0x998F806A, 1.6, round);
    bkStroke(p, look, s[5], 0x998F806A, 1.6, round);
}

void paintBoBrain(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boBrain();
    organ(p, look, s, 0, 0xFFEBD3DA, BO_BOX(s, 0));
    bkInk(p, look, s[1], 1.6, 0.45, round);
    bkFill(p, look, s[2], 0xFFF2B7C6);
    bkFill(p, look, s[2], 0x1F2A1F1D);
    sheen(p, look, s, 2, BO_BOX(s, 2));
    bkInk(p, look, s[2], 2.4, 1, round);
    for (int i = 3; i <= 5; ++i)
        bkStroke(p, look, s[i], 0xFFB48A97, 1.8, round);
    organ(p, look, s, 6, 0xFFF2B7C6, BO_BOX(s, 6), Highlight{7, 0x80FFFFFF});
    bkStroke(p, look, s[8], 0xFFB48A97, 2.2, round);
    bkStroke(p, look, s[9], 0xFFB48A97, 2.2, round);
    for (int i = 10; i <= 17; ++i)
        bkStroke(p, look, s[i], 0xFFB48A97, 1.8, round);
}

void paintBoPituitary(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boPituitary();
    bkInk(p, look, s[0], 6.4, 1, round);
    bkStroke(p, look, s[0], 0xFF9B6BC4, 3, round);
    bkFill(p, look, s[1], 0xFF9B6BC4);
    sheen(p, look, s, 1, BO_BOX(s, 1));
    bkInk(p, look, s[1], 1.8, 1, round);
}

void paintBoHypothalamus(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boHypothalamus();
    bkFill(p, look, s[0], 0xB89B6BC4);
    bkInk(p, look, s[0], 1.8, 1, round);
}

std::vector<const BkShapes*> bkOrgansShapeLists()
{
    return {&boLiver(),  &boPancreas(), &boIntestines(), &boStomach(),
            &boKidney(), &boTrachea(),  &boLungLeft(),   &boLungRight(),
            &boFemur(),  &boBrain(),    &boPituitary(),  &boHypothalamus()};
}

}  // namespace zirvel::bio
