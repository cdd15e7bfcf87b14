#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/keyed_switcher.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::eco {

namespace ui = platform::ui;

QGraphicsWidget* ecoPill(const QString& text, const QColor& fill, const QColor& textColour,
                         const QString& key, double size)
{
    auto* label = simText(text, AppText::body(size, {.color = textColour.rgba(), .weight = 900}), 1, 7.0);
    label->setObjectName(key + QStringLiteral("-text"));
    auto* pill = simCard(label, simBox(fill, QColor::fromRgba(kEcoInk), 2, 999), QMarginsF(10, 4, 10, 4));
    pill->setObjectName(key);
    return pill;
}

EcoPill::EcoPill(const QString& key, std::chrono::milliseconds duration, platform::time::Curve curve,
                 double size, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_size(size)
    , m_fill(QColor(Qt::white), duration, curve)
    , m_text(QColor(Qt::black), duration, curve)
{
    m_label = simText(QString(), AppText::body(size, {.weight = 900}), 1, 7.0);
    m_label->setObjectName(key + QStringLiteral("-text"));
    m_box = simCard(m_label, simBox(Qt::white, QColor::fromRgba(kEcoInk), 2, 999), QMarginsF(10, 4, 10, 4));
    adopt(m_box);
    setObjectName(key);
    m_fill.onChanged([this] { apply(); });
    m_text.onChanged([this] { apply(); });
}

void EcoPill::setLook(const QString& text, const QColor& fill, const QColor& textColour)
{
    if (m_label->text() != text) {
        m_label->setText(text);
        updateGeometry();
    }
    if (!m_shown) {
        m_shown = true;
        m_fill.jumpTo(fill);
        m_text.jumpTo(textColour);
        return;
    }
    m_fill.animateTo(fill);
    m_text.animateTo(textColour);
}

void EcoPill::setSteps(int steps, bool done, const QColor& restFill)
{
    const QString text = trArgs(QStringLiteral("{0}/8 алхам"), {QString::number(steps)});
    if (done)
        setLook(text, QColor::fromRgba(kEcoGreen), Qt::white);
    else
        setLook(text, restFill, QColor::fromRgba(0xFF4F3E38));
}

void EcoPill::apply()
{
    m_box->setBoxStyle(simBox(m_fill.value(), QColor::fromRgba(kEcoInk), 2, 999));
    m_label->setStyle(AppText::body(m_size, {.color = m_text.value().rgba(), .weight = 900}));
}

QSizeF EcoPill::measureContent(QSizeF constraint) const
{
    return m_box->effectiveSizeHint(Qt::PreferredSize, constraint);
}

void EcoPill::arrange(const QRectF& content)
{
    place(m_box, content);
}

EcoNoteBar::EcoNoteBar(const EcoNoteBarLook& look, const EcoNoteMotion& motion,
                       QGraphicsWidget* trailing, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_look(look)
    , m_iconSwitch(new ui::KeyedSwitcher)
    , m_textSwitch(new ui::KeyedSwitcher)
{
    m_iconSwitch->setTransition(ui::transitions::fade());
    m_iconSwitch->setDuration(motion.iconFade);
    m_textSwitch->setTransition(ui::transitions::slide(QPointF(0, motion.rise)));
    m_textSwitch->setDuration(motion.duration);
    m_textSwitch->setCurves(motion.in, motion.out);
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(16, 16), m_iconSwitch));
    row->addFlex(m_textSwitch, 1);
    if (trailing) {
        row->addSpacing(2);
        row->add(trailing);
    }
    m_box = simCard(row, simBox(ui::withAlpha(Qt::white, look.fillAlpha), QColor::fromRgba(kEcoInk), 2, 12),
                    QMarginsF(10, 6, 10, 6));
    // The leaving and the entering note stay within the bar.
    m_box->setClipInner(true);
    adopt(m_box);
    setObjectName(look.key);
}

void EcoNoteBar::setNote(const QString& emoji, const QString& shownNote, bool done)
{
    m_iconSwitch->show(emoji, [&] { return new EmojiIcon(emoji, 16, 13.0); });
    if (!m_hasNote || shownNote != m_note) {
        if (m_hasNote)
            ++m_changes;
        m_hasNote = true;
        m_note = shownNote;
        const QString key = m_look.key;
        const double size = m_look.textSize;
        m_textSwitch->show(shownNote, [&] {
            return simReadableText(
                shownNote, AppText::body(size, {.color = 0xFF4F3E38, .height = 1.15, .weight = 800}),
                {.maxLines = 2, .minFontSize = 8, .tapKey = key + QStringLiteral("-text")});
        });
        updateGeometry();
    }
    if (done != m_done || m_changes == 0) {
        m_done = done;
        m_box->setBoxStyle(simBox(ui::withAlpha(Qt::white, m_look.fillAlpha),
                                  QColor::fromRgba(done ? kEcoGreen : kEcoInk), done ? 2.5 : 2, 12));
    }
}

QSizeF EcoNoteBar::measureContent(QSizeF constraint) const
{
    return m_box->effectiveSizeHint(Qt::PreferredSize, constraint);
}

void EcoNoteBar::arrange(const QRectF& content)
{
    place(m_box, content);
}

bool EcoScreen::compactRight() const
{
    return simCompactWidth(this);
}

void EcoScreen::arrange(const QRectF& content)
{
    const double right = compactRight() ? 20 : 76;
    if (body())
        place(body(), content.adjusted(76, 12, -right, -10));
    if (backButton())
        place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
}

}  // namespace zirvel::eco
