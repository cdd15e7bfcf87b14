#include "app/features/periodic/periodic_key.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/data/elements/element_tables.h"
#include "app/features/periodic/periodic_paint.h"
#include "platform/ui/text/fit_text.h"
#include "platform/ui/text/text_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

const QColor kInk = QColor::fromRgba(AppColors::ink);

// The sample cell and its four labels at scale 1: the cell, the label lines beside it, and the
// labels' size; the labels set the width.
constexpr double kSampleHeight = 100;
constexpr double kLabelX = 99;
constexpr double kLabelSize = 10.5;
// Below this scale the labels would be drawn under the names' smallest size.
constexpr double kSampleMinScale = kPeriodicKeyMinText / kLabelSize;

const char* const kSampleLabels[] = {"атомын дугаар", "химийн тэмдэг", "атомын масс",
                                     "химийн нэр"};

TextStyle cellText(double size, int weight, quint32 colour)
{
    TextStyle s = AppText::display(size, {.color = colour, .weight = weight});
    s.color = colour;  // keep the exact colour at small sizes
    return s;
}

platform::ui::TextStyle nameStyle(double size)
{
    TextStyle s = cellText(size, 800, AppColors::ink);
    s.height = 1.1;
    return s.toUi();
}

double sampleWidth()
{
    const QFontMetricsF metrics(cellText(kLabelSize, 700, AppColors::ink).font());
    double widest = 0;
    for (const char* label : kSampleLabels)
        widest = std::max(widest, metrics.horizontalAdvance(zirvel::tr(QString::fromUtf8(label))));
    return kLabelX + widest + 4;
}

platform::ui::FitRequest nameRequest(const QString& name, double width, double height)
{
    platform::ui::FitRequest r;
    r.text = name;
    r.style = nameStyle(kPeriodicKeyMaxText);
    r.maxWidth = width;
    r.maxHeight = height;
    r.maxLines = 2;
    r.minFontSize = kPeriodicKeyMinText;
    r.wholeWords = true;
    return r;
}

// The sample cell (cerium) with a line and a label to each of its parts, at scale 1 in a box
// kSampleHeight high.
void paintSample(QPainter& p, const QRectF& box)
{
    using periodic::drawFitText;
    const QRectF cell(box.left(), box.top() + (box.height() - 96) / 2, 72, 96);
    periodic::drawStickerBox(p, cell, QColor::fromRgba(categoryColor(QStringLiteral("lanthanide"))),
                             kInk, 2, 6, 2);
    const QRectF in = cell.adjusted(6, 6, -6, -6);
    drawFitText(p, QRectF(in.left(), in.top(), in.width(), 14), QStringLiteral("58"),
                cellText(11, 800, AppColors::muted), Qt::AlignLeft | Qt::AlignVCenter);
    drawFitText(p, QRectF(in.left(), in.top() + 14, in.width(), 34), QStringLiteral("Ce"),
                cellText(24, 900, AppColors::ink));
    drawFitText(p, QRectF(in.left(), in.top() + 50, in.width(), 13), QStringLiteral("140.116"),
                cellText(10, 700, AppColors::muted));
    drawFitText(p, QRectF(in.left(), in.top() + 65, in.width(), 13),
                zirvel::tr(QStringLiteral("НЭР")), cellText(10, 600, AppColors::inkSoft));
    const double tops[] = {10, 34, 68, 84};
    p.setFont(cellText(kLabelSize, 700, AppColors::ink).font());
    for (int i = 0; i < 4; ++i) {
        const double y = cell.top() + tops[i];
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(box.left() + 78, y - 1, 16, 2));
        p.setPen(kInk);
        p.drawText(QRectF(box.left() + kLabelX, y - 8, box.width() - kLabelX, 16),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   zirvel::tr(QString::fromUtf8(kSampleLabels[i])));
    }
}

}  // namespace

QRectF periodicKeyArea()
{
    // Groups 3..12 on a pitch of 70, periods 1..3 on a pitch of 76, a little in from the cells.
    return QRectF(2 * 70 + 8, 8, 10 * 70 - 4 - 16, 3 * 76 - 4 - 16);
}

PeriodicKeyLayout layoutPeriodicKey(QSizeF box, const QStringList& names, bool withSample)
{
    PeriodicKeyLayout best;
    const int count = int(names.size());
    if (box.isEmpty() || count == 0)
        return best;
    QRectF legend(QPointF(0, 0), box);
    QRectF sample;
    double sampleScale = 0;
    if (withSample) {
        const double s = std::min(1.0, box.height() / kSampleHeight);
        const double w = s * sampleWidth();
        // The names keep most of the width; else the sample gives way.
        if (s >= kSampleMinScale && w <= box.width() * 0.4) {
            sampleScale = s;
            sample = QRectF(0, (box.height() - s * kSampleHeight) / 2, w, s * kSampleHeight);
            legend.setLeft(w + 14);
        }
    }
    constexpr double gapX = 12;
    constexpr double gapY = 4;
    // Two columns first, as the key reads best in a block: another count wins only by a
    // larger size.
    for (const int columns : {2, 3, 1, 4, 5}) {
        if (columns > count)
            continue;
        const int rows = (count + columns - 1) / columns;
        const double colW = (legend.width() - (columns - 1) * gapX) / columns;
        const double rowH = (legend.height() - (rows - 1) * gapY) / rows;
        const double swatch = std::min(22.0, rowH - 4);
        const double textW = colW - swatch - 7;
        if (swatch < 8 || textW < 24)
            continue;
        double size = kPeriodicKeyMaxText;
        for (const QString& name : names)
            size = std::min(size, platform::ui::fitFontSize(nameRequest(name, textW, rowH)));
        bool fits = true;
        for (const QString& name : names)
            fits = fits && platform::ui::textFits(nameRequest(name, textW, rowH), size);
        const bool better = best.columns == 0 || (fits && !best.fits)
                            || (fits == best.fits && size > best.fontSize + 0.01);
        if (!better)
            continue;
        best = {};
        best.columns = columns;
        best.fontSize = size;
        best.fits = fits;
        for (int i = 0; i < count; ++i) {
            const double x = legend.left() + (i % columns) * (colW + gapX);
            const double y = legend.top() + (i / columns) * (rowH + gapY);
            best.swatches.emplace_back(x, y + (rowH - swatch) / 2, swatch, swatch);
            best.names.emplace_back(x + swatch + 7, y, textW, rowH);
        }
    }
    best.sample = sample;
    best.sampleScale = sampleScale;
    return best;
}

PeriodicKeyView::PeriodicKeyView(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("periodic-key"));
    // Taps and drags reach the table below: the key only shows.
    setAcceptedMouseButtons(Qt::NoButton);
    for (const auto& [id, name] : categoryNames())
        if (id != QLatin1String("unknown")) {
            m_ids << id;
            m_names << zirvel::tr(name);
        }
}

void PeriodicKeyView::setSampleWanted(bool wanted)
{
    if (wanted == m_sampleWanted)
        return;
    m_sampleWanted = wanted;
    relayout();
}

void PeriodicKeyView::setShownPart(const QRectF& part)
{
    if (part == m_shown)
        return;
    m_shown = part;
    update();
}

void PeriodicKeyView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    relayout();
}

void PeriodicKeyView::relayout()
{
    m_layout = layoutPeriodicKey(size(), m_names, m_sampleWanted);
    m_texts.clear();
    const platform::ui::TextStyle style = nameStyle(m_layout.fontSize);
    for (size_t i = 0; i < m_layout.names.size(); ++i) {
        platform::ui::TextBoxOptions options;
        options.maxWidth = m_layout.names[i].width();
        options.maxLines = 2;
        m_texts.emplace_back(m_names.value(qsizetype(i)), style, options);
    }
    update();
}

void PeriodicKeyView::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_layout.columns == 0)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (!m_shown.isNull())
        p->setClipRect(m_shown, Qt::IntersectClip);
    if (!m_layout.sample.isEmpty()) {
        p->save();
        p->translate(m_layout.sample.topLeft());
        p->scale(m_layout.sampleScale, m_layout.sampleScale);
        paintSample(*p, QRectF(0, 0, m_layout.sample.width() / m_layout.sampleScale, kSampleHeight));
        p->restore();
    }
    for (size_t i = 0; i < m_texts.size(); ++i) {
        periodic::drawStickerBox(*p, m_layout.swatches[i],
                                 QColor::fromRgba(categoryColor(m_ids.value(qsizetype(i)))), kInk, 2, 4, 0);
        const platform::ui::TextBox& text = m_texts[i];
        const QRectF& at = m_layout.names[i];
        text.paint(p, QPointF(at.left(), at.top() + (at.height() - text.size().height()) / 2),
                   kInk);
    }
    p->restore();
}

}  // namespace zirvel
