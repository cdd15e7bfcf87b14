#include "app/features/simulators/sims/chromosome_lab/model/cl_lab.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QString n2(int v)
{
    return QString::number(v);
}

QString t(const char* source)
{
    return clText(QString::fromUtf8(source));
}

QString ta(const char* source, const QStringList& args)
{
    return clTextArgs(QString::fromUtf8(source), args);
}

QString taCount(const char* source, qint64 n, const QStringList& args)
{
    return clTextCount(QString::fromUtf8(source), n, args);
}

bool whole(double x, double eps)
{
    return std::abs(x - std::round(x)) < eps;
}

QString chromosomeCounts(const std::vector<ClCell>& cells, const QString& joint)
{
    QStringList parts;
    for (const ClCell& c : cells)
        parts << n2(int(c.chromosomes.size()));
    return parts.join(joint);
}

}  // namespace

int clDistinctCells(const std::vector<ClCell>& cells)
{
    QSet<QString> keys;
    for (const ClCell& c : cells)
        keys.insert(c.key());
    return int(keys.size());
}

bool clHasRecombinant(const std::vector<ClCell>& cells)
{
    for (const ClCell& cell : cells)
        for (const ClChromosome& ch : cell.chromosomes)
            for (const ClChromatid& c : ch.chromatids)
                if (c.recombinant())
                    return true;
    return false;
}

bool clDaughtersIdentical(const ClRun& run)
{
    if (run.snapshots.empty() || run.snapshots.front().cells.empty())
        return true;
    const QString mother = run.snapshots.front().cells.front().key();
    const auto& last = run.snapshots.back().cells;
    return std::all_of(last.begin(), last.end(),
                       [&](const ClCell& c) { return c.key() == mother; });
}

std::vector<ClCount> clCounts(const ClSnapshot& snapshot, int pairs)
{
    std::vector<ClCount> out;
    for (const ClCell& c : snapshot.cells)
        out.push_back({int(c.chromosomes.size()), c.chromatidCount(), c.dnaC(pairs)});
    return out;
}

QString clFormatC(double x)
{
    if (whole(x, 1e-6))
        return n2(int(std::round(x))) + QLatin1Char('c');
    return QStringLiteral("\u2248") + bioNum(x, 2) + QLatin1Char('c');
}

QString clDnaText(const std::vector<ClCount>& counts)
{
    if (counts.empty())
        return {};
    const double first = counts.front().c;
    if (std::all_of(counts.begin(), counts.end(),
                    [&](const ClCount& k) { return std::abs(k.c - first) < 1e-9; }))
        return clFormatC(first);
    QStringList parts;
    for (const ClCount& k : counts) {
        const QString text = (whole(k.c, 1e-6) ? n2(int(std::round(k.c))) : bioNum(k.c, 1))
                             + QLatin1Char('c');
        if (!parts.contains(text))
            parts << text;
    }
    return parts.join(QStringLiteral(" / "));
}

QString clCellList(const QStringList& values)
{
    if (values.isEmpty())
        return {};
    if (std::all_of(values.begin(), values.end(), [&](const QString& v) { return v == values[0]; }))
        return values[0];
    return values.join(QStringLiteral("\u00B7"));
}

int clPowValue(int n)
{
    return 1 << std::clamp(n, 0, 30);
}

QString clPow(int n)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    const int d = ((n % 10) + 10) % 10;
    return QStringLiteral("2") + QChar(digits[d]) + QStringLiteral(" = ") + n2(clPowValue(n));
}

QString clModeLabel(ClMode mode)
{
    switch (mode) {
    case ClMode::mitosis:
        return t("Митоз");
    case ClMode::meiosis:
        return t("Мейоз");
    case ClMode::compare:
        break;
    }
    return t("Харьцуулах");
}

QString clStageName(ClStage stage)
{
    using S = ClStage;
    switch (stage) {
    case S::g1:
        return t("Интерфаз (G1)");
    case S::g2:
        return t("Интерфаз (G2)");
    case S::prophase:
        return t("Профаз");
    case S::metaphase:
        return t("Метафаз");
    case S::anaphase:
        return t("Анафаз");
    case S::telophase:
        return t("Телофаз");
    case S::cytokinesis:
        return t("Цитокинез");
    case S::prophase1:
        return t("Профаз I");
    case S::metaphase1:
        return t("Метафаз I");
    case S::anaphase1:
        return t("Анафаз I");
    case S::telophase1:
        return t("Телофаз I");
    case S::prophase2:
        return t("Профаз II");
    case S::metaphase2:
        return t("Метафаз II");
    case S::anaphase2:
        return t("Анафаз II");
    case S::telophase2:
        break;
    }
    return t("Телофаз II");
}

QString clStagePart(ClStage stage)
{
    using S = ClStage;
    switch (stage) {
    case S::prophase1:
    case S::metaphase1:
    case S::anaphase1:
    case S::telophase1:
        return t("Мейоз I");
    case S::prophase2:
    case S::metaphase2:
    case S::anaphase2:
    case S::telophase2:
        return t("Мейоз II");
    default:
        return {};
    }
}

QString clStageCaption(const ClRun& run, int index)
{
    const auto& stages = run.stages();
    const ClStage stage = stages[std::size_t(std::clamp(index, 0, int(stages.size()) - 1))];
    const std::vector<ClCell>& cells = run.at(index).cells;
    const ClConfig& c = run.config;
    const int n = c.pairs;
    const QString nd = n2(c.ndPair + 1);
    using S = ClStage;
    switch (stage) {
    case S::g1:
        if (c.process == ClProcess::mitosis)
            return t("Эс өсөж томорно. Хромосом бүр нэг хроматидтай, сул задарсан нимгэн утас.");
        return t("Мейозын өмнө: хос бүрийн нэг нь эцгийн (цэнхэр), нөгөө нь эхийн (улаан) "
                 "хромосом.");
    case S::g2:
        return t("S шатанд ДНХ хоёрчлогдож, хромосом бүр центромерээр холбоотой ижил хоёр "
                 "хроматидтай болов.");
    case S::prophase:
        return t("Хромосомууд эрчлэгдэн нягтарч богиносож, бүдүүрнэ. Бөөмийн бүрхүүл задарч, "
                 "ээрүүлийн утаслаг үүснэ.");
    case S::metaphase:
        return t("Хромосомууд эсийн голд (төв хавтгайд) нэг эгнээнд эгнэж, центромероороо "
                 "ээрүүлийн утаслагт бэхлэгдэнэ.");
    case S::anaphase:
        return t("Хромосом бүрийн хоёр хроматид салж эсрэг туйл руу явна. Салсан хроматид бүр "
                 "бие даасан хромосом болно.");
    case S::telophase: {
        const qint64 halfCount = cells.empty() ? 0 : qint64(cells.front().chromosomes.size()) / 2;
        const QString half = n2(int(halfCount));
        return taCount("Туйлд хүрсэн хромосомуудыг бөөмийн шинэ бүрхүүл бүрхэж, хоёр бөөм үүснэ: "
                       "{0} + {1} хромосом.",
                       halfCount, {half, half});
    }
    case S::cytokinesis:
        return ta("Цитоплазм хуваагдаж хоёр төл эс үүснэ. Төл эс бүр эх эстэй ижил: 2n = {0}.",
                  {n2(2 * n)});
    case S::prophase1:
        if (c.crossovers.empty())
            return t("Гомолог хромосомууд наалдаж бивалент болно (2 хромосом, 4 хроматид). Хос "
                     "дээр дарж кроссинговерын цэг тавь.");
        return t("Гомолог хромосомууд наалдаж бивалент болно. Кроссинговер: эгч дүү бус "
                 "хроматидууд цэгээс цааш хэсгээ солилцов.");
    case S::metaphase1:
        return t("Бивалентууд хосоороо голд эгнэнэ. Хос бүрийн чиглэл санамсаргүй — бие даасан "
                 "хуваарилалт.");
    case S::anaphase1:
        if (c.nondisjunction == ClNondisjunction::meiosis1)
            return ta("Гомолог хромосомууд салж туйл руу явна — харин хос {0} салахгүй, нэг туйл "
                      "руу хамт явж байна.",
                      {nd});
        return t("Гомолог хромосомууд салж эсрэг туйл руу явна; эгч дүү хроматидууд холбоотой "
                 "хэвээр.");
    case S::telophase1:
        if (c.nondisjunction == ClNondisjunction::meiosis1)
            return ta("Хоёр эс үүснэ: {0} хромосомтой. Хромосом бүр хоёр хроматидтай.",
                      {chromosomeCounts(cells, t(" ба "))});
        return taCount("Хоёр эс үүснэ, эс бүрт n = {0} хромосом (хоёр хроматидтай). Хромосомын тоо "
                       "энд хоёр дахин цөөрөв.",
                       n, {n2(n)});
    case S::prophase2:
        return t("ДНХ хоёрчлогдохгүйгээр шинэ ээрүүл үүснэ.");
    case S::metaphase2:
        return t("Хромосомууд дангаараа (хосоор биш) голд эгнэнэ.");
    case S::anaphase2:
        if (c.nondisjunction == ClNondisjunction::meiosis2)
            return ta("Эгч дүү хроматидууд салж туйл руу явна — харин дээд эсийн хос {0}-ийн "
                      "хроматидууд салсангүй.",
                      {nd});
        return t("Эгч дүү хроматидууд салж эсрэг туйл руу явна.");
    case S::telophase2:
        break;
    }
    if (c.nondisjunction != ClNondisjunction::none)
        return ta("Дөрвөн эс: {0} хромосомтой — {1} ба {2} гамет гарлаа.",
                  {chromosomeCounts(cells, QStringLiteral(", ")),
                   taCount("n + 1 = {0} хромосомтой", n + 1, {n2(n + 1)}),
                   taCount("n − 1 = {0} хромосомтой", n - 1, {n2(n - 1)})});
    if (clDistinctCells(cells) == 4)
        return ta("Дөрвөн гаплоид эс (n = {0}), хромосом бүр нэг хроматидтай. Дөрвүүлээ "
                  "ялгаатай.",
                  {n2(n)});
    return ta("Дөрвөн гаплоид эс (n = {0}), хромосом бүр нэг хроматидтай. Кроссинговергүй тул "
              "хос хосоороо ижил.",
              {n2(n)});
}

QString clInteractionHint(ClMode mode, int stageIndex)
{
    if (mode == ClMode::mitosis && stageIndex == 2)
        return t("Хромосомыг тасархай шугам руу чир");
    if (mode == ClMode::mitosis && stageIndex == 3)
        return t("Хроматидыг туйл руу чир");
    if (mode == ClMode::meiosis && stageIndex == 2)
        return t("Хос дээр дарж кроссинговерын цэг тавь");
    if (mode == ClMode::meiosis && stageIndex == 3)
        return t("Хос дээр дарж чиглэлийг соль");
    return {};
}

ClRun clCompareMeiosis(int pairs, bool crossover)
{
    ClConfigOptions o;
    o.process = ClProcess::meiosis;
    if (crossover)
        o.crossovers = {{0, clDefaultCrossover(0)}};
    return clRun(ClConfig(pairs, o));
}

QString clCompareSummary(const ClRun& run, int index)
{
    const ClSnapshot& s = run.at(index);
    const int cells = int(s.cells.size());
    const int chromosomes = s.cells.empty() ? 0 : int(s.cells.front().chromosomes.size());
    QString verdict;
    if (std::clamp(index, 0, int(run.snapshots.size()) - 1) == int(run.snapshots.size()) - 1) {
        if (run.config.process == ClProcess::mitosis) {
            const bool same = cells > 1 ? clDaughtersIdentical(run) : clDistinctCells(s.cells) <= 1;
            verdict = same ? t(" · ижил") : t(" · ялгаатай");
        } else {
            verdict = clDistinctCells(s.cells) == cells ? t(" · бүгд ялгаатай")
                                                        : t(" · хос хосоороо ижил");
        }
    }
    return clTextCount(QString::fromUtf8("{0} эс"), cells) + QStringLiteral(" · ") +
           clTextCount(QString::fromUtf8("{0} хромосом"), chromosomes) + verdict;
}

std::vector<ClCompareRow> clCompareRows(const ClRun& mit, const ClRun& mei)
{
    const int n = mit.config.pairs;
    const auto& daughters = mit.snapshots.back().cells;
    const auto& gametes = mei.snapshots.back().cells;
    const auto first = [](const std::vector<ClCell>& cells) {
        return n2(cells.empty() ? 0 : int(cells.front().chromosomes.size()));
    };
    const bool allDifferent = clDistinctCells(gametes) == int(gametes.size());
    return {
        {t("Хуваагдлын тоо"), QStringLiteral("1"), QStringLiteral("2")},
        {t("Үүсэх эсийн тоо"), n2(int(daughters.size())), n2(int(gametes.size()))},
        {t("Хромосомын тоо"), ta("хадгалагдана ({0} → {1})", {n2(2 * n), first(daughters)}),
         ta("хоёр дахин цөөрнө ({0} → {1})", {n2(2 * n), first(gametes)})},
        {t("Гомолог хос нийлэх"), t("үгүй"), t("бий")},
        {t("Төл эсүүд"), clDaughtersIdentical(mit) ? t("ижил") : t("ялгаатай"),
         allDifferent ? t("ялгаатай") : t("хос хосоороо ижил")},
        {t("Хүний хувьд"), QStringLiteral("46 → 46"), QStringLiteral("46 → 23")},
    };
}

ClStart clStartForSlug(const QString& slug)
{
    struct Ending {
        const char* suffix;
        ClStart start;
    };
    using N = ClNondisjunction;
    static const Ending endings[] = {
        {"-hartsuulah", {ClMode::compare, 2, 0, N::none, false}},
        {"-krossingover", {ClMode::meiosis, 2, 2, N::none, false}},
        {"-salahgui", {ClMode::meiosis, 2, 0, N::meiosis1, false}},
        {"-allel", {ClMode::meiosis, 2, 0, N::none, true}},
        {"-meioz-6", {ClMode::meiosis, 3, 0, N::none, false}},
        {"-meioz", {ClMode::meiosis, 2, 0, N::none, false}},
        {"-mitoz-8", {ClMode::mitosis, 4, 0, N::none, false}},
    };
    const QString s = slug.toLower();
    for (const Ending& e : endings)
        if (s.endsWith(QLatin1String(e.suffix)))
            return e.start;
    return {};
}

ClTaskStart clTaskStart(ClTask task)
{
    switch (task) {
    case ClTask::mitosisKeeps:
        return {ClMode::mitosis, 2};
    case ClTask::meiosisHalves:
        return {ClMode::meiosis, 3};
    default:
        return {ClMode::meiosis, 2};
    }
}

QString clTaskText(ClTask task)
{
    switch (task) {
    case ClTask::mitosisKeeps:
        return t("Митоз: хромосомуудыг төв хавтгай руу чирж, хроматидуудыг туйл руу тат. Төл эс "
                 "хэдэн хромосомтой вэ?");
    case ClTask::meiosisHalves:
        return t("Мейоз (2n = 6): телофаз II хүртэл явж, хромосомын тоо аль үе шатанд цөөрөхийг "
                 "ажигла.");
    case ClTask::assortment:
        return t("Метафаз I-д хосын чиглэлийг сольж мейозыг дахин дахин гүйлгэ. Хэдэн янзын гамет "
                 "гарах вэ?");
    case ClTask::crossingOver:
        return t("Профаз I-д хос дээр дарж кроссинговерын цэг тавиад телофаз II хүртэл яв. "
                 "Гаметууд ижил үү?");
    case ClTask::nondisjunction:
        break;
    }
    return t("Салахгүй байх: «Мейоз I» сонгоод телофаз II хүртэл яв. Гамет хэдэн хромосомтой "
             "болов?");
}

ClStage ClTaskState::current() const
{
    const auto& stages = run.stages();
    return stages[std::size_t(std::clamp(stage, 0, int(stages.size()) - 1))];
}

ClCheck clCheckTask(ClTask task, const ClTaskState& s)
{
    const auto hint = [](QString h) { return ClCheck{false, std::move(h), {}}; };
    const auto done = [](QString w) { return ClCheck{true, {}, std::move(w)}; };
    const ClConfig& c = s.run.config;
    const int n = c.pairs;
    const bool meiosis = s.mode == ClMode::meiosis;
    const bool plain = meiosis && c.nondisjunction == ClNondisjunction::none;
    const ClStage at = s.current();
    const std::vector<ClCell>& last = s.run.snapshots.back().cells;
    switch (task) {
    case ClTask::mitosisKeeps:
        if (s.mode != ClMode::mitosis)
            return hint(t("«Митоз» горимд гүйцэтгэнэ."));
        if (at == ClStage::cytokinesis && s.userAligned && s.userPulled)
            return done(taCount("Зөв! Хоёр төл эс тус бүр {0} хромосомтой — эх эстэй ижил. Митоз "
                                "хромосомын тоог хадгална.",
                                last.empty() ? 0 : qint64(last.front().chromosomes.size()),
                                {n2(last.empty() ? 0 : int(last.front().chromosomes.size()))}));
        if (at == ClStage::cytokinesis)
            return hint(t("Эхнээс нь (↺) эхлүүлж, хромосомуудыг өөрөө чирээрэй."));
        if (!s.userAligned)
            return hint(t("Профазад хромосом бүрийг тасархай шугам руу чир."));
        if (!s.userPulled)
            return hint(t("Метафазад хроматидыг туйл руу чирж анафазыг эхлүүл."));
        return hint(t("Цитокинез хүртэл «Дараах» дар."));
    case ClTask::meiosisHalves:
        if (plain && n == 3 && at == ClStage::telophase2)
            return done(t("Зөв! Тоо телофаз I-д 6 → 3 болов (гомолог хромосомууд салахад). "
                          "Мейоз II-т хроматидууд л салдаг: дөрвөн эс тус бүр n = 3, ДНХ 1c."));
        if (plain && n == 3)
            return hint(t("Тоолуурыг ажиглаад телофаз II хүртэл яв."));
        return hint(t("«Мейоз», 2n = 6, салахгүй байх — «Үгүй»."));
    case ClTask::assortment:
        if (plain && s.combos.size() >= clPowValue(n)) {
            const QString pow = clPow(n);
            return done(ta("Зөв! {0} → {1}. Хүний 23 хосоос 2²³ ≈ {2} сая янз.",
                           {taCount("{0} хос", n, {n2(n)}),
                            taCount("2{1} = {0} янзын гамет", clPowValue(n),
                                    {n2(clPowValue(n)), pow.mid(1, 1)}),
                            bioNum(std::ldexp(1.0, 23) / 1e6, 1)}));
        }
        if (plain)
            return hint(ta("Олсон хослол: {0} / {1}. Чиглэлийг сольж дахин гүйлгэ.",
                           {n2(int(s.combos.size())), n2(clPowValue(n))}));
        return hint(t("«Мейоз», салахгүй байх — «Үгүй»."));
    case ClTask::crossingOver:
        if (!plain)
            return hint(t("«Мейоз», салахгүй байх — «Үгүй»."));
        if (c.crossovers.empty())
            return hint(t("Профаз I-д хос дээр дарж цэг тавь."));
        if (at == ClStage::telophase2 && clHasRecombinant(last))
            return done(taCount("Зөв! Хоёр өнгөтэй хроматид үүсэж, {0} гамет бүгд ялгаатай. Шинэ ген "
                                "үүсээгүй — байгаа хэсгүүд л шинээр хослов.",
                                clDistinctCells(last), {n2(clDistinctCells(last))}));
        if (at == ClStage::telophase2)
            return hint(t("Цэгээ өөр газар тавиад дахин оролд."));
        return hint(t("Телофаз II хүртэл яв."));
    case ClTask::nondisjunction:
        break;
    }
    if (meiosis && c.nondisjunction == ClNondisjunction::meiosis1) {
        if (at == ClStage::telophase2)
            return done(QStringList{
                taCount("Зөв! Хоёр гамет n + 1 = {0} хромосомтой.", n + 1, {n2(n + 1)}),
                taCount("Нөгөө хоёр нь n − 1 = {0} хромосомтой.", n - 1, {n2(n - 1)}),
                taCount("n + 1 гамет хэвийн гаметтай нийлбэл зигот 2n + 1 = {0} (хүнд 47) "
                        "хромосомтой болно.",
                        2 * n + 1, {n2(2 * n + 1)})}
                            .join(u' '));
        return hint(t("Телофаз II хүртэл яв."));
    }
    return hint(t("«Салахгүй байх» — «Мейоз I» сонго."));
}

}  // namespace zirvel
