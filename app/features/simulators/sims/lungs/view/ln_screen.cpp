#include "app/features/simulators/sims/lungs/view/ln_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/bio_common/view/bio_scroll.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "app/features/simulators/sims/lungs/model/ln_panel_texts.h"
#include "app/features/simulators/sims/lungs/view/ln_chest_painter.h"
#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"
#include "app/features/simulators/sims/lungs/view/ln_smoke_painters.h"
#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace zirvel {

namespace ui = platform::ui;
using namespace lungs;

namespace {

using namespace bio_names;

constexpr quint32 kGrey = 0xFF8A97A0;
constexpr quint32 kOrange = 0xFFF0662B;
const QMarginsF kModelInset(4, 26, 4, 4);

QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A stage card: white, an ink border of 2.5 and round corners that clip the picture inside.
ui::RoundedClip* stageCard(QGraphicsWidget* content, const QString& key)
{
    auto* card = new ui::RoundedClip(16);
    card->setBackground(bioColour(AppColors::white));
    card->setBorder(2.5, bioColour(AppColors::ink));
    card->add(content);
    card->setObjectName(key);
    return card;
}

// A pointer area over a picture: a press, each move and the release, in its own coordinates.
class LnPointerArea final : public QGraphicsWidget {
public:
    struct Hooks {
        std::function<void(QPointF, QSizeF)> press, move, release;
    };
    LnPointerArea(Hooks hooks, const QString& key)
        : m_hooks(std::move(hooks))
    {
        setObjectName(key);
        ui::markInteractive(this);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->accept();
        if (m_hooks.press)
            m_hooks.press(event->pos(), size());
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (m_hooks.move)
            m_hooks.move(event->pos(), size());
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (m_hooks.release) {
            auto release = m_hooks.release;  // the release may lay the screen out again
            release(event->pos(), size());
        }
    }

private:
    Hooks m_hooks;
};

// A bar from 0 to 1: a pale pill track and its filled part.
class LnBarPainter final : public ui::Painter {
public:
    explicit LnBarPainter(double value)
        : m_value(std::clamp(value, 0.0, 1.0))
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double h = std::min(10.0, size.height());
        const QRectF track(0.75, (size.height() - h) / 2, std::max(0.0, size.width() - 1.5), h);
        p.setPen(QPen(bioColour(AppColors::ink), 1.5));
        p.setBrush(bioColour(AppColors::ink, 0.08));
        p.drawRoundedRect(track, h / 2, h / 2);
        if (m_value > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(bioColour(kOrange));
            const QRectF fill(track.left(), track.top(), std::max(h, track.width() * m_value), h);
            p.drawRoundedRect(fill, h / 2, h / 2);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const LnBarPainter&>(old).m_value != m_value;
    }

private:
    double m_value;
};

// The pressure scale: blue through white to orange, and an ink needle at the value (−1 to 1).
class LnGaugePainter final : public ui::Painter {
public:
    explicit LnGaugePainter(double value)
        : m_value(std::clamp(value, -1.0, 1.0))
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF strip(0.75, 3, std::max(0.0, size.width() - 1.5), 10);
        QLinearGradient g(strip.topLeft(), strip.topRight());
        g.setColorAt(0, bioColour(kBlue));
        g.setColorAt(0.5, bioColour(AppColors::white));
        g.setColorAt(1, bioColour(0xFFE98A3B));
        p.setPen(QPen(bioColour(AppColors::ink), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(strip, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(bioColour(AppColors::ink));
        p.drawRoundedRect(QRectF((size.width() - 4) * (m_value + 1) / 2, 0, 4, 16), 2, 2);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const LnGaugePainter&>(old).m_value != m_value;
    }

private:
    double m_value;
};

// A round chip behind a short text.
class LnChip final : public ui::LayoutBox {
public:
    LnChip(FitText* text, quint32 fill, quint32 border)
        : m_text(adopted(text))
        , m_fill(fill)
        , m_border(border)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void setColours(quint32 fill)
    {
        if (fill != m_fill) {
            m_fill = fill;
            update();
        }
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(0.6, 0.6, -0.6, -0.6);
        p->setPen(QPen(bioColour(m_border), 1.2));
        p->setBrush(bioColour(m_fill));
        p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    // The width for the whole text on one line, with a pixel to spare for rounding at a scale.
    double naturalWidth() const { return std::ceil(ui::LayoutBox::measure(m_text, {-1, -1}).width()) + 18; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() > 0 ? std::min(constraint.width(), naturalWidth()) : naturalWidth();
        return {w, std::ceil(ui::LayoutBox::measure(m_text, {std::max(0.0, w - 16), -1}).height()) + 6};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(8, 3, -8, -3)); }

private:
    FitText* m_text;
    quint32 m_fill;
    quint32 m_border;
};

// A chain step: a rounded box whose fill, border and text colour follow its state, renewed in
// place as the steps light up one after another.
class LnChainStep final : public ui::LayoutBox {
public:
    explicit LnChainStep(FitText* text)
        : m_text(adopted(text))
    {
    }
    // Fill, text colour and whether the border is strong; repaints only on a change.
    void setLook(quint32 fill, quint32 ink, bool strong, const TextStyle& style)
    {
        if (fill == m_fill && ink == m_ink && strong == m_strong)
            return;
        m_fill = fill;
        m_ink = ink;
        m_strong = strong;
        m_text->setStyle(style);
        update();
    }
    FitText* text() const { return m_text; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(0.7, 0.7, -0.7, -0.7);
        p->setPen(QPen(bioColour(AppColors::ink, m_strong ? 1 : 0.35), 1.4));
        p->setBrush(bioColour(m_fill));
        p->drawRoundedRect(r, 8, 8);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() > 0 ? constraint.width() : 120.0;
        return {w, std::ceil(ui::LayoutBox::measure(m_text, {std::max(0.0, w - 12), -1}).height()) + 2};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(6, 1, -6, -1)); }

private:
    FitText* m_text;
    quint32 m_fill = 0;
    quint32 m_ink = 0;
    bool m_strong = false;
};

// A chip placed at a corner of its stack, at most the given share of the stack's width.
ui::PositionedStack::Placer corner(LnChip* chip, bool right, bool bottom, double dx, double dy,
                                   double share = 0.9)
{
    return [chip, right, bottom, dx, dy, share](QSizeF size) {
        const double w = std::min(chip->naturalWidth(), std::max(0.0, size.width() * share - dx));
        const double h = ui::LayoutBox::measure(chip, {w, -1}).height();
        const double x = right ? size.width() - dx - w : dx;
        const double y = bottom ? size.height() - dy - h : dy;
        return QRectF(x, y, w, h);
    };
}

}  // namespace

BioLungsSimulator::BioLungsSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                     QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         "Уушгины загвар ба спирометр",
                         TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 12.2}, parent)
{
    setObjectName(QStringLiteral("bio-lungs"));
    setEntryTitle(m_record.title);
    startFrame();
}

bool BioLungsSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && lnCompact(width);
}

QString BioLungsSimulator::layoutKey() const
{
    const LnController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),
                      QString::number(int(c.mode())),
                      QString::number(int(c.scene())),
                      QString::number(c.slow()),
                      QString::number(c.paused()),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),
                      QString::number(c.chainPick().value_or(-1)),
                      c.actionLabel()};
    switch (c.mode()) {
    case LnMode::model:
        if (c.scene() == LnScene::jar) {
            // The chain's steps light up and change their words in place.
            parts << QString::number(c.jar().hole);
        } else {
            parts << QString::number(int(c.chest().ribs)) << QString::number(c.chest().autoBreathing);
        }
        break;
    case LnMode::spiro: {
        const LnSpiro& s = c.spiro();
        parts << QString::number(int(s.person)) << QString::number(int(s.scenario))
              << QString::number(s.deepPending) << QString::number(s.fullOutPending)
              << QString::number(s.minutes.count(s.scenario)) << lnMeasured(s).value_or(QString());
        break;
    }
    case LnMode::smoke:
        if (const LnSmoke* smoke = c.smoke())
            parts << QString::number(int(smoke->view));
        break;
    }
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioLungsSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    const QStringList modes{lnModeName(LnMode::model), lnModeName(LnMode::spiro), lnModeName(LnMode::smoke)};
    return bioModeHeader(modes, int(m_controller->mode()), [this](int i) { m_controller->setMode(LnMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("ln"), 6);
}

QGraphicsWidget* BioLungsSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    m_controller->setViewWidth(compact() ? 0 : 10000);
    const bool wide = m_controller->wideControls();
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.15, 46, 58);
    column->setObjectName(QStringLiteral("ln-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, wide ? 62 : 68);
    row->addSpacing(7);
    QGraphicsWidget* controlColumn = controls();
    if (compact()) {
        // On a short window the controls scroll rather than squeeze the model's pairs below
        // their lines; when they fit they keep their spread.
        controlColumn = bioScrollingControls(controlColumn, QStringLiteral("ln-controls-scroll"));
    }
    row->addFlex(new BioCard(controlColumn, QMarginsF(7, 7, 7, 7)), wide ? 36 : 30);
    renewLive();
    return row;
}

// ---- Shared helpers ----

QGraphicsWidget* BioLungsSimulator::panelTitle(const QString& shown)
{
    // A long title takes a second line rather than shrinking past legibility.
    auto* text = bioFitText(shown, textSize(10), 900, kMuted, compact() ? 3 : 2, minSize(7));
    text->setWholeWords(true);
    return text;
}

QGraphicsWidget* BioLungsSimulator::seg(const char* label, bool on, std::function<void()> onTap, const QString& key,
                                        double size, double least)
{
    return new BioButton({.label = src(label),
                          .onTap = std::move(onTap),
                          .background = on ? AppColors::ink : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(size),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true,
                          .leastSize = least});
}

QGraphicsWidget* BioLungsSimulator::button(const QString& label, bool on, std::function<void()> onTap,
                                           const QString& key, double height)
{
    return bioSized(new BioButton({.label = label,
                                   .onTap = std::move(onTap),
                                   .background = on ? AppColors::ink : AppColors::white,
                                   .foreground = on ? AppColors::white : AppColors::ink,
                                   .fontSize = textSize(11),
                                   .maxLines = 2,
                                   .key = key,
                                   .wholeWords = true}),
                    -1, height);
}

QGraphicsWidget* BioLungsSimulator::chip(const QString& shown, quint32 fill, quint32 ink, const QString& key,
                                         bool strong)
{
    auto* text = bioFitText(shown, textSize(10.5), strong ? 900 : 800, ink, 2, minSize(7));
    text->setWholeWords(true);
    return bioKeyed(new LnChip(text, fill, AppColors::ink), key);
}

QGraphicsWidget* BioLungsSimulator::note(const char* text, const QString& key)
{
    return simBarText(bioText(src(text)), AppText::body(textSize(10), {.color = kMuted, .weight = 800}), 6,
                      minSize(7), 1, key);
}

QGraphicsWidget* BioLungsSimulator::ends(const char* left, const char* right)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* a = bioFitText(bioText(src(left)), textSize(10.5), 900, kBrown, 1, minSize(7));
    auto* b = bioFitText(bioText(src(right)), textSize(10.5), 900, kBrown, 1, minSize(7),
                         Qt::AlignRight | Qt::AlignVCenter);
    // Each end word takes a share in proportion to its length, so a long one keeps its room.
    row->addFlex(a, ui::LayoutBox::measure(a, {-1, -1}).width() + 4);
    row->addSpacing(6);
    row->addFlex(b, ui::LayoutBox::measure(b, {-1, -1}).width() + 4);
    return bioSized(row, -1, compact() ? 18 : 15);
}

// ---- Stage ----

QGraphicsWidget* BioLungsSimulator::stage()
{
    switch (m_controller->mode()) {
    case LnMode::model:
        return modelStage();
    case LnMode::spiro:
        return spiroStage();
    case LnMode::smoke:
        return smokeStage();
    }
    return modelStage();
}

QGraphicsWidget* BioLungsSimulator::modelStage()
{
    LnController& c = *m_controller;
    const bool jar = c.scene() == LnScene::jar;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const LnController& cc = *m_controller;
            if (cc.scene() == LnScene::jar)
                return std::make_shared<LnJarPainter>(LnJarPainter::of(cc.jar(), cc.time()));
            return std::make_shared<LnChestPainter>(LnChestPainter::of(cc.chest(), cc.time()));
        },
        QStringLiteral("ln-picture-view"));
    m_stage = view;
    stack->addPlaced(view, [](QSizeF size) {
        return QRectF(QPointF(0, 0), size).marginsRemoved(kModelInset);
    });
    // A vertical drag anywhere on the picture pulls the sheet or works the diaphragm.
    stack->addPlaced(new LnPointerArea({.press = [this](QPointF at, QSizeF) { m_controller->dragStart(at.y()); },
                                        .move = [this](QPointF at,
                                                       QSizeF size) { m_controller->dragUpdate(at.y(), size.height()); },
                                        .release = [this](QPointF, QSizeF) { m_controller->dragEnd(); }},
                                       QStringLiteral("ln-stage")),
                     [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    // The scene chips, 4 apart from the top left; the second goes under the first where the
    // card is too narrow for both names whole side by side.
    auto* chips = new ui::Flow;
    chips->setSpacing(4);
    chips->setRunSpacing(4);
    chips->setCrossAlign(ui::CrossAlign::Center);
    for (LnScene scene : {LnScene::jar, LnScene::chest}) {
        const bool current = scene == c.scene();
        const QString key = scene == LnScene::jar ? QStringLiteral("ln-scene-jar") : QStringLiteral("ln-scene-chest");
        auto* sceneChip = static_cast<LnChip*>(chip(lnSceneName(scene), current ? AppColors::ink : AppColors::white,
                                                    current ? AppColors::white : AppColors::ink,
                                                    key + QStringLiteral("-chip"), current));
        chips->add(bioTappable(sceneChip, key, [this, scene] { m_controller->setScene(scene); }));
    }
    stack->addPlaced(chips, [chips](QSizeF size) {
        const QSizeF want = ui::LayoutBox::measure(chips, {-1, -1});
        const double w = std::min(want.width(), std::max(0.0, size.width() - 12));
        return QRectF(6, 6, w, ui::LayoutBox::measure(chips, {w, -1}).height());
    });
    // The flow chip at the bottom right while air moves.
    auto* flowText = bioFitText(lnFlowWord(LnFlow::inward), textSize(10.5), 900, AppColors::white, 2, minSize(7));
    flowText->setWholeWords(true);
    auto* flow = bioKeyed(new LnChip(flowText, kBlue, AppColors::ink), QStringLiteral("ln-flow"));
    keepRenewed(flow, [this, flow, flowText] {
        const LnFlow f = m_controller->pictureFlow();
        flow->setVisible(f != LnFlow::none);
        if (f != LnFlow::none) {
            flowText->setText(lnFlowWord(f));
            flow->setColours(f == LnFlow::inward ? kBlue : kGrey);
        }
    });
    stack->addPlaced(bioPassThrough(flow), corner(flow, true, true, 6, 6, 1));
    auto* pictureCard = stageCard(stack, QStringLiteral("ln-picture"));

    auto* side = new ui::Column;
    side->setCrossAlign(ui::CrossAlign::Stretch);
    side->add(gaugeCard());
    side->addSpacing(6);
    side->addFlex(jar ? chainCard() : storyCard(), 1);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(pictureCard, compact() ? 42 : 58);
    row->addSpacing(6);
    row->addFlex(side, compact() ? 58 : 42);
    return row;
}

QGraphicsWidget* BioLungsSimulator::gaugeCard()
{
    const bool jar = m_controller->scene() == LnScene::jar;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioText(jar ? src("ЛОНХНЫ ЭЗЛЭХҮҮН") : src("ЦЭЭЖНИЙ ЭЗЛЭХҮҮН"))));
    col->addSpacing(3);
    col->add(bioSized(picture(
                          [this]() -> ui::PainterPtr {
                              const LnController& cc = *m_controller;
                              return std::make_shared<LnBarPainter>(cc.scene() == LnScene::jar
                                                                        ? cc.jar().volumeGauge()
                                                                        : cc.chest().volumeGauge());
                          },
                          QStringLiteral("ln-volume")),
                      -1, 12));
    col->addSpacing(5);
    col->add(panelTitle(bioText(jar ? src("БӨМБӨЛӨГ ДОТОРХ ДАРАЛТ") : src("УУШГИН ДОТОРХ ДАРАЛТ"))));
    col->addSpacing(2);
    const auto pressure = [this] {
        const LnController& cc = *m_controller;
        return cc.scene() == LnScene::jar ? cc.jar().balloonPressure : cc.chest().lungPressure;
    };
    auto* gauge = new ui::Row;
    gauge->setCrossAlign(ui::CrossAlign::Center);
    gauge->add(bioFitText(bioText(src("бага")), textSize(10), 900, kBrown, 1, minSize(7)));
    gauge->addSpacing(4);
    gauge->addFlex(bioSized(picture([pressure] { return std::make_shared<LnGaugePainter>(lnGauge(pressure())); },
                                    QStringLiteral("ln-gauge")),
                            -1, 16),
                   1);
    gauge->addSpacing(4);
    gauge->add(bioFitText(bioText(src("өндөр")), textSize(10), 900, kBrown, 1, minSize(7)));
    col->add(gauge);
    col->addSpacing(3);
    auto* word = live(bioFitText(QString(), textSize(12), 900, kBrown, 1, minSize(8)), [pressure] {
        return upperFirst(lnPressWord(lnPressOf(pressure())));
    });
    word->setObjectName(QStringLiteral("ln-press"));
    const double wordSize = textSize(12);
    auto shownPress = std::make_shared<int>(-1);
    keepRenewed(word, [word, pressure, wordSize, shownPress] {
        const LnPress press = lnPressOf(pressure());
        if (*shownPress == int(press))
            return;
        *shownPress = int(press);
        const quint32 colour = press == LnPress::low ? 0xFF2B6CA3 : press == LnPress::high ? 0xFFB25A16 : kBrown;
        word->setStyle(AppText::body(wordSize, {.color = colour, .height = 1.05, .weight = 900}));
    });
    col->add(bioSized(word, -1, compact() ? 17 : 15));
    if (jar) {
        auto* inJar = live(bioFitText(QString(), textSize(10.5), 800, kMuted, 2, minSize(7)), [this] {
            return bioTextArgs(src("Лонхонд: {0}"), {lnPressWord(m_controller->jar().jarPress())});
        });
        inJar->setObjectName(QStringLiteral("ln-jar-press"));
        inJar->setWholeWords(true);
        col->add(inJar);
    }
    return new BioCard(col, QMarginsF(8, 5, 8, 6));
}

QGraphicsWidget* BioLungsSimulator::chainCard()
{
    LnController& c = *m_controller;
    const bool chainTask = c.currentTask() == LnTask::jarOrder;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(lnChainTitle(chainTask)));
    col->addSpacing(3);
    const double size = textSize(10.5);
    for (int i = 0; i < 4; ++i) {
        auto* text = bioFitText(lnChainStep(i, c.jar().chain.pulling), size, 900, kMuted, 2, minSize(7));
        text->setWholeWords(true);
        auto* step = new LnChainStep(text);
        keepRenewed(step, [this, step, i, size] {
            const LnController& cc = *m_controller;
            const bool lit = cc.chainLit(i);
            const bool picked = cc.chainPick() == i;
            const quint32 fill = picked ? (i == 1 ? kGreen : kRed) : lit ? AppColors::ink : AppColors::white;
            const quint32 ink = picked || lit ? AppColors::white : kMuted;
            step->setLook(fill, ink, lit || picked, AppText::body(size, {.color = ink, .height = 1.05, .weight = 900}));
            step->text()->setText(QString::number(i + 1) + QStringLiteral("  ") + lnChainStep(i, cc.jar().chain.pulling));
        });
        if (i > 0)
            col->addSpacing(3);
        col->addFlex(bioTappable(step, QStringLiteral("ln-chain-%1").arg(i), [this, i] { m_controller->pickChain(i); }),
                     1);
    }
    col->addStretch(0.0001);
    return new BioCard(col, QMarginsF(7, 5, 7, 6));
}

QGraphicsWidget* BioLungsSimulator::storyCard()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioText(src("ЮУ БОЛЖ БАЙНА"))));
    col->addSpacing(3);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            col->addSpacing(5);
        auto* line = simBarText(m_controller->chest().story().value(i),
                                AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3, minSize(8), 1,
                                QStringLiteral("ln-story-%1").arg(i));
        live(line, [this, i] { return m_controller->chest().story().value(i); });
        col->addFlex(line, 1);
    }
    return new BioCard(col, QMarginsF(7, 5, 7, 6));
}

QGraphicsWidget* BioLungsSimulator::spiroStage()
{
    const LnController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this] {
            const LnController& cc = *m_controller;
            return std::make_shared<LnSpiroPainter>(LnSpiroPainter::of(cc.spiro(), cc.frames(), textSize(9.5)));
        },
        QStringLiteral("ln-spiro-view"));
    m_stage = view;
    stack->add(view);
    stack->addPlaced(new LnPointerArea({.release =
                                            [this](QPointF at, QSizeF size) {
                                                if (QRectF(QPointF(0, 0), size).contains(at))
                                                    m_controller->markAtX(size, at.x());
                                            }},
                                       QStringLiteral("ln-graph")),
                     [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* chips = new ui::Row;
    chips->setCrossAlign(ui::CrossAlign::Center);
    auto* air = static_cast<LnChip*>(chip(lnAirInLungs(), AppColors::white, AppColors::ink, QStringLiteral("ln-air-chip")));
    chips->addFlex(air, air->naturalWidth());
    chips->addSpacing(4);
    auto* clockText = live(bioFitText(lnClock(c.spiro().time), textSize(10.5), 900, AppColors::white, 1, minSize(7)),
                           [this] { return lnClock(m_controller->spiro().time); });
    auto* clock = bioKeyed(new LnChip(clockText, AppColors::ink, AppColors::ink), QStringLiteral("ln-clock"));
    chips->addFlex(clock, clock->naturalWidth());
    stack->addPlaced(bioPassThrough(chips), [chips](QSizeF size) {
        const QSizeF want = ui::LayoutBox::measure(chips, {-1, -1});
        const double w = std::min(want.width(), std::max(0.0, size.width() * 0.55));
        return QRectF(6, 5, w, ui::LayoutBox::measure(chips, {w, -1}).height());
    });
    if (const auto measured = lnMeasured(c.spiro())) {
        auto* text = bioFitText(*measured, textSize(10.5), 900, AppColors::white, 1, minSize(7));
        auto* m = bioKeyed(new LnChip(text, kOrange, AppColors::ink), QStringLiteral("ln-measured"));
        stack->addPlaced(bioPassThrough(m), corner(m, true, false, 6, 5, 0.42));
    }
    auto* residual = bioFitText(lnResidualLabel(), textSize(9.5), 800, kMuted, 1, minSize(7),
                                Qt::AlignRight | Qt::AlignVCenter);
    residual->setObjectName(QStringLiteral("ln-residual"));
    stack->addPlaced(bioPassThrough(residual), [this, residual](QSizeF size) {
        const LnSpiro& s = m_controller->spiro();
        const double y = LnChartAxes::yAt(size, s.vol().residual, lnMaxLitres(s.person)) + 3;
        const double w = std::min(ui::LayoutBox::measure(residual, {-1, -1}).width(), size.width() * 0.7);
        const double h = ui::LayoutBox::measure(residual, {w, -1}).height();
        return QRectF(size.width() - 6 - w, std::min(y, size.height() - h - 2), w, h);
    });
    return stageCard(stack, QStringLiteral("ln-spiro-stage"));
}

QGraphicsWidget* BioLungsSimulator::smokePanel(bool smoker)
{
    const LnSmoke* smoke = m_controller->smoke();
    const LnSmokeView v = smoke ? smoke->view : LnSmokeView::airway;
    const bool airway = v == LnSmokeView::airway;
    const QString side = smoker ? QStringLiteral("true") : QStringLiteral("false");
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this, smoker, airway]() -> ui::PainterPtr {
            const LnSmoke* s = m_controller->smoke();
            if (airway)
                return std::make_shared<LnAirwayPainter>(smoker, s ? s->time : 0.0,
                                                         s ? s->lane(smoker ? 1 : 0) : std::vector<LnDust>{});
            return std::make_shared<LnAlveoliPainter>(smoker);
        },
        QStringLiteral("ln-smoke-view-") + side);
    if (!smoker)
        m_stage = view;
    const double bottom = airway ? 38 : 44;
    stack->addPlaced(view, [bottom](QSizeF size) {
        return QRectF(QPointF(0, 0), size).marginsRemoved(QMarginsF(4, 26, 4, bottom));
    });
    auto* name = static_cast<LnChip*>(chip(lnSmokeTitle(v, smoker), AppColors::white, AppColors::ink,
                                           QStringLiteral("ln-smoke-title-") + side, true));
    stack->addPlaced(bioPassThrough(name), corner(name, false, false, 6, 6, 1));
    auto* caption = new ui::Column;
    caption->setCrossAlign(ui::CrossAlign::Stretch);
    if (!airway) {
        auto* surface = new ui::Row;
        surface->setCrossAlign(ui::CrossAlign::Center);
        surface->add(bioFitText(bioText(src("Гадаргуу")), textSize(10.5), 900, AppColors::ink, 1, minSize(7)));
        surface->addSpacing(6);
        surface->addFlex(bioSized(bioPainterView(std::make_shared<LnBarPainter>(smoker ? LnAlveoli::ratio() : 1.0),
                                                 QStringLiteral("ln-surface-") + side),
                                  -1, 12),
                         1);
        caption->add(surface);
        caption->addSpacing(3);
    }
    const QStringList lines = lnSmokeCaption(v, smoker);
    auto* text = bioFitText(lines.join(QChar('\n')), textSize(11), 900, AppColors::ink, compact() ? 4 : 2,
                            minSize(7));
    text->setWholeWords(true);
    caption->add(text);
    stack->addPlaced(bioPassThrough(caption), [caption](QSizeF size) {
        const double w = std::max(0.0, size.width() - 16);
        const double h = ui::LayoutBox::measure(caption, {w, -1}).height();
        return QRectF(8, size.height() - 6 - h, w, h);
    });
    return stageCard(stack, QStringLiteral("ln-smoke-") + side);
}

QGraphicsWidget* BioLungsSimulator::smokeStage()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(smokePanel(false), 1);
    row->addSpacing(6);
    row->addFlex(smokePanel(true), 1);
    return row;
}

// ---- Controls ----

QGraphicsWidget* BioLungsSimulator::controls()
{
    // The rows and gaps follow the card's height, known only at layout: a low card (300 or less
    // inside) takes rows of 26 and gaps of 4, the compact layout rows of 32 at any height. The
    // controls are made again only when the card crosses that height; before the first layout
    // the card counts as tall.
    auto tall = std::make_shared<std::optional<bool>>();
    auto* box = new ui::LayoutBuilder([this, tall](QSizeF space, QGraphicsWidget* previous) -> QGraphicsWidget* {
        const bool isTall = space.height() < 0 || space.height() > 300;
        if (previous && *tall == isTall)
            return previous;
        *tall = isTall;
        return controlsFor(compact() ? 32 : isTall ? 30 : 26, isTall ? 6 : 4);
    });
    box->setObjectName(QStringLiteral("ln-controls-box"));
    return box;
}

QGraphicsWidget* BioLungsSimulator::controlsFor(double row, double gap)
{
    QGraphicsWidget* content = nullptr;
    switch (m_controller->mode()) {
    case LnMode::model:
        content = m_controller->scene() == LnScene::jar ? jarControls(row, gap) : chestControls(row, gap);
        break;
    case LnMode::spiro:
        content = spiroControls(row, gap);
        break;
    case LnMode::smoke:
        content = smokeControls(row, gap);
        break;
    }
    content->setObjectName(QStringLiteral("ln-controls"));
    return content;
}

QGraphicsWidget* BioLungsSimulator::jarControls(double row, double gap)
{
    LnController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioText(src("РЕЗИН ХАЛЬС (ӨРЦ)"))));
    col->addSpacing(2);
    col->add(ends("Дээш", "Доош"));
    auto* slider = new BioSlider({.value = std::clamp(c.jar().sheet, -1.0, 1.0),
                                  .min = -1,
                                  .max = 1,
                                  .onChanged = [this](double v) { m_controller->setSheet(v); },
                                  .keyText = QStringLiteral("ln-sheet")});
    keepRenewed(slider, [this, slider] { slider->setValue(std::clamp(m_controller->jar().sheet, -1.0, 1.0), {}); });
    col->add(slider);
    col->addSpacing(gap);
    const bool hole = c.jar().hole;
    col->add(new BioSegmentRows({{seg("Суллах", false, [this] { m_controller->releaseSheet(); },
                                      QStringLiteral("ln-release"), 10.5),
                                  seg(hole ? "Нүхийг битүүлэх" : "Нүх гаргах", hole,
                                      [this] { m_controller->toggleHole(); }, QStringLiteral("ln-hole"), 10.5)}},
                                row));
    col->addSpacing(gap + 2);
    col->add(panelTitle(bioText(src("ЗАГВАР ↔ БИЕ"))));
    col->addSpacing(2);
    auto* pairs = modelPairs();
    col->addFlex(pairs, 1);
    col->addSpacing(gap);
    col->add(button(bioText(src("Удаан ×¼")) + (c.slow() ? QStringLiteral(" ✓") : QString()), c.slow(),
                    [this] { m_controller->toggleSlow(); }, QStringLiteral("ln-slow"), row));
    return col;
}

// The model↔body table. Compact: the five pairs, each on one text as tall as its lines, spread
// evenly over what the table has beyond them.
// Otherwise five rows of clamp(H / 5, 10, 26) for the table's height H from the top, the model's
// part beside the body's; they are made again only when that row height changes.
QGraphicsWidget* BioLungsSimulator::modelPairs()
{
    if (compact()) {
        auto* pairs = new ui::Column;
        pairs->setCrossAlign(ui::CrossAlign::Stretch);
        for (const auto& [model, body] : lnModelPairs()) {
            auto* line = bioFitText(model + QStringLiteral(" ↔ ") + body, textSize(10), 900, AppColors::ink, 3,
                                    minSize(6.5));
            line->setWholeWords(true);
            if (pairs->count() > 0)
                pairs->addSpacing(3);
            pairs->add(line);
            pairs->addStretch(1);
        }
        pairs->setObjectName(QStringLiteral("ln-pairs"));
        return pairs;
    }
    auto shown = std::make_shared<double>(-1);
    auto* box = new ui::LayoutBuilder([this, shown](QSizeF space, QGraphicsWidget* previous) -> QGraphicsWidget* {
        const auto pairs = lnModelPairs();
        const double rowHeight =
            space.height() < 0 ? 26.0 : std::clamp(space.height() / double(pairs.size()), 10.0, 26.0);
        if (previous && *shown == rowHeight)
            return previous;
        *shown = rowHeight;
        auto* rows = new ui::Column;
        rows->setCrossAlign(ui::CrossAlign::Stretch);
        for (const auto& [model, body] : pairs) {
            auto* pair = new ui::Row;
            pair->setCrossAlign(ui::CrossAlign::Center);
            auto* left = bioFitText(model, textSize(10), 800, kBrown, 2, minSize(6.5));
            left->setWholeWords(true);
            pair->addFlex(left, 10);
            pair->addSpacing(5);
            auto* right = bioFitText(body, textSize(10), 900, AppColors::ink, 2, minSize(6.5));
            right->setWholeWords(true);
            pair->addFlex(right, 12);
            QGraphicsWidget* sized = bioSized(pair, -1, rowHeight);
            sized->setObjectName(QStringLiteral("ln-pair-%1").arg(rows->count()));
            rows->add(sized);
        }
        rows->addStretch(1);
        return rows;
    });
    box->setObjectName(QStringLiteral("ln-pairs"));
    return box;
}

QGraphicsWidget* BioLungsSimulator::chestControls(double row, double gap)
{
    LnController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioText(src("ӨРЦ"))));
    col->addSpacing(2);
    col->add(ends("Суларсан", "Агшсан"));
    auto* slider = new BioSlider({.value = std::clamp(c.chest().diaphragm, 0.0, 1.0),
                                  .min = 0,
                                  .max = 1,
                                  .onChanged = [this](double v) { m_controller->setDiaph(v); },
                                  .keyText = QStringLiteral("ln-diaph")});
    keepRenewed(slider,
                [this, slider] { slider->setValue(std::clamp(m_controller->chest().diaphragm, 0.0, 1.0), {}); });
    col->add(slider);
    col->addSpacing(gap);
    col->add(panelTitle(bioText(src("ХАВИРГА ЗАВСРЫН БУЛЧИН"))));
    col->addSpacing(2);
    const LnRibs ribs = c.chest().ribs;
    std::vector<QGraphicsWidget*> segs;
    for (const auto& [r, label, key] : {std::tuple{LnRibs::internal, "Дотоод", "ln-ribs-internal"},
                                        std::tuple{LnRibs::relaxed, "Суларсан", "ln-ribs-relaxed"},
                                        std::tuple{LnRibs::external, "Гадаад", "ln-ribs-external"}}) {
        const LnRibs which = r;
        // Three in a row: a long name ("Relajados") takes a row of its own before it shrinks
        // past what the small window reads.
        segs.push_back(seg(label, ribs == which, [this, which] { m_controller->setRibs(which); },
                           QString::fromLatin1(key), 10, 8));
    }
    auto* rows = new BioSegmentRows({segs}, row);
    rows->setKeepsWordsWhole(true);
    col->add(rows);
    col->addSpacing(gap);
    col->addFlex(note("Гадаад агшвал хавирга өргөгдөнө, дотоод агшвал доош татна. Уушгинд булчин байхгүй.",
                      QStringLiteral("ln-ribs-note")),
                 1);
    col->addSpacing(gap);
    const bool autoOn = c.chest().autoBreathing;
    col->add(button(bioText(src("Тайван амьсгал")) + (autoOn ? QStringLiteral(" ✓") : QString()), autoOn,
                    [this] { m_controller->toggleAuto(); }, QStringLiteral("ln-auto"), row));
    col->addSpacing(gap);
    col->add(button(bioText(src("Удаан ×¼")) + (c.slow() ? QStringLiteral(" ✓") : QString()), c.slow(),
                    [this] { m_controller->toggleSlow(); }, QStringLiteral("ln-slow"), row));
    return col;
}

QGraphicsWidget* BioLungsSimulator::spiroControls(double row, double gap)
{
    LnController& c = *m_controller;
    const LnSpiro& s = c.spiro();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!compact()) {
        col->add(panelTitle(bioText(src("АМЬСГАЛАХ"))));
        col->addSpacing(2);
    }
    col->add(button(bioText(src("Хамгийн гүн авах")), s.deepPending, [this] { m_controller->deepBreath(); },
                    QStringLiteral("ln-deep"), row));
    col->addSpacing(gap);
    col->add(button(bioText(src("Хамгийн хүчтэй гаргах")), s.fullOutPending, [this] { m_controller->fullOut(); },
                    QStringLiteral("ln-out"), row));
    col->addSpacing(gap);
    auto* scenarios = new BioSegmentRows(
        {{seg("Тайван", s.scenario == LnScenario::rest, [this] { m_controller->setScenario(LnScenario::rest); },
              QStringLiteral("ln-scn-rest"), 10),
          seg("Дасгалын дараа", s.scenario == LnScenario::exercise,
              [this] { m_controller->setScenario(LnScenario::exercise); }, QStringLiteral("ln-scn-exercise"), 10)}},
        row - 2);
    scenarios->setKeepsWordsWhole(true);
    col->add(scenarios);
    col->addSpacing(gap);
    col->add(new BioSegmentRows(
        {{seg("Эмэгтэй", s.person == LnPerson::female, [this] { m_controller->setPerson(LnPerson::female); },
              QStringLiteral("ln-person-female"), 10),
          seg("Эрэгтэй", s.person == LnPerson::male, [this] { m_controller->setPerson(LnPerson::male); },
              QStringLiteral("ln-person-male"), 10)}},
        row - 4));
    col->addSpacing(gap + 1);
    col->add(panelTitle(bioTextArgs(src("МИНУТАД · {0}"), {lnScenarioName(s.scenario).toUpper()})));
    col->addSpacing(2);
    auto* minutes = new ui::Column;
    minutes->setCrossAlign(ui::CrossAlign::Stretch);
    minutes->setObjectName(QStringLiteral("ln-minutes"));
    const auto found = s.minutes.find(s.scenario);
    const QStringList lines = found == s.minutes.end() ? QStringList{lnWaitForBreaths(s.ordinaryBreathsLeft())} : lnMinuteSteps(found->second);
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = bioFitText(lines[i], textSize(10.5), i == 2 ? 900 : 800, i == 3 ? kMuted : AppColors::ink,
                                2, minSize(6.5));
        line->setWholeWords(true);
        line->setObjectName(QStringLiteral("ln-minute-%1").arg(i));
        minutes->add(line);
        minutes->addSpacing(3);
    }
    minutes->addStretch(1);
    col->addFlex(minutes, 1);
    auto* foot = bioFitText(lnAverageNote(), textSize(9.5), 700, kMuted, 2, minSize(6.5));
    foot->setWholeWords(true);
    foot->setObjectName(QStringLiteral("ln-average"));
    col->add(foot);
    return col;
}

QGraphicsWidget* BioLungsSimulator::smokeControls(double row, double gap)
{
    const LnSmoke* smoke = m_controller->smoke();
    const LnSmokeView v = smoke ? smoke->view : LnSmokeView::airway;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioText(src("ХАРАХ"))));
    col->addSpacing(2);
    auto* views = new BioSegmentRows(
        {{seg("Амьсгалын зам", v == LnSmokeView::airway,
              [this] { m_controller->setSmokeView(LnSmokeView::airway); }, QStringLiteral("ln-view-airway"), 10),
          seg("Цулцан", v == LnSmokeView::alveoli, [this] { m_controller->setSmokeView(LnSmokeView::alveoli); },
              QStringLiteral("ln-view-alveoli"), 10)}},
        row + 4);
    views->setKeepsWordsWhole(true);
    col->add(views);
    col->addSpacing(gap + 2);
    col->add(panelTitle(bioText(src("ТООС"))));
    col->addSpacing(3);
    // The value columns are as wide as their heads (at least a three-digit count); the row's
    // name takes the rest and wraps. Compact, the name stands above its values, so a long word
    // ("Hinausbefördert") keeps whole in the narrow column.
    auto* healthyHead = bioFitText(bioText(src("Эрүүл")), textSize(9.5), 800, kMuted, 1, minSize(6.5), Qt::AlignCenter);
    auto* smokerHead = bioFitText(bioText(src("Тамхи")), textSize(9.5), 800, kMuted, 1, minSize(6.5), Qt::AlignCenter);
    const double valueSize = compact() ? 13 : 12;
    const double least = std::ceil(valueSize * 2.4);
    const double healthyWidth =
        std::max(least, std::ceil(ui::LayoutBox::measure(healthyHead, {-1, -1}).width()) + 6);
    const double smokerWidth = std::max(least, std::ceil(ui::LayoutBox::measure(smokerHead, {-1, -1}).width()) + 6);
    const auto countRow = [&](const char* label, const QString& key, std::function<QString()> healthy,
                              std::function<QString()> smokerValue) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Center);
        auto* name = bioFitText(bioText(src(label)), textSize(10.5), 800, kBrown, 2, minSize(7));
        name->setWholeWords(true);
        if (!compact())
            r->addFlex(name, 1);
        else
            r->addStretch(1);
        auto* a = live(bioFitText(healthy(), valueSize, 900, AppColors::ink, 1, minSize(8), Qt::AlignCenter), healthy);
        a->setObjectName(key + QStringLiteral("-healthy"));
        r->add(bioSized(a, healthyWidth, -1));
        auto* b = live(bioFitText(smokerValue(), valueSize, 900, AppColors::ink, 1, minSize(8), Qt::AlignCenter),
                       smokerValue);
        b->setObjectName(key + QStringLiteral("-smoker"));
        r->add(bioSized(b, smokerWidth, -1));
        if (!compact())
            return static_cast<QGraphicsWidget*>(r);
        auto* stacked = new ui::Column;
        stacked->setCrossAlign(ui::CrossAlign::Stretch);
        stacked->add(name);
        stacked->add(r);
        return static_cast<QGraphicsWidget*>(stacked);
    };
    col->add(countRow(
        "Гадагшилсан", QStringLiteral("ln-count-out"),
        [this] { return QString::number(m_controller->smoke() ? m_controller->smoke()->cleared : 0); },
        [] { return QStringLiteral("0"); }));
    col->addSpacing(2);
    col->add(countRow(
        "Үлдсэн", QStringLiteral("ln-count-stuck"),
        [this] { return QString::number(m_controller->smoke() ? m_controller->smoke()->onHealthy() : 0); },
        [this] { return QString::number(m_controller->smoke() ? m_controller->smoke()->stuck() : 0); }));
    col->addSpacing(2);
    auto* heads = new ui::Row;
    heads->setCrossAlign(ui::CrossAlign::Center);
    heads->addStretch(1);
    heads->add(bioSized(healthyHead, healthyWidth, -1));
    heads->add(bioSized(smokerHead, smokerWidth, -1));
    col->add(heads);
    col->addSpacing(gap);
    col->addFlex(note("Тамхины бохь сормуусыг саажуулбал салс, тоос гадагшлахгүй. Эмфиземийн гэмтэл буцаж "
                      "засагддаггүй.",
                      QStringLiteral("ln-smoke-note")),
                 1);
    col->addSpacing(gap);
    col->add(button(bioText(src("Цэвэрлэх")), false, [this] { m_controller->clearSmoke(); },
                    QStringLiteral("ln-smoke-clear"), row));
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioLungsSimulator::bottomBar()
{
    const bool small = compact();
    return bioTaskBottomBar(
        m_controller->tasks(), small,
        {.compactTextSize = 12.5,
         .ownMessage =
             [this] {
                 auto* row = new ui::Row;
                 row->setCrossAlign(ui::CrossAlign::Center);
                 row->add(kitIcon(KitIcon::infoOutline, 18, kBlue));
                 row->addSpacing(7);
                 auto* text = simBarText(m_controller->hint(),
                                         AppText::body(textSize(11.5), {.color = AppColors::ink, .weight = 800}), 3,
                                         minSize(8.5), 1, QStringLiteral("ln-hint"));
                 live(text, [this] { return m_controller->hint(); });
                 row->addFlex(text, 1);
                 return row;
             },
         .nextFontSize = textSize(12),
         .ownButton =
             [this] {
                 const QString label = m_controller->actionLabel();
                 return new BioButton({.label = label,
                                       .onTap = [this] { m_controller->action(); },
                                       .background = kYellow,
                                       .fontSize = textSize(12.5),
                                       .maxLines = label.contains(QChar(' ')) ? 2 : 1,
                                       .key = QStringLiteral("ln-action"),
                                       .wholeWords = true});
             },
         .buttonWidth = [](double width) { return std::min(width * 0.3, 112.0); }});
}

}  // namespace zirvel
