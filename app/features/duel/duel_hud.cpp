#include "app/features/duel/duel_hud.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/duel_clock.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/features/duel/duel_view_parts.h"
#include "app/state/duel/duel_mode_offer.h"
#include "platform/media/haptics.h"
#include "platform/media/reduce_motion.h"
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/view/layer_link.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace platform::ui;
using namespace duel_parts;
using platform::time::AnimationController;
namespace curves = platform::time::curves;

// The time bar: a white outlined track filled from the left, yellow, or red pulsing toward light
// red in danger; while urgent the track glows red with the pulse.
class DuelHudTimeBar : public LayoutBox {
public:
    DuelHudTimeBar()
    {
        setObjectName(QStringLiteral("duel-hud-bar"));
    }
    void set(const DuelTimeBar& bar, double pulse)
    {
        if (bar.fraction == m_bar.fraction && bar.danger == m_bar.danger
            && bar.glow == m_bar.glow && bar.pulseMs == m_bar.pulseMs && pulse == m_pulse)
            return;
        m_bar = bar;
        m_pulse = pulse;
        update();
    }
    QColor fill() const { return duelTimeBarFill(m_bar, m_pulse); }
    double blend() const
    {
        return m_bar.pulseMs > 0 ? (1.0 - std::cos(2.0 * std::numbers::pi * m_pulse)) / 2.0 : 0.0;
    }
    double glowOpacity() const { return m_bar.glow ? 0.3 * blend() : 0.0; }
    double fraction() const { return m_bar.fraction; }

    QRectF boundingRect() const override { return rect().adjusted(-6, -6, 6, 6); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF track = rect().adjusted(1.25, 1.25, -1.25, -1.25);
        if (const double glow = glowOpacity(); glow > 0) {
            const double spread = 5 * blend();
            QColor red = QColor::fromRgba(AppColors::red);
            red.setAlphaF(glow);
            p->setPen(Qt::NoPen);
            p->setBrush(red);
            p->drawRoundedRect(track.adjusted(-spread, -spread, spread, spread), 7 + spread,
                               7 + spread);
        }
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
        p->drawRoundedRect(track, 7, 7);
        QPainterPath clip;
        clip.addRoundedRect(track, 7, 7);
        p->save();
        p->setClipPath(clip);
        p->fillRect(QRectF(track.left(), track.top(), track.width() * m_bar.fraction,
                           track.height()),
                    fill());
        p->restore();
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(track, 7, 7);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 120, 12};
    }
    void arrange(const QRectF&) override {}

private:
    DuelTimeBar m_bar;
    double m_pulse = 0;
};

// The leader's crown: a yellow five-point outline over the pill's top-left corner.
class DuelCrown : public QGraphicsObject {
public:
    explicit DuelCrown(QGraphicsItem* parent)
        : QGraphicsObject(parent)
    {
        setObjectName(QStringLiteral("duel-hud-crown"));
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return QRectF(-2, -2, 28, 22); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        static const QPointF points[] = {{2, 16}, {4, 5}, {9, 10}, {12, 2},
                                         {15, 10}, {20, 5}, {22, 16}};
        p->setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor::fromRgba(AppColors::ink), 2);
        pen.setJoinStyle(Qt::RoundJoin);
        p->setPen(pen);
        p->setBrush(QColor::fromRgba(AppColors::yellow));
        p->drawPolygon(points, 7);
    }
    // c: the entrance (0..1); none hides it.
    void show(std::optional<double> c, bool mirrored)
    {
        if (isVisible() != c.has_value())
            setVisible(c.has_value());
        if (!c)
            return;
        const double v = std::clamp(*c, 0.0, 1.0);
        if (v == m_shown)
            return;
        m_shown = v;
        const double b = curves::easeOutBack(v);
        setPos(mirrored ? 2 : 4, -8);
        Motion m;
        m.tilt = -14;
        m.scaleX = m.scaleY = 0.4 + 0.6 * b;
        m.offset = QPointF(0, 8 * (1 - b));
        setMotion(this, m);
        setOpacity(v);
    }

private:
    double m_shown = -1;
};

// The ring of the opponent's activity: a halo of the pill's colour growing to 12 px as it fades.
class DuelPingGlow : public QGraphicsObject {
public:
    DuelPingGlow(QGraphicsWidget* pill, quint32 color)
        : QGraphicsObject(pill)
        , m_pill(pill)
        , m_color(color)
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        setVisible(false);
    }
    QRectF boundingRect() const override { return m_pill->rect().adjusted(-13, -13, 13, 13); }
    void pillResized() { prepareGeometryChange(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double spread = 12 * m_p;
        QColor c = QColor::fromRgba(m_color);
        c.setAlphaF(0.6 * (1 - m_p));
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawRoundedRect(m_pill->rect().adjusted(-spread, -spread, spread, spread), 22 + spread,
                           22 + spread);
    }
    void setProgress(double p)
    {
        p = std::clamp(p, 0.0, 1.0);
        if (p == m_p)
            return;
        m_p = p;
        // The bounding rect follows the pill's size, not the progress.
        if (isVisible() != (m_p < 1))
            setVisible(m_p < 1);
        update();
    }
    double progress() const { return m_p; }

private:
    QGraphicsWidget* m_pill;
    quint32 m_color;
    double m_p = 1;
};

namespace {

// One floating score change: a 120 × 150 box centred on the score badge, its chip rising from
// 25 px below the badge's centre, and on my gains the sparks around the badge.
class ScoreChip : public QGraphicsObject {
public:
    explicit ScoreChip(QGraphicsItem* parent, const QString& key)
        : QGraphicsObject(parent)
    {
        setObjectName(key);
        setAcceptedMouseButtons(Qt::NoButton);
        setVisible(false);
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 150); }
    void set(double x, int delta, quint32 color, bool sparks)
    {
        if (x == m_x && delta == m_delta && color == m_color && sparks == m_sparks)
            return;
        if (delta != m_delta || color != m_color || m_sprite.isNull())
            m_sprite = sprite(delta, color);
        m_x = x;
        m_delta = delta;
        m_color = color;
        m_sparks = sparks;
        update();
    }
    double x() const { return m_x; }
    int delta() const { return m_delta; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        if (m_sparks && m_delta > 0 && m_x < 0.625)
            paintSparks(p, QPointF(60, 75), m_x / 0.625);
        const DuelChipMotion m = duelChipMotion(m_x);
        if (m.opacity <= 0 || m_sprite.isNull())
            return;
        // The chip is drawn once per change of its number; each frame only places it.
        const QSizeF size = m_sprite.deviceIndependentSize();
        const QRectF chip(60 - size.width() / 2, 100 - 1, size.width(), size.height());
        p->save();
        p->setOpacity(m.opacity);
        p->translate(chip.center() + QPointF(0, m.dy));
        p->scale(m.scale, m.scale);
        p->translate(-chip.center());
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawImage(chip.topLeft(), m_sprite);
        p->restore();
    }

private:
    static void paintSparks(QPainter* p, QPointF centre, double t)
    {
        p->save();
        p->setPen(Qt::NoPen);
        p->setOpacity(std::clamp(1 - t, 0.0, 1.0));
        const double distance = 12 + 16 * curves::easeOut(t);
        const double radius = (1 - 0.6 * t) * 3.5;
        for (int k = 0; k < 6; ++k) {
            const double a = (k * 60.0 - 90.0) * std::numbers::pi / 180.0;
            p->setBrush(QColor::fromRgba(k % 2 == 0 ? AppColors::yellow : AppColors::orange));
            p->drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * distance, radius, radius);
        }
        p->restore();
    }

    // The chip with its outline, 26 px high, at twice the pixels for a sharp scale.
    static QImage sprite(int delta, quint32 color)
    {
        static const QFont font = AppText::display(15, {.weight = 900}).font();
        const QString text = duelDeltaText(delta);
        const double w = std::ceil(QFontMetricsF(font).horizontalAdvance(text) + 20);
        QImage image(QSize(int(w + 2) * 2, 28 * 2), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF chip(1, 1, w, 26);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p.setBrush(QColor::fromRgba(delta > 0 ? color : kDuelWrong));
        p.drawRoundedRect(chip, 13, 13);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(chip, Qt::AlignCenter, text);
        return image;
    }

    double m_x = 1;
    int m_delta = 0;
    quint32 m_color = 0;
    bool m_sparks = false;
    QImage m_sprite;
};

TextStyle clockStyle(bool danger)
{
    return AppText::body(13, {.color = danger ? AppColors::red : AppColors::ink, .weight = 900});
}

DuelTimeBar barOf(const DuelState& s, bool reduceMotion)
{
    return duelTimeBar(s.remaining, s.duration, s.phase == DuelPhase::playing, reduceMotion);
}

void setIfChanged(FitText* text, const QString& value)
{
    if (text->text() != value)
        text->setText(value);
}

}  // namespace

// The effects layer over the whole screen: the two floating score chips, placed on the score
// badges by layer links while they float. It takes no pointer input.
class DuelHudFx : public QGraphicsObject {
public:
    DuelHudFx()
    {
        setFlag(ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(1e5);
        mine = new ScoreChip(this, QStringLiteral("duel-fx-me"));
        theirs = new ScoreChip(this, QStringLiteral("duel-fx-opp"));
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    ScoreChip* mine = nullptr;
    ScoreChip* theirs = nullptr;
};

DuelHud::Pill DuelHud::makePill(const QString& key, const QString& name, int score,
                                quint32 color, bool bot, bool mirrored)
{
    Pill parts;
    auto* row = new Row;
    row->setSpacing(8);
    row->setCrossAlign(CrossAlign::Center);
    parts.score = centred(shown(QString::number(score),
                                AppText::display(17, {.color = AppColors::white, .weight = 900})));
    parts.badge = pill(new SizedBox(QSizeF(-1, -1), parts.score), color, 15, 2,
                       QMarginsF(8, 3, 8, 3));
    parts.badge->setMinimumSize(34, 30);
    // The badge swells by a transform: drawn once into an item-sized picture, each frame of the
    // swell only scales that picture instead of drawing the box and the number anew.
    parts.badge->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    parts.score->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    parts.badge->setObjectName(key + QStringLiteral("-score"));
    parts.name = shown(name, AppText::body(14, {.color = AppColors::ink, .weight = 800}));
    if (mirrored) {
        row->add(parts.badge);
        row->addFlex(parts.name);
        if (bot)
            row->add(kitText(QStringLiteral("бот"), AppText::body(11, {.color = AppColors::muted})));
    } else {
        row->addFlex(parts.name);
        row->add(parts.badge);
    }
    parts.box = pill(row, AppColors::white, 22, 2.5, QMarginsF(12, 4, 6, 4));
    parts.box->setObjectName(key);
    parts.crown = new DuelCrown(parts.box);
    parts.glow = new DuelPingGlow(parts.box, color);
    DuelPingGlow* glow = parts.glow;
    QObject::connect(parts.box, &QGraphicsWidget::geometryChanged, parts.box,
                     [glow] { glow->pillResized(); });
    return parts;
}

DuelHud::DuelHud(const DuelState& state, std::function<void()> onExit)
    : m_state(state)
    , m_reduceMotion(platform::media::reduceMotion())
{
    using std::chrono::milliseconds;
    setObjectName(QStringLiteral("duel-hud"));
    // The pulse starts at 0; the others rest finished at 1, so nothing shows until they run.
    m_flash = std::make_unique<AnimationController>(milliseconds(kDuelSlowPulseMs), 0);
    const auto done = [](int ms) { return std::make_unique<AnimationController>(milliseconds(ms), 1); };
    m_tick = done(350);
    m_meFx = done(kDuelScoreFxMs);
    m_oppFx = done(kDuelScoreFxMs);
    m_shake = done(320);
    m_ping = done(700);
    m_crown = done(400);

    auto* row = new Row;
    row->setSpacing(10);
    row->setCrossAlign(CrossAlign::Center);
    auto* exit = makeStickerIconButton(QString::fromUtf8("✕"), std::move(onExit),
                                       AppColors::red, AppColors::white, 38);
    exit->setObjectName(QStringLiteral("duel-exit"));
    row->add(exit);
    m_me = makePill(QStringLiteral("duel-hud-me"), zirvel::tr(QStringLiteral("Та")),
                    state.myScore, kDuelMeColor, false, false);
    row->addFlex(m_me.box, 0.7);

    auto* middle = new Column;
    middle->setSpacing(4);
    middle->setCrossAlign(CrossAlign::Stretch);
    auto* line = new Row;
    line->setSpacing(8);
    QString mode = state.mode ? zirvel::tr(state.mode->title()) : QString();
    if (const auto label = duelSubjectLabel(state.subject); state.mode && label)
        mode += QStringLiteral(" · ") + zirvel::tr(*label);
    m_mode = shown(mode, AppText::body(12.5, {.color = kDark, .weight = 800}));
    m_mode->setObjectName(QStringLiteral("duel-hud-mode"));
    line->addFlex(m_mode);
    const DuelTimeBar bar = barOf(state, m_reduceMotion);
    m_danger = bar.danger;
    m_clock = shown(duelClock(state.remaining), clockStyle(bar.danger));
    m_clock->setObjectName(QStringLiteral("duel-hud-clock"));
    line->add(m_clock);
    middle->add(line);
    m_bar = new DuelHudTimeBar;
    m_bar->set(bar, 0);
    middle->add(m_bar);
    row->addFlex(middle, 1);

    m_opp = makePill(QStringLiteral("duel-hud-opp"), duelOpponentName(state), state.oppScore,
                     kDuelOppColor, state.opponent && state.opponent->isBot, true);
    row->addFlex(m_opp.box, 0.7);
    setChild(new SizedBox(QSizeF(-1, 48), row));

    m_flash->addListener([this] { m_bar->set(barOf(m_state, m_reduceMotion), m_flash->value()); });
    m_flash->setMuteQuery([this] { return !isVisible(); });
    m_tick->addListener([this] { showClockPop(); });
    const auto scaleBadge = [](QGraphicsItem* badge, double scale) {
        if (motionOf(badge).scaleX != scale)
            setCentreScale(badge, scale);
    };
    m_meFx->addListener([this, scaleBadge] {
        scaleBadge(m_me.badge, duelMyBadgeScale(m_meFx->value()));
        showFx(true);
    });
    m_oppFx->addListener([this, scaleBadge] {
        scaleBadge(m_opp.badge, duelOppBadgeScale(m_oppFx->value()));
        showFx(false);
    });
    m_shake->addListener(
        [this] { setMotionOffset(m_me.box, QPointF(duelShakeOffset(m_shake->value()), 0)); });
    m_ping->addListener([this] { m_opp.glow->setProgress(m_ping->value()); });
    m_crown->addListener([this] { showCrowns(); });
    showCrowns();
    syncFlash();
}

DuelHud::~DuelHud()
{
    // The layer lives in the screen's overlay, not under the strip.
    delete m_fx.data();
}

void DuelHud::setState(const DuelState& s)
{
    m_reduceMotion = platform::media::reduceMotion();
    const DuelState before = std::exchange(m_state, s);
    setIfChanged(m_opp.name, duelOpponentName(s));
    setIfChanged(m_me.score, QString::number(s.myScore));
    setIfChanged(m_opp.score, QString::number(s.oppScore));
    setIfChanged(m_clock, duelClock(s.remaining));
    const DuelTimeBar bar = barOf(s, m_reduceMotion);
    if (bar.danger != m_danger) {
        m_danger = bar.danger;
        m_clock->setStyle(clockStyle(bar.danger));
    }
    react(before, s);
    syncFlash();
    m_bar->set(barOf(s, m_reduceMotion), m_flash->value());
    showCrowns();
}

void DuelHud::react(const DuelState& before, const DuelState& after)
{
    const DuelHudReaction r = duelHudReaction(before, after, m_reduceMotion);
    if (r.haptic)
        platform::media::haptics::lightImpact();
    if (r.meFx) {
        m_meDelta = r.meDelta;
        m_meFx->forward(0.0);
    }
    if (r.oppFx) {
        m_oppDelta = r.oppDelta;
        m_oppFx->forward(0.0);
    }
    if (r.ping)
        m_ping->forward(0.0);
    if (r.shake)
        m_shake->forward(0.0);
    if (r.crown)
        m_crown->forward(0.0);
    if (r.clockPop)
        m_tick->forward(0.0);
}

void DuelHud::syncFlash()
{
    const DuelTimeBar bar = barOf(m_state, m_reduceMotion);
    if (bar.pulseMs > 0) {
        const std::chrono::milliseconds period(bar.pulseMs);
        if (m_flash->isAnimating() && m_flash->isRepeating() && m_flash->repeatPeriod() == period)
            return;
        m_flash->setDuration(period);
        m_flash->repeat(false, period);
        return;
    }
    if (m_flash->isAnimating() || m_flash->value() != 0)
        m_flash->setValue(0);
}

void DuelHud::showCrowns()
{
    const int lead = duelLead(m_state);
    const double c = m_crown->value();
    m_me.crown->show(lead == 1 ? std::optional<double>(c) : std::nullopt, false);
    m_opp.crown->show(lead == -1 ? std::optional<double>(c) : std::nullopt, true);
}

void DuelHud::showClockPop()
{
    const double s = 1 + 0.3 * (1 - curves::easeOut(m_tick->value()));
    if (s == 1) {
        m_clock->setTransform(QTransform());
        return;
    }
    // About the clock's right-centre point, so it grows toward the mode label.
    const QRectF r = m_clock->rect();
    QTransform t;
    t.translate(r.right(), r.center().y());
    t.scale(s, s);
    t.translate(-r.right(), -r.center().y());
    m_clock->setTransform(t);
}

void DuelHud::ensureFxLayer()
{
    if (m_fx || !scene())
        return;
    m_fx = new DuelHudFx;
    if (OverlayHost* host = OverlayHost::of(this))
        m_fx->setParentItem(host);
    else
        scene()->addItem(m_fx);
}

void DuelHud::showFx(bool mine)
{
    AnimationController& fx = mine ? *m_meFx : *m_oppFx;
    ensureFxLayer();
    if (!m_fx)
        return;
    auto* chip = static_cast<ScoreChip*>(mine ? m_fx->mine : m_fx->theirs);
    auto* link = chip->findChild<LayerLink*>();
    // The balloon duel shows its own pops.
    const bool shows = fx.value() < 1 && !(m_state.mode && *m_state.mode == DuelMode::bubbles);
    if (!shows) {
        delete link;
        chip->setVisible(false);
        return;
    }
    chip->set(fx.value(), mine ? m_meDelta : m_oppDelta, mine ? kDuelRight : kDuelOppColor, mine);
    if (!link) {
        // The link follows the badge only while a chip floats: at rest it costs no frames.
        link = new LayerLink(chip, mine ? m_me.badge : m_opp.badge);
        link->setAnchors(Qt::AlignCenter, Qt::AlignCenter);
    }
}

double DuelHud::timeBarFraction() const
{
    return m_bar->fraction();
}

QColor DuelHud::timeBarFill() const
{
    return m_bar->fill();
}

double DuelHud::timeBarGlow() const
{
    return m_bar->glowOpacity();
}

QGraphicsObject* DuelHud::scoreChip(bool mine) const
{
    if (!m_fx)
        return nullptr;
    return mine ? static_cast<QGraphicsObject*>(m_fx->mine) : m_fx->theirs;
}

QGraphicsObject* DuelHud::crown(bool mine) const
{
    return mine ? m_me.crown : m_opp.crown;
}

QVariant DuelHud::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        if (scene())
            ensureFxLayer();
        else
            delete m_fx.data();
    }
    return DuelLiveView::itemChange(change, value);
}

DuelLiveView* makeDuelHud(const DuelState& state, std::function<void()> onExit)
{
    return new DuelHud(state, std::move(onExit));
}

}  // namespace zirvel
