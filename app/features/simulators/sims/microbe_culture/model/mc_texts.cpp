#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>
#include <set>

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

namespace zirvel::microbe {

QString mcTempText(double tempC)
{
    return QStringLiteral("%1 °C").arg(std::lround(tempC));
}

QString mcSampleNote(McSample sample)
{
    switch (sample) {
    case McSample::control:
        return bioSay("Юу ч хүргээгүй ариутгасан аяга — бусдыг харьцуулах суурь.");
    case McSample::unwashed:
        return bioSay("Угаагаагүй хуруугаа агар дээр зөөлөн хүргэнэ.");
    case McSample::rinsed:
        return bioSay("Гараа савангүй, зөвхөн усаар зайлсан.");
    case McSample::soap:
        return bioSay("Савандаж 20 секунд угаагаад цэвэр алчуураар арчсан.");
    }
    return {};
}

QString mcTempNote(double tempC)
{
    if (tempC <= 5)
        return bioSay("Хөргөгч шиг хүйтэн — үржил маш удааширна.");
    if (tempC < 20)
        return bioSay("Сэрүүн — колони удаан ургана.");
    if (tempC <= kMcSchoolLimit)
        return bioSay("Сургуульд аягыг 20–25 °C-д өсгөвөрлөнө.");
    if (tempC > 45)
        return bioSay("Хэт халуун — гарын бактерид тохиромжгүй.");
    return bioSay("Гарын бактери 20–45 °C-д сайн ургадаг.");
}

QString mcPlateCaption(const McPlate& plate)
{
    return mcTempText(plate.temp) + QStringLiteral(" · ")
           + (plate.moist ? bioSay("чийглэг") : bioSay("хуурай"));
}

QString mcCultureHint(const McCulture& culture)
{
    switch (culture.stage) {
    case McStage::setup:
        return bioSay("Аягаа сонгоод дээж, орчин, температурыг тохируул. Дараа нь «Хүргээд "
                      "таглах»-ыг дараарай.");
    case McStage::sealed:
        return bioSay("Тагийг хэдэн богино туузаар наалаа — бүрэн битүүмжлэхгүй. Аягыг ёроолоор "
                      "нь дээш харуулж тавина.");
    case McStage::incubating:
        if (culture.hours < 14)
            return bioSay("Бактери хуваагдаж байна — колони одоохондоо нүдэнд харагдахгүй.");
        return bioSay("Нэг бактери хуваагдсаар сая сая эст бөөгнөрөл — колони болж нүдэнд "
                      "харагдана.");
    case McStage::done:
        return mcCultureSummary(culture);
    }
    return {};
}

QString mcCultureSummary(const McCulture& culture)
{
    const QStringList prefix{bioSay("Аягыг нээлгүй гаднаас нь ажигла. ")};
    const auto firstMoist = [&](McSample sample) -> int {
        for (size_t i = 0; i < culture.plates.size(); ++i) {
            if (culture.plates[i].sample == sample && culture.plates[i].moist)
                return int(i);
        }
        return -1;
    };
    const int unwashed = firstMoist(McSample::unwashed);
    const int soap = firstMoist(McSample::soap);
    if (unwashed >= 0 && soap >= 0
        && culture.plates[size_t(unwashed)].temp == culture.plates[size_t(soap)].temp
        && culture.count(soap) < culture.count(unwashed))
        return bioSayArgs("{0}Савандаж угаасан хуруунаас хамгийн цөөн колони ургалаа.", prefix);
    std::set<double> temps;
    for (const McPlate& plate : culture.plates) {
        if (plate.sample == McSample::control)
            continue;
        if (!plate.moist)
            return bioSayArgs(
                "{0}Хуурай орчинд бактери үхэхгүй ч үржиж чадахгүй — колони ургасангүй.", prefix);
        temps.insert(plate.temp);
    }
    if (temps.size() < 2)
        return bioSayArgs("{0}Колони бүр ихэвчлэн нэг бактериас үүсдэг.", prefix);
    return bioSayArgs("{0}Бүлээнд колони олон, том; хүйтэнд үржил удааширна.", prefix);
}

QString mcPhaseName(McPhase phase)
{
    static const char* names[] = {"Дасах үе", "Хурдан өсөлтийн үе", "Тогтвортой үе", "Устах үе"};
    return bioSay(names[int(phase)]);
}

QString mcPhaseShort(McPhase phase)
{
    // The dying phase's short name is "Үхэл": the word "Устах" alone already names deleting.
    static const char* names[] = {"Дасах", "Хурдан өсөлт", "Тогтвортой", "Үхэл"};
    return bioSay(names[int(phase)]);
}

QString mcPhaseNote(McPhase phase)
{
    switch (phase) {
    case McPhase::lag:
        return bioSay("Бактери шинэ орчинд дасаж, энзимээ нийлэгжүүлж байна — тоо бараг өсөхгүй.");
    case McPhase::exp:
        return bioSay("Тоо тогтмол хугацаанд хоёр дахин өсөж байна.");
    case McPhase::stationary:
        return bioSay("Хоол багасаж, хаягдал хуримтлагдсан — шинээр үүсэх ба үхэх бактери "
                      "тэнцэнэ.");
    case McPhase::death:
        return bioSay("Хоол дуусаж, хаягдал хортой хэмжээнд хүрсэн — үхэх бактери олон болно.");
    }
    return {};
}

QString mcDoublingText(const McCurveParams& params)
{
    const QString temp = mcTempText(params.temp);
    const std::optional<double> e = params.effectiveGenMinutes();
    if (!e)
        return bioSayArgs("{0}-д бактери хуваагдахгүй — тоо өсөхгүй.", {temp});
    const double g = mcGenMinutes(params.gen);
    if (*e > 1.15 * g) {
        const QString slow = *e >= 120
                                 ? bioSayArgs("{0} цаг", {QString::number(std::lround(*e / 60))})
                                 : bioSayArgs("{0} мин", {QString::number(std::lround(*e))});
        return bioSayArgs("{0}-д хуваагдал удааширна: g ≈ {1}. n = t ÷ g.", {temp, slow});
    }
    if (g == 60)
        return bioSay("g = 1 цаг: 3 цагт n = 3, тоо 2³ = 8 дахин өснө.");
    const long n = std::lround(60 / g);
    const QString gText = QString::number(std::lround(g));
    const qint64 times = n == 3 ? 8 : 4;
    return bioSayCount("g = {0} мин: 1 цагт n = 60 ÷ {1} = {2}, тоо 2{3} = {4} дахин өснө.", times,
                       {gText, gText, QString::number(n),
                        n == 3 ? QStringLiteral("³") : QStringLiteral("²"), QString::number(times)});
}

QString mcHours(double hours)
{
    return bioSayArgs("{0} цаг", {QString::number(int(std::floor(hours + 1e-9)))});
}

QString mcDiscNote(McDisc disc)
{
    switch (disc) {
    case McDisc::penicillin:
        return bioSay("Пенициллиний дугуйг тойрон бактери ургасан — энэ бактери түүнд тэсвэртэй.");
    case McDisc::tetracycline:
        return bioSay("Тетрациклины бүс жижиг — бактери сул мэдрэг.");
    case McDisc::erythromycin:
        return bioSay("Эритромицины бүс дунд зэрэг — үйлчилнэ, гэхдээ ванкомицинаас сул.");
    case McDisc::vancomycin:
        return bioSay("Ванкомицины тунгалаг бүс хамгийн том — бактери түүнд хамгийн мэдрэг.");
    case McDisc::water:
        return bioSay("Устай дугуйд бүс үүсээгүй — бүсийг цаас биш, антибиотик үүсгэдэг.");
    }
    return {};
}

QString mcDiscHint(const McDiscLab& lab)
{
    switch (lab.stage) {
    case McDiscStage::placing:
        if (lab.placedCount() > 0)
            return bioSay("Дугуйнуудаа тавьлаа. Тагийг туузаар нааж, «Өсгөвөрлөх»-ийг дараарай.");
        return bioSay("Бактерийг Петрийн аяган дахь агар дээр жигд түрхсэн. Баруун талаас "
                      "дугуйгаа сонгож тавиарай.");
    case McDiscStage::incubating:
        return bioSay("Антибиотик дугуйнаас агар руу тархаж байна. Бактери ургахад тунгалаг бүс "
                      "тодорно.");
    case McDiscStage::done:
        if (lab.lastMeasured && *lab.lastMeasured >= 0 && *lab.lastMeasured < kMcDiscCount) {
            if (const auto& disc = lab.slots[size_t(*lab.lastMeasured)])
                return mcDiscNote(*disc);
        }
        return bioSay("Бүсийг хэмжихийн тулд аяган дахь дугуйг дараарай.");
    }
    return {};
}

QString mcTaskText(McTask task)
{
    switch (task) {
    case McTask::handwash:
        return bioSay("Шударга туршилт: савандаж угаах нь колонийг цөөрүүлдэг үү? Хяналтын "
                      "аягатай 48 цаг өсгөвөрлө.");
    case McTask::temperature:
        return bioSay("Угаагаагүй хуруутай аягыг хүйтэн, бүлээн, хэт халуунд 48 цаг өсгөвөрлөж "
                      "харьцуул.");
    case McTask::phases:
        return bioSay("Битүү саванд өсөлтийн дөрвөн үеийг бүгдийг нь ажигла.");
    case McTask::food:
        return bioSay("Тэжээлийг ихэсгэхэд аль үе өөрчлөгдөх вэ? Тэжээл бага туршилтын дараа их "
                      "тэжээлтэйг гүйлгэ.");
    case McTask::discs:
        return bioSay("Мэдрэг чанарын сорил: дөрвөн антибиотик, устай дугуй тавьж, бүх бүсийг "
                      "хэмжээрэй.");
    }
    return {};
}

QString mcTaskSuccess(McTask task)
{
    switch (task) {
    case McTask::handwash:
        return bioSay("Зөв! Савандаж угаасан хуруунаас хамгийн цөөн колони ургалаа. Хяналтын аяга "
                      "цэвэр — колони хуруунаас л ирсэн.");
    case McTask::temperature:
        // The hot dish passes from 55 °C on, so the text names no one temperature for it.
        return bioSay("Зөв! Бүлээнд колони олон, том; хүйтэнд үржил удааширна — хөргөгч "
                      "бактерийг устгадаггүй. Хэт халуунд ургасангүй.");
    case McTask::phases:
        return bioSay("Зөв! Дасах → хурдан өсөлт → тогтвортой → устах. Хоол дуусаж, хаягдал "
                      "хуримтлагдахад өсөлт зогсоно.");
    case McTask::food:
        return bioSay("Зөв! Тэжээл их бол тогтвортой үеийн түвшин өндөр. Хурдан өсөлтийн үеийн "
                      "налууг g ба температур тодорхойлно.");
    case McTask::discs:
        return bioSay("Зөв! Ванкомицины бүс хамгийн том — хамгийн мэдрэг. Пенициллиний дугуйг "
                      "тойрон бактери ургасан — тэсвэртэй.");
    }
    return {};
}

QString mcCultureActionLabel(const McCulture& culture)
{
    switch (culture.stage) {
    case McStage::setup: return bioSay("Хүргээд таглах");
    case McStage::sealed: return bioSay("Өсгөвөрлөх");
    case McStage::incubating:
        return culture.running ? bioSay("Түр зогсоох") : bioSay("Үргэлжлүүлэх");
    case McStage::done: return bioSay("Шинэ туршилт");
    }
    return {};
}

QString mcCurveActionLabel(const McCurveLab& lab)
{
    if (lab.running)
        return bioSay("Түр зогсоох");
    if (!lab.run || lab.run->finished())
        return bioSay("Эхлүүлэх");
    return bioSay("Үргэлжлүүлэх");
}

QString mcDiscActionLabel(const McDiscLab& lab)
{
    switch (lab.stage) {
    case McDiscStage::placing: return bioSay("Өсгөвөрлөх");
    case McDiscStage::incubating:
        return lab.running ? bioSay("Түр зогсоох") : bioSay("Үргэлжлүүлэх");
    case McDiscStage::done: return bioSay("Шинэ аяга");
    }
    return {};
}

QString mcSameForAllLabel()
{
    return bioSay("Бүгдэд ижил");
}

QString mcFastLabel(bool on)
{
    return on ? bioSay("×4 хурдан ✓") : bioSay("×4 хурдан");
}

QString mcPlateTitle(int plateIndex)
{
    return bioSayArgs("АЯГА {0} · ДЭЭЖ", {QString::number(plateIndex + 1)});
}

QString mcCultureNote(const McCulture& culture, int plateIndex)
{
    if (plateIndex < 0 || plateIndex >= int(culture.plates.size()))
        return {};
    const McPlate& plate = culture.plates[size_t(plateIndex)];
    const QString temp = mcTempNote(plate.temp);
    if (culture.stage == McStage::setup)
        return mcSampleNote(plate.sample) + QLatin1Char(' ') + temp;
    return bioSayArgs("Аяга битүү — тохиргоог шинэ туршилтад солино. {0}", {temp});
}

QString mcPlateCount(const McCulture& culture, int plateIndex)
{
    if (culture.stage == McStage::setup)
        return bioSay("Хүргээгүй");
    const int n = culture.count(plateIndex);
    return bioTextCount(QString::fromUtf8("{0} колони"), n, {QString::number(n)});
}

QString mcSchoolWarning()
{
    return bioSay("Сургуульд аягыг 20–25 °C-д өсгөвөрлөнө, 37 °C-д бүү — хүний өвчин үүсгэгч "
                  "ургаж болзошгүй.");
}

QStringList mcCultureSteps()
{
    return {bioSay("Хүргэх"), bioSay("Таглаж наах"), bioSay("Өсгөвөрлөх"), bioSay("Ажиглах")};
}

QString mcDisposedNotice()
{
    return bioSay("Аягыг нээлгүй ариутгаж устгалаа. Гараа савандаж угаагаарай.");
}

QString mcGenName(McGen gen)
{
    static const char* names[] = {"20 мин", "30 мин", "1 цаг"};
    return bioSay(names[int(gen)]);
}

QString mcScaleName(bool log)
{
    return log ? bioSay("Логарифм") : bioSay("Шугаман");
}

QString mcScaleNote(bool log)
{
    return log ? bioSay("логарифм хуваарь") : bioSay("шугаман хуваарь");
}

QString mcCurveNote(double tempC)
{
    if (tempC >= 47)
        return bioSay("47 °C-аас дээш энэ бактери хуваагдахгүй.");
    if (tempC <= 8)
        return bioSay("Хөргөгч шиг хүйтэнд үржил маш удааширна.");
    if (tempC >= 35 && tempC <= 39)
        return bioSay("Гэдэсний савханцар 37 °C орчимд хамгийн хурдан хуваагдана.");
    return bioSay("Температур тохиромжтойгоос холдох тусам хуваагдал удааширна.");
}

QString mcPhaseChip(const McCurveLab& lab)
{
    return lab.run ? mcPhaseName(lab.run->phase()) : bioSay("Эхлээгүй");
}

QString mcCurvePhaseNote(const McCurveLab& lab)
{
    if (!lab.run)
        return bioSay("Битүү саванд 1 сая/мл бактери. «Эхлүүлэх»-ийг дараарай.");
    return mcPhaseNote(lab.run->phase());
}

QString mcLegendNow(const McCurveLab& lab)
{
    return bioSayArgs("Одоо: тэжээл {0}", {mcFoodName(lab.params.food).toLower()});
}

QString mcLegendPrev(const McCurveLab& lab)
{
    if (!lab.prev)
        return {};
    return bioSayArgs("Өмнөх: тэжээл {0}", {mcFoodName(lab.prev->params.food).toLower()});
}

QString mcDiscPickName(McDisc disc)
{
    return disc == McDisc::water ? bioSay("Цэвэр ус (хяналт)") : mcDiscName(disc);
}

QString mcDiscCaption(const McDiscLab& lab)
{
    switch (lab.stage) {
    case McDiscStage::placing:
        return bioSay("Сонгосон дугуй аяганд орно. Аяган дахь дугуйг дарвал авна.");
    case McDiscStage::incubating:
        return bioSay("Аяга битүү. Тунгалаг бүс тодортол хүлээгээрэй.");
    case McDiscStage::done:
        return bioSay("Бүсийг хэмжихийн тулд аяган дахь дугуйг дараарай.");
    }
    return {};
}

QStringList mcDiscSteps()
{
    return {bioSay("Дугуй тавих"), bioSay("Өсгөвөрлөх"), bioSay("Бүсийг хэмжих")};
}

QString mcDiscFootnote(const McDiscLab& lab)
{
    const QString howTo = bioSay("Бүсийн диаметрийг дугуйтай нь хамт хэмжинэ. Дугуй 6 мм.");
    if (!lab.lastMeasured || *lab.lastMeasured < 0 || *lab.lastMeasured >= kMcDiscCount)
        return howTo;
    const auto& disc = lab.slots[size_t(*lab.lastMeasured)];
    if (!disc)
        return howTo;
    // The zone read off the ruler and what it means, then how the area follows from it.
    const QString zone = bioSayArgs("Бүс {0} мм · {1}", {QString::number(std::lround(mcZoneMm(*disc))),
                                                          mcVerdictName(mcVerdict(*disc))});
    if (mcZoneMm(*disc) <= kMcDiscMm)
        return zone + QStringLiteral(". ") + howTo;
    return zone + QStringLiteral(". ")
           + bioSayArgs("Дугуй 6 мм. Талбай S = {1} × r² ≈ {0} мм².",
                        {QString::number(std::lround(mcZoneArea(*disc))), bioNum(3.14, 2)});
}

}  // namespace zirvel::microbe
