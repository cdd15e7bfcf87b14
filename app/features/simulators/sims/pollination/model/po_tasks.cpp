#include "app/features/simulators/sims/pollination/model/po_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::pollination {

namespace {

struct TaskRow {
    PoMode mode;
    const char* text;
    const char* success;
};

const TaskRow kTaskRows[kPoTaskCount] = {
    {PoMode::pollinate,
     "Зөгий сайн тоос хүртээх цэцэг зохиогоорой: 10 цэцгээс дор хаяж 8 нь тоос хүртэх ёстой.",
     "Зөв! Том, тод дэлбэ, бал шүүс зөгийг татаж, цэцэг доторх тоосовч, наалдамхай тоос, амсар тоос зөөлгөнө."},
    {PoMode::pollinate,
     "Одоо салхиар сайн тоос хүртэх цэцэг зохиогоорой. Салхинд хэрэггүй зүйлийг хасаарай.",
     "Зөв! Унжсан тоосовч, маш олон хөнгөн тоос, өд шиг амсар — салхины цэцэг. Дэлбэ, бал салхинд хэрэггүй."},
    {PoMode::fertilise,
     "Тоосны мөхлөгийг үр тогтолт хүртэл хүргээрэй: алхмуудыг зөв дарааллаар нь дараарай.",
     "Зөв! Тоос амсарт → хоолой баганаар → сүвээр → бөөмүүд нийлж зигот → үр хөврөл; үрт нахиа үр, үрэвч жимс "
     "болов."},
    {PoMode::fertilise,
     "Сахарын туршилт: хоолой хамгийн урт ургах сахарозын хувийг ол. Бага, их хувьтай ч харьцуул.",
     "Зөв! 15%-д хоолой хамгийн урт. Сахаргүйд тэжээл дутаж, хэт өтгөнд тоос осмосоор ус алдана."},
    {PoMode::disperse,
     "Үр бүрийг өөрийн тараагчаар нь илгээж, зургаан зөв хосыг олоорой.",
     "Зургаан хос бүгд зөв! Үрийн бүтэц тараагчдаа тохирно. Тархсан үр эх ургамлын доор өрсөлдөхгүй."},
};

PoCheck solved()
{
    return {true, {}};
}

PoCheck hint(const QString& text)
{
    return {false, text};
}

PoCheck checkRun(PoAgent agent, const std::optional<PoRun>& run)
{
    const bool bee = agent == PoAgent::bee;
    if (!run || run->agent() != agent)
        return hint(bee ? bioSay("Зөгий сонгоод «Талбайд гаргах» дар.") : bioSay("Салхи сонгоод «Талбайд гаргах» дар."));
    const int n = run->pollinated();
    if (n <= 7) {
        return hint(bee ? bioSayArgs("Одоо 10-аас {0}. Зөгий ямар цэцэгт ирж, юу биедээ наалдуулдаг вэ?", {bioInt(n)})
                        : bioSayArgs("Одоо 10-аас {0}. Салхи тоосыг хаанаас авч, амсар яаж барих вэ?", {bioInt(n)}));
    }
    if (!bee && !poNoWaste(run->flower()))
        return hint(bioSay("Тоос хүрлээ, гэхдээ дэлбэ, бал салхинд хэрэггүй."));
    return solved();
}

}  // namespace

QString poModeLabel(PoMode mode)
{
    switch (mode) {
    case PoMode::pollinate:
        return bioSay("Тоос хүртэлт");
    case PoMode::fertilise:
        return bioSay("Үр тогтолт");
    case PoMode::disperse:
        break;
    }
    return bioSay("Үр тархалт");
}

PoMode poModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("tarhalt")))
        return PoMode::disperse;
    if (s.contains(QLatin1String("togtolt")) || s.contains(QLatin1String("sahar")) ||
        s.contains(QLatin1String("hooloi")))
        return PoMode::fertilise;
    return PoMode::pollinate;
}

QString poTitleFor(double width)
{
    // The back button and the task button take 152 of the header; the title needs 660.
    if (width - 152 >= 660)
        return QString::fromUtf8("Цэцгээс үр хүртэл");
    return QString::fromUtf8("Цэцгээс\nүр хүртэл");
}

PoMode poTaskMode(PoTask task)
{
    return kTaskRows[int(task)].mode;
}

QString poTaskText(PoTask task)
{
    return bioSay(kTaskRows[int(task)].text);
}

QString poTaskSuccess(PoTask task)
{
    return bioSay(kTaskRows[int(task)].success);
}

PoCheck poCheckTask(PoTask task, const PoFertilisation& fertilisation, const std::optional<PoRun>& finishedRun,
                    const PoSeedSet& paired, const PoSugarLab& sugar)
{
    switch (task) {
    case PoTask::insect:
        return checkRun(PoAgent::bee, finishedRun);
    case PoTask::wind:
        return checkRun(PoAgent::wind, finishedRun);
    case PoTask::fertilise:
        if (fertilisation.complete())
            return solved();
        return hint(bioSayArgs("Хийсэн алхам: {0}/6.", {bioInt(fertilisation.doneCount())}));
    case PoTask::sugar:
        if (sugar.foundBest())
            return solved();
        return hint(bioSayArgs("Хэмжсэн: {0}/7 хувь.", {bioInt(int(sugar.measured().size()))}));
    case PoTask::disperse:
        break;
    }
    if (int(paired.size()) == kPoSeedCount)
        return solved();
    QStringList missing;
    for (PoSeed seed : kPoSeeds) {
        if (!paired.count(seed))
            missing << poSeedName(seed);
    }
    return hint(bioSayArgs("Зөв хос: {0}/6. Үлдсэн: {1}.", {bioInt(int(paired.size())), missing.join(QStringLiteral(", "))}));
}

}  // namespace zirvel::pollination
