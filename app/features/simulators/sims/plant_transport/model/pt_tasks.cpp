#include "app/features/simulators/sims/plant_transport/model/pt_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::plant {
namespace {

const QString kTick = QStringLiteral(" ✓");

QString tickIf(bool on)
{
    return on ? kTick : QString();
}

QString word(const char* source, bool ticked)
{
    return bioSay(source) + tickIf(ticked);
}

PtCheck checkWind(const PtTable& table)
{
    const auto pair = ptPair(
        table, PtVar::wind,
        [](const PtRow& a, const PtRow& b) { return !a.cond.fan && b.cond.fan && !a.cond.bag; }, 3);
    if (pair) {
        return {true, {},
                bioSayArgs("Сэнстэй үед {0} → {1} мм: салхи навчны хажуугийн чийглэг агаарыг зөөж, "
                           "ус алдалтыг хурдасгана.",
                           {QString::number(*pair->first->mean()), QString::number(*pair->second->mean())})};
    }
    const auto& rows = table.rows();
    const auto best = [&](bool fan) {
        int n = 0;
        for (const PtRow& r : rows)
            if (r.cond.fan == fan && !r.cond.bag)
                n = std::max(n, std::min(kPtMaxReadings, int(r.readings.size())));
        return n;
    };
    bool fanAlone = false;
    for (const PtRow& r : rows)
        for (const PtRow& s : rows)
            fanAlone = fanAlone || (&r != &s && ptOnlyDiffer(r.cond, s.cond, PtVar::wind));
    const bool mixed = rows.size() >= 2 && !fanAlone;
    const int still = best(false), blown = best(true);
    if (mixed && still > 0 && blown > 0)
        return {false, bioSay("Сэнснээс өөр нөхцөл ч өөрчлөгдсөн — бусдыг нь ижил болго."), {}};
    return {false,
            bioSayArgs("Сэнсгүй: {0}/3 · сэнстэй: {1}/3", {QString::number(still), QString::number(blown)}),
            {}};
}

PtCheck checkFactors(const PtTable& table)
{
    const PtFactorFinds f = ptFactorFinds(table);
    return {f.faster() >= 2 && f.slower() >= 2,
            bioSayArgs("Хурдасгана: {0}, {1}, {2} · удаашруулна: {3}, {4}",
                       {word("гэрэл", f.light), word("дулаан", f.warmth), word("салхи", f.wind),
                        word("уут", f.bag), word("харанхуй", f.dark)}),
            bioSay("Гэрэл, салхи, дулаан ус алдалтыг хурдасгана. Чийглэг, салхигүй агаар удаашруулна; "
                   "харанхуйд амсар хаагдаж бараг зогсоно.")};
}

PtCheck checkLeaves(const PtTaskState& s)
{
    if (s.hoursWeighed < 4)
        return {false, bioSayArgs("Жигнэсэн: {0}/4 цаг", {QString::number(s.hoursWeighed)}), {}};
    if (!s.leafAnswerLower)
        return {false, bioSay("Доорх хариултаас сонго."), {}};
    if (!*s.leafAnswerLower)
        return {false, bioSay("Б ба В навчийг харьцуул: аль нь их ус алдсан бэ?"), {}};
    return {true, {},
            bioSay("Г > В > Б > А: доод тал нь ил навч их ус алдлаа. Амсар навчны доод талд олон.")};
}

PtCheck checkStoma(const std::set<PtStomaState>& seen)
{
    const auto has = [&](PtStomaState st) { return seen.count(st) > 0; };
    const bool opened = has(PtStomaState::open);
    const bool dark = has(PtStomaState::closedDark) || has(PtStomaState::closedBoth);
    const bool dry = has(PtStomaState::closedDry) || has(PtStomaState::closedBoth);
    return {opened && dark && dry,
            bioSayArgs("Нээсэн{0} · харанхуйд{1} · ус дутахад{2}", {tickIf(opened), tickIf(dark), tickIf(dry)}),
            bioSay("Гэрэлд K⁺ орж, ус осмосоор орж амсрын эс тургоржино — сүв нээгдэнэ. Харанхуйд, ус "
                   "дутахад эс ус алдаж хаагдана.")};
}

PtCheck checkDye(const PtTaskState& s)
{
    const auto twoHours = [&](bool leafy) {
        return std::any_of(s.stalks.begin(), s.stalks.end(), [&](const PtStalk& st) {
            return st.leafy == leafy && st.heights.size() >= 2;
        });
    };
    const bool leafy = twoHours(true), leafless = twoHours(false);
    const bool cut = std::any_of(s.cuts.begin(), s.cuts.end(), [](const PtCut& c) { return c.leafy && c.dyed; });
    return {leafy && leafless && cut,
            bioSayArgs("Навчтай 2 цаг{0} · навчгүй 2 цаг{1} · будагтай огтлол{2}",
                       {tickIf(leafy), tickIf(leafless), tickIf(cut)}),
            bioSay("Будаг зөвхөн ксилемээр өгсөнө. Навчтай ишинд хурдан: навчны транспирац усыг дээш татна.")};
}

}  // namespace

QString ptTaskTitle(PtTask task)
{
    static const char* titles[] = {
        "Тасалгааны нөхцөлд ба сэнстэй үед 3, 3 удаа хэмжиж харьцуул.",
        "Нэг удаад нэг нөхцөл өөрчилж ус алдалтыг хурдасгадаг 2, удаашруулдаг 2 хүчин зүйл ол.",
        "4 навчийг 4 цаг жигнэ. Амсар навчны аль талд олон бэ? Доороос сонго.",
        "Амсрыг нээ, дараа нь хоёр өөр аргаар хаа.",
        "Навчтай ба навчгүй ишийг 2 цаг байлга, будагдсан хэсгийг огтолж хар.",
    };
    return bioSay(titles[int(task)]);
}

PtMode ptTaskMode(PtTask task)
{
    switch (task) {
    case PtTask::wind:
    case PtTask::factors:
        return PtMode::potometer;
    case PtTask::leaves:
    case PtTask::stoma:
        return PtMode::leaf;
    case PtTask::dye:
        break;
    }
    return PtMode::path;
}

PtCheck ptCheckTask(PtTask task, const PtTaskState& state)
{
    static const PtTable empty;
    const PtTable& table = state.table ? *state.table : empty;
    switch (task) {
    case PtTask::wind:
        return checkWind(table);
    case PtTask::factors:
        return checkFactors(table);
    case PtTask::leaves:
        return checkLeaves(state);
    case PtTask::stoma:
        return checkStoma(state.stomaSeen);
    case PtTask::dye:
        break;
    }
    return checkDye(state);
}

PtStart ptStartForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    const auto has = [&](const char* w) { return s.contains(QLatin1String(w)); };
    using L = PtLeafLab;
    using P = PtPathLab;
    if (has("budag"))
        return {PtMode::path, L::cobalt, P::dye, PtTask::dye};
    if (has("bugj"))
        return {PtMode::path, L::cobalt, P::ring, std::nullopt};
    if (has("kobalt"))
        return {PtMode::leaf, L::cobalt, P::dye, std::nullopt};
    if (has("vazelin"))
        return {PtMode::leaf, L::vaseline, P::dye, PtTask::leaves};
    if (has("amsar"))
        return {PtMode::leaf, L::stoma, P::dye, PtTask::stoma};
    if (has("huchin"))
        return {PtMode::potometer, L::cobalt, P::dye, PtTask::factors};
    if (has("potometr") || has("salhi"))
        return {PtMode::potometer, L::cobalt, P::dye, PtTask::wind};
    return {};
}

}  // namespace zirvel::plant
