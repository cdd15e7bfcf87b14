#include "app/core/widgets/confirm_dialog.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"

namespace zirvel {

namespace {

QGraphicsWidget* label(const QString& source, double size, int weight, quint32 colour, int maxLines = 2)
{
    return kitText(source, AppText::display(size, {.color = colour, .weight = weight}), maxLines);
}

class ConfirmPanel : public KitPanel {
public:
    explicit ConfirmPanel(const ConfirmTexts& texts)
    {
        setObjectName(texts.key);
        auto* column = new platform::ui::Column;
        column->setSpacing(12);
        // The title comes translated (it may hold a user's name): shown as it is.
        auto* heading = new platform::ui::TextBlock(texts.title);
        QFont font(AppText::displayFamily);
        font.setPixelSize(18);
        font.setWeight(QFont::Black);
        heading->setFont(font);
        heading->setColor(QColor::fromRgba(AppColors::ink));
        heading->setAlignment(Qt::AlignHCenter);
        heading->setMaxLines(2);
        heading->setObjectName(texts.key + QStringLiteral("-title"));
        column->add(heading);
        if (!texts.body.isEmpty())
            column->add(label(texts.body, 14, 700, 0xFF4F3E38, 5));
        auto* buttons = new platform::ui::Row;
        buttons->setSpacing(10);
        buttons->addStretch();
        auto* no = new StickerButton(label(texts.no, 14, 800, AppColors::ink),
                                     [this] { closeOverlay(false); });
        no->setObjectName(texts.key + QStringLiteral("-no"));
        no->setBackground(AppColors::white);
        auto* ok = new StickerButton(label(texts.yes, 14, 900, AppColors::red),
                                     [this] { closeOverlay(true); });
        ok->setObjectName(texts.key + QStringLiteral("-yes"));
        ok->setBackground(AppColors::white);
        buttons->add(no);
        buttons->add(ok);
        column->add(buttons);
        setBody(dialogCard(column));
    }
};

}  // namespace

QCoro::Task<bool> askToConfirm(QGraphicsItem* context, ConfirmTexts texts)
{
    co_return co_await showFormDialog(
        context, [texts = std::move(texts)] { return new ConfirmPanel(texts); });
}

}  // namespace zirvel
