#include "app/features/simulators/sims/mixture_separate/model/mx_model.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/ui/motion/find_item.h"

#include <algorithm>
#include <cmath>

namespace zirvel::mx {

namespace {

const std::vector<MxSubInfo>& subTable()
{
    static const std::vector<MxSubInfo> table = {
        {MxSub::water, QStringLiteral("Ус"), QStringLiteral("water"), true, 1.0, false, false},
        {MxSub::alcohol, QStringLiteral("Спирт"), QStringLiteral("alcohol"), true, 0.79, false, false},
        {MxSub::oil, QStringLiteral("Ургамлын тос"), QStringLiteral("oil"), true, 0.92, false, false},
        {MxSub::salt, QStringLiteral("Хоолны давс"), QStringLiteral("salt"), false, 0.0, true, false},
        {MxSub::sugar, QStringLiteral("Элсэн чихэр"), QStringLiteral("sugar"), false, 0.0, true, false},
        {MxSub::sand, QStringLiteral("Элс"), QStringLiteral("sand"), false, 0.0, false, false},
        {MxSub::iron, QStringLiteral("Төмрийн үртэс"), QStringLiteral("iron"), false, 0.0, false, true},
    };
    return table;
}

bool contains(const std::vector<MxSub>& list, MxSub sub)
{
    return std::find(list.begin(), list.end(), sub) != list.end();
}

bool recorded(const std::vector<MxRec>& recs, MxSub sub)
{
    return std::any_of(recs.begin(), recs.end(), [sub](const MxRec& r) { return r.sub == sub; });
}

MxResult refuse(const QString& text, const MxMix& mix, const std::vector<MxRec>& recs)
{
    MxResult r;
    r.kind = MxKind::bad;
    r.lines = {text};
    r.mix = mix;
    r.recs = recs;
    r.view.mix = mix;
    return r;
}

// What every method that was not refused ends with: a single substance left is recovered where
// it stands, and the kind says whether every pick is back.
MxResult complete(const QString& stepText, MxMix mix, std::vector<MxRec> recs, MxView view,
                  const std::vector<MxSub>& picks)
{
    const int left = (mix.waterAdded ? 0 : int(mix.liquids.size())) + int(mix.dissolved.size())
                     + int(mix.undissolved.size());
    if (!mix.waterAdded && left == 1) {
        const bool liquid = !mix.liquids.empty();
        const MxSub sub = liquid ? mix.liquids.front()
                                 : (!mix.dissolved.empty() ? mix.dissolved.front()
                                                           : mix.undissolved.front());
        if (!recorded(recs, sub))
            recs.push_back({sub, liquid ? QStringLiteral("шилэн аяганд үлдлээ")
                                        : QStringLiteral("аяганд үлдлээ")});
        mix = MxMix{};
    }
    if (mix.waterAdded && mix.dissolved.empty() && mix.undissolved.empty())
        mix = MxMix{};

    MxResult r;
    r.recs = std::move(recs);
    r.view = std::move(view);
    const bool all = std::all_of(picks.begin(), picks.end(),
                                 [&](MxSub p) { return recorded(r.recs, p); });
    if (all) {
        r.kind = MxKind::ok;
        r.lines = {stepText, QStringLiteral("Ялгагдлаа — шинэ бодис үүсээгүй!")};
    } else if (mix.isEmpty()) {
        r.kind = MxKind::part;
        r.lines = {stepText};
    } else {
        r.kind = MxKind::step;
        r.lines = {stepText, QStringLiteral("Дараагийн аргаа сонго.")};
    }
    r.mix = std::move(mix);
    return r;
}

MxResult applyFilter(const MxMix& mix, const std::vector<MxSub>& picks,
                     const std::vector<MxRec>& recs)
{
    if (mix.liquids.empty())
        return refuse(QStringLiteral("Шүүхэд шингэн хэрэгтэй. Хуурай холимгийг эхлээд усанд уусгаж үз."),
                      mix, recs);
    if (mix.layered())
        return refuse(QStringLiteral("Хоёр шингэн хоёулаа шүүлтүүрийн цаасаар нэвтэрнэ. Давхаргыг "
                                     "хуваах юүлүүрээр салгана."),
                      mix, recs);
    if (mix.undissolved.empty())
        return refuse(!mix.dissolved.empty()
                          ? QStringLiteral("Ууссан бодис шүүлтүүрийн цаасаар нэвтэрч гарна — шүүгээд салахгүй.")
                          : QStringLiteral("Ус, спирт хоёулаа шүүлтүүрийн цаасаар нэвтэрнэ — шүүгээд салахгүй."),
                      mix, recs);
    std::vector<MxRec> out = recs;
    for (MxSub s : mix.undissolved)
        out.push_back({s, QStringLiteral("шүүлтүүрийн цаасан дээр")});
    MxMix next{mix.liquids, mix.dissolved, {}, mix.waterAdded};
    MxView view;
    view.method = MxMethod::filter;
    view.mix = next;
    view.filterSolid = mix.undissolved.front();
    return complete(QStringLiteral("Уусаагүй хатуу бодис шүүлтүүрийн цаасан дээр үлдэж, шингэн нь "
                                   "цаасаар нэвтэрлээ."),
                    std::move(next), std::move(out), std::move(view), picks);
}

MxResult applyHeat(MxMethod method, const MxMix& mix, const std::vector<MxSub>& picks,
                   const std::vector<MxRec>& recs)
{
    const bool distill = method == MxMethod::distill;
    std::vector<MxSub> solids = mix.dissolved;
    solids.insert(solids.end(), mix.undissolved.begin(), mix.undissolved.end());
    if (mix.liquids.empty())
        return refuse(distill ? QStringLiteral("Нэрэх шингэн алга.") : QStringLiteral("Ууршуулах шингэн алга."),
                      mix, recs);
    if (mix.layered())
        return refuse(QStringLiteral("Давхарласан хоёр шингэнийг хуваах юүлүүрээр салгана."), mix, recs);
    if (contains(mix.liquids, MxSub::oil))
        return refuse(QStringLiteral("Ургамлын тос усан шиг ууршдаггүй, халаахад шатаж задардаг. Шүүж үз."),
                      mix, recs);
    if (solids.size() >= 2)
        return refuse(mix.undissolved.empty()
                          ? QStringLiteral("Давс, элсэн чихэр хоёулаа усанд уусдаг тул ууршуулахад дахин "
                                           "холилдоно — эдгээр аргаар салахгүй.")
                          : QStringLiteral("Хатуу бодисууд дахин холилдоно. Эхлээд уусаагүйг нь шүүж ав."),
                      mix, recs);
    std::vector<MxRec> out = recs;
    MxView view;
    view.method = method;
    if (distill) {
        if (mix.liquids.size() >= 2) {
            out.push_back({MxSub::alcohol, QStringLiteral("78°C-т түрүүлж нэрэгдлээ")});
            out.push_back({MxSub::water, QStringLiteral("колбонд үлдлээ")});
            view.distillate = MxSub::alcohol;
            view.keptLiquid = MxSub::water;
            view.boilLabel = QStringLiteral("78°C");
            return complete(QStringLiteral("Хэсэгчлэн нэрэх: спирт 78°C-т түрүүлж буцалж, ус колбонд үлдлээ."),
                            MxMix{}, std::move(out), std::move(view), picks);
        }
        const MxSub liquid = mix.liquids.front();
        if (!solids.empty()) {
            out.push_back({solids.front(), QStringLiteral("колбонд үлдлээ")});
            view.residue = solids.front();
        }
        if (!mix.waterAdded)
            out.push_back({liquid, QStringLiteral("нэрж аяганд цуглуулав")});
        view.distillate = liquid;
        view.boilLabel = liquid == MxSub::alcohol ? QStringLiteral("78°C") : QStringLiteral("100°C");
        return complete(solids.empty()
                            ? QStringLiteral("Шингэн уур болж, хөргөгчид дахин шингэн болов.")
                            : QStringLiteral("Шингэн уур болж, хөргөгчид дахин шингэн болов; хатуу бодис "
                                             "колбонд үлдлээ."),
                        MxMix{}, std::move(out), std::move(view), picks);
    }
    if (solids.empty())
        return refuse(QStringLiteral("Шингэн бүгд ууршаад алга болно, юу ч үлдэхгүй. Хоёр шингэнийг нэрэх "
                                     "аргаар салгана."),
                      mix, recs);
    out.push_back({solids.front(), QStringLiteral("шаазан аяганд үлдлээ")});
    view.residue = solids.front();
    return complete(mix.waterAdded
                        ? QStringLiteral("Хатуу бодис шаазан аяганд үлдлээ, уусгахад нэмсэн ус ууршлаа.")
                        : QStringLiteral("Хатуу бодис шаазан аяганд үлдлээ, харин шингэн нь ууршаад алга "
                                         "боллоо. Хоёуланг нь авах бол нэрэх аргыг хэрэглэ."),
                    MxMix{}, std::move(out), std::move(view), picks);
}

MxResult applyMagnet(const MxMix& mix, const std::vector<MxSub>& picks,
                     const std::vector<MxRec>& recs)
{
    if (!contains(mix.undissolved, MxSub::iron))
        return refuse(QStringLiteral("Соронзонд зөвхөн төмөр татагдана — энэ холимогт төмөр алга."), mix,
                      recs);
    std::vector<MxRec> out = recs;
    out.push_back({MxSub::iron, QStringLiteral("соронзонд татагдлаа")});
    MxMix next{mix.liquids, mix.dissolved, {}, mix.waterAdded};
    for (MxSub s : mix.undissolved)
        if (s != MxSub::iron)
            next.undissolved.push_back(s);
    MxView view;
    view.method = MxMethod::magnet;
    view.mix = next;
    return complete(QStringLiteral("Соронз төмрийн үртсийг татаж авлаа."), std::move(next),
                    std::move(out), std::move(view), picks);
}

MxResult applyFunnel(const MxMix& mix, const std::vector<MxSub>& picks,
                     const std::vector<MxRec>& recs)
{
    if (!mix.layered())
        return refuse(QStringLiteral("Хуваах юүлүүр давхарлан тогтсон хоёр шингэнийг салгадаг — энд "
                                     "давхарга алга."),
                      mix, recs);
    std::vector<MxRec> out = recs;
    out.push_back({mix.lower(), QStringLiteral("доод давхарга — аяганд")});
    out.push_back({mix.upper(), QStringLiteral("дээд давхарга — юүлүүрт")});
    MxView view;
    view.method = MxMethod::funnel;
    view.upper = mix.upper();
    view.lower = mix.lower();
    return complete(QStringLiteral("Доод давхарга цоргоор урсаж, дээд давхарга юүлүүрт үлдлээ."), MxMix{},
                    std::move(out), std::move(view), picks);
}

MxResult applyDissolve(const MxMix& mix, const std::vector<MxSub>& picks,
                       const std::vector<MxRec>& recs)
{
    if (!mix.liquids.empty())
        return refuse(QStringLiteral("Холимогт аль хэдийн шингэн байна. Өөр арга сонго."), mix, recs);
    if (std::none_of(mix.undissolved.begin(), mix.undissolved.end(),
                     [](MxSub s) { return mxInfo(s).soluble; }))
        return refuse(QStringLiteral("Эдгээр бодис усанд уусдаггүй тул ус нэмээд салахгүй. Өөр арга сонго."),
                      mix, recs);
    MxMix next{{MxSub::water}, mix.dissolved, {}, true};
    for (MxSub s : mix.undissolved)
        (mxInfo(s).soluble ? next.dissolved : next.undissolved).push_back(s);
    MxView view;
    view.method = MxMethod::dissolve;
    view.mix = next;
    const QString text = next.undissolved.empty()
                             ? QStringLiteral("Хоёр бодис хоёулаа усанд ууслаа.")
                             : QStringLiteral("Усанд уусдаг бодис ууслаа, уусдаггүй нь ёроолд үлдлээ — одоо "
                                              "шүүж болно.");
    return complete(text, std::move(next), recs, std::move(view), picks);
}

QColor blend(QColor a, QColor b, double f)
{
    const auto mixChannel = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
    return QColor(mixChannel(a.red(), b.red()), mixChannel(a.green(), b.green()),
                  mixChannel(a.blue(), b.blue()), mixChannel(a.alpha(), b.alpha()));
}

}  // namespace

const MxSubInfo& mxInfo(MxSub sub)
{
    return subTable()[std::size_t(sub)];
}

QString mxMethodLabel(MxMethod method)
{
    switch (method) {
    case MxMethod::filter: return QStringLiteral("Шүүх");
    case MxMethod::evap: return QStringLiteral("Ууршуулах");
    case MxMethod::distill: return QStringLiteral("Нэрэх");
    case MxMethod::magnet: return QStringLiteral("Соронзоор татах");
    case MxMethod::funnel: return QStringLiteral("Хуваах юүлүүр");
    case MxMethod::dissolve: return QStringLiteral("Ус нэмж уусгах");
    }
    return {};
}

QString mxSubName(MxSub sub)
{
    return platform::ui::enumName(sub);
}

QString mxMethodName(MxMethod method)
{
    return platform::ui::enumName(method);
}

bool MxMix::layered() const
{
    if (liquids.size() != 2)
        return false;
    const bool waterAlcohol = contains(liquids, MxSub::water) && contains(liquids, MxSub::alcohol);
    return !waterAlcohol;
}

MxSub MxMix::upper() const
{
    return mxInfo(liquids[0]).density >= mxInfo(liquids[1]).density ? liquids[1] : liquids[0];
}

MxSub MxMix::lower() const
{
    return upper() == liquids[0] ? liquids[1] : liquids[0];
}

bool MxMix::has(MxSub sub) const
{
    return contains(liquids, sub) || contains(dissolved, sub) || contains(undissolved, sub);
}

MxMix mxMake(const std::vector<MxSub>& picks)
{
    MxMix mix;
    for (MxSub s : picks)
        if (mxInfo(s).liquid)
            mix.liquids.push_back(s);
    const bool water = contains(mix.liquids, MxSub::water);
    for (MxSub s : picks) {
        if (mxInfo(s).liquid)
            continue;
        (mxInfo(s).soluble && water ? mix.dissolved : mix.undissolved).push_back(s);
    }
    return mix;
}

QString mxWhy(const MxMix& mix)
{
    if (mix.homogeneous() && !mix.dissolved.empty())
        return QStringLiteral("Хатуу бодис усанд бүрэн уусч, хэсгүүд нь харагдахгүй болсон — нэгэн төрлийн "
                              "холимог (уусмал).");
    if (mix.homogeneous())
        return QStringLiteral("Ус, спирт бүрэн холилдож, хил зааг харагдахгүй — нэгэн төрлийн холимог.");
    if (mix.layered())
        return QStringLiteral("Хоёр шингэн холилдохгүй, хоёр давхарга болно — нэгэн төрлийн биш холимог.");
    if (!mix.liquids.empty())
        return QStringLiteral("Энэ шингэнд хатуу бодис уусаагүй тул ширхэг нь ёроолд харагдана — нэгэн "
                              "төрлийн биш холимог.");
    if (mix.undissolved.size() == 2 && contains(mix.undissolved, MxSub::salt)
        && contains(mix.undissolved, MxSub::sugar))
        return QStringLiteral("Хоёулаа цагаан ч давс, чихрийн ширхэг тус тусдаа хэвээр — нэгэн төрлийн "
                              "биш холимог.");
    return QStringLiteral("Хоёр хатуу бодисын ширхэг тус тусдаа харагдана — нэгэн төрлийн биш холимог.");
}

MxResult mxApply(MxMethod method, const MxMix& mix, const std::vector<MxSub>& picks,
                 const std::vector<MxRec>& recs)
{
    switch (method) {
    case MxMethod::filter: return applyFilter(mix, picks, recs);
    case MxMethod::evap:
    case MxMethod::distill: return applyHeat(method, mix, picks, recs);
    case MxMethod::magnet: return applyMagnet(mix, picks, recs);
    case MxMethod::funnel: return applyFunnel(mix, picks, recs);
    case MxMethod::dissolve: return applyDissolve(mix, picks, recs);
    }
    return refuse(QString(), mix, recs);
}

QColor mxColor(MxSub sub)
{
    const auto look = chemNamedLook(everydayLooks(), mxInfo(sub).key);
    return look ? look->color() : QColor(Qt::gray);
}

QColor mxEdge(MxSub sub)
{
    return blend(mxColor(sub), QColor::fromRgba(kMxInk), sub == MxSub::water ? 0.35 : 0.5);
}

}  // namespace zirvel::mx
