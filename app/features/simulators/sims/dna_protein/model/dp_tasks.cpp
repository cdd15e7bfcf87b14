#include "app/features/simulators/sims/dna_protein/model/dp_tasks.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

namespace zirvel {

DpStart dpStartForSlug(const QString& slug)
{
    struct Ending {
        const char* suffix;
        DpStart start;
    };
    static const Ending endings[] = {
        {"-meselson", {DpMode::replication, DpRepView::meselson, std::nullopt}},
        {"-replikats", {DpMode::replication, DpRepView::fork, DpTask::replicate}},
        {"-transkripts", {DpMode::transcription, DpRepView::fork, DpTask::geneToProtein}},
        {"-translyats", {DpMode::translation, DpRepView::fork, std::nullopt}},
        {"-mutats", {DpMode::mutation, DpRepView::fork, DpTask::silent}},
        {"-hadur", {DpMode::mutation, DpRepView::fork, DpTask::sickle}},
        {"-huree", {DpMode::mutation, DpRepView::fork, DpTask::frameshift}},
    };
    for (const Ending& e : endings)
        if (slug.endsWith(QLatin1String(e.suffix)))
            return e.start;
    return {};
}

namespace {

DpCheck geneToProtein(const DpTaskState& s)
{
    const bool made = s.tr && s.tr->gene().id == QStringLiteral("example") && s.tr->complete();
    // The run counts only when it reads this very mRNA: an exported mRNA of another gene, or the
    // example gene chosen in translation, never passes.
    const bool own = made && s.run && s.ownMrna && s.run->mrna() == s.tr->mrna();
    if (made && !own)
        return {false, dpText(QStringLiteral("мРНХ-ийг цитоплазм руу гаргаад «Трансляц» руу ор."))};
    if (own)
        return {s.run->done(),
                dpText(QStringLiteral(
                    "Кодон бүрт антикодон нь хамжаа зРНХ-ийг сонго; зогсох кодонд «Зогсох»."))};
    return {false, dpText(QStringLiteral(
                       "Эх гинжний суурь бүрийн эсрэг мРНХ-ийн суурийг сонго (А-гийн эсрэг У)."))};
}

bool onHemoglobin(const DpMutationResult* r)
{
    return r && r->gene().id == QStringLiteral("hemoglobin");
}

}  // namespace

DpCheck dpCheckTask(DpTask task, const DpTaskState& s)
{
    switch (task) {
    case DpTask::replicate:
        if (s.rep && s.rep->opened())
            return {s.rep->complete(),
                    dpText(QStringLiteral("Хоёр шинэ гинжийг бүтэн нөхөөрэй: А — Т, Г — Ц."))};
        return {false, dpText(QStringLiteral(
                           "Эхлээд «Гинжийг салгах» дар — эрчлээ тайлагч энзим гинжийг салгана."))};
    case DpTask::geneToProtein:
        return geneToProtein(s);
    case DpTask::silent:
        if (onHemoglobin(s.result) && s.result->effect() == DpEffect::same) {
            if (s.prediction == DpEffect::same)
                return {s.why == 0,
                        dpText(QStringLiteral("Яагаад уураг өөрчлөгдсөнгүй вэ? Хариултаа сонго."))};
            return {false, dpText(QStringLiteral(
                               "Өөрчлөхийн өмнө «Хэвээр» гэж таамаглаад дахин оролд."))};
        }
        return {false, dpText(QStringLiteral("Кодоны 3 дахь суурийг сольж үз — кодын хүснэгтээс "
                                             "ижил амин хүчлийн кодоныг хар."))};
    case DpTask::sickle:
        if (s.result && s.result->isSickle())
            return {s.prediction == DpEffect::missense,
                    dpText(QStringLiteral("Таамаг буруу байлаа — «Нэг амин хүчил солигдоно» гэж "
                                          "таамаглаад дахин оролд."))};
        return {false, dpText(QStringLiteral("6 дахь кодон ГАГ. Дунд суурийг нь сольж үз."))};
    case DpTask::frameshift:
        if (s.result && s.result->effect() == DpEffect::frameshift)
            return {s.prediction == DpEffect::frameshift,
                    dpText(QStringLiteral(
                        "Таамаг зөрлөө — дахин нэг суурь устгаж, зөв таамагла."))};
        return {false, dpText(QStringLiteral(
                           "Мутацын төрлөөс «Устах» эсвэл «Нэмэгдэх»-ийг сонгоод нэг суурь өөрчил."))};
    }
    return {};
}

QString dpTaskText(DpTask task)
{
    switch (task) {
    case DpTask::replicate:
        return dpText(QStringLiteral("Хоёр гинжийг салгаад шинэ гинж бүрийг суурь сонгож "
                                     "нөхөөрэй. Шинэ молекул бүр ямар гинжтэй болох вэ?"));
    case DpTask::geneToProtein:
        return dpText(QStringLiteral("Жишээ генийн эх гинжээр мРНХ бич (транскрипц), дараа нь "
                                     "рибосом дээр уураг болго (трансляц)."));
    case DpTask::silent:
        return dpText(QStringLiteral("Гемоглобины генд нэг суурийг сольж, уургийг өөрчлөхгүй "
                                     "мутац ол. Эхлээд таамагла."));
    case DpTask::sickle:
        return dpText(QStringLiteral("Гемоглобины 6 дахь кодоны нэг суурийг сольж, Глу-г Вал "
                                     "болго. Эхлээд таамагла."));
    case DpTask::frameshift:
        return dpText(QStringLiteral("Аль нэг генээс нэг суурь устгаж эсвэл нэмж, уураг юу "
                                     "болохыг таамаглаад хар."));
    }
    return {};
}

QString dpTaskSuccess(DpTask task)
{
    switch (task) {
    case DpTask::replicate:
        return dpText(QStringLiteral("Мундаг! Шинэ молекул бүр нэг хуучин, нэг шинэ гинжтэй — "
                                     "хагас хадгалагдах репликац."));
    case DpTask::geneToProtein:
        return dpText(QStringLiteral("Зөв! мРНХ кодлох гинжтэй ижил (Т-гийн оронд У). Уураг 4 "
                                     "амин хүчилтэй, 3 пептидийн холбоотой."));
    case DpTask::silent:
        return dpText(QStringLiteral("Зөв! Нэг амин хүчил хэд хэдэн кодонтой тул зарим солилт "
                                     "уургийг өөрчилдөггүй — кодын илүүдэл."));
    case DpTask::sickle:
        return dpText(QStringLiteral("Мундаг! Нэг суурь солигдоход Глу-ийн оронд Вал орж, "
                                     "гемоглобин хадуур эст цус багадалт үүсгэнэ."));
    case DpTask::frameshift:
        return dpText(QStringLiteral("Зөв! Нэг суурь устах, нэмэгдэхэд түүнээс хойших бүх кодоны "
                                     "хуваалт шилжинэ."));
    }
    return {};
}

QString dpAllTasksDoneText()
{
    return dpText(QStringLiteral("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
}

}  // namespace zirvel
