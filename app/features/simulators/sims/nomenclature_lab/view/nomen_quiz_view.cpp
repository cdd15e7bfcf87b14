#include "app/features/simulators/sims/nomenclature_lab/view/nomen_quiz_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_study_view.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace zirvel::nomen {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kNomenInk), alpha);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

const char* kindLabel(int kind)
{
    switch (kind) {
    case kPickTheFormula:
        return "Аль ТОМЬЁО вэ?";
    case kPickTheReading:
        return "Хэрхэн УНШИХ вэ?";
    default:
        return "Аль нь зөв НЭР вэ?";
    }
}

TextStyle optionStyle(int kind)
{
    return kind == kPickTheFormula ? AppText::display(20, {.color = kNomenInk, .weight = 900})
                                   : AppText::body(14, {.color = kNomenInk, .weight = 800});
}

QGraphicsWidget* scoreRow(const NomenQuizDef& def)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    // Before the first answer there is nothing to count the score out of: «0 of 0» reads as a
    // quiz with no questions.
    const QString scoreText =
        def.total == 0 ? trArgs(QStringLiteral("Оноо: {0}"), {QString::number(def.score)})
                       : trArgs(QStringLiteral("Оноо: {0} / нийт {1}"),
                                {QString::number(def.score), QString::number(def.total)});
    auto* score = simText(scoreText, AppText::body(13, {.color = kNomenInk, .weight = 900}));
    auto* pill = simCard(score, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.3), 1.6, 999),
                         QMarginsF(14, 4, 14, 4));
    pill->setObjectName(QStringLiteral("nomen-score"));
    row->add(pill);
    if (def.streak >= 3) {
        row->addSpacing(8);
        auto* streak = simText(QStringLiteral("🔥 ") + QString::number(def.streak),
                               AppText::body(14, {.color = kNomenStreak, .weight = 900}));
        streak->setObjectName(QStringLiteral("nomen-streak"));
        row->add(streak);
    }
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
}

QGraphicsWidget* promptCard(const NomenQuizDef& def)
{
    const NomenQuestion& q = *def.question;
    const NomenCompound& c = nomenCompound(q.compound);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setMainAlign(ui::MainAlign::Center);
    auto* label = simText(QString::fromUtf8(kindLabel(q.kind)),
                          AppText::body(12, {.color = def.tabColour.rgba(), .letterSpacing = 1.2,
                                             .weight = 900}),
                          1, 8.0);
    label->setTextAlign(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("nomen-kind-label"));
    column->add(label);
    column->addSpacing(4);
    const bool byName = q.kind == kPickTheFormula;
    auto* prompt = simText(byName ? c.name : c.formula,
                           AppText::display(byName ? 26 : 40, {.color = kNomenInk, .weight = 900}),
                           byName ? 2 : 1, 10.0);
    prompt->setTextAlign(Qt::AlignCenter);
    prompt->setObjectName(QStringLiteral("nomen-prompt"));
    column->addFlex(prompt, 1);
    return simCard(column, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(16, 8, 16, 8));
}

QGraphicsWidget* answers(const NomenQuizDef& def)
{
    const NomenQuestion& q = *def.question;
    auto* grid = new ui::Column;
    grid->setSpacing(10);
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    for (int r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(10);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int col = 0; col < 2; ++col) {
            const int i = r * 2 + col;
            const QString& text = nomenTextByKind(nomenCompound(q.options[size_t(i)]), q.kind);
            row->addFlex(new NomenOption(text, optionStyle(q.kind), i, def), 1);
        }
        grid->addFlex(row, 1);
    }
    return grid;
}

}  // namespace

ChoicePill::Look nomenOptionLook(bool revealed, bool picked, bool right)
{
    const QColor green = QColor::fromRgba(kNomenRight);
    const QColor red = QColor::fromRgba(kNomenWrong);
    if (revealed && picked && right)
        return {.fill = ui::overWhite(green, 0.28), .border = green, .borderWidth = 3};
    if (revealed && picked)
        return {.fill = ui::overWhite(red, 0.28), .border = red, .borderWidth = 3};
    if (revealed && right)
        return {.fill = ui::overWhite(green, 0.22), .border = green, .borderWidth = 3};
    return {.fill = Qt::white, .border = ink(0.4), .borderWidth = 1.6};
}

double nomenPulseScale(double t)
{
    return 1 + 0.05 * std::sin(3 * std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

NomenOption::NomenOption(const QString& text, const TextStyle& style, int index,
                         const NomenQuizDef& def)
    : ChoicePill(text, style, 2, 18, QMarginsF(12, 6, 12, 6))
    , m_fade(std::chrono::milliseconds(kNomenFadeMs), 1)
    , m_pulse(std::chrono::milliseconds(kNomenPulseMs), 0)
{
    const bool right = index == def.question->correct;
    const bool picked = def.picked == index;
    m_to = nomenOptionLook(def.revealed, picked, right);
    setObjectName(QStringLiteral("nomen-option-%1").arg(index));
    label()->setTextAlign(Qt::AlignCenter);
    label()->setMinFontSize(8);
    ui::setSemantics(this, {.label = zirvel::tr(text), .role = ui::SemanticsRole::Button,
                            .enabled = !def.revealed});
    setOnTap([onPick = def.onPick, index] {
        if (onPick)
            onPick(index);
    });
    m_fade.addListener([this] { apply(); });
    m_pulse.addListener([this] {
        setTransformOriginPoint(boundingRect().center());
        setScale(nomenPulseScale(m_pulse.value()));
    });
    const double sinceMs = def.revealed
                               ? double(platform::time::monotonicUs() - def.answeredAtUs) / 1000.0
                               : 1e9;
    if (sinceMs < kNomenFadeMs)
        m_fade.forward(sinceMs / kNomenFadeMs);
    apply();
    if (def.revealed && right && def.picked && !picked && sinceMs < kNomenPulseMs) {
        m_pulseKey = QStringLiteral("pulse-%1-%2").arg(def.total).arg(index);
        m_pulse.forward(sinceMs / kNomenPulseMs);
    }
}

void NomenOption::apply()
{
    const ChoicePill::Look from = nomenOptionLook(false, false, false);
    const double t = m_fade.value();
    setLook({.fill = mix(from.fill, m_to.fill, t),
             .border = mix(from.border, m_to.border, t),
             .borderWidth = from.borderWidth + (m_to.borderWidth - from.borderWidth) * t});
}

QGraphicsWidget* nomenQuizView(const NomenQuizDef& def)
{
    if (!def.question)
        return new ui::SizedBox(QSizeF(0, 0));
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(scoreRow(def));
    column->addSpacing(8);
    column->addFlex(promptCard(def), 5);
    column->addSpacing(10);
    column->addFlex(answers(def), 6);
    auto* box = new ui::SizedBox(QSizeF(-1, -1), column);
    box->setMaxSize(QSizeF(900, 420));
    box->setObjectName(QStringLiteral("nomen-quiz"));
    return box;
}

}  // namespace zirvel::nomen
