#include "app/features/simulators/sims/fermentation/model/fm_text.h"

#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>

namespace zirvel::fm {

namespace {

const QString kNbsp = QStringLiteral("\u00A0");

QString num1(int i)
{
    return QString::number(i + 1);
}

QString ml(double x)
{
    return fmMl(x);
}

// The language's own decimal separator (usesDecimalComma).
platform::ui::NumberStyle numberStyle(bool plus)
{
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    style.decimalSeparator =
        platform::ui::usesDecimalComma(L10n::current().languageCode()) ? QChar(u',') : QChar(u'.');
    style.plusSign = plus;
    return style;
}

QString riseText(double rise)
{
    return fmSigned(rise) + kNbsp + QStringLiteral("°C");
}

}  // namespace

// ---- Words ----

QString fmYeastName(FmYeast yeast)
{
    static const char* const k[] = {"Амьд", "Буцалгасан", "Байхгүй"};
    return fmText(k[int(yeast)]);
}

QString fmYeastLabel(FmYeast yeast)
{
    static const char* const k[] = {"Амьд", "Буцалгасан", "Хөрөнгө мөөггүй"};
    return fmText(k[int(yeast)]);
}

QString fmSugarText(FmSugar sugar)
{
    static const char* const k[] = {"0%", "2%", "10%"};
    return QString::fromLatin1(k[int(sugar)]);
}

QString fmAirShort(FmAir air)
{
    return air == FmAir::open ? fmText("агаартай") : fmText("тосон давхарга");
}

QString fmFactorWord(FmYeastFactor f)
{
    static const char* const k[] = {"хөрөнгө мөөг", "элсэн чихэр", "температур", "агаар"};
    return fmText(k[int(f)]);
}

QString fmFactorWord(FmJarFactor f)
{
    static const char* const k[] = {"үр", "ариутгал", "сав"};
    return fmText(k[int(f)]);
}

QString fmFactorWord(FmMilkFactor f)
{
    return f == FmMilkFactor::starter ? fmText("тарагны хөрөнгө") : fmText("температур");
}

QString fmFactorWord(FmDoughFactor f)
{
    return f == FmDoughFactor::yeast ? fmText("исгэгч") : fmText("температур");
}

QString fmMilkStateName(FmMilkState state)
{
    static const char* const k[] = {"шингэн", "өтгөрч байна", "тараг"};
    return fmText(k[int(state)]);
}

QString fmViewName(FmView view)
{
    static const char* const k[] = {"Зураг", "График", "Хүснэгт"};
    return fmText(k[int(view)]);
}

// ---- Numbers ----

QString fmNum(double x, int decimals)
{
    return platform::ui::formatFixed(x, std::clamp(decimals, 0, 17), numberStyle(false));
}

QString fmDeg(int n)
{
    return QString::number(n) + kNbsp + QStringLiteral("°C");
}

QString fmMl(double x)
{
    return fmTextArgs("{0}{1}мл", {fmNum(x, 1), kNbsp});
}

QString fmVolText(double x)
{
    return fmTextArgs("{0}{1}мл", {QString::number(std::lround(x)), kNbsp});
}

QString fmPh(double x)
{
    return QStringLiteral("pH ") + fmNum(x, 1);
}

QString fmSigned(double x)
{
    return platform::ui::formatFixed(x, 1, numberStyle(true));
}

QString fmHourText(double hours)
{
    const int n = int(std::floor(hours));
    if (n < 1 || n % 24 != 0)
        return fmTextArgs("{0} цаг", {QString::number(n)});
    return zirvel::trCount(QString::fromUtf8("{0} хоног"), n / 24);
}

QString fmMinuteText(double minutes)
{
    return fmTextArgs("{0} минут", {QString::number(int(std::floor(minutes)))});
}

QString fmFlaskTempText(const FmFlask& flask, double t)
{
    const int first = flask.steps.front().temp;
    const int now = flask.tempAt(t);
    if (now == first)
        return fmDeg(now);
    return QString::number(first) + QStringLiteral("→") + fmDeg(now);
}

// ---- Verdicts ----

QString fmJoin(const QStringList& words)
{
    if (words.isEmpty())
        return {};
    QString out = words.join(QStringLiteral(", "));
    out[0] = out[0].toUpper();
    return out;
}

QString fmVerdictText(const QStringList& words)
{
    if (words.isEmpty())
        return fmText("Нөхцөл ижил — энэ бол давталт");
    if (words.size() == 1)
        return fmTextArgs("Зөвхөн {0} ялгаатай — шударга туршилт", {words.front()});
    return fmTextArgs("{0} ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй", {fmJoin(words)});
}

// ---- Hints ----

namespace {

// The running hint: set-up prompt, conclusion, warning about an unfair pair, or the default.
QString labHint(const FmLab& lab, const char* setup, const std::optional<QString>& discovery,
                const char* unfair, const QString& fallback)
{
    if (lab.time == 0 && !lab.running)
        return fmText(setup);
    if (discovery)
        return *discovery;
    if (lab.pair.size() == 2 && lab.pairDiff().size() >= 2)
        return fmText(unfair);
    return fallback;
}

// A fair pair that has run long enough for a conclusion.
bool concludes(const FmLab& lab, double from)
{
    return lab.pair.size() == 2 && lab.time >= from && lab.pairDiff().size() == 1;
}

}  // namespace

QString fmYeastHint(const FmYeastLab& lab)
{
    return labHint(
        lab,
        "Колбо бүрийн хөрөнгө мөөг, элсэн чихэр, температур, агаарыг сонгоод «Эхлүүлэх»-ийг "
        "дараарай.",
        fmYeastDiscovery(lab),
        "Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх боломжгүй. Нэг л нөхцлөөрөө "
        "ялгаатай колбыг сонго.",
        lab.time >= 5 ? fmText("Хоёр колбыг харьцуулж, хийг «Шохойн ус»-аар шалга. Температурыг "
                               "явцад нь ч сольж болно.")
                      : fmText("Хий тариурт цугларч байна. Хийг «Шохойн ус»-аар шалгаж болно."));
}

QString fmThermosHint(const FmThermosLab& lab)
{
    return labHint(
        lab,
        "Сав бүрийн үр, ариутгал, савыг сонгоод «Эхлүүлэх»-ийг дараарай. Өрөөний температур "
        "20 °C.",
        fmThermosDiscovery(lab),
        "Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх боломжгүй. Нэг л нөхцлөөрөө "
        "ялгаатай савыг сонго.",
        lab.time >= 24 ? fmText("Хоёр савыг харьцуулж, температур яагаад өссөнийг ол.")
                       : fmText("Термометрүүдийг цаг тутам ажигла. Ялгаа нэг хоногийн дараа тод "
                                "харагдана."));
}

QString fmYogurtHint(const FmYogurtLab& lab)
{
    return labHint(
        lab, "Шил бүрт тарагны хөрөнгө хийх эсэх, температурыг сонгоод «Эхлүүлэх»-ийг дараарай.",
        fmYogurtDiscovery(lab),
        "Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх боломжгүй. Нэг л нөхцлөөрөө "
        "ялгаатай шилийг сонго.",
        fmTextArgs("Бактери лактозыг сүүний хүчил болгоход pH буурна. pH {0} орчим сүү өтгөрч "
                   "тараг болно.",
                   {fmNum(kFmSetPh, 1)}));
}

QString fmDoughHint(const FmDoughLab& lab)
{
    return labHint(
        lab, "Зуурмаг бүрт исгэгч хийх эсэх, температурыг сонгоод «Эхлүүлэх»-ийг дараарай.",
        fmDoughDiscovery(lab),
        "Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх боломжгүй. Нэг л нөхцлөөрөө "
        "ялгаатайг сонго.",
        fmText("Хөрөнгө мөөг элсэн чихрээр хооллож нүүрсхүчлийн хий ялгаруулна. Хий зуурмагийг "
               "хөөлгөнө."));
}

// ---- Conclusions ----

std::optional<QString> fmYeastDiscovery(const FmYeastLab& lab)
{
    // A bath changed during the run, looked at three minutes after the change.
    for (int i = 0; i < kFmVessels; ++i) {
        const FmFlask& f = lab.flasks[size_t(i)];
        if (!fmLiveFed(f) || f.steps.size() < 2)
            continue;
        const FmTempStep& last = f.steps.back();
        const FmTempStep& before = f.steps[f.steps.size() - 2];
        if (lab.time < last.at + 3 || last.temp < 20 || last.temp > 59)
            continue;
        const double gained = lab.gas(i, 0) - lab.gas(i, 0, last.at);
        if (before.temp <= 4 && gained > 1)
            return fmTextArgs("{0}-р колбыг бүлээнд шилжүүлэхэд хий дахин ялгарав — хүйтэнд "
                              "хөрөнгө мөөг үхдэггүй, энзим нь удаан ажилладаг.",
                              {num1(i)});
        if (before.temp >= 60 && lab.killed(i) && gained < 0.05)
            return fmTextArgs("{0}-р колбыг 60 °C-аас бүлээнд шилжүүлсэн ч хий гарсангүй — "
                              "энзим денатурацад орж, буцаж засрахгүй.",
                              {num1(i)});
    }
    if (lab.pair.size() != 2 || lab.time < 5)
        return std::nullopt;
    const std::vector<FmYeastFactor> diff = lab.pairFactors();
    if (diff.size() != 1)
        return std::nullopt;
    const int ia = lab.pair[0];
    const int ib = lab.pair[1];
    const FmFlask& a = lab.flasks[size_t(ia)];
    const FmFlask& b = lab.flasks[size_t(ib)];
    switch (diff.front()) {
    case FmYeastFactor::yeast: {
        const int l = a.yeast == FmYeast::live ? ia : ib;
        const int c = l == ia ? ib : ia;
        const FmFlask& lf = lab.flasks[size_t(l)];
        if (lf.yeast != FmYeast::live)
            return fmText("Хоёр колбонд ч амьд хөрөнгө мөөг алга — хий ялгарахгүй.");
        if (lf.sugar == FmSugar::none)
            return fmText("Элсэн чихэргүй тул амьд хөрөнгө мөөгтэй колбонд ч хий гарсангүй.");
        const QString which = lab.flasks[size_t(c)].yeast == FmYeast::boiled
                                  ? fmText("Буцалгасан хөрөнгө мөөгтэй")
                                  : fmText("Хөрөнгө мөөггүй");
        return fmTextArgs("{0} колбонд {1}, амьдад {2} — хийг амьд хөрөнгө мөөг ялгаруулна. "
                          "Хяналт үүнийг харуулна.",
                          {which, ml(lab.mean(c)), ml(lab.mean(l))});
    }
    case FmYeastFactor::sugar: {
        if (a.yeast != FmYeast::live)
            return fmText("Хоёр колбонд ч амьд хөрөнгө мөөг алга — элсэн чихрийн нөлөө "
                          "харагдахгүй.");
        const int p = int(a.sugar) < int(b.sugar) ? ia : ib;
        const int q = p == ia ? ib : ia;
        if (lab.flasks[size_t(p)].sugar == FmSugar::none)
            return fmTextArgs(
                "Элсэн чихэргүй колбонд {0}, {1}-д {2} — хөрөнгө мөөг элсэн "
                "чихрээр хооллож хий ялгаруулна.",
                {ml(lab.mean(p)), fmSugarText(lab.flasks[size_t(q)].sugar), ml(lab.mean(q))});
        return fmTextArgs("2%-д {0}, 10%-д {1} — элсэн чихэр их байхад хий их ялгарав.",
                          {ml(lab.mean(p)), ml(lab.mean(q))});
    }
    case FmYeastFactor::temp: {
        if (!fmLiveFed(a))
            return std::nullopt;
        const bool aCool = lab.tempNow(ia) <= lab.tempNow(ib);
        const int lo = aCool ? ia : ib;
        const int hi = aCool ? ib : ia;
        const int tlo = lab.tempNow(lo);
        const int thi = lab.tempNow(hi);
        if (thi >= 60)
            return fmTextArgs("{0}-д {1}, 60 °C-д {2} — халуунд хий эхний минутуудад л гараад "
                              "зогсов: хөрөнгө мөөг үхэв.",
                              {fmDeg(tlo), ml(lab.mean(lo)), ml(lab.mean(hi))});
        if (tlo > 4)
            return fmTextArgs("{0}-д {1}, {2}-д {3} — бүлээнд энзим хурдан ажиллаж, хий их "
                              "ялгарав.",
                              {fmDeg(tlo), ml(lab.mean(lo)), fmDeg(thi), ml(lab.mean(hi))});
        return fmTextArgs("4 °C-д {0}, {1}-д {2} — хүйтэнд хөрөнгө мөөгийн энзим маш удаан "
                          "ажиллана.",
                          {ml(lab.mean(lo)), fmDeg(thi), ml(lab.mean(hi))});
    }
    case FmYeastFactor::air: {
        if (!fmLiveFed(a))
            return std::nullopt;
        const int open = a.air == FmAir::open ? ia : ib;
        const int oil = open == ia ? ib : ia;
        return fmTextArgs("Агаартай колбонд {0}, тосон давхаргатайд {1} — хүчилтөрөгчгүй үед хий "
                          "бага, спирт үүснэ.",
                          {ml(lab.mean(open)), ml(lab.mean(oil))});
    }
    }
    return std::nullopt;
}

std::optional<QString> fmThermosDiscovery(const FmThermosLab& lab)
{
    if (!concludes(lab, 24))
        return std::nullopt;
    const int ia = lab.pair[0];
    const int ib = lab.pair[1];
    const FmJar& a = lab.jars[size_t(ia)];
    switch (lab.pairFactors().front()) {
    case FmJarFactor::seeds: {
        const int g = a.germinating ? ia : ib;
        const int d = g == ia ? ib : ia;
        const FmJar& gj = lab.jars[size_t(g)];
        if (!gj.thermos)
            return fmText("Энгийн шилэнд дулаан алдагдаж, хоёр сав бараг ялгаагүй. Термос "
                          "хэрэглэ.");
        if (!gj.sterile)
            return fmTextArgs("Ариутгаагүй тул чанасан үрийг ч бичил биетэн халаав ({0}). Үрийг "
                              "ариутгаад дахин туршаарай.",
                              {riseText(lab.rise(d))});
        return fmTextArgs("Соёолж буй үр {0}, чанасан үр {1} — амьд үрийн амьсгалын энергийн нэг "
                          "хэсэг дулаан болж ялгарав.",
                          {riseText(lab.rise(g)), riseText(lab.rise(d))});
    }
    case FmJarFactor::sterile: {
        const int u = !a.sterile ? ia : ib;
        const int s = u == ia ? ib : ia;
        if (!lab.jars[size_t(u)].thermos)
            return fmText("Энгийн шилэнд дулаан алдагдаж, ялгаа бараг харагдахгүй.");
        return fmTextArgs("Ариутгаагүй сав {0}, ариутгасан {1} — бичил биетний амьсгал ч дулаан "
                          "ялгаруулна. Тиймээс үрийг ариутгадаг.",
                          {riseText(lab.rise(u)), riseText(lab.rise(s))});
    }
    case FmJarFactor::vessel: {
        const int t = a.thermos ? ia : ib;
        const int j = t == ia ? ib : ia;
        const FmJar& tj = lab.jars[size_t(t)];
        if (!tj.germinating && tj.sterile)
            return fmText("Чанасан ариутгасан үр аль савандаа ч дулаарахгүй.");
        return fmTextArgs("Термос {0}, энгийн шил {1} — энгийн шилнээс дулаан алдагдана. Термос "
                          "дулааныг хуримтлуулна.",
                          {riseText(lab.rise(t)), riseText(lab.rise(j))});
    }
    }
    return std::nullopt;
}

std::optional<QString> fmYogurtDiscovery(const FmYogurtLab& lab)
{
    if (!concludes(lab, 3))
        return std::nullopt;
    const int ia = lab.pair[0];
    const int ib = lab.pair[1];
    const FmMilk& a = lab.milks[size_t(ia)];
    if (lab.pairFactors().front() == FmMilkFactor::starter) {
        const int s = a.starter ? ia : ib;
        const int n = s == ia ? ib : ia;
        if (lab.milks[size_t(s)].temp >= 80)
            return fmText("80 °C-ийн халуун сүүнд бактери үхэх тул хөрөнгөтэй ч тараг бүрсэнгүй.");
        return fmTextArgs("Хөрөнгөтэй шил {0}, хөрөнгөгүй {1} — сүүний хүчил үүсгэдэг бактери "
                          "хөрөнгөнд л бий.",
                          {fmPh(lab.ph(s)), fmPh(lab.ph(n))});
    }
    if (!a.starter)
        return fmText("Хөрөнгөгүй тул хоёр шил ч шингэн хэвээр.");
    const int c = a.temp <= lab.milks[size_t(ib)].temp ? ia : ib;
    const int w = c == ia ? ib : ia;
    const FmMilk& wm = lab.milks[size_t(w)];
    if (wm.temp >= 80)
        return fmTextArgs("80 °C-ийн халуун сүүнд бактери үхэж, {0} хэвээр — тараг бүрсэнгүй.",
                          {fmPh(lab.ph(w))});
    if (wm.temp == 42)
        return fmTextArgs("{0}-д {1}, 42 °C-д {2} — тарагны бактери 40–45 °C-д хамгийн хурдан "
                          "сүүний хүчил үүсгэнэ.",
                          {fmDeg(lab.milks[size_t(c)].temp), fmPh(lab.ph(c)), fmPh(lab.ph(w))});
    return fmTextArgs(
        "{0}-д {1}, {2}-д {3} — хүйтэнд бактери бараг ажилладаггүй.",
        {fmDeg(lab.milks[size_t(c)].temp), fmPh(lab.ph(c)), fmDeg(wm.temp), fmPh(lab.ph(w))});
}

std::optional<QString> fmDoughDiscovery(const FmDoughLab& lab)
{
    if (!concludes(lab, 10))
        return std::nullopt;
    const int ia = lab.pair[0];
    const int ib = lab.pair[1];
    const FmDough& a = lab.doughs[size_t(ia)];
    if (lab.pairFactors().front() == FmDoughFactor::yeast) {
        const int y = a.yeast ? ia : ib;
        const int n = y == ia ? ib : ia;
        if (lab.doughs[size_t(y)].temp >= 60)
            return fmText("60 °C-д хөрөнгө мөөг үхэх тул исгэгчтэй зуурмаг ч бараг хөөсөнгүй.");
        return fmTextArgs("Исгэгчтэй {0}, исгэгчгүй {1} — хөрөнгө мөөгийн нүүрсхүчлийн хий "
                          "зуурмагийг хөөлгөнө.",
                          {fmVolText(lab.volume(y)), fmVolText(lab.volume(n))});
    }
    if (!a.yeast)
        return fmText("Исгэгчгүй тул хоёр зуурмаг ч хөөсөнгүй.");
    const int c = a.temp <= lab.doughs[size_t(ib)].temp ? ia : ib;
    const int w = c == ia ? ib : ia;
    const int tc = lab.doughs[size_t(c)].temp;
    const int tw = lab.doughs[size_t(w)].temp;
    if (tw >= 60)
        return fmTextArgs("{0}-д {1}, 60 °C-д {2} — халуунд хөрөнгө мөөг үхэж, зуурмаг хөөхөө "
                          "болив.",
                          {fmDeg(tc), fmVolText(lab.volume(c)), fmVolText(lab.volume(w))});
    return fmTextArgs("{0}-д {1}, {2}-д {3} — бүлээн газар зуурмаг хурдан хөөнө.",
                      {fmDeg(tc), fmVolText(lab.volume(c)), fmDeg(tw), fmVolText(lab.volume(w))});
}

// ---- Notes ----

QString fmFlaskNote(const FmFlask& flask)
{
    static const char* const byYeast[] = {"Амьд хөрөнгө мөөг.",
                                          "Урьдчилан буцалгаж үхүүлсэн хөрөнгө мөөг — хяналт.",
                                          "Хөрөнгө мөөггүй, зөвхөн уусмал — хяналт."};
    const QString air = flask.air == FmAir::open
                            ? fmText("Уусмалд агаар орно.")
                            : fmText("Усыг буцалгаж хүчилтөрөгчийг зайлуулаад, гадаргууд тосон "
                                     "давхарга үүсгэсэн — агаар орохгүй.");
    return fmText(byYeast[int(flask.yeast)]) + QLatin1Char(' ') + air;
}

QString fmJarNote(const FmJar& jar)
{
    return QStringList{jar.germinating ? fmText("Соёолж буй вандуй.")
                                       : fmText("Чанаж үхүүлсэн вандуй — хяналт."),
                       jar.sterile ? fmText("Ариутгалын уусмалаар угаасан.")
                                   : fmText("Ариутгаагүй — бичил биетэн үржинэ."),
                       jar.thermos ? fmText("Термос дулааныг гадагш алдахгүй.")
                                   : fmText("Энгийн шилнээс дулаан алдагдана.")}
        .join(QLatin1Char(' '));
}

QString fmMilkNote(const FmMilk& milk)
{
    const QString starter = milk.starter ? fmText("Буцалгаж хөргөсөн сүүнд өмнөх тарагнаас "
                                                  "хөрөнгө хийсэн.")
                                         : fmText("Буцалгаж хөргөсөн сүү, хөрөнгөгүй.");
    const QString place = milk.temp == 4    ? fmText("Хөргөгчинд.")
                          : milk.temp == 20 ? fmText("Тасалгаанд.")
                          : milk.temp == 42 ? fmText("Дулаан газар.")
                                            : fmText("80 °C-ийн халуун сүү — бактери үхнэ.");
    return fmTextArgs("{0} {1} pH {2} орчим сүүний уураг бүлэгнэж өтгөрнө.", {starter, place, fmNum(kFmSetPh, 1)});
}

QString fmDoughNote(const FmDough& dough)
{
    const QString leaven = dough.yeast ? fmText("Гурил, ус, элсэн чихэр, исгэгч.")
                                       : fmText("Гурил, ус, элсэн чихэр — исгэгчгүй.");
    const QString place = dough.temp == 4    ? fmText("Хөргөгчинд.")
                          : dough.temp == 20 ? fmText("Тасалгаанд.")
                          : dough.temp == 35 ? fmText("Бүлээн газар.")
                                             : fmText("60 °C — хөрөнгө мөөг үхнэ.");
    return fmTextArgs("{0} {1} Цавуулаг хийг бөмбөлөг болгон барина.", {leaven, place});
}

QString fmEquation(FmAir air)
{
    return air == FmAir::open ? fmText("глюкоз + хүчилтөрөгч → нүүрсхүчлийн хий + ус (+ энерги)")
                              : fmText("глюкоз → этилийн спирт + нүүрсхүчлийн хий (+ бага энерги)");
}

// ---- Tasks ----

FmMode fmTaskMode(FmTask task)
{
    switch (task) {
    case FmTask::thermos:
        return FmMode::thermos;
    case FmTask::yogurt:
        return FmMode::yogurt;
    default:
        return FmMode::yeast;
    }
}

QString fmTaskText(FmTask task)
{
    static const char* const k[] = {
        "Хөрөнгө мөөгөнд элсэн чихэр хэрэгтэй юу? Зөвхөн элсэн чихрээр ялгаатай хоёр колбыг 10 "
        "минут ажиглаад хийг шохойн усаар шалга.",
        "Аль температурт хөрөнгө мөөг хамгийн их хий ялгаруулах вэ? 4, 20, 35, 60 °C-ийн колбыг 3 "
        "удаа давтаж 12 минут ажигла.",
        "Хүйтэн, халуун хоёрын аль нь сэргэх вэ? 4 °C ба 60 °C-ийн колбыг 4 минут байлгаад "
        "хоёуланг нь 35 °C-д шилжүүлж, 4 минут ажигла.",
        "Амьсгалахад дулаан ялгардаг уу? Зөвхөн үрээрээ ялгаатай хоёр термосыг 2 хоног ажигла.",
        "Тараг аль температурт бүрэх вэ? Зөвхөн температураараа ялгаатай 42 °C ба 4 °C-ийн шилийг "
        "тараг болтол ажигла.",
    };
    return fmText(k[int(task)]);
}

QString fmTaskSuccess(FmTask task)
{
    static const char* const k[] = {
        "Элсэн чихэргүй колбонд хий гарсангүй, элсэн чихэртэй колбоны хий шохойн усыг "
        "булингартуулав — хөрөнгө мөөг элсэн чихрээр хооллож нүүрсхүчлийн хий ялгаруулна.",
        "35 °C-д хамгийн их хий ялгарав. 60 °C-д {1} минутын дараа зогсов, 4 °C-д бараг гарсангүй "
        "— "
        "хөрөнгө мөөгийн энзим бүлээнд хамгийн хурдан ажиллана.",
        "Хүйтнээс шилжүүлсэн хөрөнгө мөөг дахин хий ялгаруулав, 60 °C-д байсных ялгаруулсангүй — "
        "халуунд энзим денатурацад орж, буцаж засрахгүй.",
        "Соёолж буй үртэй термос дулаарч, чанасан үртэйх өрөөний температуртай ойролцоо хэвээр — "
        "амьд үрийн амьсгалын энергийн нэг хэсэг дулаан болж ялгарав.",
        "42 °C-д 5 цагт pH {0} болж сүү өтгөрөв, 4 °C-д бараг өөрчлөгдсөнгүй — тарагны бактери "
        "дулаанд хурдан сүүний хүчил үүсгэнэ.",
    };
    // The yogurt task's text holds the pH at which milk sets, the temperature task's the minutes
    // after which the killing heat stops the gas.
    return fmTextArgs(k[int(task)], {fmNum(kFmSetPh, 1), fmNum(kFmKillMinutes, 1)});
}

namespace {

const char* const kResetHint = "Хугацааг 0 болгоод дахин бэлд.";

FmCheck pass()
{
    return FmCheck{true, std::nullopt};
}

FmCheck fail(const QString& hint)
{
    return FmCheck{false, hint};
}

// A set-up failure: the advice while the vessels can change, else the reset hint.
FmCheck setupFail(const FmLab& lab, const char* advice)
{
    return fail(lab.editable() ? fmText(advice) : fmText(kResetHint));
}

// Whether some two distinct vessels satisfy the rule, and whether the compared pair does.
template <class Rule> std::pair<bool, bool> pairs(const FmLab& lab, Rule rule)
{
    bool any = false;
    for (int a = 0; a < kFmVessels; ++a)
        for (int b = 0; b < kFmVessels; ++b)
            if (a != b && rule(a, b))
                any = true;
    const bool compared =
        lab.pair.size() == 2 && lab.pair[0] != lab.pair[1] && rule(lab.pair[0], lab.pair[1]);
    return {any, compared};
}

FmCheck checkSugar(const FmYeastLab& lab)
{
    const auto rule = [&](int a, int b) {
        const FmFlask& fa = lab.flasks[size_t(a)];
        const FmFlask& fb = lab.flasks[size_t(b)];
        return fmFlaskDiff(fa, fb) == std::vector<FmYeastFactor>{FmYeastFactor::sugar}
               && fa.yeast == FmYeast::live
               && (fa.sugar == FmSugar::none || fb.sugar == FmSugar::none);
    };
    const auto [any, compared] = pairs(lab, rule);
    if (!any)
        return setupFail(lab, "Амьд хөрөнгө мөөгтэй, зөвхөн элсэн чихрээр ялгаатай хоёр колбо "
                              "хэрэгтэй.");
    if (!compared)
        return fail(fmText("Дээд мөрөөс тэр хоёр колбыг сонго."));
    if (lab.time < 10)
        return fail(fmText("«Эхлүүлэх»-ийг дараад 10 минут хүлээ."));
    const int sweet =
        lab.flasks[size_t(lab.pair[0])].sugar == FmSugar::none ? lab.pair[1] : lab.pair[0];
    const auto test = lab.limeTests.find(sweet);
    if (test == lab.limeTests.end() || !test->second.cloudy())
        return fail(fmTextArgs("{0}-р колбыг сонгоод «Шохойн ус»-ыг дар.", {num1(sweet)}));
    return pass();
}

FmCheck checkTemperature(const FmYeastLab& lab)
{
    bool allTemps = true;
    for (int t : kFmBathTemps) {
        allTemps = allTemps
                   && std::any_of(lab.flasks.begin(), lab.flasks.end(),
                                  [t](const FmFlask& f) { return f.steps.front().temp == t; });
    }
    const bool still = std::none_of(lab.flasks.begin(), lab.flasks.end(),
                                    [](const FmFlask& f) { return f.moved(); });
    if (!allTemps || !still)
        return setupFail(lab, "Дөрвөн колбыг 4, 20, 35, 60 °C-д тавь.");
    const FmFlask& first = lab.flasks[0];
    const bool alike =
        fmLiveFed(first)
        && std::all_of(lab.flasks.begin(), lab.flasks.end(), [&](const FmFlask& f) {
               return f.yeast == first.yeast && f.sugar == first.sugar && f.air == first.air;
           });
    if (!alike)
        return setupFail(lab, "Бүх колбонд амьд хөрөнгө мөөг, ижил элсэн чихэр, агаар байх ёстой.");
    if (lab.repeats < 3)
        return setupFail(lab, "«3 удаа» давт.");
    if (lab.time < 12)
        return fail(fmText("«Эхлүүлэх»-ийг дараад 12 минут хүлээ."));
    return pass();
}

FmCheck checkRecovery(const FmYeastLab& lab)
{
    const auto firstAt = [&](int temp) {
        for (int i = 0; i < kFmVessels; ++i) {
            const FmFlask& f = lab.flasks[size_t(i)];
            if (fmLiveFed(f) && f.steps.front().temp == temp)
                return i;
        }
        return -1;
    };
    const int cold = firstAt(4);
    const int hot = firstAt(60);
    if (cold < 0 || hot < 0)
        return setupFail(lab, "Амьд хөрөнгө мөөг, элсэн чихэртэй 4 °C ба 60 °C-ийн колбо бэлд.");
    const FmFlask& c = lab.flasks[size_t(cold)];
    const FmFlask& h = lab.flasks[size_t(hot)];
    if (lab.time < 4 && !c.moved() && !h.moved())
        return fail(fmText("«Эхлүүлэх»-ийг дараад 4 минут хүлээ."));
    double lastMove = 0;
    for (int i : {cold, hot}) {
        const FmFlask& f = lab.flasks[size_t(i)];
        if (f.steps.size() < 2 || f.steps[1].temp != 35)
            return fail(fmTextArgs("{0}-р колбыг сонгоод температурыг 35 °C болго.", {num1(i)}));
        if (f.steps[1].at < 3.999999)
            return fail(fmTextArgs("Колбыг 35 °C-д шилжүүлэхээс өмнө 4 минут хүлээ. {0}",
                                   {fmText(kResetHint)}));
        lastMove = std::max(lastMove, f.steps[1].at);
    }
    if (lab.time < lastMove + 4)
        return fail(fmText("35 °C-д шилжүүлснээс хойш 4 минут хүлээ."));
    return pass();
}

FmCheck checkThermos(const FmThermosLab& lab)
{
    const auto rule = [&](int a, int b) {
        const FmJar& ja = lab.jars[size_t(a)];
        return fmJarDiff(ja, lab.jars[size_t(b)]) == std::vector<FmJarFactor>{FmJarFactor::seeds}
               && ja.sterile && ja.thermos;
    };
    const auto [any, compared] = pairs(lab, rule);
    if (!any)
        return setupFail(lab, "Соёолж буй ба чанасан үртэй, хоёулаа ариутгасан термос хэрэгтэй.");
    if (!compared)
        return fail(fmText("Дээд мөрөөс тэр хоёр термосыг сонго."));
    if (lab.time < 48)
        return fail(fmText("«Эхлүүлэх»-ийг дараад 2 хоног хүлээ."));
    return pass();
}

FmCheck checkYogurt(const FmYogurtLab& lab)
{
    const auto rule = [&](int a, int b) {
        const FmMilk& ma = lab.milks[size_t(a)];
        const FmMilk& mb = lab.milks[size_t(b)];
        return ma.starter && mb.starter
               && ((ma.temp == 42 && mb.temp == 4) || (ma.temp == 4 && mb.temp == 42));
    };
    const auto [any, compared] = pairs(lab, rule);
    if (!any)
        return setupFail(lab, "Тарагны хөрөнгөтэй 42 °C ба 4 °C-ийн шил хэрэгтэй.");
    if (!compared)
        return fail(fmText("Дээд мөрөөс тэр хоёр шилийг сонго."));
    const int warm = lab.milks[size_t(lab.pair[0])].temp == 42 ? lab.pair[0] : lab.pair[1];
    if (fmMilkState(lab.ph(warm)) != FmMilkState::yogurt)
        return fail(fmText("42 °C-ийн шил тараг болтол хүлээ."));
    return pass();
}

}  // namespace

FmCheck fmCheckTask(FmTask task, const FmThermosLab& thermos, const FmYeastLab& yeast,
                    const FmYogurtLab& yogurt)
{
    switch (task) {
    case FmTask::sugar:
        return checkSugar(yeast);
    case FmTask::temperature:
        return checkTemperature(yeast);
    case FmTask::recovery:
        return checkRecovery(yeast);
    case FmTask::thermos:
        return checkThermos(thermos);
    case FmTask::yogurt:
        return checkYogurt(yogurt);
    }
    return pass();
}

FmMode fmModeForSlug(const QString& slug)
{
    static const std::pair<const char*, FmMode> kParts[] = {
        {"termos", FmMode::thermos}, {"amisgal", FmMode::thermos}, {"dulaan", FmMode::thermos},
        {"tarag", FmMode::yogurt},   {"yogurt", FmMode::yogurt},   {"zuurmag", FmMode::dough},
        {"talh", FmMode::dough},     {"dough", FmMode::dough},
    };
    const QString lower = slug.toLower();
    for (const auto& [part, mode] : kParts) {
        if (lower.contains(QLatin1String(part)))
            return mode;
    }
    return FmMode::yeast;
}

}  // namespace zirvel::fm
