#include "app/features/simulators/sims/senses/model/sn_tasks.h"

#include "app/features/simulators/sims/senses/model/sn_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

namespace {

SnCheck met()
{
    return {true, std::nullopt};
}

SnCheck hint(const QString& text)
{
    return {false, text};
}

SnCheck nearFocusCheck(const SnEye& eye)
{
    if (eye.eyeball != SnEyeball::normal)
        return hint(bioSay("Нүдний алимыг «Хэвийн» болго."));
    if (eye.glasses != SnGlasses::none)
        return hint(bioSay("Шилийг «Үгүй» болго."));
    if (eye.distance > 0.250000001)
        return hint(bioSay("Модыг 25 см хүртэл ойртуул."));
    if (eye.sharp())
        return met();
    if (eye.focus() == SnFocus::behind)
        return hint(bioSay("Дүрс бүдэг: сормослог булчинг агшаа."));
    return hint(bioSay("Дүрс бүдэг: булчинг бага зэрэг сулруул."));
}

SnCheck myopiaCheck(const SnEye& eye)
{
    if (eye.eyeball != SnEyeball::long_)
        return hint(bioSay("Нүдний алимыг «Урт» болго."));
    if (eye.distance < 1.999999999)
        return hint(bioSay("Модыг 2 м-ээс хол тавь."));
    switch (eye.glasses) {
    case SnGlasses::diverging:
        return eye.sharp() ? met() : hint(bioSay("Сормослог булчинг тохируулж дүрсийг тод болго."));
    case SnGlasses::none:
        return hint(bioSay("Шилгүй бол дүрс торлогийн өмнө. Шил сонгож үз."));
    case SnGlasses::converging:
        break;
    }
    return hint(bioSay("Энэ шил дүрсийг улам өмнө нь буулгав."));
}

SnCheck pupilCheck(const SnPupil& pupil)
{
    if (pupil.room >= 0.4)
        return hint(bioSay("Өрөөний гэрлийг бүдэг болго."));
    if (!pupil.torch)
        return hint(bioSay("2-р нүд рүү гэрэл тусга."));
    if (pupil.left > 3.5)
        return hint(bioSay("1-р нүдийг ажигла…"));
    return met();
}

SnCheck fingertipCheck(const SnSkinLog& log)
{
    if (log.found(SnSkin::fingertip))
        return met();
    const SnSkinLog::Tries& tries = log.of(SnSkin::fingertip);
    if (tries.empty())
        return hint(bioSay("«Хурууны үзүүр»-ийг сонгоод арьсанд хүргэ."));
    if (std::any_of(tries.begin(), tries.end(), [](const auto& t) { return t.second; }))
        return hint(bioSay("Зайг 1 мм-ээр багасгаж «нэг» болохыг шалга."));
    return hint(bioSay("Одоогоор «нэг». Зайг ихэсгэ."));
}

SnCheck soundCheck(const SnEar& ear)
{
    if (ear.finished())
        return met();
    if (ear.step == 0)
        return hint(bioSay("«Дуу илгээх»-ийг дар."));
    return hint(bioSayArgs("{0}/{1} алхам. Үргэлжлүүл.",
                           {QString::number(ear.step), QString::number(kSnEarStepCount)}));
}

}  // namespace

SnMode snTaskMode(SnTask task)
{
    switch (task) {
    case SnTask::pupilReflex:
        return SnMode::pupil;
    case SnTask::fingertip:
        return SnMode::skin;
    case SnTask::soundPath:
        return SnMode::ear;
    case SnTask::nearFocus:
    case SnTask::myopia:
        break;
    }
    return SnMode::eye;
}

QString snTaskText(SnTask task)
{
    static const char* texts[kSnTasks] = {
        "Модыг 25 см хүртэл ойртуулаад дүрсийг тод болго. Болор юу болов?",
        "Урт алимтай нүдээр 2 м-ээс хол модыг тод хар: тохирох шилийг сонго.",
        "Бүдэг өрөөнд 2-р нүд рүү гэрэл тусгаад 1-р нүдийг ажигла.",
        "Хурууны үзүүрийн хоёр цэгийн хилийг ол: «нэг» ба «хоёр» болох зай.",
        "Дууг чихний дэлбэнгээс тархи хүртэл 7 алхмаар дагаж үз.",
    };
    return bioSay(texts[int(task)]);
}

QString snTaskSuccess(SnTask task)
{
    static const char* texts[kSnTasks] = {
        "Ойр юманд сормослог булчин агшиж, шандас суларч, болор зузаан, бөмбөгөр боллоо — гэрлийг их "
        "хугалж байна.",
        "Урт алимд хол юмны дүрс торлогийн өмнө буудаг. Сарниулагч (хотгор) линз цацрагийг сарниулж, "
        "дүрсийг торлог дээр буулгалаа.",
        "Гэрэл зөвхөн 2-р нүдэнд тусав — гэвч хоёр хүүхэн хараа хоёулаа нарийслаа. Цагираг булчин агшив: "
        "энэ бол рефлекс.",
        "Хурууны үзүүр 2 мм-ийн зайтай хоёр цэгийг ялгалаа: рецептор олон, ойрхон тул нарийн мэдэрнэ.",
        "Дуу агаар → хэнгэрэг → гурван яс → үүдэвчийн цонх → дунгийн шингэн → мэдрэл → чамархайн "
        "дэлбэнд хүрч сонсогдлоо.",
    };
    return bioSay(texts[int(task)]);
}

void snEnterTask(SnLab& lab, SnTask task)
{
    lab.mode = snTaskMode(task);
    switch (task) {
    case SnTask::nearFocus:
    case SnTask::myopia:
        lab.eye = SnEye{5.0, 0.0, SnEyeball::normal, SnGlasses::none};
        break;
    case SnTask::pupilReflex:
        lab.pupil.setTorch(false);
        lab.pupil.setRoom(0.5);
        lab.pupil.settle();
        break;
    case SnTask::fingertip:
        lab.part = SnSkin::fingertip;
        lab.log.clear(SnSkin::fingertip);
        lab.mm = 6;
        lab.touched = false;
        lab.touchedMm.reset();
        break;
    case SnTask::soundPath:
        lab.ear.restart();
        break;
    }
}

SnCheck snCheckTask(SnTask task, const SnEar& ear, const SnEye& eye, const SnPupil& pupil, const SnSkinLog& log)
{
    switch (task) {
    case SnTask::nearFocus:
        return nearFocusCheck(eye);
    case SnTask::myopia:
        return myopiaCheck(eye);
    case SnTask::pupilReflex:
        return pupilCheck(pupil);
    case SnTask::fingertip:
        return fingertipCheck(log);
    case SnTask::soundPath:
        break;
    }
    return soundCheck(ear);
}

QString snEyeSummary(const SnEye& eye)
{
    const SnFocus focus = eye.focus();
    static const char* bases[] = {
        "Цацраг торлогийн өмнө нийлж байна — торлог дээр бүдэг толбо.",
        "Цацраг торлог дээр нийлж байна — дүрс тод, урвуу, жижиг.",
        "Цацраг торлогт хүрэхдээ нийлж амжаагүй (ард нийлнэ) — дүрс бүдэг.",
    };
    const QString base = bioSay(bases[int(focus)]);
    if (std::abs(eye.defocus()) <= kSnSharpTolerance)
        return base;
    if (focus == SnFocus::behind && eye.acc >= 9.999999999 && eye.cannotFocus())
        return bioSayArgs("{0} Булчин бүрэн агшсан ч болор хангалттай бөмбөгөр болохгүй.", {base});
    if (focus == SnFocus::front && eye.acc <= 1e-9 && eye.cannotFocus())
        return bioSayArgs("{0} Булчин бүрэн сул ч болор хангалттай нимгэрэхгүй.", {base});
    if (focus == SnFocus::behind)
        return bioSayArgs("{0} Сормослог булчинг агшааж үзээрэй.", {base});
    return bioSayArgs("{0} Сормослог булчинг сулруулж үзээрэй.", {base});
}

QString snPupilSummary(const SnPupil& pupil)
{
    const QString muscles =
        pupil.circularContracted()
            ? bioSay("Цагираг булчин агшиж, радиаль булчин суларсан — хүүхэн хараа нарийссан.")
            : bioSay("Радиаль булчин агшиж, цагираг булчин суларсан — хүүхэн хараа өргөссөн.");
    if (!pupil.torch)
        return muscles;
    return bioSayArgs("Гэрэл зөвхөн 2-р нүд рүү тусав — гэвч хоёр хүүхэн хараа хоёулаа хариулав. {0}", {muscles});
}

QString snSkinSummary(const SnSkinLog& log, SnSkin part, std::optional<int> touchedMm)
{
    const std::optional<int> f = log.found(part);
    if (f && *f > kSnSkinToolMost)
        return bioSay("Нуруунд рецептор цөөн тул 20 мм-ийн зайтай хоёр үзүүрийг ч «нэг» гэж мэдэрлээ.");
    if (!f) {
        if (!touchedMm)
            return bioSay("Арьсны хэсгээ сонгоод зайгаа тавьж «Арьсанд хүргэх»-ийг дараарай.");
        const SnSkinLog::Tries& tries = log.of(part);
        const auto it = std::find_if(tries.begin(), tries.end(), [&](const auto& t) { return t.first == *touchedMm; });
        const QString mm = QString::number(*touchedMm);
        if (it != tries.end() && it->second)
            return bioSayArgs("{0} мм — «хоёр». Зайг багасгаж «нэг» болох хилийг ол.", {mm});
        return bioSayArgs("{0} мм — «нэг». Зайг ихэсгэж «хоёр» болох хилийг ол.", {mm});
    }
    const QString below =
        *f > 1 ? bioSayArgs("{0} мм — «нэг», ", {QString::number(*f - 1)}) : QString();
    const QString at = QString::number(*f);
    return bioSayArgs("{0}: {1}{2} мм — «хоёр». Хил {3} мм.", {snSkinName(part), below, at, at});
}

QString snEarSummary(const SnEar& ear)
{
    if (ear.step == 0)
        return bioSay("Дуу илгээгээд чихээр хэрхэн дамжихыг алхам алхмаар дага. Давтамжийг өөрчилж хэн "
                      "сонсохыг хар.");
    return QStringLiteral("%1/%2 · %3.").arg(ear.step).arg(kSnEarStepCount).arg(snEarLine(ear.step));
}

QString snModeHint(const SnLab& lab)
{
    switch (lab.mode) {
    case SnMode::pupil:
        return snPupilSummary(lab.pupil);
    case SnMode::skin:
        return snSkinSummary(lab.log, lab.part, lab.touchedMm);
    case SnMode::ear:
        return snEarSummary(lab.ear);
    case SnMode::eye:
        break;
    }
    return snEyeSummary(lab.eye);
}

bool snModeGoalReached(const SnLab& lab)
{
    switch (lab.mode) {
    case SnMode::pupil:
        return false;
    case SnMode::skin:
        return lab.log.found(lab.part).has_value();
    case SnMode::ear:
        return lab.ear.finished();
    case SnMode::eye:
        break;
    }
    return lab.eye.sharp();
}

}  // namespace zirvel::senses
