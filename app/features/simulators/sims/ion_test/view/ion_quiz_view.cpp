#include "app/features/simulators/sims/ion_test/view/ion_quiz_view.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::ion {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kTagBlue = 0xFF3D84C6;
constexpr quint32 kViolet = 0xFF8E5CD4;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kScoreOrange = 0xFFE05A24;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

FitText* line(const QString& text, const TextStyle& style, int maxLines, double minSize,
              Qt::Alignment align = Qt::AlignLeft)
{
    FitText* t = simText(text, style, maxLines, minSize);
    t->setTextAlign(align);
    return t;
}

// A column whose last child takes its natural height up to `share` of the whole, the first the
// rest.
class CappedFoot : public ui::LayoutBox {
public:
    CappedFoot(QGraphicsWidget* body, QGraphicsWidget* foot, double gap, double share)
        : m_body(body)
        , m_foot(foot)
        , m_gap(gap)
        , m_share(share)
    {
        adopt(body);
        adopt(foot);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF body = measure(m_body, QSizeF(constraint.width(), -1));
        const QSizeF foot = measure(m_foot, QSizeF(constraint.width(), -1));
        return {std::max(body.width(), foot.width()), body.height() + m_gap + foot.height()};
    }
    void arrange(const QRectF& content) override
    {
        const double footH = std::min(measure(m_foot, QSizeF(content.width(), -1)).height(),
                                      m_share * content.height());
        const double bodyH = std::max(0.0, content.height() - footH - m_gap);
        place(m_body, QRectF(content.left(), content.top(), content.width(), bodyH));
        place(m_foot, QRectF(content.left(), content.bottom() - footH, content.width(), footH));
    }

private:
    QGraphicsWidget* m_body;
    QGraphicsWidget* m_foot;
    double m_gap;
    double m_share;
};

// The cream inset box of the hint and the explanation.
QGraphicsWidget* recess(QGraphicsWidget* child, const QString& key = {})
{
    auto* box = simCard(
        child, simBox(ui::withAlpha(argb(kCream), 0.85), ui::withAlpha(argb(kInk), 0.35), 1.6, 12),
        QMarginsF(10, 8, 10, 8));
    if (!key.isEmpty())
        box->setObjectName(key);
    return box;
}

QGraphicsWidget* panelTitle(const QString& source)
{
    return line(source, AppText::display(14, {.color = kInk, .weight = 900}), 1, 9);
}

QGraphicsWidget* ionTag(const QString& symbol)
{
    auto* tag = simCard(line(symbol, AppText::display(13, {.color = kInk, .weight = 900}), 1, 9),
                        simBox(ui::overWhite(argb(kTagBlue), 0.18), argb(kInk), 1.6, 999),
                        QMarginsF(9, 2, 9, 2));
    tag->setObjectName(QStringLiteral("ion-q-tag-") + symbol);
    return tag;
}

QGraphicsWidget* observationPanel(const IonQuizRound& mode, const IonQuizParts& parts)
{
    const Question& q = mode.current().question;
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(panelTitle(QStringLiteral("Ажиглалт")));
    if (!q.ions.empty()) {
        auto* tags = new ui::Flow;
        tags->setSpacing(4);
        tags->setRunSpacing(4);
        for (const QString& ion : q.ions)
            tags->add(ionTag(ion));
        column->add(tags);
    }
    auto* rows = new ui::Column;
    rows->setSpacing(4);
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    for (const IonObs& obs : q.obs)
        rows->add(parts.obsRow(obs, mode.answered()));
    if (q.note)
        rows->add(simReadableText(
            *q.note, AppText::body(12, {.color = kInk, .weight = 700}),
            {.maxLines = 4, .minFontSize = 8.5, .tapKey = QStringLiteral("ion-q-note")}));
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ion-q-obs"));
    scroll->setContent(rows);
    column->addFlex(scroll, 1, ui::FlexFit::Tight);
    return parts.card(column);
}

QGraphicsWidget* explainBox(const Question& q, bool answered)
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!answered) {
        const QString hint =
            q.kind == QKind::cation ? QStringLiteral("Ажиглалтаа уншаад катионыг олоорой.")
            : q.kind == QKind::anion ? QStringLiteral("Ажиглалтаа уншаад анионыг олоорой.")
                                     : QStringLiteral("Зөв урвалжийг сонгоорой.");
        column->add(simReadableText(
            zirvel::tr(hint), AppText::body(12, {.color = kInk, .weight = 700}),
            {.maxLines = 4, .minFontSize = 8.5, .tapKey = QStringLiteral("ion-q-hint")}));
        return recess(column, QStringLiteral("ion-q-hint-box"));
    }
    column->add(simReadableText(
        q.explain, AppText::body(12, {.color = kInk, .weight = 700}),
        {.maxLines = 7, .minFontSize = 8.5, .tapKey = QStringLiteral("ion-q-explain-text")}));
    if (q.equation) {
        auto* equation = simCard(
            line(*q.equation, AppText::display(13, {.color = kInk, .weight = 800}), 3, 8.5,
                 Qt::AlignHCenter),
            simBox(ui::overWhite(argb(kViolet), 0.16), argb(kInk), 1.5, 10), QMarginsF(8, 4, 8, 4));
        equation->setObjectName(QStringLiteral("ion-q-equation"));
        column->add(equation);
    }
    return recess(column, QStringLiteral("ion-q-explain"));
}

QGraphicsWidget* stagePanel(const IonQuizRound& mode, const IonQuizParts& parts)
{
    const Question& q = mode.current().question;
    const bool answered = mode.answered();
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    QString heading;
    quint32 colour = kInk;
    if (q.kind == QKind::reagent) {
        QStringList ions(q.ions.begin(), q.ions.end());
        heading = ions.join(QStringLiteral(" · "));
    } else if (!answered) {
        heading = zirvel::tr(QStringLiteral("Үл мэдэгдэх дээж"));
    } else {
        heading = q.answer + QStringLiteral(" · ") + qView(q.answer).sub;
        colour = kSimQuizRight;
    }
    auto* head = line(heading, AppText::display(15, {.color = colour, .weight = 900}), 1, 8.5);
    head->setObjectName(QStringLiteral("ion-q-heading"));
    column->add(head);
    auto* tubes = new ui::Row;
    tubes->setSpacing(6);
    tubes->setCrossAlign(ui::CrossAlign::Stretch);
    for (const QTube& tube : q.tubes)
        tubes->addFlex(ionQuizTubeView(tube, answered, parts), 1, ui::FlexFit::Tight);
    column->addFlex(tubes, 1, ui::FlexFit::Tight);
    if (q.scene) {
        auto* caption =
            line(qStepTitle(*q.scene), AppText::body(12, {.color = kGrey, .weight = 800}), 1, 8.5,
                 Qt::AlignHCenter);
        caption->setObjectName(QStringLiteral("ion-q-caption"));
        column->add(caption);
    }
    return parts.card(new CappedFoot(column, explainBox(q, answered), 5, 0.58));
}

QGraphicsWidget* choiceButton(const IonQuizRound& mode, const QString& token,
                              const IonQuizParts& parts)
{
    const QView view = qView(token);
    const bool answered = mode.answered();
    const Question& q = mode.current().question;
    ChoicePill* pill = nullptr;
    if (view.icon) {
        pill =
            new ChoicePill(view.main, AppText::display(parts.compact ? 12 : 13.5, {.weight = 900}),
                           2, 12, QMarginsF(6, 4, 6, 4));
        pill->label()->setTextAlign(Qt::AlignHCenter);
        pill->label()->setMinFontSize(8.5);
        pill->label()->setWholeWords(true);
        pill->setPicture(new EmojiIcon(*view.icon, parts.compact ? 20 : 26));
        // A long second line wraps to two lines rather than being cut.
        if (!parts.compact) {
            pill->setSubText(view.sub, AppText::body(10.5, {.weight = 700}), 2);
            pill->subLabel()->setWholeWords(true);
        }
    } else {
        pill = new ChoicePill(view.main, AppText::display(parts.compact ? 20 : 24, {.weight = 900}),
                              1, 12, QMarginsF(6, 4, 6, 4));
        pill->label()->setTextAlign(Qt::AlignHCenter);
        pill->label()->setMinFontSize(11);
        if (!view.sub.isEmpty())
            pill->setSubText(view.sub, AppText::body(11, {.weight = 700}));
    }
    if (pill->subLabel())
        pill->subLabel()->setMinFontSize(8.5);
    pill->setLook(
        simChoiceLook(simChoiceState(answered, token == q.answer, mode.picked() == token)));
    pill->setObjectName(QStringLiteral("ion-q-choice-") + token);
    ui::setSemantics(
        pill, {.label = view.sub.isEmpty() ? view.main : view.main + QLatin1Char(' ') + view.sub,
               .role = ui::SemanticsRole::Button,
               .enabled = !answered});
    if (!answered)
        pill->setOnTap([answer = parts.answer, token] { answer(token); });
    return pill;
}

QGraphicsWidget* askPanel(const IonQuizRound& mode, const IonQuizParts& parts)
{
    const QItem& item = mode.current();
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* top = new ui::Row;
    top->setSpacing(8);
    top->setCrossAlign(ui::CrossAlign::Start);
    auto* ask =
        line(item.question.ask,
             AppText::display(parts.compact ? 14 : 16, {.color = kInk, .weight = 900}), 2, 9);
    ask->setObjectName(QStringLiteral("ion-q-ask"));
    top->addFlex(ask, 1);
    // Digits only, the same in every language.
    auto* counter = new FitText(
        QString::number(mode.index() + 1) + QLatin1Char('/')
            + QString::number(int(mode.items().size())),
        AppText::display(parts.compact ? 14 : 16, {.color = kScoreOrange, .weight = 900}));
    counter->setObjectName(QStringLiteral("ion-q-counter"));
    top->add(counter);
    column->add(top);
    auto* answerKey = new ui::SizedBox(QSizeF(-1, 5));
    answerKey->setObjectName(QStringLiteral("ion-q-answer-") + item.question.answer);
    column->add(answerKey);
    auto* grid = new ui::Column;
    grid->setSpacing(6);
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    for (size_t r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (size_t c = 0; c < 2; ++c) {
            const size_t index = 2 * r + c;
            if (index < item.choices.size())
                row->addFlex(choiceButton(mode, item.choices[index], parts), 1, ui::FlexFit::Tight);
        }
        grid->addFlex(row, 1, ui::FlexFit::Tight);
    }
    column->addFlex(grid, 1, ui::FlexFit::Tight);
    const quint32 colour = !mode.answered()       ? kSimQuizMuted
                           : mode.answeredRight() ? kSimQuizRight
                                                  : kSimQuizWrong;
    auto* bottom = new ui::Row;
    bottom->setSpacing(8);
    bottom->setCrossAlign(ui::CrossAlign::Center);
    auto* feedback =
        line(mode.feedback(), AppText::body(12.5, {.color = colour, .weight = 800}), 3, 8.5);
    feedback->setObjectName(QStringLiteral("ion-q-feedback"));
    bottom->addFlex(feedback, 1);
    if (mode.answered())
        bottom->add(simIconPill(
            {.key = QStringLiteral("ion-q-next"),
             .icon = QStringLiteral("pic:dartboard-target"),
             .label = mode.onLast() ? QStringLiteral("Дүн харах") : QStringLiteral("Дараах ▶"),
             .active = true,
             .onTap = parts.next,
             .height = 30,
             .textSize = 12}));
    column->add(new ui::SizedBox(QSizeF(-1, 30), bottom));
    return parts.card(column);
}

QGraphicsWidget* finishCard(const IonQuizRound& mode, const IonQuizParts& parts)
{
    auto* card = simQuizResultCard(
        {.title = QStringLiteral("Сорил дууслаа"),
         .scoreLine = trArgs(QStringLiteral("Оноо: {0}/10"), {QString::number(mode.score())}),
         .verdict = simQuizVerdict(mode.score(), kQuizItems),
         .picture = QStringLiteral("pic:gold-medal"),
         .again = {.key = QStringLiteral("ion-q-again"),
                   .icon = QStringLiteral("pic:dartboard-target"),
                   .label = QStringLiteral("Дахин"),
                   .active = true,
                   .onTap = parts.again},
         .back = SimPillDef{.key = QStringLiteral("ion-q-lab"),
                            .icon = QStringLiteral("pic:test-tube-rack"),
                            .label = QStringLiteral("Лаборатори"),
                            .onTap = parts.lab}});
    auto* stack = new ui::Stack;
    stack->add(card, Qt::AlignCenter);
    auto* panel = parts.card(stack);
    panel->setObjectName(QStringLiteral("ion-q-finish"));
    return panel;
}

QGraphicsWidget* mistakeRow(const QMistake& mistake)
{
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(line(qView(mistake.item.question.answer).main,
                     AppText::display(13, {.color = kSimQuizRight, .weight = 900}), 2, 8.5));
    column->add(line(trArgs(QStringLiteral("Чиний хариулт: {0}"), {qView(mistake.picked).main}),
                     AppText::body(12, {.color = kSimQuizWrong, .weight = 800}), 2, 8.5));
    column->add(simReadableText(mistake.item.question.explain,
                                AppText::body(11.5, {.color = kInk, .weight = 600}),
                                {.maxLines = 4, .minFontSize = 8.5}));
    auto* box = simCard(
        column, simBox(ui::withAlpha(Qt::white, 0.62), ui::withAlpha(argb(kInk), 0.3), 1.4, 10),
        QMarginsF(8, 6, 8, 6));
    box->setObjectName(QStringLiteral("ion-q-mistake-") + mistake.item.question.answer);
    return box;
}

QGraphicsWidget* mistakesPanel(const IonQuizRound& mode, const IonQuizParts& parts)
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(panelTitle(QStringLiteral("Алдсан асуулт")));
    if (mode.mistakes().empty()) {
        auto* none = line(QStringLiteral("Бүгд зөв — алдаа алга!"),
                          AppText::display(14, {.color = kSimQuizRight, .weight = 900}), 2, 9,
                          Qt::AlignHCenter);
        none->setObjectName(QStringLiteral("ion-q-no-mistakes"));
        column->addFlex(new ui::Stack, 1);
        column->add(none);
        column->addFlex(new ui::Stack, 1);
    } else {
        auto* rows = new ui::Column;
        rows->setSpacing(4);
        rows->setCrossAlign(ui::CrossAlign::Stretch);
        for (const QMistake& mistake : mode.mistakes())
            rows->add(mistakeRow(mistake));
        auto* scroll = new ui::ScrollView;
        scroll->setObjectName(QStringLiteral("ion-q-mistakes"));
        scroll->setContent(rows);
        column->addFlex(scroll, 1, ui::FlexFit::Tight);
    }
    return parts.card(column);
}

}  // namespace

IonTubeScene ionQuizTubeScene(const QTube& tube)
{
    IonTubeScene scene;
    scene.flameColor = tube.flameColor;
    scene.bubbles = tube.gas ? 9 : 0;
    scene.gasColor = chemColor(tube.gas ? *tube.gas : QStringLiteral("H2O"));
    scene.liquid = tube.liquid;
    scene.precipitate = tube.precipitate;
    return scene;
}

QGraphicsWidget* ionQuizTubeView(const QTube& tube, bool answered, const IonQuizParts& parts)
{
    auto* stack = new ui::Stack;
    stack->add(parts.tube(ionQuizTubeScene(tube)));
    if (tube.gas || tube.litmus) {
        auto* chips = new ui::Flow;
        chips->setSpacing(3);
        chips->setRunSpacing(3);
        if (tube.gas)
            chips->add(parts.sideChip(QStringLiteral("pic:gas-bubbles"),
                                      answered ? ionGasLabel(*tube.gas)
                                               : zirvel::tr(QStringLiteral("хий"))));
        if (tube.litmus)
            chips->add(parts.sideChip(QStringLiteral("pic:blue-litmus-strip"),
                                      zirvel::tr(QStringLiteral("лакмус хөх"))));
        chips->setObjectName(QStringLiteral("ion-q-chips"));
        stack->add(new ui::Padding(QMarginsF(2, 2, 2, 0), chips), Qt::AlignTop | Qt::AlignLeft);
    }
    if (!tube.label)
        return stack;
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->addFlex(stack, 1, ui::FlexFit::Tight);
    column->add(line(*tube.label, AppText::display(13, {.color = kInk, .weight = 900}), 1, 8.5,
                     Qt::AlignHCenter));
    return column;
}

QGraphicsWidget* ionQuizBody(const IonQuizRound& mode, const IonQuizParts& parts)
{
    auto* row = new ui::Row;
    row->setSpacing(7);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->setObjectName(QStringLiteral("ion-q-body"));
    if (mode.done()) {
        row->addFlex(finishCard(mode, parts), 58, ui::FlexFit::Tight);
        row->addFlex(mistakesPanel(mode, parts), 42, ui::FlexFit::Tight);
        return row;
    }
    const double shares[3] = {parts.compact ? 28.0 : 29.0, parts.compact ? 27.0 : 31.0,
                              parts.compact ? 45.0 : 40.0};
    row->addFlex(observationPanel(mode, parts), shares[0], ui::FlexFit::Tight);
    row->addFlex(stagePanel(mode, parts), shares[1], ui::FlexFit::Tight);
    row->addFlex(askPanel(mode, parts), shares[2], ui::FlexFit::Tight);
    return row;
}

QGraphicsWidget* ionQuizScorePill(const IonQuizRound& mode, bool compact)
{
    auto* text = line(mode.scoreText(), AppText::display(13, {.color = kInk, .weight = 900}),
                      compact ? 2 : 1, compact ? 8.5 : 13, Qt::AlignHCenter);
    auto* pill = simCard(
        text, simBox(ui::overWhite(argb(kSimQuizRight), 0.16), argb(kInk), 2, compact ? 14 : 999),
        QMarginsF(12, 4, 12, 4));
    pill->setObjectName(QStringLiteral("ion-q-score"));
    return pill;
}

}  // namespace zirvel::ion
