#include "app/features/simulators/sims/organic_mechanism/view/om_quiz_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_scene_painter.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>
#include <cmath>

namespace zirvel::om {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kOrange = 0xFFE05A24;

QGraphicsWidget* line(const QString& shown, const TextStyle& style, int maxLines, double minSize,
                      const QString& key = {})
{
    auto* text = simText(shown, style, maxLines, minSize);
    text->setTextAlign(Qt::AlignCenter);
    if (!key.isEmpty())
        text->setObjectName(key);
    return text;
}

QGraphicsWidget* scoreRow(const OmQuizDef& def, int count, bool done)
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    auto* score = simCard(
        simText(trArgs(QStringLiteral("Оноо: {0} / {1}"), {QString::number(def.score), QString::number(count)}),
                AppText::display(13, {.color = kInk, .weight = 900})),
        simBox(ui::withAlpha(Qt::white, 0.6), QColor::fromRgba(kInk), 2, 999), QMarginsF(12, 3, 12, 3));
    score->setObjectName(QStringLiteral("om-quiz-score"));
    row->add(score);
    if (!done)
        row->add(simText(trArgs(QStringLiteral("Асуулт {0} / {1}"),
                                {QString::number(def.index + 1), QString::number(count)}),
                         AppText::body(11, {.color = kSimQuizMuted, .weight = 800})));
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
}

QGraphicsWidget* questionCard(const OmQuestion& q, const QColor& accent, bool tall)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setSpacing(4);
    const QColor typeColour = omTypeColor(q.reaction->type, accent);
    column->add(line(q.prompt, AppText::body(12, {.color = typeColour.rgba(), .weight = 900}), 1, 7,
                     QStringLiteral("om-q-prompt")));
    column->add(line(omShownText(q.equation), AppText::display(20, {.color = kInk, .weight = 900}), 2, 8,
                     QStringLiteral("om-q-equation")));
    // The starting substances are drawn only where the card has the height to draw them readably.
    std::optional<org::OrgMol> mol = tall ? omStructureFor(q.reaction->startStructures) : std::nullopt;
    if (mol) {
        auto frame = std::make_shared<OmFrame>();
        frame->mol = std::move(*mol);
        auto* view = new ui::PainterView(std::make_shared<OmScenePainter>(frame, org::OrgDrawMode::expanded));
        view->setObjectName(QStringLiteral("om-q-structure"));
        column->addFlex(view, 1);
    } else {
        column->addFlex(new ui::SizedBox(QSizeF(0, 0)), 1);
    }
    if (!q.hint.isEmpty())
        column->add(line(q.hint, AppText::body(10, {.color = kOrange, .weight = 800}), 1, 7,
                         QStringLiteral("om-q-hint")));
    return simCard(column, simBox(Qt::white, QColor::fromRgba(kInk), 2.5, 24, 4), QMarginsF(14, 8, 14, 8));
}

QGraphicsWidget* optionGrid(const OmQuizDef& def, const OmQuestion& q)
{
    auto* grid = new ui::Column;
    grid->setSpacing(10);
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    const bool typeQuestion = q.kind == OmQKind::type;
    for (int r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(10);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int c = 0; c < 2; ++c) {
            const int i = r * 2 + c;
            if (i >= q.options.size()) {
                row->addFlex(new ui::SizedBox(QSizeF(0, 0)), 1);
                continue;
            }
            const QString shown = omShownText(q.options[i]);
            const TextStyle style = typeQuestion ? AppText::body(14, {.color = kInk, .weight = 900})
                                                 : AppText::display(15, {.color = kInk, .weight = 900});
            auto* pill = new ChoicePill(shown, style, 2, 18, QMarginsF(8, 4, 8, 4));
            pill->label()->setTextAlign(Qt::AlignCenter);
            pill->label()->setMinFontSize(8);
            pill->setLook(simChoiceLook(simChoiceState(def.answered, i == q.correct, def.picked == i)));
            pill->setObjectName(QStringLiteral("om-opt-%1").arg(i));
            ui::setSemantics(pill, {.label = shown, .role = ui::SemanticsRole::Button, .enabled = !def.answered});
            pill->setOnTap([onAnswer = def.onAnswer, i] {
                if (onAnswer)
                    onAnswer(i);
            });
            row->addFlex(pill, 1);
        }
        grid->addFlex(row, 1);
    }
    return grid;
}

QGraphicsWidget* endCard(const OmQuizDef& def, int count)
{
    const OmQuizEnd end = omQuizEnd(def.score, count);
    auto* card = simQuizResultCard({
        .title = end.message,
        .scoreLine = QStringLiteral("%1 / %2").arg(def.score).arg(count),
        .picture = end.picture,
        .again = {.key = QStringLiteral("om-quiz-again"),
                  .label = QStringLiteral("Дахин эхлэх"),
                  .active = true,
                  .onTap = def.onRestart},
    });
    auto* holder = new ui::Align(Qt::AlignCenter, card);
    holder->setObjectName(QStringLiteral("om-quiz-done"));
    return holder;
}

}  // namespace

OmQuizEnd omQuizEnd(int score, int total)
{
    if (total > 0 && score == total)
        return {QStringLiteral("🏆"), QStringLiteral("Гайхалтай! Бүх урвалыг зөв таньлаа."), true};
    if (score >= std::lround(0.7 * total))
        return {QStringLiteral("🎉"), QStringLiteral("Сайн байна! Дахин үзээд илүү сайжруулаарай."), true};
    return {QStringLiteral("💪"), QStringLiteral("Механизмуудыг дахин үзээд оролдоорой."), false};
}

QGraphicsWidget* omQuizView(const OmQuizDef& def)
{
    if (!def.questions || def.questions->empty())
        return new ui::SizedBox(QSizeF(0, 0));
    const std::vector<OmQuestion>& questions = *def.questions;
    const int count = int(questions.size());
    const bool done = def.index >= count;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setSpacing(8);
    column->add(new ui::SizedBox(QSizeF(-1, 26), scoreRow(def, count, done)));
    if (done) {
        column->addFlex(endCard(def, count), 1);
    } else {
        const OmQuestion& q = questions[size_t(std::clamp(def.index, 0, count - 1))];
        column->addFlex(questionCard(q, def.accent, def.tall), 5);
        column->addFlex(optionGrid(def, q), 5);
    }
    auto* box = new ui::SizedBox(QSizeF(-1, -1), column);
    box->setMaxSize(QSizeF(1000, 700));
    return box;
}

}  // namespace zirvel::om
