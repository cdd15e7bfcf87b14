#include "app/features/simulators/sims/photosynthesis/model/ps_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>
#include <set>

namespace zirvel::photosynthesis {

namespace {

QString mark(bool done)
{
    return done ? QStringLiteral(" ✓") : QString();
}

QString co2()
{
    return bioSay("нүүрсхүчлийн хий");
}

bool nearLamp(const PsConditions& c)
{
    return c.lampOn && c.distance < 8;
}

PsCheck checkLight(const PsTable& table)
{
    const auto& rows = table.rows();
    std::vector<const PsRow*> best;
    for (const PsRow& r : rows) {
        if (!r.conditions.lampOn)
            continue;
        std::vector<const PsRow*> group;
        for (const PsRow& b : rows) {
            if (b.conditions.lampOn && psSameExcept(r.conditions, b.conditions, PsVar::light))
                group.push_back(&b);
        }
        if (group.size() > best.size())
            best = std::move(group);
    }
    std::set<int> distances;
    for (const PsRow* r : best)
        distances.insert(r->conditions.distance);
    const int n = int(distances.size());
    const bool near = !distances.empty() && *distances.begin() < 8;
    const bool far = !distances.empty() && *distances.rbegin() > 14;
    PsCheck c;
    c.ok = n >= 5 && near && far;
    c.progress = bioSayArgs("Зай: {0}/5 · 7 см-ээс ойр{1}, 15 см-ээс хол{2}",
                            {QString::number(std::min(n, 5)), mark(near), mark(far)});
    c.note = bioSayArgs("Гэрэл ихсэхэд эрчим өсөөд тэгширлээ: тэнд гэрэл биш, {0} эсвэл температур хязгаарлана.",
                        {co2()});
    return c;
}

PsCheck checkLimiting(const PsTable& table)
{
    const auto& rows = table.rows();
    for (const PsRow& a : rows) {
        if (!a.conditions.lampOn || a.conditions.distance > 7)
            continue;
        for (const PsRow& b : rows) {
            if (b.conditions.soda <= a.conditions.soda
                || !psSameExcept(a.conditions, b.conditions, PsVar::soda))
                continue;
            if (*b.mean() >= *a.mean() + 4) {
                PsCheck c;
                c.ok = true;
                c.note = bioSayArgs("{0} см-т сода нэмэхэд {1} → {2}: {3} хязгаарлагч байжээ.",
                                    {QString::number(a.conditions.distance), QString::number(*a.mean()),
                                     QString::number(*b.mean()), co2()});
                return c;
            }
        }
    }
    bool near = false;
    for (const PsRow& r : rows)
        near = near || nearLamp(r.conditions);
    PsCheck c;
    c.progress = near ? bioSay("Одоо зөвхөн содоо ихэсгээд дахин тоол")
                      : bioSay("Эхлээд 7 см-ээс ойр зайд тоол");
    return c;
}

bool mild(const PsConditions& c)
{
    const double t = c.waterTemp();
    return t >= 20 && t <= 30;
}

bool hot(const PsConditions& c)
{
    return c.waterTemp() >= 40;
}

PsCheck checkHot(const PsTable& table)
{
    const auto& rows = table.rows();
    for (const PsRow& a : rows) {
        if (!mild(a.conditions))
            continue;
        for (const PsRow& b : rows) {
            if (!hot(b.conditions) || !psSameExcept(a.conditions, b.conditions, PsVar::temp))
                continue;
            if (*b.mean() < *a.mean()) {
                PsCheck c;
                c.ok = true;
                c.note = bioSayArgs("{0} °C-д {1} → {2}: энзим денатурацад орлоо.",
                                    {QString::number(b.conditions.waterTempRounded()),
                                     QString::number(*a.mean()), QString::number(*b.mean())});
                return c;
            }
        }
    }
    bool anyMild = false;
    bool anyHot = false;
    for (const PsRow& r : rows) {
        anyMild = anyMild || mild(r.conditions);
        anyHot = anyHot || hot(r.conditions);
    }
    PsCheck c;
    c.progress = bioSayArgs("25 °C орчим{0} · 40 °C-ээс дээш{1} · бусад нөхцөл ижил",
                            {mark(anyMild), mark(anyHot)});
    return c;
}

PsCheck checkFair(const PsTable& table)
{
    const PsFair f = psFair(table);
    PsCheck c;
    if (f.state == PsFairState::unfair) {
        c.progress = bioSayArgs("{0} «Цэвэрлэх» дараад дахин эхэл.", {f.text()});
        return c;
    }
    if (f.state == PsFairState::fairMulti) {
        c.progress = bioSay("Зөвхөн нэг нөхцөл өөрчил: «Цэвэрлэх» дараад дахин эхэл.");
        return c;
    }
    const int n = int(table.rows().size());
    int full = 0;
    for (const PsRow& r : table.rows())
        full += int(r.counts.size()) >= kPsMaxCounts;
    c.ok = f.state == PsFairState::fair && n >= 3 && full == n;
    c.progress = bioSayArgs("Түвшин: {0}/3 · 3 давталттай: {1}",
                            {QString::number(std::min(n, 3)), QString::number(full)});
    if (c.ok)
        c.note = bioSayArgs("Шударга туршилт: зөвхөн {0} өөрчилж, 3 давталтын дундаж авлаа.",
                            {psVarName(f.vars.front())});
    return c;
}

PsCheck checkCompensation(const std::vector<PsIndicatorRun>& runs)
{
    bool dark = false;
    bool bright = false;
    const PsIndicatorRun* balance = nullptr;
    for (const PsIndicatorRun& r : runs) {
        const PsColour colour = r.plantColour();
        if (!r.conditions.lampOn && colour == PsColour::yellow)
            dark = true;
        if (r.conditions.lampOn && colour == PsColour::purple)
            bright = true;
        if (r.conditions.lampOn && colour == PsColour::red)
            balance = &r;
    }
    PsCheck c;
    c.ok = dark && bright && balance;
    c.progress = bioSayArgs("Харанхуй{0} · хурц гэрэл{1} · өнгө өөрчлөгдөхгүй{2}",
                            {mark(dark), mark(bright), mark(balance != nullptr)});
    if (balance)
        c.note = bioSayArgs("{0} см-т фотосинтез = амьсгал — гэрлийн нөхөх цэг. Харанхуйд амьсгал үргэлжилж шарлав.",
                            {QString::number(balance->conditions.distance)});
    return c;
}

}  // namespace

bool psSameExcept(const PsConditions& a, const PsConditions& b, PsVar q)
{
    if (q != PsVar::light) {
        if (a.lampOn != b.lampOn || (a.lampOn && a.distance != b.distance))
            return false;
    }
    if (q != PsVar::soda && a.soda != b.soda)
        return false;
    if (q != PsVar::temp && !(std::abs(a.waterTemp() - b.waterTemp()) < 1))
        return false;
    if (q != PsVar::colour && a.light != b.light)
        return false;
    return true;
}

QString psTaskTitle(PsTask task)
{
    switch (task) {
    case PsTask::light: return bioSay("5 өөр зайд бөмбөлөг тоол. Эрчим хаана тэгширч байна?");
    case PsTask::limiting: return bioSay("Эрчим тэгширсэн ойрын зайд сода нэмээд тоол.");
    case PsTask::hot: return bioSay("25 °C ба 40 °C-ээс халуун усанд тоолж харьцуул.");
    case PsTask::fair:
        return bioSay("Шударга туршилт: нэг нөхцлийг 3 түвшинд өөрчилж, тус бүрд 3 удаа тоол.");
    case PsTask::compensation: return bioSay("Индикаторын өнгө өөрчлөгдөхгүй гэрлийг ол.");
    }
    return {};
}

PsLab psTaskLab(PsTask task)
{
    return task == PsTask::compensation ? PsLab::indicator : PsLab::bubbles;
}

PsCheck psCheckTask(PsTask task, const PsTable& table, const std::vector<PsIndicatorRun>& runs)
{
    switch (task) {
    case PsTask::light: return checkLight(table);
    case PsTask::limiting: return checkLimiting(table);
    case PsTask::hot: return checkHot(table);
    case PsTask::fair: return checkFair(table);
    case PsTask::compensation: return checkCompensation(runs);
    }
    return {};
}

PsStart psStartForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    static const std::pair<const char*, PsStart> kWords[] = {
        {"indikator", {PsLab::indicator, PsTask::compensation}},
        {"shudarga", {PsLab::bubbles, PsTask::fair}},
        {"dundaj", {PsLab::bubbles, PsTask::fair}},
        {"hyazgaar", {PsLab::bubbles, PsTask::limiting}},
        {"haluun", {PsLab::bubbles, PsTask::hot}},
        {"gerel", {PsLab::bubbles, PsTask::light}},
    };
    for (const auto& [word, start] : kWords) {
        if (s.contains(QLatin1String(word)))
            return start;
    }
    return {PsLab::bubbles, std::nullopt};
}

}  // namespace zirvel::photosynthesis
