#include "app/features/activities/content/chart/solubility_curve_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chart/solubility_chart.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"

#include <cmath>

namespace zirvel {

using namespace platform::ui;
using namespace solubility;

namespace {
const QString kExplored = QStringLiteral("Судалгаа хийгдлээ — ✓ товчийг дараарай!");
const QString kNotYet = QStringLiteral("Дор хаяж 2 бодис, 3 өөр температур туршаад ✓ товчийг дараарай.");
}  // namespace

SolubilityCurveGame::SolubilityCurveGame(const QString& title, const QString& successLabel,
                                         ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                         QGraphicsItem* parent)
    : ChartGame(QStringLiteral("solubility-curve-game"), title, QStringLiteral("solubility-chart"),
                std::move(inputs), backButton, parent)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* chips = new Flow;
    chips->setSpacing(6);
    chips->setRunSpacing(6);
    for (int i = 0; i < int(substances().size()); ++i) {
        auto* chip =
            new ChoicePill(substances()[size_t(i)].name, AppText::display(14, {.weight = 900}), 1,
                           16, QMarginsF(12, 6, 12, 6));
        chip->setObjectName(QStringLiteral("solubility-substance-%1").arg(i));
        chip->setOnTap([this, i] { pickSubstance(i); });
        m_chips.push_back(chip);
        chips->add(chip);
    }
    column->add(chips);
    column->addSpacing(12);

    auto* temperatureRow = new Row;
    temperatureRow->setCrossAlign(CrossAlign::Center);
    temperatureRow->add(new FitText(QString::fromUtf8("🌡"), AppText::display(20)));
    m_slider = new Slider;
    m_slider->setObjectName(QStringLiteral("solubility-slider"));
    m_slider->setRange(0, 100);
    m_slider->setDivisions(20);
    m_slider->setValue(m_exploration.temperature());
    m_slider->setOnChanged([this](double v) { setTemperature(v); });
    temperatureRow->addFlex(m_slider, 1);
    m_degrees = temperatureRow->add(
        new FitText({}, AppText::display(16, {.color = AppColors::ink, .weight = 900})));
    column->add(temperatureRow);
    column->addSpacing(12);

    auto* card = new Column;
    card->setCrossAlign(CrossAlign::Stretch);
    m_cardTop =
        card->add(new FitText({}, AppText::body(13, {.color = AppColors::muted, .weight = 700})));
    card->addSpacing(4);
    m_cardAmount =
        card->add(new FitText({}, AppText::display(20, {.color = AppColors::ink, .weight = 900})));
    card->addSpacing(6);
    m_cardNote = card->add(new FitText(
        QStringLiteral("Үүнээс их хийвэл ханасан уусмал болж, илүүдэл нь ёроолд үлдэнэ."),
        AppText::body(12, {.color = AppColors::inkSoft, .weight = 600})));
    m_cardNote->setMaxLines(3);
    m_card = new DecoratedBox(card);
    m_card->setPadding(12);
    column->add(m_card);
    column->addSpacing(10);
    m_hint =
        column->add(new FitText({}, AppText::body(12, {.color = AppColors::muted, .weight = 700})));
    m_hint->setMaxLines(2);
    auto* banner = new ActivityFeedbackBanner(
        FeedbackState::none, successLabel, ActivityFeedbackBanner::defaultWrongText(),
        QStringLiteral("Өөр бодис, өөр температур туршаад үзээрэй 🌡"));
    finishFrame(new FillOrScroll(column), banner, QStringLiteral("solubility-done"));
    refresh();
}

void SolubilityCurveGame::pickSubstance(int index)
{
    m_exploration.pickSubstance(index);
    refresh();
}

void SolubilityCurveGame::setTemperature(double celsius)
{
    m_exploration.setTemperature(celsius);
    refresh();
}

void SolubilityCurveGame::pressDone()
{
    m_cycle.pressStandard(m_exploration.examScore(), 5, m_exploration.explored(),
                          FeedbackState::info);
}

QStringList SolubilityCurveGame::cardLines() const
{
    return {m_cardTop->shownText(), m_cardAmount->shownText(), m_cardNote->shownText()};
}

QString SolubilityCurveGame::hint() const
{
    return m_hint->shownText();
}

void SolubilityCurveGame::refresh()
{
    const int current = m_exploration.substance();
    const Substance& substance = substances()[size_t(current)];
    const double t = m_exploration.temperature();
    m_frame.chart->setPainter(std::make_shared<SolubilityChartPainter>(
        SolubilityChartPainter::Mode::exploring, current, t));
    for (int i = 0; i < int(m_chips.size()); ++i) {
        const Substance& s = substances()[size_t(i)];
        ChoicePill::Look look;
        if (i == current) {
            look.fill = QColor::fromRgba(s.color);
            look.borderWidth = 2.5;
            look.text = AppColors::white;
        } else {
            look.fill = overWhite(s.color, 0.18);
        }
        m_chips[size_t(i)]->setLook(look);
    }
    SliderTheme theme;
    theme.activeTrack = QColor::fromRgba(substance.color);
    theme.thumb = QColor::fromRgba(substance.color);
    m_slider->setTheme(theme);
    const QString degrees = QString::number(std::lround(t));
    m_degrees->setText(degrees + QString::fromUtf8("°C"));
    m_cardTop->setText(trArgs(QStringLiteral("{0}°C-т 100г усанд"), {degrees}));
    m_cardAmount->setText(trArgs(QStringLiteral("{0}: {1} г уусна"),
                                 {zirvel::tr(substance.name), amountText(substance.at(t))}));
    BoxStyle cardStyle;
    cardStyle.fill = overWhite(substance.color, 0.16);
    cardStyle.radius = 16;
    m_card->setBoxStyle(cardStyle);
    m_hint->setText(m_exploration.explored() ? kExplored : kNotYet);
}

void registerSolubilityCurveKind()
{
    registerActivityKind(
        QStringLiteral("solubility_curve"), [](const ActivityBuildContext& c) -> ActivityGame* {
            return new SolubilityCurveGame(c.title, c.successLabel, c.inputs,
                                           c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
