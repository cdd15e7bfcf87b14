#include "app/features/simulators/sims/bio_common/view/bio_readable.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"

namespace zirvel {

const SimReadableStyle& bioReadableStyle()
{
    // The labels stay Mongolian sources here: the buttons translate what they show.
    static const SimReadableStyle style{
        .keyPrefix = QStringLiteral("bio-readable"),
        .okLabel = QStringLiteral("Хаах"),
        .nextLabel = QStringLiteral("Дараах"),
        .enlargeLabel = QStringLiteral("Томоор харах"),
        .closeLabel = QStringLiteral("Хаах"),
        .buttonBuilder = bioDialogButton,
        .alwaysHeader = true,
    };
    return style;
}

QGraphicsWidget* bioDialogButton(const QString& key, const QString& label,
                                 std::function<void()> onTap, bool primary)
{
    BioButton::Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    params.background = primary ? AppColors::orange : AppColors::white;
    params.foreground = primary ? AppColors::white : AppColors::ink;
    params.fontSize = 15;
    params.maxLines = 1;
    params.key = key;
    return new BioButton(params);
}

namespace {
SimReadableStyle translatedStyle()
{
    SimReadableStyle style = bioReadableStyle();
    // Spoken labels are read out as they are given.
    style.enlargeLabel = tr(*style.enlargeLabel);
    style.closeLabel = tr(*style.closeLabel);
    return style;
}
}  // namespace

BioReadableScope::BioReadableScope(QGraphicsWidget* child, QGraphicsItem* parent)
    : SimReadableScope(child, translatedStyle(), parent)
{
}

BioReadableTap::BioReadableTap(SimReadableBuilder content, QGraphicsWidget* child,
                               std::optional<QString> keyText, QGraphicsItem* parent)
    : SimReadableTap(std::move(content), child, std::move(keyText), translatedStyle(), parent)
{
}

QCoro::Task<void> showBioReadable(QGraphicsItem* context, SimReadableBuilder content)
{
    co_await showSimReadable(context, std::move(content), translatedStyle());
}

}  // namespace zirvel
