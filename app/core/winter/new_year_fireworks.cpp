#include "app/core/winter/new_year_fireworks.h"

#include "app/core/theme/app_theme.h"
#include "app/core/winter/winter_theme.h"
#include "platform/media/reduce_motion.h"
#include "platform/storage/preferences.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace zirvel {

namespace {

constexpr double showSeconds = 3.6;

struct Burst {
    double x, y;
    quint32 colour;
    double delay;
};
constexpr Burst bursts[] = {
    {0.17, 0.33, 0xFFFF5B4F, 0.0},  {0.5, 0.25, 0xFFFFD166, 0.45}, {0.83, 0.34, 0xFF5BB4FF, 0.9},
    {0.33, 0.66, 0xFFE95A8F, 1.35}, {0.68, 0.63, 0xFF3DD68C, 1.8},
};

double ramp(double f, double a, double b)
{
    return std::clamp((f - a) / (b - a), 0.0, 1.0);
}

}  // namespace

const QString NewYearFireworks::prefsKey = QStringLiteral("new_year_fireworks_day_v1");

std::function<QDateTime()>& NewYearFireworks::now()
{
    static std::function<QDateTime()> clock = [] { return platform::time::now().toLocalTime(); };
    return clock;
}

bool NewYearFireworks::isNewYearDay(const QDateTime& localTime)
{
    const QDate day = localTime.date();
    return (day.month() == 12 && day.day() == 31) || (day.month() == 1 && day.day() == 1);
}

QString NewYearFireworks::dayKey(const QDate& day)
{
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

NewYearFireworks::NewYearFireworks(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(ItemHasNoContents, true);
    const auto again = [this](const auto&) { check(); };
    m_subs.push_back(WinterTheme::enabled().listen(again));
    m_subs.push_back(WinterTheme::newYear().listen(again));
    m_subs.push_back(WinterTheme::userOn().listen(again));
    m_subs.push_back(platform::media::reduceMotionSetting().listen(again));
    // A parent given here is not reported through itemChange.
    platform::time::defer([self = QPointer(this)] {
        if (self)
            self->check();
    });
}

NewYearFireworks::~NewYearFireworks() = default;

QVariant NewYearFireworks::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged || change == ItemParentHasChanged)
        platform::time::defer([self = QPointer(this)] {
            if (self)
                self->check();
        });
    return QGraphicsWidget::itemChange(change, value);
}

void NewYearFireworks::setRouteCurrent(bool current)
{
    m_routeCurrent = current;
    check();
}

void NewYearFireworks::check()
{
    if (m_started || !scene())
        return;
    if (!WinterScope::newYearOn(this) || platform::media::reduceMotion() || !m_routeCurrent)
        return;
    m_started = true;
    start();
}

QCoro::Task<void> NewYearFireworks::start()
{
    QPointer<NewYearFireworks> self(this);
    const QDateTime today = now()();
    if (!isNewYearDay(today))
        co_return;
    const QString key = dayKey(today.date());
    try {
        auto& prefs = platform::storage::preferences();
        const auto last = co_await prefs.getString(prefsKey);
        if (last && *last == key)
            co_return;
        co_await prefs.setString(prefsKey, key);
    } catch (const std::exception&) {
        // Unrecorded, the show may play again on the next visit today.
    }
    if (!self)
        co_return;
    m_controller =
        std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(3600));
    m_controller->addListener([this] { update(); });
    m_controller->addStatusListener([this](platform::time::AnimationStatus status) {
        if (status == platform::time::AnimationStatus::Completed) {
            m_visible = false;
            setFlag(ItemHasNoContents, true);
            update();
        }
    });
    m_visible = true;
    setFlag(ItemHasNoContents, false);
    m_controller->forward(0.0);
}

double NewYearFireworks::showTime() const
{
    return m_controller ? m_controller->value() * showSeconds : 0;
}

void NewYearFireworks::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_visible || !m_controller)
        return;
    paintFireworks(*painter, size(), showTime());
}

void paintFireworks(QPainter& painter, QSizeF size, double seconds)
{
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double s = std::clamp(std::min(w, h) / 393.0, 1.0, 1.5);
    const double radius = 44 * s;
    const QColor ink = QColor::fromRgba(AppColors::ink);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        const Burst& b = bursts[i];
        const double f = (seconds - b.delay) / showSeconds;
        if (f <= 0 || f >= 0.48)
            continue;
        const double alpha = f < 0.04 ? f / 0.04 : 1 - ramp(f, 0.3, 0.48);
        const double g = f < 0.2 ? 0.15 + 0.85 * f / 0.2 : 1 + 0.12 * ramp(f, 0.2, 0.48);
        const double rho = i % 2 == 0 ? radius : 0.82 * radius;
        const QPointF c(b.x * w, b.y * h);
        QPainterPath rays, dots;
        for (int j = 0; j < 12; ++j) {
            const double theta = j * M_PI / 6 + 0.2 * i;
            const QPointF v(std::cos(theta) * rho * g, std::sin(theta) * rho * g);
            rays.moveTo(c + 0.34 * v);
            rays.lineTo(c + 0.8 * v);
            dots.addEllipse(c + v, 2.6 * s * g, 2.6 * s * g);
        }
        const double l = 7 * s * g, m = 2.2 * s * g;
        QPainterPath star;
        star.addPolygon(QPolygonF({{c.x(), c.y() - l},
                                   {c.x() + m, c.y() - m},
                                   {c.x() + l, c.y()},
                                   {c.x() + m, c.y() + m},
                                   {c.x(), c.y() + l},
                                   {c.x() - m, c.y() + m},
                                   {c.x() - l, c.y()},
                                   {c.x() - m, c.y() - m}}));
        star.closeSubpath();
        const QColor colour = QColor::fromRgba(b.colour);
        const auto pen = [](const QColor& colour, double width) {
            QPen p(colour, width);
            p.setCapStyle(Qt::RoundCap);
            p.setJoinStyle(Qt::RoundJoin);
            return p;
        };
        painter.setOpacity(alpha);
        painter.strokePath(rays, pen(ink, 5.6 * s * g));
        painter.strokePath(rays, pen(colour, 3.2 * s * g));
        painter.fillPath(dots, colour);
        painter.strokePath(dots, pen(ink, 1.4 * s));
        painter.fillPath(star, Qt::white);
        painter.strokePath(star, pen(ink, 1.4 * s));
    }
    painter.restore();
}

}  // namespace zirvel
