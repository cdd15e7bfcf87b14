// Renders the second set of shared controls to PNGs for a look: icon tokens, decorations and
// provider marks, the atom mascot, flags and avatars, the scroll header page with its pinned row
// and pill menu, a snowfall frame and a fireworks frame.
// Usage: decorations_gallery out-dir
#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/brand_logo.h"
#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/pill_menu.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/core/winter/new_year_fireworks.h"
#include "app/core/winter/snowfall.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QPainter>

using namespace zirvel;

namespace {
QString g_out;

void save(QGraphicsScene& scene, QSizeF size, const QString& name,
          quint32 background = AppColors::paper)
{
    QImage image(size.toSize() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(QColor::fromRgba(background));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    painter.end();
    image.save(QDir(g_out).filePath(name));
}

void place(QGraphicsScene& scene, QGraphicsWidget* widget, double x, double y)
{
    scene.addItem(widget);
    widget->setPos(x, y);
}

void icons()
{
    QGraphicsScene scene;
    // clang-format off
    const char* tokens[] = {"particle:p", "particle:n", "particle:e", "particle:x", "ghs:toxic", "ghs:flammable",
                            "ghs:corrosive", "ghs:harmful", "ghs:explosive", "ghs:environment", "ghs:radioactive",
                            "ghs:gas", "ghs:oxidizing", "pic:missing", "equip:beaker", "🔬", "🧪", "Ус",
                            "equip:conical", "equip:testtube", "equip:funnel", "equip:cylinder", "equip:volumetric",
                            "equip:thermometer", "equip:mortar", "equip:evaporating", "equip:pipette", "equip:tongs",
                            "equip:gauze", "equip:rod", "equip:tripod", "equip:stand", "equip:bunsen", "pic:melt"};
    // clang-format on
    int i = 0;
    for (const char* token : tokens) {
        place(scene, new EmojiIcon(QString::fromUtf8(token), 56), 20 + (i % 6) * 76,
              20 + (i / 6) * 76);
        ++i;
    }
    place(scene, new PendingPicIcon(32), 20, 480);
    place(scene, new EntityIcon(std::nullopt, QString::fromUtf8("🔬"), 40, 28), 70, 476);
    save(scene, {480, 530}, QStringLiteral("icons.png"));
}

void decorations()
{
    QGraphicsScene scene;
    auto* paper = new DotPaperBackground;
    paper->resize(760, 420);
    place(scene, paper, 0, 0);
    place(scene, new Blob(240, AppColors::orange, 0.31, 0.3), 10, 10);
    place(scene, new Blob(240, AppColors::teal, 0.62, 0.25), 500, 160);
    place(scene, new AtomOrbitDecoration, 200, 0);
    place(scene, new PaperTape(130, 28, AppColors::yellow, -4, QString::fromUtf8("ХИМИ")), 40, 300);
    place(scene, new WavyUnderline(140, AppColors::orange, 5), 220, 330);
    double x = 420;
    for (auto provider :
         {SocialProvider::google, SocialProvider::facebook, SocialProvider::apple}) {
        place(scene, new BrandLogo(provider, 28), x, 300);
        place(scene, new BrandLogo(provider, 64), x - 18, 340);
        x += 90;
    }
    save(scene, {760, 420}, QStringLiteral("decorations.png"));
}

void mascotAndPeople()
{
    QGraphicsScene scene;
    double x = 20;
    for (auto size : {AtomBuddySize::sm, AtomBuddySize::md, AtomBuddySize::lg, AtomBuddySize::xl}) {
        auto* buddy = new AtomBuddy(size, false);
        place(scene, buddy, x, 20);
        x += atomBuddyDiameter(size) + 20;
    }
    x = 20;
    for (const char* name :
         {"Бат", "  anar", "Oyu", "👨‍👩‍👧 family", "   ", "Zolboo"}) {
        place(scene, new UserAvatar(std::nullopt, QString::fromUtf8(name), 48), x, 270);
        x += 60;
    }
    for (const char* lang : {"mn", "ru", "kk", "en", "de", "sv", "xx"}) {
        place(scene, new LangFlag(QString::fromUtf8(lang), 40), x, 274);
        x += 50;
    }
    place(scene, new CountryFlagBadge(QStringLiteral(" jp "), 24), x, 282);
    save(scene, {700, 340}, QStringLiteral("mascot_people.png"));
}

void scrollPage(platform::time::FakeTime& time, bool stuck)
{
    QGraphicsScene scene;
    auto* header = new platform::ui::Column;
    header->setPadding(QMarginsF(100, 40, 28, 20));
    header->add(new FitText(QString::fromUtf8("Симуляторууд"), AppText::display(34)));
    header->add(new WavyUnderline(150, AppColors::orange, 5));
    auto* chips = new platform::ui::Row;
    chips->setPadding(QMarginsF(28, 8, 28, 8));
    std::vector<PillMenuOption> options{{QStringLiteral("all"), QStringLiteral("All rooms"), {}, 5},
                                        {QStringLiteral("a"), QStringLiteral("Room A"), {}, 3},
                                        {QStringLiteral("b"), QStringLiteral("Room B"), {}, 0}};
    auto* menu = new PillMenu(options, QStringLiteral("all"), {}, QStringLiteral("room-menu"),
                              QStringLiteral("room-item-"));
    chips->add(menu);
    auto* list = new platform::ui::Column;
    list->setSpacing(12);
    list->setCrossAlign(platform::ui::CrossAlign::Stretch);
    for (int i = 0; i < 14; ++i) {
        auto* card =
            new PaperCard(new FitText(QStringLiteral("Topic %1").arg(i + 1), AppText::display(20)));
        list->add(card);
    }
    ScrollHeaderPageOptions o;
    o.header = header;
    o.pinned = chips;
    o.slivers = {new SliverCenteredWidth(list)};
    o.topGap = 24;
    auto* page = new ScrollHeaderPage(o);
    scene.addItem(page);
    page->resize(700, 560);
    if (stuck) {
        page->scrollView()->jumpTo(300);
        time->advanceMs(300);
        menu->setOpen(true);
    }
    save(scene, {700, 560},
         stuck ? QStringLiteral("scroll_page_stuck.png") : QStringLiteral("scroll_page.png"));
}

void seasonal()
{
    QImage image(QSize(852, 480) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(QColor::fromRgba(0xFF35506B));
    {
        QPainter painter(&image);
        paintSnowfall(painter, {852, 480}, 7.3, true, true);
    }
    image.save(QDir(g_out).filePath(QStringLiteral("snowfall.png")));
    image.fill(QColor::fromRgba(0xFF1C2433));
    {
        QPainter painter(&image);
        paintFireworks(painter, {852, 480}, 1.9);
    }
    image.save(QDir(g_out).filePath(QStringLiteral("fireworks.png")));
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    platform::time::FakeTime time;
    icons();
    decorations();
    mascotAndPeople();
    scrollPage(time, false);
    scrollPage(time, true);
    seasonal();
    return 0;
}
