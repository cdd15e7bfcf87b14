#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"

#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <string>

namespace zirvel::bio {

namespace {

using namespace bk_style;

constexpr QRgb kRed = 0xFFD9363A;
constexpr QRgb kBlue = 0xFF3F74BC;

// The open end's lumen by the vessel's colour.
QRgb lumenOf(QRgb colour)
{
    switch (colour) {
    case kRed:
        return 0xFF7E1A1E;
    case kBlue:
        return 0xFF22406E;
    default:
        return 0xFFC9A21E;  // a yellow nerve
    }
}

double oneDecimal(double v)
{
    return std::round(v * 10) / 10;
}

// A vessel, nerve or duct of colour width w along shape n, with its shade copy (n + 1) and, when
// there is one, its highlight copy (n + 2).
void vessel(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, double w, QRgb colour,
            bool highlight = true)
{
    bkInk(p, look, s[n], oneDecimal(w + 4.8), 1, roundJoin);
    bkStroke(p, look, s[n], colour, w, roundJoin);
    bkStroke(p, look, s[n + 1], 0x212A1F1D, oneDecimal(0.34 * w), roundJoin);
    if (highlight)
        bkStroke(p, look, s[n + 2], 0x61FFFFFF, oneDecimal(0.2 * w), round);
}

// The open end of a vessel: shape n the end, n + 1 its lumen, both centred on the origin.
void openEnd(QPainter& p, const BioKitLook& look, const BkShapes& s, int n, QPointF at,
             double degrees, QRgb colour)
{
    p.save();
    p.translate(at);
    p.rotate(degrees);
    bkFill(p, look, s[n], colour);
    bkInk(p, look, s[n], 2, 1, round);
    bkFill(p, look, s[n + 1], lumenOf(colour));
    p.restore();
}

QString number(double v)
{
    return QString::number(std::round(v * 10) / 10, 'f', 1).replace(QLatin1String(".0"), QString());
}

// The skin's two wavy borders, sampled every 5 units across the front face.
double epidermisBorder(double x)
{
    return -62 - 5 * std::cos(2 * M_PI * (x - 110) / 40);
}

double fatBorder(double x)
{
    return 34 - 2.5 * std::sin(2 * M_PI * (x + 105) / 70);
}

QString polyline(double (*border)(double), bool backwards)
{
    QString out;
    for (int i = 0; i <= 44; ++i) {
        const int x = backwards ? 110 - 5 * i : -110 + 5 * i;
        out += QStringLiteral(" L%1,%2").arg(number(x), number(border(x)));
    }
    return out;
}

struct SkinStrings {
    std::string epidermis, dermis, fat, epidermisLine, fatLine;
};

const SkinStrings& skinStrings()
{
    static const SkinStrings strings = [] {
        SkinStrings s;
        auto text = [](const QString& t) { return t.toStdString(); };
        const QString epidermisDown = polyline(epidermisBorder, false).mid(2);
        const QString fatDown = polyline(fatBorder, false).mid(2);
        s.epidermis = text(QStringLiteral("M-110,-80 L110,-80") + polyline(epidermisBorder, true)
                           + QStringLiteral(" Z"));
        s.dermis = text(QStringLiteral("M") + epidermisDown + polyline(fatBorder, true)
                        + QStringLiteral(" Z"));
        s.fat = text(QStringLiteral("M") + fatDown + QStringLiteral(" L110,100 L-110,100 Z"));
        s.epidermisLine = text(QStringLiteral("M") + epidermisDown);
        s.fatLine = text(QStringLiteral("M") + fatDown);
        return s;
    }();
    return strings;
}

const BkShapes& boSkinBlock()
{
    const SkinStrings& w = skinStrings();
    static const BkShapes shapes(
        "_boSkinBlock",
        {
            "M110,-80 L126,-96 L126,84 L110,100 Z",
            "M110,-80 L126,-96 L126,-78 L110,-62 Z",
            "M110,34 L126,18 L126,84 L110,100 Z",
            "M-110,-80 L110,-80 L126,-96 L-94,-96 Z",
            "M-70,-88 H40",
            "M-40,-92 H80",
            "M-90,-84 H-20",
            w.epidermis.c_str(),
            w.dermis.c_str(),
            w.fat.c_str(),
            "M-110,-74 H110",
            "M-110,-68 H110",
            "M-110,44 H110",
            "T1 0 0 1 1.2 0.5;M-110,44 H110",
            "O0 0 3 1.2",
            "O0 0 1.9 0.7",
            "M-110,56 H110",
            "T1 0 0 1 1.4 0.6;M-110,56 H110",
            "O0 0 3.5 1.4",
            "O0 0 2.2 0.9",
            "M58,6 C50,-20 66,-50 60,-80",
            "M58,8 C44.4,8 44.4,27.8 58,27.8 C72,27.8 72,8 60,12 C50,16 52,24 60,22",
            "O60 -80 3 1.4",
            "M-50,-50 C-52,0 -44,50 -46,100",
            "O-50 -56 5.5 9",
            "M-55,-60 H-45",
            "M-55.5,-56 H-44.5",
            "M-55,-52 H-45",
            "M-92,100 C-94,40 -86,-20 -88,-62",
            "M-88,-62 L-94,-72",
            "M-88,-62 L-87,-74",
            "M-88,-62 L-80,-71",
            "M86,88 L74,100",
            "T0.866 -0.5 0.5 0.866 -25.9423 55.1821;O90 76 11.05 13.5",
            "T0.866 -0.5 0.5 0.866 -25.9423 55.1821;O90 76 8.075 10.125",
            "T0.866 -0.5 0.5 0.866 -25.9423 55.1821;O90 76 5.1 6.75",
            "T0.866 -0.5 0.5 0.866 -25.9423 55.1821;O90 76 2.55 3.375",
            "R-110 -80 220 180 0 0",
            "M-110,-80 L-94,-96 L126,-96 L126,84 L110,100 M110,-80 L126,-96",
            w.epidermisLine.c_str(),
            w.fatLine.c_str(),
        });
    return shapes;
}

const BkShapes& boSkinFatClipShapes()
{
    static const BkShapes shapes("_boSkinFatClip", {skinStrings().fat.c_str()});
    return shapes;
}

// The fat cells: five rows of fourteen, every other row shifted by half a cell.
const std::vector<QPainterPath>& fatCells()
{
    static const std::vector<QPainterPath> cells = [] {
        std::vector<QPainterPath> out;
        const double rows[] = {40, 55.5, 71, 86.5, 102};
        for (int r = 0; r < 5; ++r) {
            for (int k = 0; k < 14; ++k) {
                QPainterPath cell;
                cell.addEllipse(QPointF((r % 2 ? -101 : -110) + 18 * k, rows[r]), 9, 8);
                out.push_back(cell);
            }
        }
        return out;
    }();
    return cells;
}

const BkShapes& boSkinHairFlat()
{
    static const BkShapes shapes(
        "_boSkinHairFlat",
        {
            "M-15.2,18.4 L-92.1,-78",
            "M-9,0 C-9,-8 -2,-10 2,-9 C8,-8 10,-2 9,3 C8,9 0,10 -4,8 C-9,6 -9,3 -9,0 Z",
            "M-40.8,-22 L-5.2,-58.4 L-4.7,-55 L-38,-18 Z",
            "M-14,20 L-92.1,-80 Q-100,-88 -118.1,-89",
            "T1 0 0 1 -1 -1;M-14,20 L-92.1,-80 Q-100,-88 -118.1,-89",
            "T0.788 -0.6157 0.6157 0.788 -15.2811 -4.3795;O-14 20 7 8",
            "O-12.2 22.4 2.6 2.6",
        });
    return shapes;
}

const BkShapes& boSkinHairUp()
{
    static const BkShapes shapes(
        "_boSkinHairUp",
        {
            "M-14.4,18 L-35.3,-78",
            "M-9,0 C-9,-8 -2,-10 2,-9 C8,-8 10,-2 9,3 C8,9 0,10 -4,8 C-9,6 -9,3 -9,0 Z",
            "M-18.4,-19.7 L5.1,-60.5 L6.1,-57 L-15,-16 Z",
            "M-14,20 L-35.3,-80 L-43.6,-119.1",
            "T1 0 0 1 -1 -1;M-14,20 L-35.3,-80 L-43.6,-119.1",
            "T0.9781 -0.2079 0.2079 0.9781 -4.4642 -2.4737;O-14 20 7 8",
            "O-13.4 22.9 2.6 2.6",
            "M-49.3,-80 Q-35.3,-90.4 -21.3,-80 Z",
            "M-49.3,-80 Q-35.3,-90.4 -21.3,-80",
            "M-35.3,-80 L-43.6,-119.1",
        });
    return shapes;
}

const BkShapes& boSkinCapNarrow()
{
    static const BkShapes shapes(
        "_boSkinCapNarrow",
        {"M18,40 C18,10 22,-40 24,-56 C26,-66 34,-66 36,-56 C38,-40 42,10 42,52",
         "T1 0 0 1 -0.6 0;M18,40 C18,10 22,-40 24,-56 C26,-66 34,-66 36,-56 C38,-40 42,10 42,52"});
    return shapes;
}

const BkShapes& boSkinCapWide()
{
    static const BkShapes shapes(
        "_boSkinCapWide",
        {"M18,40 C18,10 22,-40 24,-56 C26,-66 34,-66 36,-56 C38,-40 42,10 42,52",
         "T1 0 0 1 -1.6 0;M18,40 C18,10 22,-40 24,-56 C26,-66 34,-66 36,-56 C38,-40 42,10 42,52"});
    return shapes;
}

// The loop's colour runs from arterial red on its rising side to venous blue on its falling side.
const BkGradient& capillaryGradient()
{
    static const BkGradient g{false, 16, 0, 44, 0, {kRed, 0xFFB8457A, kBlue}, {0, 0.5, 1}, true};
    return g;
}

const BkShapes& boHeart()
{
    static const BkShapes shapes(
        "_boHeart",
        {"M44,-46 L66,-50",
         "T1 0 0 1 1.8 0.7;M44,-46 L66,-50",
         "T1 0 0 1 -2 -0.7;M44,-46 L66,-50",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M46,-34 L68,-34",
         "T1 0 0 1 1.8 0.7;M46,-34 L68,-34",
         "T1 0 0 1 -2 -0.7;M46,-34 L68,-34",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M-44,-44 L-66,-48",
         "T1 0 0 1 1.8 0.7;M-44,-44 L-66,-48",
         "T1 0 0 1 -2 -0.7;M-44,-44 L-66,-48",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M-46,-32 L-68,-30",
         "T1 0 0 1 1.8 0.7;M-46,-32 L-68,-30",
         "T1 0 0 1 -2 -0.7;M-46,-32 L-68,-30",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M22,-62 Q-19,-68 -60,-62",
         "T1 0 0 1 2.8 1.1;M22,-62 Q-19,-68 -60,-62",
         "T1 0 0 1 -3.1 -1.1;M22,-62 Q-19,-68 -60,-62",
         "O0 0 7 2.8",
         "O0 0 4.3 1.7",
         "M-36,4 L-36,52",
         "T1 0 0 1 4.4 1.8;M-36,4 L-36,52",
         "T1 0 0 1 -4.8 -1.8;M-36,4 L-36,52",
         "O0 0 11 4.4",
         "O0 0 6.8 2.7",
         "M-34,-30 L-34,-104",
         "T1 0 0 1 4 1.6;M-34,-30 L-34,-104",
         "T1 0 0 1 -4.4 -1.6;M-34,-30 L-34,-104",
         "O0 0 10 4",
         "O0 0 6.2 2.5",
         "M-4,-92 L-12,-124",
         "T1 0 0 1 2 0.8;M-4,-92 L-12,-124",
         "T1 0 0 1 -2.2 -0.8;M-4,-92 L-12,-124",
         "O0 0 5 2",
         "O0 0 3.1 1.2",
         "M8,-96 L8,-128",
         "T1 0 0 1 1.8 0.7;M8,-96 L8,-128",
         "T1 0 0 1 -2 -0.7;M8,-96 L8,-128",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M18,-92 L26,-122",
         "T1 0 0 1 1.8 0.7;M18,-92 L26,-122",
         "T1 0 0 1 -2 -0.7;M18,-92 L26,-122",
         "O0 0 4.5 1.8",
         "O0 0 2.8 1.1",
         "M-6,-30 C-8,-60 -14,-86 2,-96 C18,-104 37,-92 37,-72 L37,-46",
         "T1 0 0 1 4.8 1.9;M-6,-30 C-8,-60 -14,-86 2,-96 C18,-104 37,-92 37,-72 L37,-46",
         "T1 0 0 1 -5.3 -1.9;M-6,-30 C-8,-60 -14,-86 2,-96 C18,-104 37,-92 37,-72 L37,-46",
         "M8,-34 C10,-46 16,-56 24,-62 C34,-68 46,-68 60,-66",
         "T1 0 0 1 4 1.6;M8,-34 C10,-46 16,-56 24,-62 C34,-68 46,-68 60,-66",
         "T1 0 0 1 -4.4 -1.6;M8,-34 C10,-46 16,-56 24,-62 C34,-68 46,-68 60,-66",
         "O0 0 10 4",
         "O0 0 6.2 2.5",
         "M-55.4439,-20 C-55.4439,-36 -40,-45.25 -20,-45.25 L30,-45.25 C46,-45.25 55.5312,-34 "
         "55.5312,-16 C55.5312,14 48,48 30,68.5093 C10,62 -30,40 -48,14 C-54,4 -55.4439,-8 "
         "-55.4439,-20 Z",
         "M-55.4,-20 C-55.4,-32 -46,-40 -36,-40 L-26,-40 L-26,22 L-46,22 C-52,10 -55.4,-6 "
         "-55.4,-20 Z",
         "M6,-36 C10,0 20,40 28,64",
         "M-26,-32 C-34,-10 -34,20 -26,40",
         "M14,-32 C18,0 26,30 34,58",
         "M12,-10 L22,-14 M16,10 L26,8 M-30,0 L-38,-4",
         "M24,-24 C34,-10 42,8 46,26",
         "M30,-24 C30,-36 40,-42.2222 48,-42.2222 C56,-42.2222 58,-34 58,-28 C58,-24 52,-24 44,-24 "
         "Z",
         "M-28,-32 C-28,-42 -22,-48.2 -16,-48.2 C-10,-48.2 -8,-42 -8,-36 L-8,-32 Z"});
    return shapes;
}

const BkShapes& boThyroid()
{
    static const BkShapes shapes(
        "_boThyroid",
        {
            "M-28.8542,-4 C-28.8542,-16 -22,-22.5602 -16,-22.5602 C-10,-22.5602 -6,-16 -6,-8 "
            "C-6,-4 -3,-3 0,-3 C3,-3 6,-4 6,-8 C6,-16 10,-22.5602 16,-22.5602 C22,-22.5602 "
            "28.8542,-16 28.8542,-4 C28.8542,8 22,16.2998 14,16.2998 C8,16.2998 4,10 0,10 C-4,10 "
            "-8,16.2998 -14,16.2998 C-22,16.2998 -28.8542,8 -28.8542,-4 Z",
            "M-22,-14 C-24,-6 -22,2 -16,8",
        });
    return shapes;
}

const BkShapes& boAdrenal()
{
    static const BkShapes shapes(
        "_boAdrenal",
        {
            "M-22,2 C-20,-10 -8,-22.2535 0,-22.2535 C8,-22.2535 18,-12 22,0 Q0,-5.5 -22,2 Z",
            "M-12,-2 C-8,-10 6,-12 12,-4",
        });
    return shapes;
}

const BkShapes& boBronchi()
{
    static const BkShapes shapes("_boBronchi",
                                 {"M-32,-12 C-36.9779,-34.2136 -47.1201,-54.2615 -58,-74",
                                  "M-32,-12 C-48.2249,10.8394 -59.4683,36.237 -70,62",
                                  "M-32,-12 C-37.9862,11.6678 -38.3917,35.8007 -38,60",
                                  "M-52,-46 C-61.3053,-56.1144 -73.4498,-61.402 -86,-66",
                                  "M-60,20 C-73.6246,21.6781 -84.9747,28.4735 -96,36",
                                  "M-46,-18 C-61.8507,-19.9664 -76.9771,-16.3798 -92,-12",
                                  "M38,-12 C43.6687,-34.9366 54.4679,-55.6286 66,-76",
                                  "M38,-12 C53.5969,10.9168 64.1582,36.2834 74,62",
                                  "M58,-50 C67.8103,-58.3654 79.7529,-61.5526 92,-64",
                                  "M62,22 C75.6246,23.6781 86.9747,30.4735 98,38",
                                  "M52,-20 C66.9265,-20.5579 80.5559,-15.6681 94,-10"});
    return shapes;
}

const BkShapes& boCordSection()
{
    static const BkShapes shapes(
        "_boCordSection", {"M-30,32 C-60,36 -90,10 -104,-8", "M-24,-40 C-50,-44 -86,-30 -104,-8",
                           "M-104,-8 L-130,-4", "O0 0 6.5 2.6", "O0 0 4 1.6",
                           "T0.9272 -0.3746 0.3746 0.9272 7.4316 -31.7679;O-78 -35 13 9",
                           "M30,32 C60,36 90,10 104,-8", "M24,-40 C50,-44 86,-30 104,-8",
                           "M104,-8 L130,-4", "O0 0 6.5 2.6", "O0 0 4 1.6",
                           "T0.9272 0.3746 -0.3746 0.9272 -7.4316 -31.7679;O78 -35 13 9",
                           "M-62,0 C-62,-30 -40,-44 0,-44 C40,-44 62,-30 62,0 C62,28 40,44 6,44 "
                           "L0,30 L-6,44 C-40,44 -62,28 -62,0 Z",
                           "M0,-28 C8,-40 30,-40.4 36,-30 C40,-22 24,-10 14,0 C24,10 40,24 32,31.2 "
                           "C24,34 8,20 0,14 C-8,20 -24,34 -32,31.2 C-40,24 -24,10 -14,0 C-24,-10 "
                           "-40,-22 -36,-30 C-30,-40.4 -8,-40 0,-28 Z",
                           "M0,-44 L0,-12", "O0 1 2.6 2.6"});
    return shapes;
}

#define BO_BONE                                                                                    \
    "M-6,-50 C-6,-60 -20.363,-62 -20.363,-70 C-20.363,-78 -12,-81.1343 -4,-81.1343 C2,-81.1343 "   \
    "4,-76 8,-76 C14,-76 24.2219,-80 24.2219,-72 C24.2219,-64 6,-60 6,-50 L6,50 C6,60 20,62 "      \
    "20,68 C20,74 16,78.2516 8,78.2516 C2,78.2516 0,74 -4,74 C-8,74 -18,78 -18,70 C-18,62 -6,60 "  \
    "-6,50 Z"

const BkShapes& boChickenBone()
{
    static const BkShapes shapes("_boChickenBone", {BO_BONE, "M3,-40 L3,44", "M-3,-42 L-3,40"});
    return shapes;
}

const BkShapes& boCboneClipShapes()
{
    static const BkShapes shapes("_boCboneClip", {BO_BONE});
    return shapes;
}

#undef BO_BONE

const BkShapes& boCboneTopClipShapes()
{
    static const BkShapes shapes("_boCboneTopClip",
                                 {"M-40,-100 L40,-100 L30,9 L7,9 L4,4 L1,10 L-3,3 L-6,8 L-30,8 Z"});
    return shapes;
}

const BkShapes& boCboneBotClipShapes()
{
    static const BkShapes shapes("_boCboneBotClip",
                                 {"M-30,8 L-6,8 L-3,3 L1,10 L4,4 L7,9 L30,9 L40,100 L-40,100 Z"});
    return shapes;
}

void hair(QPainter& p, const BioKitLook& look, const BkShapes& s, QPointF gland, QRgb muscle)
{
    bkInk(p, look, s[0], 15.2, 1, round);
    bkStroke(p, look, s[0], 0xFFF3D9C4, 11, round);
    p.save();
    p.translate(gland);
    bkFill(p, look, s[1], 0xFFF3EBD3);
    bkInk(p, look, s[1], 1.6, 1, round);
    p.restore();
    bkFill(p, look, s[2], muscle);
    bkInk(p, look, s[2], 1.6, 1, round);
    bkStroke(p, look, s[3], 0xFF3B2A22, 5.2, round);
    bkStroke(p, look, s[4], 0x59FFFFFF, 1.2, round);
    bkFill(p, look, s[5], 0xFF6B4A36);
    bkInk(p, look, s[5], 1.6, 1, round);
    bkFill(p, look, s[6], 0xFFF8C9C0);
}

void capillary(QPainter& p, const BioKitLook& look, const BkShapes& s, double ink, double colour,
               double highlight)
{
    bkInk(p, look, s[0], ink, 1, round);
    bkGradStroke(p, look, s[0], capillaryGradient(), QRectF(QPointF(18, -63.5), QPointF(42, 52)),
                 round, colour);
    bkStroke(p, look, s[1], 0x73FFFFFF, highlight, round);
}

}  // namespace

void paintBoSkinBlock(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boSkinBlock();
    // The right side face, banded like the front, then darkened as it turns away.
    bkFill(p, look, s[0], 0xFFF8C9C0);
    bkFill(p, look, s[1], 0xFFF7E2CB);
    bkFill(p, look, s[2], 0xFFFFEFA8);
    bkFill(p, look, s[0], 0x1A2A1F1D);
    bkFill(p, look, s[3], 0xFFFBEBDA);
    for (int i = 4; i <= 6; ++i)
        bkStroke(p, look, s[i], 0xCCD9B89A, 1.2, round);
    bkFill(p, look, s[7], 0xFFF7E2CB);
    bkFill(p, look, s[8], 0xFFF8C9C0);
    bkFill(p, look, s[9], 0xFFFFEFA8);

    p.save();
    p.setClipPath(boSkinFatClip(), Qt::IntersectClip);
    for (const QPainterPath& cell : fatCells()) {
        bkFill(p, look, cell, 0xFFFFF4BF);
        bkStroke(p, look, cell, 0xFFD8B648, 1.2, butt);
    }
    p.restore();

    bkStroke(p, look, s[10], 0xB2E8C9A8, 1.2, round);
    bkStroke(p, look, s[11], 0x80E8C9A8, 1.2, round);
    vessel(p, look, s, 12, 6, kRed, false);
    openEnd(p, look, s, 14, QPointF(-110, 44), 270, kRed);
    vessel(p, look, s, 16, 7, kBlue, false);
    openEnd(p, look, s, 18, QPointF(-110, 56), 270, kBlue);

    // Sweat gland and its pore.
    bkInk(p, look, s[20], 7.6, 1, round);
    bkStroke(p, look, s[20], 0xFF8EC9E8, 3.6, round);
    bkInk(p, look, s[21], 6.2, 1, round);
    bkStroke(p, look, s[21], 0xFF8EC9E8, 3.4, round);
    bkFill(p, look, s[22], 0xFF2A1F1D);

    // Banded capsule ending.
    bkInk(p, look, s[23], 5.6, 1, round);
    bkStroke(p, look, s[23], 0xFFF4D23C, 2.6, round);
    bkFill(p, look, s[24], 0xFF3D84C6);
    bkStroke(p, look, s[24], 0xFF1F4E80, 1.6, butt);
    for (int i = 25; i <= 27; ++i)
        bkStroke(p, look, s[i], 0xCCFFFFFF, 1.2, round);

    // Branched free ending.
    bkInk(p, look, s[28], 5.6, 1, round);
    bkStroke(p, look, s[28], 0xFFF4D23C, 2.6, round);
    for (int i = 29; i <= 31; ++i) {
        bkStroke(p, look, s[i], 0xFFF4D23C, 2.2, round);
        bkInk(p, look, s[i], 0.8, 0.5, round);
    }

    // Layered ending in the fat.
    bkInk(p, look, s[32], 5.6, 1, round);
    bkStroke(p, look, s[32], 0xFFF4D23C, 2.6, round);
    for (int i = 33; i <= 36; ++i) {
        bkFill(p, look, s[i], 0xE6D6E6F7);
        bkStroke(p, look, s[i], 0xFF1F4E80, 1.3, butt);
    }

    bkInk(p, look, s[37], 2.4, 1, round);
    bkInk(p, look, s[38], 2.4, 1, round);
    bkInk(p, look, s[39], 1.4, 0.45, round);
    bkInk(p, look, s[40], 1.4, 0.4, round);
}

const QPainterPath& boSkinFatClip()
{
    return boSkinFatClipShapes()[0];
}

void paintBoSkinHairFlat(QPainter& p, const BioKitLook& look)
{
    hair(p, look, boSkinHairFlat(), QPointF(-55.3, -47.5), 0xFFF0A8A0);
}

void paintBoSkinHairUp(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boSkinHairUp();
    hair(p, look, s, QPointF(-18.4, -43.9), 0xFFB83A3A);
    bkFill(p, look, s[7], 0xFFF7E2CB);
    bkInk(p, look, s[8], 2, 1, round);
    bkStroke(p, look, s[9], 0xFF3B2A22, 5.2, round);
}

void paintBoSkinCapNarrow(QPainter& p, const BioKitLook& look)
{
    capillary(p, look, boSkinCapNarrow(), 7, 3.4, 1);
}

void paintBoSkinCapWide(QPainter& p, const BioKitLook& look)
{
    capillary(p, look, boSkinCapWide(), 12.6, 9, 2);
}

void paintBoHeart(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boHeart();
    struct Vessel {
        int shape;
        double width;
        QRgb colour;
        bool open;
        QPointF end;
        double degrees;
    };
    static constexpr Vessel vessels[] = {
        {0, 9, kRed, true, {66, -50}, 90},      {5, 9, kRed, true, {68, -34}, 90},
        {10, 9, kRed, true, {-66, -48}, 270},   {15, 9, kRed, true, {-68, -30}, 270},
        {20, 14, kBlue, true, {-60, -62}, 270}, {25, 22, kBlue, true, {-36, 52}, 180},
        {30, 20, kBlue, true, {-34, -104}, 0},  {35, 10, kRed, true, {-12, -124}, -14},
        {40, 9, kRed, true, {8, -128}, 0},      {45, 9, kRed, true, {26, -122}, 15},
        {50, 24, kRed, false, {}, 0},           {53, 20, kBlue, true, {60, -66}, 94}};
    auto draw = [&](const Vessel& v) {
        vessel(p, look, s, v.shape, v.width, v.colour);
        if (v.open)
            openEnd(p, look, s, v.shape + 3, v.end, v.degrees, v.colour);
    };
    // The stumps behind the body, the trunk over it.
    for (int i = 0; i < 11; ++i)
        draw(vessels[i]);
    bkFill(p, look, s[58], 0xFFC4473D);
    bkGradFill(p, look, s[58], bkBallSheen(),
               QRectF(QPointF(-55.4439, -45.25), QPointF(55.5312, 68.5093)));
    bkFill(p, look, s[58 + 1], 0x1A2A1F1D);
    bkStroke(p, look, s[58 + 2], 0xFFF6E08A, 7, round);
    bkStroke(p, look, s[58 + 3], 0xFFF6E08A, 6, round);
    bkStroke(p, look, s[58 + 2], kRed, 2.6, round);
    bkStroke(p, look, s[58 + 3], kRed, 2.4, round);
    bkStroke(p, look, s[58 + 4], kBlue, 2.2, round);
    bkStroke(p, look, s[58 + 5], kRed, 1.8, round);
    bkStroke(p, look, s[58 + 6], 0x59FFFFFF, 4, round);
    bkInk(p, look, s[58], 2.4, 1, round);
    draw(vessels[11]);
    bkFill(p, look, s[58 + 7], 0xFFB53C34);
    bkGradFill(p, look, s[58 + 7], bkBallSheen(), QRectF(QPointF(30, -42.2222), QPointF(58, -24)));
    bkInk(p, look, s[58 + 7], 2, 1, round);
    bkFill(p, look, s[58 + 8], 0xFFB53C34);
    bkInk(p, look, s[58 + 8], 2, 1, round);
}

void paintBoThyroid(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boThyroid();
    bkFill(p, look, s[0], 0xFF9B6BC4);
    bkGradFill(p, look, s[0], bkBallSheen(),
               QRectF(QPointF(-28.8542, -22.5602), QPointF(28.8542, 16.2998)));
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[1], 0x73FFFFFF, 3, round);
}

void paintBoAdrenal(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boAdrenal();
    bkFill(p, look, s[0], 0xFF9B6BC4);
    bkGradFill(p, look, s[0], bkBallSheen(), QRectF(QPointF(-22, -22.2535), QPointF(22, 2)));
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[1], 0x995E3D80, 1.6, round);
}

void paintBoBronchi(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boBronchi();
    static constexpr double widths[] = {8, 8, 6, 4.5, 4.5, 4.5, 7, 7, 4.5, 4.5, 4.5};
    // All the outlines first, so the branches merge where they join.
    for (int i = 0; i < 11; ++i)
        bkInk(p, look, s[i], widths[i] + 3.6, 1, round);
    for (int i = 0; i < 11; ++i)
        bkStroke(p, look, s[i], 0xFFBFD7EA, widths[i], round);
}

void paintBoCordSection(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boCordSection();
    // The left spinal nerve, then the right one, mirrored.
    for (int side = 0; side < 2; ++side) {
        const int n = 6 * side;
        for (int root : {n, n + 1}) {
            bkInk(p, look, s[root], 13.6, 1, round);
            bkStroke(p, look, s[root], 0xFFF4C430, 9, round);
        }
        bkInk(p, look, s[n + 2], 17.6, 1, roundJoin);
        bkStroke(p, look, s[n + 2], 0xFFF4C430, 13, roundJoin);
        openEnd(p, look, s, n + 3, QPointF(side ? 130 : -130, -4), side ? 90 : 270, 0xFFF4C430);
        bkFill(p, look, s[n + 5], 0xFFF4B66A);
        bkInk(p, look, s[n + 5], 2.2, 1, round);
    }
    bkFill(p, look, s[12], 0xFFF7F1E3);
    bkGradFill(p, look, s[12], bkBallSheen(), QRectF(QPointF(-62, -44), QPointF(62, 44)));
    bkInk(p, look, s[12], 2.4, 1, round);
    bkFill(p, look, s[13], 0xFFB9AFA6);
    bkInk(p, look, s[13], 1.8, 1, round);
    bkInk(p, look, s[14], 1.6, 0.6, round);
    bkFill(p, look, s[15], 0xFFFFFFFF);
    bkInk(p, look, s[15], 1.4, 1, butt);
}

void paintBoChickenBone(QPainter& p, const BioKitLook& look, QRgb bone)
{
    const BkShapes& s = boChickenBone();
    bkFill(p, look, s[0], bone);
    bkGradFill(p, look, s[0], bkBallSheen(),
               QRectF(QPointF(-20.363, -81.1343), QPointF(24.2219, 78.2516)));
    bkStroke(p, look, s[1], 0xE6E2D6AE, 3.4, round);
    bkStroke(p, look, s[2], 0xA6FFFFFF, 3, round);
    bkInk(p, look, s[0], 2.4, 1, round);
}

const QPainterPath& boCboneClip()
{
    return boCboneClipShapes()[0];
}

const QPainterPath& boCboneTopClip()
{
    return boCboneTopClipShapes()[0];
}

const QPainterPath& boCboneBotClip()
{
    return boCboneBotClipShapes()[0];
}

std::vector<const BkShapes*> bkTissuesShapeLists()
{
    return {&boSkinBlock(),
            &boSkinFatClipShapes(),
            &boSkinHairFlat(),
            &boSkinHairUp(),
            &boSkinCapNarrow(),
            &boSkinCapWide(),
            &boHeart(),
            &boThyroid(),
            &boAdrenal(),
            &boBronchi(),
            &boCordSection(),
            &boChickenBone(),
            &boCboneClipShapes(),
            &boCboneTopClipShapes(),
            &boCboneBotClipShapes()};
}

}  // namespace zirvel::bio
