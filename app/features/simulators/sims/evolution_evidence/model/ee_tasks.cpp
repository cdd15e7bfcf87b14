#include "app/features/simulators/sims/evolution_evidence/model/ee_tasks.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"

namespace zirvel {

EeStart eeStartForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    const auto has = [&s](const char* word) { return s.contains(QLatin1String(word)); };
    if (has("tsag") || has("muhul"))
        return {EeMode::time, EeDnaSet::whales, EeLimbScene::homologous};
    if (has("dnh"))
        return {EeMode::dna, has("nohoi") ? EeDnaSet::dogs : EeDnaSet::whales,
                EeLimbScene::homologous};
    if (has("analog"))
        return {EeMode::limbs, EeDnaSet::whales, EeLimbScene::analogous};
    if (has("moch") || has("yas"))
        return {EeMode::limbs, EeDnaSet::whales, EeLimbScene::homologous};
    return {};
}

EeMode eeTaskMode(EeTask task)
{
    switch (task) {
    case EeTask::order:
    case EeTask::transitional:
        return EeMode::dig;
    case EeTask::batBones:
    case EeTask::homAna:
        return EeMode::limbs;
    case EeTask::dnaTree:
        break;
    }
    return EeMode::dna;
}

QString eeTaskText(EeTask task)
{
    switch (task) {
    case EeTask::order:
        return eeText("Давхарга бүрийг хулганаар чирж арчаад 6 чулуужсан үлдэгдлийг ил гарга. Дараа нь "
                      "«Насаар эрэмбэлэх»-ийг дараад хамгийн эртнээс нь эхлэн дарааллаар нь дар.");
    case EeTask::transitional:
        return eeText("Хоёр бүлгийн шинжийг хослуулсан 2 үлдэгдэл — завсрын хэлбэрийг ол. «Завсрын "
                      "хэлбэр хайх»-ыг дараад үлдэгдэл дээр дар.");
    case EeTask::batBones:
        return eeText("Сарьсан багваахайн далавчны ясыг хүний гарын ижил ясны өнгөөр буд: өнгөө "
                      "сонгоод далавчны ясан дээр дар.");
    case EeTask::homAna:
        return eeText("«Аналог» хэсэгт 4 хосыг гомолог эсвэл аналог гэж ангил.");
    case EeTask::dnaTree:
        break;
    }
    return eeText("Халим, хиппопотам, адуу, туна загасны хос бүрийн ялгаатай байрлалыг тоол. Хүснэгт "
                  "дүүрмэгц хамгийн бага ялгаатай хосоос эхлэн мод угсар.");
}

QString eeTaskSuccess(EeTask task)
{
    switch (task) {
    case EeTask::order:
        return eeText("Зөв! Доод давхарга хуучин, дээд нь шинэ — чулуужсан үлдэгдэл амьдрал эртнээс "
                      "өнөө рүү өөрчлөгдсөнийг харуулна.");
    case EeTask::transitional:
        return eeText("Олдлоо! Тиктаалик — загаснаас дөрвөн хөлт рүү, археоптерикс — үлэг гүрвэлээс "
                      "шувуу руу шилжих завсрын хэлбэр.");
    case EeTask::batBones:
        return eeText("Мундаг! Далавч хүний гартай ижил ястай — гомолог эрхтэн, нэг өвгөөс "
                      "гаралтайг харуулна.");
    case EeTask::homAna:
        return eeText("Зөв! Гомолог — ижил бүтэц, нэг өвөг; аналог — ижил үүрэг, өөр бүтэц.");
    case EeTask::dnaTree:
        break;
    }
    return eeTextArgs("Мод бэлэн! {0}", {eeDnaConclusion(EeDnaSet::whales)});
}

EeCheck eeCheckTask(EeTask task, const EeDig& dig, const EeDnaLab& dna, const EeLimbLab& limbs,
                    const EeSortLab& sort)
{
    const auto n = [](std::size_t v) { return QString::number(v); };
    const auto notYet = [](QString hint) { return EeCheck{false, std::move(hint)}; };
    switch (task) {
    case EeTask::order:
        if (dig.ordered())
            return {true, {}};
        if (dig.allFound() && dig.ordering())
            return notYet(eeTextArgs("Дугаарласан: {0}/6 — доод давхаргаас дээш.", {n(dig.order().size())}));
        if (dig.allFound())
            return notYet(eeText("«Насаар эрэмбэлэх»-ийг дар."));
        return notYet(eeTextArgs("Ил гарсан үлдэгдэл: {0}/6.", {n(dig.found().size())}));
    case EeTask::transitional:
        if (dig.transDone())
            return {true, {}};
        if (!dig.allFound())
            return notYet(eeTextArgs("Эхлээд 6 үлдэгдлийг ил гарга: {0}/6.", {n(dig.found().size())}));
        if (dig.seeking())
            return notYet(eeTextArgs("Олсон завсрын хэлбэр: {0}/2.", {n(dig.transFound().size())}));
        return notYet(eeText("«Завсрын хэлбэр хайх»-ыг дар."));
    case EeTask::batBones:
        if (limbs.done(EeAnimal::bat))
            return {true, {}};
        return notYet(eeTextArgs("Будсан: {0}/5.", {n(limbs.paintedOn(EeAnimal::bat).size())}));
    case EeTask::homAna:
        if (sort.done())
            return {true, {}};
        return notYet(eeTextArgs("Зөв ангилсан: {0}/4.", {QString::number(sort.correct())}));
    case EeTask::dnaTree:
        break;
    }
    if (dna.set() == EeDnaSet::whales && dna.phase() == EeDnaPhase::done)
        return {true, {}};
    if (dna.set() != EeDnaSet::whales)
        return notYet(eeText("«Хөхтөн, загас» бүлгийг сонго."));
    if (dna.phase() == EeDnaPhase::count)
        return notYet(eeTextArgs("Тоолсон хос: {0}/6.", {n(dna.counts().size())}));
    return notYet(eeTextArgs("Нийлүүлсэн: {0}/3 — хамгийн бага ялгаатай хос.", {n(dna.joins().size())}));
}

}  // namespace zirvel
