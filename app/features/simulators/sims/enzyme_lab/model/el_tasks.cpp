#include "app/features/simulators/sims/enzyme_lab/model/el_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel {

namespace {

ElCheck hint(const QString& text)
{
    return {false, text, {}};
}

ElCheck solved(const QString& text)
{
    return {true, {}, text};
}

QString key3(double x)
{
    return QString::number(x, 'f', 3);
}

// The result with the highest rate, the first of equal ones.
const ElResult* peakOf(const std::vector<ElResult>& group)
{
    const ElResult* best = nullptr;
    for (const ElResult& r : group)
        if (!best || r.rate > best->rate)
            best = &r;
    return best;
}

bool hasBelowAndAbove(const std::vector<ElResult>& group, ElVar var, double peak)
{
    const auto below = std::any_of(group.begin(), group.end(),
                                   [&](const ElResult& r) { return r.cond.value(var) < peak; });
    const auto above = std::any_of(group.begin(), group.end(),
                                   [&](const ElResult& r) { return r.cond.value(var) > peak; });
    return below && above;
}

bool amylase(const ElResult& r)
{
    return r.cond.enzyme == ElEnzyme::amylase;
}

bool near37(const ElResult& r)
{
    return r.cond.temp >= 35 && r.cond.temp <= 40;
}

ElCheck checkFairTemp(const std::vector<ElResult>& results)
{
    std::vector<const ElResult*> amylaseResults;
    for (const ElResult& r : results)
        if (amylase(r))
            amylaseResults.push_back(&r);
    if (amylaseResults.empty())
        return hint(bioText(QStringLiteral("Амилазыг сонгоод «Туршилт эхлүүлэх»-ийг дараарай.")));
    const auto group = elFairGroup(results, ElEnzyme::amylase, ElVar::temp);
    const ElResult* peak = peakOf(group);
    const double p = peak ? peak->cond.temp : 0;
    if (group.size() >= 4 && hasBelowAndAbove(group, ElVar::temp, p) && p >= 33 && p <= 42)
        return solved(bioTextArgs(
            QStringLiteral("Шударга туршилт! Хамгийн их хурд {0}-д — {1} температур 37 °C орчим."),
            {elNum(0, p) + QStringLiteral(" °C"), bioText(QStringLiteral("оптимум"))}));
    if (amylaseResults.size() >= 2) {
        const QStringList d = elDiffs(amylaseResults[amylaseResults.size() - 2]->cond,
                                      amylaseResults.back()->cond, {ElVar::temp});
        if (!d.isEmpty())
            return hint(bioTextArgs(
                QStringLiteral("Шударга биш: {0} өөрчлөгдсөн. Зөвхөн температурыг өөрчлөөрэй."),
                {d.join(QStringLiteral(", "))}));
    }
    if (group.size() >= 4)
        return hint(bioText(QStringLiteral(
            "Оргилын хоёр талд хэмжээрэй: 30–45 °C-ийн хооронд нэмж хэмжээрэй.")));
    return hint(bioTextCount(QStringLiteral("{0} температурт хэмжсэн — 4 хүрээрэй."),
                             qint64(group.size()), {QString::number(group.size())}));
}

ElCheck checkColdReversible(const std::vector<ElResult>& results)
{
    if (std::none_of(results.begin(), results.end(),
                     [](const ElResult& r) { return amylase(r) && r.cond.temp <= 5; }))
        return hint(bioText(
            QStringLiteral("Температурыг 0–5 °C болгоод хэмжээрэй — хурд ямар байна?")));
    const ElResult* last = nullptr;
    for (const ElResult& r : results)
        if (amylase(r) && r.cond.pretreat == ElPretreat::chilled && near37(r))
            last = &r;
    if (!last)
        return hint(bioText(QStringLiteral("«Хөргөсөн»-ийг сонгоод 37 °C-д хэмжээрэй.")));
    ElCond fresh = last->cond;
    fresh.pretreat = ElPretreat::fresh;
    // A dead enzyme (rate 0) never "works again": 0 ≥ 0.9 × 0 would pass it.
    if (last->rate > 0 && last->rate >= 0.9 * elInitialRate(fresh))
        return solved(bioText(QStringLiteral(
            "Хүйтэнд энзим удааширсан ч эвдрээгүй — дулаацахад дахин ажиллалаа.")));
    return hint(bioText(QStringLiteral("pH, концентрацийг шинэ энзимийнхтэй ижил байлгаарай.")));
}

ElCheck checkHeatIrreversible(const std::vector<ElResult>& results)
{
    if (std::none_of(results.begin(), results.end(), [](const ElResult& r) {
            return amylase(r) && r.cond.pretreat == ElPretreat::fresh && near37(r) && r.rate > 0.5;
        }))
        return hint(bioText(QStringLiteral("Эхлээд шинэ амилазыг 37 °C-д хэмжээрэй.")));
    if (std::any_of(results.begin(), results.end(), [](const ElResult& r) {
            return amylase(r) && r.cond.pretreat == ElPretreat::boiled && near37(r);
        }))
        return solved(bioText(
            QStringLiteral("Буцалгасан энзим хөргөсөн ч ажиллахгүй — денатурац буцдаггүй.")));
    return hint(bioText(QStringLiteral("«Буцалгасан»-ыг сонгоод 37 °C-д хэмжээрэй.")));
}

ElCheck checkPhOptima(const std::vector<ElResult>& results)
{
    const struct {
        ElEnzyme enzyme;
        double low, high;
    } judged[] = {{ElEnzyme::pepsin, 1.5, 2.5}, {ElEnzyme::trypsin, 7.5, 8.5}};
    for (const auto& j : judged) {
        const QString name = bioText(elInfo(j.enzyme).name);
        const auto group = elFairGroup(results, j.enzyme, ElVar::ph);
        if (group.size() < 3)
            return hint(bioTextArgs(QStringLiteral("{0}: {1} pH-д хэмжсэн — 3 хүрээрэй."),
                                    {name, QString::number(group.size())}));
        const double p = peakOf(group)->cond.ph;
        if (p < j.low || p > j.high || !hasBelowAndAbove(group, ElVar::ph, p))
            return hint(bioTextArgs(QStringLiteral("{0}: оргилын хоёр талд хэмжээрэй."), {name}));
    }
    return solved(bioText(QStringLiteral(
        "Пепсин pH 2-т (ходоод), трипсин pH 8-д (нарийн гэдэс) хамгийн идэвхтэй.")));
}

ElCheck checkSaturation(const std::vector<ElResult>& results)
{
    const auto group =
        elFairGroup(results, ElEnzyme::amylase, ElVar::substrate, [](const ElCond& c) {
            return c.pretreat == ElPretreat::fresh && c.inhibitor == ElInhibitor::none;
        });
    const bool low = std::any_of(group.begin(), group.end(), [](const ElResult& r) {
        return r.cond.substrate > 0 && r.cond.substrate <= kElLowSubstrate;
    });
    const bool high = std::any_of(group.begin(), group.end(),
                                  [](const ElResult& r) { return r.cond.substrate >= kElHighSubstrate; });
    if (group.size() >= 4 && low && high) {
        if (group.back().rate >= 0.5)
            return solved(bioText(QStringLiteral(
                "Хурд эхлээд өсөөд дараа нь тогтлоо — бүх идэвхтэй төв ажилтай, энзим ханасан.")));
        return hint(
            bioText(QStringLiteral("Энзим ажиллахгүй байна — температур, pH-ийг шалгаарай.")));
    }
    return hint(bioTextCount(
        QStringLiteral(
            "{0} концентрацид хэмжсэн. Бага (≤ {1}%) ба их (≥ {2}%) концентраци хэрэгтэй."),
        qint64(group.size()),
        {QString::number(group.size()), bioNum(kElLowSubstrate, 1), bioNum(kElHighSubstrate, 0)}));
}

}  // namespace

QString elOptWordCap()
{
    return bioText(QStringLiteral("Оптимум"));
}

QString elTaskText(ElTask task)
{
    switch (task) {
    case ElTask::fairTemp:
        return bioTextArgs(QStringLiteral("Амилазын хурдыг 4 өөр температурт хэмжээрэй: зөвхөн "
                                          "температурыг өөрчилж, бусдыг ижил байлгаарай. {0} "
                                          "температурыг олоорой."),
                           {elOptWordCap()});
    case ElTask::coldReversible:
        return bioText(QStringLiteral("Амилазыг 0–5 °C-д хэмжээрэй. Дараа нь «Хөргөсөн» "
                                      "энзимийг 37 °C-д хэмжээрэй — ажиллах уу?"));
    case ElTask::heatIrreversible:
        return bioText(QStringLiteral("Шинэ ба «Буцалгасан» амилазыг 37 °C-д хэмжиж "
                                      "харьцуулаарай. Хөргөсөн ч ажиллах уу?"));
    case ElTask::phOptima:
        return bioTextArgs(QStringLiteral("Пепсин ба трипсиныг 3 ба түүнээс олон pH-д хэмжиж, тус "
                                          "бүрийн {0} pH-ийг олоорой."),
                           {bioText(QStringLiteral("оптимум"))});
    case ElTask::saturation:
        return bioTextArgs(QStringLiteral("Амилазын хурдыг субстратын 4 өөр концентрацид хэмжээрэй "
                                          "({0}% ба түүнээс бага, {1}% ба түүнээс их). Хурд үргэлж "
                                          "өсөх үү?"),
                           {bioNum(kElLowSubstrate, 1), bioNum(kElHighSubstrate, 0)});
    }
    return {};
}

std::vector<ElResult> elFairGroup(const std::vector<ElResult>& results, ElEnzyme enzyme,
                                  ElVar var, const std::function<bool(const ElCond&)>& where)
{
    std::vector<const ElResult*> candidates;
    for (const ElResult& r : results)
        if (r.cond.enzyme == enzyme && (!where || where(r.cond)))
            candidates.push_back(&r);
    std::vector<ElResult> best;
    for (const ElResult* ref : candidates) {
        std::vector<ElResult> group;
        for (const ElResult* c : candidates) {
            if (!elDiffs(c->cond, ref->cond, {var}).isEmpty())
                continue;
            const QString x = key3(c->cond.value(var));
            auto same = std::find_if(group.begin(), group.end(), [&](const ElResult& g) {
                return key3(g.cond.value(var)) == x;
            });
            if (same != group.end())
                *same = *c;
            else
                group.push_back(*c);
        }
        if (group.size() > best.size())
            best = std::move(group);
    }
    std::stable_sort(best.begin(), best.end(), [&](const ElResult& a, const ElResult& b) {
        return a.cond.value(var) < b.cond.value(var);
    });
    return best;
}

ElCheck elCheckTask(ElTask task, const ElLab& lab)
{
    const auto& results = lab.results();
    switch (task) {
    case ElTask::fairTemp: return checkFairTemp(results);
    case ElTask::coldReversible: return checkColdReversible(results);
    case ElTask::heatIrreversible: return checkHeatIrreversible(results);
    case ElTask::phOptima: return checkPhOptima(results);
    case ElTask::saturation: return checkSaturation(results);
    }
    return {};
}

}  // namespace zirvel
