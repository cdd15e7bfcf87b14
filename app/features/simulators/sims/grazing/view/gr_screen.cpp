#include "app/features/simulators/sims/grazing/view/gr_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/grazing/model/gr_bar.h"
#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"
#include "app/features/simulators/sims/grazing/model/gr_views.h"
#include "app/features/simulators/sims/grazing/view/gr_chart_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_halves_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_marks_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_preview.h"
#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <cmath>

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
constexpr quint32 kSand = 0xFFF3E2C4;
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

// A note at the foot of the room left in a panel: at its size where it fits, at the smaller
// size where only that fits, and not at all in a panel too short for either.
class GrNote : public QGraphicsWidget {
public:
    GrNote(const QString& text, double size, double smaller)
        : m_size(size)
        , m_smaller(smaller)
        , m_text(bioFitText(text, size, 700, 0xFF4F3E38, 12, size, Qt::AlignLeft | Qt::AlignBottom))
    {
        TextStyle style = m_text->style();
        style.height = 1.18;
        m_text->setStyle(style);
        m_text->setParentItem(this);
        m_text->setObjectName(QStringLiteral("gr-note"));
        setFlag(QGraphicsItem::ItemHasNoContents, true);
        setAcceptedMouseButtons(Qt::NoButton);
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override
    {
        if (which == Qt::MaximumSize)
            return QSizeF(1e6, 1e6);
        (void)constraint;
        return QSizeF(0, 0);
    }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        place();
    }

private:
    void sizeTo(double size)
    {
        if (m_text->style().size != size) {
            m_text->setStyle(m_text->style().withSize(size));
            m_text->setMinFontSize(size);
        }
    }
    void place()
    {
        const QSizeF box = size();
        for (const double s : {m_size, m_smaller}) {
            sizeTo(s);
            const double h = m_text->effectiveSizeHint(Qt::PreferredSize, QSizeF(box.width(), -1)).height();
            if (box.width() > 0 && h <= box.height()) {
                m_text->setGeometry(QRectF(0, box.height() - h, box.width(), h));
                m_text->setVisible(true);
                return;
            }
        }
        m_text->setVisible(false);
    }

    double m_size;
    double m_smaller;
    FitText* m_text;
};

}  // namespace

BioGrazingSimulator::BioGrazingSimulator(Simulator record, GrController::SoundSink sounds, QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<GrController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-grazing"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &GrController::changed);
}

BioGrazingSimulator::~BioGrazingSimulator() = default;

QString BioGrazingSimulator::titleFor(double width) const
{
    return grTitleFor(width);
}

bool BioGrazingSimulator::compactFor(double width, double) const
{
    return grCompactFor(width);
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
    renewLive();
}

FitText* BioGrazingSimulator::label(const QString& text, const QString& key, double size, int weight,
                                    quint32 colour, int lines, Qt::Alignment align)
{
    auto* l = bioFitText(text, textSize(size), weight, colour, lines, minSize(kLeastText), align);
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

QGraphicsWidget* BioGrazingSimulator::segRow(const QString& title, std::vector<QGraphicsWidget*> segs,
                                             bool titleMayWrap)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleMayWrap ? new BioPanelTitle(title) : new BioPanelTitle(title, 12.0));
    col->addSpacing(2);
    auto* rows = new BioSegmentRows({std::move(segs)}, compact() ? 34 : 28);
    // A plan's name of two lines ("Хагасыг амраах") keeps both in a third of the panel.
    rows->setGrowsToLabels(true);
    col->add(rows);
    col->addSpacing(5);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::note(const char* text)
{
    // The small layout's texts stay at least 8 px on screen.
    return compact() ? new GrNote(t(text), 12.5, 12.2) : new GrNote(t(text), 10.5, 9.5);
}

QGraphicsWidget* BioGrazingSimulator::herdSlider(int value, std::function<void(int)> set, const QString& key,
                                                 const char* label)
{
    return new BioSlider({.label = t(label),
                          .valueText = QString::number(value),
                          .value = double(value),
                          .min = 0,
                          .max = 400,
                          .divisions = 40,
                          .onChanged = [set = std::move(set)](double v) { set(grHerdStep(v)); },
                          .keyText = key});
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
    clearLive();
    m_stage = nullptr;
    // A new layout of the same panel keeps where it was scrolled; another mode starts at the top.
    m_panelScroll.startLayout(int(m_controller->mode()) == m_scrolledMode && compact());
    m_scrolledMode = int(m_controller->mode());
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
    auto* view = picture(
        [this] {
            const GrOneStage stage = grOneStage(*m_controller);
            return std::make_shared<GrSteppePainter>(stage.picture, stage.winterAhead, stage.aheadStep,
                                                     stage.aheadSteps, stage.afterLossAhead);
        },
                         QStringLiteral("gr-steppe"));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);

    // The overlays: the season and the pasture's stage top left, the sheep and goat counts top
    // right one under the other, the icon scale bottom right and, after a run, the verdict
    // bottom left. Where the two top groups do not fit side by side, the stage's chip goes under
    // the season's; the icon scale stands above the verdict where the two would meet.
    auto* chips = new ui::PositionedStack;
    const GrOneChips chipTexts = grOneChips(c);
    auto* season = chip(live(label(grSeasonName(c), QStringLiteral("gr-season"), 10, 900, AppColors::white),
                             [this] { return grSeasonName(*m_controller); }),
                        true);
    auto* stageName = chip(live(label(grStageName(grOneStage(c).stage), QStringLiteral("gr-stage-name"), 10, 900,
                                      AppColors::ink),
                                [this] { return grStageName(grOneStage(*m_controller).stage); }),
                           false);
    auto* sheep = chip(live(label(chipTexts.sheep, QStringLiteral("gr-sheep"), 10, 900, AppColors::ink),
                            [this] { return grOneChips(*m_controller).sheep; }),
                       false);
    auto* goats = chip(live(label(chipTexts.goats, QStringLiteral("gr-goats"), 10, 900, AppColors::ink),
                            [this] { return grOneChips(*m_controller).goats; }),
                       false);
    auto* scale = chip(label(chipTexts.iconScale, QStringLiteral("gr-icon-scale"), 9, 800, AppColors::ink), false);
    constexpr double kSide = 7;
    constexpr double kTop = 6;
    const auto wide = [](QGraphicsWidget* w) { return w->effectiveSizeHint(Qt::PreferredSize).width(); };
    const auto high = [](QGraphicsWidget* w, double width) {
        return w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
    };
    // The counts' column, as wide as its wider chip (at most the stage less its sides).
    const auto countsWidth = [=](QSizeF size) {
        return std::min(std::max(wide(sheep), wide(goats)), std::max(size.width() - 2 * kSide, 0.0));
    };
    const auto rightAligned = [=](QGraphicsWidget* w, double y, QSizeF size) {
        const double width = std::min(wide(w), countsWidth(size));
        return QRectF(size.width() - kSide - width, y, width, high(w, width));
    };
    chips->addPlaced(sheep, [=](QSizeF size) { return rightAligned(sheep, kTop, size); });
    chips->addPlaced(goats, [=](QSizeF size) {
        return rightAligned(goats, kTop + rightAligned(sheep, kTop, size).height() + 3, size);
    });
    // Room for the left group: the stage less its sides, the counts and a gap between them.
    const auto leftRoom = [=](QSizeF size) {
        return std::max(size.width() - 2 * kSide - countsWidth(size) - 8, 0.0);
    };
    const auto leftInRow = [=](QSizeF size) { return wide(season) + 4 + wide(stageName) <= leftRoom(size); };
    const auto seasonRect = [=](QSizeF size) {
        const double width = std::min(wide(season), leftRoom(size));
        return QRectF(kSide, kTop, width, high(season, width));
    };
    chips->addPlaced(season, seasonRect);
    chips->addPlaced(stageName, [=](QSizeF size) {
        const QRectF first = seasonRect(size);
        if (leftInRow(size))
            return QRectF(first.right() + 4, kTop, wide(stageName), high(stageName, wide(stageName)));
        const double width = std::min(wide(stageName), leftRoom(size));
        return QRectF(kSide, first.bottom() + 3, width, high(stageName, width));
    });
    QGraphicsWidget* verdict = nullptr;
    if (chipTexts.verdict) {
        verdict = bioKeyed(new BioBadge(*chipTexts.verdict, chipTexts.verdictRight ? kGreen : kRed,
                                        textSize(10.5), 4),
                           QStringLiteral("gr-verdict"));
    }
    const auto verdictRect = [=](QSizeF size) {
        const double w = std::min(wide(verdict), size.width() - 2 * kSide);
        const double h = high(verdict, w);
        return QRectF(kSide, size.height() - kTop - h, w, h);
    };
    chips->addPlaced(scale, [=](QSizeF size) {
        const double w = std::min(wide(scale), size.width() - 2 * kSide);
        const double h = high(scale, w);
        double bottom = size.height() - kTop;
        if (verdict) {
            const QRectF v = verdictRect(size);
            if (v.right() + 8 > size.width() - kSide - w)
                bottom = v.top() - 4;
        }
        return QRectF(size.width() - kSide - w, bottom - h, w, h);
    });
    if (verdict)
        chips->addPlaced(bioPassThrough(verdict), verdictRect);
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
        // A long word of a title («Herbstzustand») may shrink in the compact layout's narrow
        // tiles rather than break inside.
        FitText* title = label(tile.title, {}, 8.5, 800, kMuted, 2);
        if (compact())
            title->setMinFontSize(9.5);
        box->add(title);
        if (tile.key == QLatin1String("gr-feed")) {
            // The feed's value is its bar: how far the grass on offer goes towards a full ration.
            auto* bar = picture(
                [this, i] {
                    const GrOneTile now = grOneTiles(*m_controller)[i];
                    return std::make_shared<GrFeedBarPainter>(now.bar, now.barFull);
                },
                QStringLiteral("gr-feed-bar"));
            box->add(bioSized(bar, -1, textSize(12) * 1.1));
        } else {
            box->add(live(label(tile.value, QStringLiteral("gr-tile-") + tile.key, 12, 900,
                                toneColour(tile.valueTone)),
                          [this, i] { return grOneTiles(*m_controller)[i].value; }));
        }
        box->add(live(label(tile.sub.value_or(QString()), QStringLiteral("gr-tile-sub-") + tile.key, 8.5, 700,
                            toneColour(tile.subTone), compact() ? 4 : 2),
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
    // What is predicted is named whole: in some languages on two lines.
    col->add(segRow(t("ТААМАГ: ИРЭХ ХАВАР БЭЛЧЭЭР"), guesses, true));
    col->addSpacing(4);
    col->addFlex(note("Тоо, хувь — загварын жишээ. Мал = хонь, ямаа (толгойгоор)."), 1);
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
    auto* chartBox = new ui::Column;
    chartBox->setCrossAlign(ui::CrossAlign::Stretch);
    chartBox->addFlex(view, 1);
    chartBox->addSpacing(2);
    chartBox->add(chartLegend());
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addSpacing(6);
    row->addFlex(bioBoxed(chartBox, bioColour(AppColors::white), bioColour(AppColors::ink, 0.25), 1, 8,
                          QMarginsF(3, 3, 3, 3)),
                 1);
    row->addSpacing(6);
    row->add(bioSized(yearsSide(), 94, -1));
    row->addSpacing(6);
    col->addFlex(row, 1);
    col->addSpacing(6);
    return col;
}

QGraphicsWidget* BioGrazingSimulator::chartLegend()
{
    auto* flow = new ui::Flow;
    flow->setSpacing(9);
    flow->setRunSpacing(1);
    flow->setCrossAlign(ui::CrossAlign::Center);
    const std::pair<GrSwatch, const char*> items[] = {{GrSwatch::coverLine, "Нөмрөг, %"},
                                                      {GrSwatch::herdDashes, "Мал"},
                                                      {GrSwatch::zudBar, "Зудын хорогдол"},
                                                      {GrSwatch::droughtDot, "Гантай"}};
    for (const auto& [swatch, text] : items) {
        auto* item = new ui::Row;
        item->setCrossAlign(ui::CrossAlign::Center);
        auto* mark = bioPainterView(std::make_shared<GrSwatchPainter>(swatch), QString());
        item->add(bioSized(mark, 15, 12));
        item->addSpacing(3);
        item->add(label(t(text), {}, 10, 600, AppColors::ink));
        flow->add(item);
    }
    return bioKeyed(flow, QStringLiteral("gr-legend"));
}

QGraphicsWidget* BioGrazingSimulator::yearsSide()
{
    GrController& c = *m_controller;
    const GrYearsView v = grYearsView(c);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(t("ОДОО"), 12.0));
    col->addSpacing(2);
    auto* thumb = picture([this] { return std::make_shared<GrSteppePainter>(grYearsView(*m_controller).thumbnail); },
                          QStringLiteral("gr-thumb"));
    thumb->setClipToBounds(true);
    auto* thumbBox = bioBoxed(thumb, bioColour(AppColors::white), bioColour(AppColors::ink), 1.3, 8,
                              QMarginsF(1.3, 1.3, 1.3, 1.3));
    thumbBox->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    col->add(bioSized(thumbBox, -1, 62));
    col->addSpacing(2);
    col->add(live(label(v.stageName, QStringLiteral("gr-years-stage-name"), 10, 800, AppColors::ink, 2),
                  [this] { return grYearsView(*m_controller).stageName; }));
    col->addSpacing(4);
    col->add(new BioPanelTitle(t("ЗУДЫН ХОРОГДОЛ"), 12.0, 2));
    col->addSpacing(2);

    // One place for each zud winter of the series, filled in when its year is run; "–" stands in
    // the first until then. Their heights never change, so a new entry lays nothing out.
    auto* list = new ui::Column;
    list->setCrossAlign(ui::CrossAlign::Stretch);
    list->setSpacing(2);
    const double line = textSize(10) * 1.3;
    for (int slot = 0; slot < grZudSlots(c); ++slot) {
        const auto entry = [this, slot]() -> std::optional<GrZudEntry> {
            const GrYearsView now = grYearsView(*m_controller);
            if (slot < int(now.zudEntries.size()))
                return now.zudEntries[size_t(slot)];
            return std::nullopt;
        };
        auto* year = label({}, {}, 10, 900, AppColors::ink);
        auto* loss = label({}, {}, 10, 700, AppColors::ink);
        auto* box = new ui::Column;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->add(bioSized(year, -1, line));
        box->add(bioSized(loss, -1, line));
        const auto renew = [year, loss, box, entry, slot] {
            const std::optional<GrZudEntry> e = entry();
            const QStringList parts = e ? e->text.split(QLatin1Char('\n')) : QStringList();
            const QString top = e ? parts.value(0) : slot == 0 ? QStringLiteral("–") : QString();
            const QString key = e ? QStringLiteral("gr-zud-%1").arg(e->year)
                                  : slot == 0 ? QStringLiteral("gr-zud-none") : QStringLiteral("gr-zud-slot");
            if (year->text() != top)
                year->setText(top);
            const QString bottom = parts.value(1);
            if (loss->text() != bottom)
                loss->setText(bottom);
            if (box->objectName() != key)
                box->setObjectName(key);
        };
        renew();
        keepRenewed(box, renew);
        list->add(box);
    }
    list->addFlex(spacer(), 1);
    col->addFlex(bioBoxed(list, bioColour(kSand), bioColour(AppColors::ink, 0.2), 1, 8, QMarginsF(4, 3, 4, 3)), 1);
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
                        QStringLiteral("gr-years-herd-slider"), "Эхний сүрэг"));
    col->addSpacing(5);
    std::vector<QGraphicsWidget*> policies;
    for (GrHerdPolicy p : {GrHerdPolicy::grow, GrHerdPolicy::keep, GrHerdPolicy::reduce})
        policies.push_back(seg(grPolicyName(p), c.decision().policy == p,
                               act([this, p] { m_controller->setPolicy(p); }),
                               QStringLiteral("gr-policy-%1").arg(int(p))));
    col->add(segRow(t("СҮРЭГ ЖИЛ БҮР"), policies));
    std::vector<QGraphicsWidget*> plans;
    for (GrPlan p : {GrPlan::all, GrPlan::rotate, GrPlan::rest})
        plans.push_back(seg(grPlanName(p, true), c.decision().plan == p, act([this, p] { m_controller->setPlan(p); }),
                            QStringLiteral("gr-plan-%1").arg(int(p))));
    col->add(segRow(t("БЭЛЧЭЭР"), plans));
    col->add(new BioPanelTitle(t("ГАН ЖИЛД"), 12.0));
    col->addSpacing(2);
    const bool otor = c.decision().otorInDrought;
    col->add(bioSized(seg(otor ? t("Отор хийх ✓") : t("Отор хийх"), otor,
                          act([this] { m_controller->toggleOtor(); }), QStringLiteral("gr-otor")),
                      -1, compact() ? 34 : 28));
    col->addSpacing(4);
    col->addFlex(note("Он жилүүд — загварын жишээ, хүн бүрт ижил. Мал = хонь, ямаа (40%)."), 1);
    col->addSpacing(3);
    auto* buttons = new ui::Row;
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->setSpacing(4);
    // The two share the row by their longest words, so that a long one («Recommencer» beside
    // «Années 2») stands whole in the zoomed text; neither takes less than two fifths.
    const QString restart = t("Дахин эхлэх");
    const QString series = grTextArgs("Он жилүүд {0}", {QString::number(c.seriesIndex() + 1)});
    const auto longestWord = [](const QString& text) {
        qsizetype most = 1;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            most = std::max(most, word.size());
        return double(most);
    };
    const int restartShare = int(std::clamp(
        std::round(100 * longestWord(restart) / (longestWord(restart) + longestWord(series))), 40.0, 60.0));
    buttons->addFlex(seg(restart, false, act([this] { m_controller->restartRun(); }), QStringLiteral("gr-restart")),
                     restartShare);
    buttons->addFlex(seg(series, false, act([this] { m_controller->otherSeries(); }), QStringLiteral("gr-series")),
                     100 - restartShare);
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
    col->add(new BioPanelTitle(
        grTextCount("{0} ЖИЛИЙН ДАРАА · {1} МАЛ", c.rotHerd(),
                    {QString::number(kGrRotationYears), QString::number(c.rotHerd())}),
        12.0, 2));
    col->addSpacing(2);
    col->add(rotationTable());
    col->addSpacing(4);
    col->addFlex(note("Ердийн хур, ижил сүрэг — зөвхөн төлөвлөгөө өөр. Мөр дээр дарж тайлбарыг үз."), 1);
    return col;
}

// The plans run with the herd now chosen, one entry each with the covers of both halves and the
// mean roots after the four years; an entry opens its reading.
QGraphicsWidget* BioGrazingSimulator::rotationTable()
{
    GrController& c = *m_controller;
    const double size = textSize(10.5);
    const double least = minSize(9.7);
    const double inset = compact() ? 1 : 4;
    // In this narrow card four columns leave a percentage no room at double zoom: each line
    // gives the plan its own row and the two covers and the roots a third of the width under it.
    const auto cells = [&](const std::array<QString, 4>& texts, const QString& keyTail, int weight, quint32 colour) {
        static const char* const heads[] = {"gr-row-name-", "gr-row-a-", "gr-row-b-", "gr-row-r-"};
        const bool head = keyTail.isEmpty();
        const auto cell = [&](std::size_t i) {
            // A head is one word: it shrinks rather than breaks.
            auto* text = bioFitText(texts[i], size, weight, colour, i == 0 && !head ? 2 : 1,
                                    head && !compact() ? kLeastText : least,
                                    i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (i == 0)
                text->setWholeWords(true);
            if (!head)
                text->setObjectName(QString::fromLatin1(heads[i]) + keyTail);
            auto* box = new ui::Column;
            box->setCrossAlign(ui::CrossAlign::Stretch);
            box->setPadding(QMarginsF(inset, i == 0 ? 3 : 0, inset, i == 0 ? 1 : 3));
            box->add(text);
            return box;
        };
        auto* line = new ui::Column;
        line->setCrossAlign(ui::CrossAlign::Stretch);
        line->add(cell(0));
        auto* values = new ui::Row;
        values->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = 1; i < texts.size(); ++i)
            values->addFlex(cell(i), 1);
        line->add(values);
        return line;
    };
    auto* table = new ui::Column;
    table->setCrossAlign(ui::CrossAlign::Stretch);
    table->add(bioBoxed(cells({t("Төлөвлөгөө"), t("А"), t("Б"), t("Үндэс")}, {}, 900, kMuted), bioColour(kSand),
                        bioColour(kSand), 0, 0, QMarginsF()));
    const std::vector<GrRotationRow> rows = grRotationTableRows(c);
    if (rows.empty()) {
        auto* empty = label(grTextCount("Хоосон — төлөвлөгөө сонгоод «{0}\u00a0жил явуулах».",
                                        kGrRotationYears, {QString::number(kGrRotationYears)}),
                            QStringLiteral("gr-rot-empty"), 10.5, 700, kMuted, 3);
        auto* box = new ui::Column;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->setPadding(QMarginsF(5, 5, 5, 5));
        box->add(empty);
        table->add(box);
    }
    for (const GrRotationRow& row : rows) {
        const QString name = grPlanKey(row.plan);
        const bool mine = row.plan == c.rotPlan();
        auto* line = cells({grPlanName(row.plan), grPct(row.pasture->halfA.cover), grPct(row.pasture->halfB.cover),
                            grPct(row.pasture->meanRoots())},
                           name, mine ? 900 : 600, AppColors::ink);
        auto* rule = new ui::Column;
        rule->setCrossAlign(ui::CrossAlign::Stretch);
        rule->add(bioSized(bioBoxed(spacer(), bioColour(AppColors::ink, 0.2), Qt::transparent, 0, 0, QMarginsF()),
                           -1, 1.2));
        rule->add(line);
        table->add(new BioReadableTap(
            [row] {
                SimReadableContent page;
                page.heading = grTextCount("{0} ЖИЛИЙН ДАРАА", kGrRotationYears,
                                           {QString::number(kGrRotationYears)});
                page.paragraphs = {grRowText(row)};
                return page;
            },
            rule, QStringLiteral("gr-row-") + name));
    }
    auto* box = bioBoxed(table, bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, 10,
                         QMarginsF(1.6, 1.6, 1.6, 1.6));
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(box, QStringLiteral("gr-rot-table"));
}

void BioGrazingSimulator::built()
{
    m_panelScroll.restore();
}

QGraphicsWidget* BioGrazingSimulator::panel()
{
    switch (m_controller->mode()) {
    case GrMode::oneYear:
        // The large text's segments may take two rows each: the compact panels scroll.
        return compact() ? m_panelScroll.wrap(onePanel(), QStringLiteral("gr-panel-scroll")) : onePanel();
    case GrMode::years:
        return compact() ? m_panelScroll.wrap(yearsPanel(), QStringLiteral("gr-panel-scroll")) : yearsPanel();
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
        // A tick once the mode has its whole result; the rotation mode always informs.
        const bool whole = (c.mode() == GrMode::oneYear && c.oneDone())
                           || (c.mode() == GrMode::years && c.run().finished());
        row->add(whole ? kitIcon(KitIcon::checkCircle, 18, kGreen) : kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(6);
        const auto info = [this] { return grInfoText(*m_controller); };
        // At no less than 9 px at the small window: a hint longer than three lines there is cut
        // at a word and reads whole on its page.
        auto* text = simBarText(info(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3,
                                minSize(8.5), 3, QStringLiteral("gr-info"));
        row->addFlex(text, 1);
        row->addSpacing(4);
        row->add(new SimReadableIcon(26));
        left = new BioReadableTap(
            [this] {
                SimReadableContent page;
                page.heading = t("ЯВЦ");
                page.paragraphs = {grInfoText(*m_controller)};
                return page;
            },
            row, QStringLiteral("gr-hint-open"));
        keepRenewed(text, [text, info] {
                               const QString now = info();
                               if (text->fullText() != now)
                                   text->setTextInPlace(now);
                           });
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
