#include "app/features/simulators/sims/homeostasis/view/hs_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panel_texts.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panels.h"
#include "app/features/simulators/sims/homeostasis/model/hs_text.h"
#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"
#include "app/features/simulators/sims/homeostasis/view/hs_figure_painter.h"
#include "app/features/simulators/sims/homeostasis/view/hs_graph_painter.h"
#include "app/features/simulators/sims/homeostasis/view/hs_loop_painter.h"
#include "app/features/simulators/sims/homeostasis/view/hs_organs_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace homeostasis;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kNote = 0xFF4F3E38;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kAmber = 0xFFE9A23B;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kTrack = 0xFFEFE6DA;
constexpr quint32 kGranule = 0xFFF3EBD3;
constexpr quint32 kGranuleEdge = 0xFF5A2E18;
// The least a text shrinks to in a full window: still 8 px on screen in the smallest one.
constexpr double kLeastText = 7.6;

QString t(const char* text)
{
    return hsText(text);
}

QGraphicsWidget* spacer()
{
    return bioPassThrough(new QGraphicsWidget);
}

// A level bar: a rounded track filled from the left over the fraction.
class HsBarPainter final : public ui::Painter {
public:
    HsBarPainter(double fill, quint32 colour)
        : m_fill(std::clamp(fill, 0.0, 1.0))
        , m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double r = size.height() / 2;
        p.setBrush(QColor::fromRgba(kTrack));
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
        if (m_fill <= 0)
            return;
        p.setBrush(QColor::fromRgba(m_colour));
        p.drawRoundedRect(QRectF(0, 0, std::max(size.height(), m_fill * size.width()), size.height()), r, r);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const HsBarPainter*>(&old);
        return !o || o->m_fill != m_fill || o->m_colour != m_colour;
    }

private:
    double m_fill;
    quint32 m_colour;
};

// The legend's swatch: a short line, dashed for the reference curve.
class HsSwatchPainter final : public ui::Painter {
public:
    HsSwatchPainter(quint32 colour, bool dashed)
        : m_colour(colour)
        , m_dashed(dashed)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double h = m_dashed ? 2 : 3;
        const double y = (size.height() - h) / 2;
        if (!m_dashed) {
            p.fillRect(QRectF(0, y, size.width(), h), QColor::fromRgba(m_colour));
            return;
        }
        for (double x = 0; x < size.width(); x += 6)
            p.fillRect(QRectF(x, y, std::min(3.5, size.width() - x), h), QColor::fromRgba(m_colour));
    }
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    quint32 m_colour;
    bool m_dashed;
};

// The glycogen granule as the organ board draws it.
class HsGranulePainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(kGranuleEdge), 1));
        p.setBrush(QColor::fromRgba(kGranule));
        const double d = std::min({size.width(), size.height(), 9.0}) - 1;
        p.drawEllipse(QRectF((size.width() - d) / 2, (size.height() - d) / 2, d, d));
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

BioHomeostasisSimulator::BioHomeostasisSimulator(Simulator record, HsController::SoundSink sounds, bool ticking,
                                                 QGraphicsItem* parent)
    : BioLabScreen("Гомеостаз", {12.5, false, 12.2, kLeastText}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<HsController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-homeostasis"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &HsController::rebuilt, &HsController::repainted);
}

BioHomeostasisSimulator::~BioHomeostasisSimulator() = default;

QString BioHomeostasisSimulator::layoutKey() const
{
    const HsController& c = *m_controller;
    QStringList parts{QString::number(int(c.mode())),   QString::number(compact()),
                      QString::number(c.tasksOn()),     QString::number(c.taskIndex()),
                      QString::number(c.taskDone()),    QString::number(c.allDone()),
                      QString::number(c.fast()),        QString::number(c.fasting()),
                      QString::number(c.canRun()),      QString::number(c.taskHint().has_value())};
    switch (c.mode()) {
    case HsMode::thermo: {
        const HsThermo& th = c.thermo();
        parts << QString::number(th.envC) << QString::number(int(th.wind)) << QString::number(int(th.clothes))
              << QString::number(int(th.activity)) << QString::number(th.humid)
              << hsThermoBanner(th).value_or(QString());
        break;
    }
    case HsMode::glucose: {
        const HsGlucose& g = c.glucose();
        // The two unwell bodies show the same parts: between them the segments, the caption, the
        // legend and the warning are renewed in place.
        parts << QString::number(g.body == HsBody::healthy);
        break;
    }
    case HsMode::loop: {
        const HsThermo& lab = c.loopLab();
        parts << QString::number(lab.loop.delayMin) << QString::number(int(c.strength()))
              << QString::number(lab.loop.positive) << QString::number(lab.stimulus ? int(*lab.stimulus) : -1)
              << hsThermoBanner(lab).value_or(QString());
        break;
    }
    }
    return parts.join(QChar(0x1F));
}

void BioHomeostasisSimulator::refresh()
{
    renewLive();
}

FitText* BioHomeostasisSimulator::label(const QString& text, const QString& key, double size, int weight,
                                        quint32 colour, int lines, Qt::Alignment align, double least)
{
    // A negative least size is the size the text may shrink to in either layout: a text in a
    // fixed box (a loop block, a legend, a hormone card) that a longer language fills.
    const double shrinkTo = least < 0 ? std::max(-least, kLeastText) : minSize(least > 0 ? least : size * 0.7);
    auto* l = bioFitText(text, textSize(size), weight, colour, lines, shrinkTo, align);
    if (!key.isEmpty())
        l->setObjectName(key);
    return l;
}

QGraphicsWidget* BioHomeostasisSimulator::chip(FitText* text, bool dark)
{
    return bioPassThrough(bioBoxed(text, dark ? bioColour(AppColors::ink) : bioColour(AppColors::white, 0.94),
                                   bioColour(AppColors::ink), 1.6, 12, QMarginsF(7, 2, 7, 2)));
}

QGraphicsWidget* BioHomeostasisSimulator::seg(const QString& text, bool on, std::function<void()> onTap,
                                              const QString& key)
{
    return new BioButton({.label = text,
                          .onTap = std::move(onTap),
                          .background = on ? AppColors::ink : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(10.5),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true,
                          .leastSize = kLeastText});
}

QGraphicsWidget* BioHomeostasisSimulator::segRow(const QString& title, std::vector<QGraphicsWidget*> segs)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(title, 12.0));
    col->addSpacing(3);
    auto* rows = new BioSegmentRows({std::move(segs)}, compact() ? 32 : 26);
    rows->setKeepsWordsWhole(true);
    col->add(rows);
    col->addSpacing(4);
    return col;
}

QGraphicsWidget* BioHomeostasisSimulator::caption(const QString& text, const QString& key, int lines)
{
    auto* c = new FitText(text, AppText::body(textSize(10), {.color = kNote, .height = 1.1, .weight = 700}));
    c->setMaxLines(compact() ? lines + 1 : lines);
    c->setMinFontSize(minSize(7));
    c->setWholeWords(true);
    c->setTextAlign(Qt::AlignLeft | Qt::AlignTop);
    c->setObjectName(key);
    return c;
}

QGraphicsWidget* BioHomeostasisSimulator::banner(const QString& text)
{
    return bioPassThrough(bioKeyed(new BioBadge(text, kAmber, textSize(10.5), compact() ? 3 : 2),
                                   QStringLiteral("hs-banner")));
}

QGraphicsWidget* BioHomeostasisSimulator::resetButton()
{
    return bioSized(new BioButton({.label = t("Дахин эхлүүлэх"),
                                   .onTap = [this] { m_controller->reset(); },
                                   .fontSize = textSize(11),
                                   .key = QStringLiteral("hs-reset"),
                                   .leastSize = kLeastText}),
                    -1, compact() ? 34 : 30);
}

QGraphicsWidget* BioHomeostasisSimulator::bar(std::function<double()> fill, quint32 colour, double height,
                                              const QString& key)
{
    auto* view = picture([fill = std::move(fill), colour] { return std::make_shared<HsBarPainter>(fill(), colour); },
                         key);
    return bioSized(view, -1, height);
}

// ---- Frame ----

QGraphicsWidget* BioHomeostasisSimulator::header()
{
    HsController& c = *m_controller;
    const QStringList modes{t("Дулаан @body"), t("Глюкоз"), t("Хэлхээ")};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->setMode(HsMode(i)); },
                         c.taskPillText(), c.tasksOn(), [this] { m_controller->toggleTasks(); },
                         QStringLiteral("hs"), compact() ? 4 : 6);
}

QGraphicsWidget* BioHomeostasisSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    m_graph = nullptr;
    const HsController& c = *m_controller;
    const bool small = compact();
    QGraphicsWidget* stage = nullptr;
    QGraphicsWidget* right = nullptr;
    QGraphicsWidget* controls = nullptr;
    double stageFlex = 40, rightFlex = 60;
    switch (c.mode()) {
    case HsMode::thermo:
        stage = thermoStage();
        right = thermoRight();
        controls = thermoControls();
        break;
    case HsMode::glucose:
        stage = glucoseStage();
        right = glucoseRight();
        controls = glucoseControls();
        stageFlex = small ? 58 : 46;
        rightFlex = small ? 42 : 54;
        break;
    case HsMode::loop:
        stage = loopStage();
        right = loopGraphCard();
        controls = loopControls();
        stageFlex = small ? 52 : 46;
        rightFlex = small ? 48 : 54;
        break;
    }
    auto* stageRow = new ui::Row;
    stageRow->setCrossAlign(ui::CrossAlign::Stretch);
    stageRow->addFlex(stageFrame(stage), stageFlex);
    stageRow->addSpacing(6);
    stageRow->addFlex(right, rightFlex);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* column = new BioFootColumn(stageRow, bottomBar(), 0.15, small ? 50 : 46, 58);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, small ? 60 : 64);
    row->addSpacing(7);
    auto* card = new BioCard(controls, QMarginsF(7, 7, 7, 7));
    row->addFlex(card, small ? 34 : 30);
    return row;
}

QGraphicsWidget* BioHomeostasisSimulator::stageFrame(QGraphicsWidget* child)
{
    HsController& c = *m_controller;
    auto* stack = new ui::Stack;
    stack->add(child);
    if (c.showSuccess()) {
        const HsTask task = *c.currentTask();
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(spacer(), 1);
        col->add(bioKeyed(new BioBadge(hsTaskSuccess(task), kGreen, textSize(11.5), compact() ? 6 : 5),
                          QStringLiteral("hs-task-success")));
        col->addSpacing(5);
        col->add(bioSized(new BioButton({.label = c.nextButtonLabel(),
                                         .onTap = [this] { m_controller->nextTask(); },
                                         .fontSize = textSize(11),
                                         .maxLines = compact() ? 2 : 1,
                                         .key = QStringLiteral("hs-task-next"),
                                         .leastSize = kLeastText}),
                          -1, compact() ? 38 : 30));
        col->addSpacing(6);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addSpacing(6);
        row->addFlex(col, 1);
        row->addSpacing(6);
        stack->add(row);
    } else if (c.showAllDone()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Center);
        col->addFlex(spacer(), 1);
        col->add(bioAllTasksDoneBadge());
        col->addSpacing(10);
        stack->add(col);
    }
    auto* card = bioBoxed(stack, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 16,
                          QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(card, QStringLiteral("hs-stage"));
}

// ---- Graph cards ----

QGraphicsWidget* BioHomeostasisSimulator::graphCard(const QString& title, std::function<QString()> note,
                                                    QGraphicsWidget* graph, QGraphicsWidget* footer,
                                                    double footerHeight)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const QString first = note ? note() : QString();
    if (compact()) {
        col->add(new BioPanelTitle(title, 12.0));
        if (!first.isEmpty()) {
            col->addSpacing(2);
            const auto shown = [note] { return hsKeepUnitsWithNumbers(note()); };
            // The note is renewed every minute of the run: a new number lays out only its box.
            col->add(new ui::SteadyBox(live(label(shown(), QStringLiteral("hs-graph-note"), 12.5, 800, kNote, 2), shown)));
        }
    } else {
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Center);
        // Beside the note the title takes a second line where a language's words need it.
        head->addFlex(new BioPanelTitle(title, std::nullopt, 2), 6);
        if (!first.isEmpty()) {
            head->addSpacing(4);
            head->addFlex(new ui::SteadyBox(live(label(first, QStringLiteral("hs-graph-note"), 9.5, 800, kMuted, 1,
                                                       Qt::AlignRight | Qt::AlignVCenter, 6.5),
                                                 note)),
                          5);
        }
        col->add(head);
    }
    col->addSpacing(3);
    col->addFlex(graph, 1);
    if (footer) {
        col->addSpacing(3);
        col->add(new BioSlot(footerHeight, footer));
    }
    return new BioCard(col, QMarginsF(7, 7, 7, 7));
}

QGraphicsWidget* BioHomeostasisSimulator::tempGraph(bool loop, QGraphicsWidget* footer)
{
    const double labelSize = compact() ? 12.5 : 9;
    auto* view = picture(
        [this, loop, labelSize]() -> ui::PainterPtr {
            const HsController& c = *m_controller;
            return std::make_shared<HsGraphPainter>(
                HsGraphPainter::temperature(loop ? c.loopLab() : c.thermo(), labelSize));
        },
        QStringLiteral("hs-graph"));
    m_graph = view;
    std::function<QString()> note;
    if (!loop)
        note = [] {
            return zirvel::trArgs(QStringLiteral("хэвийн муж {0}–{1}"),
                                  {bioNum(kHsCoreNormalLow, 1), bioNum(kHsCoreNormalHigh, 1)});
        };
    return graphCard(t("ГҮНИЙ ТЕМПЕРАТУР, °C"), note, view, footer, compact() ? 40 : 34);
}

// ---- Body temperature ----

QGraphicsWidget* BioHomeostasisSimulator::thermoControls()
{
    const HsThermo& th = m_controller->thermo();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* air = col->add(new BioSlider({.label = t("Агаар"),
                            .valueText = hsTempText(th.envC) + QStringLiteral(" °C"),
                            .value = th.envC,
                            .min = -30,
                            .max = 45,
                            .divisions = 75,
                            .onChanged = [this](double v) { m_controller->setEnv(std::round(v)); },
                            .keyText = QStringLiteral("hs-env")}));
    // While the thumb is held the screen is renewed in place: the value follows it.
    keepRenewed(air, [this, air] { air->setValueText(hsTempText(m_controller->thermo().envC) + QStringLiteral(" °C")); });
    col->addSpacing(4);
    std::vector<QGraphicsWidget*> winds;
    const std::array<QString, 3> windNames = hsWindNames();
    for (int i = 0; i < 3; ++i)
        winds.push_back(seg(windNames[i], int(th.wind) == i, [this, i] { m_controller->setWind(HsWind(i)); },
                            QStringLiteral("hs-wind-%1").arg(i)));
    col->add(segRow(t("САЛХИ"), winds));
    std::vector<QGraphicsWidget*> clothes;
    const QString clothesNames[] = {t("Нимгэн"), t("Дунд зузаан"), t("Өвлийн")};
    for (int i = 0; i < 3; ++i)
        clothes.push_back(seg(clothesNames[i], int(th.clothes) == i,
                              [this, i] { m_controller->setClothes(HsClothes(i)); },
                              QStringLiteral("hs-clothes-%1").arg(i)));
    col->add(segRow(t("ХУВЦАС"), clothes));
    std::vector<QGraphicsWidget*> moves;
    const QString moveNames[] = {t("Тайван"), t("Алхах"), t("Гүйх")};
    for (int i = 0; i < 3; ++i)
        moves.push_back(seg(moveNames[i], int(th.activity) == i,
                            [this, i] { m_controller->setActivity(HsActivity(i)); },
                            QStringLiteral("hs-activity-%1").arg(i)));
    col->add(segRow(t("ХӨДӨЛГӨӨН"), moves));
    std::vector<QGraphicsWidget*> humid;
    humid.push_back(seg(t("Хуурай"), !th.humid, [this] { m_controller->setHumid(false); }, QStringLiteral("hs-humid-0")));
    humid.push_back(seg(t("Чийглэг"), th.humid, [this] { m_controller->setHumid(true); }, QStringLiteral("hs-humid-1")));
    col->add(segRow(t("АГААРЫН ЧИЙГ"), humid));
    col->addFlex(spacer(), 1);
    col->add(resetButton());
    return col;
}

QGraphicsWidget* BioHomeostasisSimulator::thermoStage()
{
    const HsThermo& th = m_controller->thermo();
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this] {
            const HsController& c = *m_controller;
            return std::make_shared<HsFigurePainter>(HsFigureInputs::of(c.thermo(), c.clock()));
        },
        QStringLiteral("hs-figure"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);

    auto* placed = new ui::PositionedStack;
    // The air and core chips side by side at the top; in a stage too narrow for both on one
    // line the core chip goes under the air chip. The banner lies under them.
    QGraphicsWidget* air = nullptr;
    if (!compact())
        air = chip(live(label(hsEnvChip(th.envC), QStringLiteral("hs-env-chip"), 10, 900, AppColors::ink),
                        [this] { return hsEnvChip(m_controller->thermo().envC); }),
                   false);
    auto* core = chip(live(label(hsCoreChip(th.coreC), QStringLiteral("hs-core"), 10, 900, AppColors::white),
                           [this] { return hsCoreChip(m_controller->thermo().coreC); }),
                      true);
    const auto chipsBottom = [air, core](QSizeF size) {
        const double w = size.width() - 10;
        const QSizeF c = core->effectiveSizeHint(Qt::PreferredSize);
        if (!air)
            return 5 + c.height();
        const QSizeF a = air->effectiveSizeHint(Qt::PreferredSize);
        return a.width() + 3 + c.width() <= w ? 5 + std::max(a.height(), c.height()) : 5 + a.height() + 3 + c.height();
    };
    if (air)
        placed->addPlaced(air, [air](QSizeF size) {
            const QSizeF own = air->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, size.height()));
            return QRectF(5, 5, own.width(), own.height());
        });
    placed->addPlaced(core, [air, core](QSizeF size) {
        const double w = size.width() - 10;
        const QSizeF own = core->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(w, size.height()));
        if (!air)
            return QRectF(5, 5, own.width(), own.height());
        const QSizeF a = air->effectiveSizeHint(Qt::PreferredSize);
        if (a.width() + 3 + own.width() <= w)
            return QRectF(5 + a.width() + 3, 5, own.width(), own.height());
        return QRectF(5, 5 + a.height() + 3, own.width(), own.height());
    });
    if (const auto text = hsThermoBanner(th)) {
        auto* b = banner(*text);
        placed->addPlaced(b, [b, chipsBottom](QSizeF size) {
            const double w = size.width() - 10;
            return QRectF(5, std::max(32.0, chipsBottom(size) + 4), w,
                          b->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
        });
    }
    // The skin inset in the lower left corner.
    auto* skinLayers = new ui::Stack;
    auto* skin = picture(
        [this] {
            const HsController& c = *m_controller;
            return std::make_shared<HsSkinPainter>(HsSkinInputs::of(c.thermo(), c.clock()));
        },
        QStringLiteral("hs-skin"));
    skin->setClipToBounds(true);
    skinLayers->add(skin);
    // The skin's name on a small white tag in the inset's lower left corner.
    auto* tags = new ui::PositionedStack;
    auto* tag = bioBoxed(label(t("Арьс"), QStringLiteral("hs-skin-label"), 9, 900, AppColors::ink),
                         bioColour(AppColors::white, 0.85), bioColour(AppColors::white, 0), 0, 4, QMarginsF(3, 1, 3, 1));
    tags->addPlaced(tag, [tag](QSizeF size) {
        const QSizeF own = tag->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
        return QRectF(0, size.height() - own.height(), own.width(), own.height());
    });
    skinLayers->add(tags);
    auto* inset = bioBoxed(skinLayers, bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, 10,
                           QMarginsF(1.6, 1.6, 1.6, 1.6));
    inset->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    placed->addPlaced(bioPassThrough(inset), [](QSizeF size) {
        const QSizeF s = hsSkinInset(size.width());
        return QRectF(5, size.height() - 5 - s.height(), s.width(), s.height());
    });
    layers->add(placed);
    return layers;
}

QGraphicsWidget* BioHomeostasisSimulator::levelCard(int index)
{
    const HsLevelCard card = hsLevelCards(m_controller->thermo())[std::size_t(index)];
    const auto now = [this, index] { return hsLevelCards(m_controller->thermo())[std::size_t(index)]; };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* word = live(label(card.word, card.key, compact() ? 13 : 11.5, 900, card.active ? AppColors::ink : kMuted,
                            1, compact() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, 7),
                      [now] { return now().word; });
    // A new word (shivering starts) lays out only its box while its lines hold.
    auto* steadyWord = new ui::SteadyBox(word);
    if (compact()) {
        auto* top = new ui::Row;
        top->setCrossAlign(ui::CrossAlign::Center);
        top->add(label(card.label, {}, 12.5, 900, kMuted));
        top->addSpacing(6);
        top->addFlex(steadyWord, 1);
        col->add(top);
        col->addSpacing(2);
    } else {
        col->add(label(card.label, {}, 9, 900, kMuted, 2, Qt::AlignLeft | Qt::AlignVCenter, 6.5));
        col->addFlex(spacer(), 1);
        col->add(steadyWord);
        col->addFlex(spacer(), 1);
    }
    col->add(bar([now] { return now().fill; }, card.colour, 6, card.key + QStringLiteral("-bar")));
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, card.active ? 1 : 0.35), 2,
                    compact() ? 10 : 12, QMarginsF(7, 4, 7, 5));
}

QGraphicsWidget* BioHomeostasisSimulator::thermoRight()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (compact()) {
        for (int i = 0; i < 3; ++i) {
            col->add(levelCard(i));
            col->addSpacing(i < 2 ? 3 : 5);
        }
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->setSpacing(5);
        for (int i = 0; i < 3; ++i)
            row->addFlex(levelCard(i), 1);
        col->add(bioSized(row, -1, 58));
        col->addSpacing(6);
    }
    col->addFlex(tempGraph(false, nullptr), 1);
    return col;
}

// ---- Blood glucose ----

QGraphicsWidget* BioHomeostasisSimulator::glucoseControls()
{
    HsController& c = *m_controller;
    const bool eat = c.canEat();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto action = [this](const QString& text, const QString& key, std::function<void()> tap) {
        return new BioButton({.label = text,
                              .onTap = std::move(tap),
                              .background = AppColors::white,
                              .foreground = AppColors::ink,
                              .fontSize = textSize(11),
                              .maxLines = 2,
                              .key = key,
                              .wholeWords = true,
                              .leastSize = kLeastText});
    };
    const auto pair = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(a, 1);
        row->addSpacing(4);
        row->addFlex(b, 1);
        // At least 34 high; taller where a name takes two lines of a larger text (zoomed in).
        auto* box = new ui::SizedBox(QSizeF(-1, -1), row);
        box->setMinSize(QSizeF(-1, 34));
        return box;
    };
    col->add(new BioPanelTitle(t("ҮЙЛДЭЛ @actions"), 12.0));
    col->addSpacing(3);
    col->add(pair(action(t("Хоол идэх"), QStringLiteral("hs-meal"),
                         eat ? std::function<void()>([this] { m_controller->eat(HsFood::meal); }) : nullptr),
                  action(t("Глюкоз уух"), QStringLiteral("hs-drink"),
                         eat ? std::function<void()>([this] { m_controller->eat(HsFood::glucoseDrink); }) : nullptr)));
    col->addSpacing(6);
    col->add(pair(action(t("Гүйх 30\u00A0мин"), QStringLiteral("hs-run"),
                         c.canRun() ? std::function<void()>([this] { m_controller->run(); }) : nullptr),
                  action(t("Өлсөх 12\u00A0цаг"), QStringLiteral("hs-fastday"),
                         eat ? std::function<void()>([this] { m_controller->startFasting(); }) : nullptr)));
    col->addSpacing(7);
    col->add(new BioPanelTitle(t("БИЕ"), 12.0));
    col->addSpacing(3);
    const QString bodies[] = {t("Эрүүл"), t("Инсулингүй"), t("Хариу муу")};
    for (int i = 0; i < 3; ++i) {
        auto* button = static_cast<BioButton*>(seg(bodies[i], int(c.glucose().body) == i,
                                                   [this, i] { m_controller->setBody(HsBody(i)); },
                                                   QStringLiteral("hs-body-%1").arg(i)));
        keepRenewed(button, [this, button, i] {
                               const bool on = int(m_controller->glucose().body) == i;
                               button->setColours(on ? AppColors::ink : AppColors::white,
                                                  on ? AppColors::white : AppColors::ink);
                           });
        col->add(bioSized(button, -1, compact() ? 30 : 24));
        col->addSpacing(3);
    }
    col->addSpacing(4);
    auto* about = static_cast<FitText*>(caption(hsBodyCaption(c.glucose().body), QStringLiteral("hs-body-caption"), 4));
    col->addFlex(live(about, [this] { return hsBodyCaption(m_controller->glucose().body); }), 1);
    col->addSpacing(4);
    col->add(resetButton());
    return col;
}

QGraphicsWidget* BioHomeostasisSimulator::glycogenLegend()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(bioPainterView(std::make_shared<HsGranulePainter>(), QStringLiteral("hs-granule"), {10, 10}), 10, 10));
    row->addSpacing(4);
    row->add(label(t("гликоген"), QStringLiteral("hs-glycogen"), 10.5, 800, AppColors::ink, 1,
                   Qt::AlignHCenter | Qt::AlignVCenter, 7));
    return bioPassThrough(bioBoxed(row, bioColour(AppColors::white, 0.94), bioColour(AppColors::ink, 0.4), 1.3, 12,
                                   QMarginsF(6, 2, 7, 2)));
}

QGraphicsWidget* BioHomeostasisSimulator::glucoseStage()
{
    const HsGlucose& g = m_controller->glucose();
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this] {
            const HsController& c = *m_controller;
            return std::make_shared<HsOrgansPainter>(HsOrgansInputs::of(c.glucose(), c.clock()));
        },
        QStringLiteral("hs-organs"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);

    auto* placed = new ui::PositionedStack;
    const auto fullWidth = [placed](QGraphicsWidget* w, bool top) {
        placed->addPlaced(w, [w, top](QSizeF size) {
            const double width = size.width() - 10;
            const double h = w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
            return QRectF(5, top ? 5 : size.height() - 5 - h, width, h);
        });
    };
    auto* liver = chip(live(label(hsLiverChip(g.liverGlycogen), QStringLiteral("hs-liver"), 10, 900, AppColors::ink),
                            [this] { return hsLiverChip(m_controller->glucose().liverGlycogen); }),
                       false);
    auto* pancreas = chip(label(t("Нойр булчирхай"), {}, 10, 900, AppColors::ink), false);
    auto* muscle = chip(live(label(hsMuscleChip(g.muscleGlycogen), QStringLiteral("hs-muscle"), 10, 900, AppColors::ink),
                             [this] { return hsMuscleChip(m_controller->glucose().muscleGlycogen); }),
                        false);
    auto* blood = chip(live(label(hsBloodChip(g.bloodGlucose), QStringLiteral("hs-glu"), 10, 900, AppColors::white),
                            [this] { return hsBloodChip(m_controller->glucose().bloodGlucose); }),
                       true);
    const std::optional<QString> warning = hsGlucoseBanner(g);
    // The liver chip at the top left and its neighbour (the pancreas, or in the compact layout
    // the glycogen legend) at the top right; where both do not fit on one line the neighbour
    // goes under the liver chip.
    const auto pair = [placed](QGraphicsWidget* left, QGraphicsWidget* right) {
        placed->addPlaced(left, [left](QSizeF size) {
            const QSizeF own = left->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, size.height()));
            return QRectF(5, 5, own.width(), own.height());
        });
        placed->addPlaced(right, [left, right](QSizeF size) {
            const QSizeF a = left->effectiveSizeHint(Qt::PreferredSize);
            const QSizeF own = right->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, size.height()));
            const double y = a.width() + 3 + own.width() <= size.width() - 10 ? 5 : 5 + a.height() + 3;
            return QRectF(size.width() - 5 - own.width(), y, own.width(), own.height());
        });
    };
    if (compact()) {
        pair(liver, glycogenLegend());
        placed->addPlaced(pancreas, [pancreas](QSizeF size) {
            const HsFit fit = hsOrgansFit(size);
            const QSizeF own = pancreas->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, size.height()));
            return QRectF(size.width() - 5 - own.width(), fit.offset.y() + 93 * fit.scale, own.width(), own.height());
        });
    } else {
        pair(liver, pancreas);
    }
    placed->addPlaced(blood, [blood](QSizeF size) {
        const QSizeF own = blood->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, size.height()));
        const double y = (size.height() - own.height()) / 2 * (1 - 0.02);
        return QRectF(5, y, own.width(), own.height());
    });
    // The foot (muscle chip, granule legend) and the two warnings (above the renal threshold,
    // below the normal range) share the bottom edge: the one the blood calls for is shown, and a
    // change of body or of level swaps them in place.
    auto* foot = new ui::Row;
    foot->setCrossAlign(ui::CrossAlign::Center);
    foot->addFlex(muscle, 1, ui::FlexFit::Loose);
    if (!compact()) {
        foot->addSpacing(3);
        foot->add(glycogenLegend());
    }
    QGraphicsWidget* bottom = bioPassThrough(foot);
    fullWidth(bottom, false);
    keepRenewed(bottom, [this, bottom] { bottom->setVisible(!hsGlucoseBanner(m_controller->glucose())); });
    bottom->setVisible(!warning);
    for (const double level : {11.0, 3.0}) {
        HsGlucose at = g;
        at.bloodGlucose = level;
        const QString text = hsGlucoseBanner(at).value_or(QString());
        QGraphicsWidget* shown = banner(text);
        fullWidth(shown, false);
        keepRenewed(shown, [this, shown, text] { shown->setVisible(hsGlucoseBanner(m_controller->glucose()) == text); });
        shown->setVisible(warning == text);
    }
    layers->add(placed);
    return layers;
}

QGraphicsWidget* BioHomeostasisSimulator::hormoneCard(int index)
{
    const HsHormoneCard card = hsHormoneCards(m_controller->glucose())[std::size_t(index)];
    // "β-cells" stays one word on its line.
    const auto name = [this, &card](double size, double least) {
        FitText* l = label(card.label, {}, size, 900, AppColors::ink, 2, Qt::AlignLeft | Qt::AlignVCenter, least);
        l->setBreakAfterHyphen(false);
        return l;
    };
    const auto fill = [this, index] { return hsHormoneCards(m_controller->glucose())[std::size_t(index)].fill; };
    if (compact()) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(name(12.5, -8.5), 3);
        row->addSpacing(6);
        row->addFlex(bar(fill, card.colour, 8, card.key), 2);
        return bioBoxed(row, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 10, QMarginsF(7, 2, 7, 2));
    }
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addFlex(name(10.5, -7.6), 1);
    col->addSpacing(2);
    col->add(bar(fill, card.colour, 8, card.key));
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 12, QMarginsF(7, 3, 7, 5));
}

QGraphicsWidget* BioHomeostasisSimulator::glucoseRight()
{
    const HsController& c = *m_controller;
    const bool healthy = c.glucose().body == HsBody::healthy;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (compact()) {
        col->add(bioSized(hormoneCard(0), -1, 34));
        col->addSpacing(3);
        col->add(bioSized(hormoneCard(1), -1, 34));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->setSpacing(5);
        row->addFlex(hormoneCard(0), 1);
        row->addFlex(hormoneCard(1), 1);
        col->add(bioSized(row, -1, 44));
    }
    col->addSpacing(6);
    const double labelSize = compact() ? 12.5 : 9;
    auto* view = picture(
        [this, labelSize]() -> ui::PainterPtr {
            const HsController& cc = *m_controller;
            const HsGlucose* ref = cc.glucoseRef() ? &*cc.glucoseRef() : nullptr;
            return std::make_shared<HsGraphPainter>(HsGraphPainter::glucose(cc.glucose(), ref, labelSize));
        },
        QStringLiteral("hs-graph"));
    m_graph = view;
    // The legend under the graph.
    auto* legend = compact() ? static_cast<ui::LinearBox*>(new ui::Column) : static_cast<ui::LinearBox*>(new ui::Row);
    legend->setCrossAlign(compact() ? ui::CrossAlign::Start : ui::CrossAlign::Center);
    int n = 0;
    for (const HsLegendEntry& e : hsGlucoseLegend(c.glucose().body)) {
        if (n++ > 0)
            legend->addSpacing(compact() ? 2 : 6);
        auto* item = new ui::Row;
        item->setCrossAlign(ui::CrossAlign::Center);
        item->add(bioSized(bioPainterView(std::make_shared<HsSwatchPainter>(e.colour, e.dashed),
                                          QStringLiteral("hs-swatch-%1").arg(n), {14, 4}),
                           14, 4));
        item->addSpacing(4);
        FitText* entry = label(e.text, QStringLiteral("hs-legend-%1").arg(n), 9.5, 800, AppColors::ink, 2,
                               Qt::AlignLeft | Qt::AlignVCenter, -8.5);
        const std::size_t at = std::size_t(n - 1);
        live(entry, [this, at, text = e.text] {
            const auto now = hsGlucoseLegend(m_controller->glucose().body);
            return at < now.size() ? now[at].text : text;
        });
        item->addFlex(entry, 1, ui::FlexFit::Loose);
        legend->addFlex(item, 1, ui::FlexFit::Loose);
    }
    // The legend's entries take a second line where a language's words need it.
    const double footer = compact() ? (healthy ? 30 : 46) : 24;
    col->addFlex(graphCard(t("ГЛЮКОЗ, ММОЛЬ/Л"),
                           [this] { return hsGlucoseNote(m_controller->glucose(), m_controller->fastingLeft()); },
                           view, legend, footer),
                 1);
    return col;
}

// ---- The feedback loop ----

QGraphicsWidget* BioHomeostasisSimulator::loopControls()
{
    HsController& c = *m_controller;
    const HsThermo& lab = c.loopLab();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* delay = col->add(new BioSlider({.label = t("Хоцролт"),
                            .valueText = hsDelayText(lab.loop.delayMin),
                            .value = lab.loop.delayMin,
                            .min = 0.5,
                            .max = 8,
                            .divisions = 15,
                            .onChanged = [this](double v) { m_controller->setDelay(std::round(v * 2) / 2); },
                            .keyText = QStringLiteral("hs-delay")}));
    keepRenewed(delay, [this, delay] { delay->setValueText(hsDelayText(m_controller->loopLab().loop.delayMin)); });
    col->addSpacing(4);
    std::vector<QGraphicsWidget*> strengths;
    const QString strengthNames[] = {t("Бага хүч"), t("Дунд хүч"), t("Их хүч")};
    for (int i = 0; i < 3; ++i)
        strengths.push_back(seg(strengthNames[i], int(c.strength()) == i,
                                [this, i] { m_controller->setStrength(HsStrength(i)); },
                                QStringLiteral("hs-strength-%1").arg(i)));
    col->add(segRow(t("ЭФФЕКТОРЫН ХҮЧ"), strengths));
    std::vector<QGraphicsWidget*> signs;
    signs.push_back(seg(t("Сөрөг"), !lab.loop.positive, [this] { m_controller->setPositive(false); },
                        QStringLiteral("hs-sign-0")));
    signs.push_back(seg(t("Эерэг"), lab.loop.positive, [this] { m_controller->setPositive(true); },
                        QStringLiteral("hs-sign-1")));
    col->add(segRow(t("ЭРГЭХ ХОЛБОО"), signs));
    col->add(caption(hsSignCaption(lab.loop.positive), QStringLiteral("hs-sign-caption"), 2));
    col->addSpacing(4);
    col->add(new BioPanelTitle(t("ЦОЧРОЛ"), 12.0));
    col->addSpacing(3);
    auto* stims = new ui::Row;
    stims->setCrossAlign(ui::CrossAlign::Stretch);
    stims->setSpacing(4);
    stims->addFlex(new BioButton({.label = t("Хүйтэн салхи"),
                                  .onTap = [this] { m_controller->applyStimulus(HsStimulus::coldWind); },
                                  .fontSize = textSize(10.5),
                                  .maxLines = 2,
                                  .key = QStringLiteral("hs-stim-cold"),
                                  .wholeWords = true,
                                  .leastSize = kLeastText}),
                   1);
    stims->addFlex(new BioButton({.label = t("Халуун агаар"),
                                  .onTap = [this] { m_controller->applyStimulus(HsStimulus::hotAir); },
                                  .fontSize = textSize(10.5),
                                  .maxLines = 2,
                                  .key = QStringLiteral("hs-stim-hot"),
                                  .wholeWords = true,
                                  .leastSize = kLeastText}),
                   1);
    col->add(bioSized(stims, -1, compact() ? 40 : 32));
    col->addFlex(spacer(), 1);
    col->add(resetButton());
    return col;
}

QGraphicsWidget* BioHomeostasisSimulator::loopStage()
{
    const HsThermo& lab = m_controller->loopLab();
    auto* layers = new ui::Stack;
    auto* view = picture([this] { return std::make_shared<HsLoopPainter>(HsLoopInputs::of(m_controller->loopLab())); },
                         QStringLiteral("hs-loop"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);

    auto* placed = new ui::PositionedStack;
    const std::array<HsLoopRow, 5> rows = hsLoopRows(lab);
    const bool small = compact();
    for (int i = 0; i < 5; ++i) {
        auto* block = new ui::Column;
        block->setCrossAlign(ui::CrossAlign::Stretch);
        // The title over its subtitle, both in the block's height: they take a second (and the
        // subtitle a third) line where a language's words need it, and shrink only after that.
        block->add(label(rows[std::size_t(i)].title, QStringLiteral("hs-lab-title-%1").arg(i), 11, 900,
                         rows[std::size_t(i)].titleColour, 2, Qt::AlignLeft | Qt::AlignBottom, -8));
        const QString subKey = i == 4 ? QStringLiteral("hs-lab-core") : QStringLiteral("hs-lab-sub-%1").arg(i);
        auto* sub = label(rows[std::size_t(i)].subtitle, subKey, 9.5, 700, i == 4 ? kHsCoreOrange : kNote, 3,
                          Qt::AlignLeft | Qt::AlignTop, -7.6);
        if (i == 4)
            live(sub, [this] { return hsLoopRows(m_controller->loopLab())[4].subtitle; });
        block->addFlex(sub, 1);
        placed->addPlaced(bioPassThrough(block), [i, small](QSizeF size) {
            const HsLoopLayout l = hsLoopLayout(size);
            const double x = l.centres[std::size_t(i)].x() + l.radius + 6;
            const double share = small ? 0.96 : 0.9;
            return QRectF(x, l.centres[std::size_t(i)].y() - share / 2 * l.row, std::max(0.0, size.width() - 4 - x),
                          share * l.row);
        });
    }
    auto* delay = chip(label(hsTextArgs("Хоцролт {0}", {hsDelayText(lab.loop.delayMin)}), QStringLiteral("hs-delay-chip"),
                             10, 900, AppColors::ink),
                       false);
    placed->addPlaced(delay, [delay](QSizeF size) {
        const QSizeF own = delay->effectiveSizeHint(Qt::PreferredSize).boundedTo(QSizeF(size.width() - 10, 22));
        return QRectF(size.width() - 5 - own.width(), 4, own.width(), own.height());
    });
    layers->add(placed);
    return layers;
}

QGraphicsWidget* BioHomeostasisSimulator::loopGraphCard()
{
    const std::optional<QString> warning = hsThermoBanner(m_controller->loopLab());
    return tempGraph(true, warning ? banner(*warning) : nullptr);
}

// ---- Bottom bar ----

QGraphicsWidget* BioHomeostasisSimulator::bottomBar()
{
    HsController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.2, 12.2, 12.2, 12.2} : BioTaskLook{11, 11, 10, 10, 9};
        left = bioTaskColumn(
            [this] {
                HsController& cc = *m_controller;
                BioTaskState s{.index = std::min(cc.taskIndex(), kHsTaskCount - 1),
                               .count = kHsTaskCount,
                               .done = cc.allDone(),
                               .solved = cc.taskDone(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = hsTaskText(*task);
                    s.solvedText = hsTaskSuccess(*task);
                }
                if (const auto hint = cc.taskHint())
                    s.hint = *hint;
                return s;
            },
            look, QStringLiteral("hs"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(6);
        const auto info = [this] { return m_controller->hintText(); };
        auto* text = simBarText(info(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3,
                                minSize(7.6), 3, QStringLiteral("hs-hint"));
        row->addFlex(text, 1);
        left = row;
        if (compact()) {
            // The small window has room for a few lines of the hint: a tap reads it whole.
            row->addSpacing(4);
            row->add(new SimReadableIcon(26));
            left = new BioReadableTap(
                [info] {
                    SimReadableContent page;
                    page.paragraphs = {info()};
                    return page;
                },
                row, QStringLiteral("hs-hint-open"));
        }
        keepRenewed(text, [text, info] {
                               const QString now = info();
                               if (text->fullText() != now)
                                   text->setTextInPlace(now);
                           });
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());
    const bool fast = c.fast();
    auto* button = new BioButton({.label = c.fastLabel(),
                                  .onTap = c.fastEnabled() ? std::function<void()>([this] { m_controller->toggleFast(); })
                                                           : std::function<void()>(),
                                  .background = !c.fastEnabled() ? kCream : fast ? AppColors::white : kYellow,
                                  .foreground = c.fastEnabled() ? AppColors::ink : kMuted,
                                  // The wide bar has room for a mark of what a tap does.
                                  .icon = compact() ? std::nullopt
                                                    : std::optional(fast ? KitIcon::play : KitIcon::fastForward),
                                  .fontSize = 12.5,
                                  .maxLines = 2,
                                  .key = QStringLiteral("hs-fast"),
                                  .leastSize = kLeastText});
    const double width = compact() ? 108 : 120;
    return new BioBarRow(box, button, [width](double) { return width; });
}

}  // namespace zirvel
