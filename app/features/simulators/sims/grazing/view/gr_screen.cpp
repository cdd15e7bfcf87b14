#include "app/features/simulators/sims/grazing/view/gr_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/grazing/model/gr_bar.h"
#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"
#include "app/features/simulators/sims/grazing/model/gr_views.h"
#include "app/features/simulators/sims/grazing/view/gr_chart_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_halves_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_preview.h"
#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;
using namespace grazing;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kAmber = 0xFFE0A030;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
// The least a text shrinks to in a full window: still 8 px on screen in the smallest one.
constexpr double kLeastText = 7.6;

QString t(const char* text)
{
    return grText(text);
}

quint32 toneColour(GrTone tone)
{
    switch (tone) {
    case GrTone::ink: return AppColors::ink;
    case GrTone::good: return kGreen;
    case GrTone::fair: return kAmber;
    case GrTone::bad: return kRed;
    case GrTone::muted: return kMuted;
    }
    return AppColors::ink;
}

QGraphicsWidget* spacer()
{
    return bioPassThrough(new QGraphicsWidget);
}

}  // namespace

BioGrazingSimulator::BioGrazingSimulator(Simulator record, GrController::SoundSink sounds, QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<GrController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-grazing"));
    startFrame();
    connect(m_controller.get(), &GrController::changed, this, [this] { changed(); });
}

BioGrazingSimulator::~BioGrazingSimulator()
{
    // The pictures read the controller: they go before it.
    m_pictures.clear();
    m_texts.clear();
}

QString BioGrazingSimulator::titleFor(double width) const
{
    return grTitleFor(width);
}

bool BioGrazingSimulator::compactFor(double width, double) const
{
    return grCompactFor(width);
}

double BioGrazingSimulator::textSize(double regular) const
{
    return compact() ? 12.5 : regular;
}

QString BioGrazingSimulator::layoutKey() const
{
    const GrController& c = *m_controller;
    QStringList parts{QString::number(int(c.mode())), QString::number(compact()), QString::number(c.tasksOn()),
                      QString::number(c.taskIndex()), QString::number(c.taskSolved()),
                      QString::number(c.allTasksDone()), grTaskButtonText(c)};
    // What the buttons and controls say and whether they act: these change when a run starts
    // or ends, never from one frame to the next.
    for (const GrBarButton& b : grBarButtons(c, compact()))
        parts << b.label << QString::number(b.enabled);
    switch (c.mode()) {
    case GrMode::oneYear:
        parts << QString::number(c.oneHerd()) << QString::number(int(c.oneGoats()))
              << QString::number(int(c.oneRain())) << QString::number(int(c.winter()))
              << QString::number(c.prediction() ? int(*c.prediction()) : -1) << QString::number(c.oneFree())
              << QString::number(c.oneDone());
        break;
    case GrMode::years:
        parts << QString::number(c.yearsHerd()) << QString::number(c.seriesIndex())
              << QString::number(int(c.decision().policy)) << QString::number(int(c.decision().plan))
              << QString::number(c.decision().otorInDrought) << QString::number(c.autoOn());
        break;
    case GrMode::rotation:
        parts << QString::number(c.rotHerd()) << QString::number(int(c.rotPlan()))
              << QString::number(c.rotPlaying()) << QString::number(int(c.rotRows().size()));
        break;
    }
    if (c.tasksOn()) {
        const GrTaskCheck check = c.check(c.task());
        parts << grHintText(check);
    }
    return parts.join(QChar(0x1F));
}

void BioGrazingSimulator::refresh()
{
    for (LivePicture& p : m_pictures)
        if (p.view)
            p.view->setPainter(p.painter());
    for (LiveText& l : m_texts)
        if (l.part)
            l.renew();
}

ui::PainterView* BioGrazingSimulator::picture(std::function<ui::PainterPtr()> painter, const QString& key)
{
    auto* view = bioPainterView(painter(), key);
    m_pictures.push_back({view, std::move(painter)});
    return view;
}

FitText* BioGrazingSimulator::live(FitText* text, std::function<QString()> value)
{
    m_texts.push_back({text, [text, value = std::move(value)] {
                           const QString now = value();
                           if (text->text() != now)
                               text->setText(now);
                       }});
    return text;
}

FitText* BioGrazingSimulator::label(const QString& text, const QString& key, double size, int weight,
                                    quint32 colour, int lines, Qt::Alignment align)
{
    auto* l = bioFitText(text, textSize(size), weight, colour, lines, compact() ? 12.2 : kLeastText, align);
    if (!key.isEmpty())
        l->setObjectName(key);
    return l;
}

QGraphicsWidget* BioGrazingSimulator::chip(FitText* text, bool dark)
{
    return bioPassThrough(bioBoxed(text, dark ? bioColour(AppColors::ink) : bioColour(AppColors::white, 0.92),
                                   bioColour(AppColors::ink, dark ? 1 : 0.45), 1.3, 12, QMarginsF(7, 2, 7, 2)));
}

QGraphicsWidget* BioGrazingSimulator::seg(const QString& text, bool on, std::function<void()> onTap,
                                          const QString& key)
{
    return new BioButton({.label = text,
                          .onTap = std::move(onTap),
                          .background = on ? 0xFF2A1F1D : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(10.5),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true,
                          .leastSize = kLeastText});
}

QGraphicsWidget* BioGrazingSimulator::segRow(const QString& title, std::vector<QGraphicsWidget*> segs)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(title, 12.0));
    col->addSpacing(2);
    col->add(new BioSegmentRows({std::move(segs)}, compact() ? 34 : 28));
    col->addSpacing(5);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::herdSlider(int value, std::function<void(int)> set, const QString& key)
{
    return new BioSlider({.label = t("Малын тоо"),
                          .valueText = QString::number(value),
                          .value = double(value),
                          .min = 0,
                          .max = 400,
                          .divisions = 40,
                          .onChanged = [set = std::move(set)](double v) { set(grHerdStep(v)); },
                          .keyText = key,
                          .onChangeStart = [this](double) { setHolding(true); },
                          .onChangeEnd = [this](double) { setHolding(false); }});
}

// ---- Frame ----

QGraphicsWidget* BioGrazingSimulator::header()
{
    GrController& c = *m_controller;
    const QStringList modes{grModeName(GrMode::oneYear), grModeName(GrMode::years), grModeName(GrMode::rotation)};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->pickMode(GrMode(i)); },
                         grTaskButtonText(c), c.tasksOn(), [this] { m_controller->toggleTasks(); },
                         QStringLiteral("gr"));
}

QGraphicsWidget* BioGrazingSimulator::body()
{
    m_pictures.clear();
    m_texts.clear();
    m_stage = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.15, 46, 58);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, 66);
    row->addSpacing(7);
    auto* card = new BioCard(panel(), QMarginsF(7, 7, 7, 7));
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    row->addFlex(card, 30);
    return row;
}

QGraphicsWidget* BioGrazingSimulator::stage()
{
    GrController& c = *m_controller;
    QGraphicsWidget* content = nullptr;
    switch (c.mode()) {
    case GrMode::oneYear: content = oneStage(); break;
    case GrMode::years: content = yearsStage(); break;
    case GrMode::rotation: content = rotationStage(); break;
    }
    auto* stack = new ui::Stack;
    stack->add(content);
    if (c.tasksOn() && c.allTasksDone()) {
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
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return bioKeyed(card, QStringLiteral("gr-stage"));
}

// ---- One year ----

QGraphicsWidget* BioGrazingSimulator::oneStage()
{
    GrController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* layers = new ui::Stack;
    auto* view = picture([this] { return std::make_shared<GrSteppePainter>(grOneStage(*m_controller).picture); },
                         QStringLiteral("gr-steppe"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);

    auto* chips = new ui::PositionedStack;
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->setSpacing(4);
    top->add(chip(live(label(grSeasonName(c), QStringLiteral("gr-season"), 10, 900, AppColors::white),
                       [this] { return grSeasonName(*m_controller); }),
                  true));
    const GrOneChips chipTexts = grOneChips(c);
    top->add(chip(live(label(chipTexts.sheep, QStringLiteral("gr-sheep"), 10, 900, AppColors::ink),
                       [this] { return grOneChips(*m_controller).sheep; }),
                  false));
    top->add(chip(live(label(chipTexts.goats, QStringLiteral("gr-goats"), 10, 900, AppColors::ink),
                       [this] { return grOneChips(*m_controller).goats; }),
                  false));
    chips->addPlaced(bioPassThrough(top), [top](QSizeF size) {
        const double w = std::min(top->effectiveSizeHint(Qt::PreferredSize).width(), size.width() - 12);
        return QRectF(6, 6, w, top->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
    });
    if (chipTexts.verdict) {
        auto* verdict = bioKeyed(new BioBadge(*chipTexts.verdict, chipTexts.verdictRight ? kGreen : kRed,
                                              textSize(10.5), 4),
                                 QStringLiteral("gr-verdict"));
        chips->addPlaced(bioPassThrough(verdict), [verdict](QSizeF size) {
            const double w = std::min(verdict->effectiveSizeHint(Qt::PreferredSize).width(), size.width() - 12);
            const double h = verdict->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
            return QRectF(size.width() - 6 - w, size.height() - 6 - h, w, h);
        });
    }
    layers->add(chips);
    col->addFlex(layers, 1);

    // The four result tiles, revealed season by season.
    auto* tiles = new ui::Row;
    tiles->setCrossAlign(ui::CrossAlign::Stretch);
    tiles->setSpacing(4);
    const auto tilesNow = grOneTiles(c);
    for (std::size_t i = 0; i < tilesNow.size(); ++i) {
        const GrOneTile& tile = tilesNow[i];
        auto* box = new ui::Column;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->add(label(tile.title, {}, 8.5, 800, kMuted, 2));
        box->add(live(label(tile.value, QStringLiteral("gr-tile-") + tile.key, 12, 900, toneColour(tile.valueTone)),
                      [this, i] { return grOneTiles(*m_controller)[i].value; }));
        box->add(live(label(tile.sub.value_or(QString()), QStringLiteral("gr-tile-sub-") + tile.key, 8.5, 700,
                            toneColour(tile.subTone), 2),
                      [this, i] { return grOneTiles(*m_controller)[i].sub.value_or(QString()); }));
        tiles->addFlex(bioBoxed(box, bioColour(kCream), bioColour(AppColors::ink, 0.25), 1, 8, QMarginsF(5, 3, 5, 3)),
                       1);
    }
    col->addSpacing(3);
    col->add(bioSized(tiles, -1, compact() ? 100 : 66));
    col->addSpacing(3);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::onePanel()
{
    GrController& c = *m_controller;
    const bool free = c.oneFree();
    const auto act = [free](std::function<void()> f) { return free ? f : std::function<void()>(); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(herdSlider(c.oneHerd(), [this](int v) { m_controller->setOneHerd(v); }, QStringLiteral("gr-herd")));
    col->addSpacing(5);
    std::vector<QGraphicsWidget*> goats;
    for (GrGoats g : {GrGoats::none, GrGoats::some, GrGoats::many})
        goats.push_back(seg(grGoatsName(g), c.oneGoats() == g, act([this, g] { m_controller->setOneGoats(g); }),
                            QStringLiteral("gr-goats-%1").arg(int(g))));
    col->add(segRow(t("ЯМАА"), goats));
    std::vector<QGraphicsWidget*> rains;
    for (GrRain r : {GrRain::dry, GrRain::normal, GrRain::good})
        rains.push_back(seg(grRainName(r), c.oneRain() == r, act([this, r] { m_controller->setOneRain(r); }),
                            QStringLiteral("gr-rain-%1").arg(int(r))));
    col->add(segRow(t("ЗУНЫ ХУР"), rains));
    std::vector<QGraphicsWidget*> winters;
    for (GrWinter w : {GrWinter::normal, GrWinter::zud})
        winters.push_back(seg(grWinterName(w), c.winter() == w, act([this, w] { m_controller->setWinter(w); }),
                              QStringLiteral("gr-winter-%1").arg(int(w))));
    col->add(segRow(t("ӨВӨЛ"), winters));
    std::vector<QGraphicsWidget*> guesses;
    for (GrPrediction p : {GrPrediction::recover, GrPrediction::thin})
        guesses.push_back(seg(grPredictionName(p), c.prediction() == p,
                              act([this, p] { m_controller->setPrediction(p); }),
                              QStringLiteral("gr-predict-%1").arg(int(p))));
    col->add(segRow(t("ТААМАГ"), guesses));
    col->addFlex(spacer(), 1);
    return col;
}

// ---- Twenty years ----

QGraphicsWidget* BioGrazingSimulator::yearsStage()
{
    GrController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* chips = new ui::Row;
    chips->setCrossAlign(ui::CrossAlign::Center);
    chips->setSpacing(4);
    const GrYearsView v = grYearsView(c);
    chips->add(chip(live(label(v.yearChip, QStringLiteral("gr-year"), 10, 900, AppColors::white),
                         [this] { return grYearsView(*m_controller).yearChip; }),
                    true));
    chips->add(chip(live(label(v.herdChip, QStringLiteral("gr-years-herd"), 10, 900, AppColors::ink),
                         [this] { return grYearsView(*m_controller).herdChip; }),
                    false));
    chips->add(chip(live(label(v.coverChip, QStringLiteral("gr-years-cover"), 10, 900, AppColors::ink),
                         [this] { return grYearsView(*m_controller).coverChip; }),
                    false));
    chips->addFlex(spacer(), 1);
    auto* nextRain = chip(live(label(v.nextRainChip, QStringLiteral("gr-next-rain"), 10, 900, AppColors::ink),
                               [this] { return grYearsView(*m_controller).nextRainChip; }),
                          false);
    // In a small window the four chips do not fit on one line: the coming summer goes under them.
    if (!compact())
        chips->add(nextRain);
    col->addSpacing(5);
    auto* chipsRow = new ui::Row;
    chipsRow->addSpacing(6);
    chipsRow->addFlex(chips, 1);
    chipsRow->addSpacing(6);
    col->add(chipsRow);
    if (compact()) {
        auto* under = new ui::Row;
        under->addFlex(spacer(), 1);
        under->add(nextRain);
        under->addSpacing(6);
        col->addSpacing(3);
        col->add(under);
    }
    col->addSpacing(4);
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const GrController& cc = *m_controller;
            const GrYearsView now = grYearsView(cc);
            return std::make_shared<GrChartPainter>(cc.run().coverSeries(), cc.run().herdSeries(), now.losses,
                                                    now.dryYears, now.scaleTop,
                                                    GrChartStyle{.fontSize = compact() ? 12.0 : 10.0});
        },
        QStringLiteral("gr-chart"));
    m_stage = view;
    col->addFlex(view, 3);
    auto* thumb = picture([this] { return std::make_shared<GrSteppePainter>(grYearsView(*m_controller).thumbnail); },
                          QStringLiteral("gr-thumb"));
    thumb->setClipToBounds(true);
    col->addFlex(thumb, 1);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::yearsPanel()
{
    GrController& c = *m_controller;
    const bool free = !c.autoOn();
    const auto act = [free](std::function<void()> f) { return free ? f : std::function<void()>(); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(herdSlider(c.yearsHerd(), [this](int v) { m_controller->setYearsHerd(v); },
                        QStringLiteral("gr-years-herd-slider")));
    col->addSpacing(5);
    std::vector<QGraphicsWidget*> policies;
    for (GrHerdPolicy p : {GrHerdPolicy::grow, GrHerdPolicy::keep, GrHerdPolicy::reduce})
        policies.push_back(seg(grPolicyName(p), c.decision().policy == p,
                               act([this, p] { m_controller->setPolicy(p); }),
                               QStringLiteral("gr-policy-%1").arg(int(p))));
    col->add(segRow(t("СҮРЭГ ЖИЛ БҮР"), policies));
    std::vector<QGraphicsWidget*> plans;
    for (GrPlan p : {GrPlan::all, GrPlan::rotate})
        plans.push_back(seg(grPlanName(p, true), c.decision().plan == p, act([this, p] { m_controller->setPlan(p); }),
                            QStringLiteral("gr-plan-%1").arg(int(p))));
    col->add(segRow(t("ТӨЛӨВЛӨГӨӨ"), plans));
    col->add(bioSized(seg(t("Отор хийх"), c.decision().otorInDrought, act([this] { m_controller->toggleOtor(); }),
                          QStringLiteral("gr-otor")),
                      -1, compact() ? 34 : 28));
    col->addFlex(spacer(), 1);
    auto* buttons = new ui::Row;
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->setSpacing(4);
    buttons->addFlex(seg(t("Дахин эхлэх"), false, act([this] { m_controller->restartRun(); }), QStringLiteral("gr-restart")),
                     1);
    buttons->addFlex(seg(grTextArgs("Он жилүүд {0}", {QString::number(c.seriesIndex() + 1)}), false,
                         act([this] { m_controller->otherSeries(); }), QStringLiteral("gr-series")),
                     1);
    col->add(bioSized(buttons, -1, compact() ? 40 : 30));
    return col;
}

// ---- Rotation ----

QGraphicsWidget* BioGrazingSimulator::rotationStage()
{
    GrController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this] {
            const GrRotationStage s = grRotationStage(*m_controller);
            return std::make_shared<GrHalvesPainter>(s.pasture, s.iconsA, s.iconsB);
        },
        QStringLiteral("gr-halves"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);
    const GrRotationStage s = grRotationStage(c);
    auto* labels = new ui::Row;
    labels->setCrossAlign(ui::CrossAlign::Start);
    labels->setSpacing(4);
    const auto half = [&](const QString& name, const QString& key, std::function<QString(const GrRotationStage&)> more) {
        auto* h = new ui::Column;
        h->setCrossAlign(ui::CrossAlign::Start);
        h->add(chip(label(name, key, 10, 900, AppColors::white), true));
        h->addSpacing(2);
        h->add(chip(live(label(more(s), key + QStringLiteral("-values"), 9.5, 800, AppColors::ink, 2),
                         [this, more] { return more(grRotationStage(*m_controller)); }),
                    false));
        return h;
    };
    labels->addFlex(half(s.labelA, QStringLiteral("gr-half-a"),
                         [](const GrRotationStage& r) -> QString { return r.coverA + QStringLiteral(" · ") + r.rootsA; }),
                    1);
    labels->addFlex(half(s.labelB, QStringLiteral("gr-half-b"),
                         [](const GrRotationStage& r) -> QString { return r.coverB + QStringLiteral(" · ") + r.rootsB; }),
                    1);
    auto* placed = new ui::PositionedStack;
    placed->addPlaced(bioPassThrough(labels), [labels](QSizeF size) {
        const double w = size.width() - 12;
        return QRectF(6, 6, w, labels->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
    });
    auto* year = chip(live(label(s.yearChip, QStringLiteral("gr-rot-year"), 10, 900, AppColors::white),
                           [this] { return grRotationStage(*m_controller).yearChip; }),
                      true);
    placed->addPlaced(year, [year](QSizeF size) {
        const QSizeF own = year->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
        return QRectF((size.width() - own.width()) / 2, size.height() - 6 - own.height(), own.width(), own.height());
    });
    layers->add(placed);
    col->addFlex(layers, 1);

    // The table of the plans tried with this herd.
    auto* table = new ui::Column;
    table->setCrossAlign(ui::CrossAlign::Stretch);
    const std::vector<GrRotationRow> rows = grRotationTableRows(c);
    for (std::size_t i = 0; i < 3; ++i)
        table->add(label(i < rows.size() ? grRowText(rows[i]) : QStringLiteral("–"),
                         QStringLiteral("gr-row-%1").arg(i), 9.5, 800, i < rows.size() ? AppColors::ink : kMuted, 1));
    col->addSpacing(3);
    col->add(bioBoxed(table, bioColour(kCream), bioColour(AppColors::ink, 0.25), 1, 8, QMarginsF(6, 3, 6, 3)));
    col->addSpacing(3);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::rotationPanel()
{
    GrController& c = *m_controller;
    const bool free = !c.rotPlaying();
    const auto act = [free](std::function<void()> f) { return free ? f : std::function<void()>(); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(herdSlider(c.rotHerd(), [this](int v) { m_controller->setRotHerd(v); },
                        QStringLiteral("gr-rot-herd")));
    col->addSpacing(5);
    std::vector<QGraphicsWidget*> plans;
    for (GrPlan p : {GrPlan::all, GrPlan::rotate, GrPlan::rest})
        plans.push_back(seg(grPlanName(p, true), c.rotPlan() == p, act([this, p] { m_controller->setRotPlan(p); }),
                            QStringLiteral("gr-rot-plan-%1").arg(int(p))));
    col->add(segRow(t("ТӨЛӨВЛӨГӨӨ"), plans));
    col->addFlex(spacer(), 1);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::panel()
{
    switch (m_controller->mode()) {
    case GrMode::oneYear: return onePanel();
    case GrMode::years: return yearsPanel();
    case GrMode::rotation: return rotationPanel();
    }
    return onePanel();
}

// ---- Bottom bar ----

QGraphicsWidget* BioGrazingSimulator::bottomBar()
{
    GrController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.2, 12.2, 12.2, 12.2} : BioTaskLook{11, 11, 10, 10, 9};
        left = bioTaskColumn(
            [this] {
                GrController& cc = *m_controller;
                BioTaskState s{.index = std::min(cc.taskIndex(), kGrTaskCount - 1),
                               .count = kGrTaskCount,
                               .done = cc.allTasksDone(),
                               .solved = cc.taskSolved(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                s.text = grTaskText(cc.task());
                s.solvedText = grTaskSuccess(cc.task());
                if (!cc.taskSolved())
                    s.hint = grHintText(cc.check(cc.task()));
                return s;
            },
            look, QStringLiteral("gr"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(6);
        const auto info = [this] { return grInfoText(*m_controller); };
        auto* text = simBarText(info(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3,
                                compact() ? 12.2 : kLeastText, 3, QStringLiteral("gr-info"));
        row->addFlex(text, 1);
        left = row;
        m_texts.push_back({text, [text, info] {
                               const QString now = info();
                               if (text->fullText() != now)
                                   text->setTextInPlace(now);
                           }});
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());
    auto* buttons = new ui::Column;
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->setSpacing(4);
    const std::vector<GrBarButton> table = grBarButtons(c, compact());
    double widest = 104;
    for (const GrBarButton& b : table) {
        widest = std::max(widest, b.width);
        std::function<void()> tap;
        if (b.enabled) {
            switch (b.action) {
            case GrBarAction::nextTask: tap = [this] { m_controller->nextTask(); }; break;
            case GrBarAction::runRotation: tap = [this] { m_controller->runRotation(); }; break;
            case GrBarAction::toggleAuto: tap = [this] { m_controller->toggleAuto(); }; break;
            case GrBarAction::nextYear: tap = [this] { m_controller->nextYear(); }; break;
            case GrBarAction::pressOne: tap = [this] { m_controller->pressOne(); }; break;
            }
        }
        buttons->addFlex(new BioButton({.label = b.label,
                                        .onTap = tap,
                                        .background = !b.enabled ? kCream : b.yellow ? kYellow : AppColors::white,
                                        .foreground = b.enabled ? AppColors::ink : kMuted,
                                        .fontSize = 12,
                                        .maxLines = 2,
                                        .key = b.key,
                                        .leastSize = kLeastText}),
                         1);
    }
    return new BioBarRow(box, buttons, [widest](double) { return widest + 16; });
}

QGraphicsWidget* bioGrazingPreview()
{
    return grPreviewView();
}

}  // namespace zirvel
