#include "app/features/activities/content/colour/ph_ladder.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;

QColor ink(double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

// Grows a tap target about its centre while it is the pick.
class Growing : public GestureArea {
public:
    explicit Growing(QGraphicsItem* parent)
        : GestureArea(parent)
    {
        setFlag(ItemHasNoContents, false);
        m_grow.onChanged([this] { setScale(m_grow.value()); });
    }
    void setPicked(bool picked)
    {
        const double target = picked ? 1.1 : 1.0;
        if (target != m_target)
            m_grow.animateTo(target);
        m_target = target;
    }
    double target() const { return m_target; }
    // The point that stays put while it grows; the centre unless one is given.
    void setAnchor(QPointF anchor)
    {
        m_anchor = anchor;
        setTransformOriginPoint(anchor);
    }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        GestureArea::resizeEvent(event);
        setTransformOriginPoint(m_anchor.value_or(rect().center()));
    }

private:
    double m_target = 1.0;
    std::optional<QPointF> m_anchor;
    AnimatedValue<double> m_grow{1.0, std::chrono::milliseconds(260),
                                 platform::time::curves::easeOutBack};
};

}  // namespace

// The green tick on the corner of a viewed cell's box.
class PhTick : public QGraphicsWidget {
public:
    static constexpr double kRadius = 9;

    explicit PhTick(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setFlag(ItemHasNoContents, false);
        setAcceptedMouseButtons(Qt::NoButton);
        resize(2 * kRadius + 2, 2 * kRadius + 2);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF c = rect().center();
        painter->setPen(QPen(ink(), 1.6));
        painter->setBrush(QColor::fromRgba(0xFF1A936F));
        painter->drawEllipse(c, kRadius, kRadius);
        QPainterPath tick;
        tick.moveTo(c + QPointF(-4, 0.2));
        tick.lineTo(c + QPointF(-1.2, 3));
        tick.lineTo(c + QPointF(4, -2.8));
        painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
};

class PhCellView : public Growing {
public:
    PhCellView(PhLadder* game, int ph, QGraphicsItem* parent)
        : Growing(parent)
        , m_ph(ph)
    {
        setObjectName(QStringLiteral("ph-cell/%1").arg(ph));
        m_number = new FitText(QString::number(ph),
                               AppText::display(22, {.color = 0xFFFFFFFFu, .weight = 900}), this);
        m_number->setTextAlign(Qt::AlignCenter);
        m_number->setMinFontSize(6);
        m_tick = new PhTick(this);
        m_tick->setObjectName(QStringLiteral("ph-tick/%1").arg(ph));
        m_tick->setVisible(false);
        setOnTap([game, ph] { game->pick(ph); });
    }
    void setLook(double boxWidth, bool viewed)
    {
        m_boxWidth = boxWidth;
        m_number->setGeometry(box().adjusted(3, 3, -3, -3));
        // On the box's top right corner, a little out of it.
        const QRectF b = box();
        const QSizeF tick = m_tick->size();
        m_tick->setPos(b.right() + 4 - tick.width() + 1, b.top() - 6 - 1);
        m_tick->setVisible(viewed);
        update();
    }
    QRectF box() const
    {
        const QRectF r = rect();
        return {r.center().x() - m_boxWidth / 2, r.top(), m_boxWidth, r.height()};
    }
    QRectF boundingRect() const override { return rect().adjusted(-2, -2, 2, 2); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF b = box();
        painter->setPen(QPen(ink(), 2));
        painter->setBrush(QColor::fromRgba(PhLadderModel::cellColour(m_ph)));
        painter->drawRoundedRect(b.adjusted(1, 1, -1, -1), 10, 10);
    }

private:
    int m_ph;
    double m_boxWidth = 36;
    FitText* m_number;
    PhTick* m_tick;
};

class PhBlockView : public Growing {
public:
    PhBlockView(PhLadder* game, int ph, QGraphicsItem* parent)
        : Growing(parent)
        , m_ph(ph)
    {
        setObjectName(QStringLiteral("ph-item/%1").arg(ph));
        setFlag(ItemHasNoContents, true);
        const PhProduct& product = PhLadderModel::products()[ph];
        m_icon = new EmojiIcon(product.icon, 38, std::nullopt, this);
        m_name = new FitText(product.name,
                             AppText::body(9.5, {.color = AppColors::ink, .weight = 800}), this);
        m_name->setObjectName(QStringLiteral("ph-name/%1").arg(ph));
        m_name->setTextAlign(Qt::AlignHCenter | Qt::AlignTop);
        m_name->setMaxLines(2);
        m_name->setMinFontSize(6.5);
        // A long name shrinks rather than breaking inside a word («Аккумуляторн|ая»).
        m_name->setWholeWords(true);
        setOnTap([game, ph] { game->pick(ph); });
    }
    void layOut(const PhLadderLayout& l)
    {
        // Icon, gap, name; shrunk together when the row is lower than they are.
        const double natural = l.G + 2 + l.L;
        const double k = std::min(1.0, l.P / natural);
        const double g = l.G * k;
        const double height = natural * k;
        const double top = m_ph % 2 == 0 ? l.P - height : 0;
        m_icon->setScale(g / 38);
        m_icon->setPos(std::clamp(l.columnIn(m_ph) - g / 2, 0.0, size().width() - g), top);
        m_name->setGeometry(QRectF(0, top + g + 2 * k, size().width(), l.L * k));
        setAnchor(l.blockAnchor(m_ph));
    }

private:
    int m_ph;
    EmojiIcon* m_icon;
    FitText* m_name;
};

class PhZoneLabel : public QGraphicsWidget {
public:
    PhZoneLabel(const QString& text, quint32 colour)
        : m_colour(colour)
    {
        setFlag(ItemHasNoContents, false);
        m_text = new FitText(text, AppText::body(12, {.color = colour, .weight = 900}), this);
        m_text->setTextAlign(Qt::AlignCenter);
    }
    double naturalWidth() const
    {
        return m_text->effectiveSizeHint(Qt::PreferredSize).width() + 22;
    }
    void resizeEvent(QGraphicsSceneResizeEvent*) override
    {
        m_text->setGeometry(rect().adjusted(11, 0, -11, 0));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor c = QColor::fromRgba(m_colour);
        // The colour at 16 % over white at 70 %.
        QColor fill =
            QColor::fromRgbF(float(0.16 * c.redF() + 0.84), float(0.16 * c.greenF() + 0.84),
                             float(0.16 * c.blueF() + 0.84), float(0.16 + 0.84 * 0.7));
        painter->setPen(QPen(c, 2));
        painter->setBrush(fill);
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

private:
    quint32 m_colour;
    FitText* m_text;
};

class PhCaption : public QGraphicsWidget {
public:
    PhCaption()
    {
        setObjectName(QStringLiteral("ph-caption"));
        setFlag(ItemHasNoContents, false);
        m_text = new FitText({}, AppText::body(12, {.color = kGrey, .weight = 700}), this);
        m_text->setTextAlign(Qt::AlignCenter);
        m_text->setMaxLines(2);
        m_text->setMinFontSize(7);
    }
    void show(const QString& text, bool card)
    {
        m_card = card;
        m_text->setText(text);
        m_text->setStyle(AppText::body(
            12, {.color = card ? AppColors::ink : kGrey, .weight = card ? 800 : 700}));
        resizeEvent(nullptr);
        update();
    }
    QString text() const { return m_text->text(); }
    QRectF cardRect() const
    {
        const double w = std::min(640.0, size().width());
        return {(size().width() - w) / 2, 0, w, size().height()};
    }
    void resizeEvent(QGraphicsSceneResizeEvent*) override
    {
        m_text->setGeometry(m_card ? cardRect().adjusted(14, 4, -14, -4) : rect());
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_card)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink(), 2));
        QColor white(Qt::white);
        white.setAlphaF(0.85);
        painter->setBrush(white);
        painter->drawRoundedRect(cardRect().adjusted(1, 1, -1, -1), 16, 16);
    }

private:
    bool m_card = false;
    FitText* m_text;
};

PhLadder::PhLadder(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("ph-ladder"), std::move(opening), parent)
{
    m_zones = {new PhZoneLabel(QStringLiteral("ХҮЧИЛЛЭГ ←"), 0xFFD94B3D),
               new PhZoneLabel(QStringLiteral("СААРМАГ"), 0xFF1A936F),
               new PhZoneLabel(QStringLiteral("→ ШҮЛТЛЭГ"), 0xFF3D84C6)};
    for (PhZoneLabel* zone : m_zones)
        zone->setParentItem(this);
    m_ladder = new QGraphicsWidget(this);
    m_ladder->setObjectName(QStringLiteral("ph-ladder-cells"));
    for (int i = 0; i < PhLadderModel::kCells; ++i) {
        m_cells[size_t(i)] = new PhCellView(this, i, m_ladder);
        m_blocks[size_t(i)] = new PhBlockView(this, i, m_ladder);
    }
    m_caption = new PhCaption;
    m_caption->setParentItem(this);
    m_progress = new FitText({}, AppText::body(10.5, {.color = kGrey, .weight = 800}));
    m_progress->setTextAlign(Qt::AlignCenter);
    adopt(m_progress);

    adoptBanner(new ActivityFeedbackBanner(
                    FeedbackState::none, m_successLabel, ActivityFeedbackBanner::defaultWrongText(),
                    QStringLiteral("Дор хаяж 5 бүтээгдэхүүн дээр дараарай 👆")),
                QStringLiteral("ph-done"));
    refresh();
}

QString PhLadder::captionShown() const
{
    return m_caption->text();
}

QString PhLadder::progressShown() const
{
    return m_progress->text();
}

double PhLadder::cellScale(int ph) const
{
    return m_cells[size_t(ph)]->target();
}

double PhLadder::blockScale(int ph) const
{
    return m_blocks[size_t(ph)]->target();
}

void PhLadder::arrange(const QRectF& content)
{
    const ColourLabFrame frame = this->frame();
    const QRectF area = frame.arrange(content);
    // The body: centred in its area, at most 1140 × 440.
    const QSizeF bodySize(std::min(1140.0, area.width()), std::min(440.0, area.height()));
    const QRectF body(area.center() - QPointF(bodySize.width() / 2, bodySize.height() / 2),
                      bodySize);
    frame.placeBanner(content);
    const double t = TextScale::at(this);
    m_layout = PhLadderModel::layoutFor(bodySize, t);
    const QSizeF ladder = m_layout.ladder();
    const double ladderLeft = body.left() + (body.width() - ladder.width()) / 2;

    double y = body.top();
    const double zoneHeight = 1.4 * 12 * t + 8;
    const double third = ladder.width() / 3;
    for (int i = 0; i < 3; ++i) {
        PhZoneLabel* zone = m_zones[size_t(i)];
        const double zw = std::min(zone->naturalWidth(), third);
        const double zx = i == 0   ? ladderLeft
                          : i == 1 ? ladderLeft + third + (third - zw) / 2
                                   : ladderLeft + 3 * third - zw;
        zone->setGeometry(QRectF(zx, y, zw, zoneHeight));
    }
    y += zoneHeight + 4 + 12;
    m_ladder->setGeometry(QRectF(QPointF(ladderLeft, y), ladder));
    for (int i = 0; i < PhLadderModel::kCells; ++i) {
        m_cells[size_t(i)]->setGeometry(m_layout.cell(i));
        m_blocks[size_t(i)]->setGeometry(m_layout.block(i));
        m_blocks[size_t(i)]->layOut(m_layout);
    }
    y += ladder.height() + 12 + 6;
    const double captionHeight = 1.4 * 14 * t + 24;
    const double progressHeight = 1.4 * 10.5 * t;
    const double rest = std::max(0.0, body.bottom() - y);
    y += std::max(0.0, (rest - captionHeight - 4 - progressHeight) / 2);
    m_caption->setGeometry(QRectF(body.left(), y, body.width(), captionHeight));
    y += captionHeight + 4;
    place(m_progress, QRectF(body.left(), y, body.width(), progressHeight));

    refresh();
}

void PhLadder::pick(int ph)
{
    m_model.pick(ph);
    refresh();
}

void PhLadder::pressDone()
{
    m_cycle.pressStandard(m_model.examScore(), PhLadderModel::kEnough, m_model.explored(),
                          FeedbackState::info);
}

void PhLadder::refresh()
{
    for (int i = 0; i < PhLadderModel::kCells; ++i) {
        const bool picked = m_model.selected() == i;
        m_cells[size_t(i)]->setPicked(picked);
        m_cells[size_t(i)]->setLook(m_layout.F, m_model.viewed().contains(i));
        m_blocks[size_t(i)]->setPicked(picked);
    }
    m_caption->show(m_model.caption(), m_model.selected() >= 0);
    m_progress->setText(m_model.progress());
}

void registerPhLadderKind()
{
    registerColourLab<PhLadder>(QStringLiteral("ph_ladder"));
}

}  // namespace zirvel
