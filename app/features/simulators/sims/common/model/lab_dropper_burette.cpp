#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"

#include "app/features/simulators/sims/common/model/lab_svg_path.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

using namespace labglass;

const char* const kDropperGlass = "M-1.6,0 L-4.4,-18 L-5,-52 L5,-52 L4.4,-18 L1.6,0 Z";
const char* const kDropperClip = "M-0.9,-1 L-3.2,-18 L-3.7,-50 L3.7,-50 L3.2,-18 L0.9,-1 Z";
const char* const kDropperShine = "M-2.4,-20 L-2.8,-46";
const char* const kDropperBulb = "M-6,-57 C-11,-70 -10,-86 0,-88 C10,-86 11,-70 6,-57 Z";
const char* const kDropperBulbShine = "M-4.5,-66 Q-6,-76 -2,-82";
const char* const kBuretteShine = "M-4.4,-292 V-58";
const char* const kBuretteMajor = "M-1,-280 h9 M-1,-240 h9 M-1,-200 h9 M-1,-160 h9 M-1,-120 h9 "
                                  "M-1,-80 h9";
const char* const kBuretteMinor =
    "M3,-272 h5 M3,-264 h5 M3,-256 h5 M3,-248 h5 M3,-232 h5 M3,-224 h5 M3,-216 h5 M3,-208 h5 "
    "M3,-192 h5 M3,-184 h5 M3,-176 h5 M3,-168 h5 M3,-152 h5 M3,-144 h5 M3,-136 h5 M3,-128 h5 "
    "M3,-112 h5 M3,-104 h5 M3,-96 h5 M3,-88 h5";
const char* const kBuretteWalls = "M-8,-300 V-45 M8,-300 V-45";
const char* const kBuretteTip = "M-4.5,-34 L-1.8,-1 Q0,1.2 1.8,-1 L4.5,-34 Z";
const char* const kTapShutShine = "M-20,-42 h20";
const char* const kTapOpenShine = "M-1.6,-52 v20";

QPainterPath svg(const char* text)
{
    return labSvgPath(QString::fromLatin1(text));
}

}  // namespace

const LabDropperShapes& labDropperShapes()
{
    static const LabDropperShapes shapes{svg(kDropperGlass),     svg(kDropperClip),
                                         svg(kDropperShine),     svg(kDropperBulb),
                                         svg(kDropperBulbShine), roundedRect(-7, -58, 14, 6, 2)};
    return shapes;
}

const LabBuretteShapes& labBuretteShapes()
{
    static const LabBuretteShapes shapes = [] {
        LabBuretteShapes s;
        s.back = roundedRect(-8, -300, 16, 258, 2.5);
        s.shade = roundedRect(-5.5, -300, 11, 256, 0);
        s.round = roundBrush(QPointF(-5.5, 0), QPointF(5.5, 0), 1);
        s.shine = svg(kBuretteShine);
        s.ticks = tickList(QString::fromLatin1(kBuretteMajor), 1.2);
        for (LabGlassTick& t : tickList(QString::fromLatin1(kBuretteMinor), 0.9))
            s.ticks.push_back(std::move(t));
        s.walls = svg(kBuretteWalls);
        s.rim = oval(-300, 9.5, 2.6);
        s.tip = svg(kBuretteTip);
        s.collar = roundedRect(-10, -46, 20, 12, 4);
        s.tapShut = {roundedRect(-25, -44, 33, 8, 4), roundedRect(-31, -49, 9, 18, 3.5)};
        s.tapOpen = {roundedRect(-4, -57, 8, 33, 4), roundedRect(-9, -63, 18, 9, 3.5)};
        s.tapShutShine = svg(kTapShutShine);
        s.tapOpenShine = svg(kTapOpenShine);
        for (const auto* list : {&s.tapShut, &s.tapOpen})
            for (const QPainterPath& p : *list)
                s.tapUnit =
                    s.tapUnit.isNull() ? p.boundingRect() : s.tapUnit.united(p.boundingRect());
        return s;
    }();
    return shapes;
}

const std::vector<LabBuretteNumeral>& labBuretteNumerals()
{
    static const std::vector<LabBuretteNumeral> numerals = {
        {-277.5, QStringLiteral("0")},  {-237.5, QStringLiteral("10")},
        {-197.5, QStringLiteral("20")}, {-157.5, QStringLiteral("30")},
        {-117.5, QStringLiteral("40")}, {-77.5, QStringLiteral("50")},
    };
    return numerals;
}

double labBuretteMeniscus(double fraction)
{
    return (1 - std::clamp(fraction, 0.0, 1.0)) * 200 - 280;
}

QPointF labBuretteTapCenter(QPointF base, double height)
{
    return base - QPointF(0, height * 40 / 300);
}

QRectF labBuretteTapBounds(QPointF base, double height)
{
    if (!(height > 0) || !std::isfinite(height))
        return QRectF(base, QSizeF(0, 0));
    const double s = height / 300;
    const QRectF& u = labBuretteShapes().tapUnit;
    const double grow = std::clamp(s, 0.55, 1.6);
    return QRectF(QPointF(base.x() + u.left() * s - grow, base.y() + u.top() * s - grow),
                  QPointF(base.x() + u.right() * s + grow, base.y() + u.bottom() * s + grow));
}

std::vector<QString> labDropperBuretteOutlines()
{
    std::vector<QString> all;
    for (const char* s : {kDropperGlass, kDropperClip, kDropperShine, kDropperBulb,
                          kDropperBulbShine, kBuretteShine, kBuretteMajor, kBuretteMinor,
                          kBuretteWalls, kBuretteTip, kTapShutShine, kTapOpenShine})
        all.push_back(QString::fromLatin1(s));
    return all;
}

}  // namespace zirvel
