#include "app/features/simulators/sims/acid_rain_cycle/view/acid_rain_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/acid_rain_cycle/view/acid_cycle_painter.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/core/format/number_text.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::eco {

namespace ui = platform::ui;
namespace curves = platform::time::curves;
using namespace std::chrono_literals;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kGrey = 0xFF7A6B63;

QColor lerp(quint32 a, quint32 b, double t)
{
    return ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), std::clamp(t, 0.0, 1.0));
}

QString phText(double ph)
{
    return numText(ph, 1);
}

struct Station {
    double fx, fy;  // 0/1: left/right, top/bottom corner of the loop
    quint32 from, to;
    double diameter;
    std::optional<double> bob;
};
const std::array<Station, 4> kStations{{
    {0, 1, 0xFF9E8577, 0xFFC5E6CB, 46, std::nullopt},
    {0, 0, 0xFF737A86, 0xFFE6F0FA, 46, 0.0},
    {1, 0, 0xFFE0B25C, 0xFFA6D4F2, 46, 0.4},
    {1, 1, 0xFFCBA98A, 0xFFA4DFAE, 54, std::nullopt},
}};

QPointF stationPoint(const Station& s, QSizeF size)
{
    return {(s.fx ? 0.86 : 0.14) * size.width(), (s.fy ? 0.84 : 0.16) * size.height()};
}

double bobOf(const Station& s, double a)
{
    return s.bob ? 2.5 * std::sin(2 * kPi * (a + *s.bob)) : 0.0;
}

// The four station discs: colour from polluted to clean with t, an ink ring and a soft shadow;
// the soil's glows green once everything is clean.
class StationsPainter final : public ui::Painter {
public:
    StationsPainter(double a, double t, bool done) : m_a(a), m_t(t), m_done(done) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        if (size.width() < 60 || size.height() < 60)
            return;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        for (size_t i = 0; i < kStations.size(); ++i) {
            const Station& s = kStations[i];
            const QPointF at = stationPoint(s, size);
            const double d = s.diameter;
            const QPointF centre(at.x(), at.y() - 0.62 * d + d / 2 + bobOf(s, m_a));
            if (i == 3 && m_done) {
                p.setPen(Qt::NoPen);
                p.setBrush(ui::withAlpha(QColor::fromRgba(kEcoGreen), 0.3));
                p.drawEllipse(centre, d / 2 + 8, d / 2 + 8);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(ui::withAlpha(Qt::black, 0.14));
            p.drawEllipse(centre + QPointF(0, 2), d / 2, d / 2);
            p.setPen(QPen(QColor::fromRgba(kEcoInk), 2.5));
            p.setBrush(lerp(s.from, s.to, m_t));
            p.drawEllipse(centre, d / 2, d / 2);
        }
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const StationsPainter&>(old);
        return o.m_a != m_a || o.m_t != m_t || o.m_done != m_done;
    }

private:
    double m_a, m_t;
    bool m_done;
};

QGraphicsWidget* labelPill(const QString& shown, const QColor& colour, double size = 10)
{
    auto* text = simText(shown, AppText::body(size, {.color = colour.rgba(), .weight = 900}), 1, 6.0);
    text->setTextAlign(Qt::AlignCenter);
    return simCard(text, simBox(ui::withAlpha(Qt::white, 0.9), QColor::fromRgba(kEcoInk), 1.5, 999),
                   QMarginsF(6, 1, 6, 1));
}

}  // namespace

// The loop: the cycle painter, the station discs and their icons and labels, the four loop
// labels and the tray inside the loop, placed from the area's own size.
class AcidCycleArea : public ui::LayoutBox {
public:
    AcidCycleArea(std::shared_ptr<AcidLoopCache> loop, ui::Slot* tray)
        : m_loop(std::move(loop)), m_cycle(new ui::PainterView), m_stations(new ui::PainterView),
          m_tray(tray)
    {
        m_cycle->setObjectName(QStringLiteral("arc-stage"));
        m_cycle->setRepaintBoundary(true);
        adopt(m_cycle);
        adopt(m_stations);
        for (int i = 0; i < 4; ++i) {
            m_icons[size_t(i)] = new ui::Slot;
            ui::setPointerIgnored(m_icons[size_t(i)], true);
            adopt(m_icons[size_t(i)]);
            m_labels[size_t(i)] = new ui::Slot;
            adopt(m_labels[size_t(i)]);
            m_pills[size_t(i)] = new ui::Slot;
            ui::setPointerIgnored(m_pills[size_t(i)], true);
            adopt(m_pills[size_t(i)]);
        }
        adopt(m_tray);
    }
    ui::PainterView* cycle() const { return m_cycle; }

    // Level-dependent looks: the painter, the discs, the loop labels and the rain's pH label.
    void showLevel(double a, double t, double ph, bool done)
    {
        m_a = a;
        m_cycle->setPainter(std::make_shared<AcidCyclePainter>(a, t, m_loop));
        m_stations->setPainter(std::make_shared<StationsPainter>(a, t, done));
        const QString rain = trArgs(QStringLiteral("Бороо · pH {0}"), {phText(ph)});
        if (rain != m_rainLabel) {
            m_rainLabel = rain;
            m_labels[2]->setChild(labelPill(rain, QColor::fromRgba(kEcoInk), 9));
        }
        const QColor rainColour = lerp(0xFFB07A1C, 0xFF3D84C6, t);
        if (rainColour != m_rainColour) {
            m_rainColour = rainColour;
            m_pills[2]->setChild(labelPill(zirvel::tr(QStringLiteral("↓ Бороо")), rainColour));
        }
        moveStations();
    }
    // State-dependent looks: icons and the other labels.
    void showState(int step, bool done)
    {
        const QString icons[] = {QStringLiteral("pic:factory-smokestack"), QStringLiteral("pic:cloud"),
                                 done ? QStringLiteral("pic:water-droplet") : QStringLiteral("pic:acid-rain"),
                                 acidStage(step).plant};
        for (size_t i = 0; i < 4; ++i)
            m_icons[i]->setChild(new EmojiIcon(icons[i], 28, 22.0));
        const QString texts[] = {
            done ? QStringLiteral("Ялгарал зогссон") : QStringLiteral("Бохирдлын эх үүсвэр"),
            done ? QStringLiteral("Цэвэр үүл") : QStringLiteral("SO₂ · NO₂ үүлэнд"), QString(),
            QStringLiteral("Хөрс ба ургамал")};
        for (size_t i : {0u, 1u, 3u})
            m_labels[i]->setChild(labelPill(zirvel::tr(texts[i]), QColor::fromRgba(kEcoInk), 9));
        m_pills[0]->setChild(labelPill(zirvel::tr(QStringLiteral("↑ Утаа")), QColor::fromRgba(kGrey)));
        m_pills[1]->setChild(labelPill(zirvel::tr(QStringLiteral("→ Салхи")), QColor::fromRgba(0xFF4DAEE5)));
        m_pills[3]->setChild(labelPill(zirvel::tr(QStringLiteral("↑ Ууршилт")), QColor::fromRgba(0xFF0D9D88)));
        updateGeometry();
    }
    bool roomy() const { return size().height() > 600; }
    std::function<void()> onRoomyChanged;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const QSizeF s = c.size();
        place(m_cycle, c);
        place(m_stations, c);
        const double W = s.width(), H = s.height();
        const double mid = (0.16 + 0.84) / 2 * H;
        const QPointF pills[] = {{0.14 * W, mid}, {0.5 * W, 0.16 * H}, {0.86 * W, mid - 26},
                                 {0.86 * W, mid + 26}};
        for (size_t i = 0; i < 4; ++i)
            place(m_pills[i], QRectF(c.left() + pills[i].x() - 52, c.top() + pills[i].y() - 10, 104, 20));
        const bool roomy = H > 600;
        const bool compact = simCompactWidth(this);
        QMarginsF in;
        if (roomy)
            in = QMarginsF(0.14 * W + 44, 0.16 * H + 30, 0.14 * W + 44, 0.16 * H + 36);
        else
            in = QMarginsF(0.14 * W + 30, 0.16 * H + (compact ? 2 : 14), 0.14 * W + 30,
                           0.16 * H + (compact ? -4 : 8));
        place(m_tray, QRectF(c.left() + in.left(), c.top() + in.top(),
                             std::max(0.0, W - in.left() - in.right()),
                             std::max(0.0, H - in.top() - in.bottom())));
        moveStations();
        if (roomy != m_roomy) {
            m_roomy = roomy;
            if (onRoomyChanged)
                QMetaObject::invokeMethod(this, [f = onRoomyChanged] { f(); }, Qt::QueuedConnection);
        }
    }

private:
    void moveStations()
    {
        const QSizeF s = size();
        for (size_t i = 0; i < 4; ++i) {
            const Station& st = kStations[i];
            const QPointF at = stationPoint(st, s);
            const double d = st.diameter, dy = bobOf(st, m_a);
            const double top = at.y() - 0.62 * d + dy;
            m_icons[i]->setGeometry(QRectF(at.x() - 14, top + d / 2 - 14, 28, 28));
            const QSizeF label = m_labels[i]->effectiveSizeHint(Qt::PreferredSize);
            const double w = std::min(120.0, label.width());
            m_labels[i]->setGeometry(QRectF(at.x() - w / 2, top + d + 3, w, label.height()));
        }
    }

    std::shared_ptr<AcidLoopCache> m_loop;
    ui::PainterView* m_cycle;
    ui::PainterView* m_stations;
    ui::Slot* m_tray;
    std::array<ui::Slot*, 4> m_icons{}, m_labels{}, m_pills{};
    double m_a = 0;
    QString m_rainLabel;
    QColor m_rainColour;
    bool m_roomy = false;
};

namespace {

// Header; then the loop (58) beside the side panel (42); the banner over the bottom edge.
class AcidBody : public ui::LayoutBox {
public:
    AcidBody(QGraphicsWidget* header, QGraphicsWidget* area, QGraphicsWidget* side,
             QGraphicsWidget* banner, std::function<bool()> compact)
        : m_header(header), m_area(area), m_side(side), m_banner(banner), m_compact(std::move(compact))
    {
        for (QGraphicsWidget* w : {header, area, side, banner})
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double w = c.width();
        const double header = m_header->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double top = c.top() + header + (m_compact() ? 14 : 8);
        const double h = std::max(0.0, c.bottom() - top);
        const double area = std::max(0.0, (w - 10) * 0.58);
        place(m_header, QRectF(c.left(), c.top(), w, header));
        place(m_area, QRectF(c.left(), top, area, h));
        place(m_side, QRectF(c.left() + area + 10, top, std::max(0.0, w - area - 10), h));
        // Centred over the loop's ground, between the two bottom stations' labels, so it hides
        // none of the side panel's texts.
        const QSizeF banner = m_banner->effectiveSizeHint(Qt::PreferredSize);
        const double bw = std::min(banner.width(), area);
        place(m_banner, QRectF(c.left() + (area - bw) / 2, c.bottom() - 4 - banner.height(), bw,
                               banner.height()));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_area;
    QGraphicsWidget* m_side;
    QGraphicsWidget* m_banner;
    std::function<bool()> m_compact;
};

}  // namespace

AcidRainCycleSimulator::AcidRainCycleSimulator(Simulator record, QGraphicsItem* parent)
    : EcoScreen(parent)
    , m_record(std::move(record))
    , m_loop(std::make_shared<AcidLoopCache>())
    , m_anim(2600ms)
    , m_clean(0.0, 900ms, curves::easeInOutCubic)
{
    setObjectName(QStringLiteral("acid-rain-cycle"));
    const auto muted = ui::mutedWhileHidden(this);
    m_anim.setMuteQuery(muted);
    m_clean.setMuteQuery(muted);
    m_anim.addListener([this] { showLevel(); });
    m_clean.onChanged([this] { showLevel(); });
    m_anim.repeat();

    m_tray = new ui::Slot;
    m_area = new AcidCycleArea(m_loop, m_tray);
    m_area->onRoomyChanged = [this] { changed(); };
    m_meter = new EcoMeter(QStringLiteral("Борооны хүчил"), 1.0, QString());
    m_meter->setObjectName(QStringLiteral("arc-meter"));
    auto* header = new ui::Row;
    header->setSpacing(8);
    header->setCrossAlign(ui::CrossAlign::Center);
    auto* leading = new ui::SizedBox(QSizeF(8, 1));
    header->add(leading);
    header->addFlex(buildHeaderTitle(), 1);
    header->add(m_meter);
    m_side = new ui::Slot;
    m_banner = new EcoDoneBanner(zirvel::trArgs(QStringLiteral("Бороо цэвэр боллоо! pH {0}"), {phText(acidPhAt(1))}), false);
    m_banner->setObjectName(QStringLiteral("arc-banner"));
    auto* body = new AcidBody(header, m_area, m_side, m_banner, [this] { return simCompactWidth(this); });
    setBody(body);

    for (int i = 0; i < 4; ++i) {
        const AcidSolution& s = acidSolutions()[size_t(i)];
        m_slots[size_t(i)] = new EcoSlot(
            {s.item.label, s.item.emoji, QColor::fromRgba(s.colour), std::nullopt, true, false},
            [this, i](const EcoItem& item) { return willAccept(i, item); },
            [this, i](const EcoItem& item) { drop(i, item); });
        m_slots[size_t(i)]->setObjectName(QStringLiteral("arc-slot-") + s.item.id);
        m_pop[size_t(i)] = std::make_unique<ui::AnimatedValue<double>>(0.0, 520ms, curves::easeOutCubic);
        m_pop[size_t(i)]->setMuteQuery(muted);
        m_pop[size_t(i)]->onChanged([this, i] {
            const double v = std::clamp(m_pop[size_t(i)]->value(), 0.0, 1.0);
            ui::setCentreScale(m_slots[size_t(i)], 1 + 0.13 * std::sin(kPi * v));
        });
    }
    // Progress: the count and four dots.
    auto* progress = new ui::Row;
    progress->setSpacing(4);
    progress->setCrossAlign(ui::CrossAlign::Center);
    m_progressCount = simText(QString(), AppText::body(10, {.color = 0xFF4F3E38, .weight = 900}), 1, 7.0);
    m_progressCount->setObjectName(QStringLiteral("arc-progress"));
    progress->addFlex(m_progressCount, 1);
    for (int i = 0; i < kAcidSources; ++i) {
        const QColor cream = QColor::fromRgba(0xFFFFF1DD);
        m_dots[size_t(i)] = simCard(new ui::SizedBox(QSizeF(6, 6)),
                                    simBox(cream, QColor::fromRgba(kEcoInk), 1, 999), QMarginsF(1, 1, 1, 1));
        m_dots[size_t(i)]->setObjectName(QStringLiteral("arc-dot-") + QString::number(i));
        m_dotFill[size_t(i)] = std::make_unique<ui::AnimatedValue<QColor>>(cream, 350ms);
        m_dotFill[size_t(i)]->setMuteQuery(muted);
        m_dotFill[size_t(i)]->onChanged([this, i] {
            m_dots[size_t(i)]->setBoxStyle(
                simBox(m_dotFill[size_t(i)]->value(), QColor::fromRgba(kEcoInk), 1, 999));
        });
        progress->add(m_dots[size_t(i)]);
    }
    m_progress = simCard(progress, simBox(ui::withAlpha(Qt::white, 0.8), QColor::fromRgba(kEcoInk), 2, 999),
                         QMarginsF(10, 4, 10, 4));
    m_sideBuilder = new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) { return buildSide(space); });
    m_sideBuilder->setObjectName(QStringLiteral("arc-side"));
    m_side->setChild(m_sideBuilder);
    changed();
}

AcidRainCycleSimulator::~AcidRainCycleSimulator() = default;

void AcidRainCycleSimulator::arrange(const QRectF& content)
{
    const bool compact = simCompactWidth(this);
    const double side = compact ? 20 : 76;
    // The compact window's narrow margin leaves the back button over the header's start: the
    // title keeps 56 px for it. Asked here with the margin, since a zoom can make the window
    // compact without the screen's size changing.
    const double gap = compact ? 56 : 0;
    if (m_titleLead && (!m_titleLead->child() || m_titleLead->child()->preferredWidth() != gap))
        m_titleLead->setChild(new ui::SizedBox(QSizeF(gap, 1)));
    if (body())
        place(body(), content.adjusted(side, 12, -side, -10));
    if (backButton())
        place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
}

ui::PainterView* AcidRainCycleSimulator::stage() const
{
    return m_area->cycle();
}

QString AcidRainCycleSimulator::title() const
{
    return zirvel::tr(m_record.title.isEmpty() ? QStringLiteral("Хүчиллэг борооны эргэлт")
                                               : m_record.title);
}

QGraphicsWidget* AcidRainCycleSimulator::buildHeaderTitle()
{
    auto* row = new ui::Row;
    m_titleLead = new ui::Slot;  // the back button's room, set by arrange()
    auto* text = simText(title(), AppText::display(17, {.color = kEcoInk, .weight = 900}), 1, 10.0);
    text->setObjectName(QStringLiteral("arc-title"));
    row->add(m_titleLead);
    row->addFlex(text, 1);
    return row;
}

bool AcidRainCycleSimulator::willAccept(int solution, const EcoItem& source)
{
    const std::optional<EcoNote> before = m_puzzle.notice();
    const bool ok = m_puzzle.willAccept(acidSolutions()[size_t(solution)].item.id, source);
    // A refusal changes the tray's line only: the chip in hand stays where it is.
    if (m_puzzle.notice() != before)
        showTrayStatus();
    return ok;
}

void AcidRainCycleSimulator::drop(int solution, const EcoItem& source)
{
    if (!m_puzzle.place(acidSolutions()[size_t(solution)].item.id, source))
        return;
    shrink(source.id);
    changed();
}

void AcidRainCycleSimulator::shrink(const QString& sourceId)
{
    auto value = std::make_unique<ui::AnimatedValue<double>>(1.0, 320ms, curves::easeInBack);
    value->setMuteQuery(ui::mutedWhileHidden(this));
    auto* raw = value.get();
    raw->onChanged([this, raw, sourceId] {
        auto it = m_chips.find(sourceId);
        if (it == m_chips.end())
            return;
        const double v = raw->value();
        it->second->setOpacity(std::clamp(v, 0.0, 1.0));
        ui::setCentreScale(it->second, std::max(v, 0.0));
    });
    m_shrink[sourceId] = std::move(value);
    raw->animateTo(0.0, [this, sourceId] {
        QMetaObject::invokeMethod(this, [this, sourceId] { dropShrunk(sourceId); },
                                  Qt::QueuedConnection);
    });
}

void AcidRainCycleSimulator::dropShrunk(const QString& sourceId)
{
    // The tray is built anew without the chip; a chip the learner is dragging meanwhile must
    // outlive its drag, so the tray waits for that drag to end.
    for (const auto& [id, chip] : m_chips)
        if (auto* source = qobject_cast<ui::DragSource*>(chip); source && source->isDragging()) {
            connect(source, &ui::DragSource::dragEnded, this,
                    [this, sourceId] {
                        QMetaObject::invokeMethod(this, [this, sourceId] { dropShrunk(sourceId); },
                                                  Qt::QueuedConnection);
                    },
                    Qt::SingleShotConnection);
            return;
        }
    if (m_puzzle.dropFromTray(sourceId))
        changed();
}

void AcidRainCycleSimulator::showLevel()
{
    const double t = m_clean.value();
    const double ph = acidPhAt(t);
    m_meter->setValue(acidMeterLevel(ph), QStringLiteral("pH ") + phText(ph));
    m_area->showLevel(m_anim.value(), t, ph, m_puzzle.done());
}

void AcidRainCycleSimulator::showTrayStatus()
{
    if (!m_status)
        return;
    m_status->setText(ecoNoteText(m_puzzle.trayStatus()));
    m_status->setStyle(AppText::body(
        10, {.color = m_puzzle.trayStatusIsWarning() ? kEcoRed : kOrange, .weight = 900}));
}

QString AcidRainCycleSimulator::trayStatusShown() const
{
    return m_status ? m_status->text() : QString();
}

QGraphicsWidget* AcidRainCycleSimulator::buildTray(bool roomy)
{
    auto* column = new ui::Column;
    column->setSpacing(5);
    m_status = simText(QString(), AppText::body(10, {.color = kOrange, .weight = 900}), 2, 7.0);
    m_status->setTextAlign(Qt::AlignCenter);
    m_status->setObjectName(QStringLiteral("arc-tray-status"));
    showTrayStatus();
    column->add(m_status, ui::CrossAlign::Stretch);
    m_chips.clear();
    // Two chips a row: a pair a little wider than the panel's inside (a chip widened for a
    // longer label) widens the panel by up to 12, so that the chips stay in two rows and the tray
    // keeps its height; a chip wider still («Dieselgenerator») takes a row of its own rather than
    // the panel reaching over the loop's labels.
    double rowWidth = 0, widestRow = 0;
    if (m_puzzle.trayItems().empty()) {
        auto* all = simText(QStringLiteral("Бүгд шийдэгдлээ ✓"),
                            AppText::body(11, {.color = kEcoGreen, .weight = 900}), 1, 7.0);
        all->setTextAlign(Qt::AlignCenter);
        column->add(all, ui::CrossAlign::Stretch);
    } else {
        auto* flow = new ui::Flow;
        flow->setSpacing(6);
        flow->setRunSpacing(6);
        flow->setRunAlign(ui::MainAlign::Center);
        int index = 0;
        for (const EcoItem& item : m_puzzle.trayItems()) {
            const bool cleaned = m_puzzle.isCleaned(item.id);
            const EcoChipOptions options{.item = item,
                                         .size = roomy ? 44.0 : 41.0,
                                         .emojiSize = roomy ? std::nullopt : std::optional<double>(18),
                                         .draggable = !cleaned,
                                         .key = QStringLiteral("arc-src-") + item.id};
            rowWidth = index++ % 2 == 0 ? ecoChipWidth(options) : rowWidth + 6 + ecoChipWidth(options);
            widestRow = std::max(widestRow, rowWidth);
            QGraphicsWidget* chip = ecoChip(options);
            if (cleaned) {
                const auto it = m_shrink.find(item.id);
                const double v = it == m_shrink.end() ? 0.0 : it->second->value();
                chip->setOpacity(std::clamp(v, 0.0, 1.0));
                ui::setCentreScale(chip, std::max(v, 0.0));
                ui::setPointerIgnored(chip, true);
            }
            m_chips[item.id] = chip;
            flow->add(chip);
        }
        column->add(flow, ui::CrossAlign::Stretch);
    }
    // The stage strip: wilted, sprouting, in bloom; the current stage larger and green.
    auto* strip = new ui::Row;
    strip->setSpacing(3);
    strip->setCrossAlign(ui::CrossAlign::Center);
    const int current = acidStripStage(m_puzzle.step());
    const QString icons[] = {QStringLiteral("pic:wilted-flower"), QStringLiteral("pic:soil-sprout"),
                             QStringLiteral("pic:flower-blossom")};
    const QString labels[] = {zirvel::tr(QStringLiteral("хатсан")), QStringLiteral("pH ") + phText(4.6),
                              QStringLiteral("pH ") + phText(5.6)};
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            strip->add(simText(QStringLiteral("→"), AppText::body(10, {.color = kGrey, .weight = 900})));
        const bool on = k == current;
        const double d = on ? 24 : 18;
        auto* disc = simCard(new ui::Align(Qt::AlignCenter, new EmojiIcon(icons[k], d - 6, (d - 6) * 0.8)),
                             simBox(ui::withAlpha(Qt::white, on ? 1.0 : 0.55),
                                    on ? QColor::fromRgba(kEcoGreen) : ui::withAlpha(QColor::fromRgba(kEcoInk), 0.4),
                                    on ? 2.2 : 1.4, 999),
                             QMarginsF());
        auto* stage = new ui::Column;
        stage->setCrossAlign(ui::CrossAlign::Center);
        stage->add(new ui::SizedBox(QSizeF(d, d), disc));
        // A name of two words («кургап калган») takes two lines under its disc, so the strip
        // fits the tray without shrinking its words below reading size.
        auto* label = simText(labels[k], AppText::body(9, {.color = on ? kEcoGreen : kGrey, .weight = 900}), 2, 8.5);
        label->setWholeWords(true);
        label->setTextAlign(Qt::AlignHCenter);
        label->setObjectName(on ? QStringLiteral("arc-strip-current") : QString());
        auto* labelBox = new ui::SizedBox(QSizeF(-1, -1), label);
        labelBox->setMaxSize(QSizeF(44, -1));
        stage->add(labelBox);
        strip->add(stage);
    }
    column->add(new ui::FitBox(ui::FitBox::Fit::ScaleDown, strip), ui::CrossAlign::Stretch);
    ui::BoxStyle style = simBox(ui::withAlpha(Qt::white, 0.74), QColor::fromRgba(kEcoInk), 2, 14);
    style.shadows = {ui::BoxShadow{ui::withAlpha(Qt::black, 0.1), QPointF(0, 2), 6, 0}};
    // 6 px at the sides leave the chips room for two in a row (2 × 67 + 6 in 144).
    auto* panel = simCard(column, style, QMarginsF(6, 7, 6, 7));
    panel->setObjectName(roomy ? QStringLiteral("arc-tray-roomy") : QStringLiteral("arc-tray"));
    const double panelWidth = roomy ? 176 : 156;
    const double pairWidth = std::ceil(widestRow) + 2 * (6 + 2);
    auto* sized = new ui::SizedBox(
        QSizeF(pairWidth <= panelWidth + 12 ? std::max(panelWidth, pairWidth) : panelWidth, -1), panel);
    if (roomy)
        return new ui::Align(Qt::AlignCenter,
                             new ui::SizedBox(QSizeF(237.6, -1), new ui::FitBox(ui::FitBox::Fit::Contain, sized)));
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, sized);
}

QGraphicsWidget* AcidRainCycleSimulator::buildSide(QSizeF space)
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    // The progress card, kept from build to build.
    if (m_progress->parentItem())
        m_progress->setParentItem(nullptr);
    column->add(m_progress, ui::CrossAlign::Stretch);
    // The solutions grid, its slots kept from build to build.
    for (int row = 0; row < 2; ++row) {
        auto* line = new ui::Row;
        line->setSpacing(6);
        for (int k = 0; k < 2; ++k) {
            EcoSlot* slot = m_slots[size_t(row * 2 + k)];
            if (slot->parentItem())
                slot->setParentItem(nullptr);
            line->addFlex(slot, 1);
        }
        column->add(new ui::SizedBox(QSizeF(-1, 72), line), ui::CrossAlign::Stretch);
    }
    // The info card.
    const bool done = m_puzzle.done();
    const QColor frame = QColor::fromRgba(done ? kEcoGreen : 0xFFF0662B);
    auto* info = new ui::Column;
    info->setSpacing(5);
    const AcidStage& stage = acidStage(m_puzzle.step());
    info->add(ecoPill(zirvel::tr(stage.badge), frame, Qt::white, QStringLiteral("arc-badge"), 10),
              ui::CrossAlign::Start);
    auto* text = new ui::Column;
    text->setSpacing(5);
    const TextStyle body = AppText::body(11, {.color = 0xFF4F3E38, .height = 1.2, .weight = 700});
    if (m_puzzle.lastFix() && !done) {
        const auto& fix = *m_puzzle.lastFix();
        auto* line = simText(trArgs(QStringLiteral("Шийдсэн: {0}"),
                                    {zirvel::tr(fix.name) + QStringLiteral(" → ") + zirvel::tr(fix.solution)}),
                             AppText::body(11, {.color = 0xFF4F9E53, .weight = 900}), 2, 8.0);
        line->setObjectName(QStringLiteral("arc-last-fix"));
        text->add(line, ui::CrossAlign::Stretch);
        text->add(simReadableText(zirvel::tr(fix.why), body), ui::CrossAlign::Stretch);
    }
    text->add(simReadableText(trArgs(stage.stepText, {phText(stage.ph)}), body), ui::CrossAlign::Stretch);
    const AcidFormulas formulas = acidFormulas(done);
    auto* box = new ui::Column;
    box->setSpacing(2);
    box->add(simText(formulas.heading, AppText::body(10, {.color = kOrange, .weight = 900}), 1, 7.0),
             ui::CrossAlign::Stretch);
    for (const QString& eq : formulas.equations) {
        auto* line = simText(eq, AppText::body(12, {.color = kEcoInk, .weight = 800}), 1, 7.0);
        line->setObjectName(QStringLiteral("arc-equation"));
        box->add(line, ui::CrossAlign::Stretch);
    }
    text->add(simCard(box, simBox(QColor::fromRgba(0xFFFFF1DD), ui::withAlpha(QColor::fromRgba(kEcoInk), 0.5), 1, 10),
                      QMarginsF(8, 5, 8, 5)),
              ui::CrossAlign::Stretch);
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("arc-info-scroll"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setBarBesideContent(true);
    scroll->setContent(text);
    info->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = simCard(info, simBox(ui::withAlpha(Qt::white, 0.6), frame, 2.5, 14), QMarginsF(10, 8, 10, 8));
    card->setObjectName(QStringLiteral("arc-info"));
    // A tall panel leaves the card at the height its text needs (at most what is left, where it
    // scrolls); a lower one lets it fill what is left.
    column->addFlex(card, 1, space.height() > 480 ? ui::FlexFit::Loose : ui::FlexFit::Tight,
                    ui::CrossAlign::Stretch);
    return column;
}

void AcidRainCycleSimulator::changed()
{
    ++m_rebuilds;
    m_clean.animateTo(m_puzzle.clean());
    m_banner->setShow(m_puzzle.done());
    for (int i = 0; i < 4; ++i) {
        const AcidSolution& s = acidSolutions()[size_t(i)];
        EcoSlotInputs in{s.item.label, s.item.emoji, QColor::fromRgba(s.colour), std::nullopt, true,
                         simCompactWidth(this)};
        if (const EcoItem* source = m_puzzle.placedOn(s.item.id))
            // The source's label with a check: a text made here, already in the current language.
            in.placed = EcoItem{s.item.id + QStringLiteral("-ok"), s.item.emoji,
                                zirvel::tr(source->label) + QStringLiteral(" ✓"), std::nullopt};
        m_pop[size_t(i)]->animateTo(in.placed ? 1.0 : 0.0);
        m_slots[size_t(i)]->setInputs(in);
    }
    m_progressCount->setText(trArgs(QStringLiteral("Шийдсэн эх үүсвэр {0} / {1}"),
                                    {QString::number(m_puzzle.step()), QString::number(kAcidSources)}));
    for (int i = 0; i < kAcidSources; ++i)
        m_dotFill[size_t(i)]->animateTo(QColor::fromRgba(i < m_puzzle.step() ? kEcoGreen : 0xFFFFF1DD));
    m_tray->setChild(buildTray(m_area->roomy()));
    m_sideBuilder->rebuild();
    m_area->showState(m_puzzle.step(), m_puzzle.done());
    showLevel();
    updateGeometry();
}

}  // namespace zirvel::eco
