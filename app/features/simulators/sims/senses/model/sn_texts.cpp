#include "app/features/simulators/sims/senses/model/sn_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

QString snModeName(SnMode mode)
{
    static const char* names[] = {"Нүд", "Хүүхэн хараа", "Арьс", "Чих"};
    return bioSay(names[int(mode)]);
}

QString snEyeballName(SnEyeball eyeball)
{
    static const char* names[] = {"Хэвийн", "Урт", "Богино"};
    return bioSay(names[int(eyeball)]);
}

QString snGlassesName(SnGlasses glasses)
{
    static const char* names[] = {"Үгүй", "Сарниулагч", "Цуглуулагч"};
    return bioSay(names[int(glasses)]);
}

QString snFocusLabel(SnFocus focus)
{
    static const char* names[] = {"Бүдэг · торлогийн өмнө", "Тод · торлог дээр", "Бүдэг · торлогийн ард"};
    return bioSay(names[int(focus)]);
}

QString snChainName(SnChain link)
{
    static const char* names[] = {"Сормослог булчин", "Сормослог биеийн цагираг", "Циннийн шандас", "Болор",
                                  "Хугалах чадвар"};
    return bioSay(names[int(link)]);
}

QString snChainValue(SnChain link, double contraction)
{
    static const char* values[kSnChainLinks][3] = {
        {"суларсан", "бага агшсан", "агшсан"},
        {"өргөн", "бага нарийссан", "нарийссан"},
        {"чангарсан", "бага суларсан", "суларсан"},
        {"нимгэн, хавтгай", "бага зузаарсан", "зузаан, бөмбөгөр"},
        {"бага", "дунд", "өндөр"},
    };
    const int band = contraction <= 0.1 ? 0 : contraction < 0.35 ? 1 : 2;
    return bioSay(values[int(link)][band]);
}

QString snArcStep(int station)
{
    static const char* names[kSnArcStations] = {"Торлог — рецептор", "Харааны мэдрэл", "Тархины багана (дунд тархи)",
                                                "Хөдөлгөөний мэдрэл", "Солонгон бүрхүүлийн булчин"};
    return bioSay(names[std::clamp(station, 0, kSnArcStations - 1)]);
}

QString snEarStep(int step)
{
    static const char* names[kSnEarStepCount] = {"Чихний дэлбэн",     "Хэнгэрэг",
                                                 "Алх, дөш, дөрөө",   "Үүдэвчийн цонх",
                                                 "Дун, үсэнцэрт эс",  "Сонсгол-тэнцвэрийн мэдрэл",
                                                 "Чамархайн дэлбэн"};
    return bioSay(names[std::clamp(step, 1, kSnEarStepCount) - 1]);
}

QString snEarLine(int step)
{
    static const char* lines[kSnEarStepCount] = {
        "Чихний дэлбэн дууг цуглуулна",
        "Дуу сувгаар орж хэнгэргийг чичрүүлнэ",
        "Алх, дөш, дөрөө чичиргээг дамжуулна",
        "Дөрөө үүдэвчийн цонхыг түлхэнэ",
        "Дунгийн шингэн үсэнцэрт эсийг нугална",
        "Сонсгол-тэнцвэрийн мэдрэл импульс дамжуулна",
        "Чамархайн дэлбэнд дуу сонсогдоно",
    };
    return bioSay(lines[std::clamp(step, 1, kSnEarStepCount) - 1]);
}

QString snListenerName(SnListener listener)
{
    static const char* names[] = {"Хүн", "Нохой", "Сарьсан багваахай"};
    return bioSay(names[int(listener)]);
}

QString snSkinName(SnSkin part)
{
    static const char* names[] = {"Хурууны үзүүр", "Уруул", "Гарын алга", "Хацар", "Дух", "Нуруу"};
    return bioSay(names[int(part)]);
}

QString snLightName(double light)
{
    if (light < 0.15)
        return bioSay("харанхуй");
    if (light < 0.4)
        return bioSay("бүдэг");
    if (light < 0.7)
        return bioSay("өрөөний гэрэл");
    if (light < 0.9)
        return bioSay("тод");
    return bioSay("маш тод");
}

QString snCochleaText(double hz)
{
    const std::optional<double> place = snCochleaPlace(hz);
    if (!place)
        return bioSay("Хүний чих сонсохгүй");
    if (*place > 0.66)
        return bioSay("Дунгийн суурь хэсэг");
    if (*place >= 0.33)
        return bioSay("Дунгийн дунд хэсэг");
    return bioSay("Дунгийн орой хэсэг");
}

QString snHz(double hz)
{
    const qint64 n = qRound64(hz);
    if (n < 10000)
        return bioSayArgs("{0} Гц", {QString::number(n)});
    const QString digits = QString::number(n);
    return bioSayArgs("{0} {1} Гц", {digits.left(digits.size() - 3), digits.right(3)});
}

QString snMm(double mm)
{
    return bioSayArgs("{0} мм", {bioNum(mm, 1)});
}

QString snDistanceText(double metres)
{
    if (metres < 1.0)
        return bioSayArgs("{0} см", {QString::number(qRound64(metres * 100))});
    if (std::abs(metres - std::round(metres)) < 1e-9)
        return bioSayArgs("{0} м", {QString::number(qRound64(metres))});
    return bioSayArgs("{0} м", {bioNum(metres, 1)});
}

}  // namespace zirvel::senses
