#include "app/features/simulators/sims/genetic_cross/model/gc_lab.h"

#include "app/features/simulators/sims/genetic_cross/model/gc_text.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel {

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString num(long long n)
{
    return QString::number(n);
}

// The translated text with its first letter in upper case.
QString cap(const QString& source)
{
    QString t = gcText(source);
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

platform::ui::NumberStyle pctStyle()
{
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    style.decimalSeparator = platform::ui::usesDecimalComma(gcLanguage()) ? u',' : u'.';
    return style;
}

using Entries = std::vector<std::pair<QString, int>>;

void addTo(Entries& entries, const QString& key, int n)
{
    for (auto& [k, c] : entries) {
        if (k == key) {
            c += n;
            return;
        }
    }
    entries.emplace_back(key, n);
}

// "бүгд {0}" for one entry, else "n label : n label" with the counts reduced.
QString ratioOf(const Entries& entries, bool translateLabels)
{
    const auto label = [translateLabels](const QString& l) { return translateLabels ? gcText(l) : l; };
    if (entries.size() == 1)
        return gcTextArgs(s("бүгд {0}"), {label(entries.front().first)});
    std::vector<int> counts;
    for (const auto& [k, c] : entries)
        counts.push_back(c);
    const std::vector<int> reduced = gcReduce(counts);
    QStringList parts;
    for (size_t i = 0; i < entries.size(); ++i)
        parts << num(reduced[i]) + QLatin1Char(' ') + label(entries[i].first);
    return parts.join(QStringLiteral(" : "));
}

Entries phenoCounts(const GcCross& cross, std::optional<GcSex> sex)
{
    Entries out;
    for (const auto& [cls, n] : cross.classCounts()) {
        if (sex && cls.sex != sex)
            continue;
        addTo(out, cls.phenotype, n);
    }
    return out;
}

GcGenotype parsed(const GcGene& gene, const QString& text)
{
    const auto g = gcParseGenotype(gene, text);
    if (!g)
        // l10n: source only
        throw GcArgumentError(QStringLiteral("«%1» генотип «%2» генд байхгүй").arg(text, gene.id));
    return *g;
}

bool is(const GcCross& cross, const char* mother, const char* father)
{
    return cross.mom().notation(cross.gene()) == QLatin1String(mother) &&
           cross.dad().notation(cross.gene()) == QLatin1String(father);
}

GcClass plain(const char* phenotype)
{
    return GcClass{std::nullopt, s(phenotype)};
}

GcCheck hint(const QString& text)
{
    return GcCheck{false, text, std::nullopt};
}

GcCheck solved(const QString& text)
{
    return GcCheck{true, std::nullopt, text};
}

QString superscript(long long k)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out;
    for (const QChar c : QString::number(k))
        out += QChar(digits[c.unicode() - u'0']);
    return out;
}

}  // namespace

// ---- Broods ----

int GcBrood::add(int n)
{
    int added = 0;
    while (added < n && total < kGcBroodMax) {
        addOne(drawOne());
        ++added;
    }
    return added;
}

void GcBrood::addOne(const GcGenotype& genotype)
{
    ++total;
    const GcClass cls = gcClassOf(cross.gene(), genotype);
    const auto bump = [](auto& counts, const auto& key) {
        for (auto& [k, c] : counts) {
            if (k == key) {
                ++c;
                return;
            }
        }
        counts.emplace_back(key, 1);
    };
    bump(counts, cls);
    bump(genotypeCounts, genotype);
    if (first.size() < 20)
        first.push_back(genotype);
    recent.push_back(genotype);
    if (recent.size() > 60)
        recent.erase(recent.begin());
}

int GcBrood::count(const GcClass& cls) const
{
    for (const auto& [k, c] : counts) {
        if (k == cls)
            return c;
    }
    return 0;
}

int GcBrood::countSex(GcSex sex) const
{
    int sum = 0;
    for (const auto& [k, c] : counts) {
        if (k.sex == sex)
            sum += c;
    }
    return sum;
}

double GcBrood::observed(const GcClass& cls) const
{
    return total == 0 ? 0.0 : double(count(cls)) / total;
}

double GcBrood::firstShare() const
{
    const size_t n = std::min<size_t>(8, first.size());
    if (n == 0)
        return 0;
    int green = 0;
    for (size_t i = 0; i < n; ++i) {
        const GcClass cls = gcClassOf(cross.gene(), first[i]);
        green += !cls.sex && cls.phenotype == u"ногоон";
    }
    return double(green) / double(n);
}

double GcBrood::maxDeviation() const
{
    if (total == 0)
        return 0;
    double worst = 0;
    for (const auto& [cls, n] : cross.classCounts())
        worst = std::max(worst, std::abs(observed(cls) - n / 4.0));
    return worst;
}

// ---- Ratios of a cross ----

double GcCross::expected(const GcClass& cls) const
{
    for (const auto& [k, n] : classCounts()) {
        if (k == cls)
            return n / 4.0;
    }
    return 0;
}

QString GcCross::phenotypeRatioText(const QString& female, const QString& male) const
{
    if (!m_gene.xLinked())
        return ratioOf(phenoCounts(*this, std::nullopt), true);
    return cap(female) + QStringLiteral(": ") + ratioOf(phenoCounts(*this, GcSex::female), true) +
           QStringLiteral(" · ") + cap(male) + QStringLiteral(": ") +
           ratioOf(phenoCounts(*this, GcSex::male), true);
}

QString GcCross::genotypeRatioText() const
{
    Entries entries;
    for (const auto& [g, n] : genotypeCounts())
        entries.emplace_back(g.notation(m_gene), n);
    return ratioOf(entries, false);
}

// ---- Number texts and captions ----

QString gcPct(double x, int digits)
{
    return platform::ui::formatFixed(x * 100, std::clamp(digits, 0, 17), pctStyle()) +
           QLatin1Char('%');
}

QString gcYoungCount(const QString& youngWord, long long n, const QString& shown)
{
    // Each young word with its count, so every language can give the forms its counts take.
    static const std::map<QString, QString> kCounts{
        {s("үр"), s("{0} үр")},           {s("тугал"), s("{0} тугал")}, // l10n: count
        {s("ургамал"), s("{0} ургамал")}, {s("туулай"), s("{0} туулай")}, // l10n: count
        {s("ялаа"), s("{0} ялаа")},       {s("хүүхэд"), s("{0} хүүхэд")}, // l10n: count
        {s("унага"), s("{0} унага")}, // l10n: count
    };
    const auto it = kCounts.find(youngWord);
    if (it == kCounts.end())
        return shown + QLatin1Char(' ') + gcText(youngWord);
    return gcTextCount(it->second, n, {shown});
}

QString gcInt(long long n)
{
    // The magnitude as digits; |LLONG_MIN| does not fit, so it is built from the unsigned value.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const QString digits = QString::number(magnitude);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return n < 0 ? platform::ui::minusSignText(platform::ui::MinusSign::True) + out : out;
}

QString gcGenotypeCaption(const GcGene& gene, const GcGenotype& genotype)
{
    if (gcIsCarrier(gene, genotype))
        return *gene.carrier;
    return gcPhenotype(gene, genotype);
}

QString gcCellCaption(const GcOrganism& organism, const GcGene& gene, const GcGenotype& genotype)
{
    const QString caption = gcText(gcGenotypeCaption(gene, genotype));
    if (!genotype.sex)
        return caption;
    const QString& word = *genotype.sex == GcSex::female ? organism.femaleWord : organism.maleWord;
    return gcText(word) + QStringLiteral(", ") + caption;
}

std::pair<GcGenotype, GcGenotype> gcDefaultParents(const GcGene& gene)
{
    static const std::map<QString, std::pair<const char*, const char*>> table = {
        {QStringLiteral("pea-color"), {"Yy", "Yy"}},
        {QStringLiteral("pea-shape"), {"Rr", "Rr"}},
        {QStringLiteral("cattle-polled"), {"Mm", "Mm"}},
        {QStringLiteral("horse-chestnut"), {"Ee", "ee"}},
        {QStringLiteral("mirabilis"), {"CRCW", "CRCW"}},
        {QStringLiteral("rabbit"), {"Cc", "chc"}},
        {QStringLiteral("fly-eye"), {"XRXR", "XrY"}},
        {QStringLiteral("human-abo"), {"IAi", "IBi"}},
        {QStringLiteral("human-colour-vision"), {"XBXb", "XBY"}},
        {QStringLiteral("human-albinism"), {"Aa", "Aa"}},
    };
    if (const auto it = table.find(gene.id); it != table.end())
        return {parsed(gene, QString::fromLatin1(it->second.first)),
                parsed(gene, QString::fromLatin1(it->second.second))};
    const QString pair = gene.alleles.front() + gene.alleles.back();
    return {parsed(gene, pair), parsed(gene, pair)};
}

QString allDominantText(int n)
{
    const int power = std::max(n, 0);
    QString denominator;
    if (power <= 62) {
        denominator = gcInt(1LL << power);
    } else {
        // 2ⁿ = m·10ᵏ with k = ⌊n·log₁₀2⌋; m is rounded to two decimals and may reach 10.
        const double exponent = power * std::log10(2.0);
        long long k = static_cast<long long>(std::floor(exponent));
        double m = std::round(std::pow(10.0, exponent - double(k)) * 100) / 100;
        if (m >= 10) {
            m = 1;
            ++k;
        }
        denominator = platform::ui::formatFixed(m, 2, pctStyle()) + QStringLiteral("·10") +
                      superscript(k);
    }
    return QStringLiteral("(1/2)^") + num(power) + QStringLiteral(" ≈ 1/") + denominator;
}

// ---- Test subjects and the test cross ----

const std::vector<GcTestSubject>& gcTestSubjects()
{
    static const std::vector<GcTestSubject> subjects = [] {
        const auto one = [](const char* id, const char* name, const char* gene, const char* title,
                            const char* subject, const char* partner, const char* young) {
            return GcTestSubject{QString::fromLatin1(id), s(name),
                                 *gcGeneById(QString::fromLatin1(gene)), s(title), s(subject),
                                 s(partner), s(young)};
        };
        return std::vector<GcTestSubject>{
            one("cattle", "Үхэр", "cattle-polled", "Мухар бух", "бух", "үнээ", "тугал"),
            one("pea", "Вандуй", "pea-color", "Шар үртэй вандуй", "вандуй", "вандуй", "үр"),
            one("horse", "Адуу", "horse-chestnut", "Зээрд биш азарга", "азарга", "гүү", "унага"),
        };
    }();
    return subjects;
}

const GcTestSubject& gcTestSubjectById(const QString& id)
{
    for (const GcTestSubject& subject : gcTestSubjects()) {
        if (subject.id == id)
            return subject;
    }
    return gcTestSubjects().front();
}

bool GcTestCross::locked() const
{
    return result &&
           (result->verdict == GcVerdict::correct || result->verdict == GcVerdict::wrong);
}

void GcTestCross::setPartner(bool recessivePartner)
{
    if (locked())
        return;
    partnerRecessive = recessivePartner;
    dominant = 0;
    recessive = 0;
    recent.clear();
    result.reset();
}

GcCross GcTestCross::crossFor(bool het) const
{
    const GcGene& g = subject.gene;
    return GcCross(g, parsed(g, partnerRecessive ? subject.homRec() : subject.homDom()),
                   parsed(g, het ? subject.het() : subject.homDom()));
}

int GcTestCross::add(int n)
{
    if (locked())
        return 0;
    const QString recPheno = subject.recPheno();
    int bred = 0;
    while (bred < n && total() < kGcTestMax) {
        const bool isRecessive = gcPhenotype(subject.gene, drawOne()) == recPheno;
        ++(isRecessive ? recessive : dominant);
        recent.push_back(isRecessive);
        if (recent.size() > 40)
            recent.erase(recent.begin());
        ++bred;
    }
    return bred;
}

GcVerdictResult GcTestCross::judge(bool guessHet)
{
    const GcTestSubject& sj = subject;
    const int r = recessive;
    const int t = total();
    const QString young = gcText(sj.youngWord);
    const QString domPheno = gcText(sj.domPheno());
    // The offspring bred, counted in the form each language gives its count ("10 calves").
    const QString bred = gcYoungCount(sj.youngWord, t, num(t));
    const QString recCap = cap(sj.recPheno());
    GcVerdictResult out;
    if (!partnerRecessive) {
        out = {GcVerdict::uninformative,
               gcTextArgs(s("{0} хостой бол {1} бүгд {2} гарна — {3}, {4} хоёрыг ялгахгүй. {5} ({6}) "
                        "{7} сонго."),
                      {sj.homDom(), young, domPheno, sj.homDom(), sj.het(), recCap, sj.homRec(),
                       gcText(sj.partnerWord)})};
    } else if (t == 0) {
        out = {GcVerdict::needMore, gcTextArgs(s("Эхлээд {0} гаргаад дүнг нь хар."), {young})};
    } else if (r == 0 && guessHet) {
        out = {GcVerdict::needMore,
               gcTextArgs(s("{0} {1} гараагүй байна — {2} гэх нотолгоо алга. Цааш {3} гарга."),
                      {recCap, young, sj.het(), young})};
    } else if (r == 0 && t <= 6) {
        out = {GcVerdict::needMore,
               gcTextArgs(s("{0} бүгд {1} — цөөн байна: {2} байсан ч ийм дүн {3} магадлалтай. "
                        "Цааш гарга."),
                      {bred, domPheno, sj.het(), allDominantText(t)})};
    } else if (r == 0 && hiddenHet) {
        out = {GcVerdict::wrong,
               gcTextArgs(s("Буруу байна — {0} байжээ. {1} бүгд {2} гарсан нь маш ховор ({3})."),
                      {sj.het(), bred, domPheno, allDominantText(t)})};
    } else if (r == 0) {
        out = {GcVerdict::correct,
               gcTextArgs(s("Зөв! {0} бүгд {1}. {2} байсан бол ийм дүн {3} л — {4} байх магадлал "
                        "өндөр."),
                      {bred, domPheno, sj.het(), allDominantText(t), sj.homDom()})};
    } else if (!guessHet) {
        out = {GcVerdict::wrong,
               gcTextArgs(s("Буруу байна. {0} ({1}) {2} гарсан — {3} бол {4} аллельгүй, ийм {5} "
                        "гарахгүй."),
                      {recCap, sj.homRec(), young, sj.homDom(), sj.rec(), young})};
    } else {
        out = {GcVerdict::correct,
               gcTextArgs(s("Зөв! {0} ({1}) {2} гарсан — {3} аллелийн нэгийг {4} өгсөн тул {5}."),
                      {recCap, sj.homRec(), young, sj.rec(), gcText(sj.subjectWord), sj.het()})};
    }
    result = out;
    return out;
}

// ---- Tasks ----

QString gcTaskText(GcTask task)
{
    switch (task) {
    case GcTask::sample:
        return gcText(s("Вандуй Yy × Yy: цөөн үр, дараа нь 1 000 үр гаргаж ногоон үрийн хувийг "
                    "харьцуул."));
    case GcTask::testCross:
        return gcText(s("Мухар бухыг эвэртэй (mm) үнээтэй нийлүүлж генотипийг нь тогтоо."));
    case GcTask::xFather:
        return gcText(s("Эцэг XbY (гажигтай), эх XBXB: 20 хүүхэд гаргаад хөвгүүдийг хар."));
    case GcTask::abo:
        return gcText(s("A бүлэгтэй эх, B бүлэгтэй эцгээс O бүлгийн хүүхэд гарч болох уу?"));
    case GcTask::pink:
        return gcText(s("Ягаан × ягаан мирабилис (CRCW × CRCW): 100 ургамал гаргаж өнгийг тоол."));
    }
    return {};
}

GcStart gcTaskStart(GcTask task)
{
    const auto cross = [](const char* gene, const char* mom, const char* dad) {
        return GcStart{GcMode::cross, QString::fromLatin1(gene), QString::fromLatin1(mom),
                       QString::fromLatin1(dad)};
    };
    switch (task) {
    case GcTask::sample:
        return cross("pea-color", "Yy", "Yy");
    case GcTask::testCross:
        return GcStart{GcMode::test, QStringLiteral("cattle-polled"), QStringLiteral("Mm"),
                       QStringLiteral("Mm")};
    case GcTask::xFather:
        return cross("human-colour-vision", "XBXB", "XbY");
    case GcTask::abo:
        return cross("human-abo", "IAIA", "IBIB");
    case GcTask::pink:
        return cross("mirabilis", "CRCW", "CRCW");
    }
    return cross("pea-color", "Yy", "Yy");
}

GcCheck gcCheckTask(GcTask task, const GcBrood& brood, const GcTestCross& test)
{
    const GcCross& cross = brood.cross;
    const QString& gene = cross.gene().id;
    switch (task) {
    case GcTask::sample: {
        if (gene != u"pea-color" || !is(cross, "Yy", "Yy"))
            return hint(gcText(s("Вандуй, үрийн өнгө — эх, эцэг хоёуланг Yy болго.")));
        if (brood.total >= 1000)
            return solved(gcTextCount(
                s("Эхний {0} үрд ногоон {1}, {2} үрд {3} — олон үрд 25%-д ойртлоо. Цөөн үрэнд их "
                  "зөрдөг."),
                brood.total,
                {num(std::min<qsizetype>(8, qsizetype(brood.first.size()))),
                 gcPct(brood.firstShare()), gcInt(brood.total),
                 gcPct(brood.observed(plain("ногоон")))}));
        return hint(gcTextArgs(s("Одоо {0} үр — 1 000 хүртэл гарга."), {gcInt(brood.total)}));
    }
    case GcTask::testCross: {
        if (test.subject.id != u"cattle")
            return hint(gcText(s("«Шинжилгээ» — Үхэр.")));
        if (!test.partnerRecessive)
            return hint(gcText(s("Эвэртэй (mm) үнээ сонго.")));
        if (test.result && test.result->verdict == GcVerdict::correct)
            return solved(gcTextArgs(s("{0} тугалын {1} нь эвэртэй — бух {2}. Шинжилгээний "
                                   "эрлийзжүүлгийг нуугдмал гомозиготтой (mm) хийдэг."),
                                 {num(test.total()), num(test.recessive),
                                  test.hidden().notation(test.subject.gene)}));
        if (test.total() > 0)
            return hint(gcTextArgs(s("Одоо {0} тугал: {1} мухар, {2} эвэртэй."),
                               {num(test.total()), num(test.dominant), num(test.recessive)}));
        return hint(gcText(s("Тугал гаргаад, дараа нь MM уу, Mm уу гэж дүгнэ.")));
    }
    case GcTask::xFather: {
        if (gene != u"human-colour-vision" || !is(cross, "XBXB", "XbY"))
            return hint(gcText(s("Хүн, өнгө ялгах — эх XBXB, эцэг XbY.")));
        const int sons = brood.countSex(GcSex::male);
        const int daughters = brood.countSex(GcSex::female);
        if (brood.total >= 20 && sons >= 5 && daughters >= 5)
            return solved(gcTextArgs(s("{0} хүүгийн нэг нь ч гажиггүй — эцэг хүүдээ Y өгдөг. {1} охин "
                                   "бүгд тээгч (XBXb)."),
                                 {num(sons), num(daughters)}));
        return hint(
            gcTextArgs(s("{0} хүү, {1} охин — 20 хүүхэд хүртэл гарга."), {num(sons), num(daughters)}));
    }
    case GcTask::abo: {
        if (gene != u"human-abo")
            return hint(gcText(s("Хүн, цусны бүлэг.")));
        if (gcPhenotype(cross.gene(), cross.mom()) != u"A бүлэг" ||
            gcPhenotype(cross.gene(), cross.dad()) != u"B бүлэг")
            return hint(gcText(s("Эхийг A бүлэг, эцгийг B бүлэг болго.")));
        const QString mom = cross.mom().notation(cross.gene());
        const QString dad = cross.dad().notation(cross.gene());
        const GcClass o = plain("O бүлэг");
        if (cross.expected(o) == 0)
            return hint(gcTextArgs(s("{0} × {1} хосоос O гарахгүй — генотипийг өөрчил."), {mom, dad}));
        if (brood.count(o) >= 1)
            return solved(gcTextArgs(s("A ба B бүлэгтэй эцэг эхээс O бүлгийн хүүхэд гарлаа: эх {0}, "
                                   "эцэг {1} — хоёулаа i аллельтай."),
                                 {mom, dad}));
        return hint(gcText(s("O бүлгийн хүүхэд гартал хүүхэд гарга.")));
    }
    case GcTask::pink: {
        if (gene != u"mirabilis" || !is(cross, "CRCW", "CRCW"))
            return hint(gcText(s("Мирабилис — эх, эцэг хоёуланг CRCW (ягаан) болго.")));
        if (brood.total >= 100)
            return solved(gcTextArgs(s("{0} улаан, {1} ягаан, {2} цагаан ≈ 1 : 2 : 1. Ягаан × ягаан "
                                   "гурван өнгө өгнө — аллель холилдоогүй."),
                                 {num(brood.count(plain("улаан"))), num(brood.count(plain("ягаан"))),
                                  num(brood.count(plain("цагаан")))}));
        return hint(gcTextArgs(s("Одоо {0} ургамал — 100 хүртэл гарга."), {num(brood.total)}));
    }
    }
    return {};
}

QString gcCrossHint(const GcBrood& brood, const QString& offspringWord)
{
    if (brood.total == 0)
        return gcTextArgs(s("Эцэг эхийн генотипийг сонгоод «+1» дар — {0} бүр санамсаргүй гамет нийлж "
                        "гарна."),
                      {gcText(offspringWord)});
    if (brood.total < 40)
        return gcText(s("Цөөн тоонд харьцаа их зөрнө. Олон гаргаад хүлээгдэх хувьтай харьцуул."));
    if (brood.cross.gene().xLinked())
        return gcText(s("Хүйс бүрийг тусад нь хар: эцэг охиндоо X, хүүдээ Y өгнө."));
    return gcTextArgs(s("Олон {0} тоолох тусам ажигласан хувь хүлээгдэх хувьд ойртоно (зөрүү {1})."),
                  {gcText(offspringWord), gcPct(brood.maxDeviation())});
}

// ---- Lesson start ----

GcStart gcStartForSlug(const QString& slug)
{
    const QString low = slug.toLower();
    const auto has = [&low](const char* word) { return low.contains(QLatin1String(word)); };
    const auto cross = [](const char* gene, const char* mom, const char* dad) {
        return GcStart{GcMode::cross, QString::fromLatin1(gene), QString::fromLatin1(mom),
                       QString::fromLatin1(dad)};
    };
    if (has("shinjilgee")) {
        GcStart start{GcMode::test, QStringLiteral("cattle-polled"), QStringLiteral("Mm"),
                      QStringLiteral("Mm")};
        start.subject = has("adu")      ? QStringLiteral("horse")
                        : has("vandui") ? QStringLiteral("pea")
                                        : QStringLiteral("cattle");
        return start;
    }
    if (has("tsus"))
        return cross("human-abo", "IAi", "IBi");
    if (has("ongo"))
        return cross("human-colour-vision", "XBXb", "XBY");
    if (has("yalaa"))
        return cross("fly-eye", "XRXR", "XrY");
    if (has("mirabilis"))
        return cross("mirabilis", "CRCW", "CRCW");
    if (has("tuulai"))
        return cross("rabbit", "Cc", "chc");
    if (has("albinizm"))
        return cross("human-albinism", "Aa", "Aa");
    return cross("pea-color", "Yy", "Yy");
}

bool gcCompactFor(double width)
{
    return std::isfinite(width) && width < 792;
}

}  // namespace zirvel
