#include "app/features/simulators/sims/membrane/view/bm_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/model/bm_texts.h"
#include "app/features/simulators/sims/membrane/view/bm_box_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_graph_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_plant_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_rbc_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_tube_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace membrane;

namespace {

using namespace bio_names;

constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kLineOrange = 0xFFF0662B;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kLightBox = 0xFFF4EEE4;
constexpr quint32 kStage = 0xFFFBF4E6;
// The room between two numbers of the potato table, and the least size a number shrinks to in
// the compact layout: a little below the screen's, so that "−12,8" keeps its room.
constexpr double kBmTableGap = 4;
constexpr double kBmTableLeastCompact = 9.5;

// A text whose last space (before a unit) may not break: the compact layout keeps "12 с" whole.
QString keepUnitWithNumber(QString shown)
{
    const qsizetype at = shown.lastIndexOf(QLatin1Char(' '));
    if (at > 0)
        shown[at] = QChar(0x00A0);
    return shown;
}

// The model as the painters read it: the controller owns it and outlives every painter.
template <class Model> std::shared_ptr<const Model> viewOf(const Model& model)
{
    return std::shared_ptr<const Model>(std::shared_ptr<const void>{}, &model);
}

QString sideText(const BmDiffusion& d, bool left)
{
    const int small = left ? d.smallLeft() : d.smallRight();
    const int large = left ? d.largeLeft() : d.largeRight();
    QString contents;
    switch (d.kinds) {
    case BmKinds::large:
        contents = bioSayArgs("{0} том", {QString::number(large)});
        break;
    case BmKinds::both:
        contents = bioSayArgs("{0} жижиг · {1} том", {QString::number(small), QString::number(large)});
        break;
    case BmKinds::small:
        contents = bioTextCount(QString::fromUtf8("{0} бөөм"), small);
        break;
    }
    return bioSayArgs(left ? "Зүүн · {0}" : "Баруун · {0}", {contents});
}

QString crossingsText(const BmDiffusion& d)
{
    return bioSayArgs("Нэвтэрсэн: → {0} · ← {1}", {QString::number(d.passedRight), QString::number(d.passedLeft)});
}

QString pctText(double pct)
{
    return bioNum(pct, 1) + QLatin1Char('%');
}

// The water row follows the plant cell's rate: in, both ways alike, out.
int waterWay(double rate)
{
    return rate > kBmRefillRate ? 1 : rate < -kBmRefillRate ? -1 : 0;
}

QString waterText(int way)
{
    return way > 0 ? bioSay("Ус эс рүү орж байна")
                   : way < 0 ? bioSay("Ус эсээс гарч байна") : bioSay("Ус хоёр тийш ижил шилжиж байна");
}

QString plantExplanation(const BmPlantCell& cell)
{
    const char* why = "";
    switch (cell.state()) {
    case BmPlantState::turgid:
        why = "Вакуоль томорч, хана эсрэг дарна — эс хагарахгүй.";
        break;
    case BmPlantState::flaccid:
        why = "Цитоплазм хананд наалдсан ч дарахгүй.";
        break;
    case BmPlantState::plasmolysed:
        why = cell.rate > kBmRefillRate ? "Ус буцаж орж протопласт хананд ойртож байна."
                                        : "Хана хэлбэрээ барина, протопласт ханаас хөндийрнө.";
        break;
    }
    return bioSayArgs("Ургамлын эс: {0}", {bioSay(why)});
}

QString rbcExplanation(const BmRedCell& cell)
{
    const char* why = "";
    switch (cell.state()) {
    case BmRbcState::burst:
        why = "Хана байхгүй тул ус орсоор хагарлаа.";
        break;
    case BmRbcState::swollen:
        why = "Ус орж хавдсан — хана байхгүй.";
        break;
    case BmRbcState::normal:
        why = "Хэвийн хүнхэр диск.";
        break;
    case BmRbcState::crenated:
        why = "Ус алдаж агшиж үрчийсэн.";
        break;
    }
    return bioSayArgs("Улаан эс: {0}", {bioSay(why)});
}

quint32 plantColour(BmPlantState state)
{
    switch (state) {
    case BmPlantState::turgid:
        return kGreen;
    case BmPlantState::flaccid:
        return kOrange;
    case BmPlantState::plasmolysed:
        return kPurple;
    }
    return kGreen;
}

quint32 rbcColour(BmRbcState state)
{
    switch (state) {
    case BmRbcState::normal:
        return kGreen;
    case BmRbcState::swollen:
        return kOrange;
    case BmRbcState::burst:
    case BmRbcState::crenated:
        return kRed;
    }
    return kGreen;
}

QString volumeText(double v)
{
    return bioSayArgs("Эзлэхүүн {0}%", {QString::number(std::lround(v * 100))});
}

// The digit that sets widest in `probe`'s style: a number renewed in place keeps a box as wide as
// its widest value, so a new value needs no new layout and the box's edge does not jitter.
QChar widestDigit(FitText& probe)
{
    QChar widest = QLatin1Char('0');
    double most = -1;
    for (char d = '0'; d <= '9'; ++d) {
        probe.setText(QString(4, QLatin1Char(d)));
        const double w = ui::LayoutBox::measure(&probe, {-1, -1}).width();
        if (w > most) {
            most = w;
            widest = QLatin1Char(d);
        }
    }
    return widest;
}

// The rack behind (or in front of) the tubes, for the tube row its own height leaves above the
// concentration labels.
class BmRackPainter final : public ui::Painter {
public:
    BmRackPainter(double labelWidth, double labelLine, bool front)
        : m_labelWidth(labelWidth)
        , m_labelLine(labelLine)
        , m_front(front)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double row = std::max(0.0, size.height() - 2 - m_labelLine);
        BmTubeStagePainter(kBmTubes, m_labelWidth, row, m_front).paint(p, size);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const BmRackPainter*>(&old);
        return !o || o->m_labelWidth != m_labelWidth || o->m_labelLine != m_labelLine || o->m_front != m_front;
    }

private:
    double m_labelWidth;
    double m_labelLine;
    bool m_front;
};

// A card that takes no taps itself.
QGraphicsWidget* plainCard(QGraphicsWidget* content, const QMarginsF& inset = QMarginsF(8, 8, 8, 8))
{
    return new BioCard(content, inset);
}

}  // namespace

BioMembraneSimulator::BioMembraneSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                           QGraphicsItem* parent)
    : BioLabScreen("Мембран: диффуз ба осмос",
                   TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 12.2}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<BmController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-membrane"));
    setEntryTitle(m_record.title);
    startFrame();
    m_controller->onRebuild = [this] { changed(); };
    m_controller->onFrame = [this] { repaintLive(); };
    m_controller->onSlow = [this] { slowBeat(); };
}

BioMembraneSimulator::~BioMembraneSimulator()
{
    m_controller->onRebuild = nullptr;
    m_controller->onFrame = nullptr;
    m_controller->onSlow = nullptr;
    // The pictures and texts read the controller: they go before it.
    clearLive();
}

bool BioMembraneSimulator::compactFor(double width, double) const
{
    return bmCompactFor(width);
}

QString BioMembraneSimulator::layoutKey() const
{
    const BmController& c = *m_controller;
    QStringList parts{QString::number(compact()), QString::number(int(c.tab()))};
    switch (c.tab()) {
    case BmTab::diffusion: {
        const BmDiffusion& d = c.diffusion();
        parts << QString::number(int(d.kinds)) << QString::number(c.running())
              << QString::number(d.equilibriumAt.has_value());
        break;
    }
    case BmTab::osmosis: {
        const BmPlantCell& plant = c.plant();
        const BmRedCell& rbc = c.redCell();
        parts << bmPlantStateName(plant.state(), plant.rate > kBmRefillRate) << bmRbcStateName(rbc.state())
              << QString::number(waterWay(plant.rate)) << QString::number(std::lround(c.pct() * 10));
        break;
    }
    case BmTab::potato:
        parts << QString::number(c.stage()) << QString::number(c.weighed())
              << QString::number(c.result() ? int(*c.result()) : -1);
        break;
    }
    return parts.join(QChar(0x1F));
}

void BioMembraneSimulator::refresh()
{
    renewLive();
}

void BioMembraneSimulator::slowBeat()
{
    changed();
}

QGraphicsWidget* BioMembraneSimulator::header()
{
    return new BioModePills({src("Диффуз"), src("Осмос"), src("Төмс")}, int(m_controller->tab()),
                            [this](int i) { m_controller->setTab(BmTab(i)); }, QStringLiteral("bm-tab"));
}

QGraphicsWidget* BioMembraneSimulator::body()
{
    clearLive();
    m_box = m_chart = m_plantView = m_rbcView = nullptr;
    m_controller->setViewWidth(compact() ? 0 : std::numeric_limits<double>::infinity());
    QGraphicsWidget* tab = nullptr;
    switch (m_controller->tab()) {
    case BmTab::diffusion:
        tab = diffusionTab();
        break;
    case BmTab::osmosis:
        tab = osmosisTab();
        break;
    case BmTab::potato:
        tab = potatoTab();
        break;
    }
    renewLive();
    return tab;
}

// ---- Shared helpers ----

FitText* BioMembraneSimulator::text(const QString& shown, double size, int weight, quint32 colour, int lines,
                                    double least, const QString& key)
{
    auto* t = bioFitText(shown, textSize(size), weight, colour, compact() ? std::max(lines, 2) : lines,
                         minSize(least));
    if (lines > 1 || compact())
        t->setWholeWords(true);
    if (!key.isEmpty())
        t->setObjectName(key);
    return t;
}

QGraphicsWidget* BioMembraneSimulator::seg(const char* label, bool selected, std::function<void()> onTap,
                                           const QString& key)
{
    return new BioButton({.label = src(label).isEmpty() ? QString() : bioSay(label),
                          .onTap = std::move(onTap),
                          .background = selected ? AppColors::ink : AppColors::white,
                          .foreground = selected ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(11),
                          .maxLines = 1,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioMembraneSimulator::card(QGraphicsWidget* content, const QString& key)
{
    auto* clip = new ui::RoundedClip(14);
    clip->setBackground(bioColour(kStage));
    clip->setBorder(2.5, bioColour(AppColors::ink));
    clip->add(content);
    clip->setObjectName(key);
    return clip;
}

// ---- Diffusion ----

QGraphicsWidget* BioMembraneSimulator::diffusionTab()
{
    auto* column = new BioFootColumn(diffStage(), diffChart(), 0.25, 80, 150);
    // A legend that takes two lines a side in a longer language takes the room it needs.
    column->setFootGrowsTo(0.36);
    column->setObjectName(QStringLiteral("bm-diff-column"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, 66);
    row->addSpacing(7);
    row->addFlex(plainCard(diffControls()), 34);
    return row;
}

QGraphicsWidget* BioMembraneSimulator::diffStage()
{
    const BmDiffusion& d = m_controller->diffusion();
    auto* stack = new ui::PositionedStack;
    m_box = picture([this] { return std::make_shared<BmBoxPainter>(viewOf(m_controller->diffusion())); },
                    QStringLiteral("bm-box"));
    stack->add(m_box.data());

    auto* overlay = new ui::Column;
    overlay->setCrossAlign(ui::CrossAlign::Stretch);
    auto* sides = new ui::Row;
    sides->setCrossAlign(ui::CrossAlign::Center);
    auto* left = bioKeyed(new BioChip(sideText(d, true), true), QStringLiteral("bm-left-count"));
    auto* right = bioKeyed(new BioChip(sideText(d, false), true), QStringLiteral("bm-right-count"));
    keepRenewed(left, [this, left] { left->setLabel(sideText(m_controller->diffusion(), true)); });
    keepRenewed(right, [this, right] { right->setLabel(sideText(m_controller->diffusion(), false)); });
    sides->add(left);
    sides->addStretch();
    sides->add(right);
    overlay->add(sides);
    overlay->addSpacing(4);
    overlay->add(bioKeyed(new BioChip(bioSay("хагас нэвтрүүлэгч мембран")), QStringLiteral("bm-membrane-chip")),
                 ui::CrossAlign::Center);
    overlay->addStretch();
    if (d.kinds == BmKinds::large) {
        overlay->add(bioKeyed(new BioBadge(bioSay("Том бөөм мембраны нүхээр нэвтрэхгүй"), kOrange, textSize(11), 2),
                              QStringLiteral("bm-large-note")),
                     ui::CrossAlign::Center);
        overlay->addSpacing(4);
    } else if (d.equilibriumAt) {
        overlay->add(bioKeyed(new BioBadge(bioSay("Тэнцвэр: бөөмс хөдөлсөөр, цэвэр шилжилт алга"), kGreen,
                                           textSize(11), 2),
                              QStringLiteral("bm-equilibrium")),
                     ui::CrossAlign::Center);
        overlay->addSpacing(4);
    }
    auto* crossings = bioKeyed(new BioChip(crossingsText(d), true), QStringLiteral("bm-crossings"));
    keepRenewed(crossings, [this, crossings] { crossings->setLabel(crossingsText(m_controller->diffusion())); });
    overlay->add(crossings, ui::CrossAlign::Center);
    stack->add(bioPassThrough(overlay), ui::Position::fill(8));
    return card(stack, QStringLiteral("bm-diff-stage"));
}

QGraphicsWidget* BioMembraneSimulator::diffChart()
{
    const bool small = compact();
    auto* legend = new ui::Column;
    legend->setCrossAlign(ui::CrossAlign::Stretch);
    legend->setMainAlign(ui::MainAlign::Center);
    legend->add(new BioPanelTitle(bioSay("ЖИЖИГ БӨӨМ"), std::nullopt, 2));
    const auto swatchRow = [this](quint32 colour, const char* label) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* swatch = new BioCard(new QGraphicsWidget, QMarginsF(7, 1.5, 7, 1.5), colour, colour);
        row->add(bioSized(swatch, 14, 3));
        row->addSpacing(5);
        row->addFlex(text(bioSay(label), 10, 800, AppColors::ink, 1, 6.5), 1);
        return row;
    };
    legend->addSpacing(2);
    legend->add(swatchRow(kBlue, "Зүүн тал"));
    legend->add(swatchRow(kLineOrange, "Баруун тал"));
    legend->addSpacing(2);
    const auto clock = [this] {
        const QString shown = bioSayArgs("Хугацаа {0} с", {QString::number(std::lround(m_controller->diffusion().time))});
        return compact() ? keepUnitWithNumber(shown) : shown;
    };
    legend->add(live(text(clock(), 10, 800, kGrey, 1, 6.5, QStringLiteral("bm-time")), clock));

    m_chart = bioPainterView(std::make_shared<BmChartPainter>(viewOf(m_controller->diffusion())),
                             QStringLiteral("bm-chart"));
    // The chart follows the slow beat, not every frame.
    keepRenewed(m_chart, [this] {
        if (m_chart)
            m_chart->setPainter(std::make_shared<BmChartPainter>(viewOf(m_controller->diffusion())));
    });
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->add(bioSized(legend, small ? 122 : 96, -1));
    row->addSpacing(6);
    row->addFlex(m_chart.data(), 1);
    return plainCard(row, QMarginsF(8, 6, 8, 6));
}

QGraphicsWidget* BioMembraneSimulator::diffControls()
{
    BmController& c = *m_controller;
    const BmDiffusion& d = c.diffusion();
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("БӨӨМ")));
    column->addSpacing(4);
    std::vector<QGraphicsWidget*> segments;
    const struct {
        BmKinds kind;
        const char* label;
        const char* key;
    } choices[] = {{BmKinds::small, "Жижиг", "small"}, {BmKinds::large, "Том", "large"},
                   {BmKinds::both, "Хоёулаа", "both"}};
    for (const auto& choice : choices) {
        const BmKinds kind = choice.kind;
        segments.push_back(seg(choice.label, d.kinds == kind, [this, kind] { m_controller->setKinds(kind); },
                               QStringLiteral("bm-kind-") + QLatin1String(choice.key)));
    }
    // A label that would break inside its word at its share takes a row of its own.
    auto* kinds = new BioSegmentRows({segments}, small ? 40 : 30);
    kinds->setKeepsWordsWhole(true);
    if (small)
        kinds->setOneLineHeight(34);
    kinds->setObjectName(QStringLiteral("bm-kinds"));
    column->add(kinds);
    column->addSpacing(4);
    column->add(text(bioSay("Жижиг — глюкоз шиг, том — цардуул шиг"), 9.5, 700, kGrey, small ? 3 : 2, 6.5,
                     QStringLiteral("bm-kind-hint")));
    column->addSpacing(4);
    const auto slider = [](const char* label, QString valueText, double value, double min, double max,
                               int divisions, std::function<void(double)> onChanged, const QString& key) {
        return new BioSlider({.label = src(label),
                              .valueText = std::move(valueText),
                              .value = value,
                              .min = min,
                              .max = max,
                              .divisions = divisions,
                              .onChanged = std::move(onChanged),
                              .keyText = key});
    };
    column->add(slider("Зүүн талд", QString::number(d.left), d.left, 0, 60, 60,
                       [this](double v) { m_controller->setLeft(v); }, QStringLiteral("bm-left")));
    column->add(slider("Баруун талд", QString::number(d.right), d.right, 0, 60, 60,
                       [this](double v) { m_controller->setRight(v); }, QStringLiteral("bm-right")));
    column->add(slider("Температур", QString::number(std::lround(d.tempC)) + QStringLiteral(" °C"), d.tempC, 5, 60,
                       55, [this](double v) { m_controller->setTempC(v); }, QStringLiteral("bm-temp")));
    column->add(slider("Мембраны нүх", QString::number(d.pores), d.pores, 1, 12, 11,
                       [this](double v) { m_controller->setPores(v); }, QStringLiteral("bm-pores")));
    column->addStretch();
    const bool running = c.running();
    auto* run = new BioButton({.label = running ? bioSay("Түр зогсоох") : bioSay("Үргэлжлүүлэх"),
                                    .onTap = [this] { m_controller->toggleRunning(); },
                                    .background = kYellow,
                                    .icon = running ? KitIcon::pause : KitIcon::play,
                                    .fontSize = textSize(12),
                                    .maxLines = 2,
                                    .key = QStringLiteral("bm-run"),
                                    .wholeWords = true});
    auto* again = new BioButton({.label = bioSay("Дахин"),
                                 .onTap = [this] { m_controller->restartDiffusion(); },
                                 .fontSize = textSize(12),
                                 .key = QStringLiteral("bm-reset"),
                                 .wholeWords = true});
    if (small) {
        // "Again" stands beside the run button where both labels keep their words whole (the
        // run label on two lines), else below it: stacked, the two would leave the compact card.
        auto* buttons = new BioSegmentRows({{run, again}}, 40, 5);
        buttons->setKeepsWordsWhole(true);
        buttons->setOneLineHeight(36);
        column->add(bioKeyed(buttons, QStringLiteral("bm-run-row")));
        return column;
    }
    auto* buttons = new ui::Row;
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->addFlex(run, 1);
    buttons->addSpacing(5);
    // "Again" is 64 wide unless its word needs more in a language.
    std::unique_ptr<FitText> probe(bioFitText(bioSay("Дахин"), textSize(12), 900, AppColors::ink, 1, minSize(7)));
    buttons->add(bioSized(again, std::clamp(std::ceil(LayoutBox::measure(probe.get(), {-1, -1}).width()) + 22, 64.0, 120.0),
                          -1));
    column->add(bioSized(buttons, -1, 38));
    return column;
}

// ---- Osmosis ----

QGraphicsWidget* BioMembraneSimulator::osmosisTab()
{
    // New cards show each cell as it is now.
    m_bodies.restart();
    auto* cells = new ui::Row;
    cells->setCrossAlign(ui::CrossAlign::Stretch);
    // Each card takes half the room its column gives it, whatever it holds: the volumes renewed
    // on the slow beat lay out their own card, not the page.
    for (const bool plant : {true, false}) {
        auto* steady = new ui::SteadyBox(cellCard(plant));
        steady->setPlacedByParent(true);
        if (!plant)
            cells->addSpacing(6);
        cells->addFlex(steady, 1);
    }
    auto* column = new BioFootColumn(cells, solutionControl(), 0.2, 64, 96);
    column->setObjectName(QStringLiteral("bm-osmosis-column"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, 66);
    row->addSpacing(7);
    // The water potentials renewed on the slow beat lay out the card, not the page.
    row->addFlex(plainCard(new ui::SteadyBox(osmosisInfo())), 34);
    return row;
}

QGraphicsWidget* BioMembraneSimulator::cellCard(bool plant)
{
    const BmController& c = *m_controller;
    const bool small = compact();
    auto* stack = new ui::PositionedStack;
    const auto clock = [this] { return m_controller->osmoTime(); };
    auto* view = picture(
        [this, plant, clock]() -> ui::PainterPtr {
            const BmController& now = *m_controller;
            const auto bodies =
                m_bodies.bodyVolumes({now.plant().v, now.redCell().v}, now.frames(), now.slowBeatDue());
            if (plant)
                return std::make_shared<BmPlantPainter>(viewOf(now.plant()), now.pct(), clock, bodies[0]);
            return std::make_shared<BmRbcPainter>(viewOf(now.redCell()), now.pct(), clock, bodies[1]);
        },
        plant ? QStringLiteral("bm-plant") : QStringLiteral("bm-rbc"));
    // The cell's still parts are kept pictures already, blitted whole: recording each frame's
    // steps to find a still face under them would only cost.
    view->setStillFaceCached(false);
    (plant ? m_plantView : m_rbcView) = view;
    stack->add(view);
    auto* title = bioKeyed(new BioChip(plant ? bioSay("Ургамлын эс (сонгино)") : bioSay("Цусны улаан эс"), true),
                           plant ? QStringLiteral("bm-plant-title") : QStringLiteral("bm-rbc-title"));
    const bool burst = !plant && c.redCell().burst;
    stack->add(bioPassThrough(title),
               ui::Position{.left = 6, .top = 6, .right = (!plant && !small) ? 70.0 : 6.0, .align = Qt::AlignLeft});
    if (burst) {
        auto* renew = new BioButton({.label = bioSay("Шинэ эс"),
                                     .onTap = [this] { m_controller->newCell(); },
                                     .fontSize = textSize(11),
                                     .key = QStringLiteral("bm-new-rbc"),
                                     .wholeWords = true});
        stack->add(renew, ui::Position{.top = small ? 32.0 : 5.0, .right = 6, .height = 28});
    }

    // The state and the volume at the foot.
    const QString state = plant ? bmPlantStateName(c.plant().state(), c.plant().rate > kBmRefillRate)
                                : bmRbcStateName(c.redCell().state());
    const quint32 colour = plant ? plantColour(c.plant().state()) : rbcColour(c.redCell().state());
    auto* badge = bioKeyed(new BioBadge(state, colour, 12.5, state.contains(QLatin1Char(' ')) ? 2 : 1),
                           plant ? QStringLiteral("bm-plant-state") : QStringLiteral("bm-rbc-state"));
    QGraphicsWidget* volume = nullptr;
    if (!burst) {
        const auto value = [this, plant] {
            return volumeText(plant ? m_controller->plant().v : m_controller->redCell().v);
        };
        auto* chip = bioKeyed(new BioChip(value(), true), plant ? QStringLiteral("bm-plant-volume")
                                                                : QStringLiteral("bm-rbc-volume"));
        keepRenewed(chip, [chip, value] { chip->setLabel(value()); });
        volume = chip;
        if (!small) {
            // As wide as the widest three-digit volume: renewed on the slow beat, it keeps its
            // size. (The compact layout's chip takes its text size from its frame.)
            BioChip probe(QString(), true);
            const QChar digit = widestDigit(*probe.textBox());
            probe.setLabel(bioSayArgs("Эзлэхүүн {0}%", {QString(3, digit)}));
            volume = bioSized(chip, std::ceil(LayoutBox::measure(&probe, {-1, -1}).width()), -1);
        }
    }
    ui::LinearBox* foot = nullptr;
    if (small) {
        foot = new ui::Column;
        foot->setCrossAlign(ui::CrossAlign::Start);
        if (volume) {
            foot->add(volume);
            foot->addSpacing(4);
        }
        foot->add(badge);
    } else {
        foot = new ui::Row;
        foot->setCrossAlign(ui::CrossAlign::Center);
        foot->addFlex(badge, 1, ui::FlexFit::Loose);
        if (volume) {
            foot->addSpacing(4);
            foot->add(volume);
        }
    }
    stack->add(bioPassThrough(foot), ui::Position{.left = 6, .right = 6, .bottom = 6});
    return card(stack, plant ? QStringLiteral("bm-plant-card") : QStringLiteral("bm-rbc-card"));
}

QGraphicsWidget* BioMembraneSimulator::solutionControl()
{
    const BmController& c = *m_controller;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setMainAlign(ui::MainAlign::Center);
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(text(bioSay("Гаднах уусмал: давс (NaCl)"), 11, 900, AppColors::ink, 1, 7), 1);
    top->addSpacing(6);
    const auto value = [this] { return pctText(m_controller->pct()); };
    top->add(live(text(value(), 15, 900, AppColors::ink, 1, 10, QStringLiteral("bm-pct")), value));
    column->add(top);
    column->addSpacing(4);
    auto* controls = new ui::Row;
    controls->setCrossAlign(ui::CrossAlign::Center);
    auto* slider = new ui::Slider;
    slider->setObjectName(QStringLiteral("bm-salt"));
    slider->setRange(0, 5);
    slider->setDivisions(50);
    slider->setValue(c.pct());
    slider->setOnChanged([this](double v) { m_controller->setPct(v); });
    controls->addFlex(bioSized(slider, -1, 26), 1);
    const struct {
        double value;
        const char* key;
    } presets[] = {{0.0, "0.0"}, {0.9, "0.9"}, {5.0, "5.0"}};
    for (const auto& preset : presets) {
        controls->addSpacing(3);
        const bool on = std::abs(c.pct() - preset.value) < 0.01;
        const double v = preset.value;
        const QString label = v == 0 ? bioSay("Цэвэр ус") : bioNum(v, v == 5 ? 0 : 1) + QLatin1Char('%');
        controls->add(new BioButton({.label = label,
                                     .onTap = [this, v] { m_controller->setPct(v); },
                                     .background = on ? AppColors::ink : AppColors::white,
                                     .foreground = on ? AppColors::white : AppColors::ink,
                                     .fontSize = textSize(10.5),
                                     .key = QStringLiteral("bm-preset-") + QLatin1String(preset.key),
                                     .wholeWords = true}));
    }
    column->add(controls);
    return plainCard(column, QMarginsF(10, 6, 10, 6));
}

QGraphicsWidget* BioMembraneSimulator::osmosisInfo()
{
    const BmController& c = *m_controller;
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("ЮУ БОЛЖ БАЙНА?")));
    column->addSpacing(4);
    const auto tonicity = [this] {
        const double pct = m_controller->pct();
        return bmTonicityText(bmTonicity(pct), pct);
    };
    auto* tonicityText = live(text(tonicity(), 10.5, 800, AppColors::ink, small ? 3 : 2, 7), tonicity);
    column->add(bioKeyed(bioBoxed(tonicityText, bioColour(kLightBox), bioColour(AppColors::ink, 0.2), 1, 8,
                                  QMarginsF(8, 5, 8, 5)),
                         QStringLiteral("bm-tonicity")));
    column->addSpacing(5);
    const int way = waterWay(c.plant().rate);
    auto* water = new ui::Row;
    water->setCrossAlign(ui::CrossAlign::Center);
    // Into the cell, out of it, or both ways alike (an arrow each way).
    if (way == 0) {
        water->add(kitIcon(KitIcon::arrowBack, 11, kBlue));
        water->add(kitIcon(KitIcon::arrowForward, 11, kBlue));
    } else {
        water->add(kitIcon(way > 0 ? KitIcon::arrowForward : KitIcon::arrowBack, 16, kBlue));
    }
    water->addSpacing(5);
    water->addFlex(text(waterText(way), 10.5, 800, kBlue, 2, 7), 1);
    column->add(bioKeyed(water, QStringLiteral("bm-water")));
    column->addSpacing(5);
    auto* explain = new ui::Column;
    explain->setCrossAlign(ui::CrossAlign::Stretch);
    explain->addFlex(text(bioSay("Усны молекул мембраныг хоёр тийш нэвтэрнэ; давс нэвтрэхгүй."), 10, 700,
                          kBrown, small ? 6 : 4, 6.5, QStringLiteral("bm-explain-water")),
                     1);
    const auto plantWhy = [this] { return plantExplanation(m_controller->plant()); };
    explain->addFlex(live(text(plantWhy(), 10, 700, kBrown, small ? 6 : 4, 6.5, QStringLiteral("bm-explain-plant")), plantWhy),
                     1);
    const auto rbcWhy = [this] { return rbcExplanation(m_controller->redCell()); };
    explain->addFlex(live(text(rbcWhy(), 10, 700, kBrown, small ? 6 : 4, 6.5, QStringLiteral("bm-explain-rbc")), rbcWhy), 1);
    column->addFlex(explain, 1);
    column->addSpacing(4);
    column->add(new BioPanelTitle(bioSay("УСНЫ ПОТЕНЦИАЛ, кПа")));
    // Each value right-aligned in a box as wide as the widest four-digit value: renewed on the slow
    // beat, it keeps its size and the label beside it keeps its room.
    std::unique_ptr<FitText> probe(text(QString(), 10.5, 900, AppColors::ink, 1, 7));
    probe->setText(QStringLiteral("\u2212") + QString(4, widestDigit(*probe)));
    const double valueWidth = std::ceil(LayoutBox::measure(probe.get(), {-1, -1}).width());
    const auto kv = [this, small, valueWidth](const char* label, std::function<QString()> value, const QString& key) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(text(bioSay(label), 10, 700, AppColors::ink, 1, 6.5), 1);
        row->addSpacing(4);
        auto* shown = live(text(value(), 10.5, 900, AppColors::ink, 1, 7, key), value);
        shown->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
        row->add(bioSized(shown, valueWidth, -1));
        // Compact, a long name («Тургорное давление») takes its second line and the row grows to it.
        return small ? bioAtLeast(row, 18) : bioSized(row, -1, 16);
    };
    column->add(kv("Уусмал", [this] { return bioInt(bmSolutionPsi(m_controller->pct())); },
                   QStringLiteral("bm-psi-solution")));
    column->add(kv("Ургамлын эс", [this] { return bioInt(BmPlantCell::psi(m_controller->plant().v)); },
                   QStringLiteral("bm-psi-plant")));
    column->add(kv("Тургорын даралт",
                   [this]() -> QString {
                       // A wall that presses reads "+641"; a slack one reads "0", not "+0".
                       const long kpa = std::lround(m_controller->plant().turgorKpa());
                       return kpa > 0 ? QStringLiteral("+") + QString::number(kpa) : QString::number(kpa);
                   },
                   QStringLiteral("bm-turgor")));
    return column;
}

// ---- Potato ----

QGraphicsWidget* BioMembraneSimulator::potatoTab()
{
    auto* column = new BioFootColumn(tubesCard(), actionRow(), 0.13, 40, 56);
    column->setObjectName(QStringLiteral("bm-potato-column"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, 63);
    row->addSpacing(7);
    row->addFlex(plainCard(graphCard()), 37);
    return row;
}

QGraphicsWidget* BioMembraneSimulator::actionRow()
{
    const BmController& c = *m_controller;
    const bool small = compact();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    if (c.stage() < 2) {
        row->addFlex(new BioButton({.label = c.stage() == 0 ? bioSay("Цилиндрийг жигнээд уусмалд хий")
                                                            : bioSay("30 минут хүлээгээд дахин жигнэ"),
                                    .onTap = [this] { m_controller->potatoStep(); },
                                    .background = kYellow,
                                    .icon = c.stage() == 0 ? KitIcon::scales : KitIcon::timer,
                                    .fontSize = textSize(12),
                                    .maxLines = 2,
                                    .key = QStringLiteral("bm-potato-step"),
                                    .wholeWords = true}),
                     1);
    } else {
        const auto note = [this] {
            return m_controller->weighed() ? bioSay("Графикт улбар шар шугамыг чирж изотоник цэгийг ол →")
                                           : bioSay("Жигнэж байна…");
        };
        auto* shown = live(text(note(), 12, 800, AppColors::ink, 3, 7, QStringLiteral("bm-potato-note")), note);
        row->addFlex(bioBoxed(shown, bioColour(kLightBox), bioColour(AppColors::ink, 0.2), 1, 10,
                              QMarginsF(10, 3, 10, 3)),
                     1);
    }
    row->addSpacing(6);
    row->add(bioSized(new BioButton({.label = bioSay("Дахин хийх"),
                                     .onTap = [this] { m_controller->potatoRedo(); },
                                     .fontSize = textSize(12),
                                     .maxLines = 2,
                                     .key = QStringLiteral("bm-potato-redo"),
                                     .wholeWords = true}),
                      small ? 104 : 96, -1));
    return row;
}

QGraphicsWidget* BioMembraneSimulator::tubesCard()
{
    const BmController& c = *m_controller;
    const bool small = compact();
    // The row labels' column: as the layout asks, wider where a language's label needs it.
    const QString changeLabel = small ? bioSay("Өөрчлөлт") + QStringLiteral(", %") : bioSay("Өөрчлөлт");
    double labelWidth = small ? 86 : 64;
    for (const QString& label : {bioSay("Өмнө, г"), bioSay("Дараа, г"), changeLabel}) {
        std::unique_ptr<FitText> probe(bioFitText(label, textSize(small ? 12.5 : 10), 800, kGrey, 1, minSize(6.5)));
        labelWidth = std::max(labelWidth, std::min(small ? 100.0 : 110.0,
                                                   std::ceil(LayoutBox::measure(probe.get(), {-1, -1}).width()) + 4));
    }
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("САХАРОЗЫН УУСМАЛ, МОЛЬ/ДМ³ · 30 МИНУТ"), std::nullopt, 2));
    column->addSpacing(2);

    const double labelSize = small ? 12.5 : 11;
    const double labelLine = std::ceil(1.4 * textSize(labelSize)) + 1;
    auto* rack = new ui::PositionedStack;
    rack->setObjectName(QStringLiteral("bm-rack"));
    rack->add(bioPassThrough(
        bioPainterView(std::make_shared<BmRackPainter>(labelWidth, labelLine, false), QStringLiteral("bm-rack-back"))));
    auto* tubes = new ui::Row;
    tubes->setCrossAlign(ui::CrossAlign::Stretch);
    tubes->addSpacing(labelWidth);
    for (int i = 0; i < kBmTubes; ++i) {
        const double conc = kBmSucrose[std::size_t(i)];
        auto* cell = new ui::Column;
        cell->setCrossAlign(ui::CrossAlign::Stretch);
        cell->addFlex(picture(
                          [this, conc, i]() -> ui::PainterPtr {
                              const BmController& now = *m_controller;
                              const std::optional<double> change =
                                  now.stage() >= 1 ? std::optional<double>(now.potatoRun().pct()[std::size_t(i)])
                                                   : std::nullopt;
                              return std::make_shared<BmTubePainter>(conc, change,
                                                                     now.stage() == 2 ? now.weighT() : 0.0);
                          },
                          QStringLiteral("bm-tube-%1").arg(i)),
                      1);
        cell->addSpacing(2);
        auto* label = bioFitText(bioNum(conc, conc == 0 ? 0 : 1), textSize(labelSize), 900, AppColors::ink, 1,
                                 minSize(7), Qt::AlignCenter);
        cell->add(bioSized(label, -1, labelLine));
        tubes->addFlex(cell, 1);
    }
    rack->add(tubes);
    rack->add(bioPassThrough(
        bioPainterView(std::make_shared<BmRackPainter>(labelWidth, labelLine, true), QStringLiteral("bm-rack-front"))));
    column->addFlex(rack, 1);
    column->addSpacing(3);
    auto* rule = new BioCard(new QGraphicsWidget, QMarginsF(0, 0.75, 0, 0.75), bioColour(AppColors::ink, 0.2).rgba(),
                             bioColour(AppColors::ink, 0.2).rgba());
    column->add(bioSized(rule, -1, 1.5));
    column->addSpacing(3);

    const auto pct = c.potatoRun().pct();
    const bool weighed = c.weighed();
    const auto tableRow = [&](const QString& label, const QString& key, auto cellText, auto cellColour) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        // A label longer than its column takes a second line (and its row the height of two).
        auto* name = bioFitText(label, textSize(small ? 12.5 : 10), 800, kGrey, 2, minSize(6.5));
        name->setWholeWords(true);
        name->setObjectName(key + QStringLiteral("-label"));
        // The label keeps half the numbers' gap to the first of them, as they keep to each other.
        const double nameWidth = labelWidth - kBmTableGap / 2;
        const bool twoLines = std::ceil(LayoutBox::measure(name, {-1, -1}).width()) > nameWidth;
        row->add(bioSized(new ui::Padding(QMarginsF(0, 0, kBmTableGap / 2, 0), name), labelWidth, -1));
        for (int i = 0; i < kBmTubes; ++i) {
            // Each number keeps a gap to its neighbours ("−10,0" and "−12,8" never meet): it
            // shrinks within its column less the gap, down to the table's least size.
            auto* number = bioFitText(cellText(i), textSize(small ? 12.5 : 10.5), 900, cellColour(i), 1,
                                      small ? kBmTableLeastCompact : minSize(6), Qt::AlignCenter);
            number->setObjectName(key + QStringLiteral("-%1").arg(i));
            row->addFlex(new ui::Padding(QMarginsF(kBmTableGap / 2, 0, kBmTableGap / 2, 0), number), 1);
        }
        return bioKeyed(bioSized(row, -1, twoLines ? std::ceil(2.6 * textSize(small ? 12.5 : 10)) : 17.0), key);
    };
    const QString dash = QStringLiteral("—");
    const auto ink = [](int) { return AppColors::ink; };
    column->add(tableRow(
        bioSay("Өмнө, г"), QStringLiteral("bm-row-before"),
        [&](int i) -> QString { return c.stage() >= 1 ? bioNum(c.potatoRun().before[std::size_t(i)], 2) : dash; }, ink));
    column->add(tableRow(
        bioSay("Дараа, г"), QStringLiteral("bm-row-after"),
        [&](int i) -> QString { return weighed ? bioNum(c.potatoRun().after[std::size_t(i)], 2) : dash; }, ink));
    column->add(tableRow(
        changeLabel, QStringLiteral("bm-row-change"),
        [&](int i) -> QString {
            if (!weighed)
                return dash;
            const QString shown = bioSigned(1, pct[std::size_t(i)]);
            return small ? shown : shown + QLatin1Char('%');
        },
        [&](int i) { return !weighed ? AppColors::ink : pct[std::size_t(i)] >= 0 ? kGreen : kRed; }));
    return plainCard(column);
}

QGraphicsWidget* BioMembraneSimulator::graphCard()
{
    const BmController& c = *m_controller;
    const bool small = compact();
    const bool weighed = c.weighed();
    const double graphLabels = small ? 12.5 : 9.5;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("МАССЫН ӨӨРЧЛӨЛТ, %")));
    column->addSpacing(4);

    auto* stack = new ui::PositionedStack;
    stack->add(picture(
        [this, graphLabels] {
            const BmController& now = *m_controller;
            BmGraphPainter::Params params;
            const auto pct = now.potatoRun().pct();
            if (now.weighed())
                params.pcts = std::vector<double>(pct.begin(), pct.end());
            params.marker = now.guess();
            if (now.result() && *now.result())
                params.crossing = bmZeroCrossing(pct);
            params.showMarker = now.weighed();
            params.labelSize = graphLabels;
            return std::make_shared<BmGraphPainter>(params);
        },
        QStringLiteral("bm-graph-picture")));
    if (weighed) {
        const double pillWidth = small ? 52 : 48;
        const auto guessText = [this] { return bioNum(m_controller->guess(), 2); };
        auto* label = bioFitText(guessText(), textSize(10.5), 900, AppColors::white, 1, minSize(7), Qt::AlignCenter);
        live(label, guessText);
        auto* pill = bioKeyed(bioBoxed(label, bioColour(kLineOrange), bioColour(AppColors::ink), 1.4, 9,
                                       QMarginsF(3, 1, 3, 1)),
                              QStringLiteral("bm-marker"));
        stack->addPlaced(bioPassThrough(pill), [this, pill, pillWidth, graphLabels](QSizeF area) {
            const double h = LayoutBox::measure(pill, {pillWidth, -1}).height();
            const double x = BmGraphPainter::geomOf(area, graphLabels).xOf(m_controller->guess()) - pillWidth / 2;
            return QRectF(std::clamp(x, 0.0, std::max(0.0, area.width() - pillWidth)), 2, pillWidth, h);
        });
        // The pill follows the marker without laying the card out again.
        keepRenewed(pill, [stack, guess = std::make_shared<double>(c.guess()), this]() {
            if (*guess != m_controller->guess()) {
                *guess = m_controller->guess();
                stack->updateGeometry();
            }
        });
    } else {
        auto* note = text(bioSay("Дахин жигнэсний дараа график гарна"), 10, 800, kGrey, small ? 4 : 2, 7);
        note->setTextAlign(Qt::AlignCenter);
        auto* boxed = bioKeyed(bioBoxed(note, bioColour(AppColors::white), bioColour(AppColors::ink, 0.25), 1, 8,
                                        QMarginsF(8, 5, 8, 5)),
                               QStringLiteral("bm-graph-note"));
        stack->add(bioPassThrough(boxed), ui::Position{.left = 10, .right = 10, .align = Qt::AlignVCenter});
    }
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("bm-graph"));
    area->setContent(stack);
    area->setPanSlop(0);
    const auto pressAt = [this, area, graphLabels](QPointF at) {
        m_controller->pressGraph(BmGraphPainter::geomOf(area->size(), graphLabels).cOf(at.x()));
    };
    area->setOnTapDown(pressAt);
    area->setOnPanUpdate([pressAt](const ui::PanUpdate& pan) { pressAt(pan.local); });
    auto* box = new ui::RoundedClip(10);
    box->setBackground(bioColour(AppColors::white));
    box->setBorder(1.5, bioColour(AppColors::ink));
    box->add(area);
    column->addFlex(box, 1);

    if (const auto result = c.result()) {
        column->addSpacing(5);
        QString shown;
        if (*result) {
            shown = bioSayArgs("Зөв! Изотоник цэг ≈ {0} моль/дм³", {bioNum(bmZeroCrossing(c.potatoRun().pct()), 2)});
            // The number keeps its unit on its line, and the unit does not break at its slash.
            shown = keepUnitWithNumber(shown);
            shown.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
        } else {
            shown = bioSay("Буруу байна. Муруй тэг шугамыг огтлох цэгийг ол");
        }
        column->add(bioKeyed(new BioBadge(shown, *result ? kGreen : kRed, small ? 12.5 : 11.5, 2),
                             QStringLiteral("bm-potato-result")));
        if (*result) {
            column->addSpacing(3);
            const double crossing = bmZeroCrossing(c.potatoRun().pct());
            QString psi = keepUnitWithNumber(bioSayArgs(
                "Төмсний эд энэ уусмалд ус авахгүй, алдахгүй: эдийн усны потенциал ≈ {0} кПа",
                {bioInt(bmTissuePsi(crossing))}));
            psi.replace(QStringLiteral("≈ "), QStringLiteral("≈\u00A0"));
            column->add(text(psi,
                             10, 700, kBrown, small ? 5 : 4, 6.5, QStringLiteral("bm-potato-psi")));
        }
    }
    column->addSpacing(5);
    column->add(bioSized(new BioButton({.label = bioSay("Шалгах"),
                                        .onTap = weighed ? std::function<void()>([this] { m_controller->check(); })
                                                         : std::function<void()>(),
                                        .background = kGreen,
                                        .foreground = AppColors::white,
                                        .fontSize = textSize(12),
                                        .key = QStringLiteral("bm-potato-check"),
                                        .wholeWords = true}),
                         -1, 36));
    return column;
}

}  // namespace zirvel
