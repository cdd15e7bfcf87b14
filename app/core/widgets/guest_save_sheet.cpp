#include "app/core/widgets/guest_save_sheet.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/overlay_host.h"

namespace zirvel {

using namespace platform::ui;

GuestSaveSheet::GuestSaveSheet(QGraphicsItem* parent)
    : KitPanel(parent)
{
    setObjectName(QStringLiteral("guest-save-sheet"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(QString::fromUtf8("⭐ Ахицаа хадгалах уу?"),
                        AppText::display(22, {.color = AppColors::ink, .weight = 900}), 2));
    column->addSpacing(8);
    column->add(
        kitText(QString::fromUtf8(
                    "Бүртгүүлбэл цуглуулсан од, тэмдэг чинь хадгалагдаж, найзтайгаа дуэль хийх "
                    "боломжтой болно. Одоо хийсэн даалгаврууд чинь бүртгэлд шилжинэ."),
                AppText::body(14, {.color = AppColors::inkSoft, .height = 1.4}), 8));
    column->addSpacing(18);
    auto* buttons = new Row;
    buttons->setCrossAlign(CrossAlign::Center);
    buttons->setSpacing(12);
    auto* registerButton = new StickerButton(
        kitText(QString::fromUtf8("БҮРТГҮҮЛЭХ"),
                AppText::body(17, {.color = AppColors::white, .height = 1.1, .weight = 800})),
        [this] { finish(true); });
    registerButton->setObjectName(QStringLiteral("guest-save-register"));
    registerButton->setBackground(AppColors::orange);
    registerButton->setForeground(AppColors::white);
    registerButton->setPadding(QMarginsF(22, 12, 22, 12));
    registerButton->setRadius(999);
    registerButton->setBorderWidth(3);
    registerButton->setDepth(6);
    buttons->addFlex(registerButton, 1, FlexFit::Loose);
    buttons->add(
        new TextButtonBox(QStringLiteral("guest-save-later"),
                          kitText(QString::fromUtf8("Дараа"),
                                  AppText::body(14, {.color = AppColors::muted, .weight = 800})),
                          [this] { finish(false); }));
    column->add(buttons, CrossAlign::Start);

    auto* box = new DecoratedBox(column);
    box->setObjectName(QStringLiteral("guest-save-card"));
    box->setBoxStyle(sheetBoxStyle());
    box->setPadsBorder(false);
    box->setPadding(QMarginsF(24, 22, 24, 20));
    // The margin keeps the card off the window's edges and leaves room for its shadow.
    setBody(new Padding(16, new BoundedPanel(520, box)));
}

void GuestSaveSheet::finish(bool registerNow)
{
    Q_EMIT finished(registerNow);
    closeOverlay(registerNow);
}

QCoro::Task<std::optional<bool>> showGuestSaveSheet(QGraphicsItem* context)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    SheetOptions options;
    options.background = Qt::transparent;
    options.dragHandle = false;
    options.cornerRadius = 0;
    options.opener = context;
    const OverlayValue value = co_await host->showSheet(new GuestSaveSheet, options);
    if (!value || !value->isValid())
        co_return std::nullopt;
    const bool registerNow = value->toBool();
    co_return registerNow;
}

}  // namespace zirvel
