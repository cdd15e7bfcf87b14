#include "app/features/simulators/sims/evolution_evidence/view/ee_stage_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kMuted = 0xFF7A6B63;
// The paper of the stages the labels stand on.
constexpr quint32 kPaper = 0xFFFFFDF8;
constexpr quint32 kRed = 0xFFD94B3D;

QColor rgba(quint32 c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(alpha * q.alphaF());
    return q;
}

// The kept layout of a translated label: one per text, size and language.
ui::TextBox labelBox(const QString& source, double size)
{
    return ui::cachedTextBox(zirvel::tr(source), eeLabelStyle().withSize(size));
}

void pillAround(QPainter& p, const QRectF& text, double dx, double dy, double radius)
{
    p.setPen(QPen(rgba(kInk), 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(text.adjusted(-dx, -dy, dx, dy), radius, radius);
}

}  // namespace

const ui::TextStyle& eeLabelStyle()
{
    static const ui::TextStyle style = [] {
        ui::TextStyle s;
        s.font.setFamilies({QStringLiteral("Nunito")});
        s.font.setWeight(QFont::Black);
        s.lineHeight = 1.0;
        return s;
    }();
    return style;
}

QRectF eeLabel(QPainter& p, const QString& source, QPointF centre, double size, quint32 colour, bool pill)
{
    const ui::TextBox box = labelBox(source, size);
    const QSizeF s = box.size();
    const QRectF r(centre - QPointF(s.width() / 2, s.height() / 2), s);
    if (pill)
        pillAround(p, r, 5, 3, r.height() / 2 + 3);
    box.paint(&p, r.topLeft(), rgba(colour));
    return r;
}

double eeLabelWidth(const QString& source, double size)
{
    return labelBox(source, size).size().width();
}

// ---- The DNA tree ----

EeTreePainter::EeTreePainter(const EeDnaLab* lab, int version, double labelSize, EeTreePaintStats* stats)
    : m_lab(lab)
    , m_version(version)
    , m_labelSize(labelSize)
    , m_stats(stats)
{
}

bool EeTreePainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const EeTreePainter&>(old);
    return o.m_lab != m_lab || o.m_version != m_version || o.m_labelSize != m_labelSize;
}

void EeTreePainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_lab)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double W = size.width(), H = size.height();
    const std::vector<int> order = leafOrder(*m_lab);
    const int n = int(order.size());
    const double base = H - 30;
    const auto model = eeBuildTree(m_lab->matrix());
    const double maxD = model.empty() ? 1 : std::max(model.back().dist, 1e-9);
    // Every point stands for the set of taxa below it.
    std::vector<std::pair<std::vector<int>, QPointF>> points;
    const auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int k = 0; k < n; ++k)
        points.push_back({{order[std::size_t(k)]}, QPointF((0.14 + 0.72 * k / std::max(1, n - 1)) * W, base)});
    const auto pointOf = [&](const EeGroup& g) {
        const auto key = sorted(g);
        for (const auto& [members, at] : points)
            if (members == key)
                return at;
        return QPointF(W / 2, base);
    };
    QPen line(rgba(0xFF3D84C6), 3);
    line.setCapStyle(Qt::RoundCap);
    std::vector<std::pair<QPointF, double>> discs;
    for (const EeJoin& j : m_lab->joins()) {
        const QPointF a = pointOf(j.a), b = pointOf(j.b);
        const double y = base - j.dist / maxD * (base - 48);
        p.setPen(line);
        p.drawLine(a, QPointF(a.x(), y));
        p.drawLine(b, QPointF(b.x(), y));
        p.drawLine(QPointF(a.x(), y), QPointF(b.x(), y));
        const QPointF mid((a.x() + b.x()) / 2, y);
        EeGroup all = j.a;
        all.insert(all.end(), j.b.begin(), j.b.end());
        points.push_back({sorted(all), mid});
        discs.push_back({mid, j.dist});
        if (m_stats)
            m_stats->joinYs.push_back(y);
    }
    for (const auto& [at, d] : discs) {
        p.setPen(QPen(rgba(kInk), 1.8));
        p.setBrush(rgba(0xFFF4C430));
        p.drawEllipse(at, 6, 6);
        eeLabel(p, eeDist(d), at + QPointF(20, -11), std::max(m_labelSize, 11.0), kInk, true);
    }
    for (int k = 0; k < n; ++k) {
        const QPointF at = points[std::size_t(k)].second;
        p.setPen(QPen(rgba(kInk), 2));
        p.drawLine(at, at - QPointF(0, 6));
        const char* name = m_lab->taxa()[std::size_t(order[std::size_t(k)])].name;
        eeLabel(p, QString::fromUtf8(name), at + QPointF(0, 14), std::max(m_labelSize, 11.5), kInk, true);
        if (m_stats) {
            m_stats->leaves.push_back(at);
            m_stats->leafNames.push_back(zirvel::tr(QString::fromUtf8(name)));
        }
    }
}

// ---- The timeline ----

EeTimelinePainter::EeTimelinePainter(double scroll, std::optional<QString> selected, bool radiation,
                                     double labelSize, EeTimelinePaintStats* stats)
    : m_scroll(scroll)
    , m_selected(std::move(selected))
    , m_radiation(radiation)
    , m_labelSize(labelSize)
    , m_stats(stats)
{
}

bool EeTimelinePainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const EeTimelinePainter&>(old);
    return o.m_scroll != m_scroll || o.m_selected != m_selected || o.m_radiation != m_radiation
           || o.m_labelSize != m_labelSize;
}

void EeTimelinePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const EeTimelineLayout layout{size, m_scroll};
    const double W = size.width(), H = size.height(), a = layout.axisY();
    const auto x = [&](double mya) { return layout.xOf(mya); };
    const double L10 = std::max(m_labelSize, 10.0), L = std::max(m_labelSize, 10.5);
    const QRectF dinos(QPointF(x(230), a - 7), QPointF(x(66), a + 7));
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFC0703A, 0.28));
    p.drawRect(dinos);
    p.setBrush(rgba(0xFFE9D9C8, 0.6));
    p.drawRect(QRectF(QPointF(-10, a - 7), QPointF(W + 10, a + 7)));
    p.setBrush(rgba(0xFFC0703A, 0.35));
    p.drawRect(dinos);
    const QPen ink(rgba(kInk), 1.6);
    p.setPen(ink);
    p.drawLine(QPointF(0, a), QPointF(W, a));
    for (int n = 500; n >= 0; n -= 50) {
        const double xn = x(n);
        if (xn < -20 || xn > W + 20)
            continue;
        p.setPen(ink);
        p.drawLine(QPointF(xn, a - 7), QPointF(xn, a + 7));
        eeLabel(p, QString::number(n), QPointF(xn, a + 16), L10, kMuted);
    }
    const double b = x(540) - 14;
    if (b > -30) {
        p.setPen(QPen(rgba(kInk), 2));
        p.drawLine(QPointF(b - 4, a - 9), QPointF(b + 2, a + 9));
        p.drawLine(QPointF(b + 4, a - 9), QPointF(b + 10, a + 9));
        eeLabel(p, eeAgeText("{0} тэрбум", 3500), QPointF(x(3500) + 8, a + 16), L10, kMuted);
    }
    if (m_radiation) {
        const double k = x(66);
        QPen curve(rgba(0xFFB5835A), 2.4);
        curve.setCapStyle(Qt::RoundCap);
        p.setPen(curve);
        p.setBrush(Qt::NoBrush);
        for (int j = 0; j < 6; ++j) {
            QPainterPath path(QPointF(k + 4, a - 10));
            path.quadTo(QPointF(k + 30, a - 12 - 9 * j),
                        QPointF((0.985 - m_scroll) * layout.stripW() - 6, a - 14 - 13 * j));
            p.drawPath(path);
        }
        if (m_stats)
            m_stats->curves = 6;
    }
    int marks = 0;
    for (const EeEvent& e : eeEvents()) {
        if (e.kind != EeEventKind::extinction)
            continue;
        const double xe = x(e.mya);
        if (xe < -60 || xe > W + 60)
            continue;
        ++marks;
        const bool sel = m_selected == QLatin1String(e.id);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(kRed, sel ? 1.0 : 0.8));
        p.drawRect(QRectF(QPointF(xe - 3.5, 26), QPointF(xe + 3.5, a + 7)));
        const QString name = QString::fromUtf8(e.name);
        const double c = eeLabelWidth(name, L) / 2 + 8;
        eeLabel(p, name, QPointF(std::clamp(xe, c, std::max(c, W - c)), 16), L, kRed, sel);
    }
    // Life and fossil labels take the first lane where they keep clear of the others.
    std::vector<const EeEvent*> shown;
    std::vector<double> xs, tws;
    for (const EeEvent& e : eeEvents()) {
        if (e.kind == EeEventKind::extinction)
            continue;
        const double xe = x(e.mya);
        if (xe < 4 || xe > W - 4)
            continue;
        shown.push_back(&e);
        xs.push_back(xe);
        tws.push_back(eeLabelWidth(QString::fromUtf8(e.name), L));
    }
    const auto places = eeLabelLanes(xs, tws, W);
    const auto dotYOf = [&](std::size_t i) { return a - 22 - 22 * places[i].lane; };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const EeEvent& e = *shown[i];
        const bool sel = m_selected == QLatin1String(e.id);
        const double xe = xs[i], dotY = dotYOf(i);
        p.setPen(QPen(rgba(kInk, 0.5), 1.2));
        p.drawLine(QPointF(xe, a - 6), QPointF(xe, dotY));
        p.setPen(QPen(rgba(kInk), sel ? 2.4 : 1.4));
        p.setBrush(rgba(eeEventColor(e)));
        const double r = sel ? 7.5 : 6;
        p.drawEllipse(QPointF(xe, dotY), r, r);
        ++marks;
        if (m_stats)
            m_stats->lanes.push_back(places[i].lane);
    }
    // The labels over every stem and band, each on the stage's paper, so that a lower mark's
    // stem or an extinction band never runs through its letters.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const EeEvent& e = *shown[i];
        const bool sel = m_selected == QLatin1String(e.id);
        const double xe = xs[i], tw = tws[i], dotY = dotYOf(i);
        const double left = places[i].right ? xe + 13 : xe - 13 - tw;
        const ui::TextBox box = labelBox(QString::fromUtf8(e.name), L);
        const QRectF tr(QPointF(left, dotY - box.size().height() / 2), box.size());
        if (sel) {
            pillAround(p, tr, 4, 3, 99);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(rgba(kPaper));
            p.drawRect(tr.adjusted(-2, 0, 2, 0));
        }
        box.paint(&p, tr.topLeft(), rgba(kInk));
    }
    eeLabel(p, QString::fromUtf8("сая жилийн өмнө"), QPointF(W / 2, a + 30), L10, kMuted);
    // The overview strip with the window in view.
    const double top = layout.mapTop() + 4, bottom = H - 6;
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFFFF1DD));
    p.drawRoundedRect(QRectF(QPointF(8, top), QPointF(W - 8, bottom)), 6, 6);
    p.setBrush(rgba(kRed));
    for (const EeEvent& e : eeExtinctions()) {
        const double xe = 8 + eeTimeX(e.mya) * (W - 16);
        p.drawRect(QRectF(QPointF(xe - 1.5, top + 2), QPointF(xe + 1.5, bottom - 2)));
    }
    p.setPen(QPen(rgba(kInk), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(QPointF(8 + m_scroll * (W - 16), top),
                             QPointF(8 + (m_scroll + kEeWindow) * (W - 16), bottom)),
                      6, 6);
    if (m_stats) {
        m_stats->marks = marks;
        m_stats->labels = int(shown.size());
        m_stats->eventLabelSize = L;
        m_stats->tickLabelSize = L10;
    }
}

// ---- The analogous organs ----

namespace {

void paintBirdWing(QPainter& p, const QRectF& r)
{
    const double W = r.width(), H = r.height(), c = W / 235;
    p.save();
    p.translate(r.topLeft());
    for (int i = 0; i < 10; ++i) {
        const double bx = (0.36 + 0.065 * i) * W, by = (0.3 - 0.004 * i) * H;
        const double ex = (0.3 + 0.082 * i) * W, ey = (0.92 - 0.032 * i) * H;
        const double my = (by + ey) / 2;
        QPainterPath vane(QPointF(bx - 6 * c, by));
        vane.quadTo(QPointF(ex - 12 * c, my), QPointF(ex, ey));
        vane.quadTo(QPointF(ex + 9 * c, my), QPointF(bx + 6 * c, by));
        vane.closeSubpath();
        QPen edge(rgba(0xFF8C7E6C), 1.4);
        edge.setJoinStyle(Qt::RoundJoin);
        p.setPen(edge);
        p.setBrush(rgba(0xFFF3EEE6));
        p.drawPath(vane);
        QPainterPath shaft(QPointF(bx, by));
        shaft.quadTo(QPointF(ex - 2 * c, my), QPointF(ex, ey - 3 * c));
        p.setPen(QPen(rgba(0xFFB8AC9C), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);
    }
    const auto pt = [&](double fx, double fy) { return QPointF(fx * W, fy * H); };
    using K = EeBoneKind;
    const std::vector<EeBone> bones{
        {K::humerus, -1, pt(0.10, 0.12), pt(0.38, 0.30), 11}, {K::radius, -1, pt(0.38, 0.26), pt(0.72, 0.22), 5},
        {K::ulna, -1, pt(0.39, 0.32), pt(0.72, 0.28), 6.5},   {K::carpus, -1, pt(0.72, 0.21), pt(0.76, 0.29), 12},
        {K::metacarpal, 1, pt(0.76, 0.24), pt(0.92, 0.26), 6}, {K::phalanx, 1, pt(0.92, 0.26), pt(0.99, 0.30), 4.5},
        {K::phalanx, 0, pt(0.76, 0.22), pt(0.80, 0.14), 4},
    };
    eePaintBones(p, bones, EeLimbFit{1, QPointF(0, 0)}, [](const EeBone&) { return true; });
    p.restore();
}

void paintButterfly(QPainter& p, const QRectF& r)
{
    const double W = r.width(), H = r.height(), E = W / 235;
    const auto at = [&](double x, double y) {
        return QPointF(r.left() + W * (x - 277) / 235, r.top() + H * (y - 36) / 230);
    };
    struct Wing {
        std::array<double, 14> outline;
        std::vector<QPointF> spots, veins;
    };
    const Wing wings[] = {
        {{307.6, 139.5, 406.2, 132.6, 446.2, 169.4, 476.8, 208.5, 418.0, 254.5, 347.5, 243.0, 305.2, 162.5},
         {{469.7, 197.0}, {460.9, 210.7}, {452.1, 223.4}, {443.3, 234.2}, {434.4, 242.1}, {425.6, 246.6},
          {416.8, 247.4}, {408.0, 244.5}, {399.2, 237.9}},
         {{394.5, 238.4}, {347.5, 220.0}, {446.2, 201.6}, {422.7, 243.0}}},
        {{305.2, 105.0, 394.5, 24.5, 500.2, 63.6, 488.5, 151.0, 394.5, 162.5, 347.5, 151.0, 305.2, 132.6},
         {{399.2, 40.6}, {411.5, 45.9}, {423.9, 54.5}, {436.2, 65.1}, {448.5, 77.2}, {460.9, 90.6},
          {473.2, 105.2}, {485.6, 120.7}, {497.9, 137.2}},
         {{394.5, 47.5}, {453.2, 54.4}, {493.2, 93.5}, {476.8, 139.5}, {418.0, 155.6}}},
    };
    for (const Wing& w : wings) {
        const auto& o = w.outline;
        QPainterPath path(at(o[0], o[1]));
        for (int k = 0; k < 3; ++k)
            path.quadTo(at(o[2 + 4 * k], o[3 + 4 * k]), at(o[4 + 4 * k], o[5 + 4 * k]));
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(0xFFF2B65A));
        p.drawPath(path);
        p.save();
        p.setClipPath(path, Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgba(0xFF6B4318), 22 * E));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(0xFFFBE7C2));
        for (QPointF s : w.spots)
            p.drawEllipse(at(s.x(), s.y()), 3.2 * E, 2.4 * E);
        p.setPen(QPen(rgba(0xFF8A5A1E), 1.3));
        for (QPointF v : w.veins)
            p.drawLine(at(309.9, 137.2), at(v.x(), v.y()));
        QPainterPath shine(at(324, 109.6));
        shine.quadTo(at(359.2, 105), at(375.7, 118.8));
        QPen hl(QColor(255, 255, 255, 115), 3 * E);
        hl.setCapStyle(Qt::RoundCap);
        p.setPen(hl);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
        p.restore();
        QPen edge(rgba(kInk), 1.8);
        edge.setJoinStyle(Qt::RoundJoin);
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    const QColor body = rgba(0xFF5B4636);
    QPen antenna(rgba(kInk), 1.5);
    antenna.setCapStyle(Qt::RoundCap);
    antenna.setJoinStyle(Qt::RoundJoin);
    const QPointF ends[2][2] = {{{290.5, 71.5}, {296.5, 51.5}}, {{302.5, 69.5}, {312.5, 53.5}}};
    for (const auto& e : ends) {
        QPainterPath path(at(300.5, 97.5));
        path.quadTo(at(e[0].x(), e[0].y()), at(e[1].x(), e[1].y()));
        p.setPen(antenna);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(QPen(rgba(kInk), 1.1));
        p.setBrush(body);
        p.drawEllipse(at(e[1].x(), e[1].y()), 3 * E, 3 * E);
    }
    p.setPen(QPen(rgba(kInk), 1.6));
    p.setBrush(body);
    p.drawEllipse(at(300.5, 103.5), 7 * E, 7 * E);
    p.drawEllipse(at(300.5, 129.5), 8 * E, 20 * E);
    const QPointF top = at(300.5, 147.5), tip = at(300.5, 205.5);
    const double y1 = at(0, 169.5).y(), y2 = at(0, 195.5).y();
    QPainterPath abdomen(top);
    abdomen.cubicTo(QPointF(top.x() - 7 * E, y1), QPointF(top.x() - 6 * E, y2), tip);
    abdomen.cubicTo(QPointF(top.x() + 6 * E, y2), QPointF(top.x() + 7 * E, y1), top);
    abdomen.closeSubpath();
    p.drawPath(abdomen);
    p.setPen(QPen(rgba(kInk, 0.5), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int j = 0; j < 5; ++j) {
        const double y = at(0, 157.5 + 9 * j).y();
        QPainterPath stripe(QPointF(top.x() - 5 * E, y));
        stripe.quadTo(QPointF(top.x(), y + 2.5 * E), QPointF(top.x() + 5 * E, y));
        p.drawPath(stripe);
    }
}

}  // namespace

void EeAnalogPainter::paint(QPainter& p, QSizeF size) const
{
    const EeLimbLayout layout = EeLimbLayout::of(size);
    const QString key = QStringLiteral("ee-analog-%1x%2").arg(size.width()).arg(size.height());
    bio::bkCached(p, bio::BioKitLook::standard(), key, [&](QPainter& q, const bio::BioKitLook&) {
        q.setRenderHint(QPainter::Antialiasing);
        paintBirdWing(q, layout.leftPanel.adjusted(6, 6, -6, -6));
        paintButterfly(q, layout.rightPanel.adjusted(6, 6, -6, -6));
    });
    p.setRenderHint(QPainter::Antialiasing);
    eeDivider(p, size);
}

}  // namespace zirvel
