#include "app/features/simulators/sims/reaction_lab/model/reaction_lab_state.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::rl {

namespace {
constexpr quint32 kPink = 0xFFE0559B;
const QString kWhiteLight = QStringLiteral("Цагаан гэрэл");
const QString kColourless = QStringLiteral("өнгөгүй");  // l10n: source only

QColor blend(const QColor& a, const QColor& b, double k)
{
    auto mix = [k](float x, float y) { return float(x + (y - x) * k); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}
}  // namespace

QString rlCap(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

RlIndLayout rlIndicatorLayout(double width, const RlIndMeasures& m, bool enabled, bool heating,
                              const QString& verdict)
{
    RlIndLayout l;
    l.enabled = enabled;
    double buttons = 0;
    for (double b : m.buttons)
        buttons += b;
    buttons += 4.0 * std::max<int>(0, int(m.buttons.size()) - 1);
    l.inlineTitle = m.title + 4 + buttons <= width;
    l.fit = !l.inlineTitle && 0.85 * buttons <= width;
    if (l.inlineTitle) {
        l.buttonsHeight = m.rowHeight;
    } else if (l.fit) {
        l.buttonsHeight = m.rowHeight * std::min(1.0, buttons > 0 ? width / buttons : 1.0);
    } else {
        int rows = 1;
        double run = 0;
        for (double b : m.buttons) {
            if (run > 0 && run + 4 + b > width) {
                ++rows;
                run = b;
            } else {
                run += (run > 0 ? 4 : 0) + b;
            }
        }
        l.rows = rows;
        l.buttonsHeight = rows * m.rowHeight + (rows - 1) * 4;
    }
    if (enabled && !verdict.isEmpty()) {
        l.line = verdict;
        l.lineColor = 0xFF4F3E38;
    } else if (!enabled && !heating) {
        l.line = rlText(QStringLiteral("Индикаторыг уусмалд л дусаана — энд уусмал алга."));
    } else if (!l.inlineTitle) {
        l.line = rlText(QStringLiteral("Индикатор дусаах")).toUpper();
        l.lineIsTitle = true;
    }
    return l;
}

double rlEquationsHeight(double column, double indicatorHeight)
{
    return std::max(0.0, std::min({0.4 * column, 280.0, column - indicatorHeight - 12 - 64}));
}

QSizeF rlStageBox(double rowWidth, double rowHeight)
{
    const double lo = std::min(96.0, rowHeight);
    const double hi = std::max(96.0, std::min(300.0, 0.48 * rowWidth));
    const double w = std::clamp(0.88 * rowHeight, lo, hi);
    return {w, std::min(rowHeight, 1.25 * w)};
}

ReactionLabState::ReactionLabState()
    : category(QStringLiteral("Металл"))
    , subA(rlSubById(QStringLiteral("Mg")))
    , subB(rlSubById(QStringLiteral("HCl")))
{
    update();
    tintFrom = tintTo = targetTint();
}

void ReactionLabState::advance(double dt)
{
    if (!(dt > 0))
        return;
    clock += dt;
    if (tintProgress < 1)
        tintProgress = std::min(1.0, tintProgress + dt / kTintSeconds);
    if (dropping) {
        dropProgress += dt / kDropSeconds;
        if (dropProgress >= 1) {
            dropProgress = 1;
            dropping = false;
            syncTint();
        }
    }
}

double ReactionLabState::phase() const
{
    return std::fmod(clock / kPhaseSeconds, 1.0);
}

void ReactionLabState::update()
{
    if (heating) {
        const std::optional<RlSub>& s = subA ? subA : subB;
        m_outcome = s ? rlDecompose(*s) : empty();
    } else if (subA && subB) {
        const auto key = std::make_pair(subA->formula, subB->formula);
        auto it = m_reacted.find(key);
        if (it == m_reacted.end())
            it = m_reacted.emplace(key, rlReact(*subA, *subB)).first;
        m_outcome = it->second;
    } else {
        m_outcome = empty();
    }
    syncTint();
}

RlOutcome ReactionLabState::empty() const
{
    RlOutcome o;
    o.kind = rlText(QStringLiteral("Бодисоо сонгоно уу"));
    o.note = heating ? rlText(QStringLiteral("Халаах бодисоо сонгоорой."))
                     : rlText(QStringLiteral("Зүүн талаас хоёр бодис сонгож холиорой."));
    auto terms = std::make_shared<std::vector<RlTerm>>();
    for (const std::optional<RlSub>& s : {subA, subB})
        if (s)
            terms->push_back({1, s->formula, rlText(s->name), {}});
    o.reactantList = terms;
    o.productList = std::make_shared<std::vector<RlTerm>>();
    return o;
}

void ReactionLabState::pick(const RlSub& sub)
{
    if (heating) {
        subA = sub;
        subB.reset();
    } else {
        (next == 0 ? subA : subB) = sub;
        next = 1 - next;
    }
    update();
}

void ReactionLabState::toggleHeat()
{
    heating = !heating;
    if (heating) {
        if (!subA)
            subA = rlSubById(QStringLiteral("CaCO3"));
        subB.reset();
    } else {
        next = 1;
    }
    update();
}

void ReactionLabState::reset()
{
    subA.reset();
    subB.reset();
    next = 0;
    indicator.reset();
    dropping = false;
    dropProgress = 1;
    update();
}

void ReactionLabState::pickIndicator(const std::optional<VlIndicator>& picked)
{
    indicator = picked;
    dropping = picked.has_value();
    dropProgress = dropping ? 0 : 1;
    syncTint();
}

std::optional<int> ReactionLabState::medium() const
{
    if (heating)
        return std::nullopt;
    return rlOutcomeMedium(m_outcome, subA, subB);
}

std::optional<RlSub> ReactionLabState::metal() const
{
    if (subA && subA->kind == u"metal")
        return subA;
    if (!heating && subB && subB->kind == u"metal")
        return subB;
    return std::nullopt;
}

QColor ReactionLabState::targetTint() const
{
    const QColor water = QColor::fromRgba(kWaterColor);
    if (heating) {
        const std::optional<RlSub>& s = subA ? subA : subB;
        if (!s)
            return water;
        if (rlIsWatery(*s)) {
            if (m_outcome.reacts && m_outcome.liquid != kWaterColor)
                return QColor::fromRgba(m_outcome.liquid);
            return QColor::fromRgba(rlColor(s->formula));
        }
        if (m_outcome.reacts)
            if (const std::optional<quint32> c = rlSolidProductColor(m_outcome))
                return QColor::fromRgba(*c);
        return QColor::fromRgba(rlColor(s->formula));
    }
    const std::optional<int> m = medium();
    if (!m)
        return water;
    const QColor base = QColor::fromRgba(rlLiquidBase(m_outcome, subA, subB));
    if (!indicator || dropping)
        return base;
    const QString name = *m == -1  ? indicator->acidName
                         : *m == 1 ? indicator->baseName
                                   : indicator->neutralName;
    if (name == kColourless)
        return base;
    return blend(base, QColor::fromRgba(indicatorColor(*indicator, *m)), 0.85);
}

void ReactionLabState::syncTint()
{
    const QColor target = targetTint();
    if (target == tintTo)
        return;
    tintFrom = tint();
    tintTo = target;
    tintProgress = 0;
}

QColor ReactionLabState::tint() const
{
    return blend(tintFrom, tintTo, platform::time::curves::easeInOut(tintProgress));
}

std::optional<QString> ReactionLabState::flameLabel() const
{
    if (!m_outcome.reacts || !m_outcome.flame)
        return std::nullopt;
    const std::optional<RlSub> m = metal();
    if (!m || m->formula == u"Mg" || m->formula == u"Al")
        return rlText(kWhiteLight);
    const std::optional<QString> name = chemFlameColorName(m->formula);
    if (!name)
        return rlText(kWhiteLight);
    return rlCap(rlTextArgs(QStringLiteral("{0} дөл"), {rlText(*name)}));
}

bool ReactionLabState::alkaliFormed() const
{
    if (!m_outcome.reacts || medium() != 1)
        return false;
    static const QStringList strong{"Li", "Na", "K", "Rb", "Cs", "Fr", "Ca", "Sr", "Ba", "Ra"};
    for (const RlTerm& t : m_outcome.products()) {
        if (!t.tag.isEmpty())
            continue;
        const RlSub s = rlSubOfFormula(t.formula);
        if (s.kind == u"base" && s.cation && strong.contains(*s.cation))
            return true;
    }
    return false;
}

std::vector<RlBadge> ReactionLabState::badges() const
{
    std::vector<RlBadge> out;
    const RlOutcome& o = m_outcome;
    if (!o.reacts)
        return out;
    const std::optional<QString> flame = flameLabel();
    const bool whiteLight = flame && *flame == rlText(kWhiteLight);
    if (flame)
        out.push_back({*flame, o.flame.value_or(0xFFFFD166),
                       whiteLight ? RlBadgeIcon::flare : RlBadgeIcon::fire});
    if (o.gas)
        out.push_back({rlTextArgs(QStringLiteral("🫧 {0} хий ялгарна"), {rlSub(*o.gas)}), 0xFF4DAEE5});
    if (o.heat == 1)
        out.push_back({rlText(QStringLiteral("🌡 Дулаан ялгарна (экзотерм)")), 0xFFD94B3D});
    else if (o.heat >= 2)
        out.push_back({rlText(QStringLiteral("🔥 Их дулаан ялгарна (экзотерм)")), 0xFFD94B3D});
    if (o.heat == -1)
        out.push_back({rlText(QStringLiteral("🧊 Дулаан шингээнэ (эндотерм)")), 0xFF3D84C6});
    else if (o.heat <= -2)
        out.push_back({rlText(QStringLiteral("🧊 Их дулаан шингээнэ (эндотерм)")), 0xFF3D84C6});
    if (o.light && !whiteLight && (!o.flame || !medium()))
        out.push_back({rlText(QStringLiteral("✨ Гэрэл ялгарна")), 0xFFFFD166});
    if (alkaliFormed())
        out.push_back({rlText(QStringLiteral("Шүлт үүссэн")), kPink, RlBadgeIcon::drop});
    if (o.precip)
        out.push_back({rlTextArgs(QStringLiteral("⬇️ {0} тунадас"), {rlSub(*o.precip)}),
                       o.precipColor.value_or(0xFF7A6B63)});
    if (o.needsHeat)
        out.push_back({rlText(QStringLiteral("t° халаана")), 0xFFE97A2B});
    if (!o.precip && !o.gas && o.heat == 0)
        out.push_back({rlText(QStringLiteral("🎨 Уусмалын өнгө өөрчлөгдөнө")), 0xFFE95A8F});
    return out;
}

std::vector<RlSub> ReactionLabState::stageSubs() const
{
    std::vector<RlSub> subs;
    if (heating) {
        if (const std::optional<RlSub>& s = subA ? subA : subB)
            subs.push_back(*s);
        return subs;
    }
    for (const std::optional<RlSub>& s : {subA, subB})
        if (s)
            subs.push_back(*s);
    return subs;
}

bool ReactionLabState::stageWet() const
{
    if (heating) {
        const std::optional<RlSub>& s = subA ? subA : subB;
        return s && rlIsWatery(*s);
    }
    return medium().has_value();
}

std::optional<VlIndicator> ReactionLabState::stageIndicator() const
{
    if (heating || !medium())
        return std::nullopt;
    return indicator;
}

QString ReactionLabState::verdict() const
{
    const std::optional<int> m = medium();
    if (!indicator || !m || heating)
        return {};
    return rlCap(indicatorVerdict(*indicator, *m));
}

}  // namespace zirvel::rl
