#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_ticker.h"

#include "platform/ui/paint/recording_device.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsSceneResizeEvent>
#include <QPaintEngine>
#include <QPainter>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

namespace {

FitText* line(const QString& source, double size, quint32 color, int weight, int lines = 1)
{
    auto* t = kitText(source, AppText::body(size, {.color = color, .weight = weight}), lines);
    t->setMinFontSize(7);
    return t;
}

// A bar of `fraction` in yellow over cream, ink outline.
class ProgressBar : public QGraphicsWidget {
public:
    ProgressBar(double fraction, quint32 fill, double height)
        : m_fraction(fraction)
        , m_fill(fill)
    {
        setMinimumHeight(height);
        setMaximumHeight(height);
        setPreferredSize(100, height);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        const double rad = r.height() / 2;
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(cream));
        p->drawRoundedRect(r, rad, rad);
        if (m_fraction > 0) {
            p->setBrush(QColor::fromRgba(m_fill));
            p->drawRoundedRect(QRectF(r.topLeft(), QSizeF(std::max(r.height(), r.width() * m_fraction), r.height())), rad, rad);
        }
        p->setPen(QPen(QColor::fromRgba(ink), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r, rad, rad);
    }

private:
    double m_fraction;
    quint32 m_fill;
};

}  // namespace

StickerButton* makeTourButton(const QString& key, const QString& source, std::function<void()> onTap,
                              quint32 fill, quint32 textColor, double height, double fontSize)
{
    const bool enabled = bool(onTap);
    auto* text = kitText(source, AppText::display(fontSize, {.color = enabled ? textColor : muted,
                                                             .letterSpacing = 1.4, .weight = 900}));
    text->setTextAlign(Qt::AlignHCenter);
    auto* b = new StickerButton(new FitBox(FitBox::Fit::ScaleDown, text), std::move(onTap));
    b->setObjectName(key);
    b->setProperty("active", enabled);
    b->setBackground(enabled ? fill : cream);
    b->setForeground(enabled ? textColor : muted);
    b->setBorderWidth(2.5);
    b->setDepth(enabled ? 4 : 0);
    b->setFullWidth(true);
    b->setPadding(QMarginsF(20, (height - fontSize * 1.3) / 2, 20, (height - fontSize * 1.3) / 2));
    return b;
}

DecoratedBox* makeTourPill(const QString& source, quint32 fill, quint32 textColor, bool dot, double size)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(dot ? 0.5 * size : 0);
    if (dot) {
        auto* d = new DecoratedBox(new SizedBox(QSizeF(0.62 * size, 0.62 * size)));
        BoxStyle ds;
        ds.fill = QColor::fromRgba(textColor);
        ds.radius = size;
        d->setBoxStyle(ds);
        row->add(d);
    }
    row->add(kitText(source, AppText::body(size, {.color = textColor, .height = 1.2,
                                                  .letterSpacing = 0.8, .weight = 800})));
    auto* box = new DecoratedBox(row);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 2;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(QMarginsF(0.9 * size, 0.25 * size, 0.9 * size, 0.25 * size));
    return box;
}

DecoratedBox* makeTourLiveBadge(const QString& source, double size)
{
    return makeTourPill(source, red, 0xFFFFFFFF, true, size);
}

QGraphicsWidget* makeTourStatusChip(const Tournament& t)
{
    // Registration closes on the clock, as check-in opens, with no word from the server: the chip
    // reads the clock again on every tick.
    auto* ticker = new TourTicker([t] {
        const TourChip chip = tourStatusChip(t);
        return chip.live ? static_cast<QGraphicsWidget*>(makeTourLiveBadge(chip.text, 11))
                         : makeTourPill(chip.text, chip.fill, chip.textColor, false, 11);
    });
    ticker->setObjectName(QStringLiteral("tour-status"));
    return ticker;
}

QGraphicsWidget* makeTourHeader(const QString& title, const QString& subtitle,
                                std::function<void()> onBack, QList<QGraphicsWidget*> actions,
                                double titleSize)
{
    auto* row = new Row;
    row->setSpacing(12);
    row->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(QStringLiteral("←"), std::move(onBack), AppColors::white, ink, 40);
    back->setObjectName(QStringLiteral("tour-back"));
    row->add(back);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    titles->add(kitText(title, AppText::display(titleSize, {.height = 1.05, .weight = 900})));
    if (!subtitle.isEmpty())
        titles->add(kitText(subtitle, AppText::body(12, {.color = muted, .weight = 700})));
    row->addFlex(titles);
    for (QGraphicsWidget* a : actions) {
        row->addSpacing(8 - 12);
        row->add(a);
    }
    return row;
}

// ---- Dashed box ----

QPainterPath tourDashedOutline(const QSizeF& size, double radius, double strokeWidth)
{
    QPainterPath outline;
    const QRectF r = QRectF(QPointF(0, 0), size).adjusted(strokeWidth / 2, strokeWidth / 2,
                                                          -strokeWidth / 2, -strokeWidth / 2);
    outline.addRoundedRect(r, radius, radius);
    QPainterPath dashes;
    const PathMeasure measure(outline);
    for (const PathMeasure::Contour& c : measure.contours())
        for (const auto& [a, b] : tourDashPieces(c.length()))
            c.extract(a, b, dashes, true);
    return dashes;
}

DashedBox::DashedBox(QGraphicsWidget* child, double radius, double strokeWidth, std::optional<quint32> fill)
    : m_child(child)
    , m_radius(radius)
    , m_stroke(strokeWidth)
    , m_fill(fill)
{
    if (m_child)
        m_child->setParentItem(this);
}

QSizeF DashedBox::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (m_child && (which == Qt::PreferredSize || which == Qt::MinimumSize))
        return m_child->effectiveSizeHint(which, constraint) + QSizeF(2 * m_stroke, 2 * m_stroke);
    return QGraphicsWidget::sizeHint(which, constraint);
}

void DashedBox::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    if (m_child)
        m_child->setGeometry(rect().adjusted(m_stroke, m_stroke, -m_stroke, -m_stroke));
    // Measured once per size: a clock inside repaints the box every second.
    m_outline = tourDashedOutline(size(), m_radius, m_stroke);
}

void DashedBox::paintFace(QPainter* p) const
{
    p->setRenderHint(QPainter::Antialiasing);
    if (m_fill) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(*m_fill));
        p->drawRoundedRect(rect(), m_radius, m_radius);
    }
    p->setPen(QPen(QColor::fromRgba(ink), m_stroke, Qt::SolidLine, Qt::FlatCap));
    p->setBrush(Qt::NoBrush);
    p->drawPath(m_outline);
}

void DashedBox::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The outline is still while a clock inside repaints every second: it is drawn once into an
    // image of its device pixels (at its place within a pixel) and blitted, so a repaint costs
    // the clipped pixels rather than stroking every dash again.
    const QTransform world = p->worldTransform();
    const QPaintDevice* target = p->device();
    const bool raster = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || platform::ui::isRecording(p) || world.type() > QTransform::TxScale || !target
        || size().isEmpty()) {
        paintFace(p);
        return;
    }
    // Device pixels counted from the painter's own origin (a window's offset is whole pixels).
    const double ratio = target->devicePixelRatio();
    const QPointF corner = world.map(QPointF(0, 0)) * ratio;
    const QPoint whole(int(std::floor(corner.x())), int(std::floor(corner.y())));
    const QPointF within = corner - QPointF(whole);
    const FaceKey key{size(), world.m11() * ratio, world.m22() * ratio, std::round(within.x() * 16) / 16,
                      std::round(within.y() * 16) / 16};
    constexpr int margin = 2;
    if (m_face.isNull() || !(key == m_faceKey)) {
        m_faceKey = key;
        const QSize pixels(int(std::ceil(size().width() * key.sx + key.fx)) + 2 * margin,
                           int(std::ceil(size().height() * key.sy + key.fy)) + 2 * margin);
        m_face = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.setTransform(QTransform(key.sx, 0, 0, key.sy, margin + key.fx, margin + key.fy));
        paintFace(&face);
    }
    p->save();
    // Device pixels, one for one, at a whole-pixel place: the image is not resampled.
    p->resetTransform();
    p->scale(1 / ratio, 1 / ratio);
    p->drawImage(QPoint(whole.x() - margin, whole.y() - margin), m_face);
    p->restore();
}

// ---- Card ----

QGraphicsWidget* makeTournamentCard(const Tournament& t, double height,
                                    const std::optional<QString>& myId,
                                    std::function<void()> onOpen, std::function<void()> onRegister)
{
    const bool compact = tourCardCompact(height);
    const double gap = compact ? 4 : 8;
    auto* col = new Column;
    col->setSpacing(gap);
    col->setCrossAlign(CrossAlign::Stretch);

    auto* top = new Row;
    top->setSpacing(8);
    top->setCrossAlign(CrossAlign::Center);
    if (!compact) {
        const QString icon = t.status == TourStatus::finished ? QString::fromUtf8("🏆")
                             : t.kind == TourKind::race        ? QString::fromUtf8("🎲")
                                                               : QString::fromUtf8("⚡");
        const quint32 fill = t.status == TourStatus::finished ? teal : t.kind == TourKind::race ? purple : amber;
        auto* circle = new DecoratedBox(kitText(icon, AppText::body(18)));
        BoxStyle cs;
        cs.fill = QColor::fromRgba(fill);
        cs.borderColor = QColor::fromRgba(ink);
        cs.borderWidth = 2.5;
        cs.radius = 20;
        circle->setBoxStyle(cs);
        circle->setPadsBorder(true);
        circle->setPadding(6);
        circle->setObjectName(QStringLiteral("tour-card-icon-") + t.id);
        top->add(circle);
    }
    top->addStretch();
    top->add(new FitBox(FitBox::Fit::ScaleDown, makeTourStatusChip(t)));
    col->add(top);
    auto* name = kitText(t.name, AppText::display(compact ? 18 : 20, {.height = 1.1, .weight = 900}),
                         compact ? 1 : 2);
    name->setObjectName(QStringLiteral("tour-card-name-") + t.id);
    col->add(name);
    col->add(line(t.typeLabel(), 13, body, 700));
    const QStringList lines = tourCardLines(t);
    for (int i = 0; i < lines.size(); ++i) {
        const bool first = i == 0 && (t.status == TourStatus::registration || t.status == TourStatus::running);
        if (t.status == TourStatus::finished && t.champion && i == 0) {
            auto* box = new DecoratedBox(line(QString::fromUtf8("🏆 ") + lines[i], 13, ink, 800));
            BoxStyle bs;
            bs.fill = QColor::fromRgba(yellow);
            bs.borderColor = QColor::fromRgba(ink);
            bs.borderWidth = 2;
            bs.radius = 14;
            box->setBoxStyle(bs);
            box->setPadsBorder(true);
            box->setPadding(QMarginsF(10, 4, 10, 4));
            box->setObjectName(QStringLiteral("tour-card-champion-") + t.id);
            col->add(box);
            continue;
        }
        col->add(line(lines[i], first ? 13 : 12, first ? body : muted, first ? 600 : 700));
    }
    if (t.status == TourStatus::registration) {
        auto* counts = new Row;
        counts->add(line(QStringLiteral("Бүртгүүлсэн"), 12, muted, 700));
        counts->addStretch();
        auto* count = line(QStringLiteral("%1 / %2").arg(t.participantCount).arg(t.maxPlayers), 12, ink, 900);
        count->setObjectName(QStringLiteral("tour-card-count-") + t.id);
        counts->add(count);
        col->add(counts);
        auto* bar = new ProgressBar(tourCardProgress(t), yellow, 10);
        bar->setObjectName(QStringLiteral("tour-card-bar-") + t.id);
        col->add(bar);
    }
    col->addStretch();
    const TourCardButton look = tourCardButton(t, myId);
    auto* button = makeTourButton(look.key, look.label, look.registers ? onRegister : onOpen, look.fill,
                                  look.text, compact ? 38 : 46, 14);
    col->add(button);

    auto* card = new PaperCard(col, std::move(onOpen));
    card->setRadius(24);
    card->setBorderWidth(2.5);
    card->setShadowOffset({0, 6});
    card->setColor(0xFFFFFFFF);
    card->setPadding(QMarginsF(16, compact ? 10 : 14, 16, compact ? 10 : 14));
    card->setObjectName(QStringLiteral("tour-card-") + t.id);
    card->setProperty("compact", compact);
    return card;
}

}  // namespace zirvel
