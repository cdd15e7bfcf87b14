#include "app/state/duel/duel_rules.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

std::optional<QString> duelRuleFor(DuelMode mode, const QString& subject)
{
    if (subject != QLatin1String("bio"))
        return std::nullopt;
    switch (DuelMode::Value(mode)) {
    case DuelMode::sort:
        return tr(QStringLiteral("Зүйл бүрийг зөв сав руу хурдан шид."));
    case DuelMode::memory:
        return tr(QStringLiteral("Ээлжээр карт эргүүлж нэр томьёо–тайлбар хосыг ол."));
    case DuelMode::riddle:
        return tr(QStringLiteral("Биологийн оньсогыг уншаад зөв хариуг дөрвөн сонголтоос ол."));
    case DuelMode::compare:
        return tr(QStringLiteral("Хоёр зүйлээс аль нь их болохыг сонго. Зөв бүрт +1."));
    case DuelMode::guessWho:
        return tr(QStringLiteral("Ээлжээр асуулт асууж өрсөлдөгчийн нууц дүрийг таа."));
    default:
        return std::nullopt;
    }
}

QString duelModeRuleSource(DuelMode mode)
{
    switch (DuelMode::Value(mode)) {
    case DuelMode::elementName:
        return QStringLiteral("Тэмдэг өгөгдөнө — нэрийг нь, эсвэл нэр өгөгдөнө — тэмдгийг нь ол. Зөв бүрт +1.");
    case DuelMode::quizBlitz:
        return QStringLiteral("Хичээлийн асуултад хурдан, зөв хариул. Хоёулаа ижил асуулттай, зөв бүрт +1.");
    case DuelMode::compare:
        return QStringLiteral("Хоёр элементээс атомын дугаар эсвэл масс нь их байгааг сонго.");
    case DuelMode::rps:
        return QStringLiteral("Сонгодог тоглоом — 10 раунд.");
    case DuelMode::guessWho:
        return QStringLiteral("Ээлжээр асуулт асууж өрсөлдөгчийн элементийг таа.");
    case DuelMode::puzzle:
        return QStringLiteral("3×3 зургийг түрүүлж эвлүүл.");
    case DuelMode::riddle:
        return QStringLiteral("Химийн оньсогыг уншаад хариуг нь ол.");
    case DuelMode::periodic:
        return QStringLiteral("Нэрлэсэн элементийг хүснэгтийн нүдэнд нь ол.");
    case DuelMode::tug:
        return QStringLiteral("Түрүүлж зөв хариулсан нь олсыг өөр тийш татна.");
    case DuelMode::memory:
        return QStringLiteral("Ээлжээр карт эргүүлж элемент–шинж хосыг ол.");
    case DuelMode::sort:
        return QStringLiteral("Бодисыг зөв сав руу хурдан шид.");
    case DuelMode::hotcold:
        return QStringLiteral("Нууц элементийг «халуун / хүйтэн» сэжүүрээр ол.");
    case DuelMode::xo:
        return QStringLiteral("Нүдний дүрэмд таарах элементийг нэрлээд гурвыг дараалуул.");
    case DuelMode::numbers:
        return QStringLiteral("Асуултын тоон хариуг бичээд түрүүл.");
    case DuelMode::cards:
        return QStringLiteral("Тойрог бүрт хүчтэй элементийн картаа гарга.");
    case DuelMode::bubbles:
        return QStringLiteral("Дүрэмд таарах бөмбөлгийг л хагал.");
    case DuelMode::measure:
        return QStringLiteral("Цилиндрээр хэлсэн эзлэхүүнийг яг хэмж.");
    case DuelMode::eesh:
        return QStringLiteral("Жинхэнэ ЭЕШ-ийн 1 оноотой даалгавар. Зөв +1, буруу −1.");
    }
    return {};
}

QString duelModeRule(DuelMode mode)
{
    return tr(duelModeRuleSource(mode));
}

QString duelRuleText(DuelMode mode, const QString& subject)
{
    return duelRuleFor(mode, subject).value_or(duelModeRule(mode));
}

}  // namespace zirvel
