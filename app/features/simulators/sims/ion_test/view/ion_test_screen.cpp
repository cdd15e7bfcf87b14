#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/ion_test/model/ion_tube.h"
#include "app/features/simulators/sims/ion_test/view/ion_lab_parts.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <algorithm>

namespace zirvel::ion {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr double kHeaderHeight = 40;
constexpr double kBarHeight = 52;
constexpr double kGap = 8;
constexpr double kSide = 76;
constexpr double kTop = 12;

QColor ink()
{
    return QColor::fromRgba(AppColors::ink);
}

// The header, the panels no higher than 0.6 of the width and, in the lab, the reagent bar; the
// column centred in the height it gets.
class IonBody : public ui::LayoutBox {
public:
    IonBody(QGraphicsWidget* header, QGraphicsWidget* panels, QGraphicsWidget* bar,
            std::function<bool()> quiz)
        : m_header(header), m_panels(panels), m_bar(bar), m_quiz(std::move(quiz))
    {
        for (QGraphicsWidget* w : {header, panels, bar})
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() < 0 ? 1000 : constraint.width();
        return {w, kHeaderHeight + kGap + 0.6 * w + below()};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width();
        const double main = std::max(0.0, std::min(0.6 * w, content.height() - kHeaderHeight - kGap - below()));
        const double top = content.top() + std::max(0.0, (content.height() - (kHeaderHeight + kGap + main + below())) / 2);
        place(m_header, QRectF(content.left(), top, w, kHeaderHeight));
        const double y = top + kHeaderHeight + kGap;
        place(m_panels, QRectF(content.left(), y, w, main));
        place(m_bar, m_quiz() ? QRectF(content.left(), y + main, w, 0)
                              : QRectF(content.left(), y + main + kGap, w, kBarHeight));
    }

private:
    double below() const { return m_quiz() ? 0 : kGap + kBarHeight; }

    QGraphicsWidget* m_header;
    QGraphicsWidget* m_panels;
    QGraphicsWidget* m_bar;
    std::function<bool()> m_quiz;
};

// The title (hidden when even 11/17 of its width does not fit), the score pill in at most 0.3 of
// the width and the pills in at most 0.72 of it, shrunk to fit.
class IonHeader : public ui::LayoutBox {
public:
    IonHeader(QGraphicsWidget* title, QGraphicsWidget* score, ui::ScaledHost* pills)
        : m_title(title), m_score(score), m_pills(pills)
    {
        for (QGraphicsWidget* w : {title, score, static_cast<QGraphicsWidget*>(pills)})
            if (w)
                adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), kHeaderHeight};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width(), h = content.height();
        const QSizeF pillsNatural = measure(m_pills->child());
        const double pillsW = std::min(pillsNatural.width(), 0.72 * w);
        const double scoreW = std::min(measure(m_score, QSizeF(-1, h)).width(), 0.3 * w);
        const double pillsH = std::min(h, pillsNatural.height());
        place(m_pills, QRectF(content.right() - pillsW, content.top() + (h - pillsH) / 2, pillsW, pillsH));
        const double scoreH = std::min(h, measure(m_score, QSizeF(scoreW, -1)).height());
        const double free = w - pillsW - kGap;
        if (!m_title) {
            place(m_score, QRectF(content.left() + std::max(0.0, free - scoreW), content.top() + (h - scoreH) / 2,
                                  scoreW, scoreH));
            return;
        }
        const double titleRoom = free - scoreW - kGap;
        const double titleNatural = measure(m_title).width();
        const bool showTitle = titleRoom >= titleNatural * 11 / 17;
        m_title->setVisible(showTitle);
        const double titleW = showTitle ? std::min(titleRoom, titleNatural) : 0;
        place(m_title, QRectF(content.left(), content.top(), titleW, h));
        const double scoreX = content.left() + (showTitle ? titleW + kGap : 0);
        place(m_score, QRectF(scoreX, content.top() + (h - scoreH) / 2, scoreW, scoreH));
    }

private:
    QGraphicsWidget* m_title;
    QGraphicsWidget* m_score;
    ui::ScaledHost* m_pills;
};

// Rows of equal height min(height / count, 44), from the top.
class IonSampleList : public ui::LayoutBox {
public:
    explicit IonSampleList(std::vector<QGraphicsWidget*> rows) : m_rows(std::move(rows))
    {
        for (QGraphicsWidget* r : m_rows)
            adopt(r);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 44.0 * double(m_rows.size())};
    }
    void arrange(const QRectF& content) override
    {
        const double h = m_rows.empty() ? 0 : std::min(content.height() / double(m_rows.size()), 44.0);
        for (size_t i = 0; i < m_rows.size(); ++i)
            place(m_rows[i], QRectF(content.left(), content.top() + h * double(i), content.width(), h));
    }

private:
    std::vector<QGraphicsWidget*> m_rows;
};

ui::GestureArea* tapArea(QGraphicsWidget* face, const QString& key, const QString& name,
                         std::function<void()> onTap, bool enabled = true, bool selected = false)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    ui::setSemantics(area, {.label = name, .role = ui::SemanticsRole::Button, .selected = selected,
                            .enabled = enabled});
    if (enabled && onTap)
        area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* fixedHeight(double h, QGraphicsWidget* child)
{
    return new ui::SizedBox(QSizeF(-1, h), child);
}

QString reagentKey(IonReagent r)
{
    switch (r) {
    case IonReagent::flame: return QStringLiteral("ion-flame");
    case IonReagent::naoh: return QStringLiteral("ion-naoh");
    case IonReagent::bacl2: return QStringLiteral("ion-bacl2");
    case IonReagent::agno3: return QStringLiteral("ion-agno3");
    }
    return {};
}

}  // namespace

IonTestSimulator::IonTestSimulator(QGraphicsItem* parent, IonLab::RandomFactory random, IonQuizFactory quiz)
    : SimBareScreen(parent, kTop)
    , m_lab(std::move(random))
    , m_quizFactory(std::move(quiz))
    , m_flick(2000ms)
    , m_reveal(700ms, 1)
{
    setObjectName(QStringLiteral("ion-test"));
    const auto muted = ui::mutedWhileHidden(this);
    m_flick.setMuteQuery(muted);
    m_reveal.setMuteQuery(muted);
    setRebuildOnLayout([this] { rebuild(); });
    m_flick.addListener([this] {
        if (builtStale())
            rebuild();
        showStage();
    });
    m_reveal.addListener([this] { showStage(); });
    m_flick.repeat();

    m_header = new ui::Slot;
    m_panels = new ui::Slot;
    m_reagents = new ui::Slot;
    auto* body = new IonBody(m_header, m_panels, m_reagents, [this] { return m_quizOn; });
    setBody(minLayoutSize(body, 592 - 2 * kSide, 360 - 2 * kTop));
    rebuild();
}

IonTestSimulator::~IonTestSimulator()
{
    // The stage listens to both controllers; the quiz may hold views of the screen.
    m_flick.stop();
    m_reveal.stop();
    m_quiz.reset();
}

QRectF IonTestSimulator::bodyRect(const QRectF& content) const
{
    return content.adjusted(kSide, kTop, -kSide, -kTop);
}

void IonTestSimulator::shuffle()
{
    m_lab.shuffle();
    m_reveal.setValue(1);
    rebuild();
}

void IonTestSimulator::select(int index)
{
    if (!m_lab.select(index))
        return;
    m_reveal.setValue(1);
    rebuild();
}

void IonTestSimulator::runReagent(IonReagent reagent)
{
    if (!m_lab.runReagent(reagent))
        return;
    rebuild();
    replayReveal();
}

void IonTestSimulator::runFollow(IonFollow follow)
{
    if (!m_lab.runFollow(follow))
        return;
    rebuild();
    replayReveal();
}

void IonTestSimulator::toggleIdentifying()
{
    m_lab.toggleIdentifying();
    rebuild();
}

void IonTestSimulator::openIdentifying()
{
    if (m_lab.currentSolved())
        return;
    m_lab.setIdentifying(true);
    rebuild();
}

void IonTestSimulator::cancelIdentifying()
{
    m_lab.closeIdentifying();
    rebuild();
}

void IonTestSimulator::pickCation(const QString& symbol)
{
    m_lab.pickCation(symbol);
    rebuild();
}

void IonTestSimulator::pickAnion(const QString& symbol)
{
    m_lab.pickAnion(symbol);
    rebuild();
}

void IonTestSimulator::confirm()
{
    m_lab.confirm();
    rebuild();
}

void IonTestSimulator::enterQuiz()
{
    if (!m_quizFactory || m_quizOn)
        return;
    if (!m_quiz)
        m_quiz = m_quizFactory(*this);
    m_quizOn = true;
    m_quiz->start();
    rebuild();
    replayReveal();
}

void IonTestSimulator::exitQuiz()
{
    if (!m_quizOn)
        return;
    m_quizOn = false;
    m_reveal.setValue(1);
    rebuild();
}

void IonTestSimulator::replayReveal()
{
    m_reveal.forward(0.0);
}

void IonTestSimulator::rebuild()
{
    if (L10n::current().generation() != m_textGeneration) {
        m_textGeneration = L10n::current().generation();
        m_lab.retranslate();
    }
    m_compact = markBuilt();
    m_header->setChild(buildHeader());
    m_panels->setChild(buildPanels());
    m_reagents->setChild(m_quizOn ? nullptr : buildReagents());
    showStage();
    updateGeometry();
}

void IonTestSimulator::showStage()
{
    if (!m_look || !m_stage)
        return;
    m_stage->setPainter(std::make_shared<IonTubePainter>(m_look, m_reveal.value(), m_flick.value()));
}

QGraphicsWidget* IonTestSimulator::buildHeader()
{
    const bool compact = m_compact;
    auto* pills = new ui::Row;
    pills->setSpacing(6);
    pills->setCrossAlign(ui::CrossAlign::Center);
    if (m_quizOn) {
        pills->add(ionPill(QStringLiteral("pic:test-tube-rack"), QStringLiteral("Лаборатори"), false,
                           [this] { exitQuiz(); }, QStringLiteral("ion-quiz-exit")));
    } else {
        if (hasQuiz())
            pills->add(ionPill(QStringLiteral("pic:dartboard-target"), QStringLiteral("Сорил"), false,
                               [this] { enterQuiz(); }, QStringLiteral("ion-quiz")));
        pills->add(ionPill(QStringLiteral("pic:detective"),
                           m_lab.identifying() ? QStringLiteral("Буцах") : QStringLiteral("Таних"),
                           m_lab.identifying(), [this] { toggleIdentifying(); }, QStringLiteral("ion-identify")));
        pills->add(ionPill(QStringLiteral("pic:rinse-shower"), QStringLiteral("Шинэ багц"), false,
                           [this] { shuffle(); }, QStringLiteral("ion-reset")));
    }
    auto* host = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, QSizeF(), pills);
    host->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QGraphicsWidget* score = m_quizOn && m_quiz ? m_quiz->scorePill(compact) : buildScorePill(compact);
    QGraphicsWidget* title = nullptr;
    if (!compact) {
        auto* t = simText(QStringLiteral("Ион таних лаборатори"),
                          AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 11.0);
        t->setObjectName(QStringLiteral("ion-title"));
        t->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        title = t;
    }
    return new IonHeader(title, score, host);
}

QGraphicsWidget* IonTestSimulator::buildScorePill(bool compact)
{
    const QString line = trArgs(QStringLiteral("Таньсан {0}/{1} · алдаа {2}"),
                                {QString::number(m_lab.solvedCount()), QString::number(m_lab.bag().size()),
                                 QString::number(m_lab.mistakes())});
    auto* text = simText(line, AppText::display(12, {.color = 0xFF1B5E3F, .weight = 900}), compact ? 2 : 1, 7.0);
    text->setObjectName(QStringLiteral("ion-score"));
    return simCard(text, simBox(QColor::fromRgba(0xFFD9F2E3), ink(), 1.8, 14), QMarginsF(10, 4, 10, 4));
}

QGraphicsWidget* IonTestSimulator::buildPanels()
{
    m_stage = nullptr;
    if (m_quizOn && m_quiz) {
        m_look.reset();
        return m_quiz->body();
    }
    auto* row = new ui::Row;
    row->setSpacing(kGap);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(buildSamples(), 23, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(buildStagePanel(), 41, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(m_lab.identifying() ? buildIdentify() : buildLog(), 36, ui::FlexFit::Tight,
                 ui::CrossAlign::Stretch);
    return row;
}

QGraphicsWidget* IonTestSimulator::buildSamples()
{
    const bool compact = m_compact;
    std::vector<QGraphicsWidget*> rows;
    for (int i = 0; i < int(m_lab.bag().size()); ++i) {
        const IonSample& sample = m_lab.bag()[size_t(i)];
        const bool selected = i == m_lab.index();
        const bool solved = m_lab.solved(i);
        auto* line = new ui::Row;
        line->setSpacing(6);
        line->setCrossAlign(ui::CrossAlign::Center);
        auto* letter = simText(ionSampleLetter(i), AppText::display(11, {.color = AppColors::ink, .weight = 900}), 1, 7.0);
        letter->setTextAlign(Qt::AlignCenter);
        line->add(simCard(new ui::SizedBox(QSizeF(20, 20), new ui::Align(Qt::AlignCenter, letter)),
                          simBox(QColor::fromRgba(ionLiquidOf(sample.formula)), ink(), 1.5, 10), QMarginsF()));
        if (solved) {
            line->addFlex(simText(sample.formula, AppText::display(13, {.color = kIonGreen, .weight = 900}), 1, 7.0), 1,
                          ui::FlexFit::Loose);
            line->add(simText(QStringLiteral("✓"), AppText::display(13, {.color = kIonGreen, .weight = 900}), 1, 7.0));
        } else {
            line->addFlex(simText(m_lab.labelOf(i), AppText::display(13, {.color = AppColors::ink, .weight = 800}), 1, 7.0),
                          1, ui::FlexFit::Loose);
        }
        const QColor fill = selected ? ui::overWhite(QColor::fromRgba(kIonOrange), 0.22) : ui::withAlpha(Qt::white, 0.7);
        // The compact rows are short: the letter's card takes the height the face's edge leaves.
        const double pad = compact ? 0 : 2;
        auto* face = simCard(line, simBox(fill, selected ? ink() : ui::withAlpha(ink(), 0.25), selected ? 2 : 1, 10),
                             QMarginsF(6, pad, 6, pad));
        const QString name = solved ? zirvel::tr(sample.formula) : m_lab.labelOf(i);
        rows.push_back(new ui::Padding(QMarginsF(0, 1.5, 0, 1.5),
                                       tapArea(face, QStringLiteral("ion-sample-%1").arg(i), name,
                                               [this, i] { select(i); }, true, selected)));
    }
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(ionPanelTitle(QStringLiteral("Үл мэдэгдэх дээж"), compact), ui::CrossAlign::Stretch);
    column->addFlex(new IonSampleList(std::move(rows)), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = ionCard(column, 8);
    card->setObjectName(QStringLiteral("ion-samples"));
    return card;
}

QGraphicsWidget* IonTestSimulator::buildStagePanel()
{
    if (m_lab.allDone()) {
        m_look.reset();
        return buildFinish();
    }
    const std::optional<IonStep>& step = m_lab.step();
    const IonSample& sample = m_lab.current();

    IonTubeScene scene;
    scene.liquid = step ? step->liquid : ionLiquidOf(sample.formula);
    if (step) {
        scene.flameColor = step->flameColor;
        scene.bubbles = step->gas ? kIonGasBubbles : 0;
        scene.gasColor = chemColor(step->gas.value_or(QStringLiteral("H2O")));
        scene.precipitate = step->precipitate;
    } else {
        scene.gasColor = chemColor(QStringLiteral("H2O"));
    }
    if (!m_look || !(m_look->scene == scene))
        m_look = std::make_shared<const IonTubeLook>(scene);

    auto* column = new ui::Column;
    column->setSpacing(6);

    auto* top = new ui::Row;
    top->setSpacing(6);
    top->setCrossAlign(ui::CrossAlign::Center);
    const bool solved = m_lab.currentSolved();
    const QString label = solved ? m_lab.currentLabel() + QStringLiteral(" · ") + zirvel::tr(sample.formula)
                                 : m_lab.currentLabel();
    auto* labelText = simText(label, AppText::display(13, {.color = solved ? kIonGreen : AppColors::ink, .weight = 900}), 1, 8.0);
    labelText->setObjectName(QStringLiteral("ion-stage-label"));
    top->addFlex(labelText, 1, ui::FlexFit::Tight);
    auto* stepTitle = simText(step ? step->title : QStringLiteral("урвалж сонго"),
                              AppText::body(12, {.color = AppColors::muted, .weight = 800}), 1, 8.0);
    stepTitle->setObjectName(QStringLiteral("ion-step-title"));
    stepTitle->setTextAlign(Qt::AlignRight);
    top->addFlex(stepTitle, 1, ui::FlexFit::Tight);
    column->add(top, ui::CrossAlign::Stretch);

    auto* stack = new ui::Stack;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ion-stage"));
    stack->add(m_stage);
    if (step && step->litmus)
        stack->add(new ui::Padding(QMarginsF(0, 6, 6, 0), ionSideChip(QStringLiteral("pic:blue-litmus-strip"),
                                                                      zirvel::tr(QStringLiteral("лакмус хөх")))),
                   Qt::AlignTop | Qt::AlignRight);
    if (step && step->gas) {
        auto* chip = ionSideChip(QStringLiteral("pic:gas-bubbles"), ionGasLabel(*step->gas));
        chip->setObjectName(QStringLiteral("ion-gas-chip"));
        stack->add(new ui::Padding(QMarginsF(6, 6, 0, 0), chip), Qt::AlignTop | Qt::AlignLeft);
    }
    if (step && step->flameName) {
        auto* chip = ionSideChip(QStringLiteral("pic:flame-test"), zirvel::tr(*step->flameName));
        chip->setObjectName(QStringLiteral("ion-flame-chip"));
        stack->add(new ui::Padding(QMarginsF(6, 0, 0, 6), chip), Qt::AlignBottom | Qt::AlignLeft);
    }
    column->addFlex(stack, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    const std::vector<IonFollowChip> follows = m_lab.follows();
    if (!follows.empty()) {
        auto* chips = new ui::Row;
        chips->setSpacing(6);
        chips->setCrossAlign(ui::CrossAlign::Stretch);
        for (const auto& [follow, text] : follows) {
            const bool current = step && step->follow == follow;
            auto* t = simText(text, AppText::display(11, {.color = current ? 0xFFFFFFFF : AppColors::ink, .weight = 900}), 1, 7.0);
            t->setTextAlign(Qt::AlignCenter);
            auto* face = simCard(new ui::Align(Qt::AlignCenter, t),
                                 simBox(current ? QColor::fromRgba(kIonTeal) : QColor(Qt::white), ink(), 1.5, 12),
                                 QMarginsF(6, 0, 6, 0));
            const IonFollow f = follow;
            chips->addFlex(tapArea(face, QStringLiteral("ion-follow-") + ionFollowKey(f), text,
                                   [this, f] { runFollow(f); }, true, current),
                           1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        }
        column->add(fixedHeight(24, chips), ui::CrossAlign::Stretch);
    }
    column->add(buildResult(), ui::CrossAlign::Stretch);
    auto* card = ionCard(column, 8);
    card->setObjectName(QStringLiteral("ion-stage-panel"));
    return card;
}

QGraphicsWidget* IonTestSimulator::buildResult()
{
    if (const auto& feedback = m_lab.feedback()) {
        auto* text = simText(*feedback, AppText::body(12.5, {.color = m_lab.feedbackOk() ? kIonGreen : kIonRed, .weight = 900}),
                             2, 7.0);
        text->setTextAlign(Qt::AlignCenter);
        text->setObjectName(QStringLiteral("ion-feedback"));
        auto* box = simCard(new ui::Align(Qt::AlignCenter, text),
                            simBox(Qt::white, QColor::fromRgba(m_lab.feedbackOk() ? kIonGreen : kIonRed), 2, 10),
                            QMarginsF(8, 2, 8, 2));
        return fixedHeight(46, box);
    }
    const std::optional<IonStep>& step = m_lab.step();
    const QString text = step ? step->text
                              : zirvel::tr(QStringLiteral("Дөрвөн урвалжийг доороос сонгож туршилт хий: дөлний өнгө → NaOH → BaCl₂ → AgNO₃. Дараа нь «Таних» товчоор хариулаарай."));
    auto* column = new ui::Column;
    column->setSpacing(4);
    auto* readable = simReadableText(text, AppText::body(11.5, {.color = AppColors::ink, .weight = 700}),
                                     {.maxLines = 4, .minFontSize = 8.5, .tapKey = QStringLiteral("ion-result")});
    column->add(fixedHeight(42, simCard(readable, simBox(ui::withAlpha(Qt::white, 0.85), ui::withAlpha(ink(), 0.3), 1, 10),
                                        QMarginsF(8, 3, 8, 3))),
                ui::CrossAlign::Stretch);
    if (step && step->equation) {
        auto* eq = simText(*step->equation, AppText::body(11.5, {.color = 0xFF4B2E83, .weight = 900}), 1, 6.0);
        eq->setTextAlign(Qt::AlignCenter);
        eq->setObjectName(QStringLiteral("ion-equation"));
        column->add(fixedHeight(20, simCard(new ui::Align(Qt::AlignCenter, eq),
                                            simBox(QColor::fromRgba(kIonLilac), Qt::transparent, 0, 10), QMarginsF(8, 0, 8, 0))),
                    ui::CrossAlign::Stretch);
    }
    return column;
}

QGraphicsWidget* IonTestSimulator::buildFinish()
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(new EmojiIcon(QStringLiteral("pic:gold-medal"), 44), ui::CrossAlign::Center);
    auto* title =
        simText(trCount(QStringLiteral("Бүх {0} дээжийг таньлаа!"), qint64(m_lab.bag().size()),
                        {QString::number(m_lab.bag().size())}),
                AppText::display(17, {.color = AppColors::ink, .weight = 900}), 2, 10.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(QStringLiteral("ion-finish-title"));
    column->add(title, ui::CrossAlign::Stretch);
    auto* line = simText(trArgs(QStringLiteral("Чи чанарын урвалаар катион, анион хоёуланг нь тодорхойлж сурлаа. Нийт алдаа: {0}."),
                                {QString::number(m_lab.mistakes())}),
                         AppText::body(12.5, {.color = AppColors::ink, .weight = 700}), 4, 8.0);
    line->setTextAlign(Qt::AlignCenter);
    column->add(line, ui::CrossAlign::Stretch);
    auto* label = simText(QStringLiteral("Шинэ багц"), AppText::display(14, {.color = 0xFFFFFFFF, .weight = 900}), 1, 9.0);
    auto* again = new StickerButton(label, [this] { shuffle(); });
    again->setObjectName(QStringLiteral("ion-again"));
    again->setBackground(kIonOrange);
    again->setForeground(0xFFFFFFFF);
    ui::setSemantics(again, {.label = zirvel::tr(QStringLiteral("Шинэ багц")), .role = ui::SemanticsRole::Button});
    column->add(again, ui::CrossAlign::Center);
    auto* card = ionCard(new FillOrScroll(column), 12);
    card->setObjectName(QStringLiteral("ion-finish"));
    return card;
}

QGraphicsWidget* IonTestSimulator::buildLog()
{
    const bool compact = m_compact;
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(ionPanelTitle(QStringLiteral("Илэрсэн шинжийн бүртгэл"), compact), ui::CrossAlign::Stretch);
    const std::vector<IonObs>& log = m_lab.currentLog();
    if (log.empty()) {
        auto* empty = simReadableText(
            zirvel::tr(QStringLiteral("Одоогоор шинжилгээ хийгээгүй байна.\nДараалал: дөлний өнгө → NaOH → BaCl₂ → AgNO₃")),
            AppText::body(12, {.color = AppColors::muted, .weight = 700}),
            {.maxLines = 4, .minFontSize = 8.0, .align = Qt::AlignCenter, .tapKey = QStringLiteral("ion-log-empty")});
        column->addFlex(new ui::Align(Qt::AlignCenter, empty), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    } else {
        auto* list = new ui::Column;
        list->setSpacing(4);
        for (const IonObs& obs : log)
            list->add(ionObsRow(obs), ui::CrossAlign::Stretch);
        auto* scroll = new ui::ScrollView;
        scroll->setObjectName(QStringLiteral("ion-log"));
        scroll->setContent(list);
        column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    const bool solved = m_lab.currentSolved();
    auto* label = simText(solved ? QStringLiteral("Таньсан ✓") : QStringLiteral("Таних"),
                          AppText::display(13, {.color = solved ? 0xFFFFFFFF : AppColors::ink, .weight = 900}), 1, 8.0);
    label->setTextAlign(Qt::AlignCenter);
    auto* face = simCard(new ui::Align(Qt::AlignCenter, label),
                         simBox(solved ? QColor::fromRgba(kIonGreen) : QColor(Qt::white), ink(), 2, 14), QMarginsF(8, 0, 8, 0));
    column->add(fixedHeight(34, tapArea(face, QStringLiteral("ion-open-identify"),
                                        zirvel::tr(solved ? QStringLiteral("Таньсан ✓") : QStringLiteral("Таних")),
                                        [this] { openIdentifying(); }, !solved)),
                ui::CrossAlign::Stretch);
    auto* card = ionCard(column, 8);
    card->setObjectName(QStringLiteral("ion-log-panel"));
    return card;
}

QGraphicsWidget* IonTestSimulator::buildIdentify()
{
    const bool compact = m_compact;
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(ionPanelTitle(trArgs(QStringLiteral("{0} — юу вэ?"), {m_lab.currentLabel()}), compact),
                ui::CrossAlign::Stretch);
    auto* groups = new ui::Column;
    groups->setSpacing(5);
    auto group = [&](const QString& title, const std::vector<QString>& ions, const std::optional<QString>& pick,
                     bool cation) {
        groups->add(simText(title, AppText::display(12, {.color = AppColors::ink, .weight = 900}), 1, 8.0),
                    ui::CrossAlign::Stretch);
        auto* flow = new ui::Flow;
        flow->setSpacing(5);
        flow->setRunSpacing(5);
        for (const QString& ion : ions) {
            const bool picked = pick == ion;
            auto* t = simText(ion, AppText::display(13, {.color = picked ? 0xFFFFFFFF : AppColors::ink, .weight = 900}), 1, 9.0);
            auto* face = simCard(t, simBox(picked ? QColor::fromRgba(kIonBlue) : QColor(Qt::white), ink(), 1.5, 10),
                                 QMarginsF(8, 3, 8, 3));
            flow->add(tapArea(face, QStringLiteral("ion-pick-") + ion, ion,
                              [this, ion, cation] { cation ? pickCation(ion) : pickAnion(ion); }, true, picked));
        }
        groups->add(flow, ui::CrossAlign::Stretch);
    };
    group(QStringLiteral("Катион"), ionCationChoices(), m_lab.pickedCation(), true);
    group(QStringLiteral("Анион"), ionAnionChoices(), m_lab.pickedAnion(), false);
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ion-identify-groups"));
    scroll->setContent(groups);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto button = [&](const QString& source, const QString& key, bool accent, std::function<void()> onTap) {
        auto* t = simText(source, AppText::display(13, {.color = accent ? 0xFFFFFFFF : AppColors::ink, .weight = 900}), 1, 8.0);
        t->setTextAlign(Qt::AlignCenter);
        auto* face = simCard(new ui::Align(Qt::AlignCenter, t),
                             simBox(accent ? QColor::fromRgba(kIonOrange) : QColor(Qt::white), ink(), 2, 14), QMarginsF(6, 0, 6, 0));
        return tapArea(face, key, zirvel::tr(source), std::move(onTap));
    };
    auto* buttons = new ui::Row;
    buttons->setSpacing(6);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->addFlex(button(QStringLiteral("Болих"), QStringLiteral("ion-cancel"), false, [this] { cancelIdentifying(); }),
                     1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    buttons->addFlex(button(QStringLiteral("Батлах"), QStringLiteral("ion-confirm"), true, [this] { confirm(); }),
                     2, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(fixedHeight(34, buttons), ui::CrossAlign::Stretch);
    auto* card = ionCard(column, 8);
    card->setObjectName(QStringLiteral("ion-identify-panel"));
    return card;
}

QGraphicsWidget* IonTestSimulator::buildReagents()
{
    const bool compact = m_compact;
    const struct {
        IonReagent reagent;
        const char* icon;
        QString subtitle;
    } reagents[] = {
        {IonReagent::flame, "pic:flame-test", QStringLiteral("нихром утас")},
        {IonReagent::naoh, "pic:caustic-soda", QStringLiteral("катион таних")},
        {IonReagent::bacl2, "pic:white-precipitate", QStringLiteral("SO₄²⁻ · CO₃²⁻ · SO₃²⁻")},
        {IonReagent::agno3, "pic:silver-metal", QStringLiteral("Cl⁻ · Br⁻ · I⁻")},
    };
    const bool enabled = !m_lab.allDone();
    auto* row = new ui::Row;
    row->setSpacing(kGap);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const auto& r : reagents) {
        const bool active = m_lab.step() && m_lab.step()->reagent == r.reagent;
        auto* texts = new ui::Column;
        texts->setSpacing(1);
        texts->setMainAlign(ui::MainAlign::Center);
        const QString title = ionReagentTitle(r.reagent);
        // The name shrinks rather than break inside a word («Flammenfarbe»).
        auto* name = simText(title, AppText::display(13, {.color = AppColors::ink, .weight = 900}), compact ? 2 : 1, 7.0);
        name->setWholeWords(true);
        texts->add(name, ui::CrossAlign::Stretch);
        // A narrow bar keeps the names whole and leaves out what each reagent is for.
        if (!compact)
            texts->add(simText(r.subtitle, AppText::body(10.5, {.color = AppColors::muted, .weight = 700}), 1, 6.5),
                       ui::CrossAlign::Stretch);
        auto* line = new ui::Row;
        line->setSpacing(6);
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(new EmojiIcon(QString::fromUtf8(r.icon), compact ? 20 : 28));
        line->addFlex(texts, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        QColor fill = active ? ui::overWhite(QColor::fromRgba(kIonOrange), 0.25) : QColor(Qt::white);
        if (!enabled)
            fill = ui::withAlpha(Qt::white, 0.5);
        auto* face = simCard(line, simBox(fill, enabled ? ink() : ui::withAlpha(ink(), 0.35), active ? 2.8 : 1.8, 14),
                             QMarginsF(8, 3, 8, 3));
        const IonReagent reagent = r.reagent;
        row->addFlex(tapArea(face, reagentKey(reagent), title, [this, reagent] { runReagent(reagent); }, enabled, active),
                     1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    return row;
}

}  // namespace zirvel::ion
