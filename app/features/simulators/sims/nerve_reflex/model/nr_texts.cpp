#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>

namespace zirvel::nerve_reflex {

namespace {

using namespace bio_names;

const auto say = bioSay;
const auto sayArgs = bioSayArgs;

}  // namespace

// ---- Arc ----

QString nrPartName(NrStimulus stim, NrPart part)
{
    static const char* names[] = {"Рецептор",       "Мэдрэхүйн нейрон", "Завсрын нейрон",
                                  "Хөдөлгөөний нейрон", "Эффектор",     "Тархи руу зам"};
    static const char* eye[] = {"Рецептор",           "Мэдрэхүйн мэдрэл", "Тархины багана",
                                "Хөдөлгөөний мэдрэл", "Эффектор",         "Их тархи руу зам"};
    return say(stim == NrStimulus::light ? eye[int(part)] : names[int(part)]);
}

QString nrStimulusName(NrStimulus stim)
{
    static const char* names[] = {"Өвдөгний доор цохих", "Халуун юманд хүрэх", "Нүдэнд тод гэрэл"};
    return say(names[int(stim)]);
}

QString nrCutChip(NrStimulus stim, NrPart part)
{
    if (stim == NrStimulus::light && part == NrPart::relay)
        return say("Тархины багана");
    if (stim == NrStimulus::light && part == NrPart::brain)
        return say("Их тархины зам");
    static const char* chips[] = {"Рецептор",    "Мэдрэхүйн", "Завсрын",
                                  "Хөдөлгөөний", "Эффектор",  "Тархи руу зам"};
    return say(chips[int(part)]);
}

QString nrFirstName(NrStimulus stim, NrFirst first)
{
    if (stim == NrStimulus::knee)
        return first == NrFirst::movement ? say("Шилбэ өргөгдөх") : say("Цохилт мэдрэгдэх");
    return first == NrFirst::movement ? say("Гар татагдах") : say("Халуун мэдрэгдэх");
}

QString nrLossName(NrLoss loss)
{
    static const char* names[] = {"Хөдөлгөөн", "Мэдрэмж", "Хоёулаа", "Юу ч үгүй"};
    return say(names[int(loss)]);
}

QString nrChainText(NrChainCheck check)
{
    switch (check) {
    case NrChainCheck::relayInKnee:
        return say("Өвдөгний рефлекст завсрын нейрон байхгүй — мэдрэхүйн нейрон хөдөлгөөний нейронтой "
                   "нугаст шууд холбогдоно.");
    case NrChainCheck::wrongOrder:
        return say("Дараалал буруу: импульс рецептороос эхэлж, эффектор дээр дуусна.");
    case NrChainCheck::incomplete:
        return say("Нум дуусаагүй байна — импульс эффекторт хүрэх ёстой.");
    case NrChainCheck::empty:
        return say("Хэсгүүдийг импульс явах дарааллаар нь дараарай.");
    case NrChainCheck::ok:
        break;
    }
    return {};
}

QString nrRepeatedPartText(NrPart part)
{
    return sayArgs("{0} аль хэдийн нуманд байна.", {nrPartName(NrStimulus::knee, part)});
}

QString nrResultText(NrStimulus stim, std::optional<NrPart> cut)
{
    if (!cut) {
        switch (stim) {
        case NrStimulus::knee:
            return say("Шилбэ эхлээд өргөгдлөө: мэдрэхүйн нейрон хөдөлгөөний нейронтой нугаст шууд "
                       "холбогдоно. Тархинд импульс дараа нь хүрнэ.");
        case NrStimulus::hot:
            return say("Гар эхлээд татагдлаа, дараа нь халуун мэдрэгдлээ: тархинд хүрэх зам урт, олон "
                       "синапстай.");
        case NrStimulus::light:
            break;
        }
        return say("Хүүхэн хараа нарийслаа: рефлексийн төв нь тархины багана, эффектор нь цагираг "
                   "булчин.");
    }
    if (*cut == NrPart::brain) {
        switch (stim) {
        case NrStimulus::knee:
            return say("Тархи руу зам тасарсан ч рефлекс гарлаа — нугас тархигүйгээр шийднэ. Харин цохилт "
                       "мэдрэгдэхгүй.");
        case NrStimulus::hot:
            return say("Тархи руу зам тасарсан ч рефлекс гарлаа — нугас тархигүйгээр шийднэ. Харин халуун "
                       "мэдрэгдэхгүй.");
        case NrStimulus::light:
            break;
        }
        return say("Их тархи руу зам тасарсан ч хүүхэн хараа нарийслаа — төв нь тархины багана. Харин гэрэл "
                   "харагдахгүй.");
    }
    // The part's name is translated first and then set in the sentence; what was still felt is the
    // result chip's own words.
    const QString part = bioInSentence(nrPartName(stim, *cut));
    const QString state = nrPartIsNerve(stim, *cut) ? say("тасарсан") : say("гэмтсэн");
    if (nrOutcome(stim, cut).feeling)
        return sayArgs("Нумын {0} {1} тул рефлекс гарсангүй. Харин тархинд импульс хүрсэн тул {2}.",
                       {part, state, bioInSentence(nrFeelingText(stim, true))});
    return sayArgs("Нумын {0} {1} тул рефлекс гарсангүй, тархинд ч импульс хүрсэнгүй.", {part, state});
}

QString nrFeelingText(NrStimulus stim, bool felt)
{
    switch (stim) {
    case NrStimulus::knee:
        return felt ? say("Цохилт мэдрэгдлээ") : say("Цохилт мэдрэгдсэнгүй");
    case NrStimulus::hot:
        return felt ? say("Халуун мэдрэгдлээ") : say("Халуун мэдрэгдсэнгүй");
    case NrStimulus::light:
        break;
    }
    return felt ? say("Гэрэл харагдлаа") : say("Гэрэл харагдсангүй");
}

QString nrMovementText(NrStimulus stim, bool moved)
{
    switch (stim) {
    case NrStimulus::knee:
        return moved ? say("Шилбэ өргөгдлөө") : say("Шилбэ өргөгдсөнгүй");
    case NrStimulus::hot:
        return moved ? say("Гар татагдлаа") : say("Гар татагдсангүй");
    case NrStimulus::light:
        break;
    }
    return moved ? say("Хүүхэн хараа нарийслаа") : say("Хүүхэн хараа нарийссангүй");
}

std::optional<NrVerdict> nrRunVerdict(NrStimulus stim, std::optional<NrPart> cut,
                                      std::optional<NrLoss> lossGuess, std::optional<NrFirst> firstGuess)
{
    if (cut) {
        if (!lossGuess)
            return std::nullopt;
        const NrLoss actual = nrLossOf(nrOutcome(stim, cut));
        if (*lossGuess == actual)
            return NrVerdict{say("Таамаг зөв!"), true};
        return NrVerdict{sayArgs("Таамаг зөрлөө: алга болсон нь — {0}.", {bioInSentence(nrLossName(actual))}),
                         false};
    }
    if (!firstGuess || stim == NrStimulus::light)
        return std::nullopt;
    if (*firstGuess == NrFirst::movement)
        return NrVerdict{say("Таамаг зөв! Хөдөлгөөн түрүүллээ."), true};
    return NrVerdict{say("Таамаг зөрлөө: хөдөлгөөн түрүүллээ."), false};
}

// ---- Race ----

QString nrAxonName(const NrAxon& axon)
{
    // Whole names: the words agree with each other in most languages.
    if (axon.thick)
        return axon.myelin ? say("Зузаан, миелинтэй") : say("Зузаан, миелингүй");
    return axon.myelin ? say("Нарийн, миелинтэй") : say("Нарийн, миелингүй");
}

QString nrRaceText(const NrRace& race)
{
    if (!race.fires())
        return say("Сул цочрол босгод хүрсэнгүй — импульс үүссэнгүй. «Бүгд эсвэл юу ч үгүй».");
    const std::optional<int> winner = race.winner();
    if (!winner)
        return say("Хоёр аксон ижил — импульс зэрэг хүрлээ. Нэг нөхцлийг өөрчилж үзээрэй.");
    const double fast = nrSpeed(race.axons[size_t(*winner)]);
    const double slow = nrSpeed(race.axons[size_t(1 - *winner)]);
    const double times = std::round(fast / slow);
    const QString ratio = bioTextCount(src("{0} дахин"), qint64(times), {bioInt(times)});
    if (race.onlyMyelinDiffers())
        return sayArgs("Миелинтэй аксоноор импульс Ранвьегийн завсраас завсар үсэрч, {0} хурдан хүрлээ.",
                       {ratio});
    if (race.onlyThicknessDiffers())
        return sayArgs("Зузаан аксоноор импульс {0} хурдан хүрлээ.", {ratio});
    return sayArgs("{0}-р аксон {1} хурдан. Хоёр нөхцөл зэрэг өөр — аль нь нөлөөлснийг ялгахын тулд нэгийг "
                   "л өөрчил.",
                   {QString::number(*winner + 1), ratio});
}

QString nrSec(double seconds)
{
    const int digits = seconds >= 1 ? 1 : seconds >= 0.1 ? 2 : 3;
    return sayArgs("{0} с", {bioNum(seconds, digits)});
}

QString nrArrivalChip(const NrAxon& axon)
{
    return nrSec(nrArrival(axon));
}

QString nrSlowDownText(const NrRace& race)
{
    return sayArgs("{0} дахин удаашруулав", {bioInt(std::round(race.slowFactor()))});
}

// ---- Synapse ----

QString nrSynStepName(NrSynStep step)
{
    static const char* names[] = {"Импульс ирэх",     "Ca²⁺ дотогш орох",      "Медиатор ялгарах",
                                  "Завсрыг гатлах",   "Рецептортой холбогдох", "Шинэ импульс үүсэх",
                                  "Энзим задлах"};
    return say(names[int(step)]);
}

QString nrSynStepText(NrSynStep step)
{
    static const char* texts[] = {
        "Импульс синапсын бүдүүрэлд ирлээ.",
        "Мембраны Ca²⁺-ийн сувгууд нээгдэж, Ca²⁺ дотогш орлоо.",
        "Ca²⁺-ийн нөлөөгөөр цэврүүнүүд мембрантай нийлж, медиатороо завсарт ялгаруулав.",
        "Медиаторын молекулууд завсрыг диффузээр гатлав.",
        "Медиатор хэлбэрээрээ тохирох рецептор уурагтай холбогдлоо.",
        "Дараагийн эсэд шинэ импульс үүслээ.",
        "Энзим медиаторыг задалж, завсар цэвэрлэгдлээ.",
    };
    return say(texts[int(step)]);
}

QString nrSubstanceName(NrSubstance substance)
{
    static const char* names[] = {"Байхгүй", "Кураре", "Фосфорорганик", "Ca²⁺ хаах"};
    return say(names[int(substance)]);
}

QString nrSubstanceNote(NrSubstance substance)
{
    static const char* notes[] = {
        "Хэвийн синапс.",
        "Кураре ацетилхолины рецепторыг хаана.",
        "Фосфорорганик пестицид медиаторыг задлах энзимийг хаана.",
        "Ca²⁺-ийн сувгийг хаасан.",
    };
    return say(notes[int(substance)]);
}

QString nrBlockedText(NrSubstance substance)
{
    switch (substance) {
    case NrSubstance::curare:
        return say("Кураре рецепторыг хаасан — медиатор холбогдож чадахгүй. Шинэ импульс үүсэхгүй, булчин "
                   "агшихгүй.");
    case NrSubstance::organophosphate:
        return say("Энзим хаагдсан — медиатор завсарт үлдэж, рецептортой дахин дахин холбогдоно. Булчин "
                   "тасралтгүй агшина.");
    case NrSubstance::caBlock:
        return say("Ca²⁺-ийн сувгууд хаагдсан — Ca²⁺ орохгүй тул цэврүү медиатор ялгаруулахгүй.");
    case NrSubstance::none:
        break;
    }
    return {};
}

QString nrAlreadyText()
{
    return say("Энэ алхам аль хэдийн хийгдсэн.");
}

QString nrStoppedText()
{
    return say("Дамжуулалт зогссон. «Шинэ импульс» дарж эхнээс нь эхлүүл.");
}

QString nrTooEarlyText(NrSynStep step, std::optional<NrSynStep> blockedAt, bool released)
{
    switch (step) {
    case NrSynStep::newImpulse:
        if (blockedAt == NrSynStep::bind)
            return say("Медиатор рецептортой холбогдоогүй тул шинэ импульс үүсэхгүй.");
        return say("Медиатор рецептортой холбогдоогүй байна — шинэ импульс үүсэхгүй.");
    case NrSynStep::calcium:
        return say("Импульс ирээгүй байна — Ca²⁺-ийн сувгууд хаалттай.");
    case NrSynStep::release:
        return say("Ca²⁺ ороогүй байна — цэврүү мембрантай нийлэхгүй.");
    case NrSynStep::diffuse:
        return say("Медиатор ялгараагүй байна — завсрыг гатлах юм алга.");
    case NrSynStep::bind:
        return say("Медиатор завсрыг гатлаагүй байна — рецептор хүртэл хүрээгүй.");
    case NrSynStep::clear:
        return released ? say("Медиатор эхлээд рецептортой холбогдож ажиллана, дараа нь задарна.")
                        : say("Завсарт медиатор алга — задлах юм байхгүй.");
    case NrSynStep::arrive:
        break;
    }
    return {};
}

QString nrSendBackSource()
{
    return src("Дараах эсийн импульс мембран дээр ирээд зогслоо: тэнд медиатортой цэврүү байхгүй, өмнөх "
               "төгсгөлд рецептор алга. Тиймээс дохио зөвхөн аксоноос дараагийн эс рүү явна.");
}

QString nrPassedText()
{
    return say("Дохио дараагийн эсэд дамжлаа! Завсар цэвэрлэгдэж, синапс дараагийн импульсэд бэлэн.");
}

QString nrCurareOverText()
{
    return say("Медиатор задарсан ч дараагийн эсэд импульс үүссэнгүй — кураре рецепторыг хаасан.");
}

QString nrSynIdleText()
{
    return say("Импульс аксоны дагуу синапс руу ирж байна. Дараагийн алхмыг өөрөө дараарай.");
}

// ---- Tasks ----

QString nrTaskText(NrTask task)
{
    static const char* texts[] = {
        "Бүтэн нумаар халуун юманд хүр. Гар татагдах, халуун мэдрэгдэх хоёрын аль нь түрүүлэхийг "
        "таамаглаад цочроо.",
        "Халуун юманд хүрэх рефлексийн хөдөлгөөний нейроныг тасал. Юу алга болохыг таамаглаад цочроо.",
        "Өвдөгний рефлексийн нумыг угсар: хэсгүүдийг импульс явах дарааллаар нь дараад «Шалгах» дар.",
        "Синапсаар дохиог алхам алхмаар дамжуул, дараа нь «Буцааж илгээх» дарж дохио яагаад буцдаггүйг "
        "үз.",
        "Ижил зузаантай миелинтэй ба миелингүй хоёр аксоныг уралдуул. Аль нь түрүүлэх вэ?",
    };
    return say(texts[int(task)]);
}

QString nrTaskSuccess(NrTask task)
{
    static const char* texts[] = {
        "Зөв! Гар эхлээд татагдана — тархинд хүрэх зам урт, олон синапстай тул өвдөлт хожуу.",
        "Зөв! Гар татагдсангүй ч халуун мэдрэгдлээ — мэдрэмж тархи руу өөр замаар явдаг.",
        "Мундаг! Өвдөгний рефлекс 2 нейрон, ганц синапстай — завсрын нейронгүй.",
        "Мундаг! Цэврүү зөвхөн өмнөх төгсгөлд, рецептор зөвхөн дараах мембранд байдаг тул дохио нэг "
        "чиглэлд явна.",
        "Зөв! Миелин тусгаарлагч: импульс зөвхөн Ранвьегийн завсарт үүсэж үсэрдэг тул хэдэн арав дахин "
        "хурдан.",
    };
    return say(texts[int(task)]);
}

QString nrTaskHint(NrTask task, int which)
{
    static const char* hints[kNrTasks][3] = {
        {"Цочроохын өмнө аль нь түрүүлэхийг сонго.", "Дарааллыг хараад дахин таамаглаж цочроо.",
         "«Тасраагүй» нум, таамаг, «Цочроох»."},
        {"Цочроохын өмнө таамаглаа сонго.", "Таамаг зөрлөө — үр дүнг хараад дахин таамаглаж цочроо.",
         "«Халуун юманд хүрэх», «Хөдөлгөөний» тасархай, таамаг, «Цочроох»."},
        {"Завсрын нейроныг хасаад дахин шалга («Буцаах»).", "Рецептороос эхэлж эффектороор дуусга.",
         nullptr},
        {"Одоо «Буцааж илгээх» дар.", "Бодисгүй синапсаар 7 алхмыг дарааллаар нь хий.", nullptr},
        {"Цочрол босгоос дээш байх ёстой.", "Зузааныг ижил, миелиныг өөр болгоод «Импульс илгээх».",
         nullptr},
    };
    const char* text = which >= 0 && which < 3 ? hints[int(task)][which] : nullptr;
    return text ? say(text) : QString();
}

}  // namespace zirvel::nerve_reflex
