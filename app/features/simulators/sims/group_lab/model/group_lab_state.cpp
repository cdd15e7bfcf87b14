#include "app/features/simulators/sims/group_lab/model/group_lab_state.h"

namespace zirvel::gl {

namespace {

constexpr quint32 kHotRed = 0xFFD94B3D;
constexpr quint32 kWaterTeal = 0xFF0D9D88;
constexpr quint32 kMetalBlue = 0xFF3D84C6;
constexpr quint32 kReagentViolet = 0xFF8E5CD4;

const VlIndicator* phenolphthalein()
{
    return vlIndicator(QStringLiteral("fenol"));
}

GlControl pill(QString key, QString label, GlAct act, bool on = false, std::optional<quint32> onColor = std::nullopt)
{
    return {.kind = GlControl::Kind::pill, .key = std::move(key), .label = std::move(label), .on = on,
            .onColor = onColor, .act = act};
}

GlControl startPill(const QString& key, const QString& label, std::optional<LabSound> sound,
                    GlAct act = GlAct::start, bool enabled = true)
{
    GlControl c = pill(key, label, act, true);
    c.icon = GlIcon::play;
    c.sound = sound;
    c.enabled = enabled;
    return c;
}

GlControl text(GlControl::Kind kind, const QString& label)
{
    return {.kind = kind, .label = label};
}

GlControl resetPill()
{
    GlControl c = pill(QStringLiteral("gl-reset"), QStringLiteral("Дахин"), GlAct::reset);
    c.icon = GlIcon::replay;
    return c;
}

QString metricLabel(GlGroup group, GlMetric metric)
{
    switch (metric) {
    case GlMetric::density: return QStringLiteral("Нягт");
    case GlMetric::mp: return QStringLiteral("Хайлах цэг");
    case GlMetric::bp: return QStringLiteral("Буцлах цэг");
    case GlMetric::color: return QStringLiteral("Өнгө");
    case GlMetric::activity: return group == GlGroup::g7a ? QStringLiteral("Идэвх") : QStringLiteral("Устай урвал");
    }
    return {};
}

QString metricName(GlMetric metric)
{
    switch (metric) {
    case GlMetric::density: return QStringLiteral("density");
    case GlMetric::mp: return QStringLiteral("mp");
    case GlMetric::bp: return QStringLiteral("bp");
    case GlMetric::color: return QStringLiteral("color");
    case GlMetric::activity: return QStringLiteral("activity");
    }
    return {};
}

}  // namespace

QString glFirstSymbol(GlGroup group)
{
    switch (group) {
    case GlGroup::g1a: return QStringLiteral("Na");
    case GlGroup::g2a: return QStringLiteral("Ca");
    case GlGroup::g7a: return QStringLiteral("Cl");
    case GlGroup::g8a: return QStringLiteral("Ne");
    }
    return QStringLiteral("Na");
}

GlLabState::GlLabState(GlGroup group)
    : m_group(group)
    , m_exp(glExperiments(group).front())
    , m_sym(glFirstSymbol(group))
    , m_metric(glMetrics(group).front())
{
    if (const VlIndicator* i = phenolphthalein()) m_indicator = *i;
}

GlView GlLabState::view(double progress) const
{
    return {.group = m_group,
            .exp = m_exp,
            .sym = m_sym,
            .running = m_running,
            .progress = progress,
            .indicator = m_indicator,
            .hotWater = m_hotWater,
            .halogenWater = m_halogenWater,
            .addedWaters = m_addedWaters,
            .metal = m_metal,
            .glowOn = m_glowOn,
            .glowSeen = m_glowSeen,
            .tried = m_tried,
            .metric = m_metric};
}

GlEffect GlLabState::start(LabSound sound)
{
    m_running = true;
    return {.stop = false, .start = sound};
}

GlEffect GlLabState::reset()
{
    stopRun();
    m_halogenWater.reset();
    m_addedWaters.clear();
    m_glowOn = false;
    m_glowSeen = false;
    m_tried.clear();
    return {.stop = true};
}

GlEffect GlLabState::pickExp(GlExp exp)
{
    if (exp == m_exp) return {};
    stopRun();
    m_exp = exp;
    m_halogenWater.reset();
    m_glowOn = false;
    m_glowSeen = false;
    m_tried.clear();
    return {.stop = true};
}

GlEffect GlLabState::pickSym(const QString& sym)
{
    stopRun();
    m_sym = sym;
    m_glowOn = false;
    m_glowSeen = false;
    m_tried.clear();
    if (m_exp != GlExp::salts) return {.stop = true};
    m_halogenWater.reset();
    const QString water = sym + u'2';
    if (glHalogenWater(water)) return addHalogenWater(water);
    return {.stop = true};
}

GlEffect GlLabState::addHalogenWater(const QString& water)
{
    stopRun();
    m_halogenWater = water;
    if (!m_addedWaters.contains(water)) m_addedWaters << water;
    const QString element = water.chopped(1);
    if (m_sym != element) m_sym = element;
    return start(LabSound::drip);
}

LabSound glWaterSound(int vigor)
{
    if (vigor < 2) return LabSound::bubble;
    if (vigor < 4) return LabSound::hiss;
    return LabSound::pop;
}

GlEffect GlLabState::startWater()
{
    const std::optional<rl::RlOutcome> out = glWater(m_sym, m_hotWater);
    return start(glWaterSound(out && out->reacts ? out->vigor : 0));
}

GlEffect GlLabState::toggleGlow(bool on)
{
    if (!glGlow(m_sym)) return {};
    m_glowOn = on;
    if (on) {
        m_glowSeen = true;
        return start(LabSound::ding);
    }
    stopRun();
    return {.stop = true};
}

GlEffect GlLabState::tryReagent(const QString& id)
{
    m_tried.removeAll(id);
    m_tried << id;
    return start(id == u"flame" ? LabSound::hiss : LabSound::drip);
}

GlEffect GlLabState::pickMetal(const QString& metal)
{
    stopRun();
    m_metal = metal;
    return {.stop = true};
}

GlEffect GlLabState::toggleHotWater()
{
    stopRun();
    m_hotWater = !m_hotWater;
    return {.stop = true};
}

GlEffect GlLabState::pickMetric(GlMetric metric)
{
    m_metric = metric;
    return {};
}

GlEffect GlLabState::pickIndicator(std::optional<VlIndicator> indicator)
{
    m_indicator = std::move(indicator);
    return {};
}

GlEffect GlLabState::apply(const GlControl& control)
{
    if (control.kind != GlControl::Kind::pill || !control.enabled) return {};
    switch (control.act) {
    case GlAct::reset: return reset();
    case GlAct::start: return control.sound ? start(*control.sound) : GlEffect{};
    case GlAct::startWater: return startWater();
    case GlAct::hotWater: return toggleHotWater();
    case GlAct::metric:
        for (GlMetric m : glMetrics(m_group))
            if (metricName(m) == control.arg) return pickMetric(m);
        return {};
    case GlAct::addWater: return addHalogenWater(control.arg);
    case GlAct::metal: return pickMetal(control.arg);
    case GlAct::glowOn: return toggleGlow(true);
    case GlAct::glowOff: return toggleGlow(false);
    case GlAct::reagent: return tryReagent(control.arg);
    }
    return {};
}

int glIndicatorMedium(const GlView& view)
{
    if (!view.running || view.progress <= 0.8) return 0;
    return glWaterMedium(view.sym, glWater(view.sym, view.hotWater));
}

std::vector<GlControl> glControls(const GlView& view)
{
    using Kind = GlControl::Kind;
    std::vector<GlControl> out;
    switch (view.exp) {
    case GlExp::look:
        if (view.group == GlGroup::g7a && view.sym == u"I") {
            out.push_back(startPill(QStringLiteral("gl-heat"), QStringLiteral("Халаах"), LabSound::whoosh));
            out.push_back(resetPill());
        } else {
            // An element is always picked (each group opens on its first): the hint says what to do
            // with it.
            out.push_back(text(Kind::hint, view.group == GlGroup::g8a
                                               ? QStringLiteral("Сонгосон хийг ажиглаарай. Өөр сав дарж харьцуулж болно.")
                                               : QStringLiteral("Элементийн шинжийг ажиглаарай. Зүүн талаас өөр элемент "
                                                                "сонгож харьцуулж болно.")));
        }
        break;
    case GlExp::water: {
        out.push_back(startPill(QStringLiteral("gl-start"), QStringLiteral("Усанд хийх"), std::nullopt,
                                GlAct::startWater));
        out.push_back(resetPill());
        if (view.group == GlGroup::g2a) {
            GlControl hot = pill(QStringLiteral("gl-hot"), QStringLiteral("Халуун ус"), GlAct::hotWater, view.hotWater,
                                 kHotRed);
            hot.icon = GlIcon::fire;
            out.push_back(hot);
        }
        GlControl bar = text(Kind::indicators, {});
        bar.key = QStringLiteral("gl-indicators");
        bar.medium = glIndicatorMedium(view);
        out.push_back(bar);
        break;
    }
    case GlExp::burn:
        out.push_back(startPill(QStringLiteral("gl-start"), QStringLiteral("Гал асаах"), LabSound::whoosh));
        out.push_back(resetPill());
        out.push_back(text(Kind::hint, QStringLiteral("Дөл тод харагдахаар тайз бараан.")));
        break;
    case GlExp::compare:
        for (GlMetric m : glMetrics(view.group)) {
            GlControl c = pill(QStringLiteral("gl-metric-") + metricName(m), metricLabel(view.group, m), GlAct::metric,
                               m == view.metric);
            c.arg = metricName(m);
            out.push_back(c);
        }
        break;
    case GlExp::salts:
        out.push_back(text(Kind::heading, QStringLiteral("Уусмалд нэмэх")));
        for (const auto& [id, label] : {std::pair{QStringLiteral("Cl2"), QStringLiteral("Хлорын ус")},
                                        std::pair{QStringLiteral("Br2"), QStringLiteral("Бромын ус")},
                                        std::pair{QStringLiteral("I2"), QStringLiteral("Иодын ус")}}) {
            GlControl c = pill(QStringLiteral("gl-add-") + id, label, GlAct::addWater, view.halogenWater == id,
                               kWaterTeal);
            c.arg = id;
            out.push_back(c);
        }
        out.push_back(resetPill());
        break;
    case GlExp::metals:
        out.push_back(text(Kind::heading, QStringLiteral("Металл")));
        for (const auto& [id, label] : {std::pair{QStringLiteral("Na"), QStringLiteral("натри")},
                                        std::pair{QStringLiteral("Fe"), QStringLiteral("төмөр")}}) {
            GlControl c = pill(QStringLiteral("gl-metal-") + id, label, GlAct::metal, view.metal == id, kMetalBlue);
            c.arg = id;
            out.push_back(c);
        }
        out.push_back(startPill(QStringLiteral("gl-start"), QStringLiteral("Шатаах"), LabSound::whoosh, GlAct::start,
                                view.sym != u"At"));
        out.push_back(resetPill());
        break;
    case GlExp::glow: {
        const bool glows = glGlow(view.sym).has_value();
        GlControl on = pill(QStringLiteral("gl-glow-on"), QStringLiteral("Гүйдэл залгах"), GlAct::glowOn, view.glowOn);
        on.icon = GlIcon::bolt;
        on.enabled = glows;
        out.push_back(on);
        GlControl off = pill(QStringLiteral("gl-glow-off"), QStringLiteral("Салгах"), GlAct::glowOff);
        off.enabled = glows && view.glowOn;
        out.push_back(off);
        if (view.sym == u"Ne") out.push_back(text(Kind::hint, QStringLiteral("Гэрэлт реклам ингэж ажилладаг.")));
        break;
    }
    case GlExp::balloon:
        out.push_back(startPill(QStringLiteral("gl-start"), QStringLiteral("Бөмбөлөг суллах"), LabSound::whoosh));
        out.push_back(resetPill());
        break;
    case GlExp::react:
        for (const auto& [id, label] : {std::pair{QStringLiteral("O2"), QStringLiteral("Хүчилтөрөгч")},
                                        std::pair{QStringLiteral("H2O"), QStringLiteral("Ус")},
                                        std::pair{QStringLiteral("flame"), QStringLiteral("Дөл")},
                                        std::pair{QStringLiteral("Cl2"), QStringLiteral("Хлор")}}) {
            GlControl c = pill(QStringLiteral("gl-try-") + id, label, GlAct::reagent,
                               !view.tried.isEmpty() && view.tried.back() == id, kReagentViolet);
            c.arg = id;
            out.push_back(c);
        }
        out.push_back(resetPill());
        break;
    }
    return out;
}

std::optional<QString> glRadioBadge(const GlView& view)
{
    if (!view.radioactive() || view.exp == GlExp::look || view.exp == GlExp::compare) return std::nullopt;
    if (view.group == GlGroup::g1a || view.group == GlGroup::g2a)
        return QStringLiteral("Таамаг — цацраг идэвхт, лабораторид хийдэггүй");
    return QStringLiteral("Цацраг идэвхт — ийм туршилт хийдэггүй");
}

}  // namespace zirvel::gl
