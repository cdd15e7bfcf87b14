#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

QGraphicsWidget* sized(QGraphicsWidget* child, double w, double h)
{
    return new ui::SizedBox(QSizeF(w, h), child);
}

// A one-word button as wide as its word at the size it is drawn in the language shown
// ("Recommencer" is twice "Again"), at least `least` wide and `height` high.
class WordWideBox final : public ui::LayoutBox {
public:
    WordWideBox(BioButton* button, double least, double height)
        : m_button(button)
        , m_least(least)
        , m_height(height)
    {
        adopt(button);
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        const QFontMetricsF metrics(
            AppText::body(m_button->textSize(), {.color = AppColors::ink, .weight = 900}).font());
        const double word = std::ceil(metrics.horizontalAdvance(zirvel::tr(m_button->label()))) + 1;
        return {std::max(m_least, m_button->frameRoom() + word), m_height};
    }
    void arrange(const QRectF& content) override { place(m_button, content); }

private:
    BioButton* m_button;
    double m_least;
    double m_height;
};

}  // namespace

QGraphicsWidget* bioTaskColumn(const std::function<BioTaskState()>& stateNow,
                               const BioTaskLook& look, const QString& prefix)
{
    const BioTaskState s = stateNow();
    const auto key = [&prefix](const char* part) -> QString { return prefix + QLatin1String(part); };
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simCard(bioFitText(s.done ? QStringLiteral("✓")
                                       : QStringLiteral("%1/%2").arg(s.index + 1).arg(s.count),
                                look.label, 900, AppColors::white, 1, 8, Qt::AlignCenter),
                     simBox(QColor::fromRgba(AppColors::ink), QColor::fromRgba(AppColors::ink), 1, 10),
                     QMarginsF(7, 2, 7, 2)));
    row->addSpacing(7);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const QString task = s.done ? zirvel::tr(src("Сайн байна! Дахин эхлүүлж болно.")) : s.text;
    col->add(simBarText(task, AppText::body(look.text, {.color = AppColors::ink, .weight = 800}),
                        look.taskLines,
                        look.textMin, 1, key("-task-text")));
    if (!s.done && !s.solved && !s.hint.isEmpty())
        col->add(simBarText(s.hint, AppText::body(look.hint, {.color = kHint, .weight = 700}), look.hintLines,
                            look.hintMin, 3, key("-task-hint")));
    row->addFlex(col, 1);
    row->add(new SimReadableIcon(26));
    row->addSpacing(2);
    if (s.done) {
        row->add(new WordWideBox(new BioButton({.label = src("Дахин"),
                                                .onTap = s.restart,
                                                .fontSize = look.label,
                                                .key = key("-task-restart"),
                                                .wholeWords = true}),
                                 64, 30));
    } else if (!s.solved) {
        row->add(sized(new BioButton({.label = QString(),
                                      .onTap = s.next,
                                      .foreground = kMuted,
                                      .icon = KitIcon::arrowForward,
                                      .key = key("-task-skip")}),
                       26, 36));
    }
    return new BioReadableTap([stateNow] { return bioTaskReadable(stateNow()); }, row,
                              key("-task-open"));
}

SimReadableContent bioTaskReadable(const BioTaskState& s)
{
    SimReadableContent page;
    page.heading = trArgs(src("Даалгавар {0}/{1}"),
                          {QString::number(s.done ? s.count : s.index + 1), QString::number(s.count)});
    if (s.done) {
        page.paragraphs = {zirvel::tr(src("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."))};
        page.action = s.restart;
        page.actionLabel = zirvel::tr(src("Дахин эхлүүлэх"));
        return page;
    }
    page.paragraphs = {s.solved && !s.solvedText.isEmpty() ? s.solvedText : s.text};
    if (!s.solved && !s.hint.isEmpty())
        page.hint = s.hint;
    page.action = s.next;
    page.actionLabel = zirvel::tr(!s.solved                    ? src("Дараах")
                                  : s.index == s.count - 1 ? src("Дуусгах")
                                                           : src("Дараагийн даалгавар"));
    return page;
}

QGraphicsWidget* bioBarMessageBox(QGraphicsWidget* message, bool tasksOn, bool compact)
{
    const double side = compact ? 7 : 9;
    return simCard(message,
                   simBox(QColor::fromRgba(tasksOn ? kCream : AppColors::white),
                          QColor::fromRgba(AppColors::ink), 2.5, 14),
                   QMarginsF(side, 2, side, 2));
}

QGraphicsWidget* bioAllTasksDoneBadge(double fontSize, int maxLines)
{
    return new BioBadge(src("Бүх даалгаврыг гүйцэтгэлээ!"), kGreen, fontSize, maxLines);
}

}  // namespace zirvel
