#include "app/features/simulators/sims/selection/view/sl_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/selection/model/sl_texts.h"
#include "app/features/simulators/sims/selection/view/sl_chart_painters.h"
#include "app/features/simulators/sims/selection/view/sl_dish_painter.h"
#include "app/features/simulators/sims/selection/view/sl_goat_painter.h"
#include "app/features/simulators/sims/selection/view/sl_stage_view.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace selection;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kHerdGround = 0xFFEAF1DC;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBrown = 0xFFC0703A;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kDarkMoth = 0xFF3E3A39;
constexpr quint32 kPaleMoth = 0xFFEDE8DA;
constexpr quint32 kDrugDay = 0xFFFFE08A;
// A picked goat's tile: orange at 24 % over white; an unpicked one: white at 75 % over the
// pasture green.
constexpr quint32 kPickedTile = 0xFFFBDACC;
constexpr quint32 kFreeTile = 0xFFFAFBF6;
constexpr quint32 kFaint = 0xFFCFC6B8;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QString sayArgs(const char* text, const QStringList& args)
{
    return bioTextArgs(QString::fromUtf8(text), args);
}

QString whole(double value)
{
    return QString::number(std::lround(value));
}

// A small square of colour with an ink edge (a legend's or a count's swatch).
class SlSwatchPainter final : public ui::Painter {
public:
    SlSwatchPainter(quint32 colour, bool round)
        : m_colour(colour)
        , m_round(round)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double side = std::min(size.width(), size.height()) - 1;
        const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1));
        p.setBrush(QColor::fromRgba(m_colour));
        if (m_round)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, 2, 2);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& was = static_cast<const SlSwatchPainter&>(old);
        return was.m_colour != m_colour || was.m_round != m_round;
    }

private:
    quint32 m_colour;
    bool m_round;
};

// The hunt's time bar: the time left as a yellow share of a rounded track.
class SlTimeBarPainter final : public ui::Painter {
public:
    explicit SlTimeBarPainter(double share)
        : m_share(std::clamp(share, 0.0, 1.0))
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const QRectF track(0.5, 0.5, size.width() - 1, size.height() - 1);
        const double r = track.height() / 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(track, r, r);
        if (m_share <= 0)
            return;
        QRectF fill = track;
        fill.setWidth(std::max(track.height(), track.width() * m_share));
        p.setBrush(QColor::fromRgba(kYellow));
        p.drawRoundedRect(fill, r, r);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const SlTimeBarPainter&>(old).m_share != m_share;
    }

private:
    double m_share;
};

// The course's fourteen days, the drug days shaded and today's cell edged heavier.
class SlDayStripPainter final : public ui::Painter {
public:
    SlDayStripPainter(SlCourse course, int day, bool numbers, double fontSize)
        : m_course(course)
        , m_day(day)
        , m_numbers(numbers)
        , m_fontSize(fontSize)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double gap = 2;
        const double cell = (size.width() - gap * (kSlCourseDays - 1)) / kSlCourseDays;
        if (cell <= 0 || size.height() <= 0)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        QFont font = p.font();
        font.setPixelSize(std::max(6, int(std::lround(m_fontSize))));
        font.setBold(true);
        p.setFont(font);
        for (int d = 1; d <= kSlCourseDays; ++d) {
            const QRectF box((d - 1) * (cell + gap) + 0.5, 0.5, cell - 1, size.height() - 1);
            const bool drug = d <= slDrugDays(m_course);
            const bool today = d == m_day;
            p.setPen(QPen(QColor::fromRgba(today ? AppColors::ink : kFaint), today ? 2 : 1));
            p.setBrush(QColor::fromRgba(drug ? kDrugDay : AppColors::white));
            p.drawRoundedRect(box, 3, 3);
            if (m_numbers) {
                p.setPen(QColor::fromRgba(AppColors::ink));
                p.drawText(box, Qt::AlignCenter, QString::number(d));
            }
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& was = static_cast<const SlDayStripPainter&>(old);
        return was.m_course != m_course || was.m_day != m_day || was.m_numbers != m_numbers ||
               was.m_fontSize != m_fontSize;
    }

private:
    SlCourse m_course;
    int m_day;
    bool m_numbers;
    double m_fontSize;
};

// The moths drawn on a trunk of that size: as many as the population holds at most.
double mothSpanFor(const SlMothPop& pop, QSizeF size)
{
    return slMothSpan(size, std::max(pop.size, int(pop.moths.size())));
}

}  // namespace

BioSelectionSimulator::BioSelectionSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                             QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         "Шалгарлын лаб", TextSizes{.compact = 12, .atLeast = true, .leastCompact = 11},
                         parent)
{
    setObjectName(QStringLiteral("bio-selection"));
    connect(m_controller.get(), &SlController::repainted, this, [this] { repaintMoving(); });
    setEntryTitle(m_record.title);
    startFrame();
}

void BioSelectionSimulator::repaintMoving()
{
    const SlController& c = *m_controller;
    // The trunk and the dish read their populations as they paint; the trunk is handed the
    // fade and the bark anew when they move on.
    if (m_trunk) {
        const auto* shown = dynamic_cast<const SlTrunkPainter*>(m_trunk->painter().get());
        if (!shown || shown->fade() != c.fade() || shown->bark() != c.pop().bark)
            m_trunk->setPainter(std::make_shared<SlTrunkPainter>(c.pop(), c.pop().bark, c.fade()));
    }
    m_frames.notify();
    if (m_timeBar)
        m_timeBar->setPainter(std::make_shared<SlTimeBarPainter>(c.huntLeft() / kSlHuntSeconds));
}

QString BioSelectionSimulator::layoutKey() const
{
    const SlController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),         QString::number(int(c.mode())),
                      QString::number(tasks.tasksOn()),   QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),  QString::number(tasks.allDone())};
    switch (c.mode()) {
    case SlMode::moth: {
        const SlMothPop& pop = c.pop();
        parts << QString::number(c.learnerHunts()) << QString::number(c.hunting())
              << QString::number(c.canRunGens()) << QString::number(int(pop.bark))
              << QString::number(int(pop.start)) << QString::number(pop.size)
              << QString::number(pop.birds) << QString::number(pop.mutation)
              << QString::number(pop.seed) << QString::number(pop.generation())
              << QString::number(int(pop.moths.size())) << QString::number(pop.darkCount());
        break;
    }
    case SlMode::antibiotic: {
        const SlDish& dish = c.dish();
        // A new day renews the day, the counts and the charts in place; the verdict, the
        // buttons and a new patient lay the stage out again.
        parts << QString::number(int(dish.course)) << QString::number(dish.few)
              << QString::number(dish.seed) << QString::number(dish.reinfections)
              << QString::number(dish.over()) << QString::number(c.canStepDay())
              << QString::number(c.canReinfect());
        break;
    }
    case SlMode::breeding: {
        const SlHerd& herd = c.herd();
        QString picked;
        for (int i : herd.picked)
            picked += QString::number(i, 16);
        parts << QString::number(herd.uniform) << QString::number(herd.seed)
              << QString::number(herd.generation()) << picked;
        break;
    }
    }
    bioAddTaskStripKey(parts, tasks);
    if (successOnStage())
        parts << tasks.successText();
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioSelectionSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return bioModeHeader({slModeName(SlMode::moth), slModeName(SlMode::antibiotic),
                          slModeName(SlMode::breeding)},
                         int(m_controller->mode()),
                         [this](int i) { m_controller->setMode(SlMode(i)); }, tasks.toggleText(),
                         tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("sl"), 6);
}

QGraphicsWidget* BioSelectionSimulator::body()
{
    clearLive();
    const SlMode mode = m_controller->mode();
    auto* stageRow = new ui::Row;
    stageRow->setCrossAlign(ui::CrossAlign::Stretch);
    int stageShare = 55, chartShare = 45;
    switch (mode) {
    case SlMode::breeding:
        // Compact goat tiles are only as wide as a tag's longest word ("weiblich", "ургаачы").
        stageShare = compact() ? 62 : 55;
        chartShare = 100 - stageShare;
        stageRow->addFlex(stageFrame(herdStage(), kHerdGround), stageShare);
        stageRow->addSpacing(6);
        stageRow->addFlex(herdChart(), chartShare);
        break;
    case SlMode::antibiotic:
        // The dish's counts stand in the band under the dish: the badge stands above them, and
        // above their second line when they take two.
        stageRow->addFlex(stageFrame(dishStage(), AppColors::white,
                                     [this](double width) {
                                         const double counts =
                                             m_dishCounts ? ui::LayoutBox::measure(m_dishCounts, {width - 8, -1}).height() + 2
                                                          : 0;
                                         return std::max(dishFoot(), counts) + 2;
                                     }),
                          50);
        stageRow->addSpacing(6);
        stageRow->addFlex(dishChart(), 50);
        break;
    case SlMode::moth:
        stageRow->addFlex(stageFrame(mothStage(), std::nullopt), stageShare);
        stageRow->addSpacing(6);
        stageRow->addFlex(mothChart(), chartShare);
        break;
    }
    QGraphicsWidget* body = taskStageBody({.prefix = QStringLiteral("sl"),
                                           .stage = stageRow,
                                           .bar = bottomBar(),
                                           .controls = controls(),
                                           .barShare = 0.14,
                                           .leastBar = 44,
                                           .columnShare = 64,
                                           .cardShare = 30,
                                           .compactColumnShare = 62,
                                           .compactCardShare = 32},
                                          m_controller->tasks().tasksOn());
    renewLive();
    return body;
}

// ---- Shared parts ----

QGraphicsWidget* BioSelectionSimulator::seg(const QString& label, bool selected,
                                            std::function<void()> onTap, const QString& key,
                                            double fontSize)
{
    return new BioButton(BioButton::choice(label, selected, std::move(onTap), key,
                                           compact() ? std::max(12.0, fontSize) : fontSize));
}

QGraphicsWidget* BioSelectionSimulator::segRow(std::vector<QGraphicsWidget*> segments, bool tall)
{
    auto* grid = new BioSegmentRows({std::move(segments)}, tall ? 32 : 28);
    grid->setKeepsWordsWhole(true);
    grid->setOneLineHeight(compact() ? 26 : 24);
    return grid;
}

QGraphicsWidget* BioSelectionSimulator::caption(const QString& text, int lines)
{
    FitText* fit = bioFitText(text, textSize(9.5), 700, kMuted, lines, minSize(7),
                              Qt::AlignLeft | Qt::AlignTop);
    fit->setWholeWords(true);
    return fit;
}

QGraphicsWidget* BioSelectionSimulator::cardButton(const QString& label, std::function<void()> onTap,
                                                   const QString& key, double fontSize,
                                                   double height)
{
    return bioSized(new BioButton({.label = label,
                                   .onTap = std::move(onTap),
                                   .fontSize = textSize(fontSize),
                                   .maxLines = 2,
                                   .key = key,
                                   .wholeWords = true}),
                    -1, height);
}

QGraphicsWidget* BioSelectionSimulator::swatchLabel(quint32 colour, const QString& text,
                                                    const QString& key, bool round)
{
    return new BioButton({.label = text,
                          .figure = std::make_shared<SlSwatchPainter>(colour, round),
                          .figureSize = 10,
                          .fontSize = textSize(10.5),
                          .maxLines = 1,
                          .key = key,
                          .wholeWords = true,
                          .settled = true});
}

// ---- Stages ----

bool BioSelectionSimulator::successOnStage() const
{
    const BioTaskCycle& tasks = m_controller->tasks();
    const std::optional<SlTask> task = m_controller->currentTask();
    return tasks.tasksOn() && tasks.taskDone() && !tasks.allDone() && task &&
           slTaskMode(*task) == m_controller->mode();
}

QGraphicsWidget* BioSelectionSimulator::stageFrame(QGraphicsWidget* stage,
                                                   std::optional<quint32> background,
                                                   std::function<double(double width)> footClear)
{
    // The met task's success stands on the stage it was met on; once all are done, on every stage.
    QGraphicsWidget* badge = successOnStage() || m_controller->tasks().allDone()
                                 ? bioStageTaskBadge(m_controller->tasks(), textSize(12),
                                                     textSize(11.5))
                                 : nullptr;
    if (badge) {
        auto* stack = new ui::PositionedStack;
        stack->add(stage);
        const double side = compact() ? 6 : 10;
        stack->addPlaced(badge, [badge, side, footClear](QSizeF size) {
            const double clear = footClear ? footClear(size.width()) : 0;
            return bioStageTaskBadgePlace(badge, size, side, std::max(side, clear));
        });
        stage = stack;
    }
    auto* card = new BioCard(stage, QMarginsF(3, 3, 3, 3), background);
    card->setObjectName(QStringLiteral("sl-stage"));
    return card;
}

QGraphicsWidget* BioSelectionSimulator::herdStage()
{
    const SlHerd& herd = m_controller->herd();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(bioKeyed(new BioChip(sayArgs("{0}-р үе · сүрэг {1}",
                                              {QString::number(herd.generation()),
                                               QString::number(kSlGoats)}),
                                      true),
                          QStringLiteral("sl-herd-gen")),
                 3);
    top->addSpacing(4);
    top->addFlex(new BioChip(say("ноолуур, г")), 2);
    col->add(top);
    col->addSpacing(4);
    for (int row = 0; row < 4; ++row) {
        if (row > 0)
            col->addSpacing(4);
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Stretch);
        for (int j = 0; j < 4; ++j) {
            if (j > 0)
                line->addSpacing(4);
            line->addFlex(goatTile(row * 4 + j), 1);
        }
        col->addFlex(line, 1);
    }
    return col;
}

QGraphicsWidget* BioSelectionSimulator::goatTile(int index)
{
    const SlHerd& herd = m_controller->herd();
    const SlGoat& goat = herd.goats[size_t(index)];
    const bool picked = herd.isPicked(index);
    // A tag that shrinks its word rather than cut it in a narrow tile.
    const quint32 tagColour = goat.isBuck ? kBlue : kBrown;
    // A compact tile is about 44 wide: there the tag's word ("аналық", "weiblich") may go a
    // little under the compact floor rather than run over the next tile.
    auto* tagText = bioFitText(goat.isBuck ? say("ухна") : say("эм"), textSize(9.5), 800,
                               AppColors::white, 1, compact() ? 8 : 6.5, Qt::AlignCenter);
    tagText->setObjectName(QStringLiteral("sl-goat-sex-%1").arg(index));
    // A flat tag: a card's border would take five of a compact tile's 35 inner units.
    auto* tag = simCard(tagText,
                        simBox(QColor::fromRgba(tagColour), QColor::fromRgba(tagColour), 0, 16),
                        compact() ? QMarginsF(1.5, 3, 1.5, 3) : QMarginsF(4.5, 3.5, 4.5, 3.5));
    auto* figure = bioPainterView(std::make_shared<SlGoatPainter>(goat.isBuck, !compact()),
                                  QStringLiteral("sl-goat-figure-%1").arg(index), {30, 24});
    auto* grams = bioFitText(sayArgs("{0} г", {QString::number(goat.grams())}), textSize(10), 800,
                             AppColors::ink, 1, minSize(7), Qt::AlignCenter);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The tag stands over the figure: at the left when compact, else at the right above a
    // figure drawn from the tile's left edge. It takes no more than the tile's width, so its
    // word shrinks inside it.
    auto* tagRow = new ui::Row;
    tagRow->setMainAlign(compact() ? ui::MainAlign::Start : ui::MainAlign::End);
    tagRow->addFlex(tag, 1, ui::FlexFit::Loose);
    col->add(tagRow);
    col->addFlex(figure, 1);
    col->add(grams);
    auto* card = new BioCard(col, QMarginsF(compact() ? 1 : 3, 2, compact() ? 1 : 3, 2),
                             picked ? kPickedTile : kFreeTile,
                             picked ? AppColors::ink : kFaint);
    return bioTappable(card, QStringLiteral("sl-goat-%1").arg(index),
                       [this, index] { m_controller->toggleGoat(index); });
}

double BioSelectionSimulator::dishFoot() const
{
    return compact() ? 48 : 26;
}

QGraphicsWidget* BioSelectionSimulator::dishStage()
{
    const SlDish& dish = m_controller->dish();
    auto* stack = new ui::PositionedStack;
    auto* view = slStageView(std::make_shared<SlDishPainter>(m_controller->dish()), &m_frames,
                             QStringLiteral("sl-dish"));
    const double bottom = dishFoot();
    stack->add(view, ui::Position{.left = 4, .top = 26, .right = 4, .bottom = bottom});

    const auto dayText = [this] {
        const SlDish& d = m_controller->dish();
        return sayArgs("{0}-р хоног · {1}",
                       {QString::number(d.day), d.drugOn(d.day) ? say("эмтэй") : say("эмгүй")});
    };
    auto* day = bioKeyed(new BioChip(dayText(), true), QStringLiteral("sl-day-chip"));
    keepRenewed(day, [day, dayText] { day->setLabel(dayText()); });
    if (dish.reinfections == 0) {
        stack->add(bioPassThrough(day), ui::Position{.left = 4, .top = 2, .maxWidth = -1});
    } else {
        auto* patient = bioKeyed(new BioChip(say("Шинэ өвчтөн: өмнөх хүний бактери"), true),
                                 QStringLiteral("sl-new-patient"));
        stack->add(bioPassThrough(patient), ui::Position{.left = 4, .top = 2});
        stack->add(bioPassThrough(day), ui::Position{.top = 28, .right = 4});
    }

    const auto susText = [this] {
        return sayArgs("Мэдрэг {0}", {QString::number(m_controller->dish().susceptible())});
    };
    const auto resText = [this] {
        return sayArgs("Тэсвэртэй {0}", {QString::number(m_controller->dish().resistant())});
    };
    auto* sus = swatchLabel(kBlue, susText(), QStringLiteral("sl-sus"), true);
    auto* res = swatchLabel(kRed, resText(), QStringLiteral("sl-res"), true);
    keepRenewed(sus, [sus, susText] { static_cast<BioButton*>(sus)->setLabel(susText()); });
    keepRenewed(res, [res, resText] { static_cast<BioButton*>(res)->setLabel(resText()); });
    QGraphicsWidget* counts = nullptr;
    if (compact()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Start);
        col->add(sus);
        col->addSpacing(2);
        col->add(res);
        counts = col;
    } else {
        // Side by side, the second under the first when the dish is narrow.
        auto* flow = new ui::Flow;
        flow->setSpacing(6);
        flow->setRunSpacing(2);
        flow->add(sus);
        flow->add(res);
        counts = flow;
    }
    m_dishCounts = counts;
    stack->add(bioPassThrough(counts), ui::Position{.left = 4, .right = 4, .bottom = 2});

    if (dish.over()) {
        auto* verdict = bioKeyed(new BioBadge(slDishVerdict(dish), dish.cured() ? kGreen : kRed,
                                              textSize(11), 2),
                                 QStringLiteral("sl-verdict"));
        stack->add(bioPassThrough(verdict), ui::Position{.left = 16, .top = 54, .right = 16});
    }
    return stack;
}

QGraphicsWidget* BioSelectionSimulator::mothStage()
{
    const SlController& c = *m_controller;
    const SlMothPop& pop = c.pop();
    auto* stack = new ui::PositionedStack;
    auto* view = slStageView(std::make_shared<SlTrunkPainter>(pop, pop.bark, c.fade()), &m_frames,
                             QStringLiteral("sl-trunk"));
    m_trunk = view;
    stack->add(view);
    // Taps come down on the trunk at once: a moth is caught where the finger lands.
    auto* area = new ui::PointerArea;
    area->setObjectName(QStringLiteral("sl-stage"));
    area->setOnDown([this, area](const ui::PointerEvent& e) {
        const QSizeF size = area->size();
        m_controller->tapStage(e.local, size, mothSpanFor(m_controller->pop(), size));
    });
    stack->add(area);

    auto* place = bioKeyed(new BioChip(sayArgs("{0} · {1}-р үе", {slBarkName(pop.bark),
                                                                  QString::number(pop.generation())}),
                                       true),
                           QStringLiteral("sl-gen"));
    const qint64 alive = qint64(pop.moths.size());
    auto* count = bioKeyed(
        new BioChip(bioTextCount(QString::fromUtf8("{0} эрвээхэй"), alive, {QString::number(alive)})),
        QStringLiteral("sl-count"));
    // The two chips stand side by side and wrap onto a second line when the trunk is narrow.
    auto* chips = new ui::Flow;
    chips->setSpacing(4);
    chips->setRunSpacing(4);
    chips->add(place);
    chips->add(count);
    stack->add(bioPassThrough(chips), ui::Position{.left = 4, .top = 4, .right = 4});

    if (c.hunting()) {
        auto* bottom = new ui::Column;
        bottom->setCrossAlign(ui::CrossAlign::Stretch);
        auto* bar = picture([this]() -> ui::PainterPtr {
            return std::make_shared<SlTimeBarPainter>(m_controller->huntLeft() / kSlHuntSeconds);
        },
                            QStringLiteral("sl-hunt-bar"));
        m_timeBar = bar;
        bottom->add(bioSized(bar, -1, 8));
        bottom->addSpacing(3);
        const auto status = [this] {
            const SlController& k = *m_controller;
            return sayArgs("{0} с · барьсан {1}/{2}",
                           {QString::number(k.flow().huntSecondsShown()),
                            QString::number(k.pop().caughtCount()),
                            QString::number(k.pop().catchCap())});
        };
        auto* chip = bioKeyed(new BioChip(status(), true, AppColors::ink, kYellow),
                              QStringLiteral("sl-hunt-status"));
        keepRenewed(chip, [chip, status] { chip->setLabel(status()); });
        auto* chipRow = new ui::Row;
        chipRow->add(chip);
        chipRow->addStretch();
        bottom->add(chipRow);
        stack->add(bioPassThrough(bottom), ui::Position{.left = 6, .right = 6, .bottom = 6});
    } else if (pop.extinct()) {
        auto* badge = bioKeyed(new BioBadge(say("Популяц устлаа"), kRed, textSize(12)),
                               QStringLiteral("sl-extinct"));
        stack->add(bioPassThrough(badge), ui::Position{.top = 60, .align = Qt::AlignHCenter});
    }
    return stack;
}

// ---- Charts ----

QGraphicsWidget* BioSelectionSimulator::chartCard(const QString& title,
                                                  std::vector<QGraphicsWidget*> children,
                                                  int chartAt)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(title, std::nullopt, 2));
    for (int i = 0; i < int(children.size()); ++i) {
        col->addSpacing(4);
        if (i == chartAt)
            col->addFlex(children[size_t(i)], 1);
        else
            col->add(children[size_t(i)]);
    }
    return new BioCard(col, QMarginsF(7, 7, 7, 7), AppColors::white);
}

QGraphicsWidget* BioSelectionSimulator::herdChart()
{
    const SlHerd& herd = m_controller->herd();
    const QString mean = whole(herd.mean());
    const QString start = whole(herd.history.empty() ? herd.mean() : herd.history.front().mean);
    QGraphicsWidget* line = nullptr;
    if (compact()) {
        // A number keeps its unit and the word before it; the start's line may break before
        // that word where it is long ("(na / początku 256 g)").
        const auto unbroken = [](QString text, const QString& number) {
            const qsizetype at = text.indexOf(number);
            if (at < 0)
                return text;
            const qsizetype after = at + number.size();
            if (after < text.size() && text[after] == u' ')
                text[after] = QChar(0x00A0);
            if (at > 0 && text[at - 1] == u' ')
                text[at - 1] = QChar(0x00A0);
            return text;
        };
        const QString text = unbroken(sayArgs("Дундаж {0} г", {mean}), mean).replace(u' ', QChar(0x00A0)) +
                             u'\n' + unbroken(sayArgs("(эхэнд {1} г)", {QString(), start}), start);
        line = bioFitText(text, textSize(11), 800, AppColors::ink, 3, minSize(8));
    } else {
        line = bioFitText(sayArgs("Дундаж {0} г (эхэнд {1} г)", {mean, start}), textSize(11), 800,
                          AppColors::ink, 1, minSize(7.5));
    }
    line->setObjectName(QStringLiteral("sl-herd-mean"));
    const double labels = compact() ? 12 : 9.5;
    auto* chart = picture([this, labels]() -> ui::PainterPtr {
        return std::make_shared<SlHerdChartPainter>(m_controller->herd().history, labels);
    },
                          QStringLiteral("sl-herd-chart"));
    return chartCard(say("СҮРГИЙН ДУНДАЖ НООЛУУР, Г"),
                     {line, chart, caption(say("Цэг — дундаж; бүдэг зураас — сүргийн хамгийн бага, их"), 5)},
                     1);
}

QGraphicsWidget* BioSelectionSimulator::dishChart()
{
    const double labels = compact() ? 12 : 9.5;
    auto* chart = picture([this, labels]() -> ui::PainterPtr {
        return std::make_shared<SlDishChartPainter>(m_controller->dish(), labels);
    },
                          QStringLiteral("sl-dish-chart"));
    const auto stripPainter = [this] {
        const SlDish& d = m_controller->dish();
        // The day numbers at 9, which the small window draws a little larger still.
        return std::make_shared<SlDayStripPainter>(d.course, d.day, !compact(), textSize(9));
    };
    auto* strip = bioPainterView(stripPainter(), QStringLiteral("sl-day-strip"), {140, 16});
    keepRenewed(strip, [strip, stripPainter] { strip->setPainter(stripPainter()); });
    return chartCard(say("БАКТЕРИЙН ТОО, %"), {chart, bioSized(strip, -1, compact() ? 12 : 16)}, 0);
}

QGraphicsWidget* BioSelectionSimulator::mothChart()
{
    const SlMothPop& pop = m_controller->pop();
    auto* dark = swatchLabel(kDarkMoth, sayArgs("Бараан {0}%", {whole(pop.darkShare() * 100)}),
                             QStringLiteral("sl-dark-share"), false);
    auto* light = swatchLabel(kPaleMoth, sayArgs("Цайвар {0}%", {whole(pop.lightShare() * 100)}),
                              QStringLiteral("sl-light-share"), false);
    QGraphicsWidget* legends = nullptr;
    if (compact()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Start);
        col->add(dark);
        col->addSpacing(2);
        col->add(light);
        legends = col;
    } else {
        // The two share the card's width, so a long word shrinks rather than run past it.
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(dark, 1);
        row->addSpacing(4);
        row->addFlex(light, 1);
        legends = row;
    }
    const double labels = compact() ? 12 : 9.5;
    auto* chart = picture([this, labels]() -> ui::PainterPtr {
        return std::make_shared<SlShareChartPainter>(m_controller->pop().history, labels);
    },
                          QStringLiteral("sl-chart"));
    // A compact caption keeps its size: there the note may take a sixth line ("descendants ;"
    // stays whole in French) from the chart.
    return chartCard(say("ҮЕ БҮРИЙН ЭЗЛЭХ ХУВЬ"),
                     {legends, chart,
                      caption(say("Хэлбэр эцэг эхээс төлд дамжина; мутац орчноос үл хамааран "
                                  "санамсаргүй гарна."),
                              6)},
                     1);
}

// ---- Controls ----

QGraphicsWidget* BioSelectionSimulator::controls()
{
    switch (m_controller->mode()) {
    case SlMode::breeding:
        return herdControls();
    case SlMode::antibiotic:
        return dishControls();
    case SlMode::moth:
        break;
    }
    return mothControls();
}

QGraphicsWidget* BioSelectionSimulator::herdControls()
{
    const SlHerd& herd = m_controller->herd();
    const bool tall = !compact();
    const double gap = compact() ? 3 : 5;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(say("СҮРЭГ"), 12));
    col->addSpacing(gap);
    col->add(segRow({seg(say("Олон янз"), !herd.uniform, [this] { m_controller->setUniform(false); },
                         QStringLiteral("sl-herd-mixed"), 10.5),
                     seg(say("Удамшил ижил"), herd.uniform, [this] { m_controller->setUniform(true); },
                         QStringLiteral("sl-herd-uniform"), 10.5)},
                    tall));
    col->addSpacing(gap);
    col->add(caption(say("Ноолуур = удамшил + бэлчээр. Бэлчээрээс болсон ялгаа төлд дамжихгүй."), 5));
    col->addSpacing(gap);
    col->add(new BioPanelTitle(say("СОНГОХ"), 12));
    col->addSpacing(gap);
    const double pick = compact() ? 12 : 11.5;
    col->add(cardButton(say("Ноолуур ихтэйг"), [this] { m_controller->pickBest(); },
                        QStringLiteral("sl-pick-best"), pick, tall ? 36 : 30));
    col->addSpacing(gap);
    col->add(cardButton(say("Санамсаргүй"), [this] { m_controller->pickRandom(); },
                        QStringLiteral("sl-pick-random"), pick, tall ? 36 : 30));
    col->addSpacing(gap);
    col->add(caption(say("Эсвэл ямаан дээр дарж өөрөө сонго."), 3));
    col->addStretch();
    col->addSpacing(gap);
    col->add(cardButton(say("Дахин эхлүүлэх"), [this] { m_controller->resetHerd(); },
                        QStringLiteral("sl-reset"), 12, tall ? 38 : 32));
    return col;
}

QGraphicsWidget* BioSelectionSimulator::dishControls()
{
    const SlController& c = *m_controller;
    const SlDish& dish = c.dish();
    const bool tall = !compact();
    const double gap = compact() ? 3 : 5;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(say("АНТИБИОТИК"), 12));
    col->addSpacing(gap);
    const auto course = [&](SlCourse k, const char* name) {
        return seg(slCourseName(k), dish.course == k, [this, k] { m_controller->setCourse(k); },
                   QStringLiteral("sl-course-%1").arg(QLatin1String(name)), 10.5);
    };
    col->add(segRow({course(SlCourse::full, "full"), course(SlCourse::early, "early"),
                     course(SlCourse::none, "none")},
                    tall));
    col->addSpacing(gap);
    col->add(caption(slCourseNote(dish.course), 5));
    col->addSpacing(gap);
    col->add(new BioPanelTitle(say("ЭМ УУХААС ӨМНӨ ТЭСВЭРТЭЙ"), std::nullopt, 2));
    col->addSpacing(gap);
    col->add(segRow({seg(say("Цөөн"), dish.few, [this] { m_controller->setFew(true); },
                         QStringLiteral("sl-res-few")),
                     seg(say("Байхгүй"), !dish.few, [this] { m_controller->setFew(false); },
                         QStringLiteral("sl-res-none"))},
                    tall));
    col->addSpacing(gap);
    col->add(caption(say("Тэсвэртэй цөөн бактери санамсаргүй мутацаар эмээс өмнө гарсан."), 5));
    col->addStretch();
    col->addSpacing(gap);
    col->add(cardButton(say("Энэ бактери өөр хүнд халдвал"),
                        c.canReinfect() ? std::function<void()>([this] { m_controller->reinfect(); })
                                        : std::function<void()>(),
                        QStringLiteral("sl-reinfect"), compact() ? 12 : 11, tall ? 44 : 38));
    col->addSpacing(gap);
    col->add(cardButton(say("Дахин эхлүүлэх"), [this] { m_controller->resetDish(); },
                        QStringLiteral("sl-reset"), 12, tall ? 38 : 32));
    return col;
}

QGraphicsWidget* BioSelectionSimulator::mothControls()
{
    const SlController& c = *m_controller;
    const SlMothPop& pop = c.pop();
    const bool tall = !compact();
    const double gap = compact() ? 3 : 4;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(say("АМЬДРАХ ОРЧИН"), 12));
    col->addSpacing(gap);
    const auto bark = [&](SlBark b, const char* name) {
        return seg(slBarkName(b), pop.bark == b, [this, b] { m_controller->setBark(b); },
                   QStringLiteral("sl-bark-%1").arg(QLatin1String(name)));
    };
    col->add(segRow({bark(SlBark::clean, "clean"), bark(SlBark::sooty, "sooty")}, false));
    col->addSpacing(gap);
    col->add(new BioPanelTitle(say("АНЧИН"), 12));
    col->addSpacing(gap);
    col->add(segRow({seg(say("Би"), c.learnerHunts(), [this] { m_controller->setLearnerHunts(true); },
                         QStringLiteral("sl-hunter-me")),
                     seg(say("Шувуу"), !c.learnerHunts(),
                         [this] { m_controller->setLearnerHunts(false); },
                         QStringLiteral("sl-hunter-bird"))},
                    false));
    col->addSpacing(gap);
    col->add(new BioPanelTitle(say("ЭХЛЭЛ"), 12));
    col->addSpacing(gap);
    const auto start = [&](SlMothStart s, const char* label, const char* name) {
        return seg(say(label), pop.start == s, [this, s] { m_controller->setStart(s); },
                   QStringLiteral("sl-start-%1").arg(QLatin1String(name)), 10);
    };
    col->add(segRow({start(SlMothStart::fewDark, "Цөөн бараан", "fewDark"),
                     start(SlMothStart::half, "Хагас хагас", "half"),
                     start(SlMothStart::allLight, "Бүгд цайвар", "allLight")},
                    tall));
    col->addSpacing(gap);
    const QString dash = QStringLiteral("—");
    auto* birds = new BioSlider(
        {.label = say("Шувууны тоо"),
         .valueText = c.learnerHunts() ? dash : QString::number(pop.birds),
         .value = double(pop.birds),
         .min = 0,
         .max = 3,
         .divisions = 3,
         .onChanged = c.learnerHunts()
                          ? std::function<void(double)>()
                          : std::function<void(double)>([this](double v) { m_controller->setBirds(v); }),
         .keyText = QStringLiteral("sl-birds"),
         .valueTexts = {dash, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("3")}});
    col->add(birds);
    col->addSpacing(gap);
    const auto mutationText = [](double rate) -> QString { return bioNum(rate * 100, 1) + u'%'; };
    auto* mutation = new BioSlider({.label = say("Мутац (төл бүрт)"),
                                    .valueText = mutationText(pop.mutation),
                                    .value = pop.mutation * 100,
                                    .min = 0,
                                    .max = 5,
                                    .divisions = 10,
                                    .onChanged = [this](double v) { m_controller->setMutationPercent(v); },
                                    .keyText = QStringLiteral("sl-mutation")});
    keepRenewed(mutation, [this, mutation, mutationText] {
        const double rate = m_controller->pop().mutation;
        mutation->setValue(rate * 100, mutationText(rate));
    });
    col->add(mutation);
    col->addSpacing(gap);
    auto* size = new BioSlider({.label = say("Популяц"),
                                .valueText = QString::number(pop.size),
                                .value = double(pop.size),
                                .min = 10,
                                .max = 60,
                                .divisions = 5,
                                .onChanged = [this](double v) { m_controller->setPopSize(v); },
                                .keyText = QStringLiteral("sl-pop")});
    keepRenewed(size, [this, size] {
        const int n = m_controller->pop().size;
        size->setValue(n, QString::number(n));
    });
    col->add(size);
    col->addStretch();
    col->addSpacing(gap);
    col->add(cardButton(say("Дахин эхлүүлэх"), [this] { m_controller->resetMoths(); },
                        QStringLiteral("sl-reset"), 12, tall ? 38 : 32));
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioSelectionSimulator::actions()
{
    const SlController& c = *m_controller;
    const auto button = [this](const QString& label, std::function<void()> onTap,
                               const QString& key, std::optional<KitIcon> icon = {}) {
        // The arrow stays on the line of its word.
        QString shown = label;
        shown.replace(QStringLiteral(" \u203A"), QStringLiteral("\u00A0\u203A"));
        return new BioButton({.label = shown,
                              .onTap = std::move(onTap),
                              .background = kYellow,
                              .icon = icon,
                              .fontSize = textSize(12.5),
                              // A long label ("start the hunt" in some languages) takes a second
                              // line of the tall button rather than shrinking past reading.
                              .maxLines = 2,
                              .key = key,
                              .wholeWords = true,
                              .leastSize = 7.5});
    };
    const auto when = [](bool on, std::function<void()> f) {
        return on ? std::move(f) : std::function<void()>();
    };
    const auto pair = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(a, 1);
        row->addSpacing(4);
        row->addFlex(b, 1);
        return row;
    };
    switch (c.mode()) {
    case SlMode::breeding:
        return button(say("Үржүүлэх ›"), when(c.canBreed(), [this] { m_controller->breed(); }),
                      QStringLiteral("sl-breed"));
    case SlMode::antibiotic:
        return pair(button(say("Хоног ›"), when(c.canStepDay(), [this] { m_controller->stepDay(); }),
                           QStringLiteral("sl-day")),
                    button(QStringLiteral("14 »"),
                           when(c.canStepDay(), [this] { m_controller->runDish(); }),
                           QStringLiteral("sl-day14")));
    case SlMode::moth:
        break;
    }
    if (c.learnerHunts()) {
        const bool hunting = c.hunting();
        return button(hunting ? say("Ан дуусгах") : say("Ан эхлүүлэх"),
                      when(c.canHunt(), [this] { m_controller->huntAction(); }),
                      QStringLiteral("sl-hunt"),
                      hunting ? KitIcon::stop : KitIcon::play);
    }
    return pair(button(say("1 үе ›"), when(c.canRunGens(), [this] { m_controller->runGens(1); }),
                       QStringLiteral("sl-gen1")),
                button(say("5 үе"), when(c.canRunGens(), [this] { m_controller->runGens(5); }),
                       QStringLiteral("sl-gen5"), KitIcon::fastForward));
}

QGraphicsWidget* BioSelectionSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("sl-hint");
    hint.text = [this] {
        const SlController& c = *m_controller;
        switch (c.mode()) {
        case SlMode::breeding:
            return slHerdHint(c.herd());
        case SlMode::antibiotic:
            return slDishHint(c.dish());
        case SlMode::moth:
            break;
        }
        return slMothHint(c.pop(), c.hunting(), c.learnerHunts());
    };
    // The hint ends with what to press next: it takes three lines before it shrinks, and a tap
    // opens it whole wherever it is still cut.
    hint.size = 11.5;
    hint.lines = 3;
    hint.page = [text = hint.text] { return simReadablePage({text()}); };
    hint.pageKey = QStringLiteral("sl-hint-open");
    const bool compactBar = compact();
    // The birds' two generation buttons name whole words ("5 Generationen") beside an icon: they
    // take a wider share of the bar than a single action does.
    const SlController& c = *m_controller;
    const bool generationPair = c.mode() == SlMode::moth && !c.learnerHunts();
    const double share = generationPair ? 0.55 : 0.4;
    const double widest = generationPair ? 260.0 : compactBar ? 144.0 : 136.0;
    return bioTaskBottomBar(m_controller->tasks(), compact(),
                            {.compactTextSize = 12,
                             .ownMessage = [this, hint] { return taskHintRow(hint); },
                             .nextFontSize = textSize(11),
                             .ownButton = [this] { return actions(); },
                             .buttonWidth = [share, widest](double width) {
                                 return std::min(width * share, widest);
                             },
                             .metOnStage = successOnStage()});
}

}  // namespace zirvel
