#include "app/features/simulators/sims/microscope/model/ms_tasks.h"

#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include <cmath>

namespace zirvel::microscope {

namespace {

MsCheck unmet(const char* message)
{
    return {false, msSay(message)};
}

bool stained(const MsScope& scope)
{
    return scope.stain != MsStain::none;
}

}  // namespace

MsSlide msTaskSlide(MsTask task)
{
    switch (task) {
    case MsTask::cheekNucleus: return MsSlide::cheek;
    case MsTask::paramecium: return MsSlide::pond;
    default: return MsSlide::onion;
    }
}

QString msTaskText(MsTask task)
{
    static const char* texts[] = {
        "Сонгины хальсыг бага өсгөлтөөр (×40) олж тод харагдуул",
        "Сонгины эсийн бөөмийг ×400-д тод харагдуул",
        "Сонгины нэг эсийн уртыг хэмж (×100 эсвэл ×400)",
        "Хацрын эсийн бөөмийг ×400-д тод харагдуул",
        "Цөөрмийн уснаас шаахайг олж ×400-д талбайн голд тод харагдуул",
    };
    return msSay(texts[int(task)]);
}

QString msTaskSuccess(MsTask task, std::optional<double> rulerUm)
{
    switch (task) {
    case MsTask::findOnion: return msSay("Гоё! Бага өсгөлтөд олон эс харагдаж байна");
    case MsTask::onionNucleus: return msSay("Гоё! Будсан бөөм тод харагдлаа");
    case MsTask::measureCell:
        return msSayArgs("Гоё! Эсийн урт ≈ {0} мкм", {QString::number(std::lround(rulerUm.value_or(0)))});
    case MsTask::cheekNucleus: return msSay("Гоё! Метилений хөх бөөмийг тодрууллаа");
    case MsTask::paramecium: return msSay("Гоё! Шаахайг талбайн голд барьлаа");
    }
    return {};
}

double msNucleusVisibility(const MsScope& scope)
{
    static const double base[kMsSlideCount][kMsStainCount] = {
        {0.25, 1.0, 0.9}, {0.15, 0.4, 1.0}, {0.45, 0.9, 1.0}, {0.2, 0.8, 0.85}, {0, 0, 0}};
    const double b = base[int(scope.slide)][int(scope.stain)];
    const double resist = stained(scope) ? 0.35 : 0.85;
    return b * (1 - scope.washout() * resist) * (scope.effectiveLight() < 0.33 ? 0.5 : 1);
}

MsCheck msCheckTask(MsTask task, const MsScope& scope, const MsPond& pond, const std::optional<MsMeasure>& measure)
{
    const MsSlide wanted = msTaskSlide(task);
    if (scope.slide != wanted)
        return {false, msSayArgs("Эхлээд «{0}» бэлдмэлийг сонго", {msSlideName(wanted)})};
    if (task == MsTask::findOnion && scope.objective != MsObjective::x4)
        return unmet("×4 объективыг сонго — нийт өсгөлт ×40");
    if ((task == MsTask::onionNucleus || task == MsTask::cheekNucleus || task == MsTask::paramecium)
        && scope.objective != MsObjective::x40)
        return unmet("Эхлээд бага өсгөлтөөр тодруулаад ×40 объектив руу шилж");
    if (task == MsTask::measureCell && scope.objective == MsObjective::x4)
        return unmet("×10 эсвэл ×40 объективыг сонго — эс том харагдана");
    if (scope.effectiveLight() < 0.33)
        return unmet("Хэт бараан — диафрагмаа нээ");
    if (scope.light() == MsLight::bright && task != MsTask::findOnion)
        return unmet("Хэт гэгээтэй — диафрагмаа бага зэрэг хаа");
    if (!msSample(scope.slide).inTissue(scope.viewCenter()))
        return unmet("Бэлдмэл талбайд алга — бэлдмэлээ хөдөлгөж ол");
    if (scope.focus() != MsFocus::sharp)
        return unmet("Дүрс бүдэг — тохируулгаа эргүүлж тодруул");

    const double field = msFieldDiameterUm(scope.objective);
    switch (task) {
    case MsTask::findOnion: return {true, {}};
    case MsTask::measureCell:
        if (!measure)
            return unmet("«Хэмжих»-ийг дараад эсийн нэг үзүүрээс нөгөө үзүүр хүртэл чирж зур");
        if (measure->cell)
            return {true, {}};
        return unmet("Нэг эсийн уртын дагуу, нэг үзүүрээс нөгөө үзүүр хүртэл зур");
    case MsTask::paramecium:
        if (pond.nearestParamecium(scope.viewCenter()) <= field / 2 * 0.45)
            return {true, {}};
        return unmet("Шаахайг талбайн голд аваач — бэлдмэлийг эсрэг тийш хөдөлгө");
    case MsTask::onionNucleus:
    case MsTask::cheekNucleus:
        if (msNucleusVisibility(scope) >= 0.75) {
            if (msSample(scope.slide).nearestNucleus(scope.viewCenter()) <= field / 2 * 0.5)
                return {true, {}};
            return unmet("Нэг эсийн бөөмийг талбайн голд аваач");
        }
        if (task == MsTask::cheekNucleus && scope.stain == MsStain::iodine)
            return unmet("Иод амьтны эсийн бөөмийг бүдэг будна — метилений хөхөөр будаж үз");
        return stained(scope) ? unmet("Бөөм бүдэг — гэрлээ тохируул") : unmet("Бөөм бүдэг байна — будаж үз");
    }
    return {true, {}};
}

MsHint msHint(const MsScope& scope)
{
    const auto hint = [](const char* text, MsHintKind kind) { return MsHint{msSay(text), kind}; };
    const MsLight light = scope.light();
    const MsFocus focus = scope.focus();
    const MsSample& sample = msSample(scope.slide);
    const QPointF centre = scope.viewCenter();
    if (light == MsLight::dark)
        return hint("Хэт бараан — диафрагмаа нээж гэрэл нэм", MsHintKind::warn);
    if (focus == MsFocus::lost) {
        // The way back to the image: up from below the focus, down from above it.
        if (scope.defocusUm() > 0)
            return hint("Дүрс алга — хажуунаас харж ширээг том тохируулгаар буулга", MsHintKind::info);
        return hint("Дүрс алга — хажуунаас харж ширээг том тохируулгаар өргө", MsHintKind::info);
    }
    if (focus == MsFocus::blurred)
        return hint("Дүрс бүдэг — тохируулгаа эргүүл", MsHintKind::info);
    if (!sample.inTissue(centre))
        return hint("Бэлдмэл талбайд алга — бэлдмэлээ хөдөлгөж голд нь тавь", MsHintKind::info);
    if (focus == MsFocus::near)
        return hint("Бараг тод — жижиг тохируулгаар нарийн тохируул", MsHintKind::info);
    if (light == MsLight::bright)
        return hint("Хэт гэгээтэй — диафрагмаа бага зэрэг хааж хилийг тодруул", MsHintKind::warn);
    const double field = msFieldDiameterUm(scope.objective);
    for (const MsBubble& b : sample.bubbles) {
        if (std::hypot(b.center.x() - centre.x(), b.center.y() - centre.y()) < b.radius + 0.1 * field)
            return hint("Хар зузаан хүрээтэй дугуй — агаарын бөмбөлөг, эс биш", MsHintKind::ok);
    }
    switch (scope.slide) {
    case MsSlide::letter: return hint("«р» үсэг «d» шиг харагдана — дүрс урвуу", MsHintKind::ok);
    case MsSlide::leaf:
        if (scope.objective != MsObjective::x4)
            return hint("Хос ногоон эс — амсрын эс, дунд нь амсар", MsHintKind::ok);
        break;
    case MsSlide::pond:
        if (stained(scope))
            return hint("Будагч эсийг үхүүлдэг — нэг эстэн хөдлөхөө больсон", MsHintKind::ok);
        return hint("Нэг эстэн хөдөлж байна — бэлдмэлээ хөдөлгөж дага", MsHintKind::ok);
    case MsSlide::onion:
    case MsSlide::cheek:
        if (scope.objective == MsObjective::x40 && !stained(scope))
            return hint("Бөөм бүдэг байна — будаад үз", MsHintKind::info);
        break;
    }
    const QPointF d = scope.lastMove;
    if (d.x() != 0 || d.y() != 0) {
        if (std::abs(d.x()) >= std::abs(d.y()))
            return d.x() > 0 ? hint("Бэлдмэл баруун тийш → дүрс зүүн тийш. Дүрс урвуу", MsHintKind::ok)
                             : hint("Бэлдмэл зүүн тийш → дүрс баруун тийш. Дүрс урвуу", MsHintKind::ok);
        return d.y() > 0 ? hint("Бэлдмэл доош → дүрс дээш. Дүрс урвуу", MsHintKind::ok)
                         : hint("Бэлдмэл дээш → дүрс доош. Дүрс урвуу", MsHintKind::ok);
    }
    return {msSayArgs("Тод харагдаж байна · ×{0}", {QString::number(scope.totalMag())}), MsHintKind::ok};
}

MsMeasure msMeasure(const MsSample& sample, QPointF a, QPointF b)
{
    const QPointF v = b - a;
    const double len = std::hypot(v.x(), v.y());
    const MsCell* cell = sample.cellAt((a + b) / 2);
    if (!cell || len < 1 || !cell->outline.empty())
        return {};
    double angle = std::abs(msAngleDiff(std::atan2(v.y(), v.x()), cell->tilt));
    if (angle > M_PI / 2)
        angle = M_PI - angle;
    constexpr double kMaxAngle = 0.3490658503988659;  // 20°
    if (angle <= kMaxAngle && len >= 0.75 * cell->length && len <= 1.25 * cell->length)
        return {cell};
    return {};
}

}  // namespace zirvel::microscope
