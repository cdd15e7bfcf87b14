// Renders the shared controls to a PNG: sticker buttons, icon buttons and paper cards, released
// and pressed, plain and in winter (with the new-year sprig), at zoom 1.0 and 1.5.
// Usage: controls_gallery out.png
#include "app/core/services/click_sound.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/render_image.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>

using namespace zirvel;

namespace {
struct PressedButton : StickerButton {
    using StickerButton::StickerButton;
    void press() { setPressed(true); }
};
struct PressedCard : PaperCard {
    using PaperCard::PaperCard;
    void press() { setPressed(true); }
};

QGraphicsWidget* column(bool winter, bool pressed, platform::time::FakeTime& time)
{
    auto* scope = winter ? static_cast<QGraphicsItem*>(new WinterScope) : nullptr;
    auto* col = new platform::ui::Column(scope);
    col->setSpacing(26);
    col->setPadding(24);
    auto* go = new PressedButton(new FitText(QString::fromUtf8("Эхлэх"), AppText::body(17, {.color = AppColors::white, .height = 1.1, .weight = 800})), [] {});
    go->setBackground(AppColors::orange);
    col->add(go);
    auto* small = new PressedButton(new FitText(QString::fromUtf8("Дараах"), AppText::body(15, {.color = AppColors::ink, .weight = 800})), [] {});
    small->setPadding(QMarginsF(24, 12, 24, 12));
    small->setDepth(4);
    small->setBackground(AppColors::yellow);
    col->add(small);
    auto* card = new PressedCard(new FitText(QString::fromUtf8("Химийн урвал: сурах картууд"), AppText::display(22)), [] {});
    static_cast<FitText*>(card->child())->setMaxLines(2);
    card->setPreferredWidth(240);
    card->setTilt(winter ? -1 : 0.6);
    col->add(card);
    auto* icon = makeStickerIconButton(QStringLiteral("✕"), [] {}, AppColors::yellow, AppColors::ink, 46);
    col->add(icon);
    col->adjustSize();
    if (pressed) {
        go->press();
        small->press();
        card->press();
        time.advanceMs(300);
    }
    return col;
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("controls_gallery.png");
    platform::time::FakeTime time;
    WinterTheme::setClock([] { return QDateTime(QDate(2026, 12, 24), QTime(12, 0)); });
    WinterTheme::remoteNewYear().setValue(true);
    WinterTheme::enabled().setValue(true);
    WinterTheme::newYear().setValue(true);

    const int width = 1200, height = 560;
    QImage image(int(width * 1.5), int(height * 1.5) + height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(AppColors::paper));
    QPainter painter(&image);
    double x = 0;
    for (double zoom : {1.0, 1.5}) {
        double colX = 0;
        for (auto [winter, pressed] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
            QGraphicsWidget* col = column(winter, pressed, time);
            QGraphicsItem* top = col->parentItem() ? col->parentItem() : col;
            const QImage shot = platform::ui::renderItemToImage(col, zoom, QRectF(-10, -20, 300, 540));
            painter.drawImage(QPointF(colX, x), shot);
            colX += 300 * zoom;
            delete top;
        }
        x += 560;
    }
    painter.end();
    return image.save(out) ? 0 : 1;
}
