#include "app/features/simulators/sims/population/model/pop_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::population {

QString popModeName(PopMode mode)
{
    switch (mode) {
    case PopMode::growth: return bioSay("Өсөлт");
    case PopMode::predator: return bioSay("Махчин");
    case PopMode::compete: return bioSay("Өрсөлдөөн");
    case PopMode::harvest: return bioSay("Ашиглалт");
    }
    return {};
}

QString popLevelLabel(PopLevel level)
{
    switch (level) {
    case PopLevel::k500: return popInt(500);
    case PopLevel::k1000: return popInt(1000);
    case PopLevel::k1500: return popInt(1500);
    case PopLevel::grows: return bioSay("Өссөөр байна");
    case PopLevel::declines: return bioSay("Цөөрнө");
    }
    return {};
}

QString popPredGuessLabel(PopPredGuess guess)
{
    switch (guess) {
    case PopPredGuess::keepsGrowing: return bioSay("Өссөөр байна");
    case PopPredGuess::boomBust: return bioSay("Огцом өсөөд цөөрнө");
    case PopPredGuess::noChange: return bioSay("Өөрчлөгдөхгүй");
    }
    return {};
}

QString popCompeteGuessLabel(PopCompeteGuess guess)
{
    switch (guess) {
    case PopCompeteGuess::aurelia: return bioSay("P. aurelia үлдэнэ");
    case PopCompeteGuess::caudatum: return bioSay("P. caudatum үлдэнэ");
    case PopCompeteGuess::both: return bioSay("Хоёулаа үлдэнэ");
    }
    return {};
}

QString popCapacityLabel(int capacity)
{
    switch (capacity) {
    case 500: return bioSay("Бага");
    case 1000: return bioSay("Дунд");
    case 1500: return bioSay("Их");
    default: return popInt(capacity);
    }
}

QString popTonnes(double tonnes)
{
    return popUnit(tonnes, bioSay("т"));
}

PopMode popTaskMode(PopTask task)
{
    switch (task) {
    case PopTask::levelOff:
    case PopTask::jCurve: return PopMode::growth;
    case PopTask::removePredator: return PopMode::predator;
    case PopTask::gause: return PopMode::compete;
    case PopTask::quota: return PopMode::harvest;
    }
    return PopMode::growth;
}

QString popTaskText(PopTask task)
{
    switch (task) {
    case PopTask::levelOff:
        return bioSay("Бэлчээрийн хэмжээг сонго. Муруй хаана тогтворжихыг таамаглаад, «Эхлүүлэх» дарж 20 жил ажигла.");
    case PopTask::jCurve:
        return bioSay("Нөөцийг «Хязгааргүй» болго. Хоол, орон зай хүрэлцээтэй үед 20 огдой 8 жилд хэд болохыг ажигла.");
    case PopTask::removePredator:
        return bioSay("Сар шувууг зайлуулбал оготно яах вэ? Эхлээд таамагла, дараа нь зайлуулаад 8 жил ажигла.");
    case PopTask::gause:
        return bioSay("Хоёр шаахайг нэг саванд хамт өсгөвөрлө. Хэн үлдэхийг таамагла. Дараа нь «Нөөцөө хуваана» "
                      "сонгоод дахин туршаад үз.");
    case PopTask::quota:
        return bioSay("Нуурын загасыг жил бүр хамгийн ихдээ хэдэн тонноор агнаж болох вэ? Таамаглаад, квотыг "
                      "өөрчилж 40 жилээр туршиж ол.");
    }
    return {};
}

QString popTaskSuccess(PopTask task)
{
    switch (task) {
    case PopTask::levelOff:
        return bioSay("Зөв! Популяц тэтгэх даацад тогтворжлоо: төрөлт үргэлжилсэн ч үхэлтэйгээ тэнцэв.");
    case PopTask::jCurve:
        return bioSay("Нөөц хязгааргүй үед популяц жил бүр тогтмол хувиар өсөж, J муруй зурав. Байгальд ийм өсөлт "
                      "богино хугацаанд л байдаг.");
    case PopTask::removePredator:
        return bioSay("Махчингүй болоход оготно огцом олширч бэлчээрээ идэж дуусгаад огцом цөөрлөө. Махчин "
                      "золиосны тоог хязгаарладаг.");
    case PopTask::gause:
        return bioSay("Ижил нийцтэй хоёр зүйлийн нэг нь шахагдав; нөөцөө хуваахад хоёулаа үлдэв — Гаузегийн "
                      "теорем.");
    case PopTask::quota:
        return bioSay("Олсон! Нөөц нөхөн сэргэх хэмжээнээс их агнавал удаан буурч байгаад гэнэт сүйрнэ. "
                      "Тогтвортой ашиглалт — сэргэхээс илүүгүй агнах.");
    }
    return {};
}

QString popRuleText(PopMode mode, bool takhi)
{
    switch (mode) {
    case PopMode::growth:
        return bioSay("Жил бүр: шинэ тоо = өмнөх тоо + төрсөн − үхсэн + ирсэн − нүүсэн. Олширох тусам бэлчээр "
                      "хүрэлцэхгүй болж үхэл нэмэгдэнэ.");
    case PopMode::predator:
        return bioSay("Оготно өвс идэж, сар шувуу оготно идэж олширно. Хоол хомсдвол хоёулаа цөөрнө.");
    case PopMode::compete:
        return bioSay("Хоёр зүйл шаахай нэг хоол иднэ: нэг нь олширох тусам нөгөөд нь хоол багасна.");
    case PopMode::harvest:
        if (takhi)
            return bioSay("1992 онд Хустайн нуруунд анхны 16 тахийг авчирсан. Тахь жилд удаан өснө; «Зуд» товч "
                          "сүргийн 45%-ийг хорогдуулна.");
        return bioSay("Жил бүр загасны нөөц нөхөн сэргэнэ, дараа нь квотын хэмжээгээр загас барина.");
    }
    return {};
}

QString popTitleFor(double width)
{
    if (width - 152 >= 660)
        return bioSay("Популяцын динамик");
    return bioSay("Популяцын\nдинамик");
}

QString popDzudText(double before, double after, const QString& recovery)
{
    const std::int64_t died = popRound(before - after);
    const std::int64_t left = popRound(after);
    return bioSayArgs("Зуд: {0} тахиас {1} {2}; {3}.",
                      {popInt(before), bioSayCount("{0} нь хорогдож", died, {popInt(before - after)}),
                       bioSayCount("{0} үлдэв", left, {popInt(after)}), recovery});
}

}  // namespace zirvel::population
