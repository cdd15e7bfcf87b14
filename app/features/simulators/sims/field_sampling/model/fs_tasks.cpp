#include "app/features/simulators/sims/field_sampling/model/fs_tasks.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"

#include <cmath>

namespace zirvel::fieldsampling {

namespace {

FsCheck pass()
{
    return {true, std::nullopt, std::nullopt};
}

FsCheck hint(const QString& text)
{
    return {false, text, std::nullopt};
}

const char* const kRevealHint = "«Жинхэнэ тоог харах» дар.";

std::optional<FsFewMany> fewManyNow(const FsQuadratSim& quad)
{
    const auto e3 = quad.historyAt(quad.series(), 3);
    const auto e10 = quad.historyAt(quad.series(), 10);
    if (!e3 || !e10)
        return std::nullopt;
    return FsFewMany{e3->estimate.population(), quad.errorPct(e3->estimate),
                     e10->estimate.population(), quad.errorPct(e10->estimate)};
}

bool validResult(const FsMrResult& r)
{
    return r.traps >= 12 && r.hours >= 12 && r.hours <= 36 && !r.marksLost && !r.trapHappy;
}

FsCheck checkFewMany(const FsQuadratSim& quad)
{
    const auto e3 = quad.historyAt(quad.series(), 3);
    if (!e3 || !e3->random)
        return hint(fsText("Санамсаргүй квадрат тавиад тоол."));
    if (!quad.historyAt(quad.series(), 10))
        return hint(fsTextArgs("{0} квадрат — 10 хүртэл нэм.",
                               {QString::number(quad.quadrats().size())}));
    if (!quad.revealed())
        return hint(fsText(kRevealHint));
    FsCheck ok = pass();
    ok.fewMany = fewManyNow(quad);
    return ok;
}

FsCheck checkChosen(const FsQuadratSim& quad)
{
    if (quad.random())
        return hint(fsText("«Өөрөө сонгох»-ыг сонго."));
    const int n = int(quad.quadrats().size());
    if (n < 5)
        return hint(fsTextArgs("Талбайг дарж квадрат тавь: {0}/5.", {QString::number(n)}));
    if (!quad.revealed())
        return hint(fsText(kRevealHint));
    if (quad.errorPct(quad.estimate()) >= 15)
        return pass();
    return hint(fsText("Шарилж элбэг газрыг сонгоод дахин оролдоорой."));
}

FsCheck checkPeak(std::optional<int> kitePick, const FsTransectSim& transect)
{
    if (transect.interval() != 5)
        return hint(fsText("Квадрат хоорондын зайг 5 м болго."));
    if (!transect.complete())
        return hint(fsTextArgs("{0}/{1} квадрат хэмжсэн.",
                               {QString::number(transect.readings().size()),
                                QString::number(transect.stations().size())}));
    if (!kitePick)
        return hint(fsText("Үетэн өвс хамгийн өргөн цэгийг дар."));
    if (transect.isPeak(*kitePick))
        return pass();
    return hint(fsText("Энд биш — үетэн өвсний цаасан шувуу хаана хамгийн өргөн бэ?"));
}

FsCheck checkEstimate(const FsRecaptureSim& mr)
{
    if (!mr.last())
        return hint(fsText("Алхмуудыг дуустал хий."));
    const FsMrResult& last = *mr.last();
    if (!validResult(last))
        return hint(fsText("12+ хавх, 12–36 цаг, нөхцөл зөрчихгүйгээр дахин давт."));
    if (const auto n = last.lincoln(); n && std::fabs(mr.errorPct(double(*n))) <= 20)
        return pass();
    double sum = 0;
    int count = 0;
    for (const FsMrResult& r : mr.results()) {
        if (!validResult(r) || r.m2 <= 0)
            continue;
        sum += double(*r.lincoln());
        ++count;
    }
    if (count >= 2 && std::fabs(mr.errorPct(double(fsRound(sum / count)))) <= 15)
        return pass();
    return hint(fsText("Санамсаргүй алдаа их — дахин давтаж дунджийг ав."));
}

FsCheck checkMixing(std::optional<int> answer, const FsRecaptureSim& mr)
{
    if (!mr.last() || mr.last()->hours > 3)
        return hint(fsText("Холилдох хугацааг 1–3 цаг болгоод алхмуудыг хий."));
    const auto n = mr.last()->lincoln();
    if (!n)
        return hint(fsText("m₂ = 0 — дахин давт."));
    if (!answer)
        return hint(fsText("Хариултаа сонго."));
    if (*answer == fsMixingAnswer(mr.errorPct(double(*n))))
        return pass();
    return hint(fsText("Дахин бодоорой — жинхэнэ тоотой харьцуул."));
}

}  // namespace

int fsMixingAnswer(double errorPct)
{
    if (errorPct < -10)
        return 0;
    if (errorPct > 10)
        return 2;
    return 1;
}

FsMode fsTaskMode(FsTask task)
{
    switch (task) {
    case FsTask::fewMany:
    case FsTask::chosen:
        return FsMode::quadrat;
    case FsTask::transectPeak:
        return FsMode::transect;
    case FsTask::estimate:
    case FsTask::mixing:
        return FsMode::recapture;
    }
    return FsMode::quadrat;
}

QString fsTaskText(FsTask task)
{
    switch (task) {
    case FsTask::fewMany:
        return fsText("Санамсаргүй 3 квадратаар тооцоолоод 10 хүртэл нэм. Дараа нь жинхэнэ "
                      "тоог харж, аль нь ойр байгааг харьцуул.");
    case FsTask::chosen:
        return fsText("Шарилж элбэг харагдаж буй газрыг өөрөө сонгож 5 квадрат тавь. Дараа нь "
                      "жинхэнэ тоог хар.");
    case FsTask::transectPeak:
        return fsText("Трансектийг 5 м тутамд дуустал хэмж. Үетэн өвс хамгийн элбэг цэгийг "
                      "диаграмм дээр дар.");
    case FsTask::estimate:
        return fsText("12-оос доошгүй хавх, 24 цаг орчим холилдох хугацаатай популяцыг "
                      "тооцоол. Жинхэнэ тооноос 20%-иас бага зөрвөл амжилт.");
    case FsTask::mixing:
        return fsText("Холилдох хугацааг 3 цагаас бага болгоод тооцоол. Тооцоо жинхэнэ "
                      "тооноос их үү, бага уу?");
    }
    return {};
}

FsCheck fsCheckTask(FsTask task, std::optional<int> answer, const FsRecaptureSim& mr,
                    std::optional<int> kitePick, const FsQuadratSim& quad,
                    const FsTransectSim& transect)
{
    switch (task) {
    case FsTask::fewMany:
        return checkFewMany(quad);
    case FsTask::chosen:
        return checkChosen(quad);
    case FsTask::transectPeak:
        return checkPeak(kitePick, transect);
    case FsTask::estimate:
        return checkEstimate(mr);
    case FsTask::mixing:
        return checkMixing(answer, mr);
    }
    return hint(QString());
}

QString fsTaskSuccess(FsTask task, const FsRecaptureSim& mr, const FsQuadratSim& quad,
                      const std::optional<FsFewMany>& solved)
{
    switch (task) {
    case FsTask::fewMany: {
        const std::optional<FsFewMany> s = solved ? solved : fewManyNow(quad);
        if (!s)
            return {};
        const QString verdict =
            std::fabs(s->error10) > std::fabs(s->error3)
                ? fsText("Энэ удаа 3 квадратынх ойр гарсан ч энэ нь санамсаргүй тохиолдол — "
                         "давтахад олон квадратынх ихэнхдээ ойр.")
                : fsText("10 квадратын тооцоо ойр байна.");
        return fsTextArgs("Зөв! 3 квадрат: {0} ({1}), 10 квадрат: {2} ({3}). {4}",
                          {fsInt(s->population3), fsSignedPct(s->error3), fsInt(s->population10),
                           fsSignedPct(s->error10), verdict});
    }
    case FsTask::chosen: {
        const FsEstimate e = quad.estimate();
        return fsTextCount("Зөв! Сонгосон квадратаар {0} бут — жинхэнэ тооноос {1}. Нүдээр "
                           "сонговол элбэг газар руу хазайдаг тул түүврийг санамсаргүй авна.",
                           e.population(), {fsInt(e.population()), fsSignedPct(quad.errorPct(e))});
    }
    case FsTask::transectPeak:
        return fsText("Зөв! Үетэн өвс дунд хэсэгт хамгийн элбэг. Эргээс холдох тусам чийг буурч "
                      "улалж цөөрч, шарилж олширно.");
    case FsTask::estimate:
        return fsTextCount("Зөв! Жинхэнэ тоо {0} цох. Нөхцөл биелсэн үед Линкольны индекс "
                           "ойролцоо тооцоолол өгнө.",
                           mr.trueN(), {fsInt(mr.trueN())});
    case FsTask::mixing:
        return fsText("Зөв! Тэмдэгтэй цох хавхны дэргэд үлдсэн тул олон баригдаж (m₂ их), N "
                      "хэт бага гарлаа. Цохыг 24 цаг орчим холилдуулна.");
    }
    return {};
}

}  // namespace zirvel::fieldsampling
