#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cstdlib>

namespace zirvel::membrane_transport {

namespace {

constexpr std::uint64_t kTaskSeed = 7;

QString switchToLab()
{
    return bioSay("«Мембран» горимд шилж.");
}

MtCheck done()
{
    return {true, {}};
}

MtCheck hint(const char* text)
{
    return {false, bioSay(text)};
}

}  // namespace

MtStart mtStartForSlug(const QString& slug)
{
    struct Ending {
        const char* ending;
        MtStart start;
    };
    const Ending endings[] = {
        {"-diffuz", {MtCase::gut, MtMode::lab, MtTask::diffuse}},
        {"-shahuurga", {MtCase::gut, MtMode::lab, MtTask::pump}},
        {"-energi", {MtCase::gut, MtMode::lab, MtTask::energy}},
        {"-undes", {MtCase::root, MtMode::cases, MtTask::root}},
        {"-gedes", {MtCase::gut, MtMode::cases, std::nullopt}},
        {"-boor", {MtCase::kidney, MtMode::cases, std::nullopt}},
    };
    for (const auto& e : endings) {
        if (slug.endsWith(QLatin1String(e.ending)))
            return e.start;
    }
    return {};
}

MtWorld mtTaskWorld(MtTask task)
{
    using S = MtSpecies;
    switch (task) {
    case MtTask::diffuse:
        return MtWorld::lab(kTaskSeed);
    case MtTask::glucose: {
        auto world = MtWorld::lab(kTaskSeed);
        world.setKind(MtKind::naChannel, true);
        world.add(S::glucose, 0, 10);
        return world;
    }
    case MtTask::pump: {
        auto world = MtWorld::lab(kTaskSeed);
        world.add(S::na, 0, 15);
        world.add(S::na, 1, 15);
        world.add(S::k, 0, 15);
        world.add(S::k, 1, 15);
        return world;
    }
    case MtTask::energy: {
        auto world = MtWorld::lab(kTaskSeed);
        world.setKind(MtKind::naChannel, true);
        world.setKind(MtKind::kChannel, true);
        world.setKind(MtKind::pump, true);
        world.add(S::na, 0, 22);
        world.add(S::na, 1, 8);
        world.add(S::k, 0, 8);
        world.add(S::k, 1, 22);
        return world;
    }
    case MtTask::root:
        return MtWorld::cases(MtCase::root, kTaskSeed);
    }
    return MtWorld::lab(kTaskSeed);
}

bool mtRootGoalReached(const MtWorld& world)
{
    const int cell = world.count(MtSpecies::nitrate, 1);
    return world.energy && cell > 0 && cell >= 3 * world.count(MtSpecies::nitrate, 0);
}

MtCheck mtCheckTask(MtTask task, const MtWorld& world, const MtTaskState& state)
{
    using S = MtSpecies;
    const bool lab = world.mode == MtMode::lab;
    switch (task) {
    case MtTask::diffuse:
        if (!lab)
            return {false, switchToLab()};
        if (world.total(S::o2) == 0)
            return hint("O₂-ийг сонгоод «+5 гадна» дар.");
        if (world.equalized(S::o2))
            return done();
        return hint("O₂ мембранаар нэвтэрч байна — тэнцэх хүртэл хүлээ.");
    case MtTask::glucose:
        if (!lab)
            return {false, switchToLab()};
        if (world.total(S::glucose) == 0)
            return hint("Глюкозыг сонгоод «+5 гадна» дар.");
        if (world.hasKind(MtKind::carrier)) {
            if (world.equalized(S::glucose))
                return done();
            return hint("Глюкоз зөөврийн уургаар нэвтэрч байна — тэнцэх хүртэл хүлээ.");
        }
        if (world.time >= 4)
            return hint("«Зөөврийн уураг (глюкоз)»-ыг нэм.");
        return hint("Глюкоз мембранаар нэвтэрч байна уу? Ажигла.");
    case MtTask::pump:
        if (!lab)
            return {false, switchToLab()};
        if (!world.hasKind(MtKind::pump))
            return hint("«Na⁺/K⁺ шахуурга»-ыг нэм.");
        if (world.energy) {
            const int outside = world.count(S::na, 0);
            if (outside > 0 && outside >= 3 * world.count(S::na, 1))
                return done();
            return hint("Шахуурга ажиллаж байна — Na⁺-ийн тоог ажигла.");
        }
        return hint("Эсийн амьсгалыг асаа — шахуургад ГФА хэрэгтэй.");
    case MtTask::energy:
        if (!lab)
            return {false, switchToLab()};
        if (world.energy)
            return hint("«Зогссон»-ыг сонго.");
        if (state.energyOff && std::abs(world.count(S::na, 0) - world.count(S::na, 1)) <= 3)
            return done();
        return hint("Na⁺ сувгаар эс рүү буцаж байна — тэнцэх хүртэл хүлээ.");
    case MtTask::root:
        if (world.mode != MtMode::cases || world.caseKind != MtCase::root)
            return hint("«Үндэсний үсэнцэр»-ийг сонго.");
        if (!state.reached) {
            if (world.energy)
                return hint("Нитрат эсэд хуримтлагдаж байна — хүлээ.");
            return hint("«Хөрсөнд агаар бий»-г сонгоод нитрат хуримтлагдахыг хүлээ.");
        }
        if (world.energy)
            return hint("Одоо «Ус тогтсон»-ыг сонго.");
        if (state.offTime >= 3 && world.sinceNitrate >= 3)
            return done();
        return hint("Нитрат эс рүү орсоор байна уу? Ажигла.");
    }
    return {};
}

QString mtTaskText(MtTask task)
{
    static const char* texts[] = {
        "O₂-ийг сонгоод эсийн гадна нэм. Мембраны хоёр талд O₂ хэд болохыг ажигла.",
        "Глюкоз Na⁺-ийн сувгаар нэвтэрч чадах уу? Ажигла, дараа нь мембранд глюкозын зөөврийн уураг нэм.",
        "Na⁺, K⁺ хоёр талд тэнцүү байна. Na⁺/K⁺ шахуургыг нэмээд Na⁺-ийг эсийн гадна 3 дахин их болго.",
        "Эсийн амьсгалыг зогсоо. Na⁺, K⁺-ийн градиент юу болохыг ажигла.",
        "Үндэсний үсэнцэр нитратыг эсдээ хөрснөөс 3 дахин их хуримтлуулахыг хүлээ. Дараа нь «Ус тогтсон»-ыг сонго.",
    };
    return bioSay(texts[int(task)]);
}

QString mtTaskSuccess(MtTask task)
{
    static const char* texts[] = {
        "Зөв! O₂ липидийн давхаргаар шууд нэвтэрч, хоёр талд тэнцлээ — энгийн диффуз.",
        "Зөв! Глюкоз зөвхөн өөрийн зөөврийн уургаар нэвтэрч, хоёр талд тэнцлээ — хөнгөвчилсөн диффуз, ГФА зарцуулаагүй.",
        "Зөв! Шахуурга нэг ГФА-аар 3 Na⁺-ийг гадагш, 2 K⁺-ийг дотогш шахлаа — градиентын эсрэг.",
        "Зөв! ГФА-гүй шахуурга зогсож, ионууд сувгаар буцан тэнцлээ. Градиентыг ГФА л барьдаг.",
        "Зөв! Хүчилтөрөгчгүй бол үсэнцэр амьсгалж чадахгүй, ГФА-гүй ионы шахуурга зогсож нитрат шимэгдэхээ болилоо.",
    };
    return bioSay(texts[int(task)]);
}

MtHint mtHint(const MtWorld& world, MtSpecies picked)
{
    using S = MtSpecies;
    const auto say = [](const char* text, bool good) { return MtHint{bioSay(text), good}; };
    const auto sayName = [picked](const char* text, bool good) {
        return MtHint{bioSayArgs(text, {mtSpeciesName(picked)}), good};
    };
    if (world.mode == MtMode::cases) {
        const bool root = world.caseKind == MtCase::root;
        if (root && world.energy)
            return say("Үсэнцэр ГФА-ийн энергиэр нитратыг хөрснөөс эс рүү шахна — эсэд хөрснийхөөс их болсон ч "
                       "шахсаар байна.",
                true);
        if (root)
            return say("Ус тогтоход хөрсөнд хүчилтөрөгч алга — үсэнцэр амьсгалж ГФА гаргаж чадахгүй тул шахуурга "
                       "зогслоо.",
                false);
        if (world.energy && world.caseKind == MtCase::gut)
            return say("Na⁺ градиентын дагуу эс рүү орохдоо глюкозыг хамт оруулна — эсэд глюкоз хөндийнхөөс их ч "
                       "орсоор байна. Цус руу хөнгөвчилсөн диффузээр гарна.",
                true);
        if (world.energy)
            return say("Сувганцрын эс анхдагч шээсэн дэх глюкозыг Na⁺-тэй хамт буцааж шимнэ. Цус руу хөнгөвчилсөн "
                       "диффузээр гарна.",
                true);
        return say("ГФА алга — Na⁺/K⁺ шахуурга зогсож, эсэд Na⁺ хуримтлагдана. Na⁺-ийн градиент алдагдвал глюкоз "
                   "шимэгдэхээ болино.",
            false);
    }
    if (world.particles.empty())
        return say("Бөөм сонгоод «+5 гадна» эсвэл «+5 дотор» дар. Аль нь мембранаар нэвтрэхийг ажигла.", false);
    if (world.hasPump() && !world.energy)
        return say("ГФА алга — шахуурга зогсож, Na⁺, K⁺-ийн градиент алдагдана.", false);
    for (const auto& p : world.proteins) {
        if (p.kind == MtKind::pump && p.stage == MtPumpStage::collectBack && world.count(S::k, 0) == 0)
            return say("Шахуургад эсийн гадна K⁺ хэрэгтэй — K⁺ нэм.", false);
    }
    if (!world.present(picked))
        return sayName("{0}-ийг «+5 гадна» эсвэл «+5 дотор»-оор нэм.", false);
    const bool level = world.equalized(picked);
    switch (picked) {
    case S::o2:
    case S::co2:
        if (level)
            return sayName("{0} мембраны липидээр шууд нэвтэрч, хоёр талд тэнцлээ — энгийн диффуз.", true);
        return sayName("{0} жижиг тул мембраны липидээр шууд нэвтэрч байна.", false);
    case S::na:
    case S::k: {
        if (world.hasPump() && world.energy)
            return say("Шахуурга Na⁺-ийг гадагш, K⁺-ийг дотогш градиентын эсрэг шахна — ГФА зарцуулна.", true);
        const MtKind channel = picked == S::na ? MtKind::naChannel : MtKind::kChannel;
        if (!world.hasKind(channel))
            return sayName("{0} ион тул липидээр нэвтэрч чадахгүй — түүнд суваг хэрэгтэй.", false);
        if (level)
            return sayName("{0} өөрийн сувгаар нэвтэрч, хоёр талд тэнцлээ.", true);
        return sayName("{0} өөрийн сувгаар градиентын дагуу нэвтэрч байна.", false);
    }
    case S::glucose:
    case S::nitrate:
        // The lab offers no nitrate; it reads as the other large particle would.
        if (!world.hasKind(MtKind::carrier))
            return say("Глюкоз том тул липидээр ч, ионы сувгаар ч нэвтэрч чадахгүй.", false);
        if (level)
            return say("Глюкоз зөөврийн уургаар нэвтэрч, хоёр талд тэнцлээ — ГФА зарцуулаагүй.", true);
        return say("Глюкоз зөөврийн уургаар градиентын дагуу нэвтэрч байна.", false);
    }
    return {};
}

QStringList mtHintMore(const MtWorld& world)
{
    const QString modelCounts = bioSay("Бөөмийн тоо — загвар, бодит хэмжилт биш.");
    if (world.mode == MtMode::lab)
        return {modelCounts};
    if (world.caseKind == MtCase::root)
        return {bioSay("Жинхэнэ үсэнцэрт H⁺-ийн шахуурга ба хамтын зөөврийн уураг хамт ажилладаг. Энд нэг ионы "
                       "шахуургаар хялбарчилсан.")};
    return {bioSay("K⁺-ийг энд зураагүй: шахуурга 3 Na⁺-ийг цус руу гаргахдаа 2 K⁺-ийг эсэд оруулдаг."), modelCounts};
}

QString mtSpeciesName(MtSpecies species)
{
    switch (species) {
    case MtSpecies::o2:
        return QStringLiteral("O₂");
    case MtSpecies::co2:
        return QStringLiteral("CO₂");
    case MtSpecies::na:
        return QStringLiteral("Na⁺");
    case MtSpecies::k:
        return QStringLiteral("K⁺");
    case MtSpecies::glucose:
        return bioSay("Глюкоз");
    case MtSpecies::nitrate:
        return QStringLiteral("NO₃⁻");
    }
    return {};
}

QString mtKindName(MtKind kind)
{
    static const char* names[] = {"Na⁺ суваг", "K⁺ суваг", "Зөөврийн уураг (глюкоз)", "Na⁺/K⁺ шахуурга",
        "Хамтын зөөврийн уураг", "Ионы шахуурга"};
    return bioSay(names[int(kind)]);
}

namespace {

QStringList sayAll(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << bioSay(t);
    return out;
}

}  // namespace

QStringList mtColumnNames(MtMode mode, MtCase which)
{
    if (mode == MtMode::lab)
        return sayAll({"Гадна", "Дотор"});
    switch (which) {
    case MtCase::root:
        return sayAll({"Хөрс", "Эс"});
    case MtCase::gut:
        return sayAll({"Хөндий", "Эс", "Цус"});
    case MtCase::kidney:
        return sayAll({"Шингэн @tubule", "Эс", "Цус"});
    }
    return {};
}

QStringList mtCompartmentNames(MtMode mode, MtCase which)
{
    if (mode == MtMode::lab)
        return sayAll({"Эсийн гадна", "Эсийн дотор"});
    switch (which) {
    case MtCase::root:
        return sayAll({"Хөрсний ус", "Үсэнцрийн эс"});
    case MtCase::gut:
        return sayAll({"Гэдэсний хөндий", "Хучуур эс", "Цус"});
    case MtCase::kidney:
        return sayAll({"Сувганцрын шингэн", "Сувганцрын эс", "Цус"});
    }
    return {};
}

}  // namespace zirvel::membrane_transport
