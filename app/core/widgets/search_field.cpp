#include "app/core/widgets/search_field.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/feedback.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_input.h"

#include <QLineEdit>

namespace zirvel {

using namespace platform::ui;

SearchField::SearchField(const QString& key, const QString& hint, QGraphicsItem* parent)
    : DecoratedBox(nullptr, parent)
{
    BoxStyle style;
    style.fill = QColor::fromRgba(AppColors::white);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 999;
    style.shadows = {BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, 4), 0, 0}};
    setBoxStyle(style);
    setPadding(QMarginsF(16, 2, 8, 2));

    m_input = new LineInput(key);
    // The pill is the field's frame: the edit itself draws neither border nor background.
    m_input->lineEdit()->setStyleSheet(
        QStringLiteral("QLineEdit, QLineEdit:focus { border: none; background: transparent;"
                       " padding: 12px 4px; }"));
    m_input->lineEdit()->setAttribute(Qt::WA_TranslucentBackground);
    m_input->setPlaceholder(hint);

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(8);
    row->add(kitIcon(KitIcon::search, 22, AppColors::muted));
    row->addFlex(m_input);
    m_clear = kitIconButton(
        KitIcon::close,
        [this] {
            m_input->clear();
            m_input->focus();
        },
        AppColors::white, AppColors::ink, 30);
    m_clear->setDepth(3);
    m_clear->setBorderWidth(2);
    m_clear->setObjectName(key + QStringLiteral("-clear"));
    setSemantics(m_clear, {.label = zirvel::tr(QStringLiteral("Арилгах")),
                           .role = SemanticsRole::Button,
                           .excludeDescendants = true});
    m_clearTip = new TooltipArea(zirvel::tr(QStringLiteral("Арилгах")));
    m_clearTip->setContent(m_clear);
    // The button's place stays while it is hidden, so typing never moves the text.
    row->add(new SizedBox(QSizeF(36, 36), m_clearTip));
    setChild(row);
    showClear(false);
    connect(m_input, &LineInput::textChanged, this,
            [this](const QString& text) { showClear(!text.isEmpty()); });
}

void SearchField::showClear(bool on)
{
    m_clearTip->setVisible(on);
}

}  // namespace zirvel
