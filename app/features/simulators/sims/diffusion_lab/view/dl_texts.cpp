#include "app/features/simulators/sims/diffusion_lab/view/dl_texts.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel::dl {

namespace {

struct Entry {
    const char* id;
    const char* name;
    const char* action;
    const char* why;
};

constexpr Entry kWords[] = {
    {"ink", "Бэх", "Дусаах", "Бэхний бөөмс усны бөөмстэй мөргөлдсөөр бүх саванд аажим тархана."},
    {"dye", "Хүнсний будаг", "Дусаах",
     "Хутгахгүй байсан ч будгийн дусал өөрөө тархаж, усыг жигд улаан болгоно."},
    {"kmno4", "Калийн перманганат", "Талст хийх",
     "Ёроолд хийсэн талст уусч, нил ягаан өнгө доороос дээш тархана."},
    {"cuso4", "Зэсийн сульфат", "Талст хийх",
     "Цэнхэр талст аажим уусч, өнгө нь бүх усанд тархана."},
    {"tea", "Цай", "Цайны уут хийх",
     "Цайны уутнаас өнгө өгөх бодис гарч тархана. Халуун усанд цай хурдан гардаг нь үүнтэй "
     "холбоотой."},
    {"perfume", "Үнэртэн", "Таглааг авах",
     "Үнэрийн бөөмс нүдэнд харагдахгүй ч агаарт тархаж хамарт хүрэхэд үнэр мэдрэгдэнэ."},
    {"nh3", "Аммиак", "Таглааг авах",
     "Аммиак өнгөгүй, эдгээр хийнээс хамгийн хөнгөн тул хамгийн хурдан тархана. Чийгтэй улаан "
     "лакмус цэнхэрлэж хаана хүрснийг харуулна."},
    {"br2", "Бром", "Таглааг авах",
     "Шингэн бром амархан ууршина. Түүний улаан бор уур агаарт тархаж бүх савыг дүүргэнэ."},
    {"i2", "Иод", "Халааж ууршуулах",
     "Иодыг халаахад хатуугаас шууд нил ягаан уур болно. Хүнд бөөмс тул бромоос удаан тархана."},
    {"cl2", "Хлор", "Таглааг авах",
     "Хлор шар ногоон, хортой хий. Бромоос хөнгөн тул илүү хурдан тархана."},
};

}  // namespace

DlSubstanceWords dlWords(const QString& id)
{
    for (const Entry& e : kWords)
        if (id == QLatin1String(e.id))
            return {QString::fromUtf8(e.name), QString::fromUtf8(e.action), QString::fromUtf8(e.why)};
    const Entry& ink = kWords[0];
    return {QString::fromUtf8(ink.name), QString::fromUtf8(ink.action), QString::fromUtf8(ink.why)};
}

QString dlNameLine(const DlSubstance& substance)
{
    const QString name = zirvel::tr(dlWords(QString::fromLatin1(substance.id)).name);
    return substance.formula.isEmpty() ? name : name + QStringLiteral(" · ") + substance.formula;
}

QString dlGeneralSentence(bool rate, DlMedium medium, bool hot)
{
    if (rate)
        return medium == DlMedium::water
                   ? QStringLiteral("Температур өсөхөд усны бөөмс хурдан хөдөлж диффуз хурдасна. "
                                    "Шингэн бараг шахагддаггүй тул даралт нөлөөлөхгүй. Сав томрох "
                                    "тусам жигдрэх хугацаа уртасна.")
                   : QStringLiteral("Температур өсөхөд хийн бөөмс хурдан хөдөлнө. Даралт ихсэхэд "
                                    "бөөмс ойртож байнга мөргөлддөг тул тархалт удаашрана. Сав "
                                    "томрох тусам жигдрэх хугацаа уртасна.");
    if (medium == DlMedium::water)
        return hot ? QStringLiteral("Халуун усанд бөөмс хурдан хөдөлж байнга мөргөлддөг тул бодис "
                                    "хурдан тархана.")
                   : QStringLiteral("Хүйтэн усанд бөөмс удаан хөдөлдөг тул бодис удаан тархана.");
    return hot ? QStringLiteral("Халуун агаарт хийн бөөмс илүү хурдан хөдөлдөг тул тархалт хурдасна.")
               : QStringLiteral("Хүйтэн агаарт хийн бөөмс удааширдаг ч хийд диффуз шингэнийхээс "
                                "хурдан явагдана.");
}

}  // namespace zirvel::dl
