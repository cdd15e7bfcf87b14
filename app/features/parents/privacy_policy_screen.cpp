#include "app/features/parents/privacy_policy_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/app_config.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/router/router.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

namespace zirvel {

using namespace platform::ui;

const std::vector<PolicySection>& privacyPolicySections()
{
    static const std::vector<PolicySection> sections = {
        {QString::fromUtf8("Бид юу цуглуулдаг вэ?"),
         QString::fromUtf8(
             "Бүртгэл үүсгэхэд таны имэйл хаяг, хүсвэл нэр, сурагч эсвэл багш эсэхийг хадгална. "
             "Багш утасны дугаараа өгдөг бөгөөд үүнийг зөвхөн багш нартай санал, тусламжийн "
             "талаар холбогдоход ашиглана; бусад хэрэглэгчдэд хэзээ ч харуулахгүй. Сурагчаас "
             "утасны дугаар авахгүй. Таны ахиц (гүйцэтгэсэн даалгавар, од, тэмдэг) манай серверт "
             "хадгалагдана. Байршил, зураг, харилцагчдын жагсаалт цуглуулахгүй. Нэг төхөөрөмжид "
             "нэг бүртгэл холбох, мэдэгдэл илгээх, дотоод статистикт төхөөрөмжийн таних тэмдэг "
             "болон нэргүй суулгалтын дугаар ашиглана."),
         {}},
        {QString::fromUtf8("Багшийн ажлын газар"),
         QString::fromUtf8(
             "Багш ажилладаг газраа (заавал биш) — аймаг, хот, сум, дүүрэг, сургуулиа — өгч "
             "болно. Үүнийг зөвхөн багш нартай холбогдох, сургуулиудад үйлчлэхэд ашиглах бөгөөд "
             "бусад хэрэглэгчдэд харуулахгүй."),
         {}},
        {QString::fromUtf8("Сургууль ба багшийн самбар"),
         QString::fromUtf8(
             "Сургууль ангидаа аппыг нэвтрүүлбэл сурагчийн бүртгэлийг имэйлээр нь ангид холбохыг "
             "хүсэж болно. Ангийн багш {0} дахь багшийн самбар дээр ангийнхаа сурагчдын нэр, "
             "имэйл, ахиц (гүйцэтгэсэн даалгавар, од, дараалсан өдөр, сэдвийн шалгалтын дүн) "
             "болон өөрийн өгсөн шалгалтын дүнг харна. Чат, найзын жагсаалт, төлбөрийн "
             "мэдээллийг багшид хэзээ ч харуулахгүй. Багшийн өгсөн шалгалт «Өдрийн сорилт» "
             "дэлгэцэнд гарна. Ангиас гарахыг хүсвэл багшдаа хэлэх эсвэл тусламжийн хаягаар "
             "бичнэ үү. Бүртгэлээ устгахад сурагч ангиас хасагдаж, шалгалтын хариултууд нь "
             "устна."),
         AppConfig::teacherDashboard()},
        {QString::fromUtf8("Эцэг эхийн хяналт ба насны бодлого"),
         QString::fromUtf8(
             "Энэ апп бүх ангийн суралцагчдад зориулсан ерөнхий боловсролын апп бөгөөд тодорхой "
             "насны бүлэгт чиглээгүй. Бүртгэл үүсгэх, гадны холбоос нээх нь эцэг эхийн "
             "баталгаажуулалтын ард байдаг. Хэрэглэгчийн мэдээллийг зар сурталчилгаанд "
             "ашиглахгүй, худалдахгүй, 3-р хэсэгт дурдсан ангийн багшаас өөр хэнд ч "
             "дамжуулахгүй."),
         {}},
        {QString::fromUtf8("Гуравдагч талын үйлчилгээ ба дотоод статистик"),
         QString::fromUtf8(
             "Аппад зар сурталчилгаа, гадны аналитик, хяналтын хэрэгсэл байхгүй. Мэдэгдэл "
             "илгээх, системийн имэйл, өгөгдөл хадгалахад дараах гадны үйлчилгээг ашигладаг: "
             "{0}. Нээсэн дэлгэц, хэрэглээний үе, ахиц зэрэг дотоод статистикийг өөрсдийн "
             "сервер дээр цуглуулдаг бөгөөд үүнийг зар сурталчилгаанд ашиглахгүй, "
             "худалдахгүй."),
         AppConfig::outsideServices()},
        {QString::fromUtf8("Мэдээллээ устгах"),
         QString::fromUtf8(
             "Аппын «Эцэг эх» хэсгийн «Бүртгэл устгах» товчоор, эсвэл доорх имэйл хаяг руу "
             "хүсэлт илгээж бүртгэл, ахиц, мэдээллээ бүрмөсөн устгуулж болно."),
         {}},
        {QString::fromUtf8("Хадгалах хугацаа"),
         QString::fromUtf8("Мэдээллийг бүртгэл идэвхтэй байх хугацаанд хадгална. Бүртгэлээ "
                           "устгахад холбогдох бүх мэдээлэл серверээс устна."),
         {}},
        {QString::fromUtf8("Холбоо барих"),
         QString::fromUtf8("Нууцлалтай холбоотой асуулт, хүсэлтийг {0} хаягаар хүлээн авна."),
         AppConfig::supportEmail()},
    };
    return sections;
}

QString policyBody(const PolicySection& section)
{
    if (section.argument.isEmpty())
        return zirvel::tr(section.body);
    return zirvel::trArgs(section.body, {section.argument});
}

namespace {
QGraphicsWidget* policyScreen(const AccountScreenContext& context)
{
    auto* page = new AccountPaperPage(AppColors::blue, AppColors::yellow);
    page->setObjectName(QStringLiteral("privacy-policy"));
    const QPointer<platform::router::Router> router = context.router;

    auto* card = new Column;
    card->setCrossAlign(CrossAlign::Stretch);
    card->setSpacing(16);
    card->add(verbatimText(zirvel::trArgs(QString::fromUtf8("Хүчинтэй огноо: {0}"),
                                          {QString::fromLatin1(kPolicyValidFrom)}),
                           AppText::body(13, {.color = AppColors::muted, .weight = 700})));
    int index = 0;
    for (const PolicySection& section : privacyPolicySections()) {
        auto* block = new Column;
        block->setSpacing(6);
        block->setObjectName(QStringLiteral("privacy-section-%1").arg(++index));
        block->add(kitText(section.heading, AppText::display(19, {.weight = 900}), 3));
        // The body is translated here so its deployment names go in after the lookup.
        block->add(verbatimText(policyBody(section),
                                AppText::body(15, {.color = AppColors::inkSoft, .height = 1.4})));
        card->add(block);
    }
    auto* paper = new PaperCard(card);
    paper->setTilt(-0.3);
    paper->setPadding(QMarginsF(24, 22, 24, 24));

    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(
        new Align(Qt::AlignHCenter | Qt::AlignTop,
                  new BoundedPanel(760, new Padding(QMarginsF(20, 8, 20, 32), paper))));

    auto* layout = new Column;
    layout->setCrossAlign(CrossAlign::Stretch);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(QStringLiteral("←"),
                                       [router] { leavePage(router, QStringLiteral("/me")); });
    back->setObjectName(QStringLiteral("back"));
    header->add(back);
    header->addSpacing(14);
    header->addFlex(kitText(QString::fromUtf8("Нууцлалын бодлого"),
                            AppText::display(26, {.letterSpacing = -0.5, .weight = 900})));
    layout->add(new Align(Qt::AlignHCenter,
                          new BoundedPanel(760, new Padding(QMarginsF(20, 18, 20, 10), header))));
    layout->addFlex(scroll);
    page->setContent(layout);
    return page;
}
}  // namespace

QGraphicsWidget* makePrivacyPolicyScreen(const AccountScreenContext& context)
{
    return policyScreen(context);
}

}  // namespace zirvel
