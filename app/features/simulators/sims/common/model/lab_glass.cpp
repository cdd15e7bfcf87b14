#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_tools.h"

#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_svg_path.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/path_measure.h"

#include <QLinearGradient>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>

namespace zirvel {

namespace labglass {

QColor argbAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor hi(double alpha)
{
    return argbAlpha(0xFFFFFFFF, alpha);
}

QColor reflect()
{
    return argbAlpha(0xFF6FA6C0, 0.35);
}

QColor sheen()
{
    return hi(0.42);
}

std::vector<QColor> roundColors(double k)
{
    return {hi(0.3 * k), hi(0.08 * k), argbAlpha(0xFF1B3A4B, 0), argbAlpha(0xFF1B3A4B, 0.2 * k)};
}

QBrush roundBrush(QPointF from, QPointF to, double k)
{
    QLinearGradient g(from, to);
    const std::vector<QColor> colors = roundColors(k);
    const double stops[] = {0, 0.18, 0.62, 1};
    for (int i = 0; i < 4; ++i)
        g.setColorAt(stops[i], colors[size_t(i)]);
    return QBrush(g);
}

QPainterPath roundedRect(double left, double top, double width, double height, double radius)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(left, top, width, height), radius, radius);
    return p;
}

QPainterPath oval(double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, cy), rx, ry);
    return p;
}

std::vector<LabGlassTick> tickList(const QString& data, double width)
{
    static const QRegularExpression beforeMove(QStringLiteral("(?=M)"));
    std::vector<LabGlassTick> ticks;
    for (const QString& piece : data.split(beforeMove)) {
        if (piece.trimmed().isEmpty())
            continue;
        QStringList tokens;
        auto it = labSvgTokens().globalMatch(piece);
        while (it.hasNext())
            tokens << it.next().captured();
        ticks.push_back({labSvgPath(piece), tokens.value(2).toDouble(), width});
    }
    return ticks;
}

std::vector<QPointF> flatten(const QPainterPath& path)
{
    std::vector<QPointF> points;
    const platform::ui::PathMeasure measure(path);
    for (const auto& contour : measure.contours()) {
        const double length = contour.length();
        const int n = std::clamp(int(std::ceil(length / 0.5)), 1, 4000);
        for (int i = 0; i <= n; ++i)
            points.push_back(contour.pointAt(i * length / n));
    }
    return points;
}

}  // namespace labglass

namespace {

using namespace labglass;

// The outline text of one vessel; everything else of its description is numbers.
struct VesselText {
    const char* interior;
    const char* shade;  // null: a plain rectangle, built in code
    const char* outline;
    const char* tint;  // null: the outline closed
    std::vector<std::pair<const char*, double>> tickLists;
    std::vector<const char*> hi;
    const char* innerLine;
    std::vector<const char*> extras;
    std::vector<const char*> extraLines;
};

const std::map<LabVessel, VesselText>& vesselTexts()
{
    static const std::map<LabVessel, VesselText> texts = {
        {LabVessel::beaker,
         {"M-55,-146 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-146 Z",
          "M-55,-140 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-140 Z",
          "M-59,-140 L-59,-18 Q-59,0 -41,0 L41,0 Q59,0 59,-18 L59,-140",
          nullptr,
          {{"M16,-30 h18 M22,-52 h12 M16,-74 h18 M22,-96 h12 M16,-118 h18", 1.3}},
          {"M-48,-124 Q-51,-78 -48,-30", "M-39,-118 L-39,-56", "M49,-116 L49,-36"},
          "M-55,-140 L-55,-19 Q-55,-4 -40,-4 L40,-4 Q55,-4 55,-19 L55,-140",
          {"M-58,-141 q-8,-2 -10,-7 q7,0 12,4"},
          {}}},
        {LabVessel::flask,
         {"M-13,-156 L-13,-113 Q-13,-105 -18,-96 L-51,-25 Q-56,-12 -49,-7 Q-46,-4 -39,-4 L39,-4 "
          "Q46,-4 49,-7 Q56,-12 51,-25 L18,-96 Q13,-105 13,-113 L13,-156 Z",
          "M-13,-150 L-13,-113 Q-13,-105 -18,-96 L-51,-25 Q-56,-12 -49,-7 Q-46,-4 -39,-4 L39,-4 "
          "Q46,-4 49,-7 Q56,-12 51,-25 L18,-96 Q13,-105 13,-113 L13,-150 Z",
          "M-17,-150 L-17,-114 Q-17,-106 -22,-98 L-55,-26 Q-62,-10 -52,-3 Q-48,0 -40,0 L40,0 "
          "Q48,0 52,-3 Q62,-10 55,-26 L22,-98 Q17,-106 17,-114 L17,-150",
          nullptr,
          {{"M-4,-30 h20 M0,-48 h14 M-4,-66 h20", 1.3}},
          {"M-24,-84 L-45,-36", "M-9,-142 L-9,-118", "M30,-66 L44,-36"},
          nullptr,
          {},
          {"M-17,-150 q-3,0 -2,0 M17,-150 q3,0 2,0"}}},
        {LabVessel::testTube,
         {"M-12,-134 L-12,-15 A12,12 0 0 0 12,-15 L12,-134 Z",
          "M-12,-128 L-12,-15 A12,12 0 0 0 12,-15 L12,-128 Z",
          "M-15,-128 L-15,-15 A15,15 0 0 0 15,-15 L15,-128",
          nullptr,
          {},
          {"M-8,-116 L-8,-24", "M9,-104 L9,-30"},
          nullptr,
          {},
          {}}},
        {LabVessel::gasJar,
         {"M-33,-150 L-33,-14 Q-33,-4 -23,-4 L23,-4 Q33,-4 33,-14 L33,-150 Z",
          "M-33,-146 L-33,-14 Q-33,-4 -23,-4 L23,-4 Q33,-4 33,-14 L33,-146 Z",
          "M-37,-146 L-37,-14 Q-37,0 -23,0 L23,0 Q37,0 37,-14 L37,-146",
          nullptr,
          {},
          {"M-27,-130 Q-29,-80 -27,-26", "M28,-122 L28,-34"},
          nullptr,
          {},
          {"M-37,-146 h-3 M37,-146 h3"}}},
        {LabVessel::cylinder,
         {"M-14,-176 L-14,-13 Q-14,-9 -10,-9 L10,-9 Q14,-9 14,-13 L14,-176 Z",
          nullptr,
          "M-17,-170 V-9 M17,-170 V-9",
          "M-17,-170 H17 V-8 H-17 Z",
          {{"M-3,-30 h15 M-3,-60 h15 M-3,-90 h15 M-3,-120 h15 M-3,-150 h15", 1.2},
           {"M4,-36 h8 M4,-42 h8 M4,-48 h8 M4,-54 h8 M4,-66 h8 M4,-72 h8 M4,-78 h8 M4,-84 h8 "
            "M4,-96 h8 M4,-102 h8 M4,-108 h8 M4,-114 h8 M4,-126 h8 M4,-132 h8 M4,-138 h8 M4,-144 "
            "h8",
            0.9}},
          {"M-10,-158 V-24"},
          nullptr,
          {"M-17,-171 q-6,-1 -7,-5 q5,0 8,2", "M-30,0 L-25,-9 L25,-9 L30,0 Z"},
          {"M-21,-5 h26"}}},
        {LabVessel::trough,
         {"M-110,-78 L-104,-13 Q-103,-4 -94,-4 L94,-4 Q103,-4 104,-13 L110,-78 Z",
          "M-110,-70 L-104,-13 Q-103,-4 -94,-4 L94,-4 Q103,-4 104,-13 L110,-70 Z",
          "M-114,-70 L-108,-12 Q-107,0 -94,0 L94,0 Q107,0 108,-12 L114,-70",
          nullptr,
          {},
          {"M-101,-58 Q-100,-34 -97,-16", "M100,-56 L97,-20"},
          nullptr,
          {},
          {}}},
    };
    return texts;
}

QString rimArc(double rx, double ry, double height, int sweep)
{
    return QStringLiteral("M%1,%2 A%3,%4 0 0 %5 %6,%2")
        .arg(-rx)
        .arg(-height)
        .arg(rx)
        .arg(ry)
        .arg(sweep)
        .arg(rx);
}

QPainterPath svg(const char* text)
{
    return labSvgPath(QString::fromLatin1(text));
}

LabGlassForm buildForm(LabVessel v)
{
    const VesselText& t = vesselTexts().at(v);
    LabGlassForm s;
    struct Numbers {
        double width, height, wall, bottom, rimRx, rimRy, shadowW;
    };
    static const std::map<LabVessel, Numbers> numbers = {
        {LabVessel::beaker, {118, 140, 4, 4, 59, 8, 118}},
        {LabVessel::flask, {116, 150, 4, 4, 19, 4, 116}},
        {LabVessel::testTube, {30, 128, 3, 3, 17, 3.5, 0}},
        {LabVessel::gasJar, {74, 146, 4, 4, 40, 6, 83}},
        {LabVessel::cylinder, {34, 170, 3, 9, 17, 3.5, 65}},
        {LabVessel::trough, {228, 70, 4, 4, 114, 11, 218}},
    };
    const Numbers& n = numbers.at(v);
    s.width = n.width;
    s.height = n.height;
    s.wall = n.wall;
    s.bottom = n.bottom;
    s.rimRx = n.rimRx;
    s.rimRy = n.rimRy;
    s.shadowW = n.shadowW;
    s.interior = svg(t.interior);
    s.shade = t.shade ? svg(t.shade) : roundedRect(-14, -170, 28, 161, 0);
    s.outline = svg(t.outline);
    s.tint =
        t.tint ? svg(t.tint) : labSvgPath(QString::fromLatin1(t.outline) + QStringLiteral(" Z"));
    s.frontArc = labSvgPath(rimArc(s.rimRx, s.rimRy, s.height, 0));
    s.backArc = labSvgPath(rimArc(s.rimRx, s.rimRy, s.height, 1));
    for (const auto& [data, width] : t.tickLists)
        for (LabGlassTick& tick : tickList(QString::fromLatin1(data), width))
            s.ticks.push_back(std::move(tick));

    const QColor reflectC = reflect();
    auto his = [&](std::vector<std::pair<QColor, double>> looks) {
        for (size_t i = 0; i < looks.size(); ++i)
            s.hi.push_back({svg(t.hi[i]), looks[i].first, 1, looks[i].second});
    };
    switch (v) {
    case LabVessel::beaker:
        s.backArcW = 1.4;
        s.mouth = oval(-140, 59, 8);
        his({{hi(0.85), 5}, {hi(0.45), 2}, {reflectC, 3}});
        s.numbers = {{12, -27, QStringLiteral("50")},
                     {12, -71, QStringLiteral("150")},
                     {12, -115, QStringLiteral("250")}};
        s.innerLine = LabGlassStroke{svg(t.innerLine), std::nullopt, 0.16, 1};
        s.extras.push_back({svg(t.extras[0]), QColor::fromRgba(0xFFEAF5FA), 2.2});
        break;
    case LabVessel::flask:
        his({{hi(0.85), 5}, {hi(0.7), 2.5}, {reflectC, 3}});
        s.extraLines.push_back({svg(t.extraLines[0]), std::nullopt, 1, 2.4});
        break;
    case LabVessel::testTube:
        s.backArcW = 1.2;
        s.outlineW = 2.4;
        s.frontArcW = 2.2;
        his({{hi(0.85), 3}, {reflectC, 2}});
        break;
    case LabVessel::gasJar:
        s.tintA = 0.3;
        his({{hi(0.85), 4}, {reflectC, 2.5}});
        s.extraLines.push_back({svg(t.extraLines[0]), std::nullopt, 1, 2.4});
        break;
    case LabVessel::cylinder:
        s.backArcW = 1.2;
        s.outlineW = 2.5;
        s.frontArcW = 2.2;
        his({{hi(0.85), 3}});
        s.extras.push_back({svg(t.extras[0]), QColor::fromRgba(0xFFEAF5FA), 2.0});
        s.extras.push_back({svg(t.extras[1]), QColor::fromRgba(0xFFDCEEF6), 2.4});
        s.extraLines.push_back({svg(t.extraLines[0]), hi(0.8), 1, 1.6});
        break;
    case LabVessel::trough:
        s.roundK = 0.8;
        s.mouthA = 0.5;
        s.backArcW = 1.4;
        s.mouth = oval(-70, 114, 11);
        his({{hi(0.85), 5}, {reflectC, 3}});
        break;
    }
    s.profile = flatten(s.interior);
    s.tintColor = argbAlpha(0xFFCFE6F1, s.tintA);
    s.mouthColor = argbAlpha(kMouth, s.mouthA);
    s.ticksLeft = s.width;
    for (const LabGlassTick& tick : s.ticks)
        s.ticksLeft = std::min(s.ticksLeft, tick.path.boundingRect().left());
    s.clipTop = 0;
    for (const QPointF& p : s.profile)
        s.clipTop = std::min(s.clipTop, p.y());
    return s;
}

constexpr int kCacheLimit = 16;

struct CacheEntry {
    LabVessel vessel;
    QRectF rect;
    std::shared_ptr<const LabGlass> glass;
};

std::list<CacheEntry>& cache()
{
    static std::list<CacheEntry>* c = [] {
        platform::ui::CacheRegistry::add([] { clearLabGlassCache(); });
        return new std::list<CacheEntry>;
    }();
    return *c;
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right()
           && a.bottom() == b.bottom();
}

}  // namespace

const LabGlassForm& labGlassForm(LabVessel vessel)
{
    static const std::map<LabVessel, LabGlassForm> defs = [] {
        std::map<LabVessel, LabGlassForm> m;
        for (const auto& [v, text] : vesselTexts())
            m.emplace(v, buildForm(v));
        return m;
    }();
    return defs.at(vessel);
}

LabGlass::LabGlass(LabVessel vessel, const QRectF& rect)
    : m_vessel(vessel)
    , m_rect(rect)
    , m_def(&labGlassForm(vessel))
    , m_sx(rect.width() / m_def->width)
    , m_sy(rect.height() / m_def->height)
    , m_k(std::clamp(m_sx, 0.55, 1.6))
    , m_empty(!(rect.width() > 0) || !(rect.height() > 0))
{
    if (std::isnan(m_k))
        m_k = 0.55;
}

LabGlass::~LabGlass() = default;

QTransform LabGlass::transform() const
{
    return QTransform(m_sx, 0, 0, m_sy, m_rect.center().x(), m_rect.bottom());
}

double LabGlass::levelY(double fraction) const
{
    const double floor = m_rect.bottom() - m_def->bottom * m_sy;
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return floor + (m_rect.top() - floor) * f;
}

double LabGlass::halfWidthAt(double y) const
{
    if (m_empty)
        return 0;
    const double u = std::clamp((y - m_rect.bottom()) / m_sy, m_def->clipTop, -m_def->bottom);
    double w = 0;
    const std::vector<QPointF>& p = m_def->profile;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double y1 = p[i].y(), y2 = p[i + 1].y();
        if (y1 == y2)
            continue;
        if ((u - y2) * (u - y1) <= 0)
            w = std::max(w, p[i].x() + (p[i + 1].x() - p[i].x()) * (u - y1) / (y2 - y1));
    }
    return w * m_sx;
}

QRectF LabGlass::rim() const
{
    const double w = 2 * m_def->rimRx * m_sx, h = 2 * m_def->rimRy * m_sy;
    return QRectF(centerX() - w / 2, m_rect.top() - h / 2, w, h);
}

const LabGlass::Paths& LabGlass::paths() const
{
    if (m_paths)
        return *m_paths;
    const QTransform m = transform();
    auto p = std::make_unique<Paths>();
    const LabGlassForm& s = *m_def;
    p->outline = m.map(s.outline);
    p->interior = m.map(s.interior);
    p->tint = m.map(s.tint);
    if (s.mouth)
        p->mouth = m.map(*s.mouth);
    p->backArc = m.map(s.backArc);
    p->frontArc = m.map(s.frontArc);
    p->shade = m.map(s.shade);
    for (const LabGlassStroke& h : s.hi)
        p->hi.push_back(m.map(h.path));
    for (const LabGlassTick& t : s.ticks)
        p->ticks.push_back(m.map(t.path));
    if (s.innerLine)
        p->inner = m.map(s.innerLine->path);
    for (const LabGlassExtra& e : s.extras)
        p->extras.push_back(m.map(e.path));
    for (const LabGlassStroke& l : s.extraLines)
        p->extraLines.push_back(m.map(l.path));
    const QRectF b = p->shade.boundingRect();
    p->round =
        roundBrush(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()), s.roundK);
    m_paths = std::move(p);
    return *m_paths;
}

std::shared_ptr<const LabGlass> labGlass(LabVessel vessel, const QRectF& rect)
{
    std::list<CacheEntry>& c = cache();
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it->vessel == vessel && sameRect(it->rect, rect)) {
            c.splice(c.end(), c, it);
            return c.back().glass;
        }
    }
    if (int(c.size()) >= kCacheLimit)
        c.pop_front();
    auto glass = std::make_shared<const LabGlass>(vessel, rect);
    c.push_back({vessel, rect, glass});
    return glass;
}

int labGlassCacheSize()
{
    return int(cache().size());
}

void clearLabGlassCache()
{
    cache().clear();
}

LabMarks labDefaultMarks(LabVessel vessel, const QRectF& rect)
{
    const double w = rect.width();
    auto lowered = [](LabMarks m) { return m == LabMarks::numbers ? LabMarks::ticks : m; };
    switch (vessel) {
    case LabVessel::beaker:
        return labMarksFor(w);
    case LabVessel::flask:
        return lowered(labMarksFor(w));
    case LabVessel::cylinder:
        return lowered(labMarksFor(3.5 * w));
    default:
        return LabMarks::none;
    }
}

std::vector<QString> labKitOutlines()
{
    std::vector<QString> all;
    auto add = [&](const char* s) {
        if (s)
            all.push_back(QString::fromLatin1(s));
    };
    for (const auto& [v, t] : vesselTexts()) {
        add(t.interior);
        add(t.shade);
        add(t.outline);
        add(t.tint);
        for (const auto& [data, width] : t.tickLists)
            add(data);
        for (const char* s : t.hi)
            add(s);
        add(t.innerLine);
        for (const char* s : t.extras)
            add(s);
        for (const char* s : t.extraLines)
            add(s);
    }
    for (const QString& s : labDropperBuretteOutlines())
        all.push_back(s);
    for (const QString& s : labToolOutlines())
        all.push_back(s);
    return all;
}

}  // namespace zirvel
