#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::microbe {

QString mcTitle()
{
    return bioSay("Бичил биетний өсгөвөр");
}

QString mcModeName(McMode mode)
{
    static const char* names[] = {"Өсгөвөр", "Муруй", "Антибиотик"};
    return bioSay(names[int(mode)]);
}

QString mcSampleName(McSample sample)
{
    static const char* names[] = {"Хяналт", "Угаагаагүй хуруу", "Усаар зайлсан",
                                  "Савандаж угаасан"};
    return bioSay(names[int(sample)]);
}

QString mcFoodName(McFood food)
{
    static const char* names[] = {"Бага", "Дунд", "Их"};
    return bioSay(names[int(food)]);
}

QString mcDiscName(McDisc disc)
{
    static const char* names[] = {"Пенициллин", "Тетрациклин", "Эритромицин", "Ванкомицин",
                                  "Цэвэр ус"};
    return bioSay(names[int(disc)]);
}

QString mcVerdictName(McVerdict verdict)
{
    static const char* names[] = {"Мэдрэг", "Сул мэдрэг", "Тэсвэртэй", "Хяналт"};
    return bioSay(names[int(verdict)]);
}

QString mcHintText(const McCheck& check)
{
    if (!check.hint)
        return {};
    switch (*check.hint) {
    case McHint::addControl:
        return bioSay("Юу ч хүргээгүй хяналтын аягыг нэм.");
    case McHint::needUnwashedAndSoap:
        return bioSay("Угаагаагүй ба савандаж угаасан хуруутай аяга хэрэгтэй.");
    case McHint::sameTemperature:
        return bioSay("Бүх аяга ижил температурт байх ёстой — «Бүгдэд ижил».");
    case McHint::schoolTemperature:
        return bioSay("Сургуульд 20–25 °C-д өсгөвөрлөнө.");
    case McHint::allMoist:
        return bioSay("Бүх аяга чийглэг байх ёстой.");
    case McHint::sealAndIncubate:
        return bioSay("Хүргээд таглаж, 48 цаг өсгөвөрлө.");
    case McHint::threeTemperatures:
        return bioSay("Угаагаагүй хуруутай гурван аяга: 10 °C хүртэл, 20–25 °C, 60 °C.");
    case McHint::pressStart:
        return bioSay("Тохиргоогоо сонгоод «Эхлүүлэх»-ийг дараарай.");
    case McHint::noDeathPhase:
        return bioSay("24 цагт устах үе ирсэнгүй — g-г богиносгох эсвэл дулаацуул.");
    case McHint::waiting:
        return bioSay("Хүлээж байна…");
    case McHint::lowThenHigh:
        return bioSay("Эхлээд «Бага» тэжээлтэй, дараа нь «Их»-ийг гүйлгэ.");
    case McHint::onlyFood:
        return bioSay("g ба температурыг өөрчлөхгүй — зөвхөн тэжээлийг.");
    case McHint::moreFood:
        return bioSay("Одоогийн туршилтад тэжээл илүү их байх ёстой.");
    case McHint::previousNotStationary:
        return bioSay("Өмнөх туршилт тогтвортой үед хүрээгүй.");
    case McHint::placeAllDiscs:
        return bioSay("Таван дугуйг бүгдийг нь тавиарай.");
    case McHint::incubateDiscs:
        return bioSay("24 цаг өсгөвөрлө.");
    case McHint::measureZones:
        return bioSayArgs("Хэмжсэн бүс: {0}/5 — дугуй бүрийг дараарай.",
                          {QString::number(check.measuredZones)});
    }
    return {};
}

}  // namespace zirvel::microbe
