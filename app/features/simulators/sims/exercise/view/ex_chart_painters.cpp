#include "app/features/simulators/sims/exercise/view/ex_chart_painters.h"

#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "app/features/simulators/sims/exercise/model/ex_text.h"
#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kHeart = 0xFFD62828;
constexpr QRgb kBreath = 0xFF3D84C6;
constexpr QRgb kLactic = 0xFFE9A23B;
constexpr QRgb kPc = 0xFFEAB308;
constexpr QRgb kAnaerobic = 0xFFD94B3D;
constexpr QRgb kAerobic = 0xFF3D84C6;
constexpr QRgb kBand = 0xFFF0662B;

enum class Align { left, centre, right };

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * alpha);
    return q;
}

// One already translated text at a point: its left edge, centre or right edge there, and
// centred on it vertically or hanging from it.
void text(QPainter& p, const QString& s, QPointF at, const platform::ui::TextStyle& style,
          const QColor& colour, Align align, bool middleY = true)
{
    const platform::ui::TextBox box = platform::ui::cachedTextBox(s, style, {});
    const QSizeF size = box.size();
    const double x = align == Align::centre  ? at.x() - size.width() / 2
                     : align == Align::right ? at.x() - size.width()
                                             : at.x();
    const double y = middleY ? at.y() - size.height() / 2 : at.y();
    if (colour.alpha() == 0)
        return;
    box.paint(&p, QPointF(x, y), colour);
}

// Dashes of 3.5 every 7 from x0, the last one cut at x1.
QSizeF measured(const QString& s, const platform::ui::TextStyle& style)
{
    return platform::ui::cachedTextBox(s, style, {}).size();
}

void dashed(QPainter& p, double x0, double x1, double y, QRgb colour, double alpha)
{
    p.setPen(QPen(rgba(colour, alpha), 1.1, Qt::SolidLine, Qt::FlatCap));
    for (double x = x0; x < x1; x += 7)
        p.drawLine(QPointF(x, y), QPointF(std::min(x + 3.5, x1), y));
}

void dot(QPainter& p, QPointF at, double radius, QRgb fill, std::optional<double> outline = {})
{
    p.setPen(outline ? QPen(rgba(kInk), *outline) : QPen(Qt::NoPen));
    p.setBrush(rgba(fill));
    p.drawEllipse(at, radius, radius);
}

}  // namespace

ExChartAreas ExChartPainter::areas(QSizeF size) const
{
    const double font = style.size;
    // The labels get the room they measure: the band under the strips is a line of them high,
    // the plot starts half a line down so the top scale label stands whole, and the left margin
    // holds the widest scale label. Labels too small to read (the catalogue picture's) keep the
    // margins of their size.
    if (font < 1)
        return exChartAreas(size.width(), size.height(), 1.2 * font);
    const double line = std::max(1.2 * font, measured(QStringLiteral("0"), style).height());
    const double left = std::max(2.88 * font, measured(QStringLiteral("200"), style).width() + font / 2);
    return exChartAreas(size.width(), size.height(), line, std::max(4.0, line / 2 + 0.5), left);
}

void ExChartPainter::paint(QPainter& p, QSizeF size) const
{
    const QString unit = exText("мин");
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const double font = style.size;
    const ExChartAreas a = areas(size);
    const auto x = [&](double t) { return exChartX(a.main, span, t); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    if (exStart) {
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(kBand, 0.12));
        p.drawRect(QRectF(QPointF(x(*exStart), a.main.top()),
                          QPointF(x(exEnd.value_or(*exStart)), a.energy.bottom())));
    }
    p.setPen(QPen(rgba(kInk, 0.1), 1));
    for (const double v : {50.0, 100.0, 150.0}) {
        const double y = exChartLevel(a.main, v);
        p.drawLine(QPointF(a.main.left(), y), QPointF(a.main.right(), y));
    }
    for (const int v : {0, 100, 200})
        text(p, QString::number(v), {a.main.left() - 3, exChartLevel(a.main, v)}, style, textColour,
             Align::right);
    dashed(p, a.main.left(), a.main.right(), exChartLevel(a.main, restHr), kHeart, 0.55);
    p.setPen(QPen(rgba(kInk), 1.3));
    p.drawLine(a.main.topLeft(), a.main.bottomLeft());
    p.drawLine(a.main.bottomLeft(), a.main.bottomRight());
    text(p, exText("удаа/мин"), {a.main.left() + 4, a.main.top()}, style, textColour, Align::left,
         false);

    if (!samples.empty()) {
        for (const auto& [colour, value] :
             {std::pair{kBreath, &ExSample::br}, std::pair{kHeart, &ExSample::hr}}) {
            QPolygonF line;
            for (const ExSample& s : samples)
                line << QPointF(x(s.time), exChartLevel(a.main, s.*value));
            p.setPen(QPen(rgba(colour), 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
            dot(p, line.back(), 3.1, colour);
        }
    }

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(a.lactic);
    if (!samples.empty()) {
        QPolygonF area;
        area << QPointF(x(samples.front().time), a.lactic.bottom());
        for (const ExSample& s : samples)
            area << QPointF(x(s.time),
                            a.lactic.bottom()
                                - std::clamp(s.lacticPct / 100, 0.0, 1.0) * a.lactic.height());
        area << QPointF(x(samples.back().time), a.lactic.bottom());
        p.setBrush(rgba(kLactic, 0.75));
        p.drawPolygon(area);
    }
    p.setPen(QPen(rgba(kInk, 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a.lactic);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(a.energy);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double x0 = x(samples[i - 1].time);
        const double x1 = std::max(x(samples[i].time), x0 + 0.6);
        double bottom = a.energy.bottom();
        for (const auto& [colour, share] : {std::pair{kAerobic, samples[i].aerobicShare},
                                            std::pair{kAnaerobic, samples[i].anaerobicShare},
                                            std::pair{kPc, samples[i].pcShare}}) {
            const double part = share * a.energy.height();
            if (part > 0.01) {
                p.setBrush(rgba(colour));
                p.drawRect(QRectF(QPointF(x0, bottom - part), QPointF(x1, bottom)));
            }
            bottom -= part;
        }
    }
    p.setPen(QPen(rgba(kInk, 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a.energy);

    const double digits = measured(QString::number(std::lround(span / 60)), style).width();
    for (const ExMinuteLabel& m : exMinuteLabels(a.main, span, digits, measured(unit, style).width()))
        text(p, QString::number(m.minute), {m.x, a.energy.bottom() + 1}, style, textColour,
             Align::centre, false);
    text(p, unit, {a.main.right(), a.energy.bottom() + 1}, style, textColour, Align::right, false);
    p.restore();
}

ExRecoveryFrame ExRecoveryPainter::frame(QSizeF size) const
{
    // The rest label may be a long word in some languages («Spoczynek»): its column stands as far
    // from minute 0 as both labels need.
    const QSizeF rest = measured(exText("Тайв."), style);
    return exRecoveryFrame(size.width(), size.height(), style.size, std::max(1.2 * style.size, rest.height()),
                           rest.width(), measured(QStringLiteral("0"), style).width());
}

void ExRecoveryPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const QString rest = exText("Тайв.");
    const ExRecoveryFrame f = frame(size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgba(kInk, 0.1), 1));
    for (const int v : {60, 100, 140, 180}) {
        p.setPen(QPen(rgba(kInk, 0.1), 1));
        p.drawLine(QPointF(f.left, f.level(v)), QPointF(f.right, f.level(v)));
        text(p, QString::number(v), {f.left - 3, f.level(v)}, style, textColour, Align::right);
    }
    p.setPen(QPen(rgba(kInk), 1.3));
    p.drawLine(QPointF(f.left, f.bottom), QPointF(f.right, f.bottom));
    p.drawLine(QPointF(f.left, f.bottom), QPointF(f.left, f.top));
    text(p, rest, {f.columnX(0), f.bottom + 1}, style, textColour, Align::centre, false);
    for (int m = 0; m <= 8; ++m)
        text(p, QString::number(m), {f.columnX(m + 1), f.bottom + 1}, style, textColour,
             Align::centre, false);

    for (const ExRecoverySeries& s : series) {
        QPolygonF line;
        if (s.restBpm) {
            dashed(p, f.left, f.right, f.level(*s.restBpm), s.colour, 0.6);
            line << QPointF(f.columnX(0), f.level(*s.restBpm));
        }
        for (const auto& [minute, bpm] : s.minutes)
            line << QPointF(f.columnX(minute + 1), f.level(bpm));
        if (line.size() > 1) {
            p.setPen(QPen(rgba(s.colour), 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
        }
        for (const QPointF& at : line)
            dot(p, at, 3.4, s.colour, 1.1);
    }
    p.restore();
}

const ExChartPainter& ExPreviewPainter::chart()
{
    static const ExChartPainter painter = [] {
        ExRun run(ExActivity::sprint, 30, ExPerson::untrained);
        run.start();
        while (run.time < 240 && run.phase != ExPhase::done)
            run.step();
        ExChartPainter c;
        c.samples = run.samples;
        c.span = 240;
        c.restHr = 70;
        c.exStart = 0;
        c.exEnd = 30;
        c.style.size = 0.1;
        c.textColour = Qt::transparent;
        return c;
    }();
    return painter;
}

void ExPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    ExTrackPainter jogger;
    jogger.activity = ExActivity::jog;
    jogger.stride = 0.18;
    jogger.breath = 0.25;
    jogger.sweat = 0.4;
    jogger.br = 30;
    p.save();
    p.setClipRect(QRectF(0, 0, w / 2, h), Qt::IntersectClip);
    jogger.paint(p, QSizeF(w / 2, h));
    p.restore();
    p.save();
    p.translate(w / 2 + 2, 6);
    chart().paint(p, QSizeF(w / 2 - 8, h - 10));
    p.restore();
}

void ExEnergyNowPainter::paint(QPainter& p, QSizeF size) const
{
    double total = 0;
    for (const ExEnergySegment& s : segments)
        total += s.weight;
    if (total <= 0 || size.width() <= 0 || size.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2, size.height() / 2);
    p.setClipPath(outline);
    double x = 0;
    for (const ExEnergySegment& s : segments) {
        const double w = size.width() * s.weight / total;
        const QRgb colours[] = {kPc, kAnaerobic, kAerobic};
        p.fillRect(QRectF(x, 0, w, size.height()), rgba(colours[std::clamp(s.kind, 0, 2)]));
        x += w;
    }
    p.setClipping(false);
    p.setPen(QPen(rgba(kInk, 0.45), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), (size.height() - 1) / 2,
                      (size.height() - 1) / 2);
    p.restore();
}

bool ExEnergyNowPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const ExEnergyNowPainter&>(old).segments != segments;
}

}  // namespace zirvel::exercise
