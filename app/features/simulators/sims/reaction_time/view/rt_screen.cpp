#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"
#include "app/features/simulators/sims/reaction_time/view/rt_card_views.h"
#include "app/features/simulators/sims/reaction_time/view/rt_path_view.h"
#include "app/features/simulators/sims/reaction_time/view/rt_stage_painter.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"
#include "platform/ui/engine.h"
#include "platform/ui/view/local_cover.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/view/positioned_stack.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace reaction_time;

namespace {

using namespace bio_names;

constexpr BioLabScreen::TextSizes kRtTextSizes{.compact = 12, .atLeast = true, .leastCompact = 12};

constexpr quint32 kOrange = 0xFFE05A24;

// The engine's next drawn frame, once; nothing runs when the screen goes first.
RtEnv withDrawnFrame(RtEnv env, QObject* owner)
{
    if (env.afterFrameDrawn || !ui::Engine::instance())
        return env;
    QPointer<QObject> guard(owner);
    env.afterFrameDrawn = [guard](std::function<void()> callback) {
        ui::Engine* engine = ui::Engine::instance();
        if (!engine || !guard)
            return;
        QObject::connect(engine, &ui::Engine::frameDrawn, guard.data(), std::move(callback),
                         Qt::SingleShotConnection);
    };
    return env;
}

// The reading at the catching fingers: a red pill with white text.
class RtReadingPill final : public ui::LayoutBox {
public:
    explicit RtReadingPill(const QString& text)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        m_text = adopted(bioFitText(text, 12, 900, AppColors::white, 1, 9, Qt::AlignCenter));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(bioColour(kRed));
        p->drawRoundedRect(rect(), rect().height() / 2, rect().height() / 2);
    }
    double naturalWidth() const { return LayoutBox::measure(m_text, {-1, -1}).width() + 16; }

protected:
    QSizeF measureContent(QSizeF) const override { return {naturalWidth(), 22}; }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(8, 0, -8, 0)); }

private:
    FitText* m_text = nullptr;
};

// The box that tells what to wait for while a try runs.
QGraphicsWidget* waitBox(const QString& text, bool compact)
{
    auto* label = bioFitText(text, compact ? 12.5 : 12, 800, AppColors::ink, 2, compact ? 12 : 8, Qt::AlignCenter);
    label->setObjectName(QStringLiteral("rt-wait"));
    auto* boxed = bioBoxed(label, bioColour(AppColors::yellow, 0.35), bioColour(AppColors::ink, 0.6), 1.5, 10,
                           QMarginsF(8, 2, 8, 2));
    return new ui::SizedBox(QSizeF(-1, 44), boxed);
}

// The round "?" button of the header that opens the help card.
class RtHelpButton final : public ui::LayoutBox {
public:
    explicit RtHelpButton(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("rt-help"));
        setAcceptedMouseButtons(Qt::LeftButton);
        m_text = adopted(bioFitText(QStringLiteral("?"), 16, 900, AppColors::ink, 1, 12, Qt::AlignCenter));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(bioColour(AppColors::ink), 2));
        p->setBrush(bioColour(AppColors::white));
        p->drawEllipse(rect().adjusted(1, 1, -1, -1));
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {32, 32}; }
    void arrange(const QRectF& content) override { place(m_text, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (rect().contains(e->pos()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    FitText* m_text = nullptr;
};

// What the help card's reading page shows: the heading and the two help texts' paragraphs.
SimReadableContent helpReadable()
{
    SimReadableContent content;
    content.heading = bioText(src("ХЭРХЭН ХЭМЖИХ ВЭ?"));
    content.paragraphs = rtHelpParagraphs();
    return content;
}

}  // namespace

BioReactionTimeSimulator::BioReactionTimeSimulator(Simulator record, RtEnv env, QGraphicsItem* parent)
    : BioLabScreen("Урвалын хугацааны лаб", kRtTextSizes, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<RtController>(m_record.slug, withDrawnFrame(std::move(env), this)))
{
    setObjectName(QStringLiteral("bio-reaction-time"));
    // A click anywhere on the lab gives it the keys, so that Escape closes the signal path or the
    // help card before it leaves the lab.
    setFocusPolicy(Qt::ClickFocus);
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &RtController::rebuilt, &RtController::repainted, EachFrame::allLive);
}

BioReactionTimeSimulator::~BioReactionTimeSimulator()
{
    // The pictures and texts read the controller: they go before it.
    clearLive();
}

void BioReactionTimeSimulator::arrange(const QRectF& content)
{
    m_width = content.width();
    BioLabScreen::arrange(content);
}

QString BioReactionTimeSimulator::layoutKey() const
{
    const RtController& c = *m_controller;
    QStringList parts{QString::number(compact()),
                      QString::number(c.mode()),
                      QString::number(int(c.phase())),
                      QString::number(c.caught()),
                      QString::number(c.fairStep()),
                      QString::number(c.quickTrials().size()),
                      QString::number(c.trials(0).size()),
                      QString::number(c.trials(1).size()),
                      c.message().value_or(QString()),
                      c.lastText(),
                      QString::number(c.lastTrial() ? int(c.lastTrial()->flag()) : -1),
                      QString::number(c.distractOn()),
                      QString::number(c.pathOpen()),
                      QString::number(c.helpOpen()),
                      QString::number(c.factor() ? int(*c.factor()) : -1),
                      QString::number(c.tasks().taskIndex()),
                      QString::number(c.tasks().taskDone()),
                      QString::number(c.tasks().allDone()),
                      c.tasks().notice(),
                      c.tasks().stripText(),
                      c.taskHint()};
    QString roles;
    for (const auto& role : c.roles())
        roles += role ? QChar(u'0' + int(*role)) : QChar(u'-');
    QStringList wrong;
    if (const auto& w = c.varWrong())
        for (int i : *w)
            wrong << QString::number(i);
    parts << roles << (c.varWrong() ? wrong.join(QLatin1Char(',')) : QStringLiteral("none"))
          << QString::number(c.verdict() ? int(*c.verdict()) : -1) << QString::number(c.soundOk());
    for (const RtMeanOf of : {RtMeanOf::quick, RtMeanOf::first, RtMeanOf::second}) {
        QStringList struck;
        for (int i : c.strikes(of))
            struck << QString::number(i);
        parts << struck.join(QLatin1Char(',')) << QString::number(c.check(of) ? int(c.check(of)->kind) : -1);
    }
    return parts.join(QChar(0x1F));
}

void BioReactionTimeSimulator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_controller->pathOpen()) {
            m_controller->closePath();
            event->accept();
            return;
        }
        if (m_controller->helpOpen()) {
            m_controller->setHelpOpen(false);
            event->accept();
            return;
        }
    }
    BioLabScreen::keyPressEvent(event);
}

void BioReactionTimeSimulator::built()
{
    m_cardScroll.restore();
}

void BioReactionTimeSimulator::refresh()
{
    renewLive();
}

QGraphicsWidget* BioReactionTimeSimulator::header()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills({bioText(src("Шугам унагах")), bioText(src("Шударга туршилт"))}, m_controller->mode(),
                              [this](int i) { m_controller->setMode(i); }, QStringLiteral("rt-mode")));
    row->addSpacing(6);
    row->add(new ui::SizedBox(QSizeF(32, 32), new RtHelpButton([this] { m_controller->setHelpOpen(true); })));
    return row;
}

QGraphicsWidget* BioReactionTimeSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    m_controller->setViewWidth(std::max(0.0, m_width - 152));
    // The signal path takes the whole body, the task strip included, until it is closed.
    QGraphicsWidget* main = m_controller->pathOpen() ? new RtPathView(*m_controller, kRtTextSizes, compact())
                                                     : mainBody();
    if (!m_controller->helpOpen())
        return main;
    auto* stack = new ui::Stack;
    stack->add(main);
    stack->add(helpCard());
    return stack;
}

QGraphicsWidget* BioReactionTimeSimulator::helpCard()
{
    const bool small = compact();
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(new BioPanelTitle(bioText(src("ХЭРХЭН ХЭМЖИХ ВЭ?"))), 1);
    head->addSpacing(6);
    head->add(new ui::SizedBox(QSizeF(74, 30), new BioButton({.label = bioText(src("Хаах")),
                                                              .onTap = [this] { m_controller->setHelpOpen(false); },
                                                              .icon = KitIcon::close,
                                                              .fontSize = small ? 12 : 11.5,
                                                              .key = QStringLiteral("rt-help-close")})));
    const double size = small ? 12 : 11;
    auto* howTo = bioFitText(rtHelpHowTo(), size, 600, AppColors::ink, 20, small ? 12 : 7.5,
                             Qt::AlignLeft | Qt::AlignTop);
    howTo->setWholeWords(true);
    auto* error = bioFitText(rtHelpError(), size, 600, AppColors::ink, 20, small ? 12 : 7.5,
                             Qt::AlignLeft | Qt::AlignTop);
    error->setWholeWords(true);
    error->setObjectName(QStringLiteral("rt-help-text"));
    auto* texts = new ui::Row;
    texts->setCrossAlign(ui::CrossAlign::Stretch);
    texts->addFlex(howTo, 1);
    texts->addSpacing(12);
    texts->addFlex(error, 1);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(head);
    column->addSpacing(8);
    column->addFlex(new BioReadableTap([] { return helpReadable(); }, texts, QStringLiteral("rt-help-open")), 1);
    auto* cover = new ui::LocalCover;
    cover->setObjectName(QStringLiteral("rt-help-card"));
    cover->add(new BioCard(column, QMarginsF(12, 10, 12, 10), bioColour(AppColors::white, 0.97).rgba()));
    return cover;
}

QGraphicsWidget* BioReactionTimeSimulator::mainBody()
{
    auto* row = new ui::Row;
    row->setObjectName(QStringLiteral("rt-main"));
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(stageCard(), 30);
    row->addSpacing(7);
    BioTaskCycle& tasks = m_controller->tasks();
    const bool small = compact();
    const BioTaskLook look = small ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
    QGraphicsWidget* strip = bioTaskStrip(tasks, look, small);
    QGraphicsWidget* action = bioTaskNextButton(tasks, small ? 12.1 : 11);
    if (!action && (!tasks.taskDone() || tasks.allDone()))
        action = new BioButton({.label = bioText(src("Дохионы зам")),
                                .onTap = [this] { m_controller->openPath(); },
                                .fontSize = small ? 12.1 : 11,
                                .maxLines = 2,
                                .key = QStringLiteral("rt-path-open"),
                                .wholeWords = true});
    if (action) {
        auto* bar = new BioBarRow(strip, action, [small](double width) { return std::min(width * 0.26, small ? 120.0 : 112.0); });
        // The foot grows to the task and its hint where the window is small.
        bar->setFollowsMessage(true);
        strip = bar;
    }
    auto* column = new BioFootColumn(workColumn(), strip, 0.13, 40, 54);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, 70);
    return row;
}

QGraphicsWidget* BioReactionTimeSimulator::stageCard()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->addFlex(stage(), 1);
    column->add(underStage());
    auto* listener = new ui::PressListener;
    listener->setObjectName(QStringLiteral("rt-stage"));
    listener->setContent(new BioCard(column, QMarginsF(0, 0, 0, 0)));
    // Observe only: a press anywhere on the card is the catch (or a false start), and the
    // buttons inside still get their own taps.
    listener->setOnDown([this](QPointF) { m_controller->press(); });
    return listener;
}

QGraphicsWidget* BioReactionTimeSimulator::stage()
{
    const RtController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    stack->setObjectName(QStringLiteral("rt-stage-area"));
    auto* view = picture(
        [this] {
            const RtController& cc = *m_controller;
            RtStageInput in;
            in.stageTop = cc.stageTop();
            in.fallCm = cc.fallCm();
            in.released = cc.released();
            in.caught = cc.caught();
            in.covered = cc.soundCond() && cc.phase() != RtPhase::shown;
            if (cc.distractOn())
                in.distractT = cc.distractT();
            return std::make_shared<RtStagePainter>(in);
        },
        QStringLiteral("rt-stage-picture"));
    m_stage = view;
    stack->add(view);

    // The chips over the stage's top.
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Start);
    const bool setUp = c.mode() == kRtFairMode && c.fairStep() < 2;
    if (!setUp) {
        const bool coloured = c.fairMeasuring();
        auto* chip = new BioChip(c.trialChipText(), coloured,
                                 coloured ? std::optional<quint32>(AppColors::white) : std::nullopt,
                                 coloured ? std::optional<quint32>(c.secondCondition() ? kPurple : kGreen)
                                          : std::optional<quint32>(0xF0FFFFFF));
        chips->add(bioKeyed(chip, QStringLiteral("rt-trial-chip")));
    }
    if (c.fairMeasuring()) {
        chips->addSpacing(4);
        auto* hint = bioKeyed(new BioChip(c.conditionChipText(), true),
                              c.distractOn() ? QStringLiteral("rt-sum") : QStringLiteral("rt-hint"));
        if (c.distractOn())
            keepRenewed(hint, [this, hint] { hint->setLabel(m_controller->conditionChipText()); });
        chips->add(hint);
    }
    stack->addPlaced(bioPassThrough(chips), [](QSizeF size) {
        return QRectF(6, 6, std::max(0.0, size.width() - 12), std::max(0.0, size.height() / 2));
    });

    // The reading at the fingers after a catch.
    if (c.caught() && c.lastTrial()) {
        auto* pill = bioKeyed(new RtReadingPill(bioTextArgs(src("{0} см"), {QString::number(c.lastTrial()->cm)})),
                              QStringLiteral("rt-reading"));
        const double top = c.stageTop();
        stack->addPlaced(pill, [pill, top](QSizeF size) {
            const double w = std::min(pill->naturalWidth(), std::max(0.0, size.width() - 12));
            const double y = RtStageGeom(size, top).fingerScreenY() - 11;
            return QRectF(size.width() - 6 - w, y, w, 22);
        });
    }
    return stack;
}

QGraphicsWidget* BioReactionTimeSimulator::underStage()
{
    RtController& c = *m_controller;
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    // The message and the warning open whole on the reading page at a tap, as the badge's words
    // may be cut on a small stage.
    const auto readable = [this](QGraphicsWidget* shown, const QString& text, const QString& key) {
        auto* tap = new BioReadableTap([text] { return simReadablePage({text}); }, shown, key);
        tap->setCardOwner(this);
        return tap;
    };
    if (const auto& msg = c.message()) {
        column->add(readable(bioKeyed(new BioBadge(*msg, kRed, small ? 12.5 : 12, 3), QStringLiteral("rt-msg")),
                             *msg, QStringLiteral("rt-msg-open")));
        column->addSpacing(4);
    } else if (c.lastTrial()) {
        const bool tooFast = c.lastTrial()->flag() == RtFlag::tooFast;
        column->add(bioKeyed(new BioBadge(c.lastText(), tooFast ? kOrange : kGreen, small ? 12.5 : 12, 2),
                             QStringLiteral("rt-last")));
        if (tooFast) {
            column->addSpacing(3);
            const QString warning = rtTooFastText();
            auto* flag = bioFitText(warning, small ? 12 : 11, 800, kOrange, 3, small ? 12 : 8);
            flag->setWholeWords(true);
            column->add(readable(bioKeyed(flag, QStringLiteral("rt-flag")), warning, QStringLiteral("rt-flag-open")));
        }
        column->addSpacing(4);
    }
    const RtPhase phase = c.phase();
    if (phase == RtPhase::waiting || phase == RtPhase::falling) {
        column->add(waitBox(c.waitText(), small));
    } else if (!(c.mode() == kRtFairMode && c.fairStep() < 2)) {
        const RtStageButton b = c.stageButton();
        std::function<void()> act;
        if (QString::fromLatin1(b.key) == QStringLiteral("rt-new-set"))
            act = [this] { m_controller->newQuickSet(); };
        else if (QString::fromLatin1(b.key) == QStringLiteral("rt-new-fair"))
            act = [this] { m_controller->newFair(); };
        else
            act = [this] { m_controller->start(); };
        auto* button = new BioButton({.label = b.label,
                                      .onTap = act,
                                      .background = b.start ? AppColors::yellow : AppColors::white,
                                      .icon = b.start ? std::optional<KitIcon>(KitIcon::play) : std::nullopt,
                                      .fontSize = small ? 12.5 : 12,
                                      .key = QString::fromLatin1(b.key),
                                      .wholeWords = true});
        column->add(new ui::SizedBox(QSizeF(-1, 36), button));
    }
    return new ui::Padding(QMarginsF(6, 0, 6, 6), column);
}

QGraphicsWidget* BioReactionTimeSimulator::workColumn()
{
    RtController& c = *m_controller;
    const bool small = compact();
    if (c.mode() == kRtFairMode && c.fairStep() < 2)
        return bioKeyed(setupCard(), QStringLiteral("rt-work"));
    const bool narrow = small && c.mode() == kRtFairMode;
    auto* row = new ui::Row;
    row->setObjectName(QStringLiteral("rt-work"));
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(rtDataCard(c, small), narrow ? 62 : 57);
    row->addSpacing(7);
    row->addFlex(sideCard(), narrow ? 38 : 43);
    return row;
}

QGraphicsWidget* BioReactionTimeSimulator::sideCard()
{
    RtController& c = *m_controller;
    if (c.mode() == kRtFairMode && c.fairStep() == 3)
        return fairAnalysisCard();
    if (c.mode() == kRtQuickMode && c.quickTrials().size() >= std::size_t(kRtTriesPerSet))
        return quickAnalysisCard();
    if (!compact())
        return rtTableCard(c, false);
    return rtTableCard(c, true, [this](QGraphicsWidget* content) { return scrolled(content, 5); });
}

}  // namespace zirvel
