#include "app/features/simulators/sims/common/view/sim_header.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sim_shell.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kYellow = 0xFFFFD166;

}  // namespace

std::optional<QString> SimHeader::subjectText(const Simulator& record,
                                              const SimHeaderOptions& options)
{
    if (options.subject == SimHeaderOptions::Subject::none)
        return std::nullopt;
    // One rule for every simulator: the caption names the subject the simulator belongs to.
    return subjectById(record.subjectId).id == u"bio" ? QStringLiteral("БИОЛОГИ") : QStringLiteral("ХИМИ");
}

QColor SimHeader::accent(const Simulator& record)
{
    return QColor::fromRgba(record.accent());
}

SimHeader::SimHeader(const Simulator& record, std::function<void()> onReset,
                     const SimHeaderOptions& options, QGraphicsItem* parent)
    : Row(parent)
{
    setObjectName(QStringLiteral("sim-header"));
    setCrossAlign(ui::CrossAlign::Center);
    const QColor accentColour = accent(record);

    m_back = kitIconButton(
        KitIcon::arrowBack, [this] { leaveSimulator(this); }, AppColors::white, AppColors::ink,
        options.buttonSize);
    m_back->setObjectName(QStringLiteral("sim-back"));
    add(m_back);
    addSpacing(options.discGap);

    if (options.disc) {
        ui::BoxStyle disc;
        disc.fill = accentColour;
        disc.borderColor = QColor::fromRgba(AppColors::ink);
        disc.borderWidth = 3;
        disc.radius = 24;
        disc.shadows = {ui::BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, 3), 0, 0}};
        auto* icon = new DecoratedBox(new ui::SizedBox(
            QSizeF(48, 48), new ui::Align(Qt::AlignCenter,
                                          new EntityIcon(record.iconAsset(), record.emoji, 28, 24))));
        icon->setPadsBorder(false);
        icon->setBoxStyle(disc);
        icon->setObjectName(QStringLiteral("sim-header-disc"));
        add(icon);
        addSpacing(options.discGap);
    }

    auto* titles = new ui::Column;
    auto* title = new FitText(options.fixedTitle.value_or(record.title),
                              AppText::display(options.titleSize,
                                               {.color = AppColors::ink,
                                                .height = 1.0,
                                                .letterSpacing = options.titleSpacing,
                                                .weight = 900}));
    title->setMaxLines(1);
    // The record's title is cut with an ellipsis at its size; a fixed title shrinks instead.
    title->setMinFontSize(options.fixedTitle ? options.titleMinSize : options.titleSize);
    title->setObjectName(QStringLiteral("sim-header-title"));
    if (options.subtitle) {
        titles->add(title, ui::CrossAlign::Stretch);
        auto* line = new FitText(*options.subtitle,
                                 AppText::body(11, {.color = AppColors::muted, .weight = 800}));
        line->setMaxLines(1);
        line->setMinFontSize(8);
        line->setObjectName(QStringLiteral("sim-header-subtitle"));
        m_subtitle = line;
        titles->add(line, ui::CrossAlign::Stretch);
    } else {
        if (const auto subject = subjectText(record, options); subject && !subject->isEmpty()) {
            const quint32 colour = options.subjectColor.value_or(accentColour.rgba());
            auto* caption = new FitText(
                *subject,
                AppText::body(10, {.color = colour, .letterSpacing = 2.2, .weight = 900}));
            caption->setMaxLines(1);
            caption->setMinFontSize(10);
            caption->setObjectName(QStringLiteral("sim-header-subject"));
            titles->add(caption, ui::CrossAlign::Stretch);
            // The title's line is as tall as its letters: an accent over a capital («É», «Ä»)
            // rises above it, into this gap rather than into the caption.
            titles->addSpacing(3);
        }
        titles->add(title, ui::CrossAlign::Stretch);
    }
    addFlex(titles, 1);

    for (QGraphicsWidget* widget : options.beforeReset)
        add(widget);
    if (options.reset) {
        addSpacing(options.gapBeforeReset);
        m_reset = kitIconButton(KitIcon::refresh, std::move(onReset), kYellow, AppColors::ink,
                                options.buttonSize);
        m_reset->setObjectName(QStringLiteral("sim-reset"));
        add(m_reset);
    }
    if (options.endSpace > 0)
        addSpacing(options.endSpace);
}

StickerButton* simLoneBackButton(QGraphicsItem* parent)
{
    auto* back = kitIconButton(
        KitIcon::arrowBack, [] {}, AppColors::white, AppColors::ink, 54);
    back->setOnPressed([back] { leaveSimulator(back); });
    back->setObjectName(QStringLiteral("sim-back"));
    if (parent)
        back->setParentItem(parent);
    back->setZValue(1);
    return back;
}

StickerButton* simLabBackButton(QGraphicsItem* owner)
{
    auto* back = makeStickerIconButton(
        QString::fromUtf8("←"), [owner] { leaveSimulator(owner); }, AppColors::white,
        AppColors::ink, 46, owner);
    back->setObjectName(QStringLiteral("sim-back"));
    back->setZValue(2);
    return back;
}

}  // namespace zirvel
