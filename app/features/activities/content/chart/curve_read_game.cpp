#include "app/features/activities/content/chart/curve_read_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chart/solubility_chart.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "platform/ui/layout/linear_box.h"

#include <cmath>

namespace zirvel {

using namespace platform::ui;
using namespace solubility;

namespace {
const QString kRightText = QStringLiteral("Зөв! Муруй уншиж чадлаа 📈");
}

CurveReadGame::CurveReadGame(const QString& title, const QString& successLabel,
                             ActivityGameInputs inputs, QGraphicsWidget* backButton,
                             QGraphicsItem* parent)
    : ChartGame(QStringLiteral("curve-read-game"), title, QStringLiteral("curve-chart"),
                std::move(inputs), backButton, parent, [this] { refresh(); })
    , m_successLabel(successLabel)
{
    m_frame.centrePanel = true;

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    m_header = header->add(new FitText(
        {}, AppText::display(13, {.color = AppColors::teal, .letterSpacing = 1.2, .weight = 900})));
    header->addStretch();
    m_dots = header->add(new DotRow(5, 1.6));
    column->add(header);
    column->addSpacing(10);

    auto* cardColumn = new Column;
    cardColumn->setCrossAlign(CrossAlign::Start);
    auto* pillRow = new Row;
    pillRow->setCrossAlign(CrossAlign::Center);
    m_substance = new FitText({}, AppText::display(14, {.color = AppColors::white, .weight = 900}));
    auto* pill = new DecoratedBox(m_substance);
    pill->setPadding(QMarginsF(12, 4, 12, 4));
    m_substancePill = pill;
    pillRow->add(pill);
    pillRow->addSpacing(10);
    m_temperature = pillRow->add(
        new FitText({}, AppText::display(15, {.color = AppColors::ink, .weight = 900})));
    cardColumn->add(pillRow);
    cardColumn->addSpacing(8);
    m_question = cardColumn->add(
        new FitText({}, AppText::display(15, {.color = AppColors::ink, .weight = 800})),
        CrossAlign::Stretch);
    m_question->setMaxLines(4);
    column->add(whiteCard(cardColumn, 12, 18));
    column->addSpacing(10);
    for (int i = 0; i < 4; ++i) {
        auto* option = new ChoicePill({}, AppText::display(14, {.weight = 800}), 2, 16,
                                      QMarginsF(14, 8, 14, 8));
        option->setObjectName(QStringLiteral("curve-option-%1").arg(i));
        option->setOnTap([this, i] { pick(i); });
        m_options[size_t(i)] = column->add(option);
        if (i < 3)
            column->addSpacing(8);
    }
    finishFrame(column, new ActivityFeedbackBanner(FeedbackState::none, kRightText),
                QStringLiteral("curve-done"));
    refresh();
}

void CurveReadGame::pick(int option)
{
    if (locked() || option < 0 || option > 3)
        return;
    m_reading.pick(option);
    m_markedWrong.reset();
    m_cycle.clearWrong();
    refresh();
}

void CurveReadGame::pressDone()
{
    m_cycle.pressRound(
        [this] {
            m_reading.recordExamAnswer();
            if (!m_reading.selected() || m_reading.isLast()) {
                ExamAttempt::report(this, m_reading.examCorrect(), kProblems);
                return;
            }
            m_reading.advance();
            refresh();
        },
        m_reading.selectedRight(),
        m_reading.isLast() ? std::function<void()>() : [this] {
            m_reading.advance();
            m_markedWrong.reset();
            refresh();
        });
    if (m_cycle.feedback() == FeedbackState::wrong)
        m_markedWrong = m_reading.selected();
    refresh();
}

void CurveReadGame::refresh()
{
    const CurveProblem& problem = m_reading.current();
    const Substance& substance = substances()[size_t(problem.substance)];
    m_frame.chart->setPainter(std::make_shared<SolubilityChartPainter>(
        SolubilityChartPainter::Mode::reading, problem.substance, problem.temp));
    m_header->setText(
        trArgs(QStringLiteral("БОДЛОГО {0}/{1}"),
               {QString::number(m_reading.problem() + 1), QString::number(kProblems)}));
    const bool exam = ExamAttempt::isActive(this);
    std::vector<DotRow::Dot> dots;
    for (int i = 0; i < kProblems; ++i) {
        if (i == m_reading.problem())
            dots.push_back({{16, 9}, QColor::fromRgba(AppColors::teal)});
        else if (i < m_reading.problem())
            dots.push_back({{9, 9}, QColor::fromRgba(exam ? AppColors::yellow : AppColors::green)});
        else
            dots.push_back({{9, 9}, QColor(255, 255, 255, 178)});
    }
    m_dots->setDots(std::move(dots));
    m_substance->setText(substance.name);
    auto* pill = static_cast<DecoratedBox*>(m_substancePill);
    BoxStyle pillStyle;
    pillStyle.fill = QColor::fromRgba(substance.color);
    pillStyle.radius = 14;
    pill->setBoxStyle(pillStyle);
    m_temperature->setText(QString::fromUtf8("🌡 ") + QString::number(std::lround(problem.temp))
                           + QString::fromUtf8("°C"));
    m_question->setText(problem.question);
    for (int i = 0; i < 4; ++i) {
        ChoicePill* option = m_options[size_t(i)];
        option->label()->setText(problem.options[size_t(i)]);
        const bool selected = m_reading.selected() == i;
        ChoicePill::Look look;
        // A chosen option says nothing of its answer until the check: blue while chosen, green
        // after a right check, red after a wrong one.
        if (selected && m_markedWrong == i) {
            look.fill = QColor::fromRgba(0xFFFBE2DF);
            look.border = QColor::fromRgba(0xFFD94B3D);
            look.borderWidth = 3;
            look.text = 0xFFD94B3D;
        } else if (selected && locked()) {
            look.fill = QColor::fromRgba(AppColors::green);
            look.borderWidth = 2.5;
            look.text = AppColors::white;
        } else if (selected) {
            look.fill = overWhite(AppColors::blue, 0.2);
            look.border = QColor::fromRgba(AppColors::blue);
            look.borderWidth = 3;
        } else {
            look.fill = overWhite(substance.color, 0.1);
            look.opacity = 0.75;
        }
        option->setLook(look);
    }
    m_banner->setTexts(m_reading.isLast() ? m_successLabel : kRightText,
                       ActivityFeedbackBanner::defaultWrongText(), {});
}

void registerCurveReadKind()
{
    registerActivityKind(QStringLiteral("curve_read"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             return new CurveReadGame(c.title, c.successLabel, c.inputs,
                                                      c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel
