#include "app/features/simulators/sims/food_web/view/fw_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/food_web/model/fw_text.h"
#include "app/features/simulators/sims/food_web/view/fw_chart_painters.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_stage_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace foodweb;

namespace {

using namespace bio_names;

constexpr quint32 kLitterFill = 0xFFF3E9DD;
constexpr quint32 kHeatFill = 0xFFFDE8E4;
// The stage's card: its outer corner radius and the frame between its edge and the picture.
constexpr double kStageCorner = 16;
constexpr double kStageFrame = 2.5;

QString t(const char* text)
{
    return fwText(QString::fromUtf8(text));
}

QString tArgs(const char* text, const QStringList& args)
{
    return fwTextArgs(QString::fromUtf8(text), args);
}

template <class W> W* named(W* w, const QString& key)
{
    w->setObjectName(key);
    return w;
}

QGraphicsWidget* spacer()
{
    return bioPassThrough(new QGraphicsWidget);
}

// The first letter raised (a species named at the head of a line).
QString lowered(const QString& s)
{
    return fwLanguage() == QLatin1String("de") ? s : s.toLower();
}

// The energy row with its level faces: the faces lie inside the one picture, so the animated
// row under them paints once a frame with nothing laid over it.
class FwEnergyStagePainter final : public ui::Painter {
public:
    FwEnergyStagePainter(FwEnergyPainter::Inputs in, QStringList chain)
        : m_in(std::move(in))
        , m_chain(std::move(chain))
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        FwEnergyPainter(m_in).paint(p, size);
        const double R = m_in.radius;
        for (int i = 0; i < int(m_chain.size()) && i < int(m_in.xs.size()); ++i)
            fwPaintFace(p, QRectF(m_in.xs[std::size_t(i)] - R, m_in.rowY - R, 2 * R, 2 * R), m_chain[i],
                        i >= m_in.shown, false);
    }
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    FwEnergyPainter::Inputs m_in;
    QStringList m_chain;
};

struct EnergyGeometry {
    double R = 13, x0 = 0, g = 0, y = 0, label = 40;
    std::vector<double> xs;
};

EnergyGeometry energyGeometry(QSizeF size, int n)
{
    EnergyGeometry e;
    const double W = size.width(), H = size.height();
    e.R = std::clamp(std::min(W / (4.4 * n + 2), 0.11 * H), 13.0, 26.0);
    e.x0 = 2.6 * e.R + 6;
    e.g = n <= 1 ? 0 : (W - e.x0 - (22 + e.R)) / (n - 1);
    e.y = 0.46 * H;
    e.label = std::max(40.0, std::min(e.g, 96.0) - 4);
    for (int i = 0; i < n; ++i)
        e.xs.push_back(e.x0 + i * e.g);
    return e;
}

// Where a child of its own preferred size lies: the horizontal fraction of the stack it centres
// on (or its right edge 6 in from the right), and its top.
ui::PositionedStack::Placer centredIn(QGraphicsWidget* child, double left, double width, double top)
{
    return [child, left, width, top](QSizeF size) {
        const double w = std::min(child->effectiveSizeHint(Qt::PreferredSize).width(), width * size.width());
        const double h = child->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        return QRectF(left * size.width() + (width * size.width() - w) / 2, top, w, h);
    };
}

ui::PositionedStack::Placer rightAt(QGraphicsWidget* child, double top)
{
    return [child, top](QSizeF size) {
        const QSizeF own = child->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
        return QRectF(size.width() - 6 - own.width(), top, own.width(), own.height());
    };
}

// The pyramid's level rows, the top level first, centred in the room: each its usual height,
// or an even share of the room where a taller bottom bar leaves less.
class FwLevelRows final : public ui::LayoutBox {
public:
    FwLevelRows(std::vector<QGraphicsWidget*> rows, double rowHeight, double gap)
        : m_rows(std::move(rows))
        , m_rowHeight(rowHeight)
        , m_gap(gap)
    {
        for (QGraphicsWidget* row : m_rows)
            adopt(row);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const auto n = double(m_rows.size());
        return {std::max(constraint.width(), 0.0), n * m_rowHeight + std::max(0.0, n - 1) * m_gap};
    }
    void arrange(const QRectF& content) override
    {
        const auto n = double(m_rows.size());
        if (n == 0)
            return;
        const double h = std::min(m_rowHeight, (content.height() - (n - 1) * m_gap) / n);
        double y = content.top() + std::max(0.0, (content.height() - n * h - (n - 1) * m_gap) / 2);
        for (QGraphicsWidget* row : m_rows) {
            place(row, QRectF(content.left(), y, content.width(), std::max(0.0, h)));
            y += h + m_gap;
        }
    }

private:
    std::vector<QGraphicsWidget*> m_rows;
    double m_rowHeight;
    double m_gap;
};

}  // namespace

// The least a text shrinks to in a full window (7.5) is still readable once a 854×480 window
// scales the screen.
BioFoodWebSimulator::BioFoodWebSimulator(Simulator record, FwController::SoundSink sounds,
                                         QGraphicsItem* parent)
    : BioLabScreen("Тал хээрийн сүлжээ", {.compact = 12.5, .leastCompact = 12.2, .leastRegular = 7.5}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<FwController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-food-web"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &FwController::rebuilt, &FwController::repainted);
}

BioFoodWebSimulator::~BioFoodWebSimulator() = default;

bool BioFoodWebSimulator::questionAsked() const
{
    const FwController& c = *m_controller;
    return c.currentTask() == FwTask::pyramid && c.pyramidKind() == FwPyramidKind::energy && !c.taskDone();
}

QString BioFoodWebSimulator::layoutKey() const
{
    const FwController& c = *m_controller;
    const FwSim& sim = c.sim();
    QStringList absent(sim.absent().begin(), sim.absent().end());
    absent.sort();
    const auto check = c.check();
    const std::optional<QString> partner = fwPartner(sim, c.selected());
    QStringList parts{QString::number(int(c.mode())),
                      QString::number(compact()),
                      c.selected(),
                      absent.join(QLatin1Char(',')),
                      QString::number(sim.removed.size()),
                      QString::number(c.running()),
                      c.taskPillText(),
                      QString::number(c.taskDone()),
                      QString::number(c.tasksFinished()),
                      QString::number(c.showSuccess()),
                      check && check->hint ? *check->hint : QString(),
                      c.modeHint().isEmpty() ? QString() : QStringLiteral("h")};
    switch (c.mode()) {
    case FwMode::web:
        parts << QString::number(sim.litter > 1.15) << partner.value_or(QString());
        break;
    case FwMode::toxin:
        parts << QString::number(sim.toxinOn) << QString::number(sim.persistent);
        break;
    case FwMode::pyramid:
        parts << QString::number(int(c.pyramidKind())) << QString::number(c.answer().value_or(-1))
              << QString::number(sim.pyramid(c.pyramidKind()).levels.size());
        break;
    case FwMode::energy:
        parts << QString::number(c.chainIndex()) << QString::number(c.chainCount())
              << QString::number(c.shownLevels()) << QString::number(c.transfer(), 'f', 2)
              << c.chainNow().join(QLatin1Char(','));
        break;
    }
    return parts.join(QChar(0x1F));
}

void BioFoodWebSimulator::refresh()
{
    // The texts and the pyramid's bars; the frame's pictures are repainted on every frame.
    renewParts();
}

// ---- Frame ----

QGraphicsWidget* BioFoodWebSimulator::header()
{
    FwController& c = *m_controller;
    const QStringList modes{t("Сүлжээ"), t("Суварга"), t("Энерги"), t("Хорт бодис")};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->setMode(FwMode(i)); },
                         c.taskPillText(), c.tasksOn(), [this] { m_controller->toggleTasks(); },
                         QStringLiteral("fw"));
}

QGraphicsWidget* BioFoodWebSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    // A new layout of the same panel keeps where it was scrolled; another mode starts at the top.
    m_panelScroll.startLayout(int(m_controller->mode()) == m_scrolledMode && compact());
    m_scrolledMode = int(m_controller->mode());
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* column = new BioFootColumn(stageBox(), bottomBar(), 0.15, 46, 58);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, 64);
    row->addSpacing(7);
    auto* card = new BioCard(panel(), QMarginsF(7, 7, 7, 7));
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    row->addFlex(card, 30);
    return row;
}

void BioFoodWebSimulator::built()
{
    m_panelScroll.restore();
}

QGraphicsWidget* BioFoodWebSimulator::stageBox()
{
    FwController& c = *m_controller;
    QGraphicsWidget* content = nullptr;
    switch (c.mode()) {
    case FwMode::web: content = webStage(false); break;
    case FwMode::toxin: content = webStage(true); break;
    case FwMode::pyramid: content = pyramidStage(); break;
    case FwMode::energy: content = energyStage(); break;
    }
    auto* stack = new ui::Stack;
    stack->add(content);
    if (c.showSuccess()) {
        const FwTask task = *c.currentTask();
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(spacer(), 1);
        col->add(bioKeyed(new BioBadge(fwTaskSuccess(task), kGreen, textSize(11.5), 5),
                          QStringLiteral("fw-task-success")));
        col->addSpacing(5);
        col->add(bioSized(new BioButton({.label = c.taskIndex() < kFwTaskCount - 1 ? t("Дараагийн даалгавар ›")
                                                                                 : t("Дуусгах"),
                                         .onTap = [this] { m_controller->nextTask(); },
                                         .fontSize = textSize(11),
                                         .key = QStringLiteral("fw-task-next")}),
                          -1, 30));
        col->addSpacing(6);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addSpacing(6);
        row->addFlex(col, 1);
        row->addSpacing(6);
        stack->add(row);
    } else if (c.tasksOn() && c.tasksFinished()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Center);
        col->addFlex(spacer(), 1);
        col->add(bioAllTasksDoneBadge());
        col->addSpacing(10);
        stack->add(col);
    }
    auto* card = bioBoxed(stack, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, kStageCorner,
                          QMarginsF(kStageFrame, kStageFrame, kStageFrame, kStageFrame));
    // The web's picture rounds its own corners and keeps to its box: a clip to the card's round
    // shape would cost every frame and keep the kept parts of the picture from being blitted.
    const bool ownCorners = c.mode() == FwMode::web || c.mode() == FwMode::toxin;
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, !ownCorners);
    // The stage's picture is painted anew every frame over the card: the card itself comes back
    // from an image instead of filling and stroking its rounded box each time.
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return bioKeyed(card, QStringLiteral("fw-stage"));
}

// ---- Web and toxin stage ----

FitText* BioFoodWebSimulator::chipText(const QString& text, const QString& key, bool dark, int lines)
{
    auto* label = bioFitText(text, textSize(10), 900, dark ? AppColors::white : AppColors::ink, lines,
                             minSize(6.5), Qt::AlignHCenter | Qt::AlignVCenter);
    label->setObjectName(key);
    return label;
}

QGraphicsWidget* BioFoodWebSimulator::chip(FitText* text, bool dark, std::optional<quint32> fill,
                                           const QStringList& widest)
{
    QGraphicsWidget* inner = text;
    if (!widest.isEmpty()) {
        double width = 0;
        for (const QString& wide : widest) {
            FitText sample(wide, text->style());
            width = std::max(width, sample.preferredSizeFor({-1, -1}).width());
        }
        // Room to spare for the text scale of the frame the chip is shown in.
        width *= 1.2;
        FitText line(QStringLiteral("0"), text->style());
        auto* box = new ui::SizedBox(QSizeF(-1, line.preferredSizeFor({-1, -1}).height()), text);
        box->setMinSize(QSizeF(width, -1));
        inner = new ui::SteadyBox(box);
    }
    const QColor back = dark ? bioColour(AppColors::ink) : fill ? bioColour(*fill) : bioColour(AppColors::white, 0.92);
    return bioBoxed(inner, back, bioColour(AppColors::ink, dark ? 1 : 0.45), 1.3, 12, QMarginsF(7, 2, 7, 2));
}

QGraphicsWidget* BioFoodWebSimulator::webStage(bool toxin)
{
    FwController& c = *m_controller;
    const FwSim& sim = c.sim();
    const bool small = compact();
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this, toxin] {
            const FwController& cc = *m_controller;
            return std::make_shared<FwStagePainter>(
                cc.sim(), FwStageLook{.toxin = toxin,
                                      .compact = compact(),
                                      .selected = toxin ? std::nullopt : std::optional<QString>(cc.selected()),
                                      .corner = kStageCorner - kStageFrame});
        },
        QStringLiteral("fw-web"));
    view->setPreferredPainterSize(QSizeF(400, 300));
    // Nodes at the edges would reach over the stage's frame: the picture keeps to its own box.
    view->setClipToBounds(true);
    // A running frame repaints only the arrows, bars and nodes that moved (the painter's changed
    // areas), and the painter skips what lies outside them: it draws onto the window directly.
    view->setStillFaceCached(false);
    m_stage = view;
    layers->add(view);

    // The nodes' tap areas, laid over their faces and names.
    auto* nodes = new ui::PositionedStack;
    for (const FwSpecies& s : sim.web().species()) {
        const QString id = s.id;
        auto* area = bioTappable(new QGraphicsWidget, QStringLiteral("fw-node-") + id,
                                 [this, id] { m_controller->select(id); });
        nodes->addPlaced(area, [this, id, toxin](QSizeF size) {
            const double R = fwStageRadius(size, toxin, compact());
            return fwNodeRect(size, id, R, compact(), toxin);
        });
    }
    layers->add(nodes);

    auto* chips = new ui::PositionedStack;
    const QString legendText = toxin ? tArgs("Нэг бодгаль · 1 цэг = {0} ppm", {fwPpm(kFwPpmPerDot)})
                               : small ? t("Сум: идэгдэгчээс\nидэгч рүү")
                                       : t("Сум: идэгдэгчээс идэгч рүү");
    // The poison's legend keeps «1 чекит» together, so the Kyrgyz line takes a third line
    // at twice the size rather than end in an ellipsis.
    auto* legend = bioPassThrough(chip(chipText(legendText, QStringLiteral("fw-legend"), false, toxin ? 3 : 2), false));
    const QStringList yearWidest{tArgs("{0}-р жил", {QStringLiteral("60")}), tArgs("{0}-р жил", {QStringLiteral("48")}),
                                 t("Эхлэл")};
    auto* year = bioPassThrough(chip(live(chipText(c.yearText(), QStringLiteral("fw-year"), true),
                                          [this] { return m_controller->yearText(); }),
                                     true, std::nullopt, yearWidest));
    if (small) {
        auto* top = new ui::Row;
        top->setCrossAlign(ui::CrossAlign::Center);
        // The legend shrinks (to its two lines) before the year chip leaves the stage.
        top->addFlex(legend, 1, ui::FlexFit::Loose);
        top->addSpacing(4);
        top->add(year);
        chips->addPlaced(bioPassThrough(top), [top](QSizeF size) {
            const double left = 0.335 * size.width(), w = size.width() - 6 - left;
            return QRectF(left, 6, w, top->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
        });
    } else {
        chips->addPlaced(legend, centredIn(legend, 0.31, 0.38, 6));
    }
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::End);
    column->setSpacing(4);
    if (!small)
        column->add(year);
    if (!toxin) {
        const QStringList soilWidest{tArgs("Эрдэс бодис {0}", {fwPercent(1.88)})};
        column->add(bioPassThrough(chip(live(chipText(tArgs("Эрдэс бодис {0}", {fwPercent(sim.minerals / 2)}),
                                                      QStringLiteral("fw-soil"), false),
                                             [this] {
                                                 return tArgs("Эрдэс бодис {0}",
                                                              {fwPercent(m_controller->sim().minerals / 2)});
                                             }),
                                        false, std::nullopt, soilWidest)));
        if (sim.litter > 1.15) {
            const QStringList litterWidest{tArgs("Үлдэгдэл овоорсон {0}", {fwPercent(8.88)})};
            column->add(bioPassThrough(chip(live(chipText(tArgs("Үлдэгдэл овоорсон {0}", {fwPercent(sim.litter)}),
                                                          QStringLiteral("fw-litter"), false),
                                                 [this] {
                                                     return tArgs("Үлдэгдэл овоорсон {0}",
                                                                  {fwPercent(m_controller->sim().litter)});
                                                 }),
                                            false, kLitterFill, litterWidest)));
        }
    }
    chips->addPlaced(bioPassThrough(column), rightAt(column, small ? 42 : 6));
    layers->add(chips);
    return layers;
}

// ---- Pyramid stage ----

QGraphicsWidget* BioFoodWebSimulator::pyramidStage()
{
    FwController& c = *m_controller;
    const FwPyramidKind kind = c.pyramidKind();
    const FwPyramid pyramid = c.sim().pyramid(kind);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(new BioPanelTitle(fwPyramidTitle(kind) + QStringLiteral(" · ") + fwPyramidUnit(kind)), 1);
    head->addSpacing(6);
    head->add(bioSized(live(named(bioFitText(c.yearText(), textSize(10), 900, kMuted, 1, minSize(6),
                                                     Qt::AlignRight | Qt::AlignVCenter),
                                          QStringLiteral("fw-year")),
                            [this] { return m_controller->yearText(); }),
                       compact() ? 76 : 70, -1));
    col->add(bioSized(head, -1, compact() ? 15 : 13));
    col->addSpacing(4);

    const std::size_t count = pyramid.levels.size();
    std::vector<QGraphicsWidget*> rows;
    const double rowH = compact() ? 54 : 40;
    for (std::size_t k = count; k-- > 0;) {
        const int level = pyramid.levels[k].level;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* labels = new ui::Column;
        labels->setCrossAlign(ui::CrossAlign::Stretch);
        labels->add(bioFitText(tArgs("{0}-р түвшин", {QString::number(level)}), textSize(10), 900, AppColors::ink, 1,
                               minSize(6)));
        labels->add(bioFitText(fwLevelName(level), textSize(9), 700, kNote, 2, minSize(6)));
        // Level names run long in some languages («sekundärkonsument»), and a count with its word
        // («35 millones») stands on one line where the text is large: both take room from the bar.
        const int labelShare = compact() ? 36 : 28;
        const int amountShare = compact() ? 22 : 15;
        row->addFlex(labels, labelShare);
        row->addSpacing(6);
        const std::size_t index = k;
        auto* bar = bioPainterView(nullptr, QStringLiteral("fw-bar-%1").arg(level));
        const auto barPainter = [this, index, kind]() -> ui::PainterPtr {
            const FwPyramid now = m_controller->sim().pyramid(kind);
            if (index >= now.levels.size())
                return {};
            std::vector<double> tot;
            for (const FwLevel& l : now.levels)
                tot.push_back(l.total);
            return std::make_shared<FwBarPainter>(fwLogWidths(tot)[index], now.levels[index].parts);
        };
        bar->setPainter(barPainter());
        keepRenewed(bar, [bar, barPainter] { bar->setPainter(barPainter()); });
        row->addFlex(bar, 100 - labelShare - amountShare);
        row->addSpacing(6);
        // A count with its word («35 million») takes a second line where the column is narrow.
        FitText* amount =
            bioFitText(fwAmount(pyramid.levels[k].total), textSize(11), 900, AppColors::ink, 2,
                       minSize(6), Qt::AlignRight | Qt::AlignVCenter);
        amount->setWholeWords(true);
        row->addFlex(live(named(amount, QStringLiteral("fw-level-%1").arg(level)),
                          [this, index, kind] {
                              const FwPyramid now = m_controller->sim().pyramid(kind);
                              return index < now.levels.size() ? fwAmount(now.levels[index].total) : QString();
                          }),
                     amountShare);
        rows.push_back(row);
    }
    col->addFlex(new FwLevelRows(std::move(rows), rowH - 6, 6), 1);
    col->add(bioSized(caption(t("Хуваарь: 10 дахин бүрд нэг алхам. Өнгө — зүйл бүр."), {}, kNote, 1), -1, 12));
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::white), 0, 14, QMarginsF(9, 7, 9, 6));
}

// ---- Energy stage ----

QGraphicsWidget* BioFoodWebSimulator::energyStage()
{
    FwController& c = *m_controller;
    const QStringList chain = c.chainNow();
    if (chain.isEmpty()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Center);
        col->addFlex(spacer(), 1);
        col->add(bioKeyed(bioFitText(t("Бүтээгч алга — хэлхээ үүсэхгүй."), textSize(11), 900, AppColors::ink, 2,
                                     minSize(7), Qt::AlignCenter),
                          QStringLiteral("fw-energy-empty")));
        col->addFlex(spacer(), 1);
        return col;
    }
    const int n = int(chain.size());
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const FwController& cc = *m_controller;
            // The row's geometry follows the picture's size, known when it paints.
            struct Stage final : ui::Painter {
                FwEnergyPainter::Inputs in;
                QStringList chain;
                void paint(QPainter& p, QSizeF size) const override
                {
                    const EnergyGeometry e = energyGeometry(size, int(chain.size()));
                    FwEnergyPainter::Inputs here = in;
                    here.xs = e.xs;
                    here.rowY = e.y;
                    here.radius = e.R;
                    FwEnergyStagePainter(here, chain).paint(p, size);
                }
                bool shouldRepaint(const Painter&) const override { return true; }
            };
            auto stage = std::make_shared<Stage>();
            stage->in.energy = cc.chainEnergy();
            stage->in.shown = cc.shownLevels();
            stage->in.phase = cc.clock();
            stage->chain = cc.chainNow();
            return stage;
        },
        QStringLiteral("fw-energy"));
    m_stage = view;
    layers->add(view);

    const std::vector<double> energy = c.chainEnergy();
    auto* labels = new ui::PositionedStack;
    for (int i = 0; i < n; ++i) {
        const bool shown = i < c.shownLevels();
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->add(bioFitText(fwShortName(chain[i]), textSize(10), 900, AppColors::ink, 1, minSize(6), Qt::AlignHCenter | Qt::AlignVCenter));
        col->add(bioKeyed(bioFitText(shown ? fwAmount(energy[std::size_t(i)]) : QStringLiteral("?"), textSize(11), 900,
                                     shown ? AppColors::ink : kMuted, 1, minSize(6), Qt::AlignHCenter | Qt::AlignVCenter),
                          QStringLiteral("fw-energy-%1").arg(i)));
        labels->addPlaced(bioPassThrough(col), [col, i, n](QSizeF size) {
            const EnergyGeometry e = energyGeometry(size, n);
            const double h = col->effectiveSizeHint(Qt::PreferredSize, QSizeF(e.label, -1)).height();
            return QRectF(e.xs[std::size_t(i)] - e.label / 2, e.y + e.R + 3, e.label, h);
        });
    }
    auto* heat = bioPassThrough(chip(chipText(t("Дулаан — экосистемээс гарна"), QStringLiteral("fw-energy-heat"), false),
                                     false, kHeatFill));
    labels->addPlaced(heat, [heat](QSizeF size) {
        const double w = std::min(heat->effectiveSizeHint(Qt::PreferredSize).width(), 0.7 * size.width() - 6);
        return QRectF(6, 5, w, heat->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
    });
    auto* unit = bioPassThrough(chip(chipText(t("кЖ/м²/жил"), QStringLiteral("fw-energy-unit"), false), false));
    labels->addPlaced(unit, rightAt(unit, 5));
    auto* soil = bioPassThrough(bioFitText(t("Ялгадас, үлдэгдэл → задлагч → эрдэс бодис ургамалд буцна"),
                                           textSize(9.5), 800, AppColors::white, 2, minSize(6), Qt::AlignCenter));
    soil->setObjectName(QStringLiteral("fw-energy-soil"));
    labels->addPlaced(soil, [n, small = compact()](QSizeF size) {
        const EnergyGeometry e = energyGeometry(size, n);
        const double left = e.x0 - 1.1 * e.R, right = e.xs.back() + 1.1 * e.R;
        const double h = small ? 28 : 20;
        return QRectF(left, size.height() - 8 - h, right - left, h);
    });
    layers->add(labels);
    return layers;
}

// ---- Panels ----

QGraphicsWidget* BioFoodWebSimulator::panel()
{
    switch (m_controller->mode()) {
    case FwMode::web: return webPanel();
    case FwMode::toxin: return toxinPanel();
    case FwMode::pyramid: return pyramidPanel();
    case FwMode::energy: return energyPanel();
    }
    return webPanel();
}

QGraphicsWidget* BioFoodWebSimulator::title(const QString& text)
{
    // A long head («ЧИСЛЕННОСТЬ ОТ ИСХОДНОЙ (ПО ГОДАМ)») takes a second line rather than shrinking
    // under what a learner reads.
    return new BioPanelTitle(text, std::nullopt, 2);
}

FitText* BioFoodWebSimulator::caption(const QString& text, const QString& key, quint32 colour, int lines, bool label)
{
    const bool big = label && compact();
    auto* c = new FitText(text, AppText::body(big ? 12.5 : 9.5, {.color = colour, .height = 1.15, .weight = 700}));
    c->setMaxLines(lines);
    c->setMinFontSize(big ? 12.2 : minSize(6.5));
    c->setWholeWords(lines > 1);
    if (!key.isEmpty())
        c->setObjectName(key);
    return c;
}

QGraphicsWidget* BioFoodWebSimulator::seg(const QString& label, bool on, std::function<void()> onTap,
                                          const QString& key, quint32 onColour)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = on ? onColour : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(10.5),
                          .maxLines = compact() ? 4 : 2,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioFoodWebSimulator::resetButton()
{
    return bioSized(new BioButton({.label = t("Дахин эхлүүлэх"),
                                   .onTap = [this] { m_controller->reset(); },
                                   .fontSize = textSize(11.5),
                                   .key = QStringLiteral("fw-reset")}),
                    -1, 30);
}

QGraphicsWidget* BioFoodWebSimulator::face(const QString& id, bool absent, bool selected, double side)
{
    auto* view = new ui::PainterView(std::make_shared<FwFacePainter>(id, absent, selected));
    return bioSized(view, side, side);
}

QGraphicsWidget* BioFoodWebSimulator::legend(quint32 colour, const QString& text, bool dashed)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(colour, dashed ? 0.6 : 1), bioColour(colour, 0), 0, 1, {}),
                      dashed ? 8 : 12, dashed ? 1.5 : 3));
    row->addSpacing(3);
    row->addFlex(bioFitText(text, textSize(9), 900, colour, 1, minSize(6)), 1);
    return row;
}

QGraphicsWidget* BioFoodWebSimulator::webPanel()
{
    FwController& c = *m_controller;
    const FwSim& sim = c.sim();
    const QString s = c.selected();
    const bool absent = sim.isAbsent(s);
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!small) {
        col->add(title(t("СОНГОСОН ЗҮЙЛ")));
        col->addSpacing(4);
    }
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->add(face(s, absent, false, 30));
    head->addSpacing(6);
    auto* names = new ui::Column;
    names->setCrossAlign(ui::CrossAlign::Stretch);
    // The compact panel scrolls: a long name («Redutsentlar (zamburug‘, bakteriya)») takes a third line.
    names->add(bioKeyed(bioFitText(fwName(s), small ? 13 : 12.5, 900, AppColors::ink, small ? 3 : 2, minSize(7)),
                        QStringLiteral("fw-sel-name")));
    QString role = fwRoleText(s);
    if (small) {
        role.replace(QStringLiteral("-"), QStringLiteral("-") + QChar(0x2060));
        role.replace(QString(QChar(0x2013)), QString(QChar(0x2013)) + QChar(0x2060));
        // The level words close the line: its last two words stay together where one of them is
        // a number or as short ("nivå 2"); two long words («қалдықтарды ыдыратады») keep their break.
        if (const qsizetype last = role.lastIndexOf(QLatin1Char(' ')); last > 0) {
            const qsizetype before = role.lastIndexOf(QLatin1Char(' '), last - 1);
            if (role.size() - last - 1 <= 4 || last - before - 1 <= 4)
                role[last] = QChar(0x00A0);
        }
    } else {
        names->add(bioKeyed(bioFitText(role, 9.5, 800, kNote, 2, minSize(6)), QStringLiteral("fw-sel-role")));
    }
    head->addFlex(names, 1);
    col->add(head);
    if (small) {
        col->addSpacing(2);
        col->add(bioKeyed(bioFitText(role, 12.5, 800, kNote, 3, 12.2), QStringLiteral("fw-sel-role")));
    }
    col->addSpacing(4);
    const auto food = [this]() -> QString {
        const FwSim& m = m_controller->sim();
        const QString id = m_controller->selected();
        return fwFoodText(m, id) + QStringLiteral(". ") + fwEatersText(m, id) + QStringLiteral(".");
    };
    col->add(live(caption(food(), QStringLiteral("fw-sel-food"), kNote, small ? 5 : 3), food));
    col->addSpacing(4);
    const auto count = [this] {
        const FwSim& m = m_controller->sim();
        const QString id = m_controller->selected();
        return m.isAbsent(id) ? t("Хасагдсан") : fwCountText(m, id);
    };
    const auto change = [this] { return fwChangeChip(m_controller->sim(), m_controller->selected()); };
    auto* countChip = chip(live(chipText(count(), QStringLiteral("fw-sel-count"), false, small ? 3 : 2), count), false);
    auto* changeChip = chip(live(chipText(change(), QStringLiteral("fw-sel-rel"), true), change), true,
                            std::nullopt, {fwChangeChip(sim, s), tArgs("эхнийхээс {0}", {fwPercent(8.88)})});
    // One above the other: side by side, a long language's change ("100% des Anfangs") is cut.
    col->add(countChip);
    col->addSpacing(3);
    col->add(changeChip);
    col->addSpacing(5);
    auto* remove = new BioButton({.label = absent ? t("Нэмэх") : t("Хасах"),
                                  .onTap = [this] { m_controller->removeOrAdd(); },
                                  .background = absent ? kYellow : AppColors::white,
                                  .fontSize = small ? 12.5 : 11,
                                  .key = QStringLiteral("fw-remove")});
    const auto scaleButton = [&](const char* label, double factor, const char* key) {
        return new BioButton({.label = t(label),
                              .onTap = absent ? std::function<void()>()
                                              : std::function<void()>([this, factor] { m_controller->scale(factor); }),
                              .background = absent ? kCream : AppColors::white,
                              .foreground = absent ? kMuted : AppColors::ink,
                              .fontSize = small ? 12.5 : 10.5,
                              .maxLines = 2,
                              .key = QString::fromLatin1(key)});
    };
    // The remove or add button stands on its own row: beside the two others its label ("Entfernen",
    // "Алып тастау") would shrink past reading in the smaller window.
    col->add(bioSized(remove, -1, 28));
    col->addSpacing(4);
    if (small) {
        // The zoomed text leaves half the panel too narrow for a long word («kamaytirish»): each
        // button takes the panel's width, taller where its name takes two lines ("Эки эсе азайтуу").
        col->add(bioAtLeast(scaleButton("Тал болгох", 0.5, "fw-half"), 34));
        col->addSpacing(3);
        col->add(bioAtLeast(scaleButton("2 дахин", 2, "fw-double"), 34));
    } else {
        auto* buttons = new ui::Row;
        buttons->setCrossAlign(ui::CrossAlign::Stretch);
        buttons->addFlex(scaleButton("Тал болгох", 0.5, "fw-half"), 1);
        buttons->addSpacing(3);
        buttons->addFlex(scaleButton("2 дахин", 2, "fw-double"), 1);
        col->add(bioAtLeast(buttons, 30));
    }
    col->addSpacing(5);
    if (!small) {
        col->addFlex(graphCard(), 1);
        col->addSpacing(5);
        col->add(resetButton());
        return col;
    }
    // The large text leaves the chart no room under the species' words and buttons: the panel
    // scrolls above its reset button, and the chart keeps a height to read its lines in.
    col->add(bioSized(graphCard(), -1, 150));
    return scrolledAboveReset(col);
}

QGraphicsWidget* BioFoodWebSimulator::scrolledAboveReset(QGraphicsWidget* content)
{
    auto* outer = new ui::Column;
    outer->setCrossAlign(ui::CrossAlign::Stretch);
    outer->addFlex(m_panelScroll.wrap(content, QStringLiteral("fw-panel-scroll")), 1);
    outer->addSpacing(5);
    outer->add(resetButton());
    return outer;
}

QGraphicsWidget* BioFoodWebSimulator::graphCard()
{
    FwController& c = *m_controller;
    const QString s = c.selected();
    const std::optional<QString> partner = fwPartner(c.sim(), s);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(t("ТОО, ЭХНИЙХЭЭС (ЖИЛЭЭР)")));
    col->addSpacing(2);
    col->addFlex(picture(
                     [this]() -> ui::PainterPtr {
                         const FwController& cc = *m_controller;
                         const QString id = cc.selected();
                         std::vector<FwGraphPainter::Series> series;
                         if (const auto other = fwPartner(cc.sim(), id))
                             series.emplace_back(cc.sim().series(*other), fwColor(*other));
                         series.emplace_back(cc.sim().series(id), fwColor(id));
                         return std::make_shared<FwGraphPainter>(std::move(series), cc.sim().year);
                     },
                     QStringLiteral("fw-graph-chart")),
                 1);
    col->addSpacing(2);
    // The species on one row, each with a share as long as its name, and the start line's key on
    // a row of its own: long names keep their letters and the chart keeps its room.
    const auto readable = [](quint32 colour) { return AppColors::readable(colour); };
    const auto share = [](const QString& text) { return int(text.size()) + 3; };
    // In the compact layout, where the text is large, each species has a line of its own.
    auto* legends = compact() ? static_cast<ui::LinearBox*>(new ui::Column) : new ui::Row;
    legends->setCrossAlign(ui::CrossAlign::Stretch);
    legends->setSpacing(compact() ? 0 : 6);
    const auto addLegend = [&](QGraphicsWidget* item, const QString& name) {
        if (compact())
            legends->add(bioSized(item, -1, 15));
        else
            legends->addFlex(item, share(name));
    };
    addLegend(legend(readable(fwColor(s)), fwShortName(s), false), fwShortName(s));
    if (partner)
        addLegend(legend(readable(fwColor(*partner)), fwShortName(*partner), false), fwShortName(*partner));
    const double line = compact() ? 15 : 11;
    col->add(compact() ? static_cast<QGraphicsWidget*>(legends) : bioSized(legends, -1, line));
    col->add(bioSized(legend(kMuted, t("эхний"), true), -1, line));
    auto* card = bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 12, QMarginsF(6, 4, 6, 4));
    // Under a chart painted anew every frame, as the stage's card.
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return bioKeyed(card, QStringLiteral("fw-graph"));
}

QGraphicsWidget* BioFoodWebSimulator::toxinPanel()
{
    FwController& c = *m_controller;
    const FwSim& sim = c.sim();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    QString persist = t("Задардаггүй (DDT шиг)");
    if (small)
        persist.replace(QStringLiteral("DDT "), QStringLiteral("DDT") + QChar(0x00A0));
    auto* p1 = seg(persist, sim.persistent, [this] { m_controller->setPersistent(true); }, QStringLiteral("fw-persist-1"));
    auto* p0 = seg(t("Задардаг"), !sim.persistent, [this] { m_controller->setPersistent(false); },
                   QStringLiteral("fw-persist-0"));
    auto* on = seg(t("Ургамалд орж байна"), sim.toxinOn, [this] { m_controller->setToxin(true); },
                   QStringLiteral("fw-tox-on"), kFwToxinPurple);
    auto* off = seg(t("Зогсоосон"), !sim.toxinOn, [this] { m_controller->setToxin(false); },
                    QStringLiteral("fw-tox-off"));
    if (small) {
        // Each pair on a row of its own (a segment takes a row alone when its label needs it):
        // four stacked segments leave the list and its note no room in a small window.
        col->add(new BioSegmentRows({{p1, p0}}, 40));
        col->addSpacing(4);
        col->add(new BioSegmentRows({{on, off}}, 40));
    } else {
        col->add(title(t("ХОРТ БОДИС")));
        col->addSpacing(4);
        col->add(new BioSegmentRows({{p1, p0}}, 34));
        col->addSpacing(4);
        col->add(new BioSegmentRows({{on, off}}, 32));
    }
    col->addSpacing(small ? 3 : 6);
    col->add(title(t("НЭГ БОДГАЛЬД, ppm")));
    col->addSpacing(3);
    const std::vector<FwToxinRow> rows = fwToxinRows(sim);
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        // The most toxic species may change during a run: its heading is renewed in place.
        const auto heading = [this, i] {
            const std::vector<FwToxinRow> now = fwToxinRows(m_controller->sim());
            return i < int(now.size()) ? now[std::size_t(i)].heading : QString();
        };
        // Level names run long in some languages: two lines.
        row->addFlex(live(bioFitText(heading(), textSize(10.5), 800, AppColors::ink, 2, minSize(6)), heading), 1);
        row->addSpacing(4);
        const auto value = [this, i] {
            const std::vector<FwToxinRow> now = fwToxinRows(m_controller->sim());
            return i < int(now.size()) ? now[std::size_t(i)].value : QString();
        };
        auto* text = live(bioFitText(value(), textSize(10.5), 900, AppColors::ink, 1, minSize(6),
                                     Qt::AlignRight | Qt::AlignVCenter),
                          value);
        text->setObjectName(QStringLiteral("fw-tox-level-%1").arg(i));
        row->add(chip(text, false, AppColors::white, {fwPpm(88.888), QStringLiteral("—")}));
        col->add(bioSized(row, -1, small ? 26 : 21));
    }
    col->addSpacing(4);
    const FwToxinNote note = fwToxinNote(sim);
    // The note turns to the kestrel's eggs once the toxin has reached it, during a run: its text,
    // colour and key are renewed in place.
    auto* noteText = caption(note.text, note.kestrel ? QStringLiteral("fw-tox-note") : QString(),
                             note.kestrel ? AppColors::ink : kNote, 4);
    col->add(noteText);
    keepRenewed(noteText, [this, noteText] {
        const FwToxinNote now = fwToxinNote(m_controller->sim());
        if (noteText->text() == now.text)
            return;
        TextStyle style = noteText->style();
        noteText->setStyle(style.withColor(now.kestrel ? AppColors::ink : kNote));
        noteText->setObjectName(now.kestrel ? QStringLiteral("fw-tox-note") : QString());
        noteText->setText(now.text);
    });
    if (!small) {
        col->addFlex(spacer(), 1);
        col->add(resetButton());
        return col;
    }
    // The large text leaves the note no room under the choices and the list: the panel scrolls
    // above its reset button.
    return scrolledAboveReset(col);
}

QGraphicsWidget* BioFoodWebSimulator::pyramidPanel()
{
    FwController& c = *m_controller;
    const bool small = compact();
    const bool asked = questionAsked();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!small) {
        col->add(title(t("СУВАРГА")));
        col->addSpacing(4);
    }
    const QStringList names{t("Тоо толгой"), t("Биомасс"), t("Энерги")};
    for (int k = 0; k < 3; ++k) {
        QString unit = fwPyramidUnit(FwPyramidKind(k));
        if (small)
            unit.replace(QStringLiteral("/"), QStringLiteral("/") + QChar(0x2060));
        // As tall as its lines where the zoomed label takes three («Liczebność · osobników/km²»).
        col->add(bioAtLeast(seg(names[k] + QStringLiteral(" · ") + unit, int(c.pyramidKind()) == k,
                                [this, k] { m_controller->setPyramidKind(FwPyramidKind(k)); },
                                QStringLiteral("fw-kind-%1").arg(k)),
                            asked ? (small ? 30 : 26) : (small ? 34 : 30)));
        col->addSpacing(3);
    }
    col->addSpacing(3);
    if (asked) {
        col->add(title(t("ЯАГААД УРВУУДАГГҮЙ ВЭ?")));
        col->addSpacing(3);
        const QStringList answers{t("Махчин амьтан том учраас"), t("Шилжилт бүрд энергийн ихэнх нь дулаан болж алдагддаг"),
                                  t("Ургамал тоогоор олон учраас")};
        for (int a = 0; a < 3; ++a) {
            const double h = small ? (answers[a].size() > 30 ? 58 : 34) : 32;
            col->add(bioSized(seg(answers[a], c.answer() == a, [this, a] { m_controller->setAnswer(a); },
                                  QStringLiteral("fw-answer-%1").arg(a), a == 1 ? kGreen : kRed),
                              -1, h));
            col->addSpacing(3);
        }
    } else if (c.pyramidKind() == FwPyramidKind::energy) {
        col->add(title(t("ШИЛЖИЛТ")));
        col->addSpacing(3);
        const FwPyramid pyramid = c.sim().pyramid(FwPyramidKind::energy);
        const std::vector<double> transfers = pyramid.transfers();
        for (int i = 0; i < int(transfers.size()) && i + 1 < int(pyramid.levels.size()); ++i) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->addFlex(bioFitText(tArgs("{0} → {1}-р түвшин", {QString::number(pyramid.levels[std::size_t(i)].level),
                                                                   QString::number(pyramid.levels[std::size_t(i) + 1].level)}),
                                    textSize(10.5), 800, AppColors::ink, 1, minSize(6)),
                         1);
            const auto value = [this, i] {
                const std::vector<double> now = m_controller->sim().pyramid(FwPyramidKind::energy).transfers();
                return i < int(now.size()) ? fwPercent(now[std::size_t(i)]) : QString();
            };
            auto* text = live(bioFitText(value(), textSize(10.5), 900, AppColors::ink, 1, minSize(6),
                                         Qt::AlignRight | Qt::AlignVCenter),
                              value);
            text->setObjectName(QStringLiteral("fw-transfer-%1").arg(i));
            row->add(chip(text, false, AppColors::white, {fwPercent(0.888)}));
            col->add(bioSized(row, -1, small ? 20 : 17));
        }
        col->addSpacing(3);
        col->add(caption(t("Дунджаар 10% орчим (5–25%) дамжина.")));
    } else {
        // As many lines as the compact panel's larger text takes.
        col->add(caption(t("Өргөн нь түвшний нийт хэмжээг заана — нэг бодгалийнхыг биш."), {},
                         kNote, 6));
        col->addSpacing(4);
        col->add(caption(t("Хярс, итэлгэ, бүргэд хоолноосоо хамаарч 3 ба 4-р түвшинд ордог."), {},
                         kNote, 6));
    }
    col->addFlex(spacer(), 1);
    col->add(resetButton());
    return col;
}

QGraphicsWidget* BioFoodWebSimulator::energyPanel()
{
    FwController& c = *m_controller;
    const QStringList chain = c.chainNow();
    const int n = int(chain.size());
    const int m = c.chainCount();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(t("ХЭЛХЭЭ (СҮЛЖЭЭНЭЭС)")));
    col->addSpacing(4);
    auto* picker = new ui::Row;
    picker->setCrossAlign(ui::CrossAlign::Stretch);
    const int index = m > 0 ? std::clamp(c.chainIndex(), 0, m - 1) : 0;
    const auto step = [this, m](int by) {
        return m >= 2 ? std::function<void()>([this, m, by] {
            m_controller->setChainIndex(((m_controller->chainIndex() + by) % m + m) % m);
        })
                      : std::function<void()>();
    };
    picker->add(bioSized(new BioButton({.label = QStringLiteral("‹"),
                                        .onTap = step(-1),
                                        .background = m >= 2 ? AppColors::white : kCream,
                                        .foreground = m >= 2 ? AppColors::ink : kMuted,
                                        .fontSize = 14,
                                        .key = QStringLiteral("fw-chain-prev"),
                                        .accessibleName = src("Өмнөх хэлхээ")}),
                         34, -1));
    picker->addFlex(bioKeyed(bioFitText(m > 0 ? QStringLiteral("%1 / %2").arg(index + 1).arg(m) : QStringLiteral("0"),
                                        textSize(11.5), 900, AppColors::ink, 1, 8, Qt::AlignCenter),
                             QStringLiteral("fw-chain-index")),
                    1);
    picker->add(bioSized(new BioButton({.label = QStringLiteral("›"),
                                        .onTap = step(1),
                                        .background = m >= 2 ? AppColors::white : kCream,
                                        .foreground = m >= 2 ? AppColors::ink : kMuted,
                                        .fontSize = 14,
                                        .key = QStringLiteral("fw-chain-next"),
                                        .accessibleName = src("Дараагийн хэлхээ")}),
                         34, -1));
    col->add(bioSized(picker, -1, 30));
    col->addSpacing(4);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << (i == 0 ? fwShortName(chain[i]) : lowered(fwShortName(chain[i])));
    col->add(bioKeyed(bioFitText(n == 0 ? QStringLiteral("—") : names.join(QStringLiteral(" → ")), textSize(10.5), 800,
                                 AppColors::ink, 3, minSize(7)),
                      QStringLiteral("fw-chain-text")));
    col->addSpacing(6);
    col->add(new BioSlider({.label = t("Дараагийн түвшинд"),
                            .valueText = fwPercent(c.transfer()),
                            .value = c.transfer(),
                            .min = kFwTransferMin,
                            .max = kFwTransferMax,
                            .divisions = 15,
                            .onChanged = [this](double v) { m_controller->setTransfer(std::round(v * 100) / 100); },
                            .keyText = QStringLiteral("fw-transfer")}));
    col->add(caption(t("5–25%, дунджаар 10%"), {}, kNote, 1, true));
    col->addSpacing(6);
    col->add(title(t("ОРОЙД ХҮРЭХ")));
    col->addSpacing(2);
    const auto topText = [this] {
        const FwController& cc = *m_controller;
        const QStringList ch = cc.chainNow();
        const int len = int(ch.size());
        if (len == 0 || cc.shownLevels() < len)
            return QStringLiteral("?");
        const std::vector<double> e = cc.chainEnergy();
        return tArgs("{0} кЖ/м²/жил = {1}", {fwAmount(e.back()), fwPercent(std::pow(cc.transfer(), len - 1))});
    };
    col->add(live(named(bioFitText(topText(), 12.5, 900, AppColors::ink, 2, minSize(7)), QStringLiteral("fw-top")),
                  topText));
    col->addFlex(spacer(), 1);
    col->add(resetButton());
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioFoodWebSimulator::bottomBar()
{
    FwController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.2, 12.2, 12.2, 12.2} : BioTaskLook{11, 11, 10, 10, 9};
        left = bioTaskColumn(
            [this] {
                FwController& cc = *m_controller;
                BioTaskState s{.index = std::min(cc.taskIndex(), kFwTaskCount - 1),
                               .count = kFwTaskCount,
                               .done = cc.tasksFinished(),
                               .solved = cc.taskDone(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = fwTaskText(*task);
                    s.solvedText = fwTaskSuccess(*task);
                    if (!cc.taskDone())
                        if (const auto check = cc.check())
                            s.hint = check->hint.value_or(QString());
                }
                return s;
            },
            look, QStringLiteral("fw"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(6);
        const auto hint = [this] { return joinedAtShortHyphens(m_controller->modeHint()); };
        // The large text needs more lines for a whole hint; the bar grows to them.
        auto* text = simBarText(hint(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}),
                                compact() ? 5 : 3, minSize(7), 3, QStringLiteral("fw-hint"));
        live(text, hint);
        row->addFlex(text, 1);
        left = row;
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());
    QGraphicsWidget* button = nullptr;
    if (c.mode() == FwMode::energy) {
        const int n = int(c.chainNow().size());
        button = new BioButton({.label = c.shownLevels() < n ? t("Дараагийн түвшин ›") : t("Эхнээс нь"),
                                .onTap = n >= 1 ? std::function<void()>([this] { m_controller->nextLevel(); })
                                                : std::function<void()>(),
                                .background = n >= 1 ? kYellow : kCream,
                                .foreground = n >= 1 ? AppColors::ink : kMuted,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("fw-next")});
    } else {
        button = new BioButton({.label = c.running() ? t("Зогсоох") : t("Жил гүйлгэх"),
                                .onTap = [this] { m_controller->toggleRun(); },
                                .background = c.running() ? AppColors::white : kYellow,
                                .icon = c.running() ? std::nullopt : std::optional<KitIcon>(KitIcon::play),
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("fw-run")});
    }
    auto* bar = new BioBarRow(box, button, [](double) { return 124.0; });
    bar->setFollowsMessage(compact());
    return bar;
}

// ---- Preview ----

QGraphicsWidget* bioFoodWebPreview()
{
    return bioPreviewView(std::make_shared<FwPreviewPainter>(), QStringLiteral("fw-preview"));
}

}  // namespace zirvel
