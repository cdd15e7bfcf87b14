#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/group_lab/model/gl_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"

#include <QHash>
#include <cmath>

namespace zirvel::gl {

namespace {

using std::nullopt;

GlElement el(const char16_t* symbol, int z, const char* name, const char* state,
             std::optional<double> mp, std::optional<double> bp, std::optional<double> gas,
             std::vector<int> shells)
{
    return {QString::fromUtf16(symbol), z, QString::fromUtf8(name), QString::fromUtf8(state),
            mp, bp, gas, std::move(shells)};
}

const std::vector<GlElement>& table1a()
{
    static const std::vector<GlElement> t{
        el(u"Li", 3, "лити", "хатуу", 181, nullopt, nullopt, {2, 1}),
        el(u"Na", 11, "натри", "хатуу", 98, nullopt, nullopt, {2, 8, 1}),
        el(u"K", 19, "кали", "хатуу", 63, nullopt, nullopt, {2, 8, 8, 1}),
        el(u"Rb", 37, "рубиди", "хатуу", 39, nullopt, nullopt, {2, 8, 18, 8, 1}),
        el(u"Cs", 55, "цези", "хатуу", 28, nullopt, nullopt, {2, 8, 18, 18, 8, 1}),
        el(u"Fr", 87, "франци", "хатуу", nullopt, nullopt, nullopt, {2, 8, 18, 32, 18, 8, 1}),
    };
    return t;
}

const std::vector<GlElement>& table2a()
{
    static const std::vector<GlElement> t{
        el(u"Be", 4, "берилли", "хатуу", 1287, nullopt, nullopt, {2, 2}),
        el(u"Mg", 12, "магни", "хатуу", 650, nullopt, nullopt, {2, 8, 2}),
        el(u"Ca", 20, "кальци", "хатуу", 842, nullopt, nullopt, {2, 8, 8, 2}),
        el(u"Sr", 38, "стронци", "хатуу", 777, nullopt, nullopt, {2, 8, 18, 8, 2}),
        el(u"Ba", 56, "бари", "хатуу", 727, nullopt, nullopt, {2, 8, 18, 18, 8, 2}),
        el(u"Ra", 88, "ради", "хатуу", 700, nullopt, nullopt, {2, 8, 18, 32, 18, 8, 2}),
    };
    return t;
}

const std::vector<GlElement>& table7a()
{
    static const std::vector<GlElement> t{
        el(u"F", 9, "фтор", "хий", -220, -188, nullopt, {2, 7}),
        el(u"Cl", 17, "хлор", "хий", -101, -34, nullopt, {2, 8, 7}),
        el(u"Br", 35, "бром", "шингэн", -7, 59, nullopt, {2, 8, 18, 7}),
        el(u"I", 53, "иод", "хатуу", 114, 184, nullopt, {2, 8, 18, 18, 7}),
        el(u"At", 85, "астат", "хатуу", nullopt, nullopt, nullopt, {2, 8, 18, 32, 18, 7}),
    };
    return t;
}

const std::vector<GlElement>& table8a()
{
    static const std::vector<GlElement> t{
        el(u"He", 2, "гели", "хий", nullopt, -269, 0.18, {2}),
        el(u"Ne", 10, "неон", "хий", -249, -246, 0.9, {2, 8}),
        el(u"Ar", 18, "аргон", "хий", -189, -186, 1.78, {2, 8, 8}),
        el(u"Kr", 36, "криптон", "хий", -157, -153, 3.75, {2, 8, 18, 8}),
        el(u"Xe", 54, "ксенон", "хий", -112, -108, 5.89, {2, 8, 18, 18, 8}),
        el(u"Rn", 86, "радон", "хий", -71, -62, 9.73, {2, 8, 18, 32, 18, 8}),
    };
    return t;
}

// The panel asks the engine 15 to 20 times a frame while a run plays; its answers (notes and
// names already translated) are kept per pair and language.
rl::RlOutcome react(const rl::RlSub& a, const rl::RlSub& b)
{
    static QHash<QString, rl::RlOutcome> memo;
    static QString language;
    const QString now = glLanguage();
    if (now != language) {
        memo.clear();
        language = now;
    }
    const QString key = a.formula + u'|' + b.formula;
    auto it = memo.constFind(key);
    if (it != memo.constEnd()) return *it;
    return *memo.insert(key, rl::rlReact(a, b));
}

bool isOneOf(const QString& s, std::initializer_list<const char16_t*> list)
{
    for (const char16_t* x : list) {
        if (s == QStringView(x)) return true;
    }
    return false;
}

}  // namespace

QString glExpLabel(GlExp exp)
{
    switch (exp) {
    case GlExp::look: return QStringLiteral("Гадаад байдал");
    case GlExp::water: return QStringLiteral("Усанд хийх");
    case GlExp::burn: return QStringLiteral("Шатаах");
    case GlExp::compare: return QStringLiteral("Харьцуулах");
    case GlExp::salts: return QStringLiteral("Давсны уусмалтай");
    case GlExp::metals: return QStringLiteral("Металлтай");
    case GlExp::glow: return QStringLiteral("Цахилгаан гүйдэл");
    case GlExp::balloon: return QStringLiteral("Бөмбөлөг");
    case GlExp::react: return QStringLiteral("Урвалд орох уу?");
    }
    return {};
}

const std::vector<GlExp>& glExperiments(GlGroup group)
{
    static const std::vector<GlExp> metals{GlExp::look, GlExp::water, GlExp::burn, GlExp::compare};
    static const std::vector<GlExp> halogens{GlExp::look, GlExp::salts, GlExp::metals, GlExp::compare};
    static const std::vector<GlExp> gases{GlExp::look, GlExp::glow, GlExp::balloon, GlExp::react};
    switch (group) {
    case GlGroup::g1a:
    case GlGroup::g2a: return metals;
    case GlGroup::g7a: return halogens;
    case GlGroup::g8a: return gases;
    }
    return metals;
}

const std::vector<GlMetric>& glMetrics(GlGroup group)
{
    static const std::vector<GlMetric> metals{GlMetric::density, GlMetric::mp, GlMetric::activity};
    static const std::vector<GlMetric> halogens{GlMetric::mp, GlMetric::bp, GlMetric::color,
                                                GlMetric::activity};
    static const std::vector<GlMetric> gases{GlMetric::density, GlMetric::bp};
    switch (group) {
    case GlGroup::g1a:
    case GlGroup::g2a: return metals;
    case GlGroup::g7a: return halogens;
    case GlGroup::g8a: return gases;
    }
    return metals;
}

std::optional<double> GlElement::density() const
{
    for (const auto& row : kMetalDensity) {
        if (QStringView(row.formula) == symbol) return row.gPerCm3;
    }
    return std::nullopt;
}

bool GlElement::radioactive() const
{
    return isOneOf(symbol, {u"Fr", u"Ra", u"At", u"Rn"});
}

const std::vector<GlElement>& glElements(GlGroup group)
{
    switch (group) {
    case GlGroup::g1a: return table1a();
    case GlGroup::g2a: return table2a();
    case GlGroup::g7a: return table7a();
    case GlGroup::g8a: return table8a();
    }
    return table1a();
}

const GlElement& glElement(GlGroup group, const QString& symbol)
{
    const auto& table = glElements(group);
    for (const auto& e : table) {
        if (e.symbol == symbol) return e;
    }
    return table.front();
}

// --- Substances ---

const rl::RlSub& glFluorineSub()
{
    static const rl::RlSub f{QStringLiteral("F2"), QStringLiteral("фтор"), QStringLiteral("Металл бус"),
                             QStringLiteral("nonmetal"), std::nullopt, QStringLiteral("F"),
                             QStringLiteral("хий")};
    return f;
}

std::optional<rl::RlSub> glSubOf(const QString& id)
{
    if (id == u"F2") return glFluorineSub();
    return rl::rlSubById(id);
}

std::optional<rl::RlSub> glSub(const QString& symbol)
{
    if (isOneOf(symbol, {u"F", u"Cl", u"Br", u"I"})) return glSubOf(symbol + u'2');
    return rl::rlSubById(symbol);
}

// --- Reactions ---

std::optional<rl::RlOutcome> glWater(const QString& symbol, bool hot)
{
    const auto metal = glSub(symbol);
    const auto water = rl::rlSubById(QStringLiteral("H2O"));
    if (!metal || !water) return std::nullopt;
    rl::RlOutcome out = react(*metal, *water);
    if (out.hotWater && !hot) return std::nullopt;
    return out;
}

rl::RlOutcome glBurn(const QString& symbol)
{
    return react(*rl::rlSubById(symbol), *rl::rlSubById(QStringLiteral("O2")));
}

rl::RlOutcome glMetalHalogen(const QString& metal, const QString& halogen)
{
    return react(*rl::rlSubById(metal), *glSubOf(halogen));
}

rl::RlOutcome glDisplace(const QString& halogen, const QString& salt)
{
    return react(*glSubOf(halogen), *rl::rlSubById(salt));
}

std::optional<QString> glFreedHalogen(const rl::RlOutcome& outcome)
{
    if (!outcome.reacts) return std::nullopt;
    for (const auto& term : outcome.products()) {
        if (isOneOf(term.formula, {u"Cl2", u"Br2", u"I2"})) return term.formula;
    }
    return std::nullopt;
}

int glWaterVigor(const QString& symbol)
{
    const auto out = glWater(symbol, true);
    return out ? out->vigor : 0;
}

int glWaterMedium(const QString& symbol, const std::optional<rl::RlOutcome>& outcome)
{
    if (!outcome || !outcome->reacts) return 0;
    if (symbol == u"Mg") return 1;
    return rl::rlOutcomeMedium(*outcome, rl::rlSubById(symbol), rl::rlSubById(QStringLiteral("H2O")))
        .value_or(0);
}

bool glWaterFaint(const QString& symbol)
{
    return symbol == u"Mg";
}

// --- Looks ---

std::optional<ChemAppearance> glGlow(const QString& symbol)
{
    struct Row {
        const char16_t* symbol;
        quint32 argb;
        const char* name;
    };
    static const Row rows[] = {
        {u"He", 0xFFF6B98E, "ягаавтар шар"}, {u"Ne", 0xFFFF4A1C, "улаан улбар шар"},
        {u"Ar", 0xFFB48CF2, "нил ягаан"},    {u"Kr", 0xFFE4E2F6, "цагаавтар"},
        {u"Xe", 0xFF7FAEFF, "хөх"},
    };
    for (const Row& r : rows) {
        if (symbol == QStringView(r.symbol)) return ChemAppearance{r.argb, QString::fromUtf8(r.name), ChemLook::gas};
    }
    return std::nullopt;
}

std::optional<ChemAppearance> glHalogenLook(const QString& symbol)
{
    if (isOneOf(symbol, {u"F", u"Cl", u"Br"})) return chemOf(symbol + u'2');
    if (symbol == u"I") return ChemAppearance{0xFF3B3350, QStringLiteral("бараан нил ягаан"), ChemLook::solid};
    return std::nullopt;
}

const std::vector<GlHalogenWater> kHalogenWaterLooks{
    {QStringLiteral("Cl2"), QStringLiteral("Хлорын ус"),
     {0xFFE8F0A8, QStringLiteral("цайвар шар ногоон"), ChemLook::solution}},
    {QStringLiteral("Br2"), QStringLiteral("Бромын ус"), {0xFFF2B33D, QStringLiteral("шар"), ChemLook::solution}},
    {QStringLiteral("I2"), QStringLiteral("Иодын ус"), {0xFFB5652A, QStringLiteral("бор шар"), ChemLook::solution}},
};

const GlHalogenWater* glHalogenWater(const QString& id)
{
    for (const auto& w : kHalogenWaterLooks) {
        if (w.id == id) return &w;
    }
    return nullptr;
}

std::optional<ChemAppearance> glHalideLook(const QString& formula)
{
    if (isOneOf(formula, {u"NaF", u"NaCl", u"NaBr", u"NaI"}))
        return ChemAppearance{0xFFF4F4F0, QStringLiteral("цагаан"), ChemLook::solid};
    if (formula == u"FeF3") return ChemAppearance{0xFFD9E6C3, QStringLiteral("цайвар ногоон"), ChemLook::solid};
    if (formula == u"FeCl3") return ChemAppearance{0xFF7A4526, QStringLiteral("хүрэн"), ChemLook::solid};
    if (formula == u"FeBr3") return ChemAppearance{0xFF6B2A1E, QStringLiteral("улаан хүрэн"), ChemLook::solid};
    if (formula == u"FeI2") return ChemAppearance{0xFF4A4448, QStringLiteral("бараан саарал"), ChemLook::solid};
    return std::nullopt;
}

const QStringList& glSalts()
{
    static const QStringList s{QStringLiteral("KCl"), QStringLiteral("KBr"), QStringLiteral("KI")};
    return s;
}

const QStringList& glBurnMetals()
{
    static const QStringList s{QStringLiteral("Na"), QStringLiteral("Fe")};
    return s;
}

bool glBalloonRises(const QString& symbol)
{
    const auto d = glElement(GlGroup::g8a, symbol).gasDensity;
    return d && *d < kAirDensity;
}

std::optional<GlBurnShow> glMetalHalogenShow(const QString& metal, const QString& halogen)
{
    struct Row {
        const char16_t* key;
        int level;
        const char* text;
    };
    static const Row rows[] = {
        {u"Na|F2", 3, "Натри фторт өөрөө асаж, маш хүчтэй шатна."},
        {u"Na|Cl2", 3, "Халаасан натри хлорт тод шар дөлтэй шатаж, цагаан утаа үүснэ."},
        {u"Na|Br2", 2, "Халаасан натри бромын ууранд хлороос удаан, бүдэг шатна."},
        {u"Na|I2", 1, "Натри иодын ууртай зөвхөн халаахад удаан урвалд орно."},
        {u"Fe|F2", 3, "Төмөр фторт өөрөө асаж шатна."},
        {u"Fe|Cl2", 3, "Халаасан төмөр утас хлорт гэрэлтэн шатаж, хүрэн утаа үүснэ."},
        {u"Fe|Br2", 2, "Халаасан төмөр утас бромын ууранд бүдэг гэрэлтэж, удаан урвалд орно."},
        {u"Fe|I2", 1, "Төмөр иодын ууртай зөвхөн хүчтэй халаахад удаан урвалд орно."},
    };
    const QString key = metal + u'|' + halogen;
    for (const Row& r : rows) {
        if (key == QStringView(r.key)) return GlBurnShow{r.level, QString::fromUtf8(r.text)};
    }
    return std::nullopt;
}

// --- Properties ---

QString glMetricLabel(GlGroup group, GlMetric metric)
{
    switch (metric) {
    case GlMetric::density: return QStringLiteral("Нягт");
    case GlMetric::mp: return QStringLiteral("Хайлах цэг");
    case GlMetric::bp: return QStringLiteral("Буцлах цэг");
    case GlMetric::activity:
        return group == GlGroup::g1a || group == GlGroup::g2a ? QStringLiteral("Устай урвал")
                                                              : QStringLiteral("Идэвх");
    case GlMetric::color: return QStringLiteral("Өнгө");
    }
    return {};
}

std::optional<int> glHalogenRank(const QString& symbol)
{
    if (symbol == u"F") return 4;
    if (symbol == u"Cl") return 3;
    if (symbol == u"Br") return 2;
    if (symbol == u"I") return 1;
    return std::nullopt;
}

std::optional<double> glValue(GlGroup group, const GlElement& element, GlMetric metric)
{
    const bool metals = group == GlGroup::g1a || group == GlGroup::g2a;
    switch (metric) {
    case GlMetric::density: return group == GlGroup::g8a ? element.gasDensity : element.density();
    case GlMetric::mp: return element.mp;
    case GlMetric::bp: return element.bp;
    case GlMetric::activity:
        if (metals) return double(glWaterVigor(element.symbol));
        if (const auto r = glHalogenRank(element.symbol)) return double(*r);
        return std::nullopt;
    case GlMetric::color:
        if (const auto r = glHalogenRank(element.symbol)) return double(5 - *r);
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

QString typographicMinus(QString text)
{
    if (text.startsWith(u'-')) text[0] = QChar(0x2212);
    return text;
}

}  // namespace

QString glNum(double x)
{
    if (x == std::round(x) && std::abs(x) >= 10) return typographicMinus(numText(x, 0));
    QString text = numText(x, 2);
    const qsizetype sep = std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','));
    if (sep >= 0) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.size() == sep + 1) text.chop(1);
    }
    if (text == u"-0") text = QStringLiteral("0");
    return typographicMinus(text);
}

QString glNum2(double x)
{
    return typographicMinus(numText(x, 2));
}

QString glTrend(GlGroup group, GlMetric metric)
{
    switch (group) {
    case GlGroup::g1a:
        if (metric == GlMetric::density) return QStringLiteral("Нягт ерөнхийдөө ихэснэ — гэхдээ кали натриас хөнгөн.");
        if (metric == GlMetric::mp) return QStringLiteral("Бүлгээр доошлох тусам хайлах цэг буурна.");
        return QStringLiteral("Бүлгээр доошлох тусам устай урвал улам ширүүн болно.");
    case GlGroup::g2a:
        if (metric == GlMetric::density) return QStringLiteral("Нягт кальци хүртэл буурч, дараа нь ихэснэ.");
        if (metric == GlMetric::mp) return QStringLiteral("Хайлах цэг жигд өөрчлөгдөхгүй — берилли хамгийн өндөр.");
        return QStringLiteral("Бүлгээр доошлох тусам устай урвал хурдасна.");
    case GlGroup::g7a:
        if (metric == GlMetric::mp || metric == GlMetric::bp)
            return QStringLiteral("Бүлгээр доошлох тусам хайлах, буцлах цэг нэмэгдэнэ.");
        if (metric == GlMetric::color) return QStringLiteral("Бүлгээр доошлох тусам өнгө нь бараан болно.");
        return QStringLiteral("Бүлгээр доошлох тусам идэвх буурна.");
    case GlGroup::g8a:
        if (metric == GlMetric::density) return QStringLiteral("Бүлгээр доошлох тусам хийн нягт ихэснэ.");
        return QStringLiteral("Бүлгээр доошлох тусам буцлах цэг нэмэгдэнэ.");
    }
    return {};
}

}  // namespace zirvel::gl
