#include "app/features/simulators/sims/infection_spread/model/inf_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zirvel::infection {

namespace {

QString n(int v)
{
    return QString::number(v);
}

bool isClassAtZero(const InfConfig& c)
{
    return c.mode == InfMode::classroom && c.vaccinePct == 0;
}

// The records with only their runs from run `since` on, those left empty skipped.
std::vector<InfRecord> fresh(const InfLab& lab, int since, const std::function<bool(const InfConfig&)>& test)
{
    std::vector<InfRecord> out;
    for (const InfRecord& r : lab.records()) {
        if (!test(r.config))
            continue;
        InfRecord copy{r.config, {}};
        for (const InfRun& run : r.runs) {
            if (run.index >= since)
                copy.runs.push_back(run);
        }
        if (!copy.runs.empty())
            out.push_back(std::move(copy));
    }
    return out;
}

bool complete(const InfRecord& r)
{
    return r.runs.size() >= 5;
}

std::vector<InfRecord> completeOnly(std::vector<InfRecord> records)
{
    records.erase(std::remove_if(records.begin(), records.end(), [](const InfRecord& r) { return !complete(r); }),
                  records.end());
    return records;
}

InfCheck met()
{
    return {true, {}};
}

InfCheck hint(const char* text, const QStringList& args = {})
{
    return {false, bioSayArgs(text, args)};
}

InfCheck herdCheck(const InfLab& lab, int r0, int since)
{
    const auto records = completeOnly(fresh(lab, since, [&](const InfConfig& c) {
        return c.mode == InfMode::herd && c.r0 == r0;
    }));
    const double threshold = infThreshold(r0);
    const bool above = std::any_of(records.begin(), records.end(), [&](const InfRecord& r) {
        return r.config.vaccinePct >= threshold && r.meanTotal() <= 4;
    });
    const bool below = std::any_of(records.begin(), records.end(), [&](const InfRecord& r) {
        return r.config.vaccinePct < threshold && r.meanTotal() >= 10;
    });
    if (above && below)
        return met();
    const InfConfig& herd = lab.herdConfig();
    if (herd.r0 != r0)
        return hint("R₀-г {0} болго.", {n(r0)});
    const auto own = fresh(lab, since, [&](const InfConfig& c) { return c == herd; });
    if (own.empty() || !complete(own.front()))
        return hint("Хувь бүрт «5 удаа давтах» дар.");
    const QString pct = n(herd.vaccinePct);
    const double mean = own.front().meanTotal();
    if (mean > 4)
        return hint("{0}%: дундаж нийт {1} — тархалт зогсоогүй.", {pct, infNum(mean)});
    if (below)
        return hint("{0}%: дундаж нийт {1} — тархалт зогслоо.", {pct, infNum(mean)});
    return hint("{0}%: дундаж нийт {1}. Бага хувьд ч давтаж харьцуул.", {pct, infNum(mean)});
}

}  // namespace

QString infNum(double value)
{
    return bioNum(value, 1);
}

QString infLabel(const InfConfig& config)
{
    if (config.mode == InfMode::herd)
        return bioSayArgs("R₀ = {0} · вакцин {1}%", {n(config.r0), n(config.vaccinePct)});
    QString label;
    const int count = config.measureCount();
    if (count == 0) {
        label = bioSay("Хамгаалалтгүй");
    } else if (count == 4) {
        label = bioSay("Дөрвөн арга");
    } else {
        QStringList words;
        if (config.hand)
            words << bioSay("гар угаах");
        if (config.air)
            words << bioSay("салхивчлах");
        if (config.mask)
            words << bioSay("амны хаалт");
        if (config.home)
            words << bioSay("гэртээ");
        label = words.join(QStringLiteral(" + "));
        if (!label.isEmpty())
            label[0] = label[0].toUpper();
    }
    if (config.vaccinePct != 0)
        return bioSayArgs("{0} · вакцин {1}%", {label, n(config.vaccinePct)});
    return label;
}

double infThreshold(int r0)
{
    return r0 > 1 ? (1.0 - 1.0 / r0) * 100 : 0.0;
}

QString infThresholdText(int r0)
{
    return bioSayArgs("Босго: 1 − 1/{0} = {1}%", {n(r0), n(int(std::lround(infThreshold(r0))))});
}

QString infInfo(const InfLab& lab)
{
    const InfOutbreak& o = lab.outbreak();
    const bool herd = o.config().mode == InfMode::herd;
    if (o.day() == 0) {
        return herd ? bioSay("Нэг хүн гаднаас халдвар авчирсан. Вакцинтай хүний хувийг тохируулаад «Эхлүүлэх» дар.")
                    : bioSay("Нэг сурагч гаднаас халдвар авчирсан, одоо нууц үетэй. «Эхлүүлэх» дарж өдөр өдрөөр ажигла.");
    }
    if (o.finished()) {
        const QString result =
            o.totalInfected() > 1
                ? bioSayCount(
                    "Дууслаа: {0} хүн өвдөөд эдгэрлээ, нэг өдөр хамгийн ихдээ {1} хүн өвчтэй байв.",
                    o.totalInfected(), {n(o.totalInfected()), n(o.peak())})
                : bioSay("Халдвар цааш дамжсангүй: эхний өвчтөн л өвдөөд эдгэрлээ.");
        if (!herd)
            return result;
        if (o.babiesInfected() == 0)
            return bioSayArgs("{0} Нярай өвчилсөнгүй.", {result});
        return bioSayArgs("{0} Нярайн {1} нь өвчилсөн.", {result, n(o.babiesInfected())});
    }
    const int today = o.newByDay().back();
    const QString day = today > 0 ? bioSayArgs("Өнөөдөр {0} хүнд халдвар дамжлаа.", {n(today)})
                                  : bioSay("Өнөөдөр шинэ халдвар гарсангүй.");
    const auto blocked = std::count_if(o.links().begin(), o.links().end(), [](const InfLink& l) { return !l.infected; });
    if (blocked > 0)
        return bioSayArgs("{0} Дархлаатай хүн дээр гинж {1} удаа зогслоо (⊣).", {day, n(int(blocked))});
    if (o.latentNow() > 0)
        return bioSayArgs("{0} Нууц үетэй хүн шинжгүй ч бусдад халдааж болно.", {day});
    return day;
}

QString infNote(const InfConfig& config)
{
    if (config.mode == InfMode::herd)
        return bioSayArgs("{0} нярай вакцины наснаас бага. Загварт вакцин бүрэн хамгаална.", {n(4)});
    return bioSay("Аргуудын хувь нөлөө — загварын жишээ.");
}

QString infTaskText(InfTask task)
{
    switch (task) {
    case InfTask::firstOutbreak:
        return bioSay("Нэг сурагч гаднаас халдвар авчирлаа. Вакцин 0%, хамгаалалтгүйгээр эхлүүлээд ажигла.");
    case InfTask::chance:
        return bioSay("Ижил нөхцлөөр дахин хийвэл дүн адил гарах уу? «5 удаа давтах» дарж шалга.");
    case InfTask::measures:
        return bioSay("Нэг аргыг, дараа нь 3–4 аргыг хамт асаагаад тус бүрийг 5 удаа давт. Дунджийг харьцуул.");
    case InfTask::herd4:
        return bioSay("R₀ = 4: вакцинтай хүний хувийг алхам алхмаар нэмээд 5 удаа давт. Тархалт хэдэн хувьд зогсох вэ?");
    case InfTask::herd10:
        return bioSay("R₀ = 10: тархалтыг зогсоо. Бага ба их хувьд 5 удаа давтаад нярай хэдэн удаа өвчилснийг харьцуул.");
    }
    return {};
}

QString infTaskSuccess(InfTask task)
{
    switch (task) {
    case InfTask::firstOutbreak:
        return bioSay("Халдвар хүнээс хүнд дамжиж, олон сурагч өвдөөд эдгэрлээ. Оргил — нэг өдөр хамгийн олон өвчтэй байсан тоо.");
    case InfTask::chance:
        return bioSay("Хэн хэнд халдаах нь санамсаргүй тул удаа бүр өөр гарлаа. Харьцуулахдаа хэд хэдэн давталтын дунджийг ашигла.");
    case InfTask::measures:
        return bioSay("Нэг арга тархалтыг бууруулна, хэд хэдэн арга хамтдаа бүр их бууруулна.");
    case InfTask::herd4:
        return bioSayArgs("Вакцинтай хүн олон бол өвчин үүсгэгч дамжих хүнээ олохгүй. Босго 1 − 1/4 = {0} — хүн амын 75%.", {bioNum(1 - 1.0 / 4, 2)});
    case InfTask::herd10:
        return bioSay("R₀ = 10 өвчинд 90%-иас дээш вакцинтай үед тархалт зогсож, нярай өвчлөх нь эрс цөөрлөө — эргэн тойрны хүмүүс дархлаатай. Энэ бол сүргийн дархлаа.");
    }
    return {};
}

InfCheck infCheckTask(InfTask task, const InfLab& lab, int since)
{
    switch (task) {
    case InfTask::firstOutbreak: {
        const auto plain = fresh(lab, since, [](const InfConfig& c) { return isClassAtZero(c) && c.measureCount() == 0; });
        for (const InfRecord& r : plain) {
            if (std::any_of(r.runs.begin(), r.runs.end(), [](const InfRun& run) { return run.total > 4; }))
                return met();
        }
        const InfConfig& c = lab.classConfig();
        if (c.vaccinePct != 0 || c.measureCount() > 0)
            return hint("Вакциныг 0% болгож, бүх хамгаалалтыг унтраа.");
        if (lab.outbreak().finished())
            return hint("Энэ удаа халдвар цааш дамжсангүй. «Дахин» дар.");
        if (lab.started())
            return hint("Дуустал нь ажигла.");
        return hint("«Эхлүүлэх» дар.");
    }
    case InfTask::chance: {
        const auto records = fresh(lab, since, [](const InfConfig& c) { return c.mode == InfMode::classroom; });
        std::size_t most = 0;
        for (const InfRecord& r : records) {
            if (complete(r) && r.varied())
                return met();
            most = std::max(most, r.runs.size());
        }
        return hint("Энэ нөхцлөөр {0} удаа хийсэн. 5 хүргэ.", {n(int(most))});
    }
    case InfTask::measures: {
        const auto singles = completeOnly(
            fresh(lab, since, [](const InfConfig& c) { return isClassAtZero(c) && c.measureCount() == 1; }));
        const auto multis = completeOnly(
            fresh(lab, since, [](const InfConfig& c) { return isClassAtZero(c) && c.measureCount() >= 3; }));
        for (const InfRecord& s : singles) {
            for (const InfRecord& m : multis) {
                if (m.meanTotal() <= 0.6 * s.meanTotal() && s.meanTotal() - m.meanTotal() >= 3)
                    return met();
            }
        }
        if (lab.classConfig().vaccinePct != 0)
            return hint("Вакциныг 0% болго — зөвхөн аргуудыг харьцуул.");
        if (singles.empty())
            return hint("Ганц аргыг асаагаад «5 удаа давтах» дар.");
        if (multis.empty())
            return hint("Одоо гурав, дөрвөн аргыг хамт асаагаад давт.");
        return hint("Өөр нэг аргатай ба олон аргатай нөхцлийг 5 удаа давтаж харьцуул.");
    }
    case InfTask::herd4:
        return herdCheck(lab, 4, since);
    case InfTask::herd10: {
        const InfCheck base = herdCheck(lab, 10, since);
        if (!base.ok)
            return base;
        const auto records = completeOnly(fresh(lab, since, [](const InfConfig& c) {
            return c.mode == InfMode::herd && c.r0 == 10;
        }));
        for (const InfRecord& h : records) {
            if (!(h.config.vaccinePct > 89 && h.meanTotal() <= 4))
                continue;
            for (const InfRecord& l : records) {
                if (l.config.vaccinePct < 90 && l.meanTotal() >= 10 && l.meanBabies() >= 1
                    && h.meanBabies() <= l.meanBabies() / 2)
                    return met();
            }
        }
        return hint("Нярай хэдэн удаа өвчилснийг бага ба их хувьд харьцуул.");
    }
    }
    return {};
}

}  // namespace zirvel::infection
