#include "app/features/simulators/sims/nomenclature_lab/view/nomen_study_view.h"

#include "app/core/l10n/l10n_quote.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_model.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_scale.h"

#include <algorithm>

namespace zirvel::nomen {

namespace ui = platform::ui;

namespace {

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kNomenInk), alpha);
}

ui::BoxStyle rowStyle(const NomenCompound& c, const QColor& accent, bool chosen)
{
    return chosen ? simBox(ui::overWhite(nomenGroupColour(c.group, accent), 0.2), ink(), 2.6, 12)
                  : simBox(Qt::white, ink(0.4), 1.5, 12);
}

TextStyle labelStyle(const QColor& c)
{
    return AppText::body(10, {.color = c.rgba(), .letterSpacing = 2.0, .weight = 900});
}

FitText* centred(FitText* text)
{
    text->setTextAlign(Qt::AlignCenter);
    return text;
}

QGraphicsWidget* keyed(QGraphicsWidget* item, const char* key)
{
    item->setObjectName(QLatin1String(key));
    return item;
}

QGraphicsWidget* cardContent(const NomenCompound& c, const QColor& accent)
{
    const QColor tint = nomenGroupColour(c.group, accent);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->add(keyed(centred(simText(c.formula, AppText::display(44, {.color = kNomenInk, .weight = 900}),
                                      1, 12.0)),
                      "nomen-card-formula"));
    column->addSpacing(6);
    auto* subclass = simText(tr(c.subclass).toUpper(),
                             AppText::body(10.5, {.color = kNomenInk, .letterSpacing = 1.2, .weight = 900}),
                             1, 7.0);
    column->add(keyed(simCard(subclass, simBox(ui::overWhite(tint, 0.18), tint, 2.0, 999),
                              QMarginsF(12, 4, 12, 4)),
                      "nomen-card-subclass"));
    column->addSpacing(10);
    column->add(centred(simText(QStringLiteral("НЭР"), labelStyle(tint))));
    column->addSpacing(2);
    column->add(keyed(centred(simText(c.name, AppText::display(20, {.color = kNomenBody, .weight = 900}),
                                      1, 9.0)),
                      "nomen-card-name"));
    column->addSpacing(10);
    column->add(centred(simText(QStringLiteral("ДУУДЛАГА"), labelStyle(tint))));
    column->addSpacing(4);
    auto* reading = new ui::Row;
    reading->setCrossAlign(ui::CrossAlign::Center);
    reading->add(simText(QStringLiteral("🗣"), AppText::body(18, {.color = kNomenInk})));
    reading->addSpacing(8);
    reading->addFlex(simText(quoted(tr(c.reading)),
                             AppText::body(14, {.color = kNomenInk, .weight = 800}), 1, 8.0),
                     1);
    auto* pill = simCard(reading, simBox(QColor::fromRgba(0xFFFFF1DD), ink(0.3), 1.8, 999),
                         QMarginsF(14, 8, 14, 8));
    column->add(keyed(new ui::FitBox(ui::FitBox::Fit::ScaleDown, pill), "nomen-card-reading"));
    column->addSpacing(4);
    column->add(centred(simText(QStringLiteral("Томьёог үсгээр нь уншина"),
                                AppText::body(10.5, {.color = kNomenMuted, .weight = 600}), 2, 8.0)));
    if (!c.note.isEmpty()) {
        column->addSpacing(8);
        column->add(keyed(centred(simText(QStringLiteral("💡 ") + tr(c.note),
                                          AppText::body(12, {.color = kNomenBody, .weight = 700}), 3, 8.0)),
                          "nomen-card-note"));
    }
    // Centred in the card when it fits, scrolled when the card is too short.
    auto* scroll = new FillOrScroll(new ui::Align(Qt::AlignCenter, column));
    scroll->setObjectName(QStringLiteral("nomen-card-scroll"));
    return scroll;
}

}  // namespace

QColor nomenGroupColour(const QString& group, const QColor& accent)
{
    const auto c = nomenGroupColor(group);
    return c ? QColor::fromRgba(*c) : accent;
}

NomenCard::NomenCard(int compound, const QColor& accent)
    : m_compound(compound)
{
    setObjectName(QStringLiteral("nomen-card"));
    m_content = cardContent(nomenCompound(compound), accent);
    m_box = simCard(m_content, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(14, 14, 14, 14));
    adopt(m_box);
}

double NomenCard::scaleFor(QSizeF inner)
{
    return std::clamp(std::min(inner.width() / 470.0, inner.height() / 280.0), 1.0, 1.5);
}

QSizeF NomenCard::measureContent(QSizeF constraint) const
{
    return constraint.expandedTo({0, 0});
}

void NomenCard::arrange(const QRectF& content)
{
    // The inner box of the card: less its padding.
    const QSizeF inner(content.width() - 28, content.height() - 28);
    const double s = scaleFor(inner);
    if (s != m_scale) {
        m_scale = s;
        ui::TextScale::setSubtree(m_content, s > 1 ? s : 1);
    }
    place(m_box, content);
}

NomenStudyView::NomenStudyView(NomenStudyDef def)
    : m_def(std::move(def))
{
    setObjectName(QStringLiteral("nomen-study"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(list(), 5);
    row->addSpacing(10);
    m_card = new ui::Slot;
    m_cardNow = new NomenCard(m_def.selected, m_def.accent);
    m_card->setChild(m_cardNow);
    row->addFlex(m_card, 7);
    m_body = row;
    adopt(m_body);
}

QGraphicsWidget* NomenStudyView::list()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (int index : m_def.pool) {
        const NomenCompound& c = nomenCompound(index);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        // The formula keeps one line: beside the list's scroll bar in a small window it shrinks
        // rather than breaking «CaO» over two lines its row has no room for.
        row->add(simText(c.formula,
                         AppText::display(16, {.color = nomenGroupColour(c.group, m_def.accent).rgba(),
                                               .weight = 900}),
                         1, 11.0));
        row->addSpacing(8);
        auto* name = simText(c.name, AppText::body(11.5, {.color = kNomenBody, .weight = 700}), 1, 7.0);
        name->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
        row->addFlex(name, 1);
        auto* card = simCard(row, rowStyle(c, m_def.accent, index == m_def.selected),
                             QMarginsF(10, 7, 10, 7));
        m_rows.emplace_back(index, card);
        auto* area = new ui::GestureArea;
        area->setContent(card);
        area->setOnTap([onSelect = m_def.onSelect, index] { onSelect(index); });
        area->setObjectName(QStringLiteral("nomen-row-%1").arg(index));
        column->add(area);
    }
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(column);
    scroll->setObjectName(QStringLiteral("nomen-list"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    return simCard(scroll, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.25), 1.6, 24),
                   QMarginsF(8, 8, 8, 8));
}

void NomenStudyView::select(int compound)
{
    const int was = m_def.selected;
    m_def.selected = compound;
    for (auto& [index, card] : m_rows)
        if (index == was || index == compound)
            card->setBoxStyle(rowStyle(nomenCompound(index), m_def.accent, index == compound));
    m_cardNow = new NomenCard(compound, m_def.accent);
    m_card->setChild(m_cardNow);
}

QSizeF NomenStudyView::measureContent(QSizeF constraint) const
{
    return constraint.expandedTo({0, 0});
}

void NomenStudyView::arrange(const QRectF& content)
{
    place(m_body, content);
}

}  // namespace zirvel::nomen
