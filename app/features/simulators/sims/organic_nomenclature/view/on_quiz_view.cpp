#include "app/features/simulators/sims/organic_nomenclature/view/on_quiz_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::on {

namespace ui = platform::ui;

namespace {

// How far the round has come, in the accent on a faint track.
class ProgressPainter : public ui::Painter {
public:
    ProgressPainter(double fraction, QColor colour)
        : m_fraction(std::clamp(fraction, 0.0, 1.0))
        , m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const double r = size.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(QColor::fromRgba(kOnInk), 0.12));
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
        if (m_fraction > 0) {
            painter.setBrush(m_colour);
            painter.drawRoundedRect(QRectF(0, 0, std::max(size.height(), size.width() * m_fraction), size.height()), r, r);
        }
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const ProgressPainter&>(old);
        return o.m_fraction != m_fraction || o.m_colour != m_colour;
    }

private:
    double m_fraction;
    QColor m_colour;
};

QGraphicsWidget* statusRow(const OnQuizDef& def, int count)
{
    const int shownIndex = def.done ? count : def.index + 1;
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    const QString slash = QStringLiteral("%1 / %2");
    row->add(simReadoutChip(tr(QStringLiteral("Асуулт")) + QLatin1Char(' ') + slash.arg(shownIndex).arg(count),
                            def.accent, QStringLiteral("on-quiz-place")));
    row->add(simReadoutChip(tr(QStringLiteral("Оноо")) + QLatin1Char(' ') + slash.arg(def.score).arg(count),
                            QColor::fromRgba(kSimQuizRight), QStringLiteral("on-quiz-score")));
    row->add(simReadoutChip(tr(QStringLiteral("Дараалал")) + QLatin1Char(' ') + QString::number(def.streak),
                            QColor::fromRgba(kSimQuizAccent), QStringLiteral("on-quiz-streak")));
    auto* bar = new ui::PainterView(std::make_shared<ProgressPainter>(
        def.done ? 1.0 : double(def.index) / std::max(1, count), def.accent));
    row->add(new ui::SizedBox(QSizeF(160, 8), bar));
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
}

QGraphicsWidget* promptCard(const OnQuestion& q, bool answered)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setMainAlign(ui::MainAlign::Center);
    auto line = [](const QString& text, const TextStyle& style, double height, double minSize, const char* key) {
        auto* t = simText(text, style, 1, minSize);
        t->setTextAlign(Qt::AlignCenter);
        t->setObjectName(QLatin1String(key));
        return new ui::SizedBox(QSizeF(-1, height), t);
    };
    column->add(line(q.prompt, AppText::body(11, {.color = kOnMuted, .weight = 700}), 16, 7, "on-quiz-prompt"));
    column->add(line(q.title, AppText::display(22, {.color = kOnInk, .weight = 900}), 30, 9, "on-quiz-title"));
    if (answered)
        column->add(line(q.explanation, AppText::body(11, {.color = kSimQuizRight, .weight = 700}), 18, 7,
                         "on-quiz-explanation"));
    else
        column->add(line(q.subtitle, AppText::body(11, {.color = kOnMuted, .weight = 700}), 18, 7, "on-quiz-subtitle"));
    return onCard(column, QMarginsF(12, 4, 12, 4), 0.55);
}

QGraphicsWidget* options(const OnQuizDef& def, const OnQuestion& q)
{
    auto* grid = new ui::Column;
    grid->setSpacing(8);
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    for (int r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(8);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int c = 0; c < 2; ++c) {
            const int i = r * 2 + c;
            auto* pill = new ChoicePill(q.options[size_t(i)], AppText::display(15, {.weight = 900}), 2, 16,
                                        QMarginsF(8, 4, 8, 4));
            pill->label()->setTextAlign(Qt::AlignCenter);
            pill->label()->setMinFontSize(8);
            pill->setLook(simChoiceLook(simChoiceState(def.answered, i == q.correctIndex, def.picked == i)));
            pill->setObjectName(QStringLiteral("on-option-%1").arg(i));
            ui::setSemantics(pill, {.label = q.options[size_t(i)], .role = ui::SemanticsRole::Button,
                                    .enabled = !def.answered});
            pill->setOnTap([onAnswer = def.onAnswer, i] { onAnswer(i); });
            row->addFlex(pill, 1);
        }
        grid->addFlex(row, 1);
    }
    return grid;
}

QGraphicsWidget* finish(const OnQuizDef& def, int count)
{
    return simQuizResultCard({
        .title = onQuizFinishTitle(def.score, count),
        .scoreLine = QStringLiteral("%1 / %2").arg(def.score).arg(count),
        .picture = onQuizIsGreat(def.score, count) ? QStringLiteral("pic:gold-medal") : QString(),
        .again = {.key = QStringLiteral("on-restart"),
                  .icon = QStringLiteral("pic:dartboard-target"),
                  .label = QStringLiteral("Дахин эхлэх"),
                  .active = true,
                  .onTap = def.onRestart},
    });
}

}  // namespace

QGraphicsWidget* onQuizView(const OnQuizDef& def)
{
    if (def.questions.empty()) {
        auto* text = simText(QStringLiteral("Энэ ангид сорил үүсгэхэд нэгдэл хүрэлцэхгүй байна"),
                             AppText::body(13, {.color = kOnMuted}), 2, 9.0);
        text->setTextAlign(Qt::AlignCenter);
        text->setObjectName(QStringLiteral("on-quiz-empty"));
        return new ui::Align(Qt::AlignCenter, text);
    }
    const int count = int(def.questions.size());
    const OnQuestion& q = def.questions[size_t(std::clamp(def.index, 0, count - 1))];
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setSpacing(8);
    column->add(new ui::SizedBox(QSizeF(-1, 28), statusRow(def, count)));
    column->add(new ui::SizedBox(QSizeF(-1, 84), promptCard(q, def.answered)));
    column->addFlex(def.done ? finish(def, count) : options(def, q), 1);
    auto* box = new ui::SizedBox(QSizeF(-1, -1), column);
    box->setMaxSize(QSizeF(960, 360));
    return box;
}

}  // namespace zirvel::on
