#include "app/features/simulators/sims/food_web/model/fw_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/food_web/model/fw_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::foodweb {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Digits in groups of three are held together with no-break spaces, so a count never breaks
// across lines.
constexpr QChar kGroupSpace(0x00A0);

QString capFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Lists of species names run on inside a sentence in lower case, except in German, where nouns
// keep their capital.
QString inSentence(const QString& name)
{
    return fwLanguage() == u"de" ? name : name.toLower();
}

QString nameList(const QStringList& ids)
{
    QStringList names;
    for (const QString& id : ids)
        names << inSentence(fwName(id));
    return names.join(QStringLiteral(", "));
}

QString wholeYears(double years)
{
    return QString::number(qint64(std::floor(years + 1e-9)));
}

// The most toxic species as the toxin hint names it: the Mongolian dative, and in the other
// languages the form their sentence needs.
QString toxinHolder(const QString& id)
{
    static const QHash<QString, const char*> dative{
        {"grass", "хялганад"},   {"wormwood", "шарилжинд"}, {"grasshopper", "царцаанд"},
        {"vole", "оготнод"},     {"marmot", "тарвагад"},    {"gazelle", "зээрт"},
        {"lark", "болжморд"},    {"corsac", "хярсанд"},     {"kestrel", "итэлгэд"},
        {"wolf", "чононд"},      {"eagle", "бүргэдэд"},
    };
    const char* form = dative.value(id, nullptr);
    return form ? fwText(u8(form)) : fwName(id);
}

// The adjective of a consumer level, for the line of a species that spans two levels.
QString levelAdjective(int level)
{
    switch (level) {
    case 2:
        return fwText(u8("анхдагч"));
    case 3:
        return fwText(u8("хоёрдогч"));
    case 4:
        return fwText(u8("гуравдагч"));
    default:
        return QString::number(level);
    }
}

}  // namespace

// ---- Number formats ----

QString fwComma(int digits, double x)
{
    QString text = zirvel::bioNum(x, digits);
    const bool decimal = text.contains(u'.') || text.contains(u',');
    if (decimal) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.') || text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

QString fwPercent(double fraction)
{
    const double p = 100 * fraction;
    if (p >= 10)
        return QString::number(std::llround(p)) + u'%';
    if (p >= 0.1)
        return fwComma(1, p) + u'%';
    return fwComma(2, p) + u'%';
}

QString fwPpm(double x)
{
    if (!(x > 0))
        return QStringLiteral("0");
    return x >= 1 ? fwComma(1, x) : fwComma(2, x);
}

QString fwGroup(double x)
{
    const long long n = std::llround(x);
    QString digits = QString::number(n < 0 ? -n : n);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, kGroupSpace);
    return n < 0 ? QChar(0x2212) + digits : digits;
}

QString fwAmount(double x)
{
    if (!(x > 0))
        return QStringLiteral("0");
    if (x >= 1e6) {
        const double m = x / 1e6;
        const QString text = m >= 10 ? fwGroup(m) : fwComma(1, m);
        return fwTextArgs(u8("{0}{1}сая"), {text, QString(kGroupSpace)});
    }
    if (x >= 100)
        return fwGroup(x);
    if (x >= 10)
        return QString::number(std::llround(x));
    if (x >= 1)
        return fwComma(1, x);
    const int d = std::clamp(1 - int(std::floor(std::log10(x))), 2, 6);
    return fwComma(d, x);
}

// ---- One species ----

QString fwName(const QString& id)
{
    const FwSpecies* s = builtinSpecies(id);
    return s ? fwText(s->name) : id;
}

QString fwShortName(const QString& id)
{
    const FwSpecies* s = builtinSpecies(id);
    return s ? fwText(s->shortName) : id;
}

QString fwCountText(const FwSim& sim, const QString& id)
{
    if (id == u"decomposers")
        return fwTextArgs(u8("Хөрсний эрдэс бодис {0}"), {fwPercent(sim.minerals / 2)});
    const double n = sim.count(id);
    if (!(n > 0))
        return fwText(u8("0 /км²"));
    if (n >= 1)
        return fwTextArgs(u8("≈ {0} /км²"), {fwAmount(n)});
    return fwTextArgs(u8("≈ {0} /100 км²"), {fwAmount(100 * n)});
}

QString fwEatersText(const FwSim& sim, const QString& id)
{
    if (id == u"decomposers")
        return fwText(u8("Эрдэс бодисыг хөрсөнд буцаана"));
    const QStringList eaters = sim.web().eatersOf(id);
    if (eaters.isEmpty())
        return fwText(u8("Хэн иддэг: дээд махчин, иддэг амьтангүй"));
    return fwTextArgs(u8("Хэн иддэг: {0}"), {nameList(eaters)});
}

QString fwFoodText(const FwSim& sim, const QString& id)
{
    const int i = FwSim::indexOf(id);
    if (i >= 0 && FwSim::isProducer(i))
        return fwText(u8("Хоолоо нарны гэрлээр бүтээнэ"));
    if (id == u"decomposers")
        return fwText(u8("Үхсэн үлдэгдэл, ялгадсыг задална"));
    return fwTextArgs(u8("Юу иддэг: {0}"), {nameList(sim.web().preyOf(id))});
}

QString fwRoleText(const QString& id)
{
    if (id == u"decomposers")
        return fwText(u8("Задлагч · үлдэгдлийг задална"));
    const int i = FwSim::indexOf(id);
    if (i >= 0 && FwSim::isProducer(i))
        return fwText(u8("Бүтээгч · 1-р түвшин"));
    const auto [lo, hi] = FwSim::levelRange(id);
    if (lo == hi)
        return fwTextArgs(u8("{0} · {1}-р түвшин"),
                          {capFirst(fwLevelName(lo)), QString::number(lo)});
    return capFirst(fwTextArgs(u8("{0} ба {1} хэрэглэгч · {2}–{3}-р түвшин"),
                               {levelAdjective(lo), levelAdjective(hi), QString::number(lo),
                                QString::number(hi)}));
}

// ---- The selected species and the web's nodes ----

std::optional<QString> fwPartner(const FwSim& sim, const QString& id)
{
    if (id == u"decomposers")
        return QStringLiteral("grass");
    if (const std::optional<QString> eater = sim.mainEater(id))
        return eater;
    const int i = FwSim::indexOf(id);
    if (i >= 0 && !FwSim::isProducer(i))
        return sim.mainPrey(id);
    return std::nullopt;
}

double fwPresenceFraction(double rel)
{
    return std::clamp(rel / 2.5, 0.0, 1.0);
}

QString fwAbsentWord(const FwSim& sim, const QString& id)
{
    if (sim.removed.contains(id))
        return fwText(u8("хасагдсан"));
    if (sim.diedOut.contains(id))
        return fwText(u8("алга болсон"));
    return {};
}

QString fwChangeChip(const FwSim& sim, const QString& id)
{
    if (sim.isAbsent(id))
        return QStringLiteral("0%");
    return fwTextArgs(u8("эхнийхээс {0}"), {fwPercent(sim.rel(id))});
}

FwToxinNote fwToxinNote(const FwSim& sim)
{
    const QString kestrel = QStringLiteral("kestrel");
    if (sim.isPresent(kestrel) && sim.toxinYears > 0 && sim.rel(kestrel) < 0.95)
        return {fwTextArgs(u8("Итэлгэ: эхнийхээс {0} — өндөгний хальс нимгэрч, үр төл цөөрнө."),
                           {fwPercent(sim.rel(kestrel))}),
                true};
    return {fwText(u8("Цэг бүр нэг бодгалийн биед байгаа бодис. Тоо нь баганаар биш — цэгээр.")),
            false};
}

std::vector<FwToxinRow> fwToxinRows(const FwSim& sim)
{
    const QString dash = QStringLiteral("—");
    auto mean = [&](std::initializer_list<const char*> ids) {
        double sum = 0;
        int n = 0;
        for (const char* id : ids) {
            const QString s = QString::fromLatin1(id);
            if (!sim.isPresent(s))
                continue;
            sum += sim.conc(s);
            ++n;
        }
        return n > 0 ? fwPpm(sum / n) : dash;
    };
    std::vector<FwToxinRow> rows{
        {capFirst(fwLevelName(1)), mean({"grass", "wormwood"})},
        {capFirst(fwLevelName(2)), mean({"grasshopper", "vole", "marmot", "gazelle"})},
        {capFirst(fwLevelName(3)), mean({"lark", "wolf"})},
    };
    const std::optional<QString> most = sim.mostToxic();
    const bool shown = most && sim.conc(*most) > 0;
    rows.push_back({fwTextArgs(u8("Хамгийн их: {0}"), {shown ? inSentence(fwShortName(*most)) : dash}),
                    shown ? fwPpm(sim.conc(*most)) : dash});
    return rows;
}

// ---- Hints and labels ----

QString fwWebHint(const FwSim& sim)
{
    if (sim.year < 0.05 && sim.events.empty())
        return fwText(u8("Зүйл дээр дарж сонго, «Хасах» эсвэл «2 дахин» дараад жил гүйлгэ. "
                         "Сум идэгдэгчээс идэгч рүү заана."));
    if (sim.removed.contains(QStringLiteral("decomposers")))
        return fwText(u8("Задлагчгүй бол үлдэгдэл задрахгүй овоорч, хөрсний эрдэс бодис "
                         "багасна — өвс сийрэгжинэ."));
    if (sim.removed.contains(QStringLiteral("wolf")) && sim.rel("gazelle") > 1.2)
        return fwText(u8("Чоно алга болсноор зээр, тарвага олширч өвсийг илүү идэж байна."));
    for (const FwEvent& e : sim.events)
        if (e.kind == FwEventKind::scale && e.factor > 1)
            return fwText(u8("Золиос олшрох үед махчин хоол элбэг болж олширно — гэхдээ хожуу. "
                             "Графикийн оргилуудыг харьцуул."));
    if (sim.diedOut.isEmpty())
        return fwText(u8("Сүлжээний бүх гишүүн холбоотой — нэгийн өөрчлөлт бусдад дамжина."));
    return fwText(u8("Хоолоо алдсан зүйл нутгаас алга боллоо. Нэг л хоолтой амьтан илүү эмзэг."));
}

QString fwToxinHint(const FwSim& sim)
{
    if (!sim.toxinOn && !(sim.toxinYears > 0))
        return fwText(u8("«Ургамалд орж байна» дараад жил гүйлгэ. "
                         "Цэг бүр нэг бодгалийн биед байгаа хорт бодис."));
    const std::optional<QString> most = sim.mostToxic();
    const double grass = sim.conc(QStringLiteral("grass"));
    if (most && grass > 0 && sim.toxinYears >= 1) {
        if (!sim.persistent)
            return fwText(u8("Задардаг бодис биед удаан үлдэхгүй тул түвшин дамжихдаа "
                             "хуримтлагдахгүй."));
        const qint64 times = std::llround(sim.conc(*most) / grass);
        // l10n: count
        return fwTextCount(u8("Задардаггүй бодис түвшин дамжих бүрд төвлөрнө: {0} хялганаас {1} "
                              "дахин их."),
                           times, {toxinHolder(*most), QString::number(times)});
    }
    return fwText(u8("Хорт бодис ургамлаас эхэлж, идэгдэх бүрд дараагийн түвшинд дамжина."));
}

QString fwEnergyHint(int n, int shown, double efficiency)
{
    if (shown < n)
        return fwText(u8("Түвшин бүрд энергийн ихэнх нь дулаан болж алдагдана. "
                         "«Дараагийн түвшин»-ийг дар."));
    return fwTextArgs(u8("Оройд бүтээгчийн энергийн ердөө {0} хүрнэ. "
                         "Энерги урсдаг, бодис эргэлддэг."),
                      {fwPercent(std::pow(efficiency, n - 1))});
}

QString fwPyramidTitle(FwPyramidKind kind)
{
    switch (kind) {
    case FwPyramidKind::numbers:
        return fwText(u8("ТОО ТОЛГОЙН СУВАРГА"));
    case FwPyramidKind::biomass:
        return fwText(u8("БИОМАССЫН СУВАРГА"));
    case FwPyramidKind::energy:
        break;
    }
    return fwText(u8("ЭНЕРГИЙН СУВАРГА"));
}

QString fwPyramidUnit(FwPyramidKind kind)
{
    switch (kind) {
    case FwPyramidKind::numbers:
        return fwText(u8("бодгаль/км²"));
    case FwPyramidKind::biomass:
        return fwText(u8("г/м²"));
    case FwPyramidKind::energy:
        break;
    }
    return fwText(u8("кЖ/м²/жил"));
}

QString fwPyramidHint(FwPyramidKind kind)
{
    switch (kind) {
    case FwPyramidKind::numbers:
        return fwText(u8("Тоо толгой: тал хээрийн 1 км²-т хялганы баглаа хэдэн арван сая, "
                         "итэлгэ нэг хос ч хүрэхгүй."));
    case FwPyramidKind::biomass:
        return fwText(u8("Биомасс: түвшин бүрийн хуурай масс. Тал хээрт доод түвшин хамгийн "
                         "өргөн."));
    case FwPyramidKind::energy:
        break;
    }
    return fwText(u8("Энерги: шилжилт бүрд 75–95% нь дараагийн түвшинд хүрдэггүй тул энергийн "
                     "суварга хэзээ ч урвуу болохгүй."));
}

// ---- Tasks ----

QString fwTaskText(FwTask task)
{
    switch (task) {
    case FwTask::noWolf:
        return fwText(u8("Чоныг сүлжээнээс хасаад 10 жил гүйлгэ. Зээр ба хялгана яах вэ?"));
    case FwTask::lag:
        return fwText(u8("Оготныг сонгоод «2 дахин» дар, дараа нь жил гүйлгэ. "
                         "Хярсны оргил хэзээ гарах вэ?"));
    case FwTask::decomposers:
        return fwText(u8("Задлагчийг хасаад 5 жил гүйлгэ. Хөрсний эрдэс бодис ба хялгана яах "
                         "вэ?"));
    case FwTask::pyramid:
        return fwText(u8("«Энерги» суваргыг харж, асуултад хариул: энергийн суварга яагаад "
                         "урвуу болдоггүй вэ?"));
    case FwTask::toxin:
        break;
    }
    return fwText(u8("Задардаггүй бодисыг ургамалд оруулаад 6 жил гүйлгэ. Аль амьтанд хамгийн "
                     "их хуримтлагдах вэ?"));
}

QString fwTaskSuccess(FwTask task)
{
    switch (task) {
    case FwTask::noWolf:
        return fwText(u8("Чоно алга болоход зээр олширч хялганыг хэт идэв — өвс багасаж, "
                         "зээрийн өсөлт зогсож буурч эхэллээ. Махчин золиосны тоог "
                         "хязгаарладаг."));
    case FwTask::lag:
        return fwText(u8("Махчны оргил золиосныхоос хойно гарлаа: эхлээд оготно олширч, хоол "
                         "элбэг болсны дараа хярс олширно."));
    case FwTask::decomposers:
        return fwText(u8("Задлагчгүй бол үлдэгдэл задрахгүй овоорч, эрдэс бодис хөрсөнд "
                         "буцахгүй — хялгана сийрэгжиж, бүх сүлжээ цөөрөв. Бодис эргэлддэг."));
    case FwTask::pyramid:
        return fwText(u8("Зөв! Шилжилт бүрд энергийн ихэнх нь дулаан болж алдагддаг тул дээд "
                         "түвшин үргэлж бага энергитэй."));
    case FwTask::toxin:
        break;
    }
    return fwText(u8("Задардаггүй бодис түвшин дамжих бүрд 3 орчим дахин төвлөрч, дээд "
                     "махчинд хамгийн их хуримтлагдлаа — биоөсгөлт."));
}

FwMode fwTaskMode(FwTask task)
{
    switch (task) {
    case FwTask::pyramid:
        return FwMode::pyramid;
    case FwTask::toxin:
        return FwMode::toxin;
    default:
        return FwMode::web;
    }
}

namespace {

FwCheck hint(const QString& text)
{
    return {false, text};
}

FwCheck checkNoWolf(const FwSim& sim)
{
    const std::optional<FwEvent> ev = sim.lastEvent(QStringLiteral("wolf"));
    if (!ev || !sim.removed.contains(QStringLiteral("wolf")))
        return hint(fwText(u8("Чоныг сонгоод «Хасах» дар.")));
    const double d = sim.year - ev->year;
    if (d < 9.999999)
        return hint(fwTextArgs(u8("Жил гүйлгэ: {0}/10 жил."), {wholeYears(d)}));
    double gazelleHigh = 0, grassLow = 9;
    for (const auto& [y, v] : sim.seriesSince(QStringLiteral("gazelle"), ev->year))
        gazelleHigh = std::max(gazelleHigh, v);
    for (const auto& [y, v] : sim.seriesSince(QStringLiteral("grass"), ev->year))
        grassLow = std::min(grassLow, v);
    if (gazelleHigh >= 1.5 && grassLow <= 0.85)
        return {sim.rel(QStringLiteral("gazelle")) < 0.97 * gazelleHigh, std::nullopt};
    return hint(fwText(u8("Бусад зүйлийг эхний тоонд нь буцаагаад дахин оролдоорой.")));
}

FwCheck checkLag(const FwSim& sim)
{
    std::optional<FwEvent> ev;
    for (auto it = sim.events.rbegin(); it != sim.events.rend() && !ev; ++it)
        if (it->kind == FwEventKind::scale && it->id == u"vole" && it->factor > 1)
            ev = *it;
    if (!ev)
        return hint(fwText(u8("Оготныг сонгоод «2 дахин» дар.")));
    const std::vector<double> vole = fwPeaks(sim.seriesSince(QStringLiteral("vole"), ev->year));
    const std::vector<double> corsac =
        fwPeaks(sim.seriesSince(QStringLiteral("corsac"), ev->year));
    if (!vole.empty() && !corsac.empty())
        return {corsac.front() > vole.front(), std::nullopt};
    return hint(fwText(u8("Жил гүйлгэж, графикт оргилууд гартал хүлээ.")));
}

FwCheck checkDecomposers(const FwSim& sim)
{
    const std::optional<FwEvent> ev = sim.lastEvent(QStringLiteral("decomposers"));
    if (!ev || !sim.removed.contains(QStringLiteral("decomposers")))
        return hint(fwText(u8("Задлагчийг сонгоод «Хасах» дар.")));
    const double d = sim.year - ev->year;
    if (d < 4.999999)
        return hint(fwTextArgs(u8("Жил гүйлгэ: {0}/5 жил."), {wholeYears(d)}));
    return {sim.minerals / 2 < 0.6 && sim.rel(QStringLiteral("grass")) < 0.8, std::nullopt};
}

FwCheck checkPyramid(std::optional<int> answer, FwPyramidKind kind)
{
    if (kind != FwPyramidKind::energy)
        return hint(fwText(u8("«Энерги» суваргыг сонго.")));
    if (!answer)
        return hint(fwText(u8("Баруун талд хариултаа сонго.")));
    if (*answer == 1)
        return {true, std::nullopt};
    return hint(fwText(u8("Дахин бодоорой: түвшин бүрд энерги хаашаа явдаг вэ?")));
}

FwCheck checkToxin(const FwSim& sim)
{
    if (!sim.toxinOn)
        return hint(fwText(u8("«Ургамалд орж байна»-г сонго.")));
    if (!sim.persistent)
        return hint(fwText(u8("«Задардаггүй» бодисыг сонго.")));
    if (sim.toxinYears < 5.999999)
        return hint(fwTextArgs(u8("Жил гүйлгэ: {0}/6 жил."), {wholeYears(sim.toxinYears)}));
    const std::optional<QString> most = sim.mostToxic();
    return {most && sim.web().eatersOf(*most, sim.absent()).isEmpty(), std::nullopt};
}

}  // namespace

FwCheck fwCheckTask(FwTask task, const FwSim& sim, std::optional<int> answer, FwPyramidKind kind)
{
    switch (task) {
    case FwTask::noWolf:
        return checkNoWolf(sim);
    case FwTask::lag:
        return checkLag(sim);
    case FwTask::decomposers:
        return checkDecomposers(sim);
    case FwTask::pyramid:
        return checkPyramid(answer, kind);
    case FwTask::toxin:
        break;
    }
    return checkToxin(sim);
}

// ---- Start from the catalogue ----

FwMode fwModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    auto has = [&](const char* word) { return s.contains(QLatin1String(word)); };
    if (has("suvarga") || has("pyramid"))
        return FwMode::pyramid;
    if (has("energi") || has("energy"))
        return FwMode::energy;
    if (has("hurimtlal") || has("huriimtlal") || has("usgult") || has("-hor"))
        return FwMode::toxin;
    return FwMode::web;
}

std::optional<QString> fwFocusForSlug(const QString& slug)
{
    if (slug.toLower().contains(QLatin1String("zadlagch")))
        return QStringLiteral("decomposers");
    return std::nullopt;
}

}  // namespace zirvel::foodweb
