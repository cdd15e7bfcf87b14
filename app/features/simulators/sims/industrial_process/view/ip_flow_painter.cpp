#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "platform/app/random.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace zirvel::ip {

namespace ui = platform::ui;

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kVessel = 0xFFFFE0B2;

QColor argb(quint32 v, double alpha = 1)
{
    QColor c = QColor::fromRgba(v);
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

QColor withAlpha(const QColor& c, double alpha)
{
    QColor out = c;
    out.setAlphaF(c.alphaF() * alpha);
    return out;
}

QPen strokePen(double width, const QColor& colour = argb(kInk))
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The laid-out labels, kept between frames: a label is laid out again only when its translated
// text or its width changes.
const ui::TextBox& labelBox(const QString& text, double maxWidth)
{
    static std::map<std::pair<QString, double>, std::unique_ptr<ui::TextBox>> cache;
    const auto key = std::make_pair(text, maxWidth);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 256)
            cache.clear();
        const TextStyle style = AppText::body(9.5, {.height = 1.1, .weight = 800});
        it = cache
                 .emplace(key, std::make_unique<ui::TextBox>(
                                   text, style.toUi(Qt::AlignHCenter),
                                   ui::TextBoxOptions{.maxWidth = maxWidth, .maxLines = 2}))
                 .first;
    }
    return *it->second;
}

// The drawing context of one paint: the frame and what turns its fractions into positions.
struct Sc {
    QPainter& p;
    QRectF f;
    double t;
    QColor stream;
    QColor accent;
    // What moves, and the labels over it, drawn after everything that stands still: the view
    // keeps the still part of a frame as a picture, up to the first step that changed.
    mutable std::vector<std::function<void()>> later = {};

    void drawLater() const
    {
        for (const auto& draw : later)
            draw();
        later.clear();
    }

    double x(double fx) const { return f.left() + fx * f.width(); }
    double y(double fy) const { return f.top() + fy * f.height(); }
    QPointF pt(double fx, double fy) const { return {x(fx), y(fy)}; }
    QRectF box(double fx, double fy, double fw, double fh) const
    {
        return {x(fx), y(fy), fw * f.width(), fh * f.height()};
    }
    std::vector<QPointF> pts(std::initializer_list<std::pair<double, double>> list) const
    {
        std::vector<QPointF> out;
        for (const auto& [a, b] : list)
            out.push_back(pt(a, b));
        return out;
    }

    void rrect(const QRectF& r, const QColor& colour, double radius, double w = 2.4) const
    {
        p.setPen(w > 0 ? strokePen(w) : QPen(Qt::NoPen));
        p.setBrush(colour);
        p.drawRoundedRect(r, radius, radius);
    }
    void fillRound(const QRectF& r, const QColor& colour, double radius) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(r, radius, radius);
    }
    void pipe(const std::vector<QPointF>& points, const QColor& colour, double w = 8) const
    {
        if (points.size() < 2)
            return;
        QPainterPath path(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        p.setBrush(Qt::NoBrush);
        p.setPen(strokePen(w));
        p.drawPath(path);
        p.setPen(strokePen(w - 3.4, colour));
        p.drawPath(path);
    }
    void dots(const std::vector<QPointF>& points, const QColor& colour, int count = 4,
              double radius = 2.6) const
    {
        const double length = ipPolyLength(points);
        if (!(length > 0))
            return;
        later.push_back([this, points, colour, count, radius, length] {
            const ui::DiscLook look{radius, colour, argb(kInk, 0.55), 1.1};
            for (int i = 0; i < count; ++i) {
                const double at = std::fmod(double(i) / count + t, 1.0) * length;
                ui::paintDisc(p, ipPolyAt(points, at), look);
            }
        });
    }
    // A pipe and its dots in one colour (the stream colour unless named).
    void stream_(const std::vector<QPointF>& points, int count, std::optional<QColor> pipeColour = {},
                 std::optional<QColor> dotColour = {}, double w = 8) const
    {
        pipe(points, pipeColour.value_or(stream), w);
        if (count > 0)
            dots(points, dotColour.value_or(pipeColour.value_or(stream)), count);
    }
    void bubbles(const QRectF& r, const QColor& colour, int count = 9) const
    {
        later.push_back([this, r, colour, count] { bubblesNow(r, colour, count); });
    }
    void bubblesNow(const QRectF& r, const QColor& colour, int count) const
    {
        platform::app::SeededRandom random(7);
        const QColor fill = withAlpha(colour, 0.75);
        const QColor rim = argb(kInk, 0.35);
        for (int i = 0; i < count; ++i) {
            const double r1 = random.nextDouble();
            const double r2 = random.nextDouble();
            const double r3 = random.nextDouble();
            const double h = std::fmod(r2 + 1.4 * t, 1.0);
            ui::paintDisc(p,
                          QPointF(r.left() + (0.12 + 0.76 * r1) * r.width(), r.bottom() - h * r.height()),
                          {1.8 + 2.4 * r3, fill, rim, 0.9});
        }
    }
    void spray(const QRectF& r, const QColor& colour, int count = 12) const
    {
        later.push_back([this, r, colour, count] { sprayNow(r, colour, count); });
    }
    void sprayNow(const QRectF& r, const QColor& colour, int count) const
    {
        platform::app::SeededRandom random(23);
        const ui::DiscLook drop{.radius = 1.7, .fill = withAlpha(colour, 0.85)};
        for (int i = 0; i < count; ++i) {
            const double r1 = random.nextDouble();
            const double r2 = random.nextDouble();
            ui::paintDisc(p,
                          QPointF(r.left() + (0.1 + 0.8 * r1) * r.width(),
                                  r.top() + std::fmod(r2 + 1.7 * t, 1.0) * r.height()),
                          drop);
        }
    }
    void bed(const QRectF& r, const QColor& colour, int rows = 3) const
    {
        for (int i = 0; i < rows; ++i) {
            const double top = r.top() + (i + 0.6) / (rows + 0.2) * r.height();
            rrect(QRectF(r.left() + 4, top, r.width() - 8, 0.13 * r.height()), withAlpha(colour, 0.85), 3,
                  1.4);
        }
    }
    void outline(const QPainterPath& path) const
    {
        p.setPen(strokePen(2.6));
        p.setBrush(argb(kVessel));
        p.drawPath(path);
    }
    void label(const QString& source, QPointF centre, const QColor& colour = argb(kInk),
               double maxWidth = 96) const
    {
        later.push_back([this, source, centre, colour, maxWidth] {
            const QString text = zirvel::tr(source);
            // A label broken by hand keeps its lines whole: it is as wide as its longest line.
            const double width = text.contains(QLatin1Char('\n'))
                                     ? std::max(maxWidth, labelBox(text, ui::kUnbounded).naturalWidth())
                                     : maxWidth;
            const ui::TextBox& box = labelBox(text, width);
            const QSizeF size = box.size();
            box.paint(&p, QPointF(centre.x() - width / 2, centre.y() - size.height() / 2), colour);
        });
    }
    // A label on a white plate (75 %) that hugs its text, for a label over a busy part.
    void plateLabel(const QString& source, QPointF centre, double maxWidth) const
    {
        later.push_back([this, source, centre, maxWidth] {
            const ui::TextBox& box = labelBox(zirvel::tr(source), maxWidth);
            const QSizeF size = box.size();
            const double w = std::min(maxWidth, box.naturalWidth()) + 8;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 191));
            p.drawRoundedRect(QRectF(centre.x() - w / 2, centre.y() - size.height() / 2 - 1, w,
                                     size.height() + 2),
                              4, 4);
            box.paint(&p, QPointF(centre.x() - maxWidth / 2, centre.y() - size.height() / 2),
                      argb(kInk));
        });
    }
    // Nine points zig-zagging across a box: the cooling coil.
    std::vector<QPointF> coil(const QRectF& r, double insetY) const
    {
        std::vector<QPointF> out;
        for (int i = 0; i <= 8; ++i)
            out.emplace_back(r.left() + 10 + (i / 8.0) * (r.width() - 20),
                             i % 2 == 0 ? r.top() + insetY : r.bottom() - insetY);
        return out;
    }
};

void furnace(const Sc& s)
{
    const QRectF v = s.box(0.20, 0.32, 0.58, 0.30);
    s.rrect(v, argb(kVessel), v.height() / 2);
    const QRectF core = v.adjusted(5, 5, -5, -5);
    s.fillRound(core, argb(0xFFFF8A3D, 0.55), v.height() / 2);
    s.stream_(s.pts({{0.02, 0.24}, {0.14, 0.24}, {0.20, 0.40}}), 4, argb(0xFFE3F2FD), argb(kBlue));
    s.stream_(s.pts({{0.02, 0.70}, {0.14, 0.70}, {0.20, 0.55}}), 4);
    s.stream_(s.pts({{0.78, 0.42}, {0.94, 0.42}, {0.94, 0.18}}), 4);
    s.label(QStringLiteral("Агаар"), s.pt(0.10, 0.14), argb(kInk), 60);
    s.label(QStringLiteral("Түүхий эд"), s.pt(0.10, 0.82), argb(kInk), 60);
    s.label(QStringLiteral("Шатаах зуух"), s.pt(0.49, 0.47), Qt::white, 96);
    s.label(QStringLiteral("Хий ↑"), s.pt(0.90, 0.09), argb(kInk), 46);
}

void converter(const Sc& s)
{
    const QRectF v = s.box(0.26, 0.20, 0.46, 0.56);
    s.rrect(v, argb(0xFFFFFFFF, 0.92), 10);
    s.bed(v.adjusted(6, 6, -6, -6), s.accent);
    s.stream_(s.pts({{0.02, 0.72}, {0.16, 0.72}, {0.26, 0.66}}), 4);
    s.stream_(s.pts({{0.72, 0.30}, {0.88, 0.30}, {0.98, 0.16}}), 4);
    s.label(QStringLiteral("Катализатор"), s.pt(0.49, 0.11), argb(kInk), 110);
    s.label(QStringLiteral("Орох хий"), s.pt(0.11, 0.86), argb(kInk), 62);
    s.label(QStringLiteral("Гарах хий"), s.pt(0.88, 0.07), argb(kInk), 62);
}

void absorber(const Sc& s)
{
    const QRectF tower = s.box(0.32, 0.10, 0.34, 0.76);
    s.rrect(tower, argb(0xFFFFFFFF, 0.9), 12);
    const QRectF pool(tower.left() + 3, tower.bottom() - 0.2 * tower.height(), tower.width() - 6,
                      0.2 * tower.height() - 3);
    s.rrect(pool, withAlpha(s.stream, 0.85), 6, 1.4);
    s.rrect(QRectF(tower.left() + 6, tower.top() + 8, tower.width() - 12, 6), argb(kBlue, 0.8), 3,
            1.4);
    s.spray(QRectF(tower.left() + 6, tower.top() + 16, tower.width() - 12,
                   pool.top() - tower.top() - 16),
            argb(kBlue), 12);
    s.stream_(s.pts({{0.02, 0.66}, {0.20, 0.66}, {0.32, 0.66}}), 4);
    s.pipe(s.pts({{0.49, 0.02}, {0.49, 0.10}}), argb(kBlue));
    s.stream_(s.pts({{0.66, 0.86}, {0.90, 0.86}, {0.98, 0.72}}), 4);
    s.label(QStringLiteral("Шингээгч цамхаг"), s.pt(0.49, 0.44), argb(kInk), 88);
    s.label(QStringLiteral("Орох хий"), s.pt(0.12, 0.56), argb(kInk), 58);
    s.label(QStringLiteral("Бүтээгдэхүүн"), s.pt(0.86, 0.96), argb(kInk), 74);
}

void cooler(const Sc& s)
{
    const QRectF box = s.box(0.20, 0.22, 0.58, 0.52);
    s.rrect(box, argb(0xFFE1F1FA, 0.92), 12);
    const auto coil = s.coil(box, 12);
    s.pipe(coil, s.stream, 9);
    s.dots(coil, s.stream, 6);
    s.stream_(s.pts({{0.02, 0.30}, {0.20, 0.30}}), 2);
    s.stream_(s.pts({{0.78, 0.68}, {0.98, 0.68}}), 2);
    s.label(QStringLiteral("Хөргөгч"), s.pt(0.49, 0.09), argb(kInk), 80);
    s.label(QStringLiteral("Халуун"), s.pt(0.10, 0.19), argb(kInk), 52);
    s.label(QStringLiteral("Хөрсөн"), s.pt(0.88, 0.80), argb(kInk), 52);
}

void purifier(const Sc& s)
{
    const QRectF tower = s.box(0.30, 0.12, 0.36, 0.72);
    s.rrect(tower, argb(0xFFFFFFFF, 0.9), 12);
    for (int i = 0; i < 3; ++i) {
        const double top = tower.top() + 16 + i * (tower.height() - 34) / 3;
        s.rrect(QRectF(tower.left() + 5, top, tower.width() - 10, 7), argb(0xFF7A6B63, 0.45), 3, 1.2);
    }
    s.spray(tower.adjusted(8, 8, -8, -8), argb(kBlue), 8);
    s.rrect(QRectF(tower.left() + 4, tower.bottom() - 14, tower.width() - 8, 10),
            argb(0xFF8D6E63, 0.7), 4, 1.2);
    s.stream_(s.pts({{0.02, 0.60}, {0.18, 0.60}, {0.30, 0.60}}), 4);
    s.stream_(s.pts({{0.66, 0.24}, {0.90, 0.24}, {0.98, 0.12}}), 4);
    s.label(QStringLiteral("Цэвэрлэх цамхаг"), s.pt(0.48, 0.50), argb(kInk), 84);
    s.label(QStringLiteral("Бохир хий"), s.pt(0.11, 0.50), argb(kInk), 58);
    s.label(QStringLiteral("Цэвэр хий"), s.pt(0.86, 0.06), argb(kInk), 60);
    s.label(QStringLiteral("Тоос, хольц"), s.pt(0.48, 0.92), argb(kInk), 84);
}

void reactor(const Sc& s)
{
    const QRectF v = s.box(0.34, 0.14, 0.30, 0.68);
    s.rrect(v, argb(0xFFFFFFFF, 0.92), v.width() / 2.4);
    s.bed(v.adjusted(6, 6, -6, -6), s.accent, 4);
    s.stream_(s.pts({{0.49, 0.94}, {0.49, 0.82}}), 2);
    s.stream_(s.pts({{0.49, 0.14}, {0.49, 0.05}, {0.94, 0.05}}), 3);
    // The name sits on the catalyst bed: a pale plate under it keeps it readable.
    s.plateLabel(QStringLiteral("Реактор"), s.pt(0.49, 0.48), 74);
    s.label(QStringLiteral("Түүхий эд"), s.pt(0.20, 0.92), argb(kInk), 62);
    s.label(QStringLiteral("Бүтээгдэхүүн"), s.pt(0.80, 0.14), argb(kInk), 74);
}

void compressor(const Sc& s)
{
    const QRectF cyl = s.box(0.32, 0.30, 0.34, 0.34);
    s.rrect(cyl, argb(0xFFEDE7F6, 0.95), 10);
    const QPointF dial(cyl.right() - 8, cyl.top() - 12);
    s.p.setPen(strokePen(2));
    s.p.setBrush(Qt::white);
    s.p.drawEllipse(dial, 9, 9);
    s.later.push_back([&s, cyl, dial] {
        const double swing = (1 + std::sin(kTau * s.t)) / 2;
        const double pistonWidth = 0.22 * cyl.width();
        s.rrect(QRectF(cyl.left() + 8 + 0.32 * cyl.width() * swing, cyl.top() + 8, pistonWidth,
                       cyl.height() - 16),
                withAlpha(s.accent, 0.85), 4, 1.6);
        const double a = (0.35 + 0.3 * std::sin(kTau * s.t)) * 1.5 * std::numbers::pi -
                         0.75 * std::numbers::pi;
        s.p.setPen(strokePen(1.8, argb(kRed)));
        s.p.drawLine(dial, dial + QPointF(std::cos(a), std::sin(a)) * 6.5);
    });
    const auto low = s.pts({{0.02, 0.47}, {0.32, 0.47}});
    s.pipe(low, s.stream, 9);
    s.dots(low, s.stream, 2, 3);
    const auto high = s.pts({{0.66, 0.47}, {0.98, 0.47}});
    s.pipe(high, s.stream, 6);
    s.dots(high, s.stream, 4, 2);
    s.label(QStringLiteral("Компрессор"), s.pt(0.49, 0.72), argb(kInk), 86);
    s.label(QStringLiteral("Бага даралт"), s.pt(0.14, 0.34), argb(kInk), 60);
    s.label(QStringLiteral("Өндөр даралт"), s.pt(0.85, 0.34), argb(kInk), 64);
}

void condenser(const Sc& s)
{
    const QRectF box = s.box(0.18, 0.14, 0.50, 0.42);
    s.rrect(box, argb(0xFFE1F1FA, 0.92), 10);
    const auto coil = s.coil(box, 10);
    s.pipe(coil, s.stream, 8);
    s.dots(coil, s.stream, 6);
    const QRectF receiver = s.box(0.34, 0.64, 0.34, 0.28);
    s.rrect(receiver, argb(0xFFFFFFFF, 0.9), 8);
    s.rrect(QRectF(receiver.left() + 3, receiver.top() + 0.42 * receiver.height(),
                   receiver.width() - 6, 0.58 * receiver.height() - 3),
            withAlpha(s.stream, 0.9), 5, 1.4);
    s.stream_(s.pts({{0.51, 0.56}, {0.51, 0.64}}), 2, {}, {}, 7);
    s.stream_(s.pts({{0.02, 0.22}, {0.18, 0.22}}), 2);
    s.label(QStringLiteral("Конденсатор"), s.pt(0.44, 0.05), argb(kInk), 96);
    // White on a dark liquid, ink on a pale one (ammonia's and sulphur dioxide's are nearly white).
    s.label(QStringLiteral("Шингэрсэн"), s.pt(0.51, 0.79), ipLabelOn(s.stream), 72);
    s.label(QStringLiteral("Хийн холимог"), s.pt(0.10, 0.32), argb(kInk), 62);
}

void kiln(const Sc& s)
{
    const QPointF centre = s.pt(0.50, 0.48);
    const double length = 0.66 * s.f.width();
    const double thick = 0.2 * s.f.height();
    s.p.save();
    s.p.translate(centre);
    s.p.rotate(0.16 * 180 / std::numbers::pi);
    const QRectF tube(-length / 2, -thick / 2, length, thick);
    s.rrect(tube, argb(kVessel), thick / 2);
    const QRectF lining = tube.adjusted(4, 4, -4, -4);
    s.fillRound(lining, argb(0xFFFF7043, 0.5), lining.height() / 2);
    s.p.setPen(strokePen(2.4));
    for (const double at : {-0.28, 0.0, 0.28})
        s.p.drawLine(QPointF(at * length, -thick / 2), QPointF(at * length, thick / 2));
    s.p.restore();
    s.stream_(s.pts({{0.06, 0.14}, {0.20, 0.14}, {0.26, 0.30}}), 4);
    s.stream_(s.pts({{0.76, 0.66}, {0.90, 0.78}, {0.96, 0.78}}), 4);
    s.label(QStringLiteral("Түүхий эд"), s.pt(0.13, 0.05), argb(kInk), 66);
    s.label(QStringLiteral("Эргэдэг зуух"), s.pt(0.50, 0.28), argb(kInk), 90);
    s.label(QStringLiteral("Чулуунцар"), s.pt(0.86, 0.90), argb(kInk), 66);
}

void blastFurnace(const Sc& s)
{
    const double a = s.x(0.32);
    const double b = s.x(0.68);
    const double k = b - a;
    QPainterPath path;
    path.moveTo(a + 0.22 * k, s.y(0.14));
    path.lineTo(b - 0.22 * k, s.y(0.14));
    path.lineTo(b, s.y(0.40));
    path.lineTo(b - 0.10 * k, s.y(0.62));
    path.lineTo(b - 0.14 * k, s.y(0.82));
    path.lineTo(a + 0.14 * k, s.y(0.82));
    path.lineTo(a + 0.10 * k, s.y(0.62));
    path.lineTo(a, s.y(0.40));
    path.closeSubpath();
    s.outline(path);
    s.p.save();
    s.p.setClipPath(path, Qt::IntersectClip);
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(argb(0xFFFF7043, 0.55));
    s.p.drawRect(QRectF(a, s.y(0.44), k, s.y(0.82) - s.y(0.44)));
    s.p.setBrush(argb(0xFFB0A48F));
    s.p.drawRect(QRectF(a, s.y(0.68), k, s.y(0.75) - s.y(0.68)));
    s.p.setBrush(argb(0xFF8D4A2F));
    s.p.drawRect(QRectF(a, s.y(0.75), k, s.y(0.82) - s.y(0.75)));
    const quint32 layers[] = {0xFF6D4C41, 0xFF9E9E9E, 0xFF6D4C41};
    const double at[] = {0.20, 0.26, 0.32};
    for (int i = 0; i < 3; ++i) {
        s.p.setBrush(argb(layers[i]));
        s.p.drawRect(QRectF(a + 4, s.y(at[i]), k - 8, 4));
    }
    s.p.restore();
    s.p.setPen(strokePen(2.6));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(path);
    s.stream_(s.pts({{0.10, 0.06}, {0.40, 0.06}, {0.44, 0.14}}), 3, argb(0xFF6D4C41));
    s.stream_(s.pts({{0.56, 0.14}, {0.60, 0.05}, {0.94, 0.05}}), 3, argb(0xFFCFD8DC));
    s.stream_(s.pts({{0.06, 0.62}, {0.30, 0.62}}), 3, argb(0xFFFFAB91), argb(kRed));
    s.pipe(s.pts({{0.62, 0.70}, {0.86, 0.70}}), argb(0xFFB0A48F));
    s.stream_(s.pts({{0.62, 0.80}, {0.90, 0.88}}), 2, argb(0xFF8D4A2F), argb(0xFFFFB74D));
    s.label(QStringLiteral("Хүдэр, кокс,\nшохойн чулуу"), s.pt(0.15, 0.16), argb(kInk), 74);
    s.label(QStringLiteral("Хаягдал хий"), s.pt(0.86, 0.13), argb(kInk), 66);
    s.label(QStringLiteral("Халуун агаар"), s.pt(0.12, 0.54), argb(kInk), 66);
    s.label(QStringLiteral("Шаар"), s.pt(0.88, 0.62), argb(kInk), 46);
    s.label(QStringLiteral("Хайлмал төмөр"), s.pt(0.82, 0.95), argb(kInk), 80);
}

void oxygenConverter(const Sc& s)
{
    const double c = s.x(0.5);
    const double r = 0.3 * s.f.width();
    QPainterPath path;
    path.moveTo(c - 0.28 * r, s.y(0.24));
    path.cubicTo(c - r, s.y(0.40), c - r, s.y(0.72), c - 0.55 * r, s.y(0.84));
    path.lineTo(c + 0.55 * r, s.y(0.84));
    path.cubicTo(c + r, s.y(0.72), c + r, s.y(0.40), c + 0.28 * r, s.y(0.24));
    path.closeSubpath();
    s.outline(path);
    s.p.save();
    s.p.setClipPath(path, Qt::IntersectClip);
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(argb(0xFFE05A24, 0.85));
    s.p.drawRect(QRectF(c - r, s.y(0.58), 2 * r, s.y(0.84) - s.y(0.58)));
    s.p.restore();
    s.p.setPen(strokePen(2.6));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(path);
    s.stream_(s.pts({{0.5, 0.04}, {0.5, 0.62}}), 4, argb(0xFFB3E5FC), argb(kBlue));
    s.bubbles(QRectF(QPointF(c - 0.5 * r, s.y(0.60)), QPointF(c + 0.5 * r, s.y(0.82))),
              argb(0xFFFFF3E0), 9);
    s.stream_(s.pts({{0.66, 0.80}, {0.92, 0.90}}), 2, argb(0xFF8D9AA5), argb(0xFFFFB74D));
    s.label(QStringLiteral("Цэвэр O₂"), s.pt(0.28, 0.10), argb(kInk), 60);
    s.label(QStringLiteral("Хайлмал төмөр"), s.pt(0.50, 0.72), Qt::white, 80);
    s.label(QStringLiteral("Ган"), s.pt(0.90, 0.98), argb(kInk), 40);
}

void flotation(const Sc& s)
{
    const QRectF cell = s.box(0.18, 0.22, 0.60, 0.62);
    s.rrect(cell, argb(0xFFFFFFFF, 0.85), 8);
    const QRectF pulp(cell.left() + 3, cell.top() + 0.24 * cell.height(), cell.width() - 6,
                      0.76 * cell.height() - 3);
    s.rrect(pulp, argb(0xFFBFE3F5, 0.85), 5, 1.2);
    s.bubbles(pulp, Qt::white, 12);
    const QRectF froth(cell.left() + 3, cell.top() + 4, cell.width() - 6,
                       0.26 * cell.height() - 4);
    s.rrect(froth, argb(0xFFF5F0E1), 5, 1.4);
    s.p.setPen(QPen(argb(kInk, 0.4), 1.1));
    s.p.setBrush(Qt::white);
    for (int i = 0; i < 8; ++i)
        s.p.drawEllipse(QPointF(froth.left() + (0.08 + 0.12 * i) * froth.width(), froth.center().y()),
                        4.2, 4.2);
    s.rrect(QRectF(cell.left() + 5, cell.bottom() - 5 - 7, cell.width() - 10, 7),
            argb(0xFF6D4C41, 0.75), 3, 1.1);
    s.stream_(s.pts({{0.49, 0.96}, {0.49, 0.78}}), 3, argb(0xFFB3E5FC), argb(kBlue));
    s.label(QStringLiteral("Хөөсөн дэх сульфид"), s.pt(0.48, 0.16), argb(kInk), 118);
    s.label(QStringLiteral("Нарсны тос агуулсан ус"), s.pt(0.48, 0.56), argb(kInk), 118);
    s.label(QStringLiteral("Даралттай агаар"), s.pt(0.49, 0.99), argb(kInk), 96);
}

void roaster(const Sc& s)
{
    const QRectF box = s.box(0.22, 0.26, 0.56, 0.42);
    s.rrect(box, argb(kVessel), 8);
    for (int i = 0; i < 3; ++i) {
        const double top = box.top() + 8 + i * (box.height() - 20) / 3;
        s.rrect(QRectF(box.left() + 6, top, box.width() - 12, 6), argb(0xFF9E9E9E, 0.8), 3, 1.2);
    }
    s.fillRound(QRectF(box.left() + 3, box.bottom() - 10, box.width() - 6, 7), argb(0xFFFF7043, 0.6),
                3);
    s.stream_(s.pts({{0.06, 0.12}, {0.30, 0.12}, {0.30, 0.26}}), 3, argb(0xFF9E9E9E));
    s.stream_(s.pts({{0.04, 0.60}, {0.22, 0.60}}), 2, argb(0xFFE3F2FD), argb(kBlue));
    s.stream_(s.pts({{0.66, 0.26}, {0.66, 0.08}, {0.96, 0.08}}), 3, argb(0xFFF0F4C3),
              argb(0xFFCDDC39));
    s.stream_(s.pts({{0.78, 0.56}, {0.96, 0.56}}), 2);
    s.label(QStringLiteral("Баяжмал"), s.pt(0.12, 0.04), argb(kInk), 62);
    s.label(QStringLiteral("Агаар"), s.pt(0.10, 0.50), argb(kInk), 46);
    s.label(QStringLiteral("SO₂ хий"), s.pt(0.90, 0.16), argb(kInk), 56);
    s.label(QStringLiteral("Оксид"), s.pt(0.90, 0.66), argb(kInk), 50);
}

void retort(const Sc& s)
{
    const QRectF col = s.box(0.36, 0.16, 0.26, 0.66);
    s.rrect(col, argb(kVessel), 8);
    s.p.save();
    QPainterPath clip;
    clip.addRoundedRect(col, 8, 8);
    s.p.setClipPath(clip, Qt::IntersectClip);
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(argb(0xFFFF7043, 0.5));
    s.p.drawRect(QRectF(col.left(), s.y(0.52), col.width(), col.bottom() - s.y(0.52)));
    for (int i = 0; i < 4; ++i) {
        s.p.setBrush(argb(i % 2 == 0 ? 0xFF455A64 : 0xFFBDBDBD));
        s.p.drawRect(QRectF(col.left() + 3, col.top() + 10 + 11 * i, col.width() - 6, 5));
    }
    s.p.restore();
    s.p.setPen(strokePen(2.4));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawRoundedRect(col, 8, 8);
    s.stream_(s.pts({{0.10, 0.08}, {0.49, 0.08}, {0.49, 0.16}}), 3, argb(0xFF455A64));
    s.stream_(s.pts({{0.62, 0.24}, {0.86, 0.24}, {0.94, 0.44}}), 3);
    s.label(QStringLiteral("Оксид + кокс"), s.pt(0.16, 0.16), argb(kInk), 74);
    s.label(QStringLiteral("Босоо багана"), s.pt(0.49, 0.36), argb(kInk), 62);
    s.label(QStringLiteral("Металлын уур"), s.pt(0.86, 0.54), argb(kInk), 76);
}

void well(const Sc& s)
{
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(argb(0xFFD7C4A6));
    s.p.drawRect(QRectF(s.f.left(), s.y(0.36), s.f.width(), s.f.bottom() - s.y(0.36)));
    s.p.setPen(strokePen(2.4));
    s.p.drawLine(QPointF(s.f.left(), s.y(0.36)), QPointF(s.f.right(), s.y(0.36)));
    s.rrect(QRectF(s.pt(0.14, 0.76), s.pt(0.86, 0.96)), argb(0xFFFDD835), 8, 2);
    const struct {
        double half;
        quint32 colour;
    } pipes[] = {{0.115, 0xFF64B5F6}, {0.065, 0xFFFFCC80}, {0.022, 0xFFFDD835}};
    for (const auto& pipe : pipes) {
        const double half = pipe.half * s.f.width();
        const QRectF r(s.x(0.5) - half, s.y(0.14), 2 * half, s.y(0.86) - s.y(0.14));
        s.rrect(r, argb(pipe.colour, 0.85), std::clamp(half, 2.0, 8.0), 2);
    }
    s.dots(s.pts({{0.393, 0.16}, {0.393, 0.84}}), argb(kBlue), 4);
    s.dots(s.pts({{0.5, 0.84}, {0.5, 0.16}, {0.5, 0.06}}), argb(0xFFFDD835), 4);
    s.label(QStringLiteral("Хайлмал хүхэр дээш"), s.pt(0.50, 0.04), argb(kInk), 116);
    s.label(QStringLiteral("Хэт халаасан ус"), s.pt(0.15, 0.24), argb(kInk), 78);
    s.label(QStringLiteral("Байгаль дээрх хүхэр"), s.pt(0.50, 0.86), argb(kInk), 118);
}

void scrubber(const Sc& s)
{
    const QRectF tower = s.box(0.34, 0.10, 0.34, 0.72);
    s.rrect(tower, argb(0xFFE1F1FA, 0.9), 12);
    s.rrect(QRectF(tower.left() + 6, tower.top() + 10, tower.width() - 12, 6), Qt::white, 3, 1.4);
    const QRectF pool(tower.left() + 3, tower.bottom() - 0.22 * tower.height(), tower.width() - 6,
                      0.22 * tower.height() - 3);
    s.rrect(pool, argb(0xFFF4F4F0), 6, 1.4);
    s.spray(QRectF(tower.left() + 6, tower.top() + 18, tower.width() - 12,
                   pool.top() - tower.top() - 18),
            Qt::white, 14);
    s.stream_(s.pts({{0.02, 0.62}, {0.20, 0.62}, {0.34, 0.62}}), 3, argb(0xFFB0A48F),
              argb(0xFF8D6E63));
    s.stream_(s.pts({{0.51, 0.10}, {0.51, 0.03}, {0.94, 0.03}}), 3, argb(0xFFE0F7FA),
              argb(0xFF4DAEE5));
    s.pipe(s.pts({{0.68, 0.84}, {0.92, 0.84}, {0.96, 0.94}}), argb(0xFFF4F4F0));
    s.stream_(s.pts({{0.94, 0.44}, {0.68, 0.44}}), 3, argb(0xFFF4F4F0), QColor(Qt::white));
    s.label(QStringLiteral("Яндангийн утаа\n(SO₂)"), s.pt(0.13, 0.50), argb(kInk), 72);
    s.label(QStringLiteral("Цэвэр хий"), s.pt(0.86, 0.10), argb(kInk), 62);
    s.label(QStringLiteral("CaCO₃"), s.pt(0.88, 0.36), argb(kInk), 50);
    s.label(QStringLiteral("Гипс"), s.pt(0.86, 0.94), argb(kInk), 46);
}

void mixer(const Sc& s)
{
    const QRectF tank = s.box(0.26, 0.30, 0.48, 0.52);
    s.rrect(tank, argb(0xFFFFFFFF, 0.9), 10);
    const QRectF liquid(tank.left() + 4, tank.top() + 0.34 * tank.height(), tank.width() - 8,
                        0.66 * tank.height() - 4);
    s.rrect(liquid, withAlpha(s.stream, 0.85), 6, 1.4);
    s.bubbles(liquid, Qt::white, 6);
    s.p.setPen(strokePen(3.4));
    s.p.drawLine(s.pt(0.5, 0.16), QPointF(s.x(0.5), liquid.bottom() - 8));
    s.later.push_back([&s, liquid] {
        const double v = std::clamp(std::abs(std::cos(kTau * s.t)), 0.25, 1.0);
        const double w = 0.22 * s.f.width() * v;
        s.rrect(QRectF(s.x(0.5) - w / 2, liquid.bottom() - 10 - 2.5, w, 5), argb(0xFF7A6B63), 2.5, 1.2);
    });
    s.stream_(s.pts({{0.10, 0.14}, {0.42, 0.14}, {0.42, 0.30}}), 3, argb(kBlue));
    s.stream_(s.pts({{0.74, 0.70}, {0.96, 0.70}}), 2);
    s.label(QStringLiteral("Нэмэлт бодис"), s.pt(0.16, 0.06), argb(kInk), 78);
    s.label(QStringLiteral("Холигч сав"), s.pt(0.50, 0.88), argb(kInk), 80);
    s.label(QStringLiteral("Бүтээгдэхүүн"), s.pt(0.86, 0.80), argb(kInk), 72);
}

void mill(const Sc& s)
{
    const double w = 0.54 * s.f.width();
    const double h = 0.34 * s.f.height();
    const QPointF centre = s.pt(0.5, 0.5);
    const QRectF drum(centre.x() - w / 2, centre.y() - h / 2, w, h);
    s.rrect(drum, argb(0xFFECEFF1), h / 2);
    s.later.push_back([&s, drum, centre, w, h] {
        constexpr int kBalls = 10;
        constexpr double kRim = 1.1;
        std::array<std::pair<QPointF, double>, kBalls> balls;
        platform::app::SeededRandom random(11);
        for (int i = 0; i < kBalls; ++i) {
            const double r = random.nextDouble();
            const double a = 0.63 * i + kTau * s.t;
            balls[size_t(i)] = {centre + QPointF(0.3 * w * std::cos(a), 0.24 * h * std::sin(a)),
                                std::clamp(0.3 * h * (0.4 + 0.6 * r), 2.0, 6.0)};
        }
        // The balls are clipped to the drum only when one reaches its rim (on a squat drum):
        // a clip of that shape is rasterised anew on every frame.
        const double pixel = 1 / std::max(1e-9, s.p.deviceTransform().m11());
        const double half = h / 2;
        const double reach = std::max(0.0, w / 2 - half);
        const bool clipped = std::ranges::any_of(balls, [&](const auto& ball) {
            const QPointF d = ball.first - centre;
            const double along = std::max(0.0, std::abs(d.x()) - reach);
            return std::hypot(along, d.y()) + ball.second + kRim / 2 + 2 * pixel > half;
        });
        if (clipped) {
            s.p.save();
            QPainterPath clip;
            clip.addRoundedRect(drum, half, half);
            s.p.setClipPath(clip, Qt::IntersectClip);
        }
        const QColor fill = argb(0xFF90A4AE);
        const QColor rim = argb(kInk, 0.5);
        for (const auto& [at, radius] : balls)
            ui::paintDisc(s.p, at, {radius, fill, rim, kRim});
        if (clipped)
            s.p.restore();
    });
    s.stream_(s.pts({{0.04, 0.20}, {0.26, 0.20}, {0.26, 0.36}}), 3, argb(0xFF8D6E63));
    s.stream_(s.pts({{0.76, 0.62}, {0.96, 0.62}, {0.96, 0.84}}), 3);
    s.label(QStringLiteral("Түүхий эд"), s.pt(0.12, 0.10), argb(kInk), 62);
    s.label(QStringLiteral("Бөмбөлөгт тээрэм"), s.pt(0.50, 0.76), argb(kInk), 104);
    s.label(QStringLiteral("Нунтаг"), s.pt(0.88, 0.92), argb(kInk), 52);
}

void drawScene(IpScene scene, const Sc& s)
{
    switch (scene) {
    case IpScene::furnace: return furnace(s);
    case IpScene::converter: return converter(s);
    case IpScene::absorber: return absorber(s);
    case IpScene::cooler: return cooler(s);
    case IpScene::purifier: return purifier(s);
    case IpScene::reactor: return reactor(s);
    case IpScene::compressor: return compressor(s);
    case IpScene::condenser: return condenser(s);
    case IpScene::kiln: return kiln(s);
    case IpScene::blastFurnace: return blastFurnace(s);
    case IpScene::oxygenConverter: return oxygenConverter(s);
    case IpScene::flotationCell: return flotation(s);
    case IpScene::roaster: return roaster(s);
    case IpScene::retort: return retort(s);
    case IpScene::wellPump: return well(s);
    case IpScene::scrubber: return scrubber(s);
    case IpScene::mixer: return mixer(s);
    case IpScene::mill: return mill(s);
    }
    mill(s);
}

void drawUnit(IpScene scene, const Sc& s)
{
    drawScene(scene, s);
    s.drawLater();
}

}  // namespace

QColor ipLabelOn(const QColor& fill)
{
    return fill.lightnessF() > 0.62 ? QColor::fromRgba(kInk) : QColor(Qt::white);
}

std::shared_ptr<const FlamePaints> ipFlamePaints()
{
    static const auto paints =
        std::make_shared<const FlamePaints>(buildFlamePaints(QColor::fromRgba(0xFFFF9E2C), true, 34));
    return paints;
}

std::optional<QRectF> ipFlowFrame(QSizeF size, bool hasTemperature)
{
    if (size.width() < kIpFlowMinCanvas || size.height() < kIpFlowMinCanvas)
        return std::nullopt;
    QRectF frame(6, 6, size.width() - 6 - (hasTemperature ? 34 : 8), size.height() - 12);
    if (frame.width() < kIpFlowMinFrame || frame.height() < kIpFlowMinFrame)
        return std::nullopt;
    if (frame.height() > 1.25 * frame.width()) {
        const double h = 1.25 * frame.width();
        frame = QRectF(frame.left(), frame.center().y() - h / 2, frame.width(), h);
    }
    return frame;
}

double ipPolyLength(const std::vector<QPointF>& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += QLineF(points[i - 1], points[i]).length();
    return length;
}

QPointF ipPolyAt(const std::vector<QPointF>& points, double distance)
{
    if (points.empty())
        return {};
    if (points.size() < 2)
        return points.back();
    double left = distance;
    for (size_t i = 1; i < points.size(); ++i) {
        const double segment = QLineF(points[i - 1], points[i]).length();
        if (left <= segment) {
            if (segment <= 0)
                return points[i - 1];
            return points[i - 1] + (points[i] - points[i - 1]) * (left / segment);
        }
        left -= segment;
    }
    return points.back();
}

IpFlowPainter::IpFlowPainter(const IpStage* stage, double t, QColor accent,
                             std::shared_ptr<const FlamePaints> flame)
    : m_stage(stage)
    , m_t(t)
    , m_accent(std::move(accent))
    , m_flame(std::move(flame))
{
}

bool IpFlowPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const IpFlowPainter&>(old);
    return o.m_stage != m_stage || o.m_accent != m_accent || o.m_t != m_t;
}

void IpFlowPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!m_stage)
        return;
    const std::optional<QRectF> frame = ipFlowFrame(size, m_stage->tempC.has_value());
    if (!frame)
        return;
    // The thermometer stands beside the frame and never moves: drawn first, it stays in the
    // still part of every frame.
    if (const std::optional<double> temp = m_stage->tempC) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const double cx = size.width() - 17;
        const QRectF tube(cx - 5.5, 16, 11, size.height() - 24 - 16);
        const double blend = std::clamp(*temp / 1200, 0.0, 1.0);
        paintThermometer(&painter, tube, ui::lerpColor(argb(kBlue), argb(kRed), blend),
                         std::clamp(*temp / 1600, 0.0, 1.0));
        // One line (a no-break space before the unit), kept inside the canvas: "1400 °C" is
        // wider than the thermometer's column at this size.
        const QString reading = QString::number(std::lround(*temp)) + QStringLiteral("\u00A0°C");
        const ui::TextBox& box = labelBox(reading, 60);
        const double half = box.naturalWidth() / 2;
        const double x = std::min(cx, size.width() - half - 1);
        box.paint(&painter, QPointF(x - 30, 8 - box.size().height() / 2), argb(kInk));
        painter.restore();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF f = *frame;
    const double scale = std::max(1.0, f.width() / kIpFlowDesignWidth);
    if (scale > 1) {
        painter.translate(f.topLeft());
        painter.scale(scale, scale);
        f = QRectF(0, 0, f.width() / scale, f.height() / scale);
    }
    const Sc sc{painter, f, m_t, QColor::fromRgba(chemColor(m_stage->substance)), m_accent};
    drawUnit(m_stage->scene, sc);
    // The flame takes one of the loop's phases a 60 Hz frame apart, each kept once blurred.
    if (ipSceneIsHot(m_stage->scene) && m_flame)
        paintKeptFlame(&painter, sc.pt(0.5, 0.985), *m_flame, 0.055 * f.width(), 0.2 * f.height(), m_t,
                       kIpFlamePhases);
    painter.restore();
}

}  // namespace zirvel::ip
