#include "app/data/search/search_pages.h"

#include <QHash>

namespace zirvel::search {

namespace {

QString content(const char* name)
{
    return QStringLiteral("assets/images/icons/content/") + QLatin1String(name) +
           QStringLiteral(".png");
}

QString pic(const char* name)
{
    return QStringLiteral("assets/images/icons/pics/") + QLatin1String(name) +
           QStringLiteral(".png");
}

enum Flag : unsigned {
    under13 = 1,
    restricted = 2,
    guest = 4,
    signedIn = 8,
    mnOnly = 16,
};

SearchPage page(const char* id, const char* title, QStringList keywords, const char* route,
                std::optional<QString> image, unsigned flags = 0,
                SearchAction action = SearchAction::push, std::optional<QString> icon = {})
{
    SearchPage p;
    p.id = QString::fromUtf8(id);
    p.title = QString::fromUtf8(title);
    p.keywords = std::move(keywords);
    if (route)
        p.route = QString::fromUtf8(route);
    p.action = action;
    p.image = std::move(image);
    p.icon = std::move(icon);
    p.hideUnder13 = flags & under13;
    p.hideWhenRestricted = flags & restricted;
    p.guestOnly = flags & guest;
    p.signedInOnly = flags & signedIn;
    p.mongolianOnly = flags & mnOnly;
    return p;
}

SearchPage iconPage(const char* id, const char* title, const char* route, const char* icon,
                    unsigned flags = 0, SearchAction action = SearchAction::push)
{
    return page(id, title, {}, route, std::nullopt, flags, action, QString::fromUtf8(icon));
}

// Keywords of the biology labs, by lab id.
QStringList bioLabKeywords(const QString& id)
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("bio-blind-spot"),
         {QStringLiteral("Сохор толбо"), QStringLiteral("Харааны мэдрэл"), QStringLiteral("Нүд")}},
        {QStringLiteral("bio-yeast"),
         {QStringLiteral("Хөрөнгө мөөг"), QStringLiteral("Исгэгч"),
          QStringLiteral("Нүүрсхүчлийн хий")}},
        {QStringLiteral("bio-mimosa"),
         {QStringLiteral("Мимоз"), QStringLiteral("Тургор"), QStringLiteral("Навч хумигдах")}},
        {QStringLiteral("bio-roots"),
         {QStringLiteral("Геотропизм"), QStringLiteral("Тропизм"), QStringLiteral("Үндэс"),
          QStringLiteral("Ауксин")}},
        {QStringLiteral("bio-leaf-colors"),
         {QStringLiteral("Пигмент"), QStringLiteral("Хроматограф"), QStringLiteral("Хлорофилл"),
          QStringLiteral("Намрын навч")}},
        {QStringLiteral("bio-yogurt"),
         {QStringLiteral("Тараг"), QStringLiteral("Сүүний хүчлийн бактери"),
          QStringLiteral("Исгэлт")}},
    };
    return table.value(id);
}

std::vector<SearchPage> buildPages()
{
    std::vector<SearchPage> pages = {
        page("groups", "Бүлгүүд", {QStringLiteral("Химийн бүлгүүд")}, "/groups", content("flask")),
        page("simulators", "Симулятор", {QStringLiteral("Интерактив туршилтаар тоглож суралц")},
             "/simulators", content("microscope")),
        page("periodic", "Үелэх хүснэгт", {QStringLiteral("Элемент")}, "/periodic",
             pic("periodic-table")),
        page("periodic-quiz", "Үелэх хүснэгтийн сорил", {}, "/periodic/quiz",
             pic("periodic-table")),
        page("daily", "Өдрийн сорилт", {}, "/daily", content("calendar")),
        page("eesh", "ЭЕШ",
             {QStringLiteral("Элсэлтийн ерөнхий шалгалт"), QStringLiteral("Шалгалтын бэлтгэл"),
              QStringLiteral("Playground"), QStringLiteral("Дасгалын талбай"),
              QStringLiteral("Алдааны дэвтэр")},
             "/eesh", content("writing-hand"), under13 | mnOnly),
        page("eesh-contest", "7 хоногийн сорил",
             {QStringLiteral("ЭЕШ сорил"), QStringLiteral("Тэргүүлэгчид")}, "/eesh/contest",
             content("trophy"), under13 | mnOnly),
        page("eesh-plan", "ЭЕШ зорилго",
             {QStringLiteral("ЭЕШ хүртэл хэдэн хоног"), QStringLiteral("Зорилго, төлөвлөгөө")},
             "/eesh/plan", content("calendar"), under13 | mnOnly),
        page("progress", "Ахиц, шагнал",
             {QStringLiteral("Миний ахиц"), QStringLiteral("Тэмдэглэл"), QStringLiteral("Шагнал"),
              QStringLiteral("Шагналууд"), QStringLiteral("Тэмдгүүд"), QStringLiteral("Стикер"),
              QStringLiteral("Стикерүүд"), QStringLiteral("Сорилын ахиц")},
             "/progress", content("gold-medal")),
        page("duel", "Дуэль", {}, "/duel", content("crossed-swords")),
        page("race", "Шоо уралдаан", {}, "/race", content("dice")),
        page("labs", "Сонирхолтой лаб", {QStringLiteral("Туршилт")}, "/labs",
             pic("soda-vinegar-fizz")),
        page("soda-lab", "Ундаа хийх лаб",
             {QStringLiteral("Хийжүүлсэн ундаа"), QStringLiteral("Кола")}, "/labs/soda",
             pic("cola-glass")),
        page("volcano-lab", "Хөөстэй галт уул",
             {QStringLiteral("Галт уул"), QStringLiteral("Хүнсний сода"), QStringLiteral("Цуу")},
             "/labs/volcano", pic("volcano")),
        page("cabbage-lab", "Өнгө солих шингэн",
             {QStringLiteral("Хүрэн байцаа"), QStringLiteral("Индикатор"), QStringLiteral("pH")},
             "/labs/cabbage", pic("red-cabbage")),
        page("soap-lab", "Саван хийх", {QStringLiteral("Саван"), QStringLiteral("NaOH")},
             "/labs/soap", pic("soap-bar")),
        page("dry-ice-lab", "Хуурай мөсний манан",
             {QStringLiteral("Хуурай мөс"), QStringLiteral("CO₂")}, "/labs/dry-ice", pic("dry-ice")),
        page("secret-ink-lab", "Нууц бичиг", {QStringLiteral("Нимбэг")}, "/labs/secret-ink",
             pic("lemon")),
        page("leaderboard", "Тэргүүлэгчид", {}, "/leaderboard", content("trophy"), restricted),
        page("friends", "Найзууд", {}, "/friends", content("handshake"), restricted),
        page("chats", "Чат", {}, "/chats", content("chat-bubbles"), restricted),
        page("me", "Профайл", {QStringLiteral("Өөрийн мэдээлэл")}, "/me", content("scientist")),
        iconPage("language", "Хэл сонгох", nullptr, "translate", 0, SearchAction::language),
        iconPage("parents", "Эцэг эхэд зориулсан", nullptr, "family", signedIn,
                 SearchAction::parentGate),
        iconPage("feedback", "Санал хүсэлт", "/feedback", "chat", signedIn),
        iconPage("blocked", "Блоклосон хэрэглэгчид", "/blocked", "block", restricted | signedIn),
        iconPage("privacy", "Нууцлалын бодлого", "/privacy", "privacy-tip"),
        iconPage("login", "НЭВТРЭХ", "/login", "login", guest),
    };
    const QString bio = QStringLiteral("bio");
    for (const FunLab& lab : funLabsFor(bio)) {
        SearchPage p;
        p.id = lab.id;
        p.title = lab.title;
        p.keywords = bioLabKeywords(lab.id);
        p.route = lab.route;
        p.image = lab.iconAsset;
        p.subject = bio;
        pages.push_back(std::move(p));
    }
    SearchPage exam = page("eesh-bio", "ЭЕШ · Биологи",
                           {QStringLiteral("Биологийн ЭЕШ"),
                            QStringLiteral("Элсэлтийн ерөнхий шалгалт"),
                            QStringLiteral("Шалгалтын бэлтгэл")},
                           "/eesh", content("writing-hand"), under13 | mnOnly);
    exam.subject = bio;
    pages.push_back(std::move(exam));
    SearchPage glossary = page("bio-glossary", "Нэр томьёоны толь",
                               {QStringLiteral("Толь"), QStringLiteral("Нэр томьёо"),
                                QStringLiteral("Тайлбар толь"),
                                QStringLiteral("Биологийн нэр томьёо")},
                               "/glossary",
                               QStringLiteral("assets/images/bio/icons/home/glossary.png"));
    glossary.subject = bio;
    pages.push_back(std::move(glossary));
    return pages;
}

}  // namespace

bool SearchPage::isExamPage() const
{
    return route && (*route == QLatin1String("/eesh") || route->startsWith(QLatin1String("/eesh/")));
}

const std::vector<SearchPage>& searchPages()
{
    static const std::vector<SearchPage> pages = buildPages();
    return pages;
}

const SearchPage* searchPageById(const QString& id)
{
    for (const SearchPage& p : searchPages())
        if (p.id == id)
            return &p;
    return nullptr;
}

bool searchEntryVisible(const SearchEntry& entry, const SearchViewer& viewer)
{
    if (entry.kind != SearchKind::page)
        return true;
    const SearchPage* p = searchPageById(entry.id);
    if (!p)
        return true;
    if (p->hideUnder13 && viewer.under13)
        return false;
    if (p->hideWhenRestricted && viewer.restricted)
        return false;
    if (p->guestOnly && viewer.signedIn)
        return false;
    if (p->signedInOnly && !viewer.signedIn)
        return false;
    return true;
}

}  // namespace zirvel::search
