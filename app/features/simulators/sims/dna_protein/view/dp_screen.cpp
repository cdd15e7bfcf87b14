#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/dna_protein/model/dp_text.h"
#include "app/features/simulators/sims/dna_protein/view/dp_expression_paint.h"
#include "app/features/simulators/sims/dna_protein/view/dp_stage_paint.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::dp {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kWarmWhite = 0xFFFFFBF4;
constexpr quint32 kGood = 0xFF1A936F;
constexpr quint32 kBad = 0xFFC2410C;

FitText* text(const QString& source, double size, int weight, quint32 colour, int lines = 1,
              double minSize = 8, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return bioFitText(source, size, weight, colour, lines, minSize, align);
}

QGraphicsWidget* sized(QGraphicsWidget* child, double w, double h)
{
    return new ui::SizedBox(QSizeF(w, h), child);
}

// A panel action: 12.5 units, up to two lines, yellow when it is the primary one.
BioButton* action(const QString& label, std::function<void()> onTap, const QString& key,
                  bool primary = false, double size = 12.5)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = primary ? AppColors::yellow : AppColors::white,
                          .fontSize = size,
                          .maxLines = 2,
                          .key = key});
}

// The 36-high row of two actions at the foot of a panel, one above the other when their labels
// do not fit side by side.
QGraphicsWidget* actionPair(QGraphicsWidget* left, QGraphicsWidget* right, double gap)
{
    return new BioSegmentRows({{left, right}}, 36, gap);
}

// A box that paints a rounded, bordered background and clips what it holds.
class DpBox : public ui::LayoutBox {
public:
    DpBox(QGraphicsWidget* child, ui::BoxStyle style, const QMarginsF& padding = {}, bool clip = false)
        : m_child(child)
        , m_style(std::move(style))
    {
        setPadding(padding);
        adopt(child);
        if (clip)
            setFlag(ItemClipsChildrenToShape);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ui::paintBox(painter, rect(), m_style);
    }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(rect(), m_style.radius, m_style.radius);
        return path;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_child, constraint); }
    void arrange(const QRectF& content) override { place(m_child, content); }

private:
    QGraphicsWidget* m_child;
    ui::BoxStyle m_style;
};

// A pill label on a stage: dark or light, with an optional colour bar before the text.
class DpChip : public ui::LayoutBox {
public:
    DpChip(const QString& label, bool dark, std::optional<QRgb> dot, const QString& key, bool compact)
        : m_dark(dark)
        , m_dot(dot)
    {
        const double size = compact ? 12.1 : 11;
        // A second line rather than a cut when the chip's column is narrow.
        m_text = adopted(text(label, size, 900, dark ? AppColors::white : AppColors::ink, 2,
                              compact ? 12.1 : 9));
        if (!key.isEmpty())
            m_text->setObjectName(key);
        setPadding(QMarginsF(dot ? 30 : 9, 4, 9, 4));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ui::paintBox(painter, rect(),
                     {.fill = m_dark ? AppColors::color(AppColors::ink) : QColor(255, 255, 255, 240),
                      .borderColor = AppColors::color(AppColors::ink),
                      .borderWidth = 1.6,
                      .radius = std::min(rect().height() / 2, 12.0)});
        if (m_dot) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor::fromRgba(*m_dot));
            painter->drawRoundedRect(QRectF(9, rect().height() / 2 - 2.5, 16, 5), 2.5, 2.5);
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        // One line as long as it fits, else the lines the offered width gives.
        const double natural =
            QFontMetricsF(m_text->style().font()).horizontalAdvance(zirvel::tr(m_text->text())) *
                m_text->effectiveTextScale() +
            2;
        const double w = constraint.width() < 0 ? natural : std::min(natural, constraint.width());
        return {w, measure(m_text, QSizeF(w, -1)).height()};
    }
    void arrange(const QRectF& content) override { place(m_text, content); }

private:
    FitText* m_text;
    bool m_dark;
    std::optional<QRgb> m_dot;
};

// Children placed in fractions of the box: each (rect in 0..1 of the box, or pinned by margins).
class DpPlaced : public ui::LayoutBox {
public:
    using Place = std::function<QRectF(const QRectF& box, QSizeF natural)>;
    void add(QGraphicsWidget* child, Place place)
    {
        adopt(child);
        m_items.push_back({child, std::move(place)});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 200 : constraint.width(),
                constraint.height() < 0 ? 120 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        for (auto& [child, at] : m_items) {
            // The natural size, and the lines the box's width gives when that is wider.
            QSizeF natural = measure(child, QSizeF(-1, -1));
            if (natural.width() > content.width())
                natural = measure(child, QSizeF(content.width(), -1));
            place(child, at(content, natural));
        }
    }

private:
    std::vector<std::pair<QGraphicsWidget*, Place>> m_items;
};

// The density scale beside the tubes: the words at the heights of their bands.
class DpScalePainter : public ui::Painter {
public:
    explicit DpScalePainter(bool compact)
        : m_compact(compact)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double t = m_compact ? 12.1 : 10.5;
        const std::pair<const char*, double> rows[] = {
            {"хөнгөн", 0}, {"дунд", 0.5}, {"хүнд", 1}};
        for (const auto& [word, d] : rows) {
            const double top = (size.height() - 24) * (0.3 + 0.4 * d) - 7;
            const QString shown = zirvel::tr(QString::fromUtf8(word));
            QFont font(AppText::bodyFamily);
            font.setPixelSize(int(std::round(t)));
            font.setWeight(QFont::Black);
            // A word longer than the column ("medium", «тяжёлая») is set smaller, not cut.
            const double room = size.width() - 2;
            for (int px = font.pixelSize(); px > 7 && QFontMetricsF(font).horizontalAdvance(shown) > room;)
                font.setPixelSize(--px);
            p.setFont(font);
            p.setPen(QColor::fromRgba(AppColors::muted));
            p.drawText(QRectF(0, top, room, 14 + t - 10), Qt::AlignRight | Qt::AlignVCenter, shown);
        }
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const DpScalePainter&>(old).m_compact != m_compact;
    }

private:
    bool m_compact;
};

ui::PainterView* painterView(ui::PainterPtr painter, const QString& key)
{
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setPreferredPainterSize(QSizeF(40, 40));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

}  // namespace

BioDnaProteinSimulator::BioDnaProteinSimulator(Simulator record, DpController::SoundSink sounds,
                                               QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<DpController>(std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-dna-protein"));
    // The lesson's start comes first: the first frame shows its mode, stage and task.
    m_controller->applyStart(dpStartForSlug(m_record.slug));
    setEntryTitle(m_record.title);
    startFrame();
    connect(m_controller.get(), &DpController::changed, this, [this] { changed(); });
    m_controller->start();
}

BioDnaProteinSimulator::~BioDnaProteinSimulator()
{
    m_controller->dispose();
}

QString BioDnaProteinSimulator::titleFor(double width) const
{
    return dpTitleFor(width);
}

bool BioDnaProteinSimulator::compactFor(double width, double height) const
{
    m_compact = ccCompactFor(width, height);
    m_narrow = width < 760;
    return m_compact;
}

QString BioDnaProteinSimulator::layoutKey() const
{
    const DpController& c = *m_controller;
    const DpReplication& r = c.rep();
    QStringList parts{QString::number(int(c.mode())), QString::number(int(c.repView())),
                      QString::number(c.repIndex()), QString::number(r.opened()),
                      QString::number(r.filledOne()), QString::number(r.filledTwo()),
                      QString::number(c.openT() >= 1), QString::number(c.gen()),
                      QString::number(c.spun()), c.notice().value_or(QStringLiteral("\x01")),
                      QString::number(c.noticeGood()), QString::number(c.tasksOn()),
                      c.hint().text, c.taskPillText(),
                      // Transcription, translation and mutation: what changes the widgets.
                      QString::number(c.trGene()), QString::number(c.transcription().bases().size()),
                      QString::number(c.exporting()), QString::number(c.exported()),
                      QString::number(c.tlGene()), QString::number(c.run().step()),
                      QString::number(c.run().done()), QString::number(c.ownMrna()),
                      QString::number(int(c.pickMode())), QString::number(c.picksEnabled()),
                      c.run().mrna(), QString::number(c.muGene()),
                      QString::number(c.muCodon().value_or(-1)), QString::number(c.muBase().value_or(-1)),
                      QString::number(int(c.muType())), c.muNew(),
                      c.muResult() ? c.muResult()->mutation().debugText() : QString(),
                      QString::number(c.prediction() ? int(*c.prediction()) : -1),
                      QString::number(c.why().value_or(-1)), QString::number(c.tasksDone()),
                      QString::number(c.taskSolved()), QString::number(c.taskIndex())};
    for (DpBandKind k : c.bandGuess().items())
        parts << dpBandKindName(k);
    return parts.join(QChar(0x1F));
}

void BioDnaProteinSimulator::refresh()
{
    if (!m_fork) {
        // A stage with no moving picture shows a change only in a new layout (never under a drag).
        if (!holding())
            build();
        return;
    }
    // Only an animation moved: the stage picture takes a new painter, nothing is laid out.
    if (auto painter = stagePainter())
        m_fork->setPainter(std::move(painter));
}

QGraphicsWidget* BioDnaProteinSimulator::header()
{
    QStringList labels;
    for (DpMode m : kDpModes)
        labels << dpModeLabel(m);
    return bioModeHeader(
        labels, int(m_controller->mode()),
        [this](int i) { m_controller->setMode(kDpModes[std::size_t(i)]); },
        m_controller->taskPillText(), m_controller->tasksOn(),
        [this] { m_controller->toggleTasks(); }, QStringLiteral("dp"), m_narrow ? 4 : 6);
}

QGraphicsWidget* BioDnaProteinSimulator::body()
{
    // The stage built now says whether it has a moving picture.
    m_fork = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // The stage takes the height the bottom bar leaves: 15 % of the column, 46 to 56, and more
    // when the task box's texts need more lines, up to 40 %.
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.15, 46, 56);
    column->setObjectName(QStringLiteral("dp-stage-column"));
    if (m_controller->tasksOn())
        column->setFootGrowsTo(0.4);
    row->addFlex(column, 68);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(8, 8, 8, 8)), 30);
    return row;
}

QGraphicsWidget* BioDnaProteinSimulator::stage()
{
    QGraphicsWidget* inner = nullptr;
    switch (m_controller->mode()) {
    case DpMode::replication:
        inner = m_controller->repView() == DpRepView::fork ? forkStage() : meselsonStage();
        break;
    case DpMode::transcription:
        inner = transcriptionStage();
        break;
    case DpMode::translation:
        inner = translationStage();
        break;
    case DpMode::mutation:
        inner = mutationStage();
        break;
    }
    auto* stack = new ui::Stack;
    stack->setObjectName(QStringLiteral("dp-stage"));
    stack->add(new DpBox(inner,
                         {.fill = AppColors::color(kWarmWhite),
                          .borderColor = AppColors::color(AppColors::ink),
                          .borderWidth = 2.5,
                          .radius = 16},
                         QMarginsF(2.5, 2.5, 2.5, 2.5), true));
    if (const auto& notice = m_controller->notice()) {
        const QString shown = *notice;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* line = text(shown, 12.5, 900, AppColors::white, 3, m_compact ? 12.1 : 9);
        row->addFlex(line, 1);
        row->addSpacing(6);
        row->add(new SimReadableIcon(14));
        auto* box = new DpBox(row,
                              {.fill = AppColors::color(m_controller->noticeGood() ? kGood : kBad),
                               .borderColor = AppColors::color(AppColors::ink),
                               .borderWidth = 2,
                               .radius = 12},
                              QMarginsF(10, 6, 10, 6));
        box->setObjectName(QStringLiteral("dp-notice"));
        auto* tap = new BioReadableTap([shown] { return simReadablePage({shown}); }, box,
                                       QStringLiteral("dp-notice-open"));
        stack->add(new ui::Padding(QMarginsF(10, 0, 10, 8), tap), Qt::AlignBottom | Qt::AlignHCenter);
    }
    return stack;
}

std::shared_ptr<const ui::Painter> BioDnaProteinSimulator::forkPainter() const
{
    return std::make_shared<DpForkPainter>(m_controller->rep(), m_controller->forkProgress(),
                                           m_compact);
}

QGraphicsWidget* BioDnaProteinSimulator::forkStage()
{
    const DpReplication& rep = m_controller->rep();
    auto* placed = new DpPlaced;
    // The band above the picture holds the chips, the band under it the legend. Once copied, the
    // second molecule (the lower pair) has its chip beside the legend, or, when the two do not
    // fit side by side, under the first molecule's chip with the band above grown to hold both.
    // The picture is placed last, in what the bands leave.
    auto head = std::make_shared<double>(26);
    auto* legend = new ui::Row;
    legend->add(new DpChip(src("хуучин гинж"), false, kDpOldBlue, {}, m_compact));
    legend->addSpacing(6);
    legend->add(new DpChip(src("шинэ гинж"), false, kDpNewOrange, {}, m_compact));
    placed->add(legend, [head](const QRectF& b, QSizeF n) {
        *head = 26;
        return QRectF(b.left() + 6, b.bottom() - 6 - n.height(), std::min(n.width(), b.width() - 12),
                      n.height());
    });
    auto* chip = new DpChip(m_controller->repChipText(), true, std::nullopt,
                            QStringLiteral("dp-rep-chip"), m_compact);
    placed->add(chip, [](const QRectF& b, QSizeF n) {
        const double w = std::min(n.width(), b.width() - 12);
        return QRectF(b.right() - 6 - w, b.top() + 4, w, n.height());
    });
    if (rep.complete()) {
        auto* first = new DpChip(src("1-р молекул: хуучин + шинэ"), false, std::nullopt,
                                 QStringLiteral("dp-mol-1"), m_compact);
        placed->add(first, [](const QRectF& b, QSizeF n) {
            return QRectF(b.left() + 6, b.top() + 4, std::min(n.width(), b.width() / 2), n.height());
        });
        placed->add(new DpChip(src("2-р молекул: шинэ + хуучин"), false, std::nullopt,
                               QStringLiteral("dp-mol-2"), m_compact),
                    [first, legend, head](const QRectF& b, QSizeF size) {
                        const double w = std::min(size.width(), b.width() / 2);
                        // Beside the legend, so the picture keeps its height (its letters are
                        // near the smallest readable size); a notice covers that band for a while.
                        const double room = b.right() - 6 - legend->geometry().right() - 8;
                        if (room >= size.width())
                            return QRectF(b.right() - 6 - size.width(), b.bottom() - 6 - size.height(),
                                          size.width(), size.height());
                        const QRectF r(b.left() + 6, first->geometry().bottom() + 4, w,
                                       size.height());
                        *head = r.bottom() - b.top() + 2;
                        return r;
                    });
    }
    m_fork = painterView(forkPainter(), QStringLiteral("dp-fork"));
    m_fork->setZValue(-1);
    // A fork frame repaints only the positions that changed, and the painter builds only those: a
    // kept face would have to record the whole fork every frame to find what stayed.
    m_fork->setStillFaceCached(false);
    placed->add(m_fork, [head](const QRectF& b, QSizeF) {
        return b.adjusted(4, std::max(26.0, *head), -4, -30);
    });
    return placed;
}

QGraphicsWidget* BioDnaProteinSimulator::meselsonStage()
{
    const DpController& c = *m_controller;
    const bool spun = c.spun();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);

    auto* info = new ui::Column;
    info->setCrossAlign(ui::CrossAlign::Start);
    info->add(new DpChip(c.genChipText(), true, std::nullopt, QStringLiteral("dp-gen-chip"), m_compact));
    info->addSpacing(6);
    if (spun) {
        info->addFlex(painterView(std::make_shared<DpMoleculesPainter>(c.gen()),
                                  QStringLiteral("dp-molecules")),
                      1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    } else {
        info->addFlex(text(QStringLiteral("?"), 54, 900, 0xFFB7AAA2, 1, 20, Qt::AlignCenter), 1,
                      ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    info->addSpacing(6);
    auto* heavy = new DpChip(src("хүнд ¹⁵N"), false, kDpOldBlue, {}, m_compact);
    auto* light = new DpChip(src("хөнгөн ¹⁴N"), false, kDpNewOrange, {}, m_compact);
    if (m_compact) {
        info->add(heavy);
        info->addSpacing(4);
        info->add(light);
    } else {
        // Side by side, or one under the other when the column is too narrow for both.
        auto* legend = new ui::Flow;
        legend->setSpacing(4);
        legend->setRunSpacing(4);
        legend->add(heavy);
        legend->add(light);
        info->add(legend, ui::CrossAlign::Stretch);
    }
    row->addFlex(info, m_compact ? 23 : 33);
    row->addSpacing(8);

    auto* tubes = new ui::Row;
    tubes->setCrossAlign(ui::CrossAlign::Stretch);
    auto* scale = painterView(std::make_shared<DpScalePainter>(m_compact), QStringLiteral("dp-scale"));
    tubes->add(sized(scale, m_compact ? 48 : 44, -1));
    auto tube = [&](const QString& label, std::vector<DpBand> bands, DpBandKindSet guesses,
                    const QString& key, bool small, std::optional<bool> fits) {
        auto* col = new ui::Column;
        col->setObjectName(key);
        col->setCrossAlign(ui::CrossAlign::Center);
        if (fits) {
            auto* mark = kitIcon(*fits ? KitIcon::check : KitIcon::close, 16,
                                 *fits ? kGood : AppColors::red);
            mark->setObjectName(key + (*fits ? QStringLiteral("-fits") : QStringLiteral("-no")));
            col->add(sized(mark, 16, 18));
        }
        auto* view = painterView(std::make_shared<DpTubePainter>(std::move(bands), std::move(guesses)),
                                 key + QStringLiteral("-picture"));
        if (m_compact)
            col->addFlex(sized(view, small ? 36 : 32, -1), 1);
        else
            col->addFlex(view, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        // Two short lines when a narrow tube's label does not fit one.
        col->add(sized(text(label, m_compact ? 12.1 : 11, 900, AppColors::ink, 2,
                            m_compact ? 12.1 : 9, Qt::AlignHCenter | Qt::AlignTop),
                       -1, m_compact ? 30 : 26),
                 ui::CrossAlign::Stretch);
        return col;
    };
    const bool cs = m_compact && spun;
    tubes->addFlex(tube(src("Миний таамаг"), {}, c.bandGuess(), QStringLiteral("dp-tube-guess"), false,
                        std::nullopt),
                   cs ? 49 : 10);
    tubes->addFlex(tube(src("Үр дүн"), spun ? dpObservedBands(c.gen()) : std::vector<DpBand>{}, {},
                        QStringLiteral("dp-tube-result"), false, std::nullopt),
                   cs ? 32 : 10);
    if (spun) {
        tubes->addSpacing(6);
        const char* names[] = {"Хагас", "Бүрэн", "Тархмал"};
        for (std::size_t i = 0; i < kDpHypotheses.size(); ++i) {
            const DpHypothesis h = kDpHypotheses[i];
            const double flex = m_compact ? (h == DpHypothesis::dispersive ? 58 : 38) : 10;
            tubes->addFlex(tube(src(names[i]), dpBands(h, c.gen()), {},
                                QStringLiteral("dp-tube-") + dpHypothesisName(h), true,
                                dpHypothesisFits(h, c.gen())),
                           flex);
        }
    }
    row->addFlex(tubes, m_compact ? 77 : 67);
    return new ui::Padding(QMarginsF(8, 8, 8, 42), row);
}

QGraphicsWidget* BioDnaProteinSimulator::bottomBar()
{
    const DpController& c = *m_controller;
    if (!c.tasksOn() || c.tasksDone() || !c.taskSolved())
        return infoBox();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(infoBox(), 1);
    row->addSpacing(6);
    const bool last = c.taskIndex() == kDpTaskCount - 1;
    row->add(sized(new BioButton({.label = last ? src("Дуусгах") : src("Дараагийн даалгавар ›"),
                                  .onTap = [this] { m_controller->nextTask(); },
                                  .background = AppColors::yellow,
                                  .fontSize = 12,
                                  .maxLines = 2,
                                  .key = QStringLiteral("dp-task-next")}),
                   112, -1));
    return row;
}

QGraphicsWidget* BioDnaProteinSimulator::infoBox()
{
    if (m_controller->tasksOn())
        return taskBox();
    const DpHint hint = m_controller->hint();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(hint.good ? KitIcon::check : KitIcon::infoOutline, 20,
                     hint.good ? kGood : AppColors::blue));
    row->addSpacing(8);
    auto* line = text(hint.text, 12, 700, AppColors::ink, 3, m_compact ? 12.1 : 8);
    line->setObjectName(QStringLiteral("dp-hint"));
    row->addFlex(line, 1);
    row->addSpacing(6);
    row->add(new SimReadableIcon(14));
    auto* box = new DpBox(row,
                          {.fill = AppColors::color(AppColors::white),
                           .borderColor = AppColors::color(AppColors::ink),
                           .borderWidth = 2,
                           .radius = 12},
                          QMarginsF(10, 4, 10, 4));
    const QString shown = hint.text;
    return new BioReadableTap([shown] { return simReadablePage({shown}); }, box,
                              QStringLiteral("dp-hint-open"));
}

QGraphicsWidget* BioDnaProteinSimulator::taskBox()
{
    DpController& c = *m_controller;
    const bool done = c.tasksDone();
    const bool solved = c.taskSolved() && !done;
    const DpTask task = kDpTasks[std::size_t(c.taskIndex())];
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    if (solved) {
        row->add(kitIcon(KitIcon::check, 20, AppColors::white));
        row->addSpacing(8);
        auto* line = text(dpTaskSuccess(task), 12, 800, AppColors::white, 4, m_compact ? 12.1 : 8);
        line->setObjectName(QStringLiteral("dp-task-success"));
        row->addFlex(line, 1);
        row->addSpacing(6);
        row->add(new SimReadableIcon(14));
    } else {
        auto* badge = new DpChip(done ? QStringLiteral("✓")
                                      : QStringLiteral("%1/%2").arg(c.taskIndex() + 1).arg(kDpTaskCount),
                                 true, std::nullopt, QStringLiteral("dp-task-badge"), m_compact);
        row->add(badge);
        row->addSpacing(8);
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        auto* line = text(done ? dpAllTasksDoneText() : dpTaskText(task), 11.5, 800, AppColors::ink,
                          4, m_compact ? 12.1 : 8);
        line->setObjectName(QStringLiteral("dp-task-text"));
        col->add(line);
        if (!done) {
            auto* hint = text(c.currentCheck().hint, 10.5, 800, kBad, 3, m_compact ? 12.1 : 8);
            hint->setObjectName(QStringLiteral("dp-task-hint"));
            col->add(hint);
        }
        row->addFlex(col, 1);
        row->addSpacing(6);
        row->add(new SimReadableIcon(14));
        row->addSpacing(6);
        if (done) {
            row->add(sized(new BioButton({.label = src("Дахин"),
                                          .onTap = [this] { m_controller->restartTasks(); },
                                          .fontSize = 12,
                                          .key = QStringLiteral("dp-task-restart")}),
                           64, 30));
        } else {
            row->add(sized(new BioButton({.label = QString(),
                                          .onTap = [this] { m_controller->nextTask(); },
                                          .icon = KitIcon::arrowForward,
                                          .fontSize = 12,
                                          .key = QStringLiteral("dp-task-skip")}),
                           34, 30));
        }
    }
    auto* box = new DpBox(row,
                          {.fill = AppColors::color(solved ? kGood : 0xFFFFF1DD),
                           .borderColor = AppColors::color(AppColors::ink),
                           .borderWidth = 2,
                           .radius = 12},
                          QMarginsF(10, 4, 8, 4));
    box->setObjectName(QStringLiteral("dp-task-box"));
    return new BioReadableTap([this] { return taskReadable(); }, box,
                              QStringLiteral("dp-task-open"));
}

SimReadableContent BioDnaProteinSimulator::taskReadable()
{
    DpController& c = *m_controller;
    if (!c.tasksOn())
        return {};
    BioTaskState state{.index = c.taskIndex(),
                       .count = kDpTaskCount,
                       .done = c.tasksDone(),
                       .solved = c.taskSolved(),
                       .next = [this] { m_controller->nextTask(); },
                       .restart = [this] { m_controller->restartTasks(); }};
    if (!state.done) {
        const DpTask task = kDpTasks[std::size_t(c.taskIndex())];
        state.text = dpTaskText(task);
        state.solvedText = dpTaskSuccess(task);
        if (!state.solved)
            state.hint = c.currentCheck().hint;
    }
    return bioTaskReadable(state);
}

QGraphicsWidget* BioDnaProteinSimulator::repTabs()
{
    const bool fork = m_controller->repView() == DpRepView::fork;
    auto seg = [&](const QString& label, bool selected, DpRepView view, const QString& key,
                   double size, int lines) {
        return new BioButton({.label = label,
                              .onTap = [this, view] { m_controller->setRepView(view); },
                              .background = selected ? AppColors::ink : AppColors::white,
                              .foreground = selected ? AppColors::white : AppColors::ink,
                              .fontSize = size,
                              .maxLines = lines,
                              .key = key});
    };
    // The short tab keeps its width and the two names take the rest, so no name breaks inside;
    // compact or narrow, the row holds the names' two lines at the larger text.
    return new BioSegmentRows(
        {{seg(src("Салаа"), fork, DpRepView::fork, QStringLiteral("dp-rep-0"), 11.5, 1),
          seg(src("Месельсон, Сталь"), !fork, DpRepView::meselson, QStringLiteral("dp-rep-1"), 11, 2)}},
        m_compact ? 44 : m_narrow ? 42 : 34);
}

QGraphicsWidget* BioDnaProteinSimulator::controls()
{
    switch (m_controller->mode()) {
    case DpMode::replication:
        break;
    case DpMode::transcription:
        return trControls();
    case DpMode::translation:
        return tlControls();
    case DpMode::mutation:
        return muControls();
    }
    return repControls();
}

QGraphicsWidget* BioDnaProteinSimulator::repControls()
{
    DpController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(repTabs());
    col->addSpacing(6);
    if (c.repView() == DpRepView::fork) {
        col->add(new BioPanelTitle(src("СУУРЬ СОНГО"), 12));
        col->addSpacing(4);
        col->add(palette([this](const QString& base) { m_controller->repBase(base); }));
        col->addSpacing(5);
        col->add(text(src("А — Т, Г — Ц. У нь зөвхөн РНХ-д."), 10.5, 800, AppColors::inkSoft, 2,
                      m_compact ? 12.1 : 7));
        col->addStretch();
        if (!c.rep().opened()) {
            col->add(sized(new BioButton({.label = src("Гинжийг салгах"),
                                          .onTap = [this] { m_controller->repOpen(); },
                                          .background = AppColors::yellow,
                                          .fontSize = 12.5,
                                          .maxLines = 2,
                                          .key = QStringLiteral("dp-open")}),
                           -1, 36));
        } else {
            col->add(actionPair(action(src("Шинэ ДНХ"), [this] { m_controller->newRep(); },
                                       QStringLiteral("dp-rep-new")),
                                action(src("Дахин"), [this] { m_controller->resetRep(); },
                                       QStringLiteral("dp-reset")),
                                5));
        }
        return col;
    }

    col->add(new BioPanelTitle(src("ҮЕ"), 12));
    col->addSpacing(4);
    auto* gens = new ui::Row;
    gens->setSpacing(3);
    gens->setCrossAlign(ui::CrossAlign::Stretch);
    for (int g = 0; g <= 3; ++g) {
        const bool selected = c.gen() == g;
        gens->addFlex(new BioButton({.label = QString::number(g),
                                     .onTap = [this, g] { m_controller->setGen(g); },
                                     .background = selected ? AppColors::ink : AppColors::white,
                                     .foreground = selected ? AppColors::white : AppColors::ink,
                                     .fontSize = 14,
                                     .key = QStringLiteral("dp-gen-%1").arg(g)}),
                      1);
    }
    col->add(sized(gens, -1, m_compact ? 34 : 34));
    col->addSpacing(6);
    // The question takes a second line rather than shrinking ("PREDICCIÓN: ¿DÓNDE ESTÁN LAS BANDAS?").
    col->add(new BioPanelTitle(src("ТААМАГ: ЗУРВАС ХААНА?"), std::nullopt, 2));
    col->addSpacing(4);
    const std::pair<DpBandKind, const char*> bands[] = {
        {DpBandKind::light, "Хөнгөн"}, {DpBandKind::mid, "Дунд"}, {DpBandKind::heavy, "Хүнд"}};
    for (const auto& [kind, label] : bands) {
        const DpBandKind k = kind;
        auto* pick = new BioPickRow(src(label), dpBandColor(dpBandKindDensity(k)), false,
                                    c.bandGuess().contains(k), [this, k] { m_controller->toggleBand(k); });
        pick->setObjectName(QStringLiteral("dp-band-") + dpBandKindName(k));
        col->add(sized(pick, -1, 32));
        col->addSpacing(3);
    }
    col->addStretch();
    if (!c.spun()) {
        col->add(sized(new BioButton({.label = src("Центрифуг"),
                                      .onTap = [this] { m_controller->spin(); },
                                      .background = AppColors::yellow,
                                      .fontSize = 12.5,
                                      .maxLines = 2,
                                      .key = QStringLiteral("dp-spin")}),
                       -1, 36));
    } else {
        const int g = c.gen();
        col->add(sized(new BioButton({.label = src("Дахин таамаглах"),
                                      .onTap = [this, g] { m_controller->setGen(g); },
                                      .fontSize = 12.5,
                                      .maxLines = 2,
                                      .key = QStringLiteral("dp-spin")}),
                       -1, 36));
    }
    return col;
}

// ---- Shared pieces of the mode panels ----------------------------------------------------------

QGraphicsWidget* BioDnaProteinSimulator::segment(const QString& label, bool selected,
                                                 std::function<void()> onTap, const QString& key,
                                                 double size, int lines)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = selected ? AppColors::ink : AppColors::white,
                          .foreground = selected ? AppColors::white : AppColors::ink,
                          .fontSize = size,
                          .maxLines = lines,
                          .key = key});
}

QGraphicsWidget* BioDnaProteinSimulator::palette(std::function<void(const QString&)> onPick)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto& bases = dpPaletteBases();
    for (std::size_t r = 0; r < 2; ++r) {
        auto* line = new ui::Row;
        line->setSpacing(5);
        line->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = 3 * r; i < 3 * r + 3; ++i) {
            if (i >= bases.size()) {
                line->addStretch(1);
                continue;
            }
            const QString base = bases[i];
            line->addFlex(new BioButton({.label = base,
                                         .onTap = [onPick, base] { onPick(base); },
                                         .background = dpBaseColor(base),
                                         .foreground = dpBaseInk(base),
                                         .fontSize = 18,
                                         .key = QStringLiteral("dp-base-") + dpBaseKey(base)}),
                          1);
        }
        col->add(sized(line, -1, m_compact ? 44 : 40));
        if (r == 0)
            col->addSpacing(5);
    }
    return col;
}

QGraphicsWidget* BioDnaProteinSimulator::geneRow(int selected, std::function<void(int)> onPick)
{
    const double h = m_compact ? 30 : 26;
    auto seg = [&](int i) {
        return segment(dpGenes()[std::size_t(i)].name, selected == i, [onPick, i] { onPick(i); },
                       QStringLiteral("dp-gene-%1").arg(i));
    };
    return new BioSegmentRows({{seg(kDpGeneExample), seg(kDpGeneThree)}, {seg(kDpGeneHemoglobin)}}, h);
}

namespace {

// A codon cell of the mutation stage: a rounded block with its letters, some of them marked.
class DpCodonCell : public QGraphicsWidget {
public:
    struct Look {
        QString letters;       // source letters
        QRgb fill = 0xFFFFFFFF;
        QRgb border = 0x66000000;
        double borderWidth = 1.6;
        QRgb ink = AppColors::ink;
        int marked = -1;       // the letter drawn orange
        bool enlarged = false;  // the marked letter is the chosen base
    };
    DpCodonCell(Look look, std::function<void()> onTap)
        : m_look(std::move(look))
        , m_onTap(std::move(onTap))
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QString shownText() const { return dpLetters(m_look.letters); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        ui::paintBox(p, r,
                     {.fill = QColor::fromRgba(m_look.fill),
                      .borderColor = QColor::fromRgba(m_look.border),
                      .borderWidth = m_look.borderWidth,
                      .radius = 8});
        const int n = int(m_look.letters.size());
        if (n == 0)
            return;
        // 16 units, scaled down when the cell is narrow.
        const double size = std::min(16.0, r.width() / (n * 0.85 + 0.4));
        QFont font(AppText::bodyFamily);
        font.setWeight(QFont::Black);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        double x = r.left() + (r.width() - n * size * 0.85) / 2;
        for (int i = 0; i < n; ++i) {
            const bool marked = i == m_look.marked;
            font.setPixelSize(int(std::round(marked && m_look.enlarged ? size * 19 / 16 : size)));
            p->setFont(font);
            p->setPen(QColor::fromRgba(marked ? kBad : m_look.ink));
            p->drawText(QRectF(x, r.top(), size * 0.85, r.height()), Qt::AlignCenter,
                        dpLetters(m_look.letters.mid(i, 1)));
            x += size * 0.85;
        }
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF&) const override
    {
        if (which == Qt::MaximumSize)
            return {1e6, 42};
        return {which == Qt::MinimumSize ? 10.0 : 40.0, 42};
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap) {
            auto tap = m_onTap;  // the tap rebuilds the screen
            tap();
        }
    }

private:
    Look m_look;
    std::function<void()> m_onTap;
};

// One bead of a protein row: a rounded block in the amino acid's colour with its abbreviation.
class DpBeadCell : public QGraphicsWidget {
public:
    DpBeadCell(std::optional<DpAmino> amino, bool changed, bool muted, QString label)
        : m_amino(amino)
        , m_changed(changed)
        , m_muted(muted)
        , m_label(std::move(label))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QString shownText() const
    {
        if (!m_label.isEmpty())
            return m_label;
        return m_amino ? zirvel::tr(dpAminoAbbr(*m_amino)) : QStringLiteral("?");
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double w = std::min(rect().width() - 2, std::max(36.0, rect().width() - 6));
        const QRectF r(rect().center().x() - w / 2, rect().center().y() - 15, w, 30);
        ui::paintBox(p, r,
                     {.fill = QColor::fromRgba(m_amino ? dpAminoColor(*m_amino) : 0xFFFFFFFF),
                      .borderColor = QColor::fromRgba(m_changed ? kBad
                                                      : m_muted ? kDpGrey
                                                                : AppColors::ink),
                      .borderWidth = m_changed ? 2.8 : 1.6,
                      .radius = 13});
        QFont font(AppText::bodyFamily);
        font.setWeight(QFont::Black);
        const QString t = shownText();
        double size = 12.5;
        font.setPixelSize(int(size));
        while (size > 7 && QFontMetricsF(font).horizontalAdvance(t) > r.width() - 6) {
            size -= 0.5;
            font.setPixelSize(int(std::round(size)));
        }
        p->setFont(font);
        p->setPen(QColor::fromRgba(m_muted ? AppColors::muted : AppColors::ink));
        p->drawText(r, Qt::AlignCenter, t);
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF&) const override
    {
        if (which == Qt::MaximumSize)
            return {1e6, 34};
        return {which == Qt::MinimumSize ? 10.0 : 40.0, 34};
    }

private:
    std::optional<DpAmino> m_amino;
    bool m_changed;
    bool m_muted;
    QString m_label;
};

QString chainText(const DpTranslation& t)
{
    QStringList parts;
    for (const DpAmino a : t.aminos)
        parts << zirvel::tr(dpAminoAbbr(a));
    return parts.join(QStringLiteral(" – "))
           + zirvel::tr(t.stopped ? src(", дараа нь зогсох кодон") : src(" (зогсох кодонд хүрээгүй)"));
}

}  // namespace

// ---- Transcription ------------------------------------------------------------------------------

QGraphicsWidget* BioDnaProteinSimulator::trControls()
{
    DpController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(src("ГЕН"), 12));
    col->addSpacing(4);
    col->add(geneRow(c.trGene(), [this](int i) { m_controller->setTrGene(i); }));
    col->addSpacing(8);
    col->add(new BioPanelTitle(src("мРНХ-Д СУУРЬ НЭМ"), 12));
    col->addSpacing(4);
    col->add(palette([this](const QString& b) { m_controller->trBase(b); }));
    col->addStretch();
    auto reset = [this] {
        return action(src("Дахин"), [this] { m_controller->resetTranscription(); },
                      QStringLiteral("dp-reset"));
    };
    if (!c.transcription().complete()) {
        col->add(sized(reset(), -1, 36));
    } else if (!c.exported()) {
        std::function<void()> go;
        if (!c.exporting())
            go = [this] { m_controller->exportMrna(); };
        col->add(sized(action(src("мРНХ гаргах"), go, QStringLiteral("dp-export"), true), -1, 36));
    } else {
        col->add(actionPair(action(src("Трансляц\u00A0›"), [this] { m_controller->toTranslation(); },
                                   QStringLiteral("dp-to-transl"), true),
                            reset(), 5));
    }
    return col;
}

QGraphicsWidget* BioDnaProteinSimulator::transcriptionStage()
{
    const DpController& c = *m_controller;
    auto* placed = new DpPlaced;
    m_fork = painterView(stagePainter(), QStringLiteral("dp-transcription"));
    m_fork->setZValue(-1);
    placed->add(m_fork, [](const QRectF& b, QSizeF) { return b.adjusted(4, 4, -4, -30); });
    const int n = c.transcription().length();
    auto geomOf = [n](const QRectF& b) {
        return DpTranscriptionGeom(b.adjusted(4, 4, -4, -30).size(), n);
    };
    placed->add(new DpChip(src("кодлох гинж 5′ → 3′"), false, std::nullopt, {}, m_compact),
                [](const QRectF& b, QSizeF s) {
                    return QRectF(b.left() + 6, b.top() + 4, std::min(s.width(), b.width() - 12), s.height());
                });
    if (!c.exporting() && !c.exported()) {
        // In the free band between the coding strand's bases and the template strand, so it
        // covers no base.
        placed->add(new DpChip(src("эх гинж 3′ → 5′"), false, std::nullopt,
                               QStringLiteral("dp-template-chip"), m_compact),
                    [geomOf](const QRectF& b, QSizeF s) {
                        const DpTranscriptionGeom g = geomOf(b);
                        const double y = b.top() + 4 + (g.codingReach() + g.templateTop()) / 2;
                        return QRectF(b.left() + 6, y - s.height() / 2, s.width(), s.height());
                    });
        placed->add(new DpChip(src("мРНХ 5′ → 3′"), false, std::nullopt, {}, m_compact),
                    [geomOf](const QRectF& b, QSizeF s) {
                        const double y = b.top() + 4 + geomOf(b).mrnaY() + 7;
                        return QRectF(b.left() + 6, y, s.width(), s.height());
                    });
    }
    placed->add(new DpChip(c.exported() ? src("мРНХ цитоплазмд") : src("цитоплазм"), false,
                           std::nullopt, QStringLiteral("dp-cyto"), m_compact),
                [](const QRectF& b, QSizeF s) {
                    const double w = std::min(s.width(), b.width() / 2);
                    return QRectF(b.right() - 6 - w, b.bottom() - 4 - s.height(), w, s.height());
                });
    placed->add(new DpChip(c.trChipText(), true, std::nullopt, QStringLiteral("dp-tr-chip"), m_compact),
                [](const QRectF& b, QSizeF s) {
                    return QRectF(b.left() + 6, b.bottom() - 4 - s.height(), s.width(), s.height());
                });
    return placed;
}

// ---- Translation --------------------------------------------------------------------------------

QGraphicsWidget* BioDnaProteinSimulator::tlControls()
{
    DpController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(src("ГЕН"), 12));
    col->addSpacing(4);
    col->add(geneRow(c.ownMrna() ? -1 : c.tlGene(), [this](int i) { m_controller->setTlGene(i); }));
    col->addSpacing(6);
    const bool trna = c.pickMode() == DpPickMode::trna;
    auto* modes = new BioSegmentRows(
        {{segment(src("зРНХ"), trna, [this] { m_controller->setPickMode(DpPickMode::trna); },
                  QStringLiteral("dp-pick-0")),
          segment(src("Амин хүчил"), !trna, [this] { m_controller->setPickMode(DpPickMode::amino); },
                  QStringLiteral("dp-pick-1"))}},
        m_compact ? 30 : 28);
    modes->setObjectName(QStringLiteral("dp-pick-modes"));
    col->add(modes);
    col->addSpacing(6);
    col->add(new BioPanelTitle(trna ? src("АНТИКОДОН СОНГО") : src("АМИН ХҮЧИЛ СОНГО"), 12));
    col->addSpacing(4);
    const QStringList labels = c.optionLabels();
    const bool enabled = c.picksEnabled();
    // The picks give up height before the actions at the foot do: the option rows and the stop
    // button keep their height while there is room, and share what is left when the two actions
    // need a row each (a narrow panel in a language with long words).
    auto* picks = new ui::Column;
    picks->setCrossAlign(ui::CrossAlign::Stretch);
    for (int r = 0; r < 2; ++r) {
        auto* line = new ui::Row;
        line->setSpacing(5);
        line->setCrossAlign(ui::CrossAlign::Stretch);
        for (int i = 2 * r; i < 2 * r + 2; ++i) {
            std::function<void()> tap;
            if (enabled)
                tap = [this, i] { m_controller->pickOption(i); };
            line->addFlex(new BioButton({.label = labels.value(i, QStringLiteral("·")),
                                         .onTap = tap,
                                         .background = enabled ? AppColors::white : 0xFFFFF1DD,
                                         .foreground = !enabled ? 0xFF7A6B63
                                                       : trna   ? 0xFF2E7D32
                                                                : AppColors::ink,
                                         .fontSize = 17,
                                         .key = QStringLiteral("dp-opt-%1").arg(i)}),
                          1);
        }
        picks->addFlex(sized(line, -1, 44), 44, ui::FlexFit::Loose);
        picks->addSpacing(5);
    }
    std::function<void()> stop;
    if (enabled)
        stop = [this] { m_controller->pickStop(); };
    picks->addFlex(sized(new BioButton({.label = src("Зогсох"),
                                        .onTap = stop,
                                        .background = 0xFFFDE9E3,
                                        .fontSize = 12.5,
                                        .key = QStringLiteral("dp-stop")}),
                         -1, 34),
                   34, ui::FlexFit::Loose);
    col->addFlex(picks, 1);
    col->add(actionPair(action(src("Кодын хүснэгт"),
                               [this] { openCodonTable(m_controller->run().codon()); },
                               QStringLiteral("dp-table"), true, 12),
                        action(src("Дахин"), [this] { m_controller->resetTranslation(); },
                               QStringLiteral("dp-reset")),
                        4));
    return col;
}

QGraphicsWidget* BioDnaProteinSimulator::translationStage()
{
    const DpController& c = *m_controller;
    const DpRibosomeRun& run = c.run();
    const QStringList pieces = dpCodons(run.mrna(), std::max(run.start(), 0));
    const int accepted = int(run.aminos().size());
    const double cellText = m_compact ? 12.1 : 12;

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* labels = new ui::Column;
    labels->setCrossAlign(ui::CrossAlign::Stretch);
    labels->addStretch(81);
    labels->add(text(src("мРНХ"), m_compact ? 12.1 : 11, 900, kDpMrnaPink, 1, m_compact ? 12.1 : 8));
    labels->addStretch(19);
    const double small = m_compact ? 12.1 : 10;
    labels->add(sized(text(src("антикодон"), small, 800, 0xFF7A6B63, 1, m_compact ? 12.1 : 8), -1, 20));
    labels->add(sized(text(src("амин хүчил"), small, 800, 0xFF7A6B63, 1, m_compact ? 12.1 : 8), -1, 20));
    // As wide as its longest label («амино кислота»), and no narrower than the usual column.
    labels->add(sized(new QGraphicsWidget, m_compact ? 80 : 66, 0));
    row->add(labels);

    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    auto* picture = new DpPlaced;
    m_fork = painterView(stagePainter(), QStringLiteral("dp-translation"));
    m_fork->setZValue(-1);
    picture->add(m_fork, [](const QRectF& b, QSizeF) { return b; });
    picture->add(new DpChip(c.tlChipText(), true, std::nullopt, QStringLiteral("dp-tl-chip"), m_compact),
                 [](const QRectF& b, QSizeF s) {
                     return QRectF(b.right() - 2 - s.width(), b.top() + 4, s.width(), s.height());
                 });
    right->addFlex(picture, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* cols = new ui::Row;
    cols->setCrossAlign(ui::CrossAlign::Stretch);
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i];
        const bool read = i < accepted;
        const bool stopHere = run.done() && i == accepted;
        auto* cell = new ui::Column;
        cell->setCrossAlign(ui::CrossAlign::Stretch);
        cell->add(sized(text(read ? dpLetters(run.anticodons()[i]) : QStringLiteral("·"), cellText, 900,
                             read ? AppColors::ink : kDpGrey, 1, m_compact ? 12.1 : 8, Qt::AlignCenter),
                        -1, 20));
        const QString amino = read       ? zirvel::tr(dpAminoAbbr(run.aminos()[std::size_t(i)]))
                              : stopHere ? zirvel::tr(src("зогсох"))
                                         : QStringLiteral("·");
        const bool muted = i > accepted || (i == accepted && !run.done());
        cell->add(sized(text(amino, m_compact ? 12.1 : 11.5, 900, muted ? kDpGrey : AppColors::ink, 1,
                             m_compact ? 12.1 : 8, Qt::AlignCenter),
                        -1, 20));
        const DpController* ctl = m_controller.get();
        auto content = [ctl, i, piece] {
            const DpRibosomeRun& r = ctl->run();
            if (piece.size() < 3)
                return simReadablePage({dpTextArgs(src("мРНХ-ийн төгсгөл {0} — кодон биш, уураг кодлохгүй."),
                                                   {dpLetters(piece)})});
            const QString number = QString::number(i + 1);
            if (dpIsStop(piece) && r.done())
                return simReadablePage({dpTextArgs(
                    src("{0} дахь кодон {1} — зогсох кодон: зРНХ байхгүй, гинж суллагдлаа."),
                    {number, dpLetters(piece)})});
            if (i < int(r.aminos().size())) {
                const DpAmino a = r.aminos()[std::size_t(i)];
                return simReadablePage({dpTextArgs(src("{0} дахь кодон {1}, антикодон {2}, амин хүчил {3} ({4})."),
                                                   {number, dpLetters(piece), dpLetters(r.anticodons()[i]),
                                                    zirvel::tr(dpAminoAbbr(a)), zirvel::tr(dpAminoFullName(a))})});
            }
            return simReadablePage(
                {dpTextArgs(src("{0} дахь кодон {1}: хараахан уншаагүй."), {number, dpLetters(piece)})});
        };
        cols->addFlex(new BioReadableTap(content, cell, QStringLiteral("dp-col-%1").arg(i)), 1);
    }
    right->add(sized(cols, -1, 40));
    right->addSpacing(4);
    row->addFlex(right, 1);
    return new ui::Padding(QMarginsF(6, 4, 6, 4), row);
}

// ---- Mutation -----------------------------------------------------------------------------------

QGraphicsWidget* BioDnaProteinSimulator::muControls()
{
    DpController& c = *m_controller;
    const DpGene& gene = c.mutationGene();
    const DpMutationResult* result = c.muResult();
    if (!result) {
        // In a short panel (a small window, or a long header on a row of its own) the button rows
        // and gaps lower together, so the apply button stays inside the panel.
        auto* col = new BioLoweringColumn;
        col->add(new BioPanelTitle(src("ГЕН"), 12));
        col->addGap(4, 2);
        col->add(geneRow(c.muGene(), [this](int i) { m_controller->setMuGene(i); }));
        col->addGap(6, 3);
        const auto codon = c.muCodon();
        col->add(new BioPanelTitle(codon ? dpTextArgs(src("{0}: СУУРЬ"), {dpCodonName(gene, *codon).toUpper()})
                                         : src("СУУРЬ"),
                                   12));
        col->addGap(4, 2);
        if (!codon) {
            col->addLowering(text(src("Зурган дээрх кодоныг дар."), m_compact ? 12.1 : 11.5, 800, 0xFF4F3E38, 2,
                                  m_compact ? 12.1 : 8, Qt::AlignCenter),
                             40, 32);
        } else {
            auto* bases = new ui::Row;
            bases->setSpacing(5);
            bases->setCrossAlign(ui::CrossAlign::Stretch);
            for (int k = 0; k < 3; ++k) {
                const QString base = gene.coding.mid(3 * *codon + k, 1);
                const bool chosen = c.muBase() == 3 * *codon + k;
                bases->addFlex(new BioButton({.label = base,
                                              .onTap = [this, k] { m_controller->setMuBase(k); },
                                              .background = chosen ? AppColors::ink : dpBaseColor(base),
                                              .foreground = chosen ? AppColors::white : dpBaseInk(base),
                                              .fontSize = 18,
                                              .key = QStringLiteral("dp-mbase-%1").arg(k)}),
                               1);
            }
            col->addLowering(bases, 40, 30);
        }
        col->addGap(6, 3);
        col->add(new BioPanelTitle(src("МУТАЦ"), 12));
        col->addGap(4, 2);
        const double h = m_compact ? 30 : 26;
        auto type = [&](DpMutType t) {
            return segment(dpMutTypeLabel(t), c.muType() == t, [this, t] { m_controller->setMuType(t); },
                           QStringLiteral("dp-mtype-") + dpMutTypeKey(t));
        };
        auto* types = new BioSegmentRows(
            {{type(DpMutType::sub), type(DpMutType::del)}, {type(DpMutType::ins)}}, h);
        types->setObjectName(QStringLiteral("dp-mtypes"));
        col->add(types);
        col->addGap(5, 3);
        if (c.muType() == DpMutType::del) {
            col->addGap(38, 28);
        } else {
            auto* news = new ui::Row;
            news->setSpacing(4);
            news->setCrossAlign(ui::CrossAlign::Stretch);
            for (const QString& base : dpDnaBases()) {
                const bool chosen = c.muNew() == base;
                news->addFlex(new BioButton({.label = base,
                                             .onTap = [this, base] { m_controller->setMuNew(base); },
                                             .background = chosen ? AppColors::ink : dpBaseColor(base),
                                             .foreground = chosen ? AppColors::white : dpBaseInk(base),
                                             .fontSize = 16,
                                             .key = QStringLiteral("dp-mnew-") + dpBaseKey(base)}),
                              1);
            }
            col->addLowering(news, 38, 28);
        }
        col->addRest();
        std::function<void()> apply;
        if (c.muBase())
            apply = [this] { m_controller->applyMutation(); };
        col->addLowering(new BioButton({.label = src("Өөрчлөх"),
                                        .onTap = apply,
                                        .background = AppColors::yellow,
                                        .fontSize = 12.5,
                                        .key = QStringLiteral("dp-apply")}),
                         36, 30);
        return col;
    }

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(src("ӨӨРЧЛӨЛТ"), 12));
    col->addSpacing(4);
    auto* change = text(dpMutationText(gene, result->mutation()), m_compact ? 12.1 : 11.5, 800,
                        AppColors::ink, 3, m_compact ? 12.1 : 8);
    change->setObjectName(QStringLiteral("dp-mu-text"));
    col->add(new DpBox(change,
                       {.fill = AppColors::color(AppColors::white),
                        .borderColor = QColor::fromRgba(bio::bkA(AppColors::ink, 0.4)),
                        .borderWidth = 1.6,
                        .radius = 8},
                       QMarginsF(8, 5, 8, 5)));
    col->addSpacing(6);
    auto answer = [&](const QString& label, bool good, bool chosen, std::function<void()> tap,
                      const QString& key, double h) {
        auto* b = new BioButton({.label = label,
                                 .onTap = std::move(tap),
                                 .background = good ? kGood : chosen ? AppColors::ink : AppColors::white,
                                 .foreground = good || chosen ? AppColors::white : AppColors::ink,
                                 .fontSize = 13.5,
                                 .maxLines = 2,
                                 .key = key});
        return sized(b, -1, h);
    };
    if (c.askWhy()) {
        col->add(new BioPanelTitle(src("ЯАГААД ӨӨРЧЛӨГДСӨНГҮЙ ВЭ?"), 12));
        col->addSpacing(4);
        const char* whys[] = {"Нэг амин хүчил хэд хэдэн кодонтой", "Рибосом алдааг засдаг",
                              "мРНХ-д мутац орохгүй"};
        for (int i = 0; i < 3; ++i) {
            col->add(answer(src(whys[i]), i == 0 && c.why() == 0, i != 0 && c.why() == i,
                            [this, i] { m_controller->answerWhy(i); }, QStringLiteral("dp-why-%1").arg(i), 40));
            col->addSpacing(3);
        }
    } else {
        col->add(new BioPanelTitle(src("ТААМАГ: УУРАГ ЮУ БОЛОХ ВЭ?"), 12));
        col->addSpacing(4);
        const auto predicted = c.prediction();
        for (const DpEffect e : kDpEffects) {
            std::function<void()> tap;
            if (!predicted)
                tap = [this, e] { m_controller->predict(e); };
            col->add(answer(dpEffectName(e), predicted && e == result->effect(),
                            predicted == e && e != result->effect(), tap,
                            QStringLiteral("dp-pred-") + dpEffectKey(e), 33));
            col->addSpacing(3);
        }
    }
    col->addStretch();
    col->add(actionPair(action(src("Кодын хүснэгт"),
                               [this] {
                                   if (const auto* r = m_controller->muResult())
                                       openCodonTable(r->newCodon());
                               },
                               QStringLiteral("dp-mtable"), false, 12),
                        action(src("Анхны ген"), [this] { m_controller->resetMutation(); },
                               QStringLiteral("dp-original"), true, 12),
                        4));
    return col;
}

QGraphicsWidget* BioDnaProteinSimulator::mutationStage()
{
    DpController& c = *m_controller;
    const DpGene& gene = c.mutationGene();
    const DpMutationResult* result = c.muResult();
    const QString shown = result ? result->mutated() : gene.coding;
    const QStringList pieces = dpCodons(shown);
    const int n = int(std::max(pieces.size(), dpCodons(gene.coding).size()));
    const int read = gene.protein().codonsRead;
    const double labelW = m_compact ? 50 : 46;
    const bool hidden = !result || !c.prediction();

    auto rowOf = [&](const QString& label, QRgb colour, const std::function<QGraphicsWidget*(int)>& cell,
                     double h) {
        auto* row = new ui::Row;
        row->setSpacing(2);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->add(sized(text(label, m_compact ? 12.1 : 10.5, 900, colour, 1, m_compact ? 12.1 : 8), labelW, -1));
        for (int i = 0; i < n; ++i)
            row->addFlex(cell(i), 1);
        return sized(row, -1, h);
    };
    auto* col = new ui::Column;
    col->setObjectName(QStringLiteral("dp-mutation"));
    col->setCrossAlign(ui::CrossAlign::Stretch);

    col->add(rowOf(src("ДНХ"), 0xFF7A6B63,
                   [&](int i) -> QGraphicsWidget* {
                       DpCodonCell::Look look;
                       look.letters = pieces.value(i);
                       const bool locked = !result && (i >= read - 1 || !dpEditable(gene, 3 * i));
                       const bool chosen = !result && c.muCodon() == i;
                       const bool hit = result && (i == result->codonIndex()
                                                   || (result->effect() == DpEffect::frameshift
                                                       && i > result->codonIndex()));
                       look.fill = locked ? 0xFFEFEAE3 : chosen ? 0xFFFFF7D6 : hit ? 0xFFFDE9E3 : 0xFFFFFFFF;
                       const bool strong = chosen || (result && i == result->codonIndex());
                       look.border = strong ? AppColors::ink : bio::bkA(AppColors::ink, locked ? 0.25 : 0.4);
                       look.borderWidth = chosen ? 2.4 : 1.6;
                       look.ink = locked ? 0xFF7A6B63 : AppColors::ink;
                       if (result && result->mutation().type != DpMutType::del) {
                           const int at = result->mutation().pos + (result->mutation().type == DpMutType::ins ? 1 : 0);
                           if (at / 3 == i)
                               look.marked = at % 3;
                       } else if (!result && chosen && c.muBase()) {
                           look.marked = *c.muBase() - 3 * i;
                           look.enlarged = true;
                       }
                       auto* cell = new DpCodonCell(look, [this, i] { m_controller->tapCodon(i); });
                       cell->setObjectName(QStringLiteral("dp-codon-%1").arg(i));
                       return cell;
                   },
                   42));
    const bool labelled = !result || result->mutation().type == DpMutType::sub;
    col->add(rowOf(QString(), 0xFF7A6B63,
                   [&](int i) -> QGraphicsWidget* {
                       QString label;
                       if (labelled) {
                           if (i == 0)
                               label = src("эхлэх");
                           else if (i + 1 == read)
                               label = src("зогсох");
                           else if (i < gene.labels.size())
                               label = gene.labels[i];
                       }
                       auto* t = text(label, m_compact ? 12.1 : 10, 800, 0xFF7A6B63, 1, m_compact ? 12.1 : 8,
                                      Qt::AlignCenter);
                       t->setObjectName(QStringLiteral("dp-codon-label-%1").arg(i));
                       return t;
                   },
                   m_compact ? 17 : 15));
    const QStringList mrna = dpCodons(dpMrnaFromCoding(shown));
    {
        auto* row = rowOf(src("мРНХ"), kDpMrnaPink,
                          [&](int i) -> QGraphicsWidget* {
                              const bool grey = !result && i >= read;
                              return text(dpLetters(mrna.value(i)), 14, 900, grey ? 0xFF7A6B63 : AppColors::ink, 1,
                                          8, Qt::AlignCenter);
                          },
                          26);
        QStringList shownPieces;
        for (const QString& piece : mrna)
            shownPieces << dpLetters(piece);
        const QString sheet = dpTextArgs(src("мРНХ (кодон бүрээр): {0}."), {shownPieces.join(QLatin1Char(' '))});
        col->add(new BioReadableTap([sheet] { return simReadablePage({sheet}); }, row,
                                    QStringLiteral("dp-row-mrna")));
    }
    col->addStretch(1);
    auto proteinRow = [&](const QString& label, const QString& key, const DpTranslation* t, bool after) {
        auto* row = rowOf(label, 0xFF7A6B63,
                          [&](int i) -> QGraphicsWidget* {
                              if (!t)
                                  return i < read ? static_cast<QGraphicsWidget*>(
                                                        new DpBeadCell(std::nullopt, false, true, QString()))
                                                  : new QGraphicsWidget;
                              if (i < int(t->aminos.size()))
                                  return new DpBeadCell(t->aminos[std::size_t(i)],
                                                        after && result && result->changedAt(i), false, QString());
                              if (i == int(t->aminos.size()) && t->stopped)
                                  return text(src("зогсох"), m_compact ? 12.1 : 10, 800, 0xFF7A6B63, 1, 8,
                                              Qt::AlignCenter);
                              return new QGraphicsWidget;
                          },
                          34);
        QStringList sheet;
        if (!after)
            sheet << dpTextArgs(src("Өмнөх уураг: {0}."), {chainText(gene.protein())});
        else if (!t)
            sheet << zirvel::tr(src("Шинэ уураг: эхлээд таамагла, дараа нь харагдана."));
        else
            sheet << dpTextArgs(src("Шинэ уураг: {0}."), {chainText(*t)}) << result->explanation();
        return new BioReadableTap([sheet] { return simReadablePage(sheet); }, row, key);
    };
    const DpTranslation before = gene.protein();
    col->add(proteinRow(src("Өмнө"), QStringLiteral("dp-row-before"), &before, false));
    col->addSpacing(6);
    col->add(proteinRow(src("Дараа нь"), QStringLiteral("dp-row-after"), hidden ? nullptr : &result->after(), true));
    col->addStretch(2);
    if (hidden) {
        QString chip;
        if (!result)
            chip = gene.id == QStringLiteral("hemoglobin")
                       ? zirvel::tr(src("Гемоглобины генийн хэсэг"))
                       : dpTextArgs(src("{0} ген"), {zirvel::tr(gene.name)});
        else
            chip = zirvel::tr(src("Уураг юу болох вэ? Таамагла."));
        auto* line = new ui::Row;
        line->addStretch(1);
        line->add(new DpChip(chip, false, std::nullopt, QStringLiteral("dp-mu-chip"), m_compact));
        line->addStretch(1);
        col->add(line);
    }
    col->addSpacing(22);
    return new ui::Padding(QMarginsF(8, 8, 8, 0), col);
}

// ---- Codon table --------------------------------------------------------------------------------

SimReadableContent dpCodonTableContent(const QString& codon, bool compact)
{
    SimReadableContent page;
    page.heading = zirvel::tr(src("КОДЫН ХҮСНЭГТ (мРНХ)"));
    page.paragraphs = {zirvel::tr(src("Мөр — 1-р суурь, багана — 2-р суурь; нүд бүрт 3-р суурь нь өөр дөрвөн кодон."))};
    page.hint = zirvel::tr(src("АУГ — эхлэх кодон (Мет). УАА, УАГ, УГА — зогсох кодон."));
    // l10n: source only
    const QString order = QStringLiteral("УЦАГ");
    const double lineText = 13.5;
    auto* grid = new ui::Column;
    grid->setObjectName(QStringLiteral("dp-codon-table"));
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    const QColor gridInk = QColor::fromRgba(bio::bkA(AppColors::ink, 0.35));
    auto cellBox = [&](QGraphicsWidget* child, QRgb fill) {
        return new DpBox(child, {.fill = QColor::fromRgba(fill), .borderColor = gridInk, .borderWidth = 1.2, .radius = 0},
                         QMarginsF(3, 2, 3, 2));
    };
    auto* header = new ui::Row;
    header->setCrossAlign(ui::CrossAlign::Stretch);
    header->add(sized(cellBox(text(QStringLiteral("1 \\ 2"), 14, 900, AppColors::ink, 1, 8, Qt::AlignCenter), 0xFFFFF1DD),
                      44, 26));
    for (const QChar b : order)
        header->addFlex(cellBox(text(QString(b), 14, 900, AppColors::readable(dpBaseColor(QString(b))), 1, 8,
                                     Qt::AlignCenter),
                                0xFFFFF1DD),
                        1);
    grid->add(sized(header, -1, 26));
    for (const QChar first : order) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->add(sized(cellBox(text(QString(first), 18, 900, AppColors::ink, 1, 8, Qt::AlignCenter), 0xFFFFF1DD),
                       44, -1));
        for (const QChar second : order) {
            auto* lines = new ui::Column;
            lines->setCrossAlign(ui::CrossAlign::Stretch);
            for (const QChar third : order) {
                const QString c = QString(first) + second + third;
                const auto amino = dpAminoOf(c);
                const bool stop = !amino;
                const bool hi = c == codon;
                const QString label = dpLetters(c) + QLatin1Char(' ')
                                      + zirvel::tr(stop ? src("зогсох") : dpAminoAbbr(*amino));
                // l10n: source only
                const bool bold = stop || hi || c == src("АУГ");
                auto* line = text(label, lineText, bold ? 900 : 700, stop ? 0xFFD94B3D : AppColors::ink, 1,
                                  compact ? 12.1 : 8, Qt::AlignCenter);
                line->setObjectName(QStringLiteral("dp-line-") + c);
                QGraphicsWidget* item = line;
                if (hi) {
                    auto* box = new DpBox(line, {.fill = QColor::fromRgba(0xFFFFF7D6), .radius = 3});
                    box->setObjectName(QStringLiteral("dp-table-hi"));
                    item = box;
                }
                lines->add(sized(item, -1, lineText * 1.3 + 2));
            }
            row->addFlex(cellBox(lines, 0xFFFFFFFF), 1);
        }
        grid->add(row);
    }
    page.extra = grid;
    return page;
}

void BioDnaProteinSimulator::openCodonTable(const QString& codon)
{
    const bool compact = m_compact;
    showBioReadable(this, [codon, compact] { return dpCodonTableContent(codon, compact); });
}

std::shared_ptr<const ui::Painter> BioDnaProteinSimulator::stagePainter() const
{
    const DpController& c = *m_controller;
    switch (c.mode()) {
    case DpMode::replication:
        return c.repView() == DpRepView::fork ? forkPainter() : nullptr;
    case DpMode::transcription:
        return std::make_shared<DpTranscriptionPainter>(c.transcription().gene(), c.transcription().bases(),
                                                        c.exportT(), c.exported(), m_compact);
    case DpMode::translation:
        return std::make_shared<DpTranslationPainter>(c.run(), c.stepT(), c.releaseT(), m_compact);
    case DpMode::mutation:
        return nullptr;
    }
    return nullptr;
}

QGraphicsWidget* bioDnaProteinPreview()
{
    return bioPreviewView(std::make_shared<DpPreviewPainter>(), QStringLiteral("dp-preview"));
}

}  // namespace zirvel::dp
