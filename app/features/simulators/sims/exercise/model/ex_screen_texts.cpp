#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"

#include "app/features/simulators/sims/exercise/model/ex_text.h"
#include "app/features/simulators/sims/exercise/model/ex_texts.h"

#include <cmath>

namespace zirvel::exercise {

namespace {

QString num(int value)
{
    return QString::number(value);
}

QString pulseInfo(const ExController& c)
{
    const ExPulseLab& lab = c.lab();
    if (c.runCountdown() > 0)
        return exText("4\u00A0минут гүйж байна…");
    if (lab.counting) {
        if (lab.countTime >= 15)
            return exText("Тоолж дууслаа.");
        const int left = std::max(0, int(std::ceil(15 - lab.countTime)));
        return exTextArgs("Бугуйн лугшилт бүрт «+1» дар. {0}\u00A0секунд үлдлээ.", {num(left)});
    }
    if (lab.lastCount && !lab.lastCount->accurate())
        return exMissText(*lab.lastCount);
    if (lab.ran) {
        if (const auto minute = lab.recoveredMinute())
            return exTextArgs("{0}-р минутад судасны цохилт тайван үеийн хэмжээндээ буцлаа.",
                              {num(*minute)});
        if (lab.minute > 8)
            return exText("Хүснэгт дүүрлээ.");
        const QString last =
            lab.lastCount
                ? exTextArgs("15\u00A0с-д {0} × 4 = {1}. ",
                             {num(lab.lastCount->counted), num(lab.lastCount->counted * 4)})
                : QString();
        return exTextArgs("{0}Дараагийнх: гүйлтийн дараах {1}-р минут. «Тоолж эхлэх» эсвэл "
                          "«Найз тоолно» дар.",
                          {last, num(lab.minute)});
    }
    const auto rest = lab.restBpm();
    if (!rest)
        return exText("Бугуйн дотор талд хоёр хуруугаа тавиад 15\u00A0секунд тоолж, 4-өөр "
                      "үржүүлнэ. «Тоолж эхлэх» дар.");
    const int counted = lab.lastCount ? lab.lastCount->counted : *rest / 4;
    const int bpm = lab.lastCount ? lab.lastCount->counted * 4 : *rest;
    return exTextArgs("Тайван: 15\u00A0с-д {0} × 4 = {1}\u00A0удаа/мин. Дахин тоолж дундажлах "
                      "эсвэл «4\u00A0минут гүйх» дар.",
                      {num(counted), num(bpm)});
}

QString muscleInfo(const ExController& c)
{
    const ExCell& cell = c.cell();
    if (cell.working) {
        if (!cell.events.empty() && cell.events.back().fate == ExFate::anaerobic)
            return exText("Хүчилтөрөгч хүрэлцэхгүй: глюкоз дутуу задарч сүүний хүчил үүслээ. "
                          "Нэг глюкозоос ердөө 2\u00A0ГФА — аэробоос 15 орчим дахин бага.");
        return exText("30–32\u00A0ГФА: митохондрид глюкоз хүчилтөрөгчтэй бүрэн задарч "
                      "нүүрсхүчлийн хий, ус болж, нэг глюкозоос олон ГФА үүснэ.");
    }
    if (cell.lactic == 0)
        return cell.cleared == 0
                   ? exText("Булчин агшихад ГФА зарцуулна. Хүчилтөрөгчийн хангамжийг сонгоод "
                            "«Агшаах» дар.")
                   : exText("Сүүний хүчил бүгд зайлуулагдлаа — өр төлөгдөв.");
    if (cell.o2 >= 0.5)
        return exText("Амарч байна: сүүний хүчил хүчилтөрөгчийн тусламжтай зайлуулагдаж байна — "
                      "хүчилтөрөгчийн өрийг төлж байна.");
    return exText("Амарч байна, гэвч хүчилтөрөгч бага тул сүүний хүчил зайлуулагдахгүй байна.");
}

QString exerciseInfo(const ExController& c)
{
    const ExRun& run = c.run();
    switch (run.phase) {
    case ExPhase::ready:
        return exText("Ажиллаж буй булчинд илүү хүчилтөрөгч, глюкоз хэрэгтэй. Үйлдэл, хугацаагаа "
                      "сонгоод «Эхлүүлэх» дар.");
    case ExPhase::exercise: {
        const ExShares s = run.shares();
        if (s.pc > 0.3)
            return exText("Эхний секундэд булчин креатинфосфатаас ГФА авч байна; хүчилтөрөгч "
                          "хараахан хүрэлцээгүй.");
        if (s.anaerobic > 0.08)
            return exText("Хүчилтөрөгч хүрэлцэхгүй: булчин нэмэлт энергиэ анаэроб амьсгалаар "
                          "гаргаж, сүүний хүчил хуримтлагдаж байна.");
        return exText("Хүчилтөрөгч хүрэлцэж байна: ГФА голчлон аэроб амьсгалаар үүсч, цус булчин "
                      "руу илүү урсана.");
    }
    case ExPhase::recovery:
    case ExPhase::done:
        break;
    }
    const double stopAt = run.stopAt.value_or(run.time);
    const QString guess = exGuessResult(c.guessOutcome());
    if (run.recoveredAt)
        return exTextArgs(
            "{0}\u00A0минутын дараа цохилт ({1}), амьсгал (15) тайван үеийнхээ "
            "хэмжээнд буцлаа — өр төлөгдөв.{2}",
            {exClock(*run.recoveredAt - stopAt), num(int(run.profile().restHr)), guess});
    const QString prefix =
        run.exhausted ? exText("Сүүний хүчил хуримтлагдаж булчин ядарч зогслоо. ") : QString();
    if (run.time - stopAt < 120)
        return exTextArgs("{0}Зогссон: булчингийн ГФА-ийн хэрэгцээ тайван үеийнх боловч амьсгал, "
                          "цохилт их хэвээр — хүчилтөрөгчийн өрийг төлж байна.",
                          {prefix});
    const int br = run.brAfter2 ? exRound(*run.brAfter2) : run.brShown();
    const int hr = run.hrAfter2 ? exRound(*run.hrAfter2) : run.hrShown();
    return exTextArgs("{0}Зогссоноос 2\u00A0минутын дараа амьсгал {1}, цохилт {2} хэвээр: сүүний "
                      "хүчлийг зайлуулахад нэмэлт хүчилтөрөгч хэрэгтэй.{3}",
                      {prefix, num(br), num(hr), guess});
}

}  // namespace

QString exTitleFor(double width)
{
    return width - 152 >= 660 ? exText("Дасгалын үеийн бие") : exText("Дасгалын\nүеийн бие");
}

QString exModeName(ExMode mode)
{
    switch (mode) {
    case ExMode::exercise:
        return exText("Дасгал");
    case ExMode::muscle:
        return exText("Булчинд");
    case ExMode::pulse:
        break;
    }
    return exText("Судасны цохилт");
}

QString exActionLabel(const ExController& c)
{
    switch (c.mode()) {
    case ExMode::pulse:
        if (c.runCountdown() > 0)
            return exText("Гүйж байна");
        return c.lab().counting ? exText("Тоолж байна") : exText("Тоолж эхлэх");
    case ExMode::muscle:
        return c.cell().working ? exText("Амраах") : exText("Агшаах");
    case ExMode::exercise:
        break;
    }
    if (c.playing())
        return exText("Түр зогсоох");
    if (c.run().phase == ExPhase::done)
        return exText("Дахин");
    return c.run().phase == ExPhase::ready ? exText("Эхлүүлэх") : exText("Үргэлжлүүлэх");
}

QString exBodyNote(const ExController& c)
{
    // Sweat that shows (the runner's drops, the values' "little" and more) is the heat leaving.
    if (c.run().sweat >= 0.08)
        return exText("Биеийн температур 37\u00A0°C орчим: илүүдэл дулааныг хөлс ууршиж гаргана.");
    return exText("Тайван үед биеийн температур 37\u00A0°C орчим, хөлс гардаггүй.");
}

QString exStepLabel(const ExController& c)
{
    switch (c.mode()) {
    case ExMode::pulse: {
        const ExPulseLab& lab = c.lab();
        if (c.runCountdown() > 0)
            return exText("Гүйж байна");
        if (!lab.ran)
            return exText("Тайван");
        return lab.minute < kExLabMinutes ? exTextArgs("{0}-р минут", {num(lab.minute)})
                                          : exText("Дууссан");
    }
    case ExMode::muscle:
        return c.cell().working ? exText("Агшиж байна") : exText("Амарч байна");
    case ExMode::exercise:
        break;
    }
    const ExRun& run = c.run();
    switch (run.phase) {
    case ExPhase::ready:
        return exText("Тайван");
    case ExPhase::exercise:
        return exActivityName(c.activity()) + u' ' + exClock(run.time);
    case ExPhase::recovery:
    case ExPhase::done:
        break;
    }
    return exTextArgs("Сэргэлт {0}", {exClock(run.time - run.stopAt.value_or(run.time))});
}

QString exInfoText(const ExController& c)
{
    switch (c.mode()) {
    case ExMode::pulse:
        return pulseInfo(c);
    case ExMode::muscle:
        return muscleInfo(c);
    case ExMode::exercise:
        break;
    }
    return exerciseInfo(c);
}

QString exStageTitle(const ExController& c)
{
    switch (c.mode()) {
    case ExMode::pulse:
        return c.who() == ExPerson::trained ? exText("А: ДАСГАЛТАЙ") : exText("Б: ДАСГАЛГҮЙ");
    case ExMode::muscle:
        return exText("БУЛЧИНГИЙН ЭС");
    case ExMode::exercise:
        break;
    }
    return exPersonName(c.person()).toUpper();
}

QString exWindowChip(const ExController& c)
{
    const ExPulseLab& lab = c.lab();
    if (!lab.counting)
        return exText("15\u00A0с × 4");
    return exTextArgs("{0} / 15\u00A0с", {num(int(std::floor(std::min(lab.countTime, 15.0))))});
}

QString exSuccessText(const ExController& c, ExTask task)
{
    return exTaskSuccess(task, c.lab().recoveredMinute(),
                         c.lab(ExPerson::trained).recoveredMinute(),
                         c.lab(ExPerson::untrained).recoveredMinute());
}

}  // namespace zirvel::exercise
