#include "app/features/duel/areas/bubbles_area.h"

#include "app/core/format/formatting.h"
#include "app/core/theme/app_theme.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/balloon_sky_frame.h"
#include "app/features/duel/areas/duel_area_look.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/periodic/periodic_paint.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

using namespace duel_look;

constexpr quint32 kMode = 0xFF4DAEE5;

// One balloon in its own box (body, highlight, label, string and knot), at the origin.
void paintBalloon(QPainter& p, const QString& label, QColor colour, const BalloonGeom& g)
{
    const QColor body = periodic::tintOverWhite(colour.rgba(), 0.6);
    const QRectF ellipse(1.5, 1.5, g.width - 3, g.bodyHeight - 5);
    p.setPen(Qt::NoPen);
    p.setBrush(c(kInk));
    p.drawEllipse(ellipse.translated(0, 3));
    p.setPen(QPen(c(kInk), 2.5));
    p.setBrush(body);
    p.drawEllipse(ellipse);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 191));
    p.drawRoundedRect(QRectF(0.2 * g.width, 0.13 * g.bodyHeight, 0.16 * g.width, 0.11 * g.bodyHeight), 4, 4);
    const double size = label.size() > 2 ? 0.33 * g.bodyHeight : 0.4 * g.bodyHeight;
    TextStyle style = AppText::display(size, {.weight = 900});
    style.color = kInk;
    periodic::drawFitText(p, QRectF(0.1 * g.width, g.bodyHeight / 4, 0.8 * g.width, g.bodyHeight / 2),
                          label, style);
    // The string below the body, from its knot.
    const double w = g.width, top = g.bodyHeight - 2, hs = g.height() - top;
    QPainterPath string(QPointF(w / 2, top + 5));
    string.cubicTo(QPointF(w / 2 + 6, top + 0.35 * hs), QPointF(w / 2 - 6, top + 0.65 * hs),
                   QPointF(w / 2 + 1, top + hs - 1));
    QColor ink = c(kInk);
    ink.setAlphaF(0.7);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    const QPointF knot[] = {{w / 2, top}, {w / 2 - 5, top + 7}, {w / 2 + 5, top + 7}};
    p.setPen(QPen(c(kInk), 1.2));
    p.setBrush(body);
    p.drawPolygon(knot, 3);
}

void paintBurstRing(QPainter& p, QPointF centre, double t, QColor ring, QColor dots, double size, bool small)
{
    const double f = std::clamp(1 - t, 0.0, 1.0);
    const double R = size * 0.5 * (small ? 0.75 : 1.0);
    p.save();
    p.setOpacity(0.9 * f);
    p.setPen(QPen(ring, (small ? 2.5 : 3.5) * f + 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, (0.55 + 0.75 * t) * R, (0.55 + 0.75 * t) * R);
    const double dist = (0.5 + 0.9 * t) * R;
    const double r = (small ? 3 : 4) * (1 - 0.6 * t);
    for (int k = 0; k < 8; ++k) {
        const double a = M_PI / 8 + k * M_PI / 4;
        const QPointF d = centre + QPointF(std::cos(a), std::sin(a)) * dist;
        p.setOpacity(f);
        p.setPen(Qt::NoPen);
        p.setBrush(dots);
        p.drawEllipse(d, r, r);
        p.setOpacity(0.8 * f);
        p.setPen(QPen(c(kInk), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(d, r, r);
    }
    p.restore();
}

}  // namespace

struct BalloonSky::TickerHolder {
    explicit TickerHolder(std::function<void(platform::time::Micros)> tick) : ticker(std::move(tick)) {}
    platform::time::Ticker ticker;
};

BalloonSky::BalloonSky(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_ticker(std::make_unique<TickerHolder>([this](platform::time::Micros) {
        update();
        syncTicker();
    }))
{
    setObjectName(QStringLiteral("bubbles-sky"));
    setFlag(ItemClipsToShape);
}

BalloonSky::~BalloonSky() = default;

void BalloonSky::set(std::shared_ptr<const BubblesExt> ext, std::function<void(int)> onPop)
{
    m_ext = std::move(ext);
    m_onPop = std::move(onPop);
    if (m_ext) {
        prunePresses(m_presses, *m_ext, platform::time::nowMs());
        QSet<int> ids;
        for (const Balloon& b : m_ext->balloons)
            ids.insert(b.id);
        for (auto it = m_cache.begin(); it != m_cache.end();)
            it = ids.contains(it.key()) ? std::next(it) : m_cache.erase(it);
    }
    update();
    syncTicker();
}

bool BalloonSky::ticking() const
{
    return m_ticker->ticker.isActive();
}

void BalloonSky::syncTicker()
{
    const bool needed = m_ext && skyNeedsFrames(*m_ext, m_presses, platform::time::nowMs());
    if (needed && !m_ticker->ticker.isActive())
        m_ticker->ticker.start();
    else if (!needed && m_ticker->ticker.isActive())
        m_ticker->ticker.stop();
}

bool BalloonSky::pressAt(QPointF point)
{
    if (!m_ext || !m_onPop || m_ext->phase < 0)
        return false;
    const qint64 now = platform::time::nowMs();
    const SkyFrame frame = skyFrame(*m_ext, m_presses, now, size());
    // The balloon drawn last lies on top.
    for (auto it = frame.balloons.crbegin(); it != frame.balloons.crend(); ++it) {
        if (!it->box.contains(point))
            continue;
        if (m_ext->hidden(it->id))
            return false;
        m_presses.insert(it->id, now);
        const std::function<void(int)> pop = m_onPop;
        pop(it->id);
        syncTicker();
        update();
        return true;
    }
    return false;
}

void BalloonSky::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressAt(event->pos()))
        event->accept();
    else
        event->ignore();
}

bool BalloonSky::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        m_cache.clear();
        m_signs.clear();
        update();
    }
    return QGraphicsWidget::event(event);
}

const QImage& BalloonSky::balloonImage(const Balloon& b, const BalloonGeom& g, double scale)
{
    View& v = m_cache[b.id];
    if (v.base != g.width || v.scale != scale || v.image.isNull()) {
        v.base = g.width;
        v.scale = scale;
        const QSize px(int(std::ceil(g.width * scale)) + 4, int(std::ceil(g.height() * scale)) + 4);
        v.image = QImage(px, QImage::Format_ARGB32_Premultiplied);
        v.image.setDevicePixelRatio(scale);
        v.image.fill(Qt::transparent);
        QPainter p(&v.image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBalloon(p, formulaSub(b.label), balloonColour(b.colorIndex), g);
    }
    return v.image;
}

// "+1" or "−1" outlined in white and filled in the ring's colour, drawn once per look and
// size; its baseline lies at three quarters of the image's height.
const QImage& BalloonSky::signImage(bool good, const QColor& fill, double size, double scale)
{
    const QString key = QString::number(good) + fill.name(QColor::HexArgb) + QString::number(size, 'f', 2)
                        + u'@' + QString::number(scale, 'f', 2);
    auto it = m_signs.find(key);
    if (it != m_signs.end())
        return *it;
    if (m_signs.size() > 32)
        m_signs.clear();
    const QFont font = AppText::display(size, {.weight = 900}).font();
    const QString sign = good ? QStringLiteral("+1") : QStringLiteral("−1");
    const QFontMetricsF fm(font);
    const QSizeF logical(fm.horizontalAdvance(sign) + 6, fm.height() + 6);
    QImage image((logical * scale).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter ip(&image);
    ip.setRenderHint(QPainter::Antialiasing);
    ip.scale(scale, scale);
    QPainterPath text;
    text.addText(QPointF(3, logical.height() * 0.75), font, sign);
    ip.setPen(QPen(Qt::white, 2));
    ip.setBrush(fill);
    ip.drawPath(text);
    ip.end();
    return *m_signs.insert(key, std::move(image));
}

void BalloonSky::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const double scale = std::max(1.0, std::hypot(p->transform().m11(), p->transform().m12()));
    // The still background, drawn once per size.
    if (m_background.isNull() || m_backgroundSize != r.size() || m_background.devicePixelRatio() != scale) {
        m_backgroundSize = r.size();
        m_background = QImage((r.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(scale);
        m_background.fill(Qt::transparent);
        QPainter bp(&m_background);
        bp.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(r, 18, 18);
        bp.setOpacity(0.6);
        bp.fillPath(shape, periodic::tintOverWhite(kMode, 0.16));
    }
    // Only the bands with the rounded corners come from the image; the plain middle is one
    // translucent fill, which costs far less than blending the whole image.
    const double band = std::min(18.0, r.height() / 2);
    const QRectF top(0, 0, r.width() * scale, band * scale);
    const QRectF bottom(0, (r.height() - band) * scale, r.width() * scale, band * scale);
    p->drawImage(QRectF(r.left(), r.top(), r.width(), band), m_background, top);
    p->drawImage(QRectF(r.left(), r.bottom() - band, r.width(), band), m_background, bottom);
    if (r.height() > 2 * band) {
        QColor middle = periodic::tintOverWhite(kMode, 0.16);
        middle.setAlphaF(0.6 * middle.alphaF());
        p->fillRect(QRectF(r.left(), r.top() + band, r.width(), r.height() - 2 * band), middle);
    }
    if (!m_ext || m_ext->phase < 0)
        return;
    const qint64 now = platform::time::nowMs();
    const SkyFrame frame = skyFrame(*m_ext, m_presses, now, size());
    // Clipped to the rounded box only when something reaches into a corner; a plain rectangle
    // clip costs next to nothing.
    const double k = 18;
    const QRectF corners[] = {QRectF(r.left(), r.top(), k, k), QRectF(r.right() - k, r.top(), k, k),
                              QRectF(r.left(), r.bottom() - k, k, k),
                              QRectF(r.right() - k, r.bottom() - k, k, k)};
    bool inCorner = false;
    const auto touches = [&](const QRectF& box) {
        for (const QRectF& c : corners)
            inCorner = inCorner || c.intersects(box);
    };
    for (const SkyBalloon& sb : frame.balloons)
        touches(sb.box);
    for (const SkyBurst& b : frame.bursts)
        touches(b.box);
    if (inCorner) {
        QPainterPath frameShape;
        frameShape.addRoundedRect(r, 18, 18);
        p->setClipPath(frameShape, Qt::IntersectClip);
    } else {
        p->setClipRect(r, Qt::IntersectClip);
    }
    QHash<int, const Balloon*> byId;
    for (const Balloon& b : m_ext->balloons)
        byId.insert(b.id, &b);
    for (const SkyBalloon& sb : frame.balloons) {
        const Balloon* b = byId.value(sb.id);
        if (!b)
            continue;
        // In bands of rows Qt blends on this thread: fifty hand-offs to its pool a frame cost
        // more than the blending on a busy machine.
        platform::ui::drawImageInBands(*p, sb.box.topLeft(), balloonImage(*b, sb.geom, scale));
    }
    for (const SkyFlash& f : frame.flashes) {
        const Balloon* b = byId.value(f.id);
        paintBurstRing(*p, f.box.center(), f.progress, c(kInk), b ? balloonColour(b->colorIndex) : c(kMode),
                       f.box.width() / 1.5, true);
    }
    for (const SkyBurst& b : frame.bursts) {
        const Balloon* balloon = byId.value(b.id);
        const QColor ring = !b.mine ? c(kBlue) : b.good ? c(kGreen) : c(kRed);
        const QColor dots = b.mine && balloon ? balloonColour(balloon->colorIndex) : c(kBlue);
        paintBurstRing(*p, b.box.center(), b.progress, ring, dots, frame.base, !b.mine);
        const double size = (b.mine ? 0.46 : 0.34) * frame.base;
        const QImage& sign = signImage(b.good, ring, size, scale);
        const QSizeF logical = QSizeF(sign.size()) / scale;
        const QPointF at(b.box.center().x() - logical.width() / 2,
                         b.box.center().y() - 0.5 * b.progress * b.box.height() / 2 + size / 3 - logical.height() * 0.75);
        p->save();
        p->setOpacity(b.progress < 0.6 ? 1.0 : std::max(0.0, (1 - b.progress) / 0.4));
        p->drawImage(QRectF(at, logical), sign);
        p->restore();
    }
}

namespace {

class BubblesBody : public DuelLiveView {
public:
    BubblesBody(const DuelState& state, std::function<void(int)> onPop)
        : m_onPop(std::move(onPop))
        , m_pulse(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(1000), 1))
    {
        setObjectName(QStringLiteral("duel-bubbles-area"));
        m_pulse->addListener([this] { applyPulse(); });
        m_banner = new ui::Row;
        m_banner->setObjectName(QStringLiteral("bubbles-banner"));
        m_banner->setSpacing(10);
        m_banner->setCrossAlign(ui::CrossAlign::Center);
        m_banner->setPadding(QMarginsF(14, 4, 14, 4));
        adopt(m_banner);
        m_sky = new BalloonSky(this);
        m_ready = kitText(QStringLiteral("Дүрэмд таарахыг хагал: +1 · буруу: −1"),
                          AppText::body(18, {.color = AppColors::ink, .weight = 800}), 2);
        m_ready->setTextAlign(Qt::AlignHCenter);
        m_ready->setMinFontSize(10);
        m_ready->setObjectName(QStringLiteral("bubbles-ready"));
        adopt(m_ready);
        // The mode's own picture, as the lobby draws it (its emoji where the picture is missing).
        m_readyPicture = new EmojiIcon(DuelModeIcon::tokenOf(DuelMode::bubbles), 96);
        m_readyPicture->setObjectName(QStringLiteral("bubbles-ready-picture"));
        adopt(m_readyPicture);
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const auto* ext = extAs<BubblesExt>(s);
        m_ext = ext ? std::make_shared<BubblesExt>(*ext) : std::make_shared<BubblesExt>();
        const bool canPop = s.phase == DuelPhase::playing && s.remaining > 0ms;
        m_sky->set(m_ext, canPop ? m_onPop : std::function<void(int)>());
        m_ready->setVisible(m_ext->phase < 0);
        m_readyPicture->setVisible(m_ext->phase < 0);
        // Each new phase makes the banner pulse once, over a second.
        if (m_ext->phase >= 0 && m_ext->phase != m_pulsedPhase) {
            m_pulsedPhase = m_ext->phase;
            m_pulse->forward(0.0);
        }
        showBanner();
    }

    BalloonSky* sky() const { return m_sky; }
    // The banner's scale now: 1 at rest, up to 1.06 half way through a pulse.
    double bannerScale() const { return 1 + 0.06 * std::sin(M_PI * std::clamp(m_pulse->value(), 0.0, 1.0)); }

protected:
    QSizeF measureContent(QSizeF cst) const override
    {
        return QSizeF(cst.width() < 0 ? 900 : cst.width(), cst.height() < 0 ? 320 : cst.height());
    }
    void arrange(const QRectF& r) override
    {
        const BubblesBands b = bubblesBands(r.height());
        m_bandsBanner = b.banner;
        m_bannerKey.clear();
        showBanner();
        place(m_banner, QRectF(r.left(), r.top(), r.width(), b.banner));
        applyPulse();
        const QRectF sky(r.left(), r.top() + b.banner + b.gap, r.width(), b.sky);
        m_sky->setGeometry(sky);
        // Before the first phase: the balloon picture over the scoring hint, the pair centred.
        const double hintSize = sky.height() > 400 ? 20 : 15;
        if (m_ready->style().size != hintSize)
            m_ready->setStyle(AppText::body(hintSize, {.color = AppColors::ink, .weight = 800}));
        const double picture = std::clamp(0.32 * sky.height(), 36.0, 96.0);
        const double gap = 0.04 * sky.height();
        const QRectF textRoom = sky.adjusted(20, 0, -20, 0);
        const double textH = std::min(measure(m_ready, QSizeF(textRoom.width(), -1)).height(),
                                      std::max(0.0, sky.height() - picture - gap));
        const double top = sky.top() + std::max(0.0, (sky.height() - picture - gap - textH) / 2);
        m_readyPicture->setScale(picture / 96);
        m_readyPicture->setPos(sky.center().x() - picture / 2, top);
        place(m_ready, QRectF(textRoom.left(), top + picture + gap, textRoom.width(), textH));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r(0, 0, size().width(), m_bandsBanner);
        const double k = bannerScale();
        p->translate(r.center());
        p->scale(k, k);
        p->translate(-r.center());
        p->setPen(QPen(c(kInk), 2.5));
        p->setBrush(Qt::white);
        p->drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), r.height() / 2, r.height() / 2);
    }

private:
    void applyPulse()
    {
        const double k = bannerScale();
        m_banner->setTransformOriginPoint(m_banner->size().width() / 2, m_banner->size().height() / 2);
        if (m_banner->scale() != k)
            m_banner->setScale(k);
        update(QRectF(0, 0, size().width(), m_bandsBanner).adjusted(-0.05 * size().width(), -10, 0.05 * size().width(), 10));
    }
    void showBanner()
    {
        const BubblesExt& e = *m_ext;
        const double B = m_bandsBanner;
        const int seconds = duelSecondsLeft(e.endsLocal, platform::time::nowMs());
        const QString key = QString::number(e.phase) + u'|' + QString::number(B) + u'|'
                            + QString::number(seconds) + u'|' + QString::number(e.phaseCount)
                            + (e.rule ? duelRuleLabel(*e.rule) : QString());
        if (key == m_bannerKey)
            return;
        m_bannerKey = key;
        m_banner->clear();
        if (e.phase < 0 || !e.rule) {
            m_banner->addFlex(kitText(QStringLiteral("Бэлдээрэй! Бөмбөлгүүд удахгүй хөөрнө…"),
                                      AppText::body(0.38 * B, {.color = AppColors::ink, .weight = 900})));
        } else {
            auto* pill = kitText(QStringLiteral("ХАГАЛ:"),
                                 AppText::body(0.3 * B, {.color = AppColors::white, .weight = 900}));
            pill->setPadding(QMarginsF(10, 3, 10, 3));
            m_banner->add(new PillBack(pill));
            auto* rule = kitText(duelRuleLabel(*e.rule),
                                 AppText::display(0.5 * B, {.color = AppColors::ink, .weight = 900}));
            rule->setObjectName(QStringLiteral("bubbles-rule"));
            rule->setMinFontSize(10);
            auto* hint = kitText(QStringLiteral("Дүрэмд таарахыг хагал: +1 · буруу: −1"),
                                 AppText::body(0.25 * B, {.color = AppColors::inkSoft, .weight = 800}), 2);
            hint->setObjectName(QStringLiteral("bubbles-hint"));
            hint->setMinFontSize(8);
            hint->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
            m_banner->addFlex(new RuleAndHint(rule, hint, B));
        }
        auto* dots = new Dots(e.phaseCount, e.phase, 0.24 * B);
        m_banner->add(dots);
        if (e.phase >= 0 && e.rule) {
            auto* time = kitText(QStringLiteral("⏱ ") + QString::number(seconds),
                                 AppText::display(0.36 * B, {.color = AppColors::ink, .weight = 900}));
            time->setObjectName(QStringLiteral("bubbles-seconds"));
            m_banner->add(time);
        }
        if (!m_banner->geometry().isEmpty())
            place(m_banner, m_banner->geometry());
    }

    // The rule at its own width (never wider than the room), and to its right the scoring hint
    // when at least 90 are left for it.
    class RuleAndHint : public ui::LayoutBox {
    public:
        RuleAndHint(FitText* rule, FitText* hint, double banner) : m_rule(rule), m_hint(hint), m_banner(banner)
        {
            adopt(rule);
            adopt(hint);
        }

    protected:
        QSizeF measureContent(QSizeF cst) const override
        {
            const QSizeF rule = measure(m_rule, QSizeF(-1, cst.height()));
            return QSizeF(cst.width() < 0 ? rule.width() : cst.width(), rule.height());
        }
        void arrange(const QRectF& r) override
        {
            const double natural = measure(m_rule, QSizeF(-1, r.height())).width();
            const double ruleW = std::min(r.width(), 1.1 * natural + 4);
            place(m_rule, QRectF(r.left(), r.top(), ruleW, r.height()));
            const double gap = 0.3 * m_banner;
            const double room = r.width() - ruleW - gap;
            m_hint->setVisible(room >= 90);
            if (room >= 90)
                place(m_hint, QRectF(r.right() - room, r.top(), room, r.height()));
        }

    private:
        FitText* m_rule;
        FitText* m_hint;
        double m_banner;
    };

    // The mode colour behind the "pop" word.
    class PillBack : public ui::LayoutBox {
    public:
        explicit PillBack(QGraphicsWidget* content) : m_content(content) { adopt(content); }
        void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(c(kMode));
            p->drawRoundedRect(rect(), rect().height() / 2, rect().height() / 2);
        }

    protected:
        QSizeF measureContent(QSizeF cst) const override { return measure(m_content, cst); }
        void arrange(const QRectF& r) override { place(m_content, r); }

    private:
        QGraphicsWidget* m_content;
    };

    class Dots : public QGraphicsWidget {
    public:
        Dots(int count, int current, double d) : m_count(std::max(0, count)), m_current(current), m_d(d)
        {
            const double w = m_count * d + std::max(0, m_count - 1) * 0.4 * d + 0.35 * d;
            setMinimumSize(w, 1.35 * d);
            setPreferredSize(w, 1.35 * d);
            setMaximumSize(w, 1.35 * d);
        }
        void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            p->setRenderHint(QPainter::Antialiasing);
            double x = 0;
            const double mid = size().height() / 2;
            for (int i = 0; i < m_count; ++i) {
                const bool now = i == m_current;
                const double w = now ? 1.35 * m_d : m_d;
                const QColor fill = now ? c(kMode) : i < m_current ? periodic::tintOverWhite(kMode, 0.4) : QColor(Qt::white);
                p->setPen(QPen(c(kInk), 1.5));
                p->setBrush(fill);
                p->drawEllipse(QRectF(x, mid - w / 2, w, w));
                x += w + 0.4 * m_d;
            }
        }

    private:
        int m_count, m_current;
        double m_d;
    };

    std::function<void(int)> m_onPop;
    std::shared_ptr<const BubblesExt> m_ext;
    ui::Row* m_banner = nullptr;
    BalloonSky* m_sky = nullptr;
    FitText* m_ready = nullptr;
    EmojiIcon* m_readyPicture = nullptr;
    QString m_bannerKey;
    double m_bandsBanner = 48;
    std::unique_ptr<platform::time::AnimationController> m_pulse;
    int m_pulsedPhase = -1;
};

}  // namespace

DuelLiveView* makeBubblesArea(const DuelState& state, std::function<void(int)> onPop)
{
    return new BubblesBody(state, std::move(onPop));
}

QGraphicsWidget* makeBubblesArea(const DuelState& state, const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    return makeBubblesArea(state, [weak](int id) {
        platform::ui::launch([weak, id]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return bubblePopImpl(*c, id);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    });
}

}  // namespace zirvel
