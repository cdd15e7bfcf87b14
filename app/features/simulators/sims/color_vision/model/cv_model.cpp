#include "app/features/simulators/sims/color_vision/model/cv_model.h"

#include "app/features/simulators/sims/color_vision/model/cv_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::colorvision {

namespace {

QString t(const char* source)
{
    return cvText(source);
}

QString ta(const char* source, const QStringList& args)
{
    return cvTextArgs(source, args);
}

double amount(int percent)
{
    return percent / 100.0;
}

QString num(double v)
{
    return QString::number(v, 'g', 17);
}

QString capitalised(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

// The three primaries' names as they stand inside a sentence, in the order red, green, blue
// (source texts).
QString primarySource(int i)
{
    static const char* const names[] = {"улаан", "ногоон", "хөх"};
    return QString::fromUtf8(names[i]);
}

}  // namespace

bool CvLight::isDark() const
{
    return brightness() <= 0;
}

double CvLight::brightness() const
{
    return std::max({r, g, b});
}

QString CvLight::text() const
{
    return QStringLiteral("CvLight(%1, %2, %3)").arg(num(r), num(g), num(b));
}

QString CvSeen::text() const
{
    static const char* const kinds[] = {"color", "grey", "black"};
    return QStringLiteral("CvSeen(%1, %2, %3, %4, grey %5)")
        .arg(QLatin1String(kinds[int(kind)]), num(r), num(g), num(b), num(grey));
}

bool CvReading::conesActive() const
{
    return cvConesActive(light, eye);
}

double CvReading::response(CvCell cell) const
{
    return cvResponse(light, cell, eye);
}

CvSeen CvReading::seen() const
{
    return cvSeen(light, eye);
}

CvLight CvState::light() const
{
    return mode == CvMode::filter ? cvFilterLight(white, filter) : cvMixLight(r, g, b);
}

CvLight CvState::lightA() const
{
    return cvLampLight(lampA, pctA);
}

CvLight CvState::lightB() const
{
    return cvLampLight(lampB, pctB);
}

bool CvState::abSame() const
{
    if (lightA().isDark() || lightB().isDark())
        return false;
    return cvSameSeen(readingA().seen(), readingB().seen());
}

CvLight cvLampLight(CvLamp lamp, int percent)
{
    const double p = amount(percent);
    switch (lamp) {
    case CvLamp::red: return {p, 0, 0};
    case CvLamp::yellow: return {p, p, 0};
    case CvLamp::green: return {0, p, 0};
    case CvLamp::blue: return {0, 0, p};
    }
    return {};
}

CvLight cvMixLight(int r, int g, int b)
{
    return {amount(r), amount(g), amount(b)};
}

CvPasses cvFilterPasses(CvFilter filter)
{
    switch (filter) {
    case CvFilter::none: return {true, true, true};
    case CvFilter::red: return {true, false, false};
    case CvFilter::yellow: return {true, true, false};
    case CvFilter::green: return {false, true, false};
    case CvFilter::cyan: return {false, true, true};
    case CvFilter::blue: return {false, false, true};
    case CvFilter::magenta: return {true, false, true};
    }
    return {};
}

CvLight cvFilterLight(int white, CvFilter filter)
{
    const CvPasses p = cvFilterPasses(filter);
    const double w = amount(white);
    return {p.r ? w : 0, p.g ? w : 0, p.b ? w : 0};
}

double cvResponse(const CvLight& light, CvCell cell, CvEye eye)
{
    if ((cell == CvCell::red && eye == CvEye::noRed) ||
        (cell == CvCell::green && eye == CvEye::noGreen))
        return 0;
    double stimulus = 0;
    switch (cell) {
    case CvCell::red: stimulus = light.r + 0.45 * light.g; break;
    case CvCell::green: stimulus = 0.3 * light.r + light.g; break;
    case CvCell::blue: stimulus = light.b; break;
    case CvCell::rod: stimulus = 0.15 * light.r + light.g + 0.7 * light.b; break;
    }
    if (cell == CvCell::rod)
        return std::clamp(stimulus / 0.1, 0.0, 1.0);
    // Cones need bright light: below a stimulus of 0.1 they are silent.
    if (stimulus < 0.099999999)
        return 0;
    return std::clamp(stimulus, 0.0, 1.0);
}

bool cvConesActive(const CvLight& light, CvEye eye)
{
    return cvResponse(light, CvCell::red, eye) > 0 || cvResponse(light, CvCell::green, eye) > 0 ||
           cvResponse(light, CvCell::blue, eye) > 0;
}

CvSeen cvSeen(const CvLight& light, CvEye eye)
{
    if (cvConesActive(light, eye)) {
        double m = 0.3 * light.r + light.g;
        double l = light.r + 0.45 * light.g;
        if (eye == CvEye::noRed)
            l = m;
        else if (eye == CvEye::noGreen)
            m = l;
        CvSeen seen;
        seen.kind = CvSeenKind::color;
        seen.r = std::max(0.0, (l - 0.45 * m) / 0.865);
        seen.g = std::max(0.0, (m - 0.3 * l) / 0.865);
        seen.b = std::max(0.0, light.b);
        return seen;
    }
    const double rods = cvResponse(light, CvCell::rod, eye);
    if (rods > 0.005) {
        CvSeen seen;
        seen.kind = CvSeenKind::grey;
        seen.grey = rods;
        return seen;
    }
    return kCvBlack;
}

bool cvSameSeen(const CvSeen& a, const CvSeen& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case CvSeenKind::black: return true;
    case CvSeenKind::grey: return std::abs(a.grey - b.grey) <= 0.03;
    case CvSeenKind::color:
        return std::abs(a.r - b.r) <= 0.03 && std::abs(a.g - b.g) <= 0.03 &&
               std::abs(a.b - b.b) <= 0.03;
    }
    return false;
}

namespace {

struct HueParts {
    double m = 0;
    double n = 0;
    double r = 0;
    double g = 0;
    double b = 0;
};

HueParts hueParts(const CvSeen& seen)
{
    HueParts p;
    p.m = std::max({seen.r, seen.g, seen.b});
    if (p.m <= 0)
        return p;
    p.r = seen.r / p.m;
    p.g = seen.g / p.m;
    p.b = seen.b / p.m;
    p.n = std::min({p.r, p.g, p.b});
    return p;
}

}  // namespace

std::optional<double> cvHue(const CvSeen& seen)
{
    if (seen.kind != CvSeenKind::color)
        return std::nullopt;
    const HueParts p = hueParts(seen);
    if (p.m < 0.02 || p.n > 0.8)
        return std::nullopt;
    const double chroma = 1 - p.n;
    double hue = 0;
    if (p.r >= p.g && p.r >= p.b) {
        double h = std::fmod((p.g - p.b) / chroma, 6.0);
        if (h < 0)
            h += 6;
        hue = 60 * h;
    } else if (p.g >= p.b) {
        hue = 60 * ((p.b - p.r) / chroma + 2);
    } else {
        hue = 60 * ((p.r - p.g) / chroma + 4);
    }
    if (hue < 0)
        hue += 360;
    return hue;
}

CvColorCategory cvColorCategory(const CvSeen& seen)
{
    if (seen.kind == CvSeenKind::black)
        return CvColorCategory::black;
    if (seen.kind == CvSeenKind::grey)
        return CvColorCategory::grey;
    const HueParts p = hueParts(seen);
    if (p.m < 0.02)
        return CvColorCategory::black;
    if (p.n > 0.8)
        return p.m >= 0.4 ? CvColorCategory::white : CvColorCategory::grey;
    const double hue = *cvHue(seen);
    if (hue < 20 || hue >= 335)
        return CvColorCategory::red;
    if (hue < 45)
        return CvColorCategory::orange;
    if (hue < 75)
        return CvColorCategory::yellow;
    if (hue < 160)
        return CvColorCategory::green;
    if (hue < 200)
        return CvColorCategory::cyan;
    if (hue >= 255)
        return CvColorCategory::pink;
    return CvColorCategory::blue;
}

QString cvCategorySource(CvColorCategory category)
{
    // "хөх ногоон" (blue-green) names the cyan band: "цэнхэр" already stands for plain blue in
    // the translation tables, beside "хөх".
    static const char* const names[] = {"хар",  "саарал", "цагаан",     "улаан", "улбар шар",
                                        "шар",  "ногоон", "хөх ногоон", "хөх",   "ягаан"};
    return QString::fromUtf8(names[int(category)]);
}

QString cvColorName(const CvSeen& seen)
{
    return cvTr(cvCategorySource(cvColorCategory(seen)));
}

QString cvFilterName(CvFilter filter)
{
    static const char* const names[] = {"Байхгүй", "Улаан", "Шар",  "Ногоон",
                                        "Хөх ногоон", "Хөх", "Ягаан"};
    return t(names[int(filter)]);
}

QString cvModeName(CvMode mode)
{
    static const char* const names[] = {"Гэрэл холих", "Шүүлтүүр", "Харьцуулах"};
    return t(names[int(mode)]);
}

QString cvEyeName(CvEye eye)
{
    static const char* const names[] = {"Гурван төрөл ажиллана", "Улаан лонхонцор ажиллахгүй",
                                        "Ногоон лонхонцор ажиллахгүй"};
    return t(names[int(eye)]);
}

QString cvLampName(CvLamp lamp)
{
    static const char* const names[] = {"Улаан", "Шар", "Ногоон", "Хөх"};
    return t(names[int(lamp)]);
}

QString cvCellName(CvCell cell)
{
    static const char* const names[] = {"Улаан лонхонцор", "Ногоон лонхонцор", "Хөх лонхонцор",
                                        "Савханцар"};
    return t(names[int(cell)]);
}

QString cvFilterKey(CvFilter filter)
{
    static const char* const keys[] = {"none", "red", "yellow", "green", "cyan", "blue", "magenta"};
    return QLatin1String(keys[int(filter)]);
}

QString cvEyeKey(CvEye eye)
{
    static const char* const keys[] = {"normal", "noRed", "noGreen"};
    return QLatin1String(keys[int(eye)]);
}

QString cvLampKey(CvLamp lamp)
{
    static const char* const keys[] = {"red", "yellow", "green", "blue"};
    return QLatin1String(keys[int(lamp)]);
}

QString cvCellKey(CvCell cell)
{
    static const char* const keys[] = {"red", "green", "blue", "rod"};
    return QLatin1String(keys[int(cell)]);
}

QString cvJoin(const QStringList& parts)
{
    // One name is translated as well, so a sentence never keeps a Mongolian word.
    if (parts.isEmpty())
        return {};
    if (parts.size() == 1)
        return cvTr(parts.first());
    QStringList head;
    for (int i = 0; i + 1 < parts.size(); ++i)
        head << cvTr(parts[i]);
    return ta("{0} ба {1}", {head.join(QStringLiteral(", ")), cvTr(parts.last())});
}

QString cvConesPhrase(const CvReading& reading)
{
    static const char* const names[] = {"улаан", "ногоон", "хөх"};
    QStringList strong;
    QStringList weak;
    for (int i = 0; i < 3; ++i) {
        const double v = reading.response(kCvCells[std::size_t(i)]);
        if (v >= 0.6)
            strong << QString::fromUtf8(names[i]);
        else if (v > 0)
            weak << QString::fromUtf8(names[i]);
    }
    if (strong.size() == 3)
        return t("Гурван төрлийн лонхонцор бүгд хариулж");
    if (strong.size() == 1 && weak.isEmpty())
        return ta("Зөвхөн {0} лонхонцор хариулж", {cvTr(strong.first())});
    if (!strong.isEmpty() && weak.isEmpty())
        return ta("{0} лонхонцор хариулж", {capitalised(cvJoin(strong))});
    if (strong.isEmpty())
        return ta("{0} лонхонцор сул хариулж", {capitalised(cvJoin(weak))});
    return ta("{0} лонхонцор хүчтэй, {1} нь сул хариулж",
              {capitalised(cvJoin(strong)), cvJoin(weak)});
}

QString cvSummary(const CvState& state)
{
    if (state.light().isDark()) {
        if (state.mode == CvMode::filter)
            return t("Гэрэл шүүлтүүрээр нэвтрээгүй — эсүүд хариулахгүй, тархи хар харна.");
        return t("Гар чийдэнгүүд унтарсан. Гулсуураар гэрэл асаагаарай.");
    }
    const CvReading reading = state.reading();
    const CvSeen seen = reading.seen();
    if (seen.kind == CvSeenKind::grey)
        return t("Гэрэл хэт бүдэг: лонхонцор хариулахгүй, зөвхөн савханцар ажиллана. "
                 "Савханцар өнгө ялгадаггүй тул тархи саарал харна.");
    if (state.eye != CvEye::normal) {
        const bool noRed = state.eye == CvEye::noRed;
        return ta("{0} лонхонцор ажиллахгүй: тархи зөвхөн {1}, хөх лонхонцрын хариугаар өнгө "
                  "ялгана — улаан, шар, ногоон гэрэл зөвхөн тод бүдгээрээ ялгагдана.",
                  {noRed ? t("Улаан") : t("Ногоон"), noRed ? t("ногоон") : t("улаан")});
    }
    const CvColorCategory category = cvColorCategory(seen);
    QString filterPhrase;
    if (state.mode == CvMode::filter && state.filter != CvFilter::none) {
        const CvPasses p = cvFilterPasses(state.filter);
        const bool passes[] = {p.r, p.g, p.b};
        QStringList passed;
        QStringList blocked;
        for (int i = 0; i < 3; ++i)
            (passes[i] ? passed : blocked) << primarySource(i);
        // Two colours are joined by "ба" (and), as the cone phrase joins them: a bare comma
        // reads as a broken list once translated ("absorbs red, green light").
        const QString passedText =
            passed.size() == 1 ? ta("зөвхөн {0}", {cvTr(passed.first())}) : cvJoin(passed);
        filterPhrase = ta("{0} шүүлтүүр {1} гэрлийг нэвтрүүлж, {2} гэрлийг шингээнэ. ",
                          {cvFilterName(state.filter), passedText, cvJoin(blocked)});
    }
    const QString yellowRemark =
        state.mode == CvMode::mix && category == CvColorCategory::yellow && state.b == 0
            ? t(" Шар гэрэл огт тусаагүй!")
            : QString();
    if (category == CvColorCategory::white)
        return ta("{0}Гурван лонхонцор ижил хариулж, тархи цагаан өнгө харна.", {filterPhrase});
    return ta("{0}{1}, тархи {2} өнгө харна.{3}",
              {filterPhrase, cvConesPhrase(reading), cvColorName(seen), yellowRemark});
}

QString cvCompareSummary(const CvState& state)
{
    if (state.lightA().isDark() || state.lightB().isDark())
        return t("Хоёр гар чийдэнг хоёуланг нь асаагаарай.");
    const bool same = state.abSame();
    if (state.lampA == state.lampB)
        return same ? t("Ижил өнгийн, ижил тод гэрэл — адилхан харагдана.")
                    : t("Ижил өнгийн гэрэл, тод бүдэг нь өөр.");
    if (state.readingA().conesActive() && state.readingB().conesActive()) {
        if (same)
            return t("Энэ нүдэнд А, Б гэрэлд лонхонцор ижил хариулж байна — өөр гэрэл боловч "
                     "тархи адилхан харна.");
        if (state.eye == CvEye::normal)
            return t("Хэвийн нүдэнд А, Б-д лонхонцрын хариуны харьцаа өөр тул тархи ялгаатай "
                     "харна.");
        return t("А, Б ялгаатай харагдана. Тод бүдгийг өөрчилж үз — энэ нүдэнд улаан, шар, "
                 "ногоон гэрлийг тааруулж болно.");
    }
    return t("Бүдэг гэрэлд зөвхөн савханцар хариулна — өнгө ялгагдахгүй, тархи зөвхөн тод "
             "бүдгийг харна.");
}

QString cvTaskText(CvTask task)
{
    static const char* const texts[] = {
        "Улаан, ногоон, хөх гар чийдэнгээр шар өнгө гарга.",
        "Гурван гэрлийг ижил тод болгож цагаан өнгө гарга.",
        "Цагаан гэрлээс зөвхөн хөх лонхонцрыг хариулуул.",
        "Гурван гэрлийг асаагаад өнгө алга болтол бүдэг болго.",
        "«Улаан лонхонцор ажиллахгүй» нүдэнд улаан ба ногоон гэрлийг адилхан харагдуул.",
    };
    return t(texts[int(task)]);
}

QString cvTaskSuccess(CvTask task)
{
    static const char* const texts[] = {
        "Улаан, ногоон гэрэл хамт тусахад улаан ба ногоон лонхонцор хоёулаа хариулж, тархи шар "
        "өнгө харна. Шар гэрэл огт тусаагүй!",
        "Гурван лонхонцор ижил хариулахад тархи цагаан харна — цагаан гэрэл олон өнгийн гэрлийн "
        "холимог.",
        "Хөх шүүлтүүр улаан, ногоон гэрлийг шингээж, зөвхөн хөх гэрлийг нэвтрүүлэв — зөвхөн хөх "
        "лонхонцор хариуллаа.",
        "Лонхонцор хариулахаа больж, зөвхөн савханцар ажиллав — тархи саарал харна. Харанхуйд "
        "өнгө бараг ялгагдахгүй нь үүнээс.",
        "Энэ нүдэнд улаан, ногоон гэрэлд хоёуланд нь зөвхөн ногоон лонхонцор хариулна — тод "
        "бүдгийг тааруулахад тархи адилхан харна.",
    };
    return t(texts[int(task)]);
}

namespace {

CvCheck fail(const char* hint)
{
    return {false, t(hint)};
}

}  // namespace

CvCheck cvCheckTask(CvTask task, const CvState& s)
{
    const CvSeen seen = cvSeen(s.light(), s.eye);
    const double brightest = std::max({seen.r, seen.g, seen.b});
    const CvColorCategory category = cvColorCategory(seen);
    const char* const mixMode = "«Гэрэл холих» горимд ажилла.";
    const char* const normalEye = "«Гурван төрөл ажиллана»-г сонго.";
    switch (task) {
    case CvTask::yellow:
        if (s.mode != CvMode::mix)
            return fail(mixMode);
        if (s.eye != CvEye::normal)
            return fail(normalEye);
        if (s.b == 0 && seen.kind == CvSeenKind::color && category == CvColorCategory::yellow &&
            brightest >= 0.4)
            return {};
        if (s.b > 0)
            return fail("Хөх гэрлийг унтраа.");
        if (s.r < 40 || s.g < 40)
            return fail("Аль хоёр гэрлийг хамт асаах вэ?");
        return fail("Улаан, ногоон гэрлийг ижил тод болго.");
    case CvTask::white:
        if (s.mode != CvMode::mix)
            return fail(mixMode);
        if (s.eye != CvEye::normal)
            return fail(normalEye);
        if (seen.kind == CvSeenKind::color && category == CvColorCategory::white && brightest >= 0.5)
            return {};
        if (!(s.r > 0 && s.g > 0 && s.b > 0))
            return fail("Гурван гэрлийг бүгдийг нь асаа.");
        if (brightest >= 0.5)
            return fail("Гурван лонхонцор ижил хариулах ёстой.");
        return fail("Гэрлийг илүү тод болго.");
    case CvTask::blueOnly: {
        if (s.mode != CvMode::filter)
            return fail("«Шүүлтүүр» горимд шилж.");
        if (s.eye != CvEye::normal)
            return fail(normalEye);
        const CvReading reading = s.reading();
        if (reading.response(CvCell::blue) >= 0.3 && reading.response(CvCell::red) == 0 &&
            reading.response(CvCell::green) == 0)
            return {};
        if (s.white >= 30)
            return fail("Зөвхөн хөх гэрлийг нэвтрүүлэх шүүлтүүр сонго.");
        return fail("Гар чийдэнг илүү тод болго.");
    }
    case CvTask::dim: {
        if (s.mode != CvMode::mix)
            return fail(mixMode);
        if (s.eye != CvEye::normal)
            return fail(normalEye);
        const int on = int(s.r > 0) + int(s.g > 0) + int(s.b > 0);
        if (on >= 2 && seen.kind == CvSeenKind::grey)
            return {};
        if (on >= 2)
            return fail("Гэрлийг 5% хүртэл бүдэг болго.");
        return fail("Дор хаяж хоёр гэрлийг асаа.");
    }
    case CvTask::sameLook: {
        if (s.mode != CvMode::compare)
            return fail("«Харьцуулах» горимд шилж.");
        if (s.eye != CvEye::noRed)
            return fail("«Улаан лонхонцор ажиллахгүй»-г сонго.");
        const bool redGreen = (s.lampA == CvLamp::red && s.lampB == CvLamp::green) ||
                              (s.lampA == CvLamp::green && s.lampB == CvLamp::red);
        if (!redGreen)
            return fail("Нэг гар чийдэнг улаан, нөгөөг ногоон болго.");
        if (s.readingA().conesActive() && s.readingB().conesActive() && s.abSame())
            return {};
        return fail("Ногоон гэрлийг бүдэг болго.");
    }
    }
    return {};
}

CvState cvTaskStart(CvTask task)
{
    CvState s;
    switch (task) {
    case CvTask::yellow: s.mode = CvMode::mix; s.r = 0; break;
    case CvTask::white: s.mode = CvMode::mix; break;
    case CvTask::blueOnly: s.mode = CvMode::filter; break;
    case CvTask::dim: s.mode = CvMode::mix; s.g = 100; s.b = 100; break;
    case CvTask::sameLook: s.mode = CvMode::compare; break;
    }
    return s;
}

CvStart cvStartForSlug(const QString& slug)
{
    if (slug.endsWith(QLatin1String("-shuultuur")))
        return {CvMode::filter, 100, 0, 0};
    if (slug.endsWith(QLatin1String("-haritsuulah")))
        return {CvMode::compare, 100, 0, 0};
    if (slug.endsWith(QLatin1String("-budeg")))
        return {CvMode::mix, 5, 5, 5};
    return {CvMode::mix, 100, 0, 0};
}

CvState cvStateForSlug(const QString& slug)
{
    const CvStart start = cvStartForSlug(slug);
    CvState s;
    s.mode = start.mode;
    s.r = start.r;
    s.g = start.g;
    s.b = start.b;
    return s;
}

int cvPct(double x)
{
    return int(std::round(x * 100 + 1e-9));
}

int cvSliderStep(double value)
{
    return int(std::round(value / 5)) * 5;
}

}  // namespace zirvel::colorvision
