#include "app/features/simulators/sims/eco_cycle/view/eco_cycle_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/eco_cycle/view/eco_river_painter.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/text/text_box.h"

#include <cmath>

namespace zirvel::eco {

namespace ui = platform::ui;
namespace curves = platform::time::curves;
using namespace std::chrono_literals;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The valley and what stands on it: the painter underneath, the life sprites, one box per spot
// (the polluter chip, then its slot) and the banner, all placed from the scene's own size.
class EcoRiverScene : public ui::LayoutBox {
public:
    EcoRiverScene(ui::PainterView* stage, EcoDoneBanner* banner) : m_stage(stage), m_banner(banner)
    {
        adopt(m_stage);
        for (const EcoLife& life : ecoLife()) {
            auto* icon = new EmojiIcon(life.emoji, 19, 15.2);
            icon->setOpacity(0);
            ui::setPointerIgnored(icon, true);
            adopt(icon);
            m_life.push_back(icon);
        }
        for (const EcoSpot& spot : ecoSpots()) {
            auto* slot = new ui::Slot;
            slot->setObjectName(QStringLiteral("eco-spot-") + spot.id);
            adopt(slot);
            m_spots.push_back(slot);
        }
        adopt(m_banner);
    }

    ui::Slot* spotBox(size_t i) const { return m_spots[i]; }
    EmojiIcon* sprite(size_t i) const { return m_life[i]; }
    std::function<void()> onSizeChanged;
    std::function<double()> phase;
    std::function<double(size_t)> minWidth;

    void showLife(const EcoCyclePuzzle& puzzle)
    {
        for (size_t i = 0; i < m_life.size(); ++i) {
            const bool shown = puzzle.lifeShown(ecoLife()[i]);
            if (shown == m_shown[i])
                continue;
            m_shown[i] = shown;
            auto* animator = ui::MotionAnimator::of(m_life[i]);
            animator->fadeTo(shown ? 1 : 0, 700ms, curves::easeOutCubic);
            if (shown)
                ui::setCentreScale(m_life[i], 0.3);
            animator->scaleTo(shown ? 1 : 0.3, 700ms, curves::easeOutBack);
        }
    }

    void bob()
    {
        const QSizeF s = size();
        const double sprite = ecoSceneSizes(s).sprite;
        for (size_t i = 0; i < m_life.size(); ++i) {
            const EcoLife& life = ecoLife()[i];
            QPointF at = ecoLifeCorner(life, s, sprite);
            if (life.bob != 0 && phase)
                at.ry() += life.bob * std::sin(2 * kPi * (phase() + life.x));
            m_life[i]->setPos(at);
        }
    }

    QSizeF builtFor() const { return m_builtFor; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF s = content.size();
        place(m_stage, content);
        const double sprite = ecoSceneSizes(s).sprite;
        for (size_t i = 0; i < m_life.size(); ++i) {
            place(m_life[i], QRectF(content.topLeft() + ecoLifeCorner(ecoLife()[i], s, sprite),
                                    QSizeF(sprite, sprite)));
        }
        bob();
        for (size_t i = 0; i < m_spots.size(); ++i)
            place(m_spots[i], ecoSpotBox(ecoSpots()[i], s, minWidth ? minWidth(i) : 0.0)
                                  .translated(content.topLeft()));
        const QSizeF banner = m_banner->effectiveSizeHint(Qt::PreferredSize);
        const double w = std::min(banner.width(), s.width());
        place(m_banner, QRectF(content.left() + (s.width() - w) / 2, content.top() + 8, w,
                               banner.height()));
        if (ecoSceneSizes(s).chip != ecoSceneSizes(m_builtFor).chip && onSizeChanged) {
            m_builtFor = s;
            QMetaObject::invokeMethod(this, [f = onSizeChanged] { f(); }, Qt::QueuedConnection);
        }
        m_builtFor = s;
    }

private:
    ui::PainterView* m_stage;
    EcoDoneBanner* m_banner;
    std::vector<EmojiIcon*> m_life;
    std::vector<bool> m_shown = std::vector<bool>(ecoLife().size(), false);
    std::vector<ui::Slot*> m_spots;
    QSizeF m_builtFor{0, 0};
};

namespace {

// The column of the screen: header, scene (all remaining height), note bar and tray.
class EcoCycleBody : public ui::LayoutBox {
public:
    EcoCycleBody(QGraphicsWidget* header, QGraphicsWidget* scene, QGraphicsWidget* note,
                 QGraphicsWidget* tray)
        : m_header(header), m_scene(scene), m_note(note), m_tray(tray)
    {
        for (QGraphicsWidget* w : {header, scene, note, tray})
            adopt(w);
    }
    std::function<void(double)> onHeight;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double w = c.width();
        const double header = m_header->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double note = m_note->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double tray = m_tray->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double scene = std::max(0.0, c.height() - header - 6 - 5 - note - 5 - tray);
        double y = c.top();
        place(m_header, QRectF(c.left(), y, w, header));
        y += header + 6;
        place(m_scene, QRectF(c.left(), y, w, scene));
        y += scene + 5;
        place(m_note, QRectF(c.left(), y, w, note));
        y += note + 5;
        place(m_tray, QRectF(c.left(), y, w, tray));
        if (onHeight)
            onHeight(c.height());
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_scene;
    QGraphicsWidget* m_note;
    QGraphicsWidget* m_tray;
};

}  // namespace

EcoCycleSimulator::EcoCycleSimulator(QGraphicsItem* parent)
    : EcoScreen(parent)
    , m_geom(std::make_shared<EcoRiverGeom>())
    , m_amb(6000ms)
    , m_celebrate(1800ms)
    , m_health(0.0, 900ms, curves::easeInOutCubic)
{
    setObjectName(QStringLiteral("eco-cycle"));
    const auto muted = ui::mutedWhileHidden(this);
    m_amb.setMuteQuery(muted);
    m_celebrate.setMuteQuery(muted);
    m_health.setMuteQuery(muted);
    for (const EcoSpot& spot : ecoSpots()) {
        auto fx = std::make_unique<platform::time::AnimationController>(1300ms);
        fx->setMuteQuery(muted);
        fx->addListener([this] { showStage(); });
        m_fx.emplace(spot.id, std::move(fx));
    }
    m_amb.addListener([this] {
        showStage();
        if (m_scene)
            m_scene->bob();
    });
    m_celebrate.addListener([this] { showStage(); });
    m_health.onChanged([this] { showStage(); });
    m_amb.repeat();

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("eco-stage"));
    m_stage->setRepaintBoundary(true);
    m_stage->setPaintOnFillThread(true);
    m_banner = new EcoDoneBanner(QStringLiteral("Байгаль сэргэлээ! 🌈"), false);
    m_banner->setObjectName(QStringLiteral("eco-banner"));
    m_scene = new EcoRiverScene(m_stage, m_banner);
    m_scene->phase = [this] { return m_amb.value(); };
    m_scene->onSizeChanged = [this] { changed(); };
    // A slot's caption keeps its words whole at the smallest readable size: the box widens for
    // the longest word ("байгууламж") where the chip size alone would cut it. A polluter's chip
    // widens for its label the same way.
    m_scene->minWidth = [this](size_t i) {
        const EcoSpot& spot = ecoSpots()[i];
        const EcoItem* placed = m_puzzle.placedAt(spot.id);
        if (!m_puzzle.isRemoved(spot.id))
            return ecoChipWidth({.item = {spot.id, spot.emoji, spot.polluterLabel, {}},
                                 .size = ecoSceneSizes(m_scene->size()).chip,
                                 .compact = simCompactWidth(this)})
                   + 4;
        const QString caption = zirvel::tr(placed ? placed->label : spot.slotLabel);
        const auto style = AppText::body(8.5, {.weight = 900}).toUi();
        platform::ui::TextBoxOptions one;
        one.maxLines = 1;
        double widest = 0;
        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, platform::ui::TextBox(word, style, one).naturalWidth());
        return std::ceil(widest) + 4 * 2 + 2 * 2 + 4;  // padding, frame and the fit's margin
    };
    auto* frame = simCard(m_scene, simBox(Qt::transparent, QColor::fromRgba(kEcoInk), 2.5, 18),
                          QMarginsF());
    frame->setClipInner(true);
    frame->setObjectName(QStringLiteral("eco-scene"));

    m_meter = new EcoMeter(QStringLiteral("Бохирдол"), m_puzzle.pollution());
    m_meter->setObjectName(QStringLiteral("eco-meter"));
    m_header = new ui::Slot;
    m_header->setChild(buildHeaderRow());
    m_note = new ui::Slot;
    m_noteBar = new EcoNoteBar({.fillAlpha = 0.72, .textSize = 11, .key = QStringLiteral("eco-note")},
                               {.duration = 280ms, .rise = 0.4});
    m_note->setChild(m_noteBar);
    m_tray = new ui::Slot;
    auto* header = new ui::Row;
    header->setSpacing(8);
    header->setCrossAlign(ui::CrossAlign::Center);
    header->addFlex(m_header, 1);
    header->add(m_meter);
    auto* body = new EcoCycleBody(header, frame, m_note, m_tray);
    body->onHeight = [this](double height) {
        const double chip = ecoTrayChipSize(height);
        if (chip != m_trayChip) {
            m_trayChip = chip;
            QMetaObject::invokeMethod(this, [this] { changed(); }, Qt::QueuedConnection);
        }
    };
    setBody(body);
    changed();
}

EcoCycleSimulator::~EcoCycleSimulator() = default;

EcoSlot* EcoCycleSimulator::slotOf(const QString& spotId) const
{
    for (size_t i = 0; i < ecoSpots().size(); ++i)
        if (ecoSpots()[i].id == spotId)
            return qobject_cast<EcoSlot*>(m_scene->spotBox(i)->child());
    return nullptr;
}

double EcoCycleSimulator::fxOf(const QString& spotId) const
{
    return 1 - curves::easeInOutCubic(m_fx.at(spotId)->value());
}

void EcoCycleSimulator::remove(const QString& spotId)
{
    if (!m_puzzle.remove(spotId))
        return;
    m_fx.at(spotId)->forward();
    changed();
}

void EcoCycleSimulator::place(const QString& spotId, const EcoItem& item)
{
    if (!m_puzzle.place(spotId, item))
        return;
    changed();
    if (m_puzzle.done() && !m_celebrated) {
        m_celebrated = true;
        m_celebrate.forward();
    }
    if (EcoSlot* slot = slotOf(spotId)) {
        ui::setCentreScale(slot, 0.55);
        ui::MotionAnimator::of(slot)->scaleTo(1, 620ms, curves::elasticOut);
    }
}

void EcoCycleSimulator::showStage()
{
    EcoRiverInputs in;
    in.health = m_health.value();
    in.phase = m_amb.value();
    in.sewage = fxOf(QStringLiteral("sewage"));
    in.dump = fxOf(QStringLiteral("dump"));
    in.fertilizer = fxOf(QStringLiteral("fertilizer"));
    in.litter = fxOf(QStringLiteral("litter"));
    in.celebrate = curves::easeOutCubic(m_celebrate.value());
    m_stage->setPainter(std::make_shared<EcoRiverPainter>(in, m_geom));
}

QGraphicsWidget* EcoCycleSimulator::buildHeaderRow()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* title = simText(QStringLiteral("Байгаль орчноо сэргээе"),
                          AppText::display(17, {.color = kEcoInk, .weight = 900}), 1, 10.0);
    title->setObjectName(QStringLiteral("eco-title"));
    row->addFlex(title, 1);
    m_steps = new EcoPill(QStringLiteral("eco-steps"), 300ms, curves::easeOutCubic);
    row->add(m_steps);
    return row;
}

QGraphicsWidget* EcoCycleSimulator::buildTray()
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setMainAlign(ui::MainAlign::Center);
    const bool compact = simCompactWidth(this);
    for (const EcoSolution& s : ecoSolutions()) {
        const bool used = m_puzzle.isUsed(s.item.id);
        QGraphicsWidget* chip = ecoChip({.item = s.item,
                                         .size = m_trayChip,
                                         .draggable = !used,
                                         .compact = compact,
                                         .key = QStringLiteral("eco-sol-") + s.item.id});
        if (used) {
            // Faded, at full size: scaled down its label would drop below a readable size.
            chip->setOpacity(0.35);
            chip->setAcceptedMouseButtons(Qt::NoButton);
            ui::setPointerIgnored(chip, true);
        }
        row->add(chip);
    }
    return row;
}

void EcoCycleSimulator::changed()
{
    m_steps->setSteps(m_puzzle.steps(), m_puzzle.done(), ui::withAlpha(Qt::white, 0.85));
    m_meter->setValue(m_puzzle.pollution());
    m_health.animateTo(m_puzzle.health());
    m_banner->setShow(m_puzzle.done());
    m_noteBar->setNote(m_puzzle.done() ? QStringLiteral("🌈") : QStringLiteral("💡"),
                       zirvel::tr(m_puzzle.note()), m_puzzle.done());
    m_tray->setChild(buildTray());

    const QSizeF sceneSize = m_scene->size();
    const double chip = ecoSceneSizes(sceneSize).chip;
    const bool compact = simCompactWidth(this);
    for (size_t i = 0; i < ecoSpots().size(); ++i) {
        const EcoSpot& spot = ecoSpots()[i];
        ui::Slot* box = m_scene->spotBox(i);
        if (!m_puzzle.isRemoved(spot.id)) {
            box->setChild(ecoChip({.item = {spot.id, spot.emoji, spot.polluterLabel, {}},
                                   .size = chip,
                                   .compact = compact,
                                   .onTap = [this, id = spot.id] { remove(id); },
                                   .key = QStringLiteral("eco-polluter-") + spot.id}));
            continue;
        }
        const EcoItem* placed = m_puzzle.placedAt(spot.id);
        EcoSlotInputs inputs{spot.slotLabel, QStringLiteral("➕"),
                             QColor::fromRgba(placed ? kEcoFilledAccent : spot.colour),
                             placed ? std::optional<EcoItem>(*placed) : std::nullopt, true, compact};
        if (auto* slot = qobject_cast<EcoSlot*>(box->child())) {
            slot->setInputs(inputs);
            continue;
        }
        auto* slot = new EcoSlot(
            inputs, [this, id = spot.id](const EcoItem& item) { return m_puzzle.accepts(id, item); },
            [this, id = spot.id](const EcoItem& item) { place(id, item); });
        slot->setObjectName(QStringLiteral("eco-slot-") + spot.id);
        box->setChild(slot);
        ui::setCentreScale(slot, 0);
        slot->setOpacity(0);
        ui::MotionAnimator::of(slot)->scaleTo(1, 420ms, curves::easeOutBack);
        ui::MotionAnimator::of(slot)->fadeTo(1, 420ms, curves::easeOutBack);
    }
    m_scene->showLife(m_puzzle);
    m_scene->updateGeometry();
    showStage();
    updateGeometry();
}

}  // namespace zirvel::eco
