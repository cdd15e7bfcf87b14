#include "app/features/simulators/sims/water_cleanup/view/water_cleanup_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/water_cleanup/view/lake_painter.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::wc {

namespace ui = platform::ui;
using namespace std::chrono_literals;

constexpr double kWavePeriodMs = 6000;

QGraphicsWidget* wcTrashChip(const eco::EcoItem& item, double chipSize, bool compact, std::function<void()> onPress)
{
    auto* press = new ui::PressReact;
    if (onPress)
        press->setOnPress(std::move(onPress));
    press->setContent(eco::ecoChip({.item = item,
                                    .size = chipSize,
                                    .draggable = true,
                                    .compact = compact,
                                    .turning = true,
                                    .key = QStringLiteral("wc-item-") + item.id}));
    return press;
}

void wcPlaceChip(QGraphicsWidget* chip, int index, double wave, QSizeF lakeSize)
{
    const WcBob bob = wcBob(index, wave);
    chip->setPos(wcChipPlace(index, lakeSize.width(), lakeSize.height()) + bob.shift);
    chip->setTransformOriginPoint(chip->size().width() / 2, chip->size().height() / 2);
    chip->setRotation(bob.turn * 180 / M_PI);
}

// Clips what lies over the lake to the card's rounded inside.
class RoundedClip final : public QGraphicsItem {
public:
    RoundedClip() { setFlag(ItemClipsChildrenToShape); }
    void setBox(const QRectF& box)
    {
        prepareGeometryChange();
        m_box = box;
    }
    QRectF boundingRect() const override { return m_box; }
    QPainterPath shape() const override
    {
        QPainterPath path;
        const double r = std::min({kWcLakeCorner, m_box.width() / 2, m_box.height() / 2});
        path.addRoundedRect(m_box, r, r);
        return path;
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QRectF m_box;
};

QGraphicsItem* wcLakeOver(const QRectF& box, QGraphicsItem* parent)
{
    auto* over = new RoundedClip;
    over->setBox(box);
    over->setParentItem(parent);
    return over;
}

// The lake card's inside: the painter filling it, the wildlife, the trash at its places and the
// hint along the bottom. Places follow the card's size; the wave moves them.
class LakeScene : public ui::LayoutBox {
public:
    LakeScene()
    {
        m_stage = new ui::PainterView;
        m_stage->setObjectName(QStringLiteral("wc-lake"));
        m_stage->setParentItem(this);
        m_stage->setZValue(-1);
        // The lake is painted afresh every frame, in one hand-off to the fill thread, straight
        // into the window: it rounds its own corners, so no clip keeps its still water from being
        // copied and its waves from being written into the window's pixels. What lies over it
        // is clipped to the card's rounded inside.
        m_stage->setPaintOnFillThread(true);
        m_over = new RoundedClip;
        m_over->setParentItem(this);
        const char* fish[] = {"pic:orange-fish", "pic:orange-fish", "pic:orange-fish"};
        const double fishSize[] = {22, 26, 19};
        for (int i = 0; i < 3; ++i)
            m_fish.push_back(figure(fish[i], fishSize[i], QStringLiteral("wc-fish-%1").arg(i)));
        for (int i = 0; i < 3; ++i)
            m_algae.push_back(figure("pic:water-algae", 20, QStringLiteral("wc-alga-%1").arg(i)));
        m_bird = figure("pic:small-bird", 20, QStringLiteral("wc-bird"));
        m_hint = new ui::Slot;
        m_hint->setParentItem(m_over);
        m_hint->setZValue(3);
        m_hintOut = new ui::Slot;
        m_hintOut->setParentItem(m_over);
        m_hintOut->setZValue(3);
        m_hintOut->setAcceptedMouseButtons(Qt::NoButton);
    }

    ui::PainterView* stage() const { return m_stage; }
    // The parent of everything over the lake, clipped to the card's rounded inside.
    QGraphicsItem* over() const { return m_over; }
    ui::Slot* hint() const { return m_hint; }
    // The text a new hint replaces, fading where it was.
    ui::Slot* hintOut() const { return m_hintOut; }
    std::map<QString, QGraphicsWidget*> chips;  // by item id, the chips still in the lake
    QGraphicsWidget* banner = nullptr;

    // The fish, and the algae with the bird, at a step of growing in or shrinking away. Each
    // grows about its transform origin: the algae about their foot, the others their centre.
    void setFish(WcAppear a)
    {
        for (auto* f : m_fish)
            appear(f, a);
    }
    void setPlants(WcAppear a)
    {
        for (auto* alga : m_algae)
            appear(alga, a);
        appear(m_bird, a);
    }
    void setHintStep(WcHintStep step)
    {
        m_hintStep = step;
        m_hint->setOpacity(step.inOpacity);
        m_hintOut->setOpacity(step.outOpacity);
        m_hint->setTransform(QTransform::fromTranslate(0, step.inLift * m_hint->size().height()));
    }

    // Puts every figure at its place for this wave phase.
    void place(double wave)
    {
        const double w = size().width();
        const double h = size().height();
        if (w <= 0 || h <= 0)
            return;
        const QPointF fishAt[] = {{0.16, 0.57}, {0.46, 0.63}, {0.78, 0.5}};
        for (int i = 0; i < 3; ++i) {
            const WcSwim swim = wcFishSwim(i, wave, w);
            QGraphicsWidget* f = m_fish[size_t(i)];
            const QSizeF s = f->size();
            f->setPos(fishAt[i].x() * w - s.width() / 2 + swim.shift.x(), fishAt[i].y() * h - s.height() / 2 + swim.shift.y());
            f->setTransformOriginPoint(s.width() / 2, s.height() / 2);
            f->setTransform(QTransform::fromTranslate(s.width() / 2, 0).scale(swim.mirror, 1).translate(-s.width() / 2, 0));
        }
        const QPointF algaAt[] = {{0.12, 0.83}, {0.5, 0.86}, {0.87, 0.82}};
        for (int i = 0; i < 3; ++i) {
            QGraphicsWidget* a = m_algae[size_t(i)];
            const QSizeF s = a->size();
            a->setPos(algaAt[i].x() * w - s.width() / 2, algaAt[i].y() * h - s.height() / 2);
            a->setTransformOriginPoint(s.width() / 2, s.height());  // sways about its foot
            a->setRotation(wcAlgaSway(i, wave) * 180 / M_PI);
        }
        const QSizeF b = m_bird->size();
        m_bird->setTransformOriginPoint(b.width() / 2, b.height() / 2);
        m_bird->setPos(0.68 * w - b.width() / 2, std::max(2.0, 0.03 * h) + wcBirdBob(wave));
        for (const auto& [id, chip] : chips)
            wcPlaceChip(chip, wcIndexOf(id), wave, QSizeF(w, h));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return QSizeF(constraint.width() > 0 ? constraint.width() : 400, constraint.height() > 0 ? constraint.height() : 300);
    }
    void arrange(const QRectF& content) override
    {
        m_stage->setGeometry(content);
        m_over->setBox(content);
        for (QGraphicsWidget* f : m_fish)
            f->resize(f->effectiveSizeHint(Qt::PreferredSize));
        for (QGraphicsWidget* a : m_algae)
            a->resize(a->effectiveSizeHint(Qt::PreferredSize));
        m_bird->resize(m_bird->effectiveSizeHint(Qt::PreferredSize));
        for (const auto& [id, chip] : chips)
            chip->resize(chip->effectiveSizeHint(Qt::PreferredSize));
        const double hintW = std::max(60.0, 0.88 * content.width());
        const QSizeF hint = m_hint->effectiveSizeHint(Qt::PreferredSize, QSizeF(hintW, -1));
        m_hint->setGeometry(QRectF(content.left() + 8, content.bottom() - 6 - hint.height(), std::min(hintW, content.width() - 16), hint.height()));
        const QSizeF out = m_hintOut->effectiveSizeHint(Qt::PreferredSize, QSizeF(hintW, -1));
        m_hintOut->setGeometry(QRectF(content.left() + 8, content.bottom() - 6 - out.height(), std::min(hintW, content.width() - 16), out.height()));
        setHintStep(m_hintStep);
        if (banner) {
            const QSizeF bs = banner->effectiveSizeHint(Qt::PreferredSize, QSizeF(content.width() - 16, -1));
            banner->setGeometry(QRectF(content.center().x() - bs.width() / 2, content.bottom() - 16 - bs.height() - hint.height() - 6, bs.width(), bs.height()));
        }
        place(m_lastWave);
    }

public:
    double m_lastWave = 0;

private:
    QGraphicsWidget* figure(const char* icon, double size, const QString& key)
    {
        auto* f = new EmojiIcon(QString::fromUtf8(icon), size);
        f->setObjectName(key);
        f->setParentItem(m_over);
        f->setZValue(1);
        f->setAcceptedMouseButtons(Qt::NoButton);
        f->setOpacity(0);
        f->setScale(0);
        return f;
    }
    static void appear(QGraphicsWidget* figure, WcAppear a)
    {
        figure->setOpacity(a.opacity);
        figure->setScale(a.scale);
    }

    ui::PainterView* m_stage = nullptr;
    RoundedClip* m_over = nullptr;
    std::vector<QGraphicsWidget*> m_fish;
    std::vector<QGraphicsWidget*> m_algae;
    QGraphicsWidget* m_bird = nullptr;
    ui::Slot* m_hint = nullptr;
    ui::Slot* m_hintOut = nullptr;
    WcHintStep m_hintStep;
};

namespace {

// The bin's progress: a white track and the fill in the bin's colour.
class BinBarPainter final : public ui::Painter {
public:
    BinBarPainter(QColor colour, double fill) : m_colour(colour), m_fill(fill) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double r = size.height() / 2;
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawRoundedRect(QRectF(QPointF(), size), r, r);
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(0, 0, size.width() * m_fill, size.height()), r, r);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const BinBarPainter&>(old);
        return o.m_fill != m_fill || o.m_colour != m_colour;
    }
    double fill() const { return m_fill; }

private:
    QColor m_colour;
    double m_fill;
};

QString binLabel(const WcBin& bin, int count)
{
    return zirvel::tr(bin.label) + QStringLiteral(" %1/%2").arg(count).arg(wcCapacity(bin.id));
}

}  // namespace

WaterCleanupSimulator::WaterCleanupSimulator(QString title, QGraphicsItem* parent)
    : EcoScreen(parent)
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("water-cleanup"));
    m_header = new ui::Slot;
    m_meter = new eco::EcoMeter(QStringLiteral("Бохирдол"), m_game.pollution());
    m_meter->setObjectName(QStringLiteral("wc-meter"));
    auto* resetButton = kitIconButton(KitIcon::refresh, [this] { reset(); }, AppColors::white, AppColors::ink, 46);
    resetButton->setObjectName(QStringLiteral("wc-reset"));
    auto* header = new ui::Row;
    header->setSpacing(8);
    header->setCrossAlign(ui::CrossAlign::Center);
    header->addFlex(m_header, 1);
    header->add(m_meter);
    header->add(resetButton);

    m_lake = new LakeScene;
    m_banner = new eco::EcoDoneBanner(QStringLiteral("Ус цэвэрлээ! 🎉"), false);
    m_banner->setObjectName(QStringLiteral("wc-banner"));
    m_banner->setParentItem(m_lake->over());
    m_banner->setZValue(4);
    m_lake->banner = m_banner;
    // Its inside, round which the lake rounds its corners, has the radius kWcLakeCorner.
    constexpr double kCardBorder = 2.5, kCardRadius = kWcLakeCorner + kCardBorder;
    auto* lakeCard = simCard(m_lake, simBox(QColor(255, 255, 255, 89), QColor::fromRgba(AppColors::ink), kCardBorder, kCardRadius), QMarginsF());
    lakeCard->setObjectName(QStringLiteral("wc-lake-card"));

    auto* bins = new ui::Column;
    bins->setSpacing(6);
    bins->setMainAlign(ui::MainAlign::Center);
    for (const WcBin& bin : wcBins()) {
        auto* slot = new eco::EcoSlot(
            {binLabel(bin, 0), bin.icon, QColor::fromRgba(bin.color), std::nullopt, true, false},
            [this, id = bin.id](const eco::EcoItem& item) { return m_game.willAccept(item, id); },
            [this, id = bin.id](const eco::EcoItem& item) { accept(item, id); });
        slot->setObjectName(QStringLiteral("wc-bin-") + bin.id);
        // A wrong bin's leave after the drag ended there is the drop: the hint says the item
        // does not go there (changing the hint only: the chip flies back to its place). A leave
        // while the drag goes on is a bin passed by.
        slot->target()->setOnLeave([this, id = bin.id](const ui::DragInfo&) {
            if (m_dropRefused && m_game.refuseDrop(id))
                showHint(m_game.hintText());
            else
                m_game.passedBy(id);
        });
        auto* bar = new ui::PainterView(std::make_shared<BinBarPainter>(QColor::fromRgba(bin.color), 0.04));
        bar->setObjectName(QStringLiteral("wc-bar-") + bin.id);
        bar->setAcceptedMouseButtons(Qt::NoButton);
        // The bar runs along the foot of the bin's card, its track on the bin's tint; a drop
        // there passes through it to the bin.
        auto* foot = new ui::Padding(QMarginsF(10, 0, 10, 4), new ui::SizedBox(QSizeF(-1, 5), bar));
        ui::setPointerIgnored(foot, true);
        auto* card = new ui::Stack;
        card->add(slot);
        card->add(foot, Qt::AlignBottom);
        auto* box = new ui::SizedBox(QSizeF(-1, -1), card);
        box->setMaxSize(QSizeF(-1, 136));
        bins->addFlex(box, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
        m_bins[bin.id] = slot;
        m_bars[bin.id] = bar;
        BinMotion& motion = m_binMotion[bin.id];
        motion.card = box;
        motion.pop = std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(kWcPopMs), 1);
        motion.pop->addListener([&motion] {
            motion.card->setTransformOriginPoint(motion.card->size().width() / 2, motion.card->size().height() / 2);
            motion.card->setScale(wcPopScale(motion.pop->value()));
        });
        motion.glide = std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(kWcBarMs), 1);
        motion.glide->addListener([&motion, bar, colour = QColor::fromRgba(bin.color)] {
            motion.fill = wcBarGlide(motion.from, motion.to, motion.glide->value());
            bar->setPainter(std::make_shared<BinBarPainter>(colour, motion.fill));
        });
    }
    m_hintSwap.addListener([this] { m_lake->setHintStep(wcHintStep(m_hintSwap.value())); });
    m_hintSwap.addStatusListener([this](platform::time::AnimationStatus status) {
        if (status == platform::time::AnimationStatus::Completed)
            m_lake->hintOut()->setChild(nullptr);
    });
    m_fishIn.addListener([this] { m_lake->setFish(wcAppear(m_fishIn.value(), m_game.fishVisible())); });
    m_plantsIn.addListener([this] { m_lake->setPlants(wcAppear(m_plantsIn.value(), m_game.plantsVisible())); });

    auto* row = new ui::Row;
    row->setSpacing(10);
    row->addFlex(lakeCard, 78, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(bins, 22, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setSpacing(8);
    column->add(header, ui::CrossAlign::Stretch);
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    setBody(minLayoutSize(column, 592 - 152, 360 - 22));
    m_glideStartMs = nowMs();
    changed();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

WaterCleanupSimulator::~WaterCleanupSimulator() = default;

void WaterCleanupSimulator::watchDrops(QGraphicsItem* chip)
{
    std::vector<QGraphicsItem*> open{chip};
    while (!open.empty()) {
        QGraphicsItem* item = open.back();
        open.pop_back();
        if (auto* source = qobject_cast<ui::DragSource*>(item->toGraphicsObject())) {
            connect(source, &ui::DragSource::dragEnded, this, [this](bool accepted) {
                if (accepted)
                    return;
                // The targets the drag was over get their leave right after this.
                m_dropRefused = true;
                QMetaObject::invokeMethod(this, [this] { m_dropRefused = false; }, Qt::QueuedConnection);
            });
        }
        const QList<QGraphicsItem*> children = item->childItems();
        open.insert(open.end(), children.begin(), children.end());
    }
}

qint64 WaterCleanupSimulator::nowMs() const
{
    return platform::time::monotonicUs() / 1000;
}

void WaterCleanupSimulator::accept(const eco::EcoItem& item, const QString& binId)
{
    if (!m_game.accept(item, binId, nowMs()))
        return;
    changed();
}

void WaterCleanupSimulator::reset()
{
    m_game.reset();
    changed();
}

void WaterCleanupSimulator::changed()
{
    m_textGeneration = L10n::current().generation();
    // The lake glides from what it shows now to the new pollution.
    m_glideFrom = m_shown;
    m_glideStartMs = nowMs();

    auto* titles = new ui::Column;
    titles->setSpacing(2);
    // The catalogue's name of the entry, so the list and the screen call the game the same.
    const QString name = m_title.trimmed().isEmpty() ? QStringLiteral("Нуурыг цэвэрлэе") : m_title;
    auto* title = simText(name, AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 11.0);
    title->setObjectName(QStringLiteral("wc-title"));
    titles->add(title, ui::CrossAlign::Stretch);
    titles->add(simReadableFit(zirvel::tr(QStringLiteral("Хогийг чирж зөв саванд ангилвал ус тунгалаг болно")), 1,
                               AppText::body(10, {.color = 0xFF7A6B63, .weight = 700}), 7.0, Qt::AlignLeft),
                ui::CrossAlign::Stretch);
    auto* top = new ui::Row;
    top->setSpacing(8);
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(titles, 1);
    top->add(eco::ecoPill(m_game.counterText(), QColor(255, 255, 255, 217), QColor::fromRgba(0xFFE05A24), QStringLiteral("wc-counter")));
    m_header->setChild(top);
    m_meter->setValue(m_game.pollution());

    for (const WcBin& bin : wcBins())
        showBin(bin, m_game.binCount(bin.id));

    // The chips of the items still in the lake; a sorted one goes, the others keep their chip.
    const double chipSize = wcChipSize(m_lake->size().height());
    for (auto it = m_lake->chips.begin(); it != m_lake->chips.end();) {
        if (!m_game.isRemaining(it->first) || it->second->property("chipSize").toDouble() != chipSize) {
            delete it->second;
            it = m_lake->chips.erase(it);
        } else {
            ++it;
        }
    }
    const bool compact = simCompactWidth(this);
    for (const eco::EcoItem& item : m_game.remaining()) {
        if (m_lake->chips.count(item.id))
            continue;
        QGraphicsWidget* press = wcTrashChip(item, chipSize, compact, [this, index = wcIndexOf(item.id)] {
            m_game.touchRipple(index, nowMs());
        });
        press->setParentItem(m_lake->over());
        press->setZValue(2);
        watchDrops(press);
        press->setProperty("chipSize", chipSize);
        m_lake->chips[item.id] = press;
    }
    showLife(m_game.fishVisible(), m_game.plantsVisible());
    showHint(m_game.hintText());
    m_banner->setShow(m_game.done());
    m_lake->updateGeometry();
    updateGeometry();
}

double WaterCleanupSimulator::shownBarFill(const QString& binId) const
{
    const auto it = m_binMotion.find(binId);
    return it == m_binMotion.end() ? 0 : it->second.fill;
}

double WaterCleanupSimulator::binCardScale(const QString& binId) const
{
    const auto it = m_binMotion.find(binId);
    return it == m_binMotion.end() ? 1 : it->second.card->scale();
}

void WaterCleanupSimulator::showBin(const WcBin& bin, int count)
{
    m_bins[bin.id]->setInputs({binLabel(bin, count), bin.icon, QColor::fromRgba(bin.color), std::nullopt, true, false});
    BinMotion& motion = m_binMotion[bin.id];
    if (motion.count == count)
        return;
    const bool first = motion.count < 0;
    motion.count = count;
    motion.from = motion.fill;
    motion.to = wcBarFill(count, wcCapacity(bin.id));
    if (first) {
        // The first build shows the bins as they are.
        motion.from = motion.to;
        motion.glide->setValue(1);
        motion.fill = motion.to;
        m_bars[bin.id]->setPainter(std::make_shared<BinBarPainter>(QColor::fromRgba(bin.color), motion.fill));
        return;
    }
    // A new count pops the card and glides the bar from where it is now.
    motion.glide->forward(0);
    motion.pop->forward(0);
}

void WaterCleanupSimulator::showHint(const QString& text)
{
    if (text == m_hintText)
        return;
    const bool first = m_hintText.isEmpty();
    const auto pill = [](const QString& t, const QString& key) {
        return eco::ecoPill(t, QColor(255, 255, 255, 199), QColor::fromRgba(0xFF7A6B63), key, 9);
    };
    if (!first)
        m_lake->hintOut()->setChild(pill(m_hintText, QStringLiteral("wc-hint-leaving")));
    m_hintText = text;
    m_lake->hint()->setChild(pill(text, QStringLiteral("wc-hint")));
    if (first)
        m_hintSwap.setValue(1);
    else
        m_hintSwap.forward(0);
}

void WaterCleanupSimulator::showLife(bool fish, bool plants)
{
    const auto run = [this](platform::time::AnimationController& c, bool show) {
        if (!m_lifeBuilt)
            c.setValue(show ? 1 : 0);
        else if (show && c.status() != platform::time::AnimationStatus::Forward && !c.isCompleted())
            c.forward();
        else if (!show && c.status() != platform::time::AnimationStatus::Reverse && !c.isDismissed())
            c.reverse();
    };
    run(m_fishIn, fish);
    run(m_plantsIn, plants);
    if (!m_lifeBuilt) {
        m_lake->setFish(wcAppear(m_fishIn.value(), fish));
        m_lake->setPlants(wcAppear(m_plantsIn.value(), plants));
    }
    m_lifeBuilt = true;
}

void WaterCleanupSimulator::tick(platform::time::Micros elapsed)
{
    if (L10n::current().generation() != m_textGeneration)
        changed();
    // A new lake height changes the chip size.
    if (!m_lake->chips.empty() &&
        m_lake->chips.begin()->second->property("chipSize").toDouble() != wcChipSize(m_lake->size().height()))
        changed();
    m_wave = std::fmod(m_wave + double(elapsed) / 1000.0 / kWavePeriodMs, 1.0);
    const qint64 now = nowMs();
    const double t = std::clamp(double(now - m_glideStartMs) / 800.0, 0.0, 1.0);
    const double e = 1 - std::pow(1 - t, 3);
    m_shown = m_glideFrom + (m_game.pollution() - m_glideFrom) * e;
    const auto live = m_game.liveSplashes(now);
    WcSplashList list = live.empty() ? wcNoSplashes() : std::make_shared<const std::vector<WcSplashLook>>(live);
    m_lake->stage()->setPainter(std::make_shared<LakePainter>(m_wave, m_shown, std::move(list), kWcLakeCorner));
    m_lake->m_lastWave = m_wave;
    m_lake->place(m_wave);
}

}  // namespace zirvel::wc
