#include "app/features/simulators/sims/carbon_cycle/view/cc_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"
#include "app/features/simulators/sims/carbon_cycle/view/cc_paint.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sim_list_items.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"
#include "platform/time/curves.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kOrange = 0xFFE05A24;

// A row of a fixed height that grows with its child when the frame shrinks and raises the
// text sizes.
QGraphicsWidget* slot(QGraphicsWidget* child, double h)
{
    return new BioSlot(h, child);
}

// Places a child at a fraction point of the stack, shifted by `anchor` times its own size.
void placeAt(ui::PositionedStack* stack, QGraphicsWidget* child, QPointF point, QPointF anchor)
{
    stack->addPlaced(child, [child, point, anchor](QSizeF size) {
        QSizeF own = child->effectiveSizeHint(Qt::PreferredSize);
        own = own.boundedTo(size);
        const QPointF at(point.x() * size.width() + anchor.x() * own.width(),
                         point.y() * size.height() + anchor.y() * own.height());
        QRectF r(at, own);
        // Kept inside the picture.
        r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, size.width() - own.width())));
        r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, size.height() - own.height())));
        return r;
    });
}

constexpr QPointF kCentre(-0.5, -0.5), kTopLeft(0, 0), kTopRight(-1, 0), kBottomLeft(0, -1),
    kBottomRight(-1, -1), kLeftMid(0, -0.5), kRightMid(-1, -0.5), kTopMid(-0.5, 0);

ui::PainterView* painterView(ui::PainterPtr painter, const QString& key)
{
    return bioPainterView(std::move(painter), key, QSizeF(60, 60));
}

// The change bar of one store: a middle line and a bar to the right (gain) or left (loss).
class CcBarPainter final : public ui::Painter {
public:
    CcBarPainter(double change, double scale, quint32 fill)
        : m_change(change)
        , m_scale(scale)
        , m_fill(fill)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double w = size.width(), h = size.height();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(bioColour(kMuted), 1.5));
        p.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
        const double len = std::clamp(std::abs(m_change) / m_scale * w / 2, 0.0, w / 2);
        const QRectF bar = m_change >= 0 ? QRectF(w / 2, 0.22 * h, len, 0.56 * h)
                                         : QRectF(w / 2 - len, 0.22 * h, len, 0.56 * h);
        p.fillRect(bar, bioColour(m_fill));
        if (len > 2) {
            p.setPen(QPen(bioColour(AppColors::ink), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(bar);
        }
        p.restore();
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const CcBarPainter&>(old);
        return o.m_change != m_change || o.m_scale != m_scale;
    }

private:
    double m_change, m_scale;
    quint32 m_fill;
};

// Every keyed widget under `root`, by key.
void collectKeyed(QGraphicsItem* root, QHash<QString, QPointer<QGraphicsWidget>>& out)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (child->isWidget()) {
            auto* w = static_cast<QGraphicsWidget*>(child);
            if (!w->objectName().isEmpty() && !out.contains(w->objectName()))
                out.insert(w->objectName(), w);
        }
        collectKeyed(child, out);
    }
}

template <class T> T* findKeyed(QGraphicsItem* root, const QString& key)
{
    if (!root)
        return nullptr;
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = dynamic_cast<T*>(child); w && w->objectName() == key)
            return w;
        if (T* found = findKeyed<T>(child, key))
            return found;
    }
    return nullptr;
}

// A reading renewed in place many times a second (a year, a count, a change): one line high at
// its full size and at least as wide as the widest of `widest`, so that while the run goes on it
// keeps its place and lays out only itself.
QGraphicsWidget* steadyReading(FitText* text, const QStringList& widest = {})
{
    double width = -1;
    for (const QString& wide : widest) {
        FitText sample(wide, text->style());
        width = std::max(width, sample.preferredSizeFor({-1, -1}).width());
    }
    FitText line(QStringLiteral("0"), text->style());
    auto* box = new ui::SizedBox(QSizeF(-1, line.preferredSizeFor({-1, -1}).height()), text);
    box->setMinSize(QSizeF(width, -1));
    return new ui::SteadyBox(box);
}

// The jars' head: the minute chip, the title and the example chip in a row, each as high as it
// measures and centred in it. The title keeps one line: where it would wrap beside the example
// chip (a long title at a large zoom), the chip gives way to it; the controls' note says the same.
class CcJarHead final : public ui::LayoutBox {
public:
    CcJarHead(QGraphicsWidget* minute, QGraphicsWidget* title, QGraphicsWidget* example)
        : m_minute(adopted(minute))
        , m_title(adopted(title))
        , m_example(example ? adopted(example) : nullptr)
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        double w = 0, h = 0;
        for (const QGraphicsWidget* part : {m_minute, m_title, m_example})
            if (part) {
                const QSizeF size = measure(part);
                w += size.width();
                h = std::max(h, size.height());
            }
        return {constraint.width() >= 0 ? constraint.width() : w + kGap + kExampleGap, h};
    }
    void arrange(const QRectF& content) override
    {
        const auto centred = [&](QGraphicsWidget* part, double left, double width) {
            const double h = std::min(content.height(), measure(part, {width, -1}).height());
            place(part, QRectF(left, content.top() + (content.height() - h) / 2, width, h));
        };
        const double minute = measure(m_minute).width();
        centred(m_minute, content.left(), minute);
        const double left = content.left() + minute + kGap;
        double right = content.right();
        if (m_example) {
            const double example = measure(m_example).width();
            // The title may shrink to its room (at the usual sizes) or wrap (at a large zoom):
            // it has its room beside the chip while it is whole there on one line, at no less
            // than 9 px at the small window («GESCHLOSSENE GLÄSER»).
            const double beside = std::max(0.0, right - left - example - kExampleGap);
            const FitText* text = firstText(m_title);
            const QSizeF box(beside, content.height());
            const bool room = measure(m_title, {beside, -1}).height() <= measure(m_title).height() + 0.5
                              && !(text && (text->exceedsAt(box) || text->fittedSizeAt(box) < kLeastBeside));
            m_example->setVisible(room);
            if (room) {
                centred(m_example, right - example, example);
                right -= example + kExampleGap;
            }
        }
        centred(m_title, left, std::max(0.0, right - left));
    }

private:
    static const FitText* firstText(const QGraphicsItem* item)
    {
        if (auto* text = dynamic_cast<const FitText*>(item))
            return text;
        for (const QGraphicsItem* child : item->childItems())
            if (const FitText* text = firstText(child))
                return text;
        return nullptr;
    }

    static constexpr double kGap = 6, kExampleGap = 4, kLeastBeside = 8.5;
    QGraphicsWidget* m_minute;
    QGraphicsWidget* m_title;
    QGraphicsWidget* m_example;
};

QString signedWhole(double v)
{
    if (ccRound(v) == 0)
        return QStringLiteral("0");
    return ccNum(v, 0, true);
}

}  // namespace

BioCarbonSimulator::BioCarbonSimulator(Simulator record, CcController::SoundSink sounds,
                                       QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<CcController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-carbon"));
    follow(m_controller.get(), &CcController::changed);
    setEntryTitle(m_record.title);
    startFrame();
}

BioCarbonSimulator::~BioCarbonSimulator() = default;

QString BioCarbonSimulator::titleFor(double width) const
{
    return width - 152 >= 660 ? src("Нүүрстөрөгчийн эргэлт") : src("Нүүрстөрөгчийн\nэргэлт");
}

bool BioCarbonSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioCarbonSimulator::layoutKey() const
{
    const CcController& c = *m_controller;
    QStringList parts{QString::number(int(c.mode())), QString::number(int(c.view())),
                      QString::number(compact()), c.taskChipText(), QString::number(c.taskDone()),
                      QString::number(c.allTasksDone())};
    switch (c.mode()) {
    case CcMode::cycle:
        // The atom's trail is renewed in its slot at each hop; whether it has begun changes the
        // note and the reset button.
        parts << QString::number(c.cycleBox().year()) << QString::number(c.atom().path().empty())
              << QString::number(c.noDecomposers())
              << QString::number(c.noPhotosynthesis())
              << QString::number(c.cycleGuess() ? int(*c.cycleGuess()) : -1);
        break;
    case CcMode::balance:
        // The year's numbers are written in place (refreshBalance); only what changes the
        // layout or the buttons is part of the key.
        parts << QString::number(c.stopYear().has_value()) << QString::number(c.levers().burn)
              << QString::number(c.levers().clear) << QString::number(c.plantShown())
              << QString::number(c.trendGuess() ? int(*c.trendGuess()) : -1);
        break;
    case CcMode::greenhouse:
        parts << QString::number(int(c.ghg())) << ccTemp(c.shownTemp(), 1)
              << QString::number(int(c.molecule())) << QString::number(c.photonFlying())
              << QString::number(c.photonsSent()) << QString::number(c.photonsAbsorbed())
              // The minutes of a jar run are written in place (refreshJars); the readings
              // appear once the run is done.
              << QString::number(c.jarMinutes() > 0) << QString::number(c.jarMinutes() >= 20)
              << QString::number(c.jarTrial())
              << QString::number(c.lampOn())
              << QString::number(c.jarGuess() ? int(*c.jarGuess()) : -1);
        break;
    }
    return parts.join(QChar(0x1F));
}

// What the bottom bar shows besides the balance run's explanation, which is renewed in place.
QString BioCarbonSimulator::barKey() const
{
    const CcController& c = *m_controller;
    QStringList parts{QString::number(c.running()), c.actionLabel(), QString::number(c.actionEnabled()),
                      QString::number(c.finished()), QString::number(c.tasksOn()),
                      c.mode() == CcMode::balance ? QString() : c.infoText()};
    if (const auto task = c.currentTask())
        parts << c.check(*task).second.value_or(QString());
    return parts.join(QChar(0x1F));
}

void BioCarbonSimulator::refresh()
{
    refreshScene();
    // A run that starts, pauses or ends, or a new hint, renews the bottom bar alone.
    if (m_barSlot && barKey() != m_barKey) {
        m_barKey = barKey();
        m_barSlot->setChild(bottomBar());
        frame()->rebuilt();
    }
    if (m_controller->mode() == CcMode::balance)
        refreshBalance();
    if (m_controller->mode() == CcMode::greenhouse && m_controller->view() == CcGhView::jars)
        refreshJars();
    // A hop hides the arrow buttons and its end shows the new store's: every button stands
    // built in its place, so nothing is laid out again.
    showOfferedFlows();
    // A hop adds a step to the atom's trail: the trail alone is renewed, in its slot.
    if (m_trailSlot && trailKey() != m_trailKey) {
        m_trailKey = trailKey();
        m_trailSlot->setChild(atomTrail());
        frame()->rebuilt();
    }
}

ui::PainterPtr BioCarbonSimulator::scenePainter() const
{
    const CcController& c = *m_controller;
    switch (c.mode()) {
    case CcMode::cycle: {
        const CcBox& box = c.cycleBox();
        const bool ran = box.year() > 0;
        const auto offered = c.offeredFlows();
        std::optional<QPointF> atom;
        if (!ran) {
            if (c.lastFlow() && c.moveT() < 1)
                atom = ccAlong(ccAtomPath(*c.lastFlow()), platform::time::curves::easeInOut(c.moveT()));
            else
                atom = ccStorePoint(c.atom().store());
        }
        const CcYear& first = box.history().front();
        const CcYear& last = box.history().back();
        return std::make_shared<CcCyclePainter>(box.rates(),
                                                std::set<CcFlow>(offered.begin(), offered.end()),
                                                atom, last.soil / first.soil,
                                                last.plants / first.plants, compact() ? 14 : 11);
    }
    case CcMode::greenhouse:
        if (c.view() == CcGhView::earth)
            return std::make_shared<CcEarthPainter>(c.ghg());
        if (c.view() == CcGhView::molecule)
            return std::make_shared<CcMoleculePainter>(c.molecule(), c.photonT(),
                                                       ccEmissionAngle(c.photonsSent()));
        break;
    case CcMode::balance: break;
    }
    return {};
}

void BioCarbonSimulator::refreshScene()
{
    if (!m_scene)
        return;
    if (auto painter = scenePainter())
        m_scene->setPainter(std::move(painter));
}

double BioCarbonSimulator::rowHeight() const
{
    if (compact())
        return m_controller->mode() == CcMode::balance ? 28 : 32;
    return 30;
}

// ---- Frame ----

QGraphicsWidget* BioCarbonSimulator::header()
{
    CcController& c = *m_controller;
    QStringList modes{src("Эргэлт"), src("Тэнцвэр"), src("Хүлэмж")};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->goMode(CcMode(i)); },
                         c.taskChipText(), c.tasksOn(), [this] { m_controller->toggleTasks(); },
                         QStringLiteral("cc"), title().contains(u'\n') ? 4 : 6);
}

QGraphicsWidget* BioCarbonSimulator::body()
{
    m_keyed.clear();
    m_scene = nullptr;
    m_flowButtons = {};
    m_trailSlot = nullptr;
    m_info = nullptr;
    m_barSlot = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // The bar is renewed in its slot; its size does not follow what it shows, so the renewal (and
    // the explanation renewed every year of a balance run) lays out the bar alone.
    auto* bar = new SimSlot;
    m_barSlot = bar;
    m_barKey = barKey();
    bar->setChild(bottomBar());
    auto* foot = new ui::SteadyBox(bar);
    auto* column = compact() ? new BioFootColumn(stage(), foot, 0.17, 58, 58)
                             : new BioFootColumn(stage(), foot, 0.17, 48, 60);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, 68);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(7, 7, 7, 7)), 30);
    return row;
}

QGraphicsWidget* BioCarbonSimulator::stage()
{
    const CcController& c = *m_controller;
    switch (c.mode()) {
    case CcMode::cycle: return cycleStage();
    case CcMode::balance: return balanceStage();
    case CcMode::greenhouse:
        switch (c.view()) {
        case CcGhView::earth: return earthStage();
        case CcGhView::molecule: return moleculeStage();
        case CcGhView::jars: return jarsStage();
        }
    }
    return cycleStage();
}

QGraphicsWidget* BioCarbonSimulator::chip(const QString& text, const QString& key, int look,
                                          std::optional<quint32> border, const QStringList& steadyWidest)
{
    // look: 0 plain, 1 dark, 2 dashed.
    const double size = compact() ? 12.1 : 11;
    const quint32 ink = look == 1 ? AppColors::white : look == 2 ? kNote : AppColors::ink;
    auto* label = bioKeyed(bioFitText(text, size, look == 2 ? 800 : 900, ink, 1, size), key);
    // A chip as wide as its widest text keeps the one it shows in its middle.
    if (!steadyWidest.isEmpty())
        label->setTextAlign(Qt::AlignHCenter | Qt::AlignVCenter);
    const QColor fill = look == 1 ? bioColour(AppColors::ink) : bioColour(AppColors::white, 0.95);
    const QColor edge = bioColour(border.value_or(look == 2 ? kMuted : AppColors::ink));
    platform::ui::BoxStyle box = simBox(fill, edge, look == 2 ? 1.2 : 1.6, 11);
    // The notes that the numbers are a model's example have a dashed outline, as in the other labs.
    if (look == 2) {
        box.borderDash = 4;
        box.borderGap = 3;
    }
    return simCard(steadyWidest.isEmpty() ? static_cast<QGraphicsWidget*>(label) : steadyReading(label, steadyWidest),
                   box, QMarginsF(7, 2, 7, 2));
}

QGraphicsWidget* BioCarbonSimulator::framedScene(QGraphicsWidget* overlay)
{
    auto* view = painterView(scenePainter(), QStringLiteral("cc-scene"));
    m_scene = view;
    auto* stack = new ui::Stack;
    stack->add(view);
    stack->add(overlay);
    auto* card = bioBoxed(stack, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 16,
                       QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(card, QStringLiteral("cc-stage"));
}

QGraphicsWidget* BioCarbonSimulator::cycleStage()
{
    CcController& c = *m_controller;
    const CcBox& box = c.cycleBox();
    const bool ran = box.year() > 0;
    const CcYear& first = box.history().front();
    const CcYear& last = box.history().back();
    auto* over = new ui::PositionedStack;
    struct Store {
        CcStore store;
        const char* text;
        QPointF at;
        QPointF anchor;
        bool pct;
    };
    const Store stores[] = {
        {CcStore::air, "Агаар (CO₂)", {0.015, 0.025}, kTopLeft, true},
        {CcStore::plants, "Ургамал", {0.2, 0.64}, kTopMid, true},
        {CcStore::animals, "Хонь", {0.535, 0.43}, kLeftMid, false},
        {CcStore::soil, "Хөрс, үлдэгдэл", compact() ? QPointF(0.5, 0.79) : QPointF(0.535, 0.93),
         kCentre, true},
        {CcStore::ocean, "Нуур, далай", {0.015, 0.93}, kLeftMid, true},
        {CcStore::fossil, "Чулуужсан түлш", {0.99, 0.985}, kBottomRight, false},
    };
    std::array<QGraphicsWidget*, std::size(stores)> chips{};
    for (size_t i = 0; i < std::size(stores); ++i) {
        const Store& s = stores[i];
        QString text = ccText(s.text);
        if (ran && s.pct)
            text += QStringLiteral(" · ") + ccPct(last.of(s.store) / first.of(s.store));
        chips[i] = bioPassThrough(chip(text, QStringLiteral("cc-store-") + ccStoreKey(s.store)));
        if (s.store != CcStore::soil)
            placeAt(over, chips[i], s.at, s.anchor);
    }
    // The soil's chip stands on the ground between the lakes' and the fossil fuels' chips; where
    // its words are too long for the gap (Russian zoomed in), it rises above the fossil fuels'.
    const auto rectOf = [](QGraphicsWidget* child, QPointF point, QPointF anchor, QSizeF size) {
        const QSizeF own = child->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
        QRectF r(QPointF(point.x() * size.width() + anchor.x() * own.width(),
                         point.y() * size.height() + anchor.y() * own.height()),
                 own);
        r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, size.width() - own.width())));
        r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, size.height() - own.height())));
        return r;
    };
    const Store& soil = stores[3];
    QGraphicsWidget* soilChip = chips[3];
    over->addPlaced(soilChip, [=, ocean = chips[4], fossil = chips[5]](QSizeF size) {
        QRectF r = rectOf(soilChip, soil.at, soil.anchor, size);
        const QRectF left = rectOf(ocean, stores[4].at, stores[4].anchor, size);
        const QRectF right = rectOf(fossil, stores[5].at, stores[5].anchor, size);
        constexpr double gap = 4;
        if (r.intersects(right.adjusted(-gap, -gap, 0, 0)))
            r.moveRight(right.left() - gap);
        if (r.left() < left.right() + gap && r.intersects(left.adjusted(0, -gap, gap, 0))) {
            r.moveLeft(left.right() + gap);
            if (r.right() > right.left() - gap)
                r.moveBottom(right.top() - gap);
        }
        return r;
    });
    if (ran) {
        auto* group = compact() ? static_cast<ui::LinearBox*>(new ui::Column)
                                : static_cast<ui::LinearBox*>(new ui::Row);
        group->setSpacing(compact() ? 3 : 4);
        group->setCrossAlign(compact() ? ui::CrossAlign::End : ui::CrossAlign::Center);
        group->add(chip(ccTextArgs("{0}-р жил", {QString::number(box.year())}),
                        QStringLiteral("cc-step"), 1));
        group->add(chip(ccText("тоо — загварын жишээ"), QStringLiteral("cc-example"), 2));
        placeAt(over, bioPassThrough(group), {0.985, 0.025}, kTopRight);
    }
    auto* layers = new ui::Stack;
    layers->add(over);
    layers->add(flowButtons());
    return framedScene(layers);
}

// A button on every arrow, shown while the atom may take that arrow.
QGraphicsWidget* BioCarbonSimulator::flowButtons()
{
    auto* over = new ui::PositionedStack;
    for (CcFlow f : ccFlows()) {
        auto* button = new BioButton({.label = QStringLiteral("?"),
                                      .onTap = [this, f] { m_controller->moveAtom(f); },
                                      .background = AppColors::white,
                                      .foreground = AppColors::ink,
                                      .fontSize = 15,
                                      .key = QStringLiteral("cc-flow-") + ccFlowKey(f),
                                      .accessibleName = ccFlowTitle(f)});
        auto* ring = bioBoxed(button, bioColour(AppColors::white), bioColour(ccFlowColor(f)), 3, 18,
                           QMarginsF(1, 1, 1, 1));
        auto* placed = bioSized(bioKeyed(ring, QStringLiteral("cc-flow-") + ccFlowKey(f)), 36, 36);
        placeAt(over, placed, ccFlowButtonPoint(f), kCentre);
        m_flowButtons[std::size_t(f)] = placed;
    }
    showOfferedFlows();
    // A button shown or hidden asks for a new layout; the buttons' places do not depend on it.
    return new ui::SteadyBox(over);
}

void BioCarbonSimulator::showOfferedFlows()
{
    const auto offered = m_controller->offeredFlows();
    for (CcFlow f : ccFlows())
        if (QGraphicsWidget* button = m_flowButtons[std::size_t(f)])
            button->setVisible(std::find(offered.begin(), offered.end(), f) != offered.end());
}

QGraphicsWidget* BioCarbonSimulator::balanceStage()
{
    CcController& c = *m_controller;
    const CcBox& box = c.balanceBox();
    std::vector<double> ppm;
    for (const CcYear& y : box.history())
        ppm.push_back(y.ppm());
    const double yMax = balanceTop(box);
    const double size = compact() ? 12.1 : 11;

    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    // The year counts up in place: the chip is as wide as its widest year from the start.
    head->add(chip(ccTextArgs("{0}-р жил", {QString::number(box.year())}), QStringLiteral("cc-step"), 1,
                   std::nullopt,
                   {ccTextArgs("{0}-р жил", {QStringLiteral("100")}), ccTextArgs("{0}-р жил", {QStringLiteral("88")})}));
    head->addSpacing(6);
    if (compact())
        head->addFlex(new QGraphicsWidget, 1);
    else
        head->addFlex(new BioPanelTitle(ccText("ХЭРЭВ ИЙМ БОЛ")), 1);
    head->addSpacing(4);
    head->add(new BioButton({.label = ccText("Эхнээс"),
                             .onTap = [this] { m_controller->resetRun(); },
                             .background = AppColors::white,
                             .icon = KitIcon::refresh,
                             .fontSize = size,
                             .key = QStringLiteral("cc-reset")}));
    head->addSpacing(4);
    head->add(chip(ccText("загварын жишээ"), QStringLiteral("cc-example"), 2));

    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    auto* legend = new ui::Row;
    legend->setCrossAlign(ui::CrossAlign::Center);
    legend->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(0xFF8D7B68), bioColour(0xFF8D7B68), 0, 2, {}), 12, 3.5));
    legend->addSpacing(3);
    legend->addFlex(bioFitText(ccText("Агаарын CO₂, ppm"), size, 900, AppColors::ink, 1, 8), 1);
    left->add(bioSized(bioKeyed(legend, QStringLiteral("cc-legend")), -1, 15));
    left->addFlex(painterView(std::make_shared<CcChartPainter>(ppm, yMax, size, ccText("2025 онд 427")),
                              QStringLiteral("cc-chart")),
                  1);
    auto* warming = bioKeyed(bioFitText(ccTextArgs("Дулаарал {0}", {ccTemp(ccWarming(box.ppm()), 1, true)}), size,
                                     900, AppColors::ink, 1, compact() ? 12.1 : 10),
                          QStringLiteral("cc-warming"));
    // The warming is renewed every year: its line is as wide as its widest reading.
    auto* line = new ui::SizedBox(QSizeF(-1, 18), warming);
    line->setMinSize(QSizeF(FitText(ccTextArgs("Дулаарал {0}", {ccTemp(8.8, 1, true)}), warming->style())
                                .preferredSizeFor({-1, -1})
                                .width(),
                            -1));
    left->add(new ui::SteadyBox(line));

    auto* panels = new ui::Row;
    panels->setCrossAlign(ui::CrossAlign::Stretch);
    panels->addFlex(bioBoxed(left, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 12,
                          QMarginsF(6, 4, 6, 4)),
                    56);
    panels->addSpacing(6);
    panels->addFlex(bioKeyed(bioBoxed(bars(), bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 12,
                                QMarginsF(6, 4, 6, 4)),
                          QStringLiteral("cc-bars")),
                    44);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The restart button's larger compact text takes a taller head.
    col->add(bioAtLeast(head, 22));
    col->addSpacing(4);
    col->addFlex(panels, 1);
    return bioKeyed(new BioCard(col, QMarginsF(7, 7, 7, 7)), QStringLiteral("cc-stage"));
}

QGraphicsWidget* BioCarbonSimulator::bars()
{
    const CcBox& box = m_controller->balanceBox();
    const CcYear& a = box.history().front();
    const CcYear& b = box.history().back();
    struct Bar {
        const char* text;
        double change;
        quint32 fill;
    };
    const Bar rows[] = {
        {"Агаар", b.air - a.air, 0xFF8D7B68},
        {"Амьд биес", b.plants + b.animals - a.plants - a.animals, 0xFF43A047},
        {"Хөрс", b.soil - a.soil, 0xFF8D6E63},
        {"Далай", b.ocean - a.ocean, 0xFF26C6DA},
        {"Түлш", b.fossil - a.fossil, 0xFF424242},
    };
    double scale = 50, total = 0;
    for (const Bar& r : rows) {
        scale = std::max(scale, std::abs(r.change));
        total += r.change;
    }
    const double size = compact() ? 12.1 : 11;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(ccText("ӨӨРЧЛӨЛТ, ТЭРБУМ Т")));
    for (int i = 0; i < 5; ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        // The names' column holds a long store's name («Живые организмы», «Жандыктар») in two
        // lines of whole words; the bars take what is left.
        auto* name = bioFitText(ccText(rows[i].text), size, 900, AppColors::ink, 2, compact() ? 12.1 : 8.5);
        name->setWholeWords(true);
        row->addFlex(name, 40);
        row->addFlex(painterView(std::make_shared<CcBarPainter>(rows[i].change, scale, rows[i].fill),
                                 QStringLiteral("cc-bar-cell-%1").arg(i)),
                     36);
        row->addFlex(steadyReading(bioKeyed(bioFitText(signedWhole(rows[i].change), size, 900, AppColors::ink, 1,
                                                    compact() ? 12.1 : 9.6, Qt::AlignRight | Qt::AlignVCenter),
                                         QStringLiteral("cc-bar-%1").arg(i)),
                                   {signedWhole(-1000), signedWhole(888)}),
                     24);
        col->addFlex(row, 1);
    }
    col->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(AppColors::ink), bioColour(AppColors::ink), 0, 0, {}), -1, 1.6));
    // Two lines where a language's sentence is long; the sum itself stays on the first.
    col->add(slot(bioKeyed(bioFitText(ccTextArgs("Нийт: {0} — алга болоогүй", {signedWhole(total)}), size, 900,
                                   AppColors::ink, 2, compact() ? 12.1 : 9),
                        QStringLiteral("cc-total")),
                  compact() ? 28 : 26));
    return col;
}

QGraphicsWidget* BioCarbonSimulator::earthStage()
{
    const CcController& c = *m_controller;
    auto* over = new ui::PositionedStack;
    placeAt(over, bioPassThrough(chip(ccText("Нарны гэрэл"), QStringLiteral("cc-sun-label"), 0, 0xFFF4C430)),
            {0.13, 0.25}, kLeftMid);
    if (c.ghg() != CcGhg::none)
        placeAt(over, bioPassThrough(chip(ccText("Хүлэмжийн хий"), QStringLiteral("cc-gas-label"))),
                {0.985, 0.3}, kRightMid);
    placeAt(over, bioPassThrough(chip(ccText("Дулааны (хэт улаан) туяа"), QStringLiteral("cc-ir-label"), 0,
                                   kCcInfrared)),
            {0.985, 0.62}, kRightMid);
    const int digits = c.ghg() == CcGhg::now || c.ghg() == CcGhg::doubled ? 1 : 0;
    auto* badgeRow = new ui::Row;
    badgeRow->setCrossAlign(ui::CrossAlign::Center);
    badgeRow->add(bioKeyed(bioFitText(ccTextArgs("Гадаргуу {0}", {ccTemp(c.shownTemp(), digits, true)}), 13, 900,
                                   AppColors::white, 1, 10),
                        QStringLiteral("cc-temp")));
    placeAt(over, bioPassThrough(bioBoxed(badgeRow, bioColour(AppColors::ink), bioColour(AppColors::ink), 0, 14,
                                    QMarginsF(8, 3, 10, 3))),
            {0.015, 0.975}, kBottomLeft);
    if (c.ghg() == CcGhg::doubled)
        placeAt(over, bioPassThrough(chip(ccText("хэрэв ийм бол — загварын жишээ"), QStringLiteral("cc-example"), 2)),
                {0.985, 0.035}, kTopRight);
    return framedScene(over);
}

QGraphicsWidget* BioCarbonSimulator::moleculeStage()
{
    const CcController& c = *m_controller;
    auto* over = new ui::PositionedStack;
    const QString name = ccMoleculeFormula(c.molecule()) + QStringLiteral(" — ") +
                         ccInSentence(ccMoleculeName(c.molecule()));
    placeAt(over, bioPassThrough(chip(name, QStringLiteral("cc-mol-name"))), {0.5, 0.04}, kTopMid);
    placeAt(over, bioPassThrough(chip(ccText("Дулааны (хэт улаан) туяа"), QStringLiteral("cc-ir-label"), 0,
                                   kCcInfrared)),
            {0.02, 0.96}, kBottomLeft);
    placeAt(over, bioPassThrough(chip(ccText("Халсан газар"), QStringLiteral("cc-emitter"))), {0.08, 0.24},
            QPointF(-0.3, -0.5));
    if (const auto absorbed = c.lastAbsorbed())
        placeAt(over,
                bioPassThrough(*absorbed ? chip(ccText("Шингээгээд буцааж цацруулав"), QStringLiteral("cc-mol-result"),
                                             0, kCcInfrared)
                                      : chip(ccText("Нэвтрүүлэв"), QStringLiteral("cc-mol-result"))),
                {0.56, 0.74}, kCentre);
    return framedScene(over);
}

QGraphicsWidget* BioCarbonSimulator::jarsStage()
{
    const CcController& c = *m_controller;
    const CcJarTrial& trial = kCcJarTrials[std::size_t(c.jarTrial())];
    const double airT = ccJarTemp(trial.airRise, c.jarMinutes());
    const double co2T = ccJarTemp(trial.co2Rise, c.jarMinutes());
    const double size = compact() ? 12.1 : 11;

    // The minute is renewed in place: the chip is as wide as its widest minute from the start,
    // so the title beside it keeps its room through the run.
    QStringList minutes;
    for (int m = 10; m <= 20; ++m)
        minutes << ccTextArgs("{0}-р минут", {QString::number(m)});
    auto* head = new CcJarHead(chip(ccTextArgs("{0}-р минут", {QString::number(ccRound(c.jarMinutes()))}),
                                    QStringLiteral("cc-step"), 1, std::nullopt, minutes),
                               bioKeyed(new BioPanelTitle(ccText("БИТҮҮ САВ")), QStringLiteral("cc-jar-title")),
                               compact() ? nullptr : chip(ccText("дүн — хичээлийн жишээ"), QStringLiteral("cc-example"), 2));

    auto* scene = new ui::Stack;
    scene->add(painterView(std::make_shared<CcJarsPainter>(airT, co2T, c.lampOn()), QStringLiteral("cc-scene")));
    auto* over = new ui::PositionedStack;
    placeAt(over, chip(ccTemp(airT, 1), QStringLiteral("cc-jar-air")), {0.27, 0.25}, kCentre);
    placeAt(over, chip(ccTemp(co2T, 1), QStringLiteral("cc-jar-co2")), {0.73, 0.25}, kCentre);
    placeAt(over, chip(ccText("Агаартай"), QStringLiteral("cc-jar-air-name"), 0, kCcAirJar), {0.02, 1.0},
            kBottomLeft);
    placeAt(over, chip(ccText("CO₂-той"), QStringLiteral("cc-jar-co2-name"), 0, kCcCo2Jar), {0.98, 1.0},
            kBottomRight);
    scene->add(bioPassThrough(over));

    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    auto* legend = new ui::Row;
    legend->setCrossAlign(ui::CrossAlign::Center);
    for (const auto& [text, col] : {std::pair{"Агаартай", kCcAirJar}, std::pair{"CO₂-той", kCcCo2Jar}}) {
        legend->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(col), bioColour(col), 0, 2, {}), 12, 3.5));
        legend->addSpacing(3);
        legend->add(bioFitText(ccText(text), size, 900, AppColors::ink, 1, 8));
        legend->addSpacing(6);
    }
    right->add(bioSized(bioKeyed(legend, QStringLiteral("cc-legend")), -1, 15));
    right->addFlex(painterView(std::make_shared<CcJarChartPainter>(c.jarMinutes(), trial.airRise,
                                                                   trial.co2Rise, size),
                               QStringLiteral("cc-chart")),
                   1);

    auto* panels = new ui::Row;
    panels->setCrossAlign(ui::CrossAlign::Stretch);
    panels->addFlex(bioBoxed(scene, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 12,
                          QMarginsF(4, 4, 4, 4)),
                    48);
    panels->addSpacing(6);
    panels->addFlex(bioBoxed(right, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 12,
                          QMarginsF(6, 4, 6, 4)),
                    52);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(head, -1, 22));
    col->addSpacing(4);
    col->addFlex(panels, 1);
    return bioKeyed(new BioCard(col, QMarginsF(7, 7, 7, 7)), QStringLiteral("cc-stage"));
}

// ---- Control panel ----

QGraphicsWidget* BioCarbonSimulator::seg(const QString& label, bool selected, std::function<void()> onTap,
                                         const QString& key, std::optional<quint32> onColour)
{
    const bool enabled = bool(onTap);
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = !enabled ? kCream
                                        : selected ? onColour.value_or(AppColors::ink)
                                                   : AppColors::white,
                          .foreground = !enabled ? kMuted : selected ? AppColors::white : AppColors::ink,
                          .fontSize = compact() ? 12.1 : 11,
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioCarbonSimulator::section(const QString& title, QGraphicsWidget* content)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // A long question («КАКАЯ БАНКА НАГРЕЕТСЯ СИЛЬНЕЕ?») takes a second line rather than
    // shrinking under what a learner reads.
    col->add(new BioPanelTitle(title, std::nullopt, 2));
    col->addSpacing(2);
    col->add(content);
    return col;
}

QGraphicsWidget* BioCarbonSimulator::values(const std::vector<std::pair<QString, QString>>& rows,
                                            const QStringList& steadyFirst)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = compact() ? 12.1 : 11;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(bioFitText(rows[i].first, size, 800, kNote, 1, 8), 1);
        auto* value = bioKeyed(bioFitText(rows[i].second, size, 900, AppColors::ink, 1, 8,
                                       Qt::AlignRight | Qt::AlignVCenter),
                            QStringLiteral("cc-values-%1").arg(i));
        if (i == 0 && !steadyFirst.isEmpty())
            row->add(steadyReading(value, steadyFirst));
        else
            row->add(value);
        col->add(slot(row, compact() ? 17 : 16));
    }
    return bioKeyed(bioBoxed(col, bioColour(kCream), bioColour(kCream), 0, 8, QMarginsF(6, 2, 6, 2)),
                 QStringLiteral("cc-values"));
}

QGraphicsWidget* BioCarbonSimulator::controls()
{
    switch (m_controller->mode()) {
    case CcMode::cycle: return cycleControls();
    case CcMode::balance: return balanceControls();
    case CcMode::greenhouse: return greenhouseControls();
    }
    return cycleControls();
}

QString BioCarbonSimulator::trailKey() const
{
    const CcController& c = *m_controller;
    const auto& path = c.atom().path();
    return QString::number(path.size()) + QLatin1Char('|')
           + (path.empty() ? QString() : QString::number(int(path.back()))) + QLatin1Char('|')
           + QString::number(c.atomResetEnabled());
}

QGraphicsWidget* BioCarbonSimulator::atomTrail()
{
    CcController& c = *m_controller;
    const double h = rowHeight();
    auto* trail = new ui::Column;
    trail->setCrossAlign(ui::CrossAlign::Stretch);
    const auto& path = c.atom().path();
    const double size = compact() ? 12.1 : 11;
    if (path.empty()) {
        trail->add(bioKeyed(bioFitText(ccText("Атом агаарт байна"), size, 800, kNote, 1, 8), QStringLiteral("cc-trail")));
    } else {
        const CcFlow f = path.back();
        trail->add(bioKeyed(bioFitText(QString::number(path.size()) + QStringLiteral(". ") +
                                        ccStoreName(ccFlowSource(f)) + QStringLiteral(" → ") +
                                        ccStoreName(ccFlowTarget(f)),
                                    size, 800, kNote, 1, 8),
                         QStringLiteral("cc-trail-step")));
        trail->add(bioKeyed(bioFitText(ccFlowTitle(f).toLower(), size, 900, AppColors::readable(ccFlowColor(f)), 1, 8),
                         QStringLiteral("cc-trail-flow")));
    }
    auto* atom = new ui::Column;
    atom->setCrossAlign(ui::CrossAlign::Stretch);
    atom->add(slot(bioKeyed(bioBoxed(trail, bioColour(kCream), bioColour(kCream), 0, 8, QMarginsF(6, 1, 6, 1)),
                         QStringLiteral("cc-trail")),
                   34));
    atom->addSpacing(3);
    atom->add(slot(seg(ccTextArgs("Шилжилт {0} · алга болоогүй", {QString::number(path.size())}), false,
                        c.atomResetEnabled() ? std::function<void()>([this] { m_controller->resetAtom(); })
                                             : std::function<void()>(),
                        QStringLiteral("cc-atom-reset")),
                    // Two lines of a long count («Перемещения 0 · ничего не исчезло») at 8.5.
                    compact() ? h : h + 5));
    return atom;
}

QGraphicsWidget* BioCarbonSimulator::cycleControls()
{
    CcController& c = *m_controller;
    const double h = rowHeight();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(6);

    // The atom's path, renewed in its slot at each hop; the rows keep their heights, so the
    // renewal lays out the trail alone.
    auto* trailSlot = new SimSlot;
    m_trailSlot = trailSlot;
    m_trailKey = trailKey();
    trailSlot->setChild(atomTrail());
    col->add(section(ccText("АТОМЫН ЗАМ"), new ui::SteadyBox(trailSlot)));

    auto* switches = new ui::Column;
    switches->setCrossAlign(ui::CrossAlign::Stretch);
    switches->setSpacing(3);
    switches->add(slot(seg(ccText("Задлагч үгүй"), c.noDecomposers(), [this] { m_controller->toggleNoDecomposers(); },
                            QStringLiteral("cc-nodec")),
                        h - 3));
    switches->add(slot(seg(ccText("Фотосинтез үгүй"), c.noPhotosynthesis(),
                            [this] { m_controller->toggleNoPhotosynthesis(); }, QStringLiteral("cc-nophoto")),
                        h - 3));
    col->add(section(ccText("ҮЙЛ ЯВЦЫГ ЗОГСООХ"), switches));

    const auto guess = [&](CcStore s) {
        return seg(ccStoreName(s), c.cycleGuess() == s, [this, s] { m_controller->setCycleGuess(s); },
                   QStringLiteral("cc-cguess-") + ccStoreKey(s), kOrange);
    };
    col->add(section(ccText("АЛЬ САН ДҮҮРЭХ ВЭ?"),
                     new BioSegmentRows({{guess(CcStore::air), guess(CcStore::plants)},
                                         {guess(CcStore::soil), guess(CcStore::ocean)}},
                                        compact() ? h : h - 2)));
    col->addFlex(bioKeyed(simBarText(c.atom().path().empty() ? ccText("Сумын зузаан — урсгалын хэмжээ.")
                                               : ccText("Атомыг агаарт буцаахдаа «Шилжилт»-ийг дар."),
                                  AppText::body(compact() ? 12.1 : 11, {.color = kNote, .weight = 800}), 4,
                                  compact() ? 12.1 : 9, 3),
                       QStringLiteral("cc-note")),
                 1);
    return col;
}

QGraphicsWidget* BioCarbonSimulator::balanceControls()
{
    CcController& c = *m_controller;
    const double h = rowHeight();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(compact() ? 4 : 6);
    const auto lever = [&](int value, int current, const QString& key, std::function<void()> tap,
                           const QString& label) {
        return seg(label, value == current, std::move(tap), key);
    };
    const auto unit = [&](const char* title) {
        // In the compact panel the heading may wrap; its unit stays with its number word.
        QString t = ccText(title);
        const qsizetype last = t.lastIndexOf(u' ');
        if (compact() && last > 0)
            t[last] = QChar(0x00A0);
        return t;
    };
    std::vector<QGraphicsWidget*> burn, clear, plant;
    for (int v : {0, 5, 10})
        burn.push_back(lever(v, c.levers().burn, QStringLiteral("cc-burn-%1").arg(v),
                             [this, v] { m_controller->setBurn(v); }, QString::number(v)));
    for (int v : {0, 1, 2})
        clear.push_back(lever(v, c.levers().clear, QStringLiteral("cc-clear-%1").arg(v),
                              [this, v] { m_controller->setClear(v); }, QString::number(v)));
    for (int v : {0, 5, 10})
        plant.push_back(lever(v, c.plantShown(), QStringLiteral("cc-plant-%1").arg(v),
                              c.plantEnabled(v) ? std::function<void()>([this, v] { m_controller->setPlant(v); })
                                                : std::function<void()>(),
                              v == 0 ? ccText("Үгүй") : QStringLiteral("+%1%").arg(v)));
    col->add(section(unit("ТҮЛШ ШАТААХ, ТЭРБУМ Т"), new BioSegmentRows({burn}, h - 2)));
    col->add(section(unit("ОЙ ОГТЛОХ, ТЭРБУМ Т"), new BioSegmentRows({clear}, h - 2)));
    col->add(section(ccText("ОЙ ТАРИХ"), new BioSegmentRows({plant}, h - 2)));
    const auto trend = [&](CcTrend t) {
        static const char* const keys[] = {"level", "rises", "falls"};
        return seg(ccTrendLabel(t), c.trendGuess() == t, [this, t] { m_controller->setTrendGuess(t); },
                   QStringLiteral("cc-bguess-") + keys[int(t)], kOrange);
    };
    col->add(section(ccText("CO₂-ЫН МУРУЙ ЯАХ ВЭ?"),
                     new BioSegmentRows({{trend(CcTrend::level), trend(CcTrend::rises)}, {trend(CcTrend::falls)}},
                                        h - 4)));
    // The air's CO₂ is renewed every year of a run and keeps the width of three digits.
    col->add(values({{ccText("CO₂"), ccPpm(c.balanceBox().air())},
                     {ccText("Эхэнд"), ccUnit(QStringLiteral("280"), QStringLiteral("ppm"))}},
                    {ccUnit(QStringLiteral("888"), QStringLiteral("ppm"))}));
    col->addFlex(bioKeyed(simBarText(ccText("Тоо — нүүрстөрөгч жилд. Хөшүүргийг явцын дундуур ч сольж болно."),
                                  AppText::body(compact() ? 12.1 : 11, {.color = kNote, .weight = 800}), 4,
                                  compact() ? 12.1 : 9, 3),
                       QStringLiteral("cc-note")),
                 1);
    return col;
}

QGraphicsWidget* BioCarbonSimulator::greenhouseControls()
{
    CcController& c = *m_controller;
    const double h = rowHeight();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(6);
    static const char* const viewKeys[] = {"earth", "molecule", "jars"};
    const auto view = [&](CcGhView v) {
        return seg(ccGhViewName(v), c.view() == v, [this, v] { m_controller->setView(v); },
                   QStringLiteral("cc-view-") + viewKeys[int(v)]);
    };
    col->add(new BioSegmentRows({{view(CcGhView::earth), view(CcGhView::molecule)}, {view(CcGhView::jars)}},
                                h - 2));
    QString note;
    switch (c.view()) {
    case CcGhView::earth: {
        static const char* const keys[] = {"none", "natural", "now", "doubled"};
        const auto gas = [&](CcGhg g) {
            return seg(ccGhgLabel(g), c.ghg() == g, [this, g] { m_controller->setGhg(g); },
                       QStringLiteral("cc-ghg-") + keys[int(g)]);
        };
        col->add(section(ccText("ХҮЛЭМЖИЙН ХИЙ"),
                         new BioSegmentRows({{gas(CcGhg::none), gas(CcGhg::natural)},
                                             {gas(CcGhg::now), gas(CcGhg::doubled)}},
                                            h)));
        col->add(values({{ccText("Хийгүй бол"), ccTemp(-18, 0, true)},
                         {ccText("Байгалийн"), ccTemp(15, 0, true)},
                         {ccText("Ялгаа"), ccTemp(33)}}));
        note = ccText("Байгалийн хүлэмжийн нөлөө амьдралд хэрэгтэй.");
        break;
    }
    case CcGhView::molecule: {
        static const char* const keys[] = {"n2", "o2", "co2", "ch4"};
        const auto mol = [&](CcMolecule m) {
            return seg(ccMoleculeFormula(m), c.molecule() == m,
                       c.photonFlying() ? std::function<void()>()
                                        : std::function<void()>([this, m] { m_controller->setMolecule(m); }),
                       QStringLiteral("cc-mol-") + keys[int(m)]);
        };
        col->add(section(ccText("МОЛЕКУЛ"),
                         new BioSegmentRows({{mol(CcMolecule::n2), mol(CcMolecule::o2)},
                                             {mol(CcMolecule::co2), mol(CcMolecule::ch4)}},
                                            h)));
        col->add(values({{ccText("Илгээсэн"), QString::number(c.photonsSent())},
                         {ccText("Шингээсэн"), QString::number(c.photonsAbsorbed())}}));
        note = ccText("Азот, хүчилтөрөгч агаарын 99%-ийг эзэлдэг ч дулаан барьдаггүй.");
        break;
    }
    case CcGhView::jars: {
        static const char* const keys[] = {"air", "co2", "same"};
        auto* guesses = new ui::Column;
        guesses->setCrossAlign(ui::CrossAlign::Stretch);
        guesses->setSpacing(3);
        for (CcJarGuess g : {CcJarGuess::air, CcJarGuess::co2, CcJarGuess::same})
            guesses->add(slot(seg(ccJarGuessLabel(g), c.jarGuess() == g, [this, g] { m_controller->setJarGuess(g); },
                                   QStringLiteral("cc-jguess-") + keys[int(g)], kOrange),
                               h - 4));
        col->add(section(ccText("АЛЬ САВ ИЛҮҮ ХАЛАХ ВЭ?"), guesses));
        const CcJarTrial& trial = kCcJarTrials[std::size_t(c.jarTrial())];
        const bool done = c.jarMinutes() >= 20;
        col->add(values({{ccText("Туршилт"), QStringLiteral("%1/3").arg(c.jarTrial() + 1)},
                         {ccText("Агаартай"), done ? ccTemp(trial.airRise, 1, true) : QStringLiteral("–")},
                         {ccText("CO₂-той"), done ? ccTemp(trial.co2Rise, 1, true) : QStringLiteral("–")}}));
        note = ccText("Дүн — хичээлийн туршилтын жишээ.");
        break;
    }
    }
    col->addFlex(bioKeyed(simBarText(note, AppText::body(compact() ? 12.1 : 11, {.color = kNote, .weight = 800}), 4,
                                  compact() ? 12.1 : 9, 3),
                       QStringLiteral("cc-note")),
                 1);
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioCarbonSimulator::bottomBar()
{
    CcController& c = *m_controller;
    m_info = nullptr;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
        left = bioTaskColumn(
            [this] {
                CcController& cc = *m_controller;
                BioTaskState s{.index = cc.taskIndex(),
                               .count = kCcTaskCount,
                               .done = cc.allTasksDone(),
                               .solved = cc.taskDone(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = ccTaskText(*task);
                    s.solvedText = ccTaskSuccess(*task);
                    s.hint = cc.check(*task).second.value_or(QString());
                }
                return s;
            },
            look, QStringLiteral("cc"));
    } else {
        const QString info = c.infoText();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        const bool over = c.finished();
        row->add(kitIcon(over ? KitIcon::checkCircle : KitIcon::infoOutline, 18,
                         over ? AppColors::green : AppColors::blue));
        row->addSpacing(6);
        auto* label = infoLabel(info);
        m_info = label;
        row->addFlex(label, 1);
        row->addSpacing(4);
        row->add(new SimReadableIcon(26));
        left = new BioReadableTap(
            [this] {
                SimReadableContent page = simReadablePage({m_controller->infoText()});
                page.heading = ccText("ЯВЦ");
                return page;
            },
            row, QStringLiteral("cc-hint-open"));
    }
    auto* leftBox = bioBarMessageBox(left, c.tasksOn(), compact());
    // (the plain panel's text is renewed in place while a balance run goes on)
    QGraphicsWidget* button = nullptr;
    double width = compact() ? 110 : 104;
    if (c.tasksOn() && !c.allTasksDone() && c.taskDone()) {
        width = compact() ? 120 : 118;
        button = new BioButton({.label = c.taskIndex() < kCcTaskCount - 1 ? ccText("Дараагийн даалгавар ›")
                                                                        : ccText("Дуусгах"),
                                .onTap = [this] { m_controller->nextTask(); },
                                .background = AppColors::yellow,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("cc-task-next"),
                                .wholeWords = true});
    } else {
        const QString label = c.actionLabel();
        button = new BioButton({.label = label,
                                .onTap = c.actionEnabled() ? std::function<void()>([this] { m_controller->action(); })
                                                           : std::function<void()>(),
                                .background = !c.actionEnabled() ? kCream
                                              : c.running()      ? AppColors::white
                                                                 : AppColors::yellow,
                                .foreground = c.actionEnabled() ? AppColors::ink : kMuted,
                                .fontSize = 12.5,
                                .maxLines = label.contains(u' ') ? 2 : 1,
                                .key = QStringLiteral("cc-action"),
                                .wholeWords = true});
    }
    // The button keeps room for its label's longest word («Молекуланы»), shrinking it rather
    // than breaking it.
    const QPointer<BioButton> shown(static_cast<BioButton*>(button));
    return new BioBarRow(leftBox, button, [width, shown](double bar) {
        return shown ? std::clamp(shown->wordRoom(), width, std::max(width, 0.4 * bar)) : width;
    });
}

SimFittedText* BioCarbonSimulator::infoLabel(const QString& info) const
{
    return simBarText(info, AppText::body(compact() ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                      compact() ? 4 : 3, compact() ? 12.1 : 8.5, 3, QStringLiteral("cc-hint"));
}

double BioCarbonSimulator::balanceTop(const CcBox& box)
{
    double top = 0;
    for (const CcYear& y : box.history())
        top = std::max(top, y.ppm());
    return top > 495 ? 600 : 500;
}

// A year of the balance run: the chart, the bars, the counters and the explanation take their
// new values where they stand.
void BioCarbonSimulator::refreshBalance()
{
    const CcController& c = *m_controller;
    const CcBox& box = c.balanceBox();
    const double size = compact() ? 12.1 : 11;
    std::vector<double> ppm;
    for (const CcYear& y : box.history())
        ppm.push_back(y.ppm());
    // The parts a year renews, found once per build.
    if (m_keyed.isEmpty())
        collectKeyed(frame(), m_keyed);
    const auto keyed = [this]<class T>(const QString& key, T*) { return qobject_cast<T*>(m_keyed.value(key).data()); };
    if (auto* chart = keyed(QStringLiteral("cc-chart"), static_cast<ui::PainterView*>(nullptr)))
        chart->setPainter(std::make_shared<CcChartPainter>(ppm, balanceTop(box), size, ccText("2025 онд 427")));
    const auto setText = [this](const QString& key, const QString& text) {
        if (auto* label = qobject_cast<FitText*>(m_keyed.value(key).data()))
            label->setText(text);
    };
    setText(QStringLiteral("cc-step"), ccTextArgs("{0}-р жил", {QString::number(box.year())}));
    setText(QStringLiteral("cc-warming"), ccTextArgs("Дулаарал {0}", {ccTemp(ccWarming(box.ppm()), 1, true)}));
    setText(QStringLiteral("cc-values-0"), ccPpm(box.air()));
    const CcYear& a = box.history().front();
    const CcYear& b = box.history().back();
    const std::array<std::pair<double, quint32>, 5> rows{{
        {b.air - a.air, 0xFF8D7B68},
        {b.plants + b.animals - a.plants - a.animals, 0xFF43A047},
        {b.soil - a.soil, 0xFF8D6E63},
        {b.ocean - a.ocean, 0xFF26C6DA},
        {b.fossil - a.fossil, 0xFF424242},
    }};
    double scale = 50, total = 0;
    for (const auto& r : rows) {
        scale = std::max(scale, std::abs(r.first));
        total += r.first;
    }
    for (int i = 0; i < 5; ++i) {
        if (auto* cell = keyed(QStringLiteral("cc-bar-cell-%1").arg(i), static_cast<ui::PainterView*>(nullptr)))
            cell->setPainter(std::make_shared<CcBarPainter>(rows[std::size_t(i)].first, scale,
                                                            rows[std::size_t(i)].second));
        setText(QStringLiteral("cc-bar-%1").arg(i), signedWhole(rows[std::size_t(i)].first));
    }
    setText(QStringLiteral("cc-total"), ccTextArgs("Нийт: {0} — алга болоогүй", {signedWhole(total)}));
    if (m_info)
        m_info->setText(c.infoText());
}

// A minute of a jar run: the jars, their thermometer readings, the chart and the minute take
// their new values where they stand.
void BioCarbonSimulator::refreshJars()
{
    const CcController& c = *m_controller;
    const CcJarTrial& trial = kCcJarTrials[std::size_t(c.jarTrial())];
    const double airT = ccJarTemp(trial.airRise, c.jarMinutes());
    const double co2T = ccJarTemp(trial.co2Rise, c.jarMinutes());
    if (m_keyed.isEmpty())
        collectKeyed(frame(), m_keyed);
    if (auto* jars = qobject_cast<ui::PainterView*>(m_keyed.value(QStringLiteral("cc-scene")).data()))
        jars->setPainter(std::make_shared<CcJarsPainter>(airT, co2T, c.lampOn()));
    if (auto* chart = qobject_cast<ui::PainterView*>(m_keyed.value(QStringLiteral("cc-chart")).data()))
        chart->setPainter(std::make_shared<CcJarChartPainter>(c.jarMinutes(), trial.airRise, trial.co2Rise,
                                                              compact() ? 12.1 : 11));
    const auto setText = [this](const QString& key, const QString& text) {
        if (auto* label = qobject_cast<FitText*>(m_keyed.value(key).data()))
            label->setText(text);
    };
    setText(QStringLiteral("cc-step"), ccTextArgs("{0}-р минут", {QString::number(ccRound(c.jarMinutes()))}));
    setText(QStringLiteral("cc-jar-air"), ccTemp(airT, 1));
    setText(QStringLiteral("cc-jar-co2"), ccTemp(co2T, 1));
}

// ---- Preview ----

namespace {

class CcPreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const CcRates rates = CcBox(kCcDefaultLevers.copyWith(10)).rates();
        CcCyclePainter(rates, {}, ccAlong(ccAtomPath(CcFlow::photosynthesis), 0.45), 1, 1, 11).paint(p, size);
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioCarbonPreview()
{
    return bioPreviewView(std::make_shared<CcPreviewPainter>(), QStringLiteral("cc-preview"));
}

}  // namespace zirvel
