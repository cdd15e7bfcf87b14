#include "app/features/tournament/tour_schedule.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/tournament/tour_rules.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

QString tourModeGlyph(std::optional<DuelMode> mode)
{
    // Plain symbols that the app's symbol font draws in one colour, one per game.
    if (!mode)
        return QStringLiteral("◉");
    switch (DuelMode::Value(*mode)) {
    case DuelMode::quizBlitz:
        return QStringLiteral("⚡");
    case DuelMode::compare:
        return QStringLiteral("⚖");
    case DuelMode::periodic:
        return QStringLiteral("▦");
    case DuelMode::tug:
        return QStringLiteral("⇄");
    case DuelMode::elementName:
        return QStringLiteral("⚗");
    case DuelMode::riddle:
        return QStringLiteral("?");
    case DuelMode::numbers:
        return QStringLiteral("#");
    case DuelMode::sort:
        return QStringLiteral("◆");
    case DuelMode::guessWho:
        return QStringLiteral("☻");
    case DuelMode::hotcold:
        return QStringLiteral("♨");
    case DuelMode::bubbles:
        return QStringLiteral("◎");
    case DuelMode::measure:
        return QStringLiteral("▼");
    case DuelMode::cards:
        return QStringLiteral("♠");
    case DuelMode::eesh:
        return QStringLiteral("✎");
    case DuelMode::rps:
        return QStringLiteral("✂");
    case DuelMode::xo:
        return QStringLiteral("⊞");
    case DuelMode::memory:
        return QStringLiteral("❐");
    case DuelMode::puzzle:
        return QStringLiteral("✚");
    default:
        return QStringLiteral("◉");
    }
}

namespace {

std::optional<DuelMode> modeOf(const TourStage& stage)
{
    return stage.mode ? DuelMode::fromWire(*stage.mode) : std::nullopt;
}

QGraphicsWidget* square(std::optional<DuelMode> mode, double size, double border,
                        QGraphicsWidget* content)
{
    auto* box = new DecoratedBox(content ? content : new SizedBox(QSizeF(0, 0)));
    BoxStyle style;
    style.fill = mode ? mode->color() : QColor::fromRgba(muted);
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = border;
    style.radius = 0.3 * size;
    box->setBoxStyle(style);
    auto* sized = new SizedBox(QSizeF(size, size), box);
    sized->setProperty("mode", mode ? mode->wire() : QString());
    return sized;
}

}  // namespace

QString tourStageGameText(const TourStage& stage, bool withDuration)
{
    if (const auto mode = modeOf(stage)) {
        QString text = tr(mode->title());
        if (withDuration)
            text += QStringLiteral(" · ") + mode->durationLabel();
        return text;
    }
    if (stage.mode && !stage.mode->isEmpty())
        return *stage.mode;
    return tr(QStringLiteral("Дуэль"));
}

QGraphicsWidget* makeTourModeTile(std::optional<DuelMode> mode, double size)
{
    auto* glyph = kitText(tourModeGlyph(mode),
                          AppText::body(0.6 * size, {.color = 0xFFFFFFFF, .weight = 700}));
    glyph->setTextAlign(Qt::AlignCenter);
    auto* centred =
        new Align(Qt::AlignCenter, new SizedBox(QSizeF(0.56 * size, 0.56 * size), glyph));
    QGraphicsWidget* tile = square(mode, size, size >= 40 ? 2.5 : 2, centred);
    tile->setObjectName(QStringLiteral("tour-mode-tile"));
    return tile;
}

QGraphicsWidget* makeTourModeSwatch(std::optional<DuelMode> mode, double size)
{
    QGraphicsWidget* swatch = square(mode, size, 1.5, nullptr);
    swatch->setObjectName(QStringLiteral("tour-mode-swatch"));
    return swatch;
}

QGraphicsWidget* makeTourScheduleRows(const std::vector<TourStage>& stages, bool compact)
{
    auto* col = new Column;
    col->setSpacing(compact ? 5 : 7);
    col->setCrossAlign(CrossAlign::Stretch);
    int i = 0;
    for (const TourStage& stage : stages) {
        auto* row = new Row;
        row->setSpacing(compact ? 8 : 10);
        row->setCrossAlign(CrossAlign::Center);
        row->add(makeTourModeTile(modeOf(stage), compact ? 24 : 32));
        const QString game = tourStageGameText(stage, true);
        if (compact) {
            // One line that shrinks as a whole: the label, two spaces, then the game.
            auto* line = new Row;
            line->setCrossAlign(CrossAlign::Center);
            line->add(kitText(tr(stage.label) + QStringLiteral("  "),
                              AppText::body(11.5, {.color = muted, .weight = 700})));
            line->add(kitText(game, AppText::display(13.5, {.color = ink, .weight = 800})));
            auto* fit = new FitBox(FitBox::Fit::ScaleDown, line);
            fit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            row->addFlex(fit);
        } else {
            auto* lines = new Column;
            lines->setSpacing(1);
            lines->setCrossAlign(CrossAlign::Stretch);
            lines->add(kitText(stage.label, AppText::body(12, {.color = muted, .weight = 700})));
            lines->add(kitText(game, AppText::display(15, {.color = ink, .weight = 800})));
            row->addFlex(lines);
        }
        row->setObjectName(QStringLiteral("tour-stage-%1").arg(i++));
        col->add(row);
    }
    col->setObjectName(QStringLiteral("tour-schedule-rows"));
    return col;
}

QGraphicsWidget* makeTourScheduleCompact(const std::vector<TourStage>& stages)
{
    auto* col = new Column;
    col->setSpacing(6);
    col->setCrossAlign(CrossAlign::Stretch);
    int i = 0;
    for (const TourStage& stage : stages) {
        auto* row = new Row;
        row->setSpacing(0);
        row->setCrossAlign(CrossAlign::Center);
        row->add(makeTourModeSwatch(modeOf(stage), 12));
        row->add(new SizedBox(QSizeF(8, 0)));
        row->add(
            new SizedBox(QSizeF(108, -1),
                         kitText(stage.label, AppText::body(13, {.color = muted, .weight = 600}))));
        row->add(new SizedBox(QSizeF(6, 0)));
        row->addFlex(kitText(tourStageGameText(stage, false),
                             AppText::display(13, {.color = ink, .weight = 800})));
        row->setObjectName(QStringLiteral("tour-stage-%1").arg(i++));
        col->add(row);
    }
    col->setObjectName(QStringLiteral("tour-schedule-compact"));
    return col;
}

}  // namespace zirvel
