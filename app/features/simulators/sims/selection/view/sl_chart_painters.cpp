#include "app/features/simulators/sims/selection/view/sl_chart_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::selection {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kLabel = 0xFF7A6B63;
constexpr QRgb kDarkMoth = 0xFF3E3A39;
constexpr QRgb kLightMoth = 0xFFEDE8DA;
constexpr QRgb kCleanBark = 0xFFE9E5D7;
constexpr QRgb kSootyBark = 0xFF3B3431;
constexpr QRgb kResistant = 0xFFD94B3D;
constexpr QRgb kSusceptible = 0xFF3D84C6;
constexpr QRgb kDrug = 0xFFFFE08A;
constexpr QRgb kDrugText = 0xFF8A6300;
constexpr QRgb kCashmere = 0xFFC0703A;

QColor withAlpha(QRgb colour, double alpha)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// A one-line text of the charts, laid out once: weight 800, left to right.
struct Label {
    QString text;
    QFont font;
    QColor colour;
    double width = 0, height = 0, ascent = 0;

    Label(QString shown, double size, QRgb rgb = kLabel)
        : text(std::move(shown)), font(AppText::body(size, {.weight = 800}).font()), colour(QColor::fromRgba(rgb))
    {
        const QFontMetricsF fm(font);
        width = fm.horizontalAdvance(text);
        height = fm.height();
        ascent = fm.ascent();
    }
    void paint(QPainter& p, QPointF topLeft) const
    {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
    }
};

QString generationText(int gen)
{
    return bioTextArgs(QStringLiteral("Үе {0}"), {QString::number(gen)});
}

// The axis's two labels: the first (the first generation's number) with its left edge at
// `firstLeft`, the last ("Үе {0}") centred on `centre` where it can be, kept a clear gap right of
// the first (a word space would make the two read as one label, "0 Generation 1") and inside the
// painter. A chart too narrow for both shows the last alone, at its right end.
void paintAxisLabels(QPainter& p, const QString& firstText, double firstLeft, const QString& lastText,
                     double centre, double a, double width, double top)
{
    const Label first(firstText, a);
    if (lastText.isEmpty()) {
        first.paint(p, {firstLeft, top});
        return;
    }
    const Label last(lastText, a);
    const double low = firstLeft + first.width + std::max(6.0, 2 * a);
    const double high = width - last.width;
    if (low > high) {
        last.paint(p, {std::max(0.0, high), top});
        return;
    }
    first.paint(p, {firstLeft, top});
    last.paint(p, {std::clamp(centre - last.width / 2, low, high), top});
}

// What the three charts share: the plot's box from the value labels' width, its white face and
// its ink outline, the value labels at their levels and the axis band below.
struct Frame {
    double a;
    QSizeF size;
    std::vector<Label> values;
    QRectF plot;
    QPainterPath face;

    Frame(double fontSize, QSizeF box, std::initializer_list<const char*> texts, double bottom)
        : a(fontSize), size(box)
    {
        for (const char* t : texts)
            values.emplace_back(QString::fromLatin1(t), a);
        const double left = values.front().width + 4;
        plot = QRectF(QPointF(left, 2), QPointF(size.width() - 1, bottom));
        face.addRoundedRect(plot, 6, 6);
    }
    bool empty() const { return !(plot.width() > 0) || !(plot.height() > 0); }
    void paintFace(QPainter& p) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(face);
    }
    void paintOutline(QPainter& p) const
    {
        p.setPen(QPen(QColor::fromRgba(kInk), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }
    // Value label i right-aligned 4 pixels left of the plot, centred on `level`.
    void paintValue(QPainter& p, size_t i, double level) const
    {
        const Label& label = values[i];
        const double top = std::clamp(level - label.height / 2, 0.0, std::max(0.0, size.height()));
        label.paint(p, {plot.left() - 4 - label.width, top});
    }
    double axisTop() const { return size.height() - (a + 3.5) + 1; }
};

}  // namespace

// ---- Moth shares ----

SlShareChartPainter::SlShareChartPainter(std::vector<SlGenRecord> history, double fontSize)
    : m_history(std::move(history)), m_fontSize(fontSize)
{
}

void SlShareChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double a = m_fontSize;
    const double bottom = size.height() - 7 - (a + 3.5) - 4;
    const Frame frame(a, size, {"100", "50", "0"}, bottom);
    if (frame.empty())
        return;
    const QRectF& plot = frame.plot;
    const auto level = [&](int i) { return i * (bottom - 2) / 2 + 2; };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    frame.paintFace(p);
    p.setPen(QPen(withAlpha(kInk, 0.12), 1));
    p.drawLine(QPointF(plot.left(), level(1)), QPointF(plot.right(), level(1)));

    const int total = int(m_history.size());
    const int n = std::min(total, kSlShareChartRecords);
    const int first = total - n;
    const QRectF inset = plot.adjusted(3, 3, -3, -3);
    const double slot = inset.width() / std::max(10, n);
    const double gap = slot > 8 ? 2 : 1;
    const QPen outline(QColor::fromRgba(kInk), 1);
    for (int j = 0; j < n; ++j) {
        const SlGenRecord& record = m_history[size_t(first + j)];
        const double x = inset.left() + j * slot + gap / 2;
        const double barWidth = slot - gap;
        const double share = record.total > 0 ? double(record.dark) / record.total : 0.0;
        const double t = inset.bottom() - share * inset.height();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kLightMoth));
        p.drawRect(QRectF(x, inset.top(), barWidth, t - inset.top()));
        p.setBrush(QColor::fromRgba(kDarkMoth));
        p.drawRect(QRectF(x, t, barWidth, inset.bottom() - t));
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, inset.top(), barWidth, inset.height()));
        p.setBrush(QColor::fromRgba(record.bark == SlBark::sooty ? kSootyBark : kCleanBark));
        p.drawRect(QRectF(x, bottom + 3, barWidth, 7));
    }
    frame.paintOutline(p);
    for (size_t i = 0; i < 3; ++i)
        frame.paintValue(p, i, level(int(i)));

    paintAxisLabels(p, QString::number(n > 0 ? m_history[size_t(first)].gen : 0), inset.left(),
                    n >= 2 ? generationText(m_history.back().gen) : QString(),
                    inset.left() + (n - 1) * slot + slot / 2, a, size.width(), frame.axisTop());
    p.restore();
}

// ---- Dish days ----

SlDishChartPainter::SlDishChartPainter(const SlDish& dish, double fontSize)
    : m_course(dish.course), m_day(dish.day), m_history(dish.history), m_fontSize(fontSize)
{
}

void SlDishChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double a = m_fontSize;
    const double bottom = size.height() - (a + 3.5) - 2;
    const Frame frame(a, size, {"100", "50", "0"}, bottom);
    if (frame.empty())
        return;
    const QRectF& plot = frame.plot;
    const double left = plot.left();
    const double right = size.width() - 1;
    const auto x = [&](double day) { return left + day * (right - left) / kSlCourseDays; };
    const auto y = [&](double v) { return bottom - (bottom - 2) * std::clamp(v / kSlDishCapacity, 0.0, 1.0); };
    const int drugDays = slDrugDays(m_course);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    frame.paintFace(p);
    p.save();
    p.setClipPath(frame.face, Qt::IntersectClip);
    if (drugDays > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kDrug, 0.55));
        p.drawRect(QRectF(QPointF(x(0), plot.top()), QPointF(x(drugDays), plot.bottom())));
    }
    if (!m_history.empty()) {
        const auto area = [&](bool withSusceptible) {
            QPainterPath path;
            path.moveTo(x(m_history.front().day), bottom);
            for (const SlDayRecord& r : m_history)
                path.lineTo(x(r.day), y(r.resistant + (withSusceptible ? r.susceptible : 0)));
            path.lineTo(x(m_history.back().day), bottom);
            path.closeSubpath();
            return path;
        };
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kSusceptible, 0.85));
        p.drawPath(area(true));
        p.setBrush(QColor::fromRgba(kResistant));
        p.drawPath(area(false));
    }
    // The symptom line at a fifth of the room: 5-pixel dashes every 9 pixels.
    const double symptoms = y(0.2 * kSlDishCapacity);
    QPainterPath dashes;
    for (double dx = left; dx < plot.right(); dx += 9) {
        dashes.moveTo(dx, symptoms);
        dashes.lineTo(std::min(dx + 5, plot.right()), symptoms);
    }
    p.setPen(QPen(QColor::fromRgba(kLabel), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dashes);
    p.setPen(QPen(QColor::fromRgba(kInk), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x(m_day), 2), QPointF(x(m_day), bottom));
    p.restore();

    frame.paintOutline(p);
    const auto level = [&](int i) { return i * (bottom - 2) / 2 + 2; };
    for (size_t i = 0; i < 3; ++i)
        frame.paintValue(p, i, level(int(i)));
    for (const int day : {0, 7, 14}) {
        const Label label(QString::number(day), a);
        const double at = std::clamp(x(day) - label.width / 2, left, std::max(left, size.width() - label.width));
        label.paint(p, {at, frame.axisTop()});
    }
    const double small = a > 9.5 ? a : 9;
    // Both labels may stand over the areas: on a pale plate, or grey on red would not read.
    const auto plated = [&](const Label& label, QPointF topLeft) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(topLeft, QSizeF(label.width, label.height)).adjusted(-2, 0, 2, 0), 3, 3);
        label.paint(p, topLeft);
    };
    const Label line(bioText(QStringLiteral("зовиурын хил")), small);
    plated(line, {plot.right() - 3 - line.width, symptoms - 1 - line.height});
    if (drugDays > 0)
        plated(Label(bioText(QStringLiteral("эмийн хоног")), small, kDrugText), {left + 3, 4});
    p.restore();
}

// ---- Herd cashmere ----

SlHerdChartPainter::SlHerdChartPainter(std::vector<SlHerdRecord> history, double fontSize)
    : m_history(std::move(history)), m_fontSize(fontSize)
{
}

void SlHerdChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double a = m_fontSize;
    const double bottom = size.height() - (a + 3.5) - 2;
    const Frame frame(a, size, {"450", "300", "150"}, bottom);
    if (frame.empty())
        return;
    const QRectF& plot = frame.plot;
    const QRectF inset = plot.adjusted(8, 8, -8, -8);
    const int g0 = m_history.empty() ? 0 : m_history.front().gen;
    const int last = std::max(5, m_history.empty() ? 0 : m_history.back().gen);
    const auto x = [&](int gen) { return inset.left() + (gen - g0) * inset.width() / std::max(1, last - g0); };
    const auto y = [&](double v) { return inset.bottom() - inset.height() * std::clamp((v - 150) / 300, 0.0, 1.0); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    frame.paintFace(p);
    p.setPen(QPen(withAlpha(kInk, 0.1), 1));
    for (const double v : {150.0, 300.0, 450.0})
        p.drawLine(QPointF(plot.left(), y(v)), QPointF(size.width() - 1, y(v)));
    p.setPen(QPen(withAlpha(kCashmere, 0.32), 5, Qt::SolidLine, Qt::RoundCap));
    for (const SlHerdRecord& r : m_history)
        p.drawLine(QPointF(x(r.gen), y(r.min)), QPointF(x(r.gen), y(r.max)));
    if (m_history.size() > 1) {
        QPainterPath means;
        means.moveTo(x(m_history.front().gen), y(m_history.front().mean));
        for (size_t i = 1; i < m_history.size(); ++i)
            means.lineTo(x(m_history[i].gen), y(m_history[i].mean));
        p.setPen(QPen(QColor::fromRgba(kCashmere), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(means);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kCashmere));
    for (const SlHerdRecord& r : m_history)
        p.drawEllipse(QPointF(x(r.gen), y(r.mean)), 3.6, 3.6);
    frame.paintOutline(p);
    frame.paintValue(p, 0, y(450));
    frame.paintValue(p, 1, y(300));
    frame.paintValue(p, 2, y(150));

    const QString firstText = QString::number(g0);
    paintAxisLabels(p, firstText, x(g0) - Label(firstText, a).width / 2, generationText(last), x(last),
                    a, size.width(), frame.axisTop());
    p.restore();
}

}  // namespace zirvel::selection
