#include "app/features/simulators/sims/heart_circulation/view/hc_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_text.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_texts.h"
#include "app/features/simulators/sims/heart_circulation/view/hc_painters.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/text/text_box.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace heartcirc;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kWarn = 0xFFA34A12;
constexpr quint32 kBlue = 0xFF3F74BC;
constexpr quint32 kRed = 0xFFD9363A;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kOrange = 0xFFF0A02B;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kStage = 0xFFFFFDF8;
constexpr quint32 kTrack = 0xFFEFE6DA;

QString t(const char* text)
{
    return hcText(text);
}

QString tArgs(const char* text, const QStringList& args)
{
    return hcTextArgs(text, args);
}

QGraphicsWidget* spacer()
{
    return bioPassThrough(new QGraphicsWidget);
}

QString num(double v)
{
    return QString::number(int(std::lround(v)));
}

// How wide a text of the lab's labels is set on one line.
double lineWidth(const QString& text, double size, int weight)
{
    return ui::textBoxSize(text, AppText::body(size, {.height = 1.05, .weight = weight}).toUi()).width();
}

// How wide a text set on at most two lines (broken between words) needs to be.
double twoLineWidth(const QString& text, double size, int weight)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double best = lineWidth(text, size, weight);
    for (int at = 1; at < words.size(); ++at)
        best = std::min(best, std::max(lineWidth(words.mid(0, at).join(QLatin1Char(' ')), size, weight),
                                       lineWidth(words.mid(at).join(QLatin1Char(' ')), size, weight)));
    return best;
}


// A part at least `height` high that grows with what it holds (a label wrapped onto a second line).
QGraphicsWidget* atLeast(QGraphicsWidget* child, double height)
{
    auto* box = new ui::SizedBox(QSizeF(-1, -1), child);
    box->setMinSize(QSizeF(-1, height));
    return box;
}

// A filled share of a rounded track, in one colour.
class HcShareBar final : public ui::Painter {
public:
    HcShareBar(double share, QRgb colour)
        : m_share(std::clamp(share, 0.0, 1.0))
        , m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double h = std::min(9.0, size.height());
        const QRectF track(0, (size.height() - h) / 2, size.width(), h);
        p.setBrush(QColor::fromRgba(kTrack));
        p.drawRoundedRect(track, h / 2, h / 2);
        if (m_share > 0) {
            p.setBrush(QColor::fromRgba(m_colour));
            p.drawRoundedRect(QRectF(track.left(), track.top(), std::max(h, track.width() * m_share), h), h / 2, h / 2);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const HcShareBar*>(&old);
        return !o || o->m_share != m_share || o->m_colour != m_colour;
    }

private:
    double m_share;
    QRgb m_colour;
};

// The heart picture, answering taps on its chambers.
class HcHeartTap final : public QGraphicsWidget {
public:
    explicit HcHeartTap(std::function<void(QPointF, QSizeF)> onTap)
        : m_onTap(std::move(onTap))
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setObjectName(QStringLiteral("hc-heart"));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()))
            m_onTap(event->pos(), size());
    }

private:
    std::function<void(QPointF, QSizeF)> m_onTap;
};

}  // namespace

BioHeartCirculationSimulator::BioHeartCirculationSimulator(Simulator record, platform::app::RandomSource* seeds,
                                                           HcController::SoundSink sounds, QGraphicsItem* parent)
    : BioLabScreen("Зүрх ба цусны эргэлт", {.compact = 12.5, .leastCompact = 12.1, .leastRegular = 7.5}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<HcController>(m_record.slug, seeds, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-heart-circulation"));
    setEntryTitle(m_record.title);
    startFrame();
    // Every frame renews the live values with the pictures.
    follow(m_controller.get(), &HcController::rebuilt, &HcController::repainted, EachFrame::allLive);
}

BioHeartCirculationSimulator::~BioHeartCirculationSimulator() = default;

QString BioHeartCirculationSimulator::side(const QString& text) const
{
    QString out = text;
    const int at = out.indexOf(QStringLiteral(" · "));
    if (at < 0)
        return out;
    if (compact())
        return out.replace(at, 3, QStringLiteral("\n"));
    // A chip that needs a second line breaks after the dot, never inside either half.
    QString first = out.left(at);
    QString second = out.mid(at + 3);
    first.replace(QLatin1Char(' '), QChar(0x00A0));
    second.replace(QLatin1Char(' '), QChar(0x00A0));
    return first + QChar(0x00A0) + QStringLiteral("· ") + second;
}

QString BioHeartCirculationSimulator::layoutKey() const
{
    const HcController& c = *m_controller;
    const HcHeart& h = c.heart();
    const HcPulse& p = c.pulse();
    const auto check = c.check();
    QStringList parts{QString::number(int(c.mode())),
                      QString::number(compact()),
                      QString::number(c.tasksOn()),
                      QString::number(c.taskIndex()),
                      QString::number(c.taskSolved()),
                      QString::number(c.allTasksDone()),
                      check && check->hint ? QString::number(int(*check->hint)) : QString()};
    switch (c.mode()) {
    case HcMode::heart:
        parts << QString::number(h.bpm()) << QString::number(h.faulty() ? int(*h.faulty()) : -1)
              << QString::number(h.step().value_or(-1)) << QString::number(c.slow())
              << QString::number(c.tappedChamber() ? int(*c.tappedChamber()) : -1);
        break;
    case HcMode::loop:
        parts << QString::number(h.bpm()) << QString::number(c.loop().paused()) << QString::number(c.answerMode())
              << QString::number(c.pickedSeg() ? int(*c.pickedSeg()) : -1)
              << QString::number(int(hcSegAt(c.loop().pos())));
        break;
    case HcMode::pulse:
        parts << QString::number(p.counting()) << QString::number(p.running())
              << QString::number(bool(p.sinceRun())) << QString::number(p.restCounts().size())
              << QString::number(p.runCounts().size()) << QString::number(bool(p.last()));
        break;
    }
    return parts.join(QChar(0x1F));
}

void BioHeartCirculationSimulator::refresh()
{
    renewParts();
}

// ---- Shared builders ----

QGraphicsWidget* BioHeartCirculationSimulator::seg(const QString& label, bool on, std::function<void()> onTap,
                                                   const QString& key, std::optional<quint32> onColour, double size,
                                                   int lines)
{
    const bool enabled = bool(onTap);
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = on ? onColour.value_or(AppColors::ink) : enabled ? AppColors::white : kCream,
                          .foreground = on ? (onColour ? AppColors::ink : AppColors::white) : enabled ? AppColors::ink : kMuted,
                          .fontSize = textSize(size),
                          .maxLines = compact() ? std::max(lines, 3) : lines,
                          .key = key,
                          .wholeWords = true,
                          // Read at the small window at no less than 9 px.
                          .leastSize = 8.5});
}

FitText* BioHeartCirculationSimulator::value(const QString& text, const QString& key, double size, int lines, bool warn)
{
    auto* v = bioFitText(text, textSize(size), 900, warn ? kWarn : AppColors::ink, compact() ? lines : 1,
                         compact() ? 12.1 : 6.5);
    if (!key.isEmpty())
        v->setObjectName(key);
    return v;
}

FitText* BioHeartCirculationSimulator::caption(const QString& text, int lines, const QString& key)
{
    auto* c = new FitText(text, AppText::body(9.5, {.color = AppColors::inkSoft, .height = 1.15, .weight = 700}));
    c->setMaxLines(lines);
    c->setMinFontSize(6.5);
    c->setWholeWords(lines > 1);
    if (!key.isEmpty())
        c->setObjectName(key);
    return c;
}

QGraphicsWidget* BioHeartCirculationSimulator::card(QGraphicsWidget* child, quint32 fill)
{
    return bioBoxed(child, bioColour(fill), bioColour(AppColors::ink), 2, 12, QMarginsF(7, 5, 7, 5));
}

QGraphicsWidget* BioHeartCirculationSimulator::chip(const QString& text, std::optional<quint32> bg, quint32 fg,
                                                    const QString& key, int lines, FitText** labelOut)
{
    if (compact())
        lines = std::max(lines, 2) + (lines > 2 ? 1 : 0);
    auto* label = bioFitText(text, textSize(10), 900, fg, lines, minSize(6.5),
                             Qt::AlignHCenter | Qt::AlignVCenter);
    label->setObjectName(key);
    if (labelOut)
        *labelOut = label;
    return bioPassThrough(bioBoxed(label, bg ? bioColour(*bg) : bioColour(AppColors::white, 0.94),
                                   bioColour(AppColors::ink), 1.6, 12, QMarginsF(7, 2, 7, 2)));
}

QGraphicsWidget* BioHeartCirculationSimulator::bar(const QString& label, double labelWidth, quint32 colour,
                                                   const QString& key, bool left)
{
    const bool small = compact();
    const int lines = small && lineWidth(label, 12.5, 800) > labelWidth ? 2 : 1;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(bioFitText(label, small ? 12.5 : 9.5, 800, AppColors::ink, lines, small ? 12.1 : 6.5),
                      labelWidth, -1));
    if (small)
        row->addSpacing(4);
    const auto pressure = [this, left] {
        const HcSnap s = m_controller->heart().snap();
        return left ? s.leftPressure : s.rightPressure;
    };
    row->addFlex(picture([pressure, colour] { return std::make_shared<HcShareBar>(hcPressureShare(pressure()), colour); },
                              key + QStringLiteral("-bar")),
                 1);
    auto* number = bioFitText(num(pressure()), small ? 12.5 : 10, 900, AppColors::ink, 1, 6,
                              Qt::AlignRight | Qt::AlignVCenter);
    number->setObjectName(key);
    // The number's place is as tall as the row: a new reading every frame lays out only that place.
    const double height = lines > 1 ? 30 : small ? 16 : 14;
    row->add(bioSized(live(number, [pressure] { return num(pressure()); }), small ? 30 : 26, height));
    return bioSized(row, -1, height);
}

void BioHeartCirculationSimulator::addResetButton(ui::Column* col)
{
    // At the foot of the card; in a scrolling column, after the rest.
    if (scrolls())
        col->addSpacing(8);
    else
        col->addFlex(spacer(), 1);
    col->add(resetButton());
}

QGraphicsWidget* BioHeartCirculationSimulator::resetButton()
{
    return bioSized(new BioButton({.label = t("Дахин эхлүүлэх"),
                                   .onTap = [this] { m_controller->reset(); },
                                   .fontSize = textSize(11),
                                   .key = QStringLiteral("hc-reset")}),
                    -1, 30);
}

// ---- Frame ----

QGraphicsWidget* BioHeartCirculationSimulator::header()
{
    const HcController& c = *m_controller;
    const QStringList modes{t("Зүрх"), t("Эргэлт @blood"), t("Судасны цохилт")};
    const QString pill = c.tasksOn() ? tArgs("Даалгавар {0}/{1}", {QString::number(c.allTasksDone() ? kHcTaskCount
                                                                                                  : c.taskIndex() + 1),
                                                                   QString::number(kHcTaskCount)})
                                     : t("Даалгаврууд");
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->setMode(HcMode(i)); }, pill,
                         c.tasksOn(), [this] { m_controller->toggleTasks(); }, QStringLiteral("hc"));
}

void BioHeartCirculationSimulator::built()
{
    m_infoScroll.restore();
    m_controlsScroll.restore();
}

bool BioHeartCirculationSimulator::scrolls() const
{
    // A zoomed window is too short for the heart's whole panel and every control at the compact
    // size (the valves take a row each there): they scroll.
    return compact() && m_controller->mode() == HcMode::heart;
}

bool BioHeartCirculationSimulator::infoScrolls() const
{
    // The drop's route too, where a vessel's name takes two lines.
    return compact() && m_controller->mode() != HcMode::pulse;
}

QGraphicsWidget* BioHeartCirculationSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    const bool small = compact();
    const int mode = int(m_controller->mode());
    for (BioKeptScroll* kept : {&m_infoScroll, &m_controlsScroll})
        kept->startLayout(mode == m_scrolledMode && small);
    m_scrolledMode = mode;
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Stretch);
    // The pulse table needs the wider share in the compact layout; the wrist reads small too.
    const bool widerInfo = small && m_controller->mode() == HcMode::pulse;
    top->addFlex(stageBox(), widerInfo ? 40 : small ? 50 : 56);
    top->addSpacing(6);
    top->addFlex(infoScrolls() ? m_infoScroll.wrap(info(), QStringLiteral("hc-info")) : info(),
                 widerInfo ? 60 : small ? 50 : 44);
    auto* left = new BioFootColumn(top, bottomBar(), 0.16, 46, 58);
    left->setFootGrowsTo(0.3);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(left, small ? 67 : 64);
    row->addSpacing(7);
    QGraphicsWidget* controlColumn = controls();
    if (scrolls())
        controlColumn = m_controlsScroll.wrap(controlColumn, QStringLiteral("hc-controls"));
    auto* controlCard = new BioCard(controlColumn, QMarginsF(7, 7, 7, 7));
    row->addFlex(controlCard, small ? 27 : 30);
    return row;
}

// ---- Stages ----

QGraphicsWidget* BioHeartCirculationSimulator::stageBox()
{
    QGraphicsWidget* content = nullptr;
    switch (m_controller->mode()) {
    case HcMode::heart: content = heartStage(); break;
    case HcMode::loop: content = loopStage(); break;
    case HcMode::pulse: content = pulseStage(); break;
    }
    auto* box = bioBoxed(content, bioColour(kStage), bioColour(AppColors::ink), 2.5, 16, QMarginsF(2.5, 2.5, 2.5, 2.5));
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(box, QStringLiteral("hc-stage"));
}

QGraphicsWidget* BioHeartCirculationSimulator::heartStage()
{
    const HcController& c = *m_controller;
    const bool markShown = c.currentTask() == HcTask::leftVentricle;
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this, markShown] {
            const HcController& cc = *m_controller;
            return std::make_shared<HcHeartPainter>(HcHeartPainter::of(
                cc.heart(), compact(), markShown ? cc.tappedChamber() : std::nullopt,
                cc.tappedChamber() == HcChamber::leftVentricle, cc.animTime()));
        },
        QStringLiteral("hc-heart-picture"));
    view->setPreferredPainterSize(QSizeF(300, 260));
    view->setClipToBounds(true);
    m_stage = view;
    auto* tap = new HcHeartTap([this](QPointF at, QSizeF size) {
        const QPointF p = HcHeartPainter::fit(size).toModel(at);
        m_controller->tapHeart(p.x(), p.y());
    });
    layers->add(view);
    layers->add(tap);

    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Stretch);
    chips->addSpacing(5);
    auto* sides = new ui::Row;
    sides->setCrossAlign(ui::CrossAlign::Start);
    sides->addSpacing(5);
    // Each side's chip keeps to its half of the stage, on a second line where a language's words
    // are long.
    sides->setMainAlign(ui::MainAlign::SpaceBetween);
    sides->addFlex(chip(side(t("Баруун тал · O₂ бага")), kBlue, AppColors::white, QStringLiteral("hc-side-right"), 3),
                   1, ui::FlexFit::Loose);
    sides->addSpacing(6);
    sides->addFlex(chip(side(t("Зүүн тал · O₂ их")), kRed, AppColors::white, QStringLiteral("hc-side-left"), 3), 1,
                   ui::FlexFit::Loose);
    sides->addSpacing(5);
    chips->add(bioPassThrough(sides));
    chips->addFlex(spacer(), 1);
    const auto phaseText = [this] {
        const HcHeart& h = m_controller->heart();
        if (const auto step = h.step())
            return QStringLiteral("%1/%2 · %3").arg(*step + 1).arg(kHcSteps).arg(hcStepTitle(*step));
        return hcPhaseName(h.snap().phase);
    };
    FitText* phaseLabel = nullptr;
    auto* phase = chip(phaseText(), AppColors::ink, AppColors::white, QStringLiteral("hc-phase"), 2, &phaseLabel);
    live(phaseLabel, phaseText);
    // Centred, and never wider than the stage: a long phase name goes onto a second line.
    auto* phaseRow = new ui::Row;
    phaseRow->setMainAlign(ui::MainAlign::Center);
    phaseRow->addSpacing(5);
    phaseRow->addFlex(phase, 1, ui::FlexFit::Loose);
    phaseRow->addSpacing(5);
    chips->add(bioPassThrough(phaseRow));
    chips->addSpacing(5);
    layers->add(bioPassThrough(chips));
    return layers;
}

QGraphicsWidget* BioHeartCirculationSimulator::loopStage()
{
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this] {
            const HcController& cc = *m_controller;
            auto painter = std::make_shared<HcLoopPainter>();
            painter->loop = cc.loop();
            painter->snap = cc.loopHeart().snap();
            painter->bpm = cc.heart().bpm();
            painter->t = cc.animTime();
            return painter;
        },
        QStringLiteral("hc-loop-picture"));
    view->setPreferredPainterSize(QSizeF(300, 260));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Start);
    chips->addSpacing(5);
    auto* lung = new ui::Row;
    lung->addSpacing(5);
    lung->add(chip(t("Бага эргэлт"), std::nullopt, AppColors::ink, QStringLiteral("hc-small-circuit")));
    chips->add(lung);
    chips->addFlex(spacer(), 1);
    auto* bodyRow = new ui::Row;
    bodyRow->addSpacing(5);
    bodyRow->add(chip(t("Их эргэлт"), std::nullopt, AppColors::ink, QStringLiteral("hc-big-circuit")));
    chips->add(bodyRow);
    chips->addSpacing(5);
    layers->add(bioPassThrough(chips));
    return layers;
}

QGraphicsWidget* BioHeartCirculationSimulator::pulseStage()
{
    const HcController& c = *m_controller;
    auto* layers = new ui::Stack;
    auto* view = picture(
        [this] { return std::make_shared<HcWristPainter>(m_controller->pulse(), compact()); },
        QStringLiteral("hc-wrist-picture"));
    view->setPreferredPainterSize(QSizeF(300, 260));
    view->setClipToBounds(true);
    m_stage = view;
    layers->add(view);
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Stretch);
    chips->addSpacing(5);
    auto* top = new ui::Row;
    top->addSpacing(5);
    top->addFlex(chip(t("Бугуйн артери"), std::nullopt, AppColors::ink, QStringLiteral("hc-artery"), 2), 1,
                 ui::FlexFit::Loose);
    top->addSpacing(5);
    chips->add(top);
    if (c.pulse().running()) {
        chips->addFlex(spacer(), 1);
        auto* run = new ui::Row;
        run->addFlex(spacer(), 1);
        run->add(chip(t("Гүйж байна…"), kYellow, AppColors::ink, QStringLiteral("hc-running")));
        run->addFlex(spacer(), 1);
        chips->add(run);
    }
    chips->addFlex(spacer(), 1);
    layers->add(bioPassThrough(chips));
    return layers;
}

// ---- Info panels ----

QGraphicsWidget* BioHeartCirculationSimulator::info()
{
    switch (m_controller->mode()) {
    case HcMode::heart: return heartInfo();
    case HcMode::loop: return loopInfo();
    case HcMode::pulse: return pulseInfo();
    }
    return heartInfo();
}

QGraphicsWidget* BioHeartCirculationSimulator::heartInfo()
{
    const HcController& c = *m_controller;
    const HcHeart& h = c.heart();
    const HcTiming timing = h.timing();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);

    auto* pressure = new ui::Column;
    pressure->setCrossAlign(ui::CrossAlign::Stretch);
    // A title on two lines breaks after its comma, never inside the unit.
    QString pressureTitle = t("ХОВДЛЫН ДАРАЛТ, мм м.у.б.");
    if (const int comma = pressureTitle.lastIndexOf(QStringLiteral(", ")); comma >= 0)
        pressureTitle = pressureTitle.left(comma + 2)
                        + pressureTitle.mid(comma + 2).replace(QLatin1Char(' '), QChar(0x00A0));
    pressure->add(new BioPanelTitle(pressureTitle, std::nullopt, 2));
    pressure->addSpacing(3);
    // Both names take the room of the longer one, so that the two bars start together; in the
    // compact layout a long name goes onto two lines instead.
    const QString rightName = t("Баруун ховдол");
    const QString leftName = t("Зүүн ховдол");
    const double labelWidth =
        small ? 100 : std::max(70.0, std::ceil(std::max(lineWidth(rightName, 9.5, 800), lineWidth(leftName, 9.5, 800))) + 2);
    pressure->add(bar(rightName, labelWidth, kBlue, QStringLiteral("hc-p-right"), false));
    pressure->addSpacing(3);
    pressure->add(bar(leftName, labelWidth, kRed, QStringLiteral("hc-p-left"), true));
    pressure->addSpacing(2);
    pressure->add(caption(t("Оргил: баруун 25, зүүн 120. Зүүн ховдлын хана 2–3 дахин зузаан."), 3,
                          QStringLiteral("hc-wall-note")));
    col->add(card(pressure));
    col->addSpacing(5);

    auto* cycle = new ui::Column;
    cycle->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(new BioPanelTitle(t("МӨЧЛӨГ")), 1);
    head->add(value(tArgs("{0} с", {bioNum(timing.period(), 2)}), QStringLiteral("hc-period")));
    cycle->add(head);
    cycle->addSpacing(3);
    cycle->add(bioSized(picture(
                            [this] {
                                const HcHeart& hh = m_controller->heart();
                                return std::make_shared<HcCyclePainter>(hh.bpm(), hh.cycleTime());
                            },
                            QStringLiteral("hc-cycle")),
                        -1, 12));
    cycle->addSpacing(3);
    const HcPhase now = h.snap().phase;
    const std::array<std::pair<quint32, double>, 3> bands{{{0xFF8E5CD4, timing.atrial()},
                                                           {0xFFE9A23B, timing.ventricular()},
                                                           {0xFFBFD8EE, timing.diastole()}}};
    for (int i = 0; i < 3; ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(bands[i].first), bioColour(AppColors::ink), 1, 2, {}),
                          9, 9));
        row->addSpacing(4);
        row->addFlex(bioFitText(hcPhaseName(HcPhase(i)), textSize(9.5), int(now) == i ? 900 : 700, AppColors::ink, 2,
                                minSize(6.5)),
                     1);
        auto* d = bioFitText(tArgs("{0} с", {bioNum(bands[i].second, 2)}), textSize(9.5), 800, AppColors::ink, 1, 6,
                             Qt::AlignRight | Qt::AlignVCenter);
        d->setObjectName(QStringLiteral("hc-dur-%1").arg(i));
        row->add(d);
        cycle->add(atLeast(row, small ? 17 : 14));
    }
    col->add(card(cycle));
    col->addSpacing(5);

    auto* out = new ui::Column;
    out->setCrossAlign(ui::CrossAlign::Stretch);
    out->add(new BioPanelTitle(t("НЭГ ЦОХИЛТОД ГАРАХ ЦУС")));
    out->addSpacing(2);
    out->add(value(tArgs("Уушги руу {0} мл", {num(h.rightForward())}), QStringLiteral("hc-out-right"), 10.5, 1,
                   h.rightForward() < 69));
    out->add(value(tArgs("Бие рүү {0} мл", {num(h.leftForward())}), QStringLiteral("hc-out-left"), 10.5, 1,
                   h.leftForward() < 69));
    if (h.faulty())
        out->add(value(tArgs("{0} мл нь буцаж урсав", {num(h.backVolume())}), QStringLiteral("hc-back"), 9.5, 2, true));
    else
        out->add(value(tArgs("Минутад {0} л", {bioNum(hcCardiacOutput(h.bpm()), 1)}), QStringLiteral("hc-co-heart"), 10));
    out->addFlex(spacer(), 1);
    col->addFlex(card(out), 1);
    return col;
}

QGraphicsWidget* BioHeartCirculationSimulator::loopInfo()
{
    const HcController& c = *m_controller;
    const double bpm = c.heart().bpm();
    const HcSeg current = hcSegAt(c.loop().pos());
    const bool answer = c.answerMode();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);

    auto* drop = new ui::Column;
    drop->setCrossAlign(ui::CrossAlign::Stretch);
    drop->add(new BioPanelTitle(t("ДУСАЛ ОДОО")));
    drop->add(value(hcSegName(current), QStringLiteral("hc-drop-seg"), 11.5, 2));
    auto* o2 = new ui::Row;
    o2->setCrossAlign(ui::CrossAlign::Center);
    o2->add(bioFitText(QStringLiteral("O₂"), textSize(9.5), 900, AppColors::ink, 1, 6));
    o2->addSpacing(4);
    o2->addFlex(picture(
                    [this] {
                        const HcController& cc = *m_controller;
                        const double level = cc.loop().o2(cc.heart().bpm());
                        return std::make_shared<HcShareBar>(level / 100, hcBloodColor(level, cc.heart().bpm()));
                    },
                    QStringLiteral("hc-o2-bar")),
                1);
    o2->addSpacing(4);
    const auto o2Text = [this] {
        const HcController& cc = *m_controller;
        return QStringLiteral("≈ %1%").arg(num(cc.loop().o2(cc.heart().bpm())));
    };
    auto* o2Value = bioFitText(o2Text(), textSize(10), 900, AppColors::ink, 1, 6, Qt::AlignRight | Qt::AlignVCenter);
    o2Value->setObjectName(QStringLiteral("hc-o2"));
    o2->add(bioSized(live(o2Value, o2Text), small ? 52 : 40, -1));
    drop->add(bioSized(o2, -1, small ? 17 : 14));
    drop->add(value(tArgs("Хурд: {0}", {hcSegSpeedText(current)}), QStringLiteral("hc-speed"), 9.5, 2));
    drop->add(value(tArgs("Даралт: {0}", {hcSegPressure(current)}), QStringLiteral("hc-pressure"), 9.5, 2));
    col->add(card(drop));
    col->addSpacing(5);

    auto* route = new ui::Column;
    route->setCrossAlign(ui::CrossAlign::Stretch);
    route->add(new BioPanelTitle(answer ? t("ДУСЛЫН ЗАМ — ДАРЖ СОНГО") : t("ДУСЛЫН ЗАМ")));
    route->addSpacing(2);
    for (int i = 0; i < kHcSegCount; ++i) {
        const HcSeg s = HcSeg(i);
        const quint32 dot = s == HcSeg::lungCap ? 0xFFB5487A
                            : s == HcSeg::bodyCap ? 0xFF8A6BB8
                            : hcO2At(s, 0.5, bpm) > 90 ? kRed
                                                       : kBlue;
        const bool here = s == current;
        const bool picked = c.pickedSeg() == s;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addSpacing(3);
        row->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(dot), bioColour(AppColors::white), 1.2, 4, {}), 8, 8));
        row->addSpacing(4);
        row->addFlex(bioFitText(hcSegName(s), textSize(9.5), here && !small ? 900 : 700,
                                here ? AppColors::white : AppColors::ink, small ? 2 : 1, minSize(6)),
                     1);
        const QColor fill = here ? bioColour(AppColors::ink) : picked ? bioColour(kYellow)
                            : answer ? bioColour(AppColors::white)
                                     : bioColour(AppColors::white, 0);
        QGraphicsWidget* boxed = bioBoxed(row, fill, bioColour(AppColors::ink, answer && !here && !picked ? 0.25 : 0),
                                          answer ? 1 : 0, 6, QMarginsF(1, 0, 1, 0));
        const QString key = QStringLiteral("hc-seg-%1").arg(i);
        QGraphicsWidget* entry = answer ? bioTappable(boxed, key, [this, s] { m_controller->pickSeg(s); })
                                        : bioKeyed(boxed, key);
        route->addFlex(entry, 1);
        if (i + 1 < kHcSegCount)
            route->addSpacing(1);
    }
    col->addFlex(card(route, answer ? kCream : AppColors::white), 1);
    return col;
}

QGraphicsWidget* BioHeartCirculationSimulator::pulseInfo()
{
    const HcPulse& p = m_controller->pulse();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);

    auto* top = new ui::Column;
    top->setCrossAlign(ui::CrossAlign::Stretch);
    auto* bigs = new ui::Row;
    bigs->setCrossAlign(ui::CrossAlign::Stretch);
    const auto big = [&](const QString& title, FitText* v) {
        auto* b = new ui::Column;
        b->setCrossAlign(ui::CrossAlign::Stretch);
        b->add(new BioPanelTitle(title, 11.0));
        b->add(bioSized(v, -1, 26));
        return b;
    };
    const auto timerText = [this] {
        const HcPulse& pp = m_controller->pulse();
        const double x = pp.counting() ? std::min(pp.time() - pp.countStart(), kHcCountSeconds)
                         : pp.last()   ? kHcCountSeconds
                                       : 0.0;
        return tArgs("{0} / 15 с", {bioNum(x, 1)});
    };
    const auto tappedText = [this] {
        const HcPulse& pp = m_controller->pulse();
        return QString::number(pp.counting() ? pp.tapped() : pp.last() ? pp.last()->tapped : 0);
    };
    auto* timer = bioFitText(timerText(), 21, 900, AppColors::ink, 1, 10);
    timer->setObjectName(QStringLiteral("hc-timer"));
    auto* tapped = bioFitText(tappedText(), 21, 900, AppColors::ink, 1, 10);
    tapped->setObjectName(QStringLiteral("hc-tapped"));
    bigs->addFlex(big(t("ХУГАЦАА"), live(timer, timerText)), 1);
    bigs->addSpacing(6);
    bigs->addFlex(big(t("ТООЛСОН"), live(tapped, tappedText)), 1);
    top->add(bigs);
    top->add(value(hcPulseFormula(p), QStringLiteral("hc-formula"), 10, 2));
    col->add(card(top));
    col->addSpacing(5);

    auto* results = new ui::Column;
    results->setCrossAlign(ui::CrossAlign::Stretch);
    results->add(new BioPanelTitle(t("ҮР ДҮН, удаа/мин")));
    results->addSpacing(2);
    // Each column takes a share of the card after what it holds: the longest row name, and the
    // longest word of each heading (headings wrap onto two lines).
    const QString restHead = t("Тайван");
    const QString runHead = t("Гүйсний дараа");
    const double cellSize = textSize(9.5);
    const double numbers = lineWidth(QStringLiteral("188 ?"), cellSize, 700);
    const std::array<double, 3> weights{
        std::max({lineWidth(t("Дундаж"), cellSize, 900), lineWidth(tArgs("{0}-р", {QStringLiteral("3")}), cellSize, 700),
                  numbers}),
        std::max(twoLineWidth(restHead, cellSize, 900), numbers), std::max(twoLineWidth(runHead, cellSize, 900), numbers)};
    const auto tableRow = [&](const QStringList& cells, bool bold, double height, int lines) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        for (int i = 0; i < 3; ++i)
            row->addFlex(bioFitText(cells[i], textSize(9.5), bold ? 900 : 700, AppColors::ink, lines, minSize(6),
                                    i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter),
                         weights[std::size_t(i)]);
        results->add(bioSized(row, -1, height));
    };
    const double rowH = small ? 16 : 15;
    tableRow({QString(), restHead, runHead}, true, small ? 29 : 24, 2);
    const auto cell = [](const std::vector<HcCount>& counts, int i) -> QString {
        if (i >= int(counts.size()))
            return QStringLiteral("—");
        const HcCount& k = counts[std::size_t(i)];
        return QString::number(k.perMinute()) + (k.accurate() ? QString() : QStringLiteral(" ?"));
    };
    for (int i = 0; i < kHcKeptCounts; ++i)
        tableRow({tArgs("{0}-р", {QString::number(i + 1)}), cell(p.restCounts(), i), cell(p.runCounts(), i)}, false,
                 rowH, 1);
    const auto mean = [](const std::vector<HcCount>& counts) {
        const auto a = HcPulse::average(counts);
        return a ? QString::number(*a) : QStringLiteral("—");
    };
    tableRow({t("Дундаж"), mean(p.restCounts()), mean(p.runCounts())}, true, rowH, 1);
    results->addFlex(spacer(), 1);
    results->add(caption(t("«?» — тоолсон нь гарсан цохилтоос зөрсөн."), 2));
    col->addFlex(card(results), 1);
    return col;
}

// ---- Controls ----

QGraphicsWidget* BioHeartCirculationSimulator::controls()
{
    switch (m_controller->mode()) {
    case HcMode::heart: return heartControls();
    case HcMode::loop: return loopControls();
    case HcMode::pulse: return pulseControls();
    }
    return heartControls();
}

QGraphicsWidget* BioHeartCirculationSimulator::bpmControls()
{
    const double bpm = m_controller->heart().bpm();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlider({.label = t("Зүрхний цохилт"),
                            .valueText = tArgs("{0} удаа/мин", {num(bpm)}),
                            .value = bpm,
                            .min = 40,
                            .max = 180,
                            .divisions = 28,
                            .onChanged = [this](double v) { m_controller->setBpm(v); },
                            .keyText = QStringLiteral("hc-bpm")}));
    col->addSpacing(3);
    // Each button's share follows its word, so that a long one («Belastung») is not broken; where
    // the two words do not stand whole side by side («Тыныштық» zoomed in) each takes a row.
    std::vector<std::vector<QGraphicsWidget*>> presets{
        {seg(t("Тайван"), bpm == 75, [this] { m_controller->setBpm(75); }, QStringLiteral("hc-rest")),
         seg(t("Дасгал"), bpm == 160, [this] { m_controller->setBpm(160); }, QStringLiteral("hc-exercise"))}};
    auto* row = new BioSegmentRows(std::move(presets), compact() ? 30 : 26);
    row->setKeepsWordsWhole(true);
    row->setGrowsToLabels(true);
    col->add(row);
    return col;
}

QGraphicsWidget* BioHeartCirculationSimulator::heartControls()
{
    const HcHeart& h = m_controller->heart();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bpmControls());
    col->addSpacing(6);
    col->add(new BioPanelTitle(t("БҮРЭН ХААГДАХГҮЙ ХАВХЛАГА")));
    col->addSpacing(3);
    // Two valves a row; in the compact layout one, as a half row leaves a long valve name no room
    // at the compact text size.
    const std::array<HcValve, 4> valves{HcValve::tricuspid, HcValve::mitral, HcValve::pulmonary, HcValve::aortic};
    const int perRow = small ? 1 : 2;
    std::vector<std::vector<QGraphicsWidget*>> valveRows;
    for (int first = 0; first < 4 && !small; first += perRow) {
        std::vector<QGraphicsWidget*> pair;
        for (int k = first; k < first + perRow; ++k) {
            const HcValve v = valves[std::size_t(k)];
            pair.push_back(seg(hcValveName(v), h.faulty() == v, [this, v] { m_controller->toggleValve(v); },
                               QStringLiteral("hc-valve-%1").arg(int(v)), kOrange, 10, 4));
        }
        valveRows.push_back(std::move(pair));
    }
    if (!small) {
        // A name too long for half the row at 9 px («Трёхстворчатый») takes a row of its own.
        auto* rows = new BioSegmentRows(std::move(valveRows), 44);
        rows->setKeepsWordsWhole(true);
        rows->setGrowsToLabels(true);
        col->add(rows);
        col->addSpacing(3);
    }
    for (int first = 0; first < 4 && small; first += perRow) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int k = first; k < first + perRow; ++k) {
            const HcValve v = valves[std::size_t(k)];
            if (k > first)
                row->addSpacing(3);
            row->addFlex(seg(hcValveName(v), h.faulty() == v, [this, v] { m_controller->toggleValve(v); },
                             QStringLiteral("hc-valve-%1").arg(int(v)), kOrange, 10, 2),
                         1);
        }
        // Three lines of a long valve name stay readable in the smallest window.
        col->add(bioSized(row, -1, 40));
        col->addSpacing(3);
    }
    col->add(caption(hcValveCaption(h.faulty()), 3, QStringLiteral("hc-valve-caption")));
    col->addSpacing(6);
    col->add(new BioPanelTitle(t("ҮЗҮҮЛЭХ")));
    col->addSpacing(3);
    QGraphicsWidget* continuous =
        seg(t("Тасралтгүй"), !h.step(), [this] { m_controller->setContinuous(); }, QStringLiteral("hc-view-0"));
    QGraphicsWidget* stepwise =
        seg(t("Алхмаар"), bool(h.step()), [this] { m_controller->setStepView(); }, QStringLiteral("hc-view-1"));
    if (small) {
        // One a row: a half row is too narrow for either word at the compact size.
        col->add(bioSized(continuous, -1, 32));
        col->addSpacing(3);
        col->add(bioSized(stepwise, -1, 32));
    } else {
        // The longer word takes the larger share where both do not fit halves («Qadamma-qadam»).
        auto* view = new BioSegmentRows({{continuous, stepwise}}, 26);
        view->setKeepsWordsWhole(true);
        view->setGrowsToLabels(true);
        col->add(view);
    }
    addResetButton(col);
    return col;
}

QGraphicsWidget* BioHeartCirculationSimulator::loopControls()
{
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bpmControls());
    col->addSpacing(6);
    auto* out = new ui::Column;
    out->setCrossAlign(ui::CrossAlign::Stretch);
    // Free to take a second line where one would not stand whole («BIR DAQIQADA …»).
    out->add(new BioPanelTitle(t("МИНУТАД ШАХАХ ЦУС")));
    out->add(value(tArgs("{0} л", {bioNum(hcCardiacOutput(m_controller->heart().bpm()), 1)}), QStringLiteral("hc-co"), 13));
    col->add(card(out));
    col->addSpacing(6);
    col->add(bioSized(new BioButton({.label = t("Дуслыг баруун тосгуураас эхлүүлэх"),
                                     .onTap = [this] { m_controller->restartDrop(); },
                                     .fontSize = textSize(10.5),
                                     .maxLines = small ? 3 : 2,
                                     .key = QStringLiteral("hc-drop-restart"),
                                     .wholeWords = true}),
                      -1, small ? 50 : 38));
    col->addSpacing(6);
    col->add(caption(t("Бага эргэлт: зүрх → уушги → зүрх. Их эргэлт: зүрх → бие → зүрх. Цус бүтэн тойрохдоо зүрхээр 2 "
                       "удаа дамжина."),
                     6));
    addResetButton(col);
    return col;
}

QGraphicsWidget* BioHeartCirculationSimulator::pulseControls()
{
    const HcPulse& p = m_controller->pulse();
    const bool busy = m_controller->pulseBusy();
    const auto unlessBusy = [busy](std::function<void()> f) { return busy ? std::function<void()>() : std::move(f); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(t("БИЕ")));
    col->addSpacing(3);
    const bool ran = p.sinceRun() || p.running();
    // Side by side; a name whose word is too long for half the row («Сидеть спокойно» zoomed in)
    // takes a row of its own.
    auto* body = new BioSegmentRows(
        {{seg(t("Тайван суух"), !ran, unlessBusy([this] { m_controller->sit(); }), QStringLiteral("hc-sit")),
          seg(t("1 минут гүйх"), ran, unlessBusy([this] { m_controller->run(); }), QStringLiteral("hc-run"))}},
        compact() ? 44 : 34);
    body->setKeepsWordsWhole(true);
    // A row grows to its labels' lines: beside «Correr 1 minuto», whose count keeps its word,
    // «Sentarse en reposo» takes three lines zoomed in.
    body->setGrowsToLabels(true);
    col->add(body);
    col->addSpacing(6);
    col->add(bioSized(new BioButton({.label = t("Тоолж эхлэх · 15 с"),
                                     .onTap = unlessBusy([this] { m_controller->startCount(); }),
                                     .background = busy ? kCream : 0xFFE05A24,
                                     .foreground = busy ? kMuted : AppColors::white,
                                     .fontSize = textSize(11),
                                     .maxLines = 2,
                                     .key = QStringLiteral("hc-count"),
                                     .wholeWords = true}),
                      -1, 40));
    col->addSpacing(6);
    col->add(caption(t("Долоовор, дунд хуруугаа бугуйн артери дээр зөөлөн дарж тоолно. 15 секундийнхийг 4-өөр "
                       "үржүүлж, 3 удаа давтаад дунджийг ол."),
                     5));
    addResetButton(col);
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioHeartCirculationSimulator::bottomBar()
{
    const HcController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.2, 12.2, 12.2, 12.2} : BioTaskLook{11, 11, 10, 10, 9};
        left = bioTaskColumn(
            [this] {
                const HcController& cc = *m_controller;
                BioTaskState s{.index = std::min(cc.taskIndex(), kHcTaskCount - 1),
                               .count = kHcTaskCount,
                               .done = cc.allTasksDone(),
                               .solved = cc.taskSolved(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = hcTaskText(*task);
                    s.solvedText = hcTaskSuccess(*task);
                    if (!cc.taskSolved())
                        if (const auto check = cc.check())
                            s.hint = hcCheckHint(*check);
                }
                return s;
            },
            look, QStringLiteral("hc"));
    } else {
        const HcHeart& h = c.heart();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        const auto hint = [this] {
            const HcController& cc = *m_controller;
            switch (cc.mode()) {
            case HcMode::heart: return hcHeartHint(cc.heart());
            case HcMode::loop: return hcSegHint(hcSegAt(cc.loop().pos()));
            case HcMode::pulse: return hcPulseHint(cc.pulse());
            }
            return QString();
        };
        if (c.mode() == HcMode::heart && h.step()) {
            const int step = *h.step();
            row->add(bioSized(new BioButton({.label = QStringLiteral("‹"),
                                             .onTap = step > 0 ? std::function<void()>([this] { m_controller->stepPrevious(); })
                                                               : std::function<void()>(),
                                             .background = step > 0 ? AppColors::white : kCream,
                                             .foreground = step > 0 ? AppColors::ink : kMuted,
                                             .fontSize = 14,
                                             .key = QStringLiteral("hc-step-prev"),
                                             .accessibleName = QString::fromUtf8("Өмнөх алхам")}),
                              30, 30));
        } else {
            row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        }
        row->addSpacing(6);
        // Zoomed in, the hint takes four lines of the larger letters and the bar grows for them,
        // where two showed only its first words.
        const int lines = compact() ? 4 : c.mode() == HcMode::heart && h.step() ? 3 : 2;
        // At no less than 9 px at the small window: the rest of a long hint reads on its page.
        auto* text = simBarText(hint(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), lines,
                                minSize(8.5), 3, QStringLiteral("hc-hint"));
        live(text, hint);
        row->addFlex(text, 1);
        left = row;
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());
    auto* bar = new BioBarRow(box, rightButton(), [](double) { return 120.0; });
    bar->setFollowsMessage(compact() && !c.tasksOn());
    return bar;
}

QGraphicsWidget* BioHeartCirculationSimulator::rightButton()
{
    const HcController& c = *m_controller;
    if (c.currentTask() && c.taskSolved())
        return new BioButton({.label = c.taskIndex() < kHcTaskCount - 1 ? t("Дараагийн даалгавар ›") : t("Дуусгах"),
                              .onTap = [this] { m_controller->nextTask(); },
                              .background = 0xFF1A936F,
                              .foreground = AppColors::white,
                              .fontSize = 12,
                              .maxLines = 2,
                              .key = QStringLiteral("hc-task-next")});
    switch (c.mode()) {
    case HcMode::pulse: {
        const bool counting = c.pulse().counting();
        return new BioButton({.label = t("Цохилт"),
                              .onTap = counting ? std::function<void()>([this] { m_controller->tapBeat(); })
                                                : std::function<void()>(),
                              .background = counting ? 0xFFD94B3D : kCream,
                              .foreground = counting ? AppColors::white : kMuted,
                              .fontSize = 13,
                              .maxLines = 2,
                              .key = QStringLiteral("hc-beat")});
    }
    case HcMode::loop: {
        const bool paused = c.loop().paused();
        return new BioButton({.label = paused ? t("Үргэлжлүүлэх") : t("Түр зогсоох"),
                              .onTap = [this] { m_controller->togglePause(); },
                              .background = paused ? kYellow : AppColors::white,
                              .icon = paused ? std::optional<KitIcon>(KitIcon::play) : std::nullopt,
                              .fontSize = 12,
                              .maxLines = 2,
                              .key = QStringLiteral("hc-pause")});
    }
    case HcMode::heart:
        break;
    }
    if (const auto step = c.heart().step())
        return new BioButton({.label = *step < kHcSteps - 1 ? t("Дараах ›") : t("Эхнээс нь"),
                              .onTap = [this] { m_controller->stepNext(); },
                              .background = kYellow,
                              .fontSize = 12,
                              .maxLines = 2,
                              .key = QStringLiteral("hc-step-next")});
    return new BioButton({.label = c.slow() ? t("Хэвийн хурд") : t("Удаан ×¼"),
                          .onTap = [this] { m_controller->toggleSlow(); },
                          .background = c.slow() ? AppColors::white : kYellow,
                          .icon = c.slow() ? std::optional<KitIcon>(KitIcon::play) : std::nullopt,
                          .fontSize = 12,
                          .maxLines = 2,
                          .key = QStringLiteral("hc-slow")});
}

// ---- Preview ----

QGraphicsWidget* bioHeartCirculationPreview()
{
    return bioPreviewView(std::make_shared<HcPreviewPainter>(), QStringLiteral("hc-preview"));
}

}  // namespace zirvel
