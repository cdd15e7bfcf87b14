#include "app/features/race/race_board_view.h"

#include "app/core/content/content_image.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/app/random.h"
#include "platform/time/curves.h"
#include "platform/time/ticker.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/unicode.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kInk = AppColors::ink;

void drawCentred(QPainter& p, const QString& text, const zirvel::TextStyle& style, QPointF centre,
                 quint32 color)
{
    const TextBox box(text, style.toUi(Qt::AlignCenter));
    const QSizeF s = box.size();
    box.paint(&p, centre - QPointF(s.width() / 2, s.height() / 2), QColor::fromRgba(color));
}

QColor over(quint32 color, double alpha)
{
    const QColor c = QColor::fromRgba(color);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

void softShadowCircle(QPainter& p, QPointF c, double r, double alpha, double dy)
{
    QColor s = QColor::fromRgba(kInk);
    s.setAlphaF(alpha * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(s);
    p.drawEllipse(c + QPointF(0, dy), r, r);
}

}  // namespace

void paintRaceRoad(QPainter& p, const RaceBoardMetrics& m, RaceTheme theme)
{
    const QPainterPath road = raceRoadPath(m);
    if (road.isEmpty())
        return;
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor edge = QColor::fromRgba(kInk);
    edge.setAlphaF(theme == RaceTheme::space ? 0.55 : 0.28);
    p.setPen(QPen(edge, 58, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(road);
    p.setPen(QPen(theme.track(), 50, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(road);
    QColor dash(255, 255, 255);
    dash.setAlphaF(0.7);
    p.setPen(QPen(dash, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const PathMeasure measure(road);
    for (const PathMeasure::Contour& contour : measure.contours())
        for (double a : raceDashStarts(contour.length()))
            p.drawPath(contour.extract(a, a + kRaceDashLength));
    p.restore();
}

void paintRaceTileIcon(QPainter& p, RaceTileType type, const QRectF& box)
{
    // The tile pictures are not shipped; the emoji stands in for them.
    if (const auto emoji = type.emoji())
        drawCentred(p, tr(*emoji), AppText::body(0.75 * box.width()), box.center(), kInk);
}

void paintRaceBoardStill(QPainter& p, const RaceBoardMetrics& m, const QList<RaceTile>& tiles,
                         RaceTheme theme)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setOpacity(0.18);
    for (const RaceDecoration& d : raceDecorations(theme, m.width, m.height)) {
        const TextBox box(d.emoji, AppText::body(34).toUi());
        box.paint(&p, d.topLeft, QColor::fromRgba(kInk));
    }
    p.restore();
    paintRaceRoad(p, m, theme);

    const zirvel::TextStyle number = AppText::display(13, {.color = AppColors::muted, .weight = 800});
    for (int i = 0; i < m.n && i < tiles.size(); ++i) {
        const RaceTileType type = tiles[i].type;
        const QPointF c = m.points[i];
        const bool finish = type == RaceTileType::finish;
        const bool normal = type == RaceTileType::normal;
        const double r = finish ? 28 : 22;
        softShadowCircle(p, c, r, 0.25, 3);
        QColor fill;
        QColor border = QColor::fromRgba(kInk);
        double width = 2;
        if (finish) {
            fill = QColor::fromRgba(AppColors::yellow);
            width = 3;
        } else if (!normal) {
            fill = over(type.color().rgba(), 0.3);
            border = type.color();
            width = 3;
        } else {
            fill = QColor(255, 255, 255);
            fill.setAlphaF(theme == RaceTheme::space ? 0.88 : 0.72);
        }
        p.setPen(QPen(border, width));
        p.setBrush(fill);
        p.drawEllipse(c, r - width / 2, r - width / 2);
        if (normal) {
            drawCentred(p, QString::number(i + 1), number, c, AppColors::muted);
        } else {
            const double s = finish ? 30 : 26;
            paintRaceTileIcon(p, type, QRectF(c - QPointF(s / 2, s / 2), QSizeF(s, s)));
        }
    }

    if (!m.points.empty()) {
        const zirvel::TextStyle style = AppText::body(10, {.letterSpacing = 1.5, .weight = 800});
        const QString text = tr(QStringLiteral("СТАРТ"));
        const TextBox box(text, style.toUi());
        const QSizeF s = box.size() + QSizeF(16, 8);
        const double top = std::clamp(m.points[0].y() + 30, 0.0, std::max(0.0, m.height - 26));
        const QRectF pill(QPointF(m.points[0].x() - 34, top), s);
        p.setPen(QPen(QColor::fromRgba(kInk), 2));
        p.setBrush(QColor::fromRgba(AppColors::yellow));
        p.drawRoundedRect(pill, s.height() / 2, s.height() / 2);
        box.paint(&p, pill.topLeft() + QPointF(8, 4), QColor::fromRgba(kInk));
    }
}

// ---- The canvas: the still image, scaled ----

class RaceBoardView::Canvas : public QGraphicsWidget {
public:
    using QGraphicsWidget::QGraphicsWidget;

    void set(const RaceBoardMetrics& m, const QList<RaceTile>& tiles, RaceTheme theme, double scale)
    {
        QList<int> types;
        for (const RaceTile& t : tiles)
            types.append(int(t.type));
        const bool same = m_image.isNull() == false && m.n == m_n && m.height == m_h
                          && theme == m_theme && scale == m_scale && types == m_types;
        setMinimumSize(QSizeF(m.width * scale, m.height * scale));
        setPreferredSize(minimumSize());
        setMaximumSize(minimumSize());
        if (same)
            return;
        m_n = m.n;
        m_h = m.height;
        m_theme = theme;
        m_scale = scale;
        m_types = types;
        const qreal dpr = 1;
        m_image = QImage(QSize(int(std::ceil(m.width * scale)), int(std::ceil(m.height * scale))),
                         QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(dpr);
        m_image.fill(Qt::transparent);
        QPainter p(&m_image);
        p.scale(scale, scale);
        paintRaceBoardStill(p, m, tiles, theme);
        ++m_builds;
        update();
    }
    int builds() const { return m_builds; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_image.isNull())
            painter->drawImage(QPointF(0, 0), m_image);
    }

private:
    QImage m_image;
    int m_n = -1;
    double m_h = -1;
    RaceTheme m_theme = RaceTheme::lab;
    double m_scale = 0;
    QList<int> m_types;
    int m_builds = 0;
};

// ---- A token ----

class RaceBoardView::Token : public QGraphicsWidget {
public:
    Token(QGraphicsItem* parent, std::shared_ptr<bool> alive)
        : QGraphicsWidget(parent)
        , m_alive(std::move(alive))
        , m_pulse([this](platform::time::Micros elapsed) { pulse(elapsed); })
    {
        m_index.setDuration(std::chrono::milliseconds(700));
        m_index.setCurve(platform::time::curves::easeInOutCubic);
        m_index.onValue([this](const double&) { place(); });
        setZValue(2);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void set(const RacePlayer& player, int index, QPointF offset, bool mine, bool turn,
             const RaceBoardMetrics* metrics, double scale)
    {
        m_metrics = metrics;
        m_scale = scale;
        m_offset = offset;
        m_color = racePlayerColor(index);
        m_mine = mine;
        m_face = tourInitialOf(player.name);
        setOpacity(player.connected ? 1.0 : 0.45);
        const double target = player.pos - 1;
        if (!m_placed) {
            m_placed = true;
            m_index.jumpTo(target);
        } else if (target != m_index.target()) {
            m_index.animateTo(target);
        }
        if (turn != m_turn) {
            m_turn = turn;
            if (turn)
                m_pulse.start();
            else {
                m_pulse.stop();
                m_pulseValue = 1;
            }
        }
        resize(QSizeF(48, 48) * scale);
        place();
        update();
    }
    double index() const { return m_index.value(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QPainter& p = *painter;
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.scale(m_scale, m_scale);
        // The token's 32-unit body sits at (8, 8) inside its 48-unit box; the pulse scales it
        // about its centre.
        p.translate(24, 24);
        p.scale(m_pulseValue, m_pulseValue);
        softShadowCircle(p, QPointF(0, 0), 16, 0.45, 3);
        p.setPen(m_mine ? QPen(Qt::white, 3) : QPen(QColor::fromRgba(kInk), 2));
        p.setBrush(m_color);
        p.drawEllipse(QPointF(0, 0), 15, 15);
        drawCentred(p, m_face, AppText::display(14, {.color = AppColors::white, .weight = 900}),
                    QPointF(0, 0), AppColors::white);
        p.restore();
    }

private:
    static QString tourInitialOf(const QString& name) { return initialOf(name); }

    void place()
    {
        if (!m_metrics)
            return;
        const QPointF c = m_metrics->pointAt(m_index.value());
        // The body's left edge at c.x − 15 + dx and its top at c.y − 35 + dy.
        setPos((QPointF(c.x() - 15 + m_offset.x() - 8, c.y() - 35 + m_offset.y() - 8)) * m_scale);
    }

    void pulse(platform::time::Micros elapsed)
    {
        const double t = std::fmod(elapsed / 900000.0, 2.0);
        const double k = t < 1 ? t : 2 - t;
        m_pulseValue = 0.92 + 0.2 * platform::time::curves::easeInOut(k);
        update();
    }

    std::shared_ptr<bool> m_alive;
    const RaceBoardMetrics* m_metrics = nullptr;
    double m_scale = 1;
    QPointF m_offset;
    QColor m_color;
    bool m_mine = false;
    bool m_turn = false;
    bool m_placed = false;
    QString m_face;
    platform::ui::Tween<double> m_index;
    platform::time::Ticker m_pulse;
    double m_pulseValue = 1;
};

// ---- The view ----

RaceBoardView::RaceBoardView(QGraphicsItem* parent)
    : ScrollView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("race-board"));
    setBounce(true);
    setScrollBarPolicy(ScrollBarPolicy::AlwaysOff);
    m_canvas = new Canvas;
    m_canvas->setObjectName(QStringLiteral("race-board-canvas"));
    setContent(m_canvas);
}

RaceBoardView::~RaceBoardView()
{
    *m_alive = false;
}

int RaceBoardView::stillBuilds() const
{
    return m_canvas->builds();
}

void RaceBoardView::setInput(const RaceBoardInput& input)
{
    m_input = input;
    relayout();
}

void RaceBoardView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    if (event->oldSize() != event->newSize())
        relayout();
}

void RaceBoardView::relayout()
{
    const QSizeF avail = size();
    setVisible(!m_input.tiles.isEmpty());
    if (m_input.tiles.isEmpty() || avail.height() <= 0)
        return;
    m_scale = raceBoardScale(avail.height());
    const double h = avail.height() / m_scale;
    if (m_metrics.n != m_input.tiles.size() || m_metrics.height != h)
        m_metrics = RaceBoardMetrics::of(int(m_input.tiles.size()), h);
    m_canvas->set(m_metrics, m_input.tiles, m_input.theme, m_scale);
    updateGeometry();

    // One token per player who has not left, in player order (a later one on top).
    std::vector<int> shown;
    for (int i = 0; i < m_input.players.size(); ++i)
        if (!m_input.players[i].left)
            shown.push_back(i);
    while (m_tokens.size() > shown.size()) {
        delete m_tokens.back();
        m_tokens.pop_back();
    }
    while (m_tokens.size() < shown.size())
        m_tokens.push_back(new Token(m_canvas, m_alive));
    for (size_t k = 0; k < shown.size(); ++k) {
        const int i = shown[k];
        const RacePlayer& player = m_input.players[i];
        m_tokens[k]->setZValue(2 + k);
        m_tokens[k]->set(player, i, raceStackOffset(m_input.players, i).value_or(QPointF()),
                         m_input.myId && player.id == *m_input.myId,
                         m_input.turnUserId && player.id == *m_input.turnUserId, &m_metrics,
                         m_scale);
    }

    if (const auto target = m_autoScroll.onLayout(m_metrics, m_input.focusPos, m_scale, avail.width())) {
        const std::weak_ptr<bool> alive = m_alive;
        const double to = *target;
        platform::time::afterNextFrame([this, alive, to] {
            if (alive.expired() || !isVisible())
                return;
            animateTo(to, 600, platform::time::curves::easeInOutCubic);
        });
    }
}

// ---- Background ----

RaceThemeBackground::RaceThemeBackground(RaceTheme theme, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_theme(theme)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(QGraphicsItem::ItemStacksBehindParent, false);
}

void RaceThemeBackground::setTheme(RaceTheme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    update();
}

void RaceThemeBackground::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, m_theme.top());
    g.setColorAt(1, m_theme.bottom());
    painter->fillRect(r, g);
    if (m_theme == RaceTheme::space) {
        // The same 90 stars on every paint.
        platform::app::SeededRandom random(7);
        QColor star(255, 255, 255);
        star.setAlphaF(0.7);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(star);
        for (int i = 0; i < 90; ++i) {
            const double x = random.nextDouble() * r.width();
            const double y = random.nextDouble() * r.height();
            const double radius = 0.4 + 1.6 * random.nextDouble();
            painter->drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

}  // namespace zirvel
