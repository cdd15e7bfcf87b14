#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_arc_panel.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_body_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_scheme_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_stage_chip.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/view/positioned_stack.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace nerve_reflex;

namespace {

using namespace bio_names;

constexpr quint32 kMoveDot = 0xFFE8825E;
constexpr quint32 kFeelDot = 0xFFD9659C;
constexpr quint32 kMissingDot = 0xFFD94B3D;
const QMarginsF kBodyMargins(4, 16, 4, 4);
const QMarginsF kSchemeMargins(4, 18, 4, 4);
// The body picture's paper fills its panel to the panel's own rounded corners.
constexpr double kPanelRadius = 16;
constexpr double kBodyRadius = kPanelRadius;

// A stage panel: a rounded box with a thick ink border and a light fill, clipped, with its small
// title at the top left.
class NrPanelBox final : public ui::LayoutBox {
public:
    NrPanelBox(QGraphicsWidget* content, QGraphicsWidget* title, const QMarginsF& margins)
        : m_content(adopted(content))
        , m_title(title ? adopted(title) : nullptr)
        , m_margins(margins)
    {
        // Nothing inside reaches past the rounded box (the body's paper is rounded as the box is,
        // the diagram clips itself to its own rectangle), so the box sets no clip: a rounded clip
        // costs every frame of a run a rasterised path.
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The pictures inside repaint every frame of a run, and the box under them with them:
        // it is drawn once per size and scale and kept as an image.
        const double scale = std::sqrt(std::abs(p->worldTransform().determinant()));
        const QSize pixels = (size() * scale).toSize();
        if (pixels.isEmpty())
            return;
        if (m_image.size() != pixels) {
            m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            QPainter q(&m_image);
            q.scale(scale, scale);
            q.setRenderHint(QPainter::Antialiasing);
            const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
            q.setPen(QPen(bioColour(AppColors::ink), 2.5));
            q.setBrush(bioColour(AppColors::white, 0.6));
            q.drawRoundedRect(r, kPanelRadius, kPanelRadius);
        }
        p->drawImage(QRectF(QPointF(0, 0), size()), m_image);
    }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(rect(), kPanelRadius, kPanelRadius);
        return path;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 120.0, 120};
    }
    void arrange(const QRectF& content) override
    {
        place(m_content, content.marginsRemoved(m_margins));
        if (m_title)
            place(m_title, QRectF(content.left() + 12, content.top() + 3, std::max(0.0, content.width() - 24), 13));
    }

private:
    QGraphicsWidget* m_content;
    QGraphicsWidget* m_title;
    QMarginsF m_margins;
    QImage m_image;
};

}  // namespace

namespace nerve_reflex {

// The result chips over the body picture, wrapping 4 apart, from the top edge for the knee and
// from the bottom edge otherwise; renewed in place as the run reaches each event.
class NrChipFlow final : public ui::LayoutBox {
public:
    NrChipFlow(bool fromTop, bool compact)
        : m_fromTop(fromTop)
        , m_compact(compact)
    {
        setObjectName(QStringLiteral("nr-results"));
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void setChips(const std::vector<NrResultChip>& chips)
    {
        QStringList texts;
        for (const NrResultChip& c : chips)
            texts << c.text + QString::number(c.missing);
        if (texts == m_texts)
            return;
        m_texts = texts;
        for (NrStageChip* chip : m_chips)
            discard(chip);
        m_chips.clear();
        for (const NrResultChip& c : chips)
            m_chips.push_back(adopted(new NrStageChip(
                c.text, m_compact,
                {.dot = c.missing ? kMissingDot : c.movement ? kMoveDot : kFeelDot,
                 .key = c.movement ? QStringLiteral("nr-res-move") : QStringLiteral("nr-res-feel")})));
        arrange(contentsRect());
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 200.0, 40};
    }
    void arrange(const QRectF& content) override
    {
        // Rows of chips, each at most the whole width.
        std::vector<std::vector<std::pair<NrStageChip*, double>>> rows(1);
        double x = 0;
        for (NrStageChip* chip : m_chips) {
            const double w = std::min(content.width(), chip->naturalWidth());
            if (x > 0 && x + w > content.width()) {
                rows.emplace_back();
                x = 0;
            }
            rows.back().push_back({chip, w});
            x += w + 4;
        }
        std::vector<double> heights;
        double total = 0;
        for (const auto& row : rows) {
            double h = 0;
            for (const auto& [chip, w] : row)
                h = std::max(h, LayoutBox::measure(chip, {w, -1}).height());
            heights.push_back(h);
            total += h;
        }
        total += 4 * std::max(0, int(rows.size()) - 1);
        double y = m_fromTop ? content.top() : content.bottom() - total;
        for (size_t r = 0; r < rows.size(); ++r) {
            double left = content.left();
            for (const auto& [chip, w] : rows[r]) {
                place(chip, QRectF(left, y, w, heights[r]));
                left += w + 4;
            }
            y += heights[r] + 4;
        }
    }

private:
    bool m_fromTop;
    bool m_compact;
    QStringList m_texts;
    std::vector<NrStageChip*> m_chips;
};

}  // namespace nerve_reflex

BioNerveReflexSimulator::BioNerveReflexSimulator(Simulator record, NrController::SoundSink sounds,
                                                 bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking, "Импульс ба рефлекс",
                         TextSizes{.compact = 12, .atLeast = true, .leastCompact = 12}, parent)
{
    setObjectName(QStringLiteral("bio-nerve-reflex"));
    setEntryTitle(m_record.title);
    startFrame();
}

bool BioNerveReflexSimulator::compactFor(double width, double) const
{
    // The frame body is the window less the frame's side insets.
    return std::isfinite(width) && nrCompact(width - 152);
}

void BioNerveReflexSimulator::arrange(const QRectF& content)
{
    m_width = content.width();
    BioLabScreen::arrange(content);
}

QString BioNerveReflexSimulator::layoutKey() const
{
    const NrController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),
                      QString::number(int(c.mode())),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),
                      tasks.notice(),
                      QString::number(tasks.noticeGood()),
                      QString::number(int(c.stim())),
                      QString::number(c.cut() ? int(*c.cut()) : -1),
                      QString::number(c.lossGuess() ? int(*c.lossGuess()) : -1),
                      QString::number(c.firstGuess() ? int(*c.firstGuess()) : -1),
                      QString::number(c.arcRun().has_value()),
                      QString::number(c.arcRunning()),
                      QString::number(c.assembling()),
                      QString::number(c.chainCheck() ? int(*c.chainCheck()) : -1),
                      QString::number(c.hint().success)};
    // The speed and synapse stages' chips and the cards' choices come and go with these.
    const NrRace& race = c.race();
    for (const NrAxon& axon : race.axons)
        parts << QString::number(axon.thick) + QString::number(axon.myelin);
    parts << QString::number(int(race.strength)) << QString::number(race.running) << QString::number(race.done)
          << QString::number(c.laneArrived(0)) << QString::number(c.laneArrived(1));
    const NrSynapse& syn = c.synapse();
    parts << QString::number(int(syn.substance)) << QString::number(syn.blockedAt ? int(*syn.blockedAt) : -1);
    for (NrSynStep step : syn.completed)
        parts << QString::number(int(step));
    for (NrPart part : c.chain())
        parts << QString::number(int(part));
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioNerveReflexSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    const QStringList modes{bioText(src("Рефлексийн нум")), bioText(src("Синапс")), bioText(src("Аксоны хурд"))};
    return bioModeHeader(modes, int(m_controller->mode()), [this](int i) { m_controller->setMode(NrMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("nr"), 6);
}

QGraphicsWidget* BioNerveReflexSimulator::body()
{
    clearLive();
    m_body = nullptr;
    m_scheme = nullptr;
    m_lanes = {};
    m_voltage = nullptr;
    m_synView = nullptr;
    m_synChipsRight = nullptr;
    m_controller->setViewWidth(compact() ? 0 : std::max(kNrCompactBelow, m_width - 152));
    const bool small = compact();
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.15, 46, 56);
    column->setObjectName(QStringLiteral("nr-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, small ? 61 : 68);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(8, 8, 8, 8)), small ? 37 : 30);
    renewLive();
    return row;
}

void BioNerveReflexSimulator::act(NrPanelAction action, int value)
{
    NrController& c = *m_controller;
    switch (action) {
    case NrPanelAction::stim:
        c.selectStim(NrStimulus(value));
        break;
    case NrPanelAction::cut:
        c.selectCut(value < 0 ? std::nullopt : std::optional<NrPart>(NrPart(value)));
        break;
    case NrPanelAction::loss:
        c.setLossGuess(NrLoss(value));
        break;
    case NrPanelAction::first:
        c.setFirstGuess(NrFirst(value));
        break;
    case NrPanelAction::bankPart:
        c.addPart(NrPart(value));
        break;
    case NrPanelAction::undo:
        c.undoPart();
        break;
    case NrPanelAction::check:
        c.checkChain();
        break;
    case NrPanelAction::stimulate:
        c.stimulate();
        break;
    case NrPanelAction::laneThick:
        c.setLane(value / 2, value % 2 == 1, std::nullopt);
        break;
    case NrPanelAction::laneMyelin:
        c.setLane(value / 2, std::nullopt, value % 2 == 1);
        break;
    case NrPanelAction::strength:
        c.setStrength(NrStrength(value));
        break;
    case NrPanelAction::race:
        c.startRace();
        break;
    case NrPanelAction::synStep:
        c.synStep(NrSynStep(value));
        break;
    case NrPanelAction::substance:
        c.setSubstance(NrSubstance(value));
        break;
    case NrPanelAction::synReset:
        c.synReset();
        break;
    case NrPanelAction::sendBack:
        c.sendBack();
        break;
    }
}

QGraphicsWidget* BioNerveReflexSimulator::controls()
{
    return new NrPanelView(*m_controller, [this](NrPanelAction action, int value) { act(action, value); });
}

QGraphicsWidget* BioNerveReflexSimulator::stagePanel(QGraphicsWidget* content, const QString& title,
                                                     const QString& key, const QMarginsF& margins)
{
    FitText* heading = nullptr;
    if (!title.isEmpty())
        heading = bioFitText(title, compact() ? 12 : 9.5, 900, kMuted, 1, 7);
    auto* box = new NrPanelBox(content, heading, margins);
    box->setObjectName(key);
    return box;
}

QGraphicsWidget* BioNerveReflexSimulator::bodyPanel()
{
    const NrController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this] {
            const NrController& cc = *m_controller;
            const bool assembling = cc.assembling();
            return std::make_shared<NrBodyPainter>(cc.stim(), assembling ? std::nullopt : cc.cut(),
                                                   assembling ? std::nullopt : cc.arcRun(), !assembling,
                                                   kBodyMargins, kBodyRadius);
        },
        QStringLiteral("nr-body-picture"));
    m_body = view;
    stack->add(view);
    if (c.arcRun() && !c.assembling()) {
        const bool top = c.stim() == NrStimulus::knee;
        auto* chips = new NrChipFlow(top, compact());
        keepRenewed(chips, [this, chips] { chips->setChips(m_controller->results()); });
        // The picture stands inside the panel's margins; the chips keep 6 from its sides and
        // 22 from the panel's top (knee) or 6 from its bottom.
        stack->addPlaced(bioPassThrough(chips), [top](QSizeF size) {
            const double l = 6 - kBodyMargins.left();
            const double w = std::max(0.0, size.width() + kBodyMargins.left() + kBodyMargins.right() - 12);
            if (top)
                return QRectF(l, 22 - kBodyMargins.top(), w, std::max(0.0, size.height() / 2));
            const double bottom = size.height() + kBodyMargins.bottom() - 6;
            return QRectF(l, bottom - size.height() / 2, w, size.height() / 2);
        });
    }
    return stagePanel(stack, bioText(src("ХҮНИЙ БИЕ")), QStringLiteral("nr-body"), kBodyMargins);
}

QGraphicsWidget* BioNerveReflexSimulator::schemePanel()
{
    const NrController& c = *m_controller;
    if (c.assembling())
        return stagePanel(new NrChainView(c.chain(), compact()), bioText(src("ЧИНИЙ НУМ")),
                          QStringLiteral("nr-scheme"), kSchemeMargins);
    const QString title =
        c.stim() == NrStimulus::light
            ? bioText(src("БҮДҮҮВЧ"))
            : bioTextCount(src("БҮДҮҮВЧ · {0} НЕЙРОН"), c.stim() == NrStimulus::knee ? 2 : 3);
    auto* view = picture(
        [this] {
            const NrController& cc = *m_controller;
            return std::make_shared<NrSchemePainter>(cc.stim(), cc.cut(), cc.arcRun(), NrSchemePainter::brainLabel(),
                                                     NrSchemePainter::stemLabel(), compact() ? 12 : 9.5);
        },
        QStringLiteral("nr-scheme-picture"));
    // The brain's glow reaches past the diagram's edge: it stays inside the picture's own box, or
    // a frame would leave it on the panel's border.
    view->setClipToBounds(true);
    m_scheme = view;
    return stagePanel(view, title, QStringLiteral("nr-scheme"), kSchemeMargins);
}

QGraphicsWidget* BioNerveReflexSimulator::arcStage()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(bodyPanel(), 54);
    row->addSpacing(6);
    row->addFlex(schemePanel(), 46);
    return row;
}

QGraphicsWidget* BioNerveReflexSimulator::stage()
{
    const NrController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    stack->setObjectName(QStringLiteral("nr-stage"));
    switch (c.mode()) {
    case NrMode::arc:
        stack->add(arcStage());
        break;
    case NrMode::synapse:
        stack->add(synapseStage());
        break;
    case NrMode::speed:
        stack->add(speedStage());
        break;
    }
    const BioTaskCycle& tasks = c.tasks();
    if (!tasks.notice().isEmpty()) {
        // Up to five lines, so that beside a badge (below) it keeps its size rather than shrinking.
        auto* badge = bioKeyed(new BioBadge(tasks.notice(),
                                            tasks.noticeGood() ? BioTaskCycle::kGoodColour : BioTaskCycle::kWarnColour,
                                            12.5, c.mode() == NrMode::synapse ? 4 : compact() ? 3 : 5),
                               QStringLiteral("nr-notice"));
        // Once a run exists its chips line the body picture, so the notice keeps to the diagram's
        // side at the bottom right: at most 160 wide in the compact layout, else within the
        // diagram panel.
        // It also keeps clear of the diagram's numbered badges: narrower beside one, or above it
        // where too little room is left beside.
        const bool corner = c.mode() == NrMode::arc && c.arcRun() && !c.assembling();
        const bool small = compact();
        if (c.mode() == NrMode::synapse) {
            // The synapse's labels line its lower half: a missed step's notice stands at the top
            // right, clear of the step counter and the substance, taking a line more there.
            const std::function<double()> clear = m_synChipsRight;
            stack->addPlaced(bioPassThrough(badge), [badge, clear](QSizeF size) {
                const double left = (clear ? clear() : 0) + 10;
                const double most = std::max(0.0, size.width() - 10 - left);
                const double w = std::min(most, LayoutBox::measure(badge, {-1, -1}).width());
                const double h = LayoutBox::measure(badge, {w, -1}).height();
                return QRectF(size.width() - 10 - w, 10, w, h);
            });
            return stack;
        }
        stack->addPlaced(bioPassThrough(badge), [this, stack, badge, corner, small](QSizeF size) {
            const double band = std::max(0.0, size.width() - 20);
            const double diagram = std::max(0.0, (size.width() - 6) * 46 / 100 - 20);
            const double most = !corner ? band : small ? std::min(160.0, band) : diagram;
            const double w = std::min(most, LayoutBox::measure(badge, {-1, -1}).width());
            const double h = LayoutBox::measure(badge, {w, -1}).height();
            const double x = corner ? size.width() - 10 - w : 10 + (band - w) / 2;
            return clearOfBadges(stack, badge, QRectF(x, size.height() - 10 - h, w, h), size.height() / 2);
        });
    }
    return stack;
}

std::vector<QRectF> BioNerveReflexSimulator::badgeBoxes(const QGraphicsItem* in) const
{
    std::vector<QRectF> boxes;
    const platform::ui::PainterView* view = m_scheme;
    if (!view || !view->isVisible() || m_controller->assembling() || m_controller->mode() != NrMode::arc)
        return boxes;
    for (const NrDisc& d : NrSchemePainter::badgeDiscs(m_controller->stim(), view->size(), compact() ? 12 : 9.5)) {
        const QRectF disc(d.centre - QPointF(d.r, d.r), QSizeF(2 * d.r, 2 * d.r));
        boxes.push_back(in->mapFromItem(view, disc).boundingRect());
    }
    return boxes;
}

QRectF BioNerveReflexSimulator::clearOfBadges(const QGraphicsItem* in, QGraphicsWidget* notice, QRectF at,
                                              double highest) const
{
    // Each badge in the way, lowest first: the notice narrows to the room right of it where its
    // text keeps its size and it meets no other badge, else it moves up above it, never past
    // `highest` (the brain and its glow lie above): where neither helps it stays as it was. The
    // compact diagram leaves too little room beside a badge for the text at its least size.
    constexpr double kGap = 4;
    constexpr double kLeastWidth = 90;
    constexpr int kMostLines = 4;
    std::vector<QRectF> keep;
    for (const QRectF& box : badgeBoxes(in))
        keep.push_back(box.adjusted(-kGap, -kGap, kGap, kGap));
    std::sort(keep.begin(), keep.end(), [](const QRectF& a, const QRectF& b) { return a.bottom() > b.bottom(); });
    const auto meetsOne = [&keep](const QRectF& r) {
        return std::any_of(keep.begin(), keep.end(), [&r](const QRectF& k) { return k.intersects(r); });
    };
    if (!meetsOne(at))
        return at;
    // Whether the text still fits its lines at its own size in a notice `w` wide (a sixth more
    // room than its one line would take, for the breaks between words); it shrinks otherwise.
    const double pad = notice->contentsRect().isEmpty() ? 28.4 : notice->size().width() - notice->contentsRect().width();
    const double line = LayoutBox::measure(notice, {-1, -1}).width() - pad;
    const auto keepsItsSize = [&](double w) { return line * 7 / 6 <= (w - pad) * kMostLines; };
    for (const QRectF& k : keep) {
        const double w = at.right() - k.right();
        if (!compact() && k.intersects(at) && w >= kLeastWidth && keepsItsSize(w)) {
            const double h = LayoutBox::measure(notice, {w, -1}).height();
            const QRectF beside(k.right(), at.bottom() - h, w, h);
            if (!meetsOne(beside) && beside.top() >= highest)
                return beside;
        }
    }
    QRectF lifted = at;
    for (const QRectF& k : keep) {
        if (k.intersects(lifted))
            lifted.moveBottom(k.top());
    }
    return lifted.top() >= highest && !meetsOne(lifted) ? lifted : at;
}

QGraphicsWidget* BioNerveReflexSimulator::bottomBar()
{
    const bool small = compact();
    return bioTaskBottomBar(
        m_controller->tasks(), small,
        {.compactTextSize = 12.1,
         .ownMessage =
             [this, small] {
                 const NrHint hint = m_controller->hint();
                 auto* row = new ui::Row;
                 row->setCrossAlign(ui::CrossAlign::Center);
                 row->add(kitIcon(hint.success ? KitIcon::checkCircle : KitIcon::infoOutline, 18,
                                  hint.success ? kGreen : kBlue));
                 row->addSpacing(6);
                 auto* text = simBarText(hint.text,
                                         AppText::body(small ? 12.1 : 11, {.color = AppColors::ink, .weight = 800}), 3,
                                         small ? 12.1 : 8, 1, QStringLiteral("nr-hint"));
                 live(text, [this] { return m_controller->hint().text; });
                 row->addFlex(text, 1);
                 return row;
             },
         .nextFontSize = small ? 12.1 : 11,
         .buttonWidth = [small](double width) { return std::min(width * 0.26, small ? 120.0 : 112.0); }});
}

// ---- Preview ----

namespace {

// The hand pulled from the hot plate with its arc, beside the arc's diagram; one above the other
// where the card's picture is taller than wide, so each is drawn as large as the card allows.
class NrPreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        NrArcRun run;
        run.stimulus = NrStimulus::hot;
        run.time = nrMovementTime(NrStimulus::hot) + 0.25;
        const NrBodyPainter body(NrStimulus::hot, std::nullopt, run, true, std::nullopt, 0);
        const NrSchemePainter scheme(NrStimulus::hot, std::nullopt, run, NrSchemePainter::brainLabel(),
                                     NrSchemePainter::stemLabel(), 9.5);
        const auto [bodyBox, schemeBox] = nrPreviewBoxes(size);
        for (const auto& [painter, box] : {std::pair<const ui::Painter*, QRectF>{&body, bodyBox}, {&scheme, schemeBox}}) {
            p.save();
            p.translate(box.topLeft());
            painter->paint(p, box.size());
            p.restore();
        }
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

std::pair<QRectF, QRectF> nrPreviewBoxes(QSizeF size)
{
    const double gap = 4;
    if (size.height() > size.width()) {
        // Heights in the ratio of the two drawings' own heights.
        const double h = std::max(0.0, size.height() - gap);
        const double top = h * kNrBodyDesign.height() / (kNrBodyDesign.height() + kNrSchemeDesign.height());
        return {QRectF(0, 0, size.width(), top), QRectF(0, top + gap, size.width(), h - top)};
    }
    const double w = std::max(0.0, size.width() - gap);
    const double left = w * 11 / 20;
    return {QRectF(0, 0, left, size.height()), QRectF(left + gap, 0, w - left, size.height())};
}

std::shared_ptr<platform::ui::Painter> nrPreviewPainter()
{
    return std::make_shared<NrPreviewPainter>();
}

QGraphicsWidget* bioNerveReflexPreview()
{
    return bioPreviewView(nrPreviewPainter(), QStringLiteral("nr-preview"));
}

}  // namespace zirvel
