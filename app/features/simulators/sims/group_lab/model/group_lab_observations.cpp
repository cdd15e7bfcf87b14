#include "app/features/simulators/sims/group_lab/model/group_lab_observations.h"

#include "app/features/simulators/sims/group_lab/model/gl_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

namespace zirvel::gl {

namespace {

QString t(const char* source)
{
    return glText(QString::fromUtf8(source));
}

QString ta(const char* source, const QStringList& args)
{
    return glTextArgs(QString::fromUtf8(source), args);
}

// A colour name of another table, translated; the empty text when there is none.
QString colourName(const std::optional<QString>& name)
{
    return name ? glText(*name) : QString();
}

GlPanel base(const GlView& v)
{
    GlPanel p;
    p.title = glName(v.sym, v.group);
    return p;
}

void add(GlPanel& p, QString text, double at = 0)
{
    p.obs.push_back({std::move(text), at});
}

QString hardness(const QString& s)
{
    if (s == u"Li") return t("Зөөлөн — хутгаар зүсэгдэнэ.");
    if (s == u"Na" || s == u"K") return t("Маш зөөлөн — хутгаар амархан зүсэгдэнэ.");
    if (s == u"Rb" || s == u"Cs") return t("Маш зөөлөн. Агаарт өөрөө асдаг тул битүү шилэн ампулд хадгална.");
    if (s == u"Be") return t("Хатуу, хэврэг металл.");
    if (s == u"Mg") return t("Шүлтийн металлаас хатуу — туузыг нь хайчаар хайчилна.");
    if (s == u"Ca") return t("Шүлтийн металлаас хатуу.");
    if (s == u"Sr") return t("Кальциас зөөлөн.");
    if (s == u"Ba") return t("Зөөлөн — хутгаар зүсэж болно.");
    return {};
}

const char* const kRadioactiveLine = "Цацраг идэвхт — сургуулийн лабораторид ашигладаггүй.";
const char* const kAstatineLine = "Астат цацраг идэвхт, маш ховор — ийм туршилт хийдэггүй.";
const char* const kFluorineWaterHint = "Фтор устай эхлээд урвалд ордог тул энд хэрэглэдэггүй.";

GlPanel lookMetal(const GlView& v)
{
    GlPanel p = base(v);
    const GlElement& el = v.el();
    const QString& s = el.symbol;
    const QString density = glNum(el.density().value_or(0));
    if (s == u"Fr") {
        add(p, t("Нүдэнд харагдах хэмжээгээр гаргаж аваагүй — өнгө нь тодорхойгүй."));
        add(p, ta("Нягт ≈{0} г/см³ — тооцоолсон утга.", {density}));
    } else {
        add(p, ta("Шинээр зүссэн гадаргуу нь {0} өнгөтэй.", {colourName(chemColorName(s))}));
        add(p, metalFloats(s) ? ta("Нягт {0} г/см³ — уснаас бага тул усан дээр хөвнө.", {density})
                              : ta("Нягт {0} г/см³ — уснаас их тул усанд живнэ.", {density}));
    }
    if (!el.mp) add(p, t("Хайлах цэгийг нь хэмжиж чадаагүй."));
    else if (s == u"Cs") add(p, ta("Хайлах цэг {0} °C — халуун өдөр шингэн болно.", {glNum(*el.mp)}));
    else add(p, ta("Хайлах цэг {0} °C.", {glNum(*el.mp)}));
    if (const QString h = hardness(s); !h.isEmpty()) add(p, h);
    if (s == u"Na" || s == u"K") add(p, t("Агаар, чийгтэй урвалд ордог тул керосинд хадгална."));
    if (s == u"Fr" || s == u"Ra") add(p, t(kRadioactiveLine));
    return p;
}

GlPanel lookHalogen(const GlView& v)
{
    GlPanel p = base(v);
    const GlElement& el = v.el();
    const QString& s = el.symbol;
    const auto look = glHalogenLook(s);
    const QString colour = look ? glText(look->nameMn) : QString();
    if (s == u"F" || s == u"Cl") {
        add(p, ta("Өрөөний температурт {0} өнгийн хий.", {colour}));
        add(p, s == u"F" ? t("Хамгийн идэвхтэй металл бус — сургуулийн лабораторид хэрэглэдэггүй.")
                         : t("Хурц үнэртэй, хортой хий; агаараас хүнд."));
    } else if (s == u"Br") {
        add(p, ta("Өрөөний температурт {0} өнгийн шингэн.", {colour}));
        add(p, t("Өрөөний температурт шингэн байдаг цорын ганц металл бус."));
        add(p, ta("Амархан ууршиж {0} уур гаргана.", {colour}));
    } else if (s == u"I") {
        add(p, ta("Өрөөний температурт {0} өнгийн талст.", {colour}));
        if (v.running) {
            add(p, t("Зөөлөн халаахад талст шууд нил ягаан уур болно (сублимаци)."), 0.3);
            add(p, t("Уур хүйтэн гадаргуу дээр дахин талст болно."), 0.75);
        }
    } else {
        add(p, t("Цацраг идэвхт, маш ховор — нүдэнд харагдах хэмжээгээр цуглуулж байгаагүй."));
        add(p, t("Бүлгийн хандлагаар хатуу бодис гэж таамагладаг."));
    }
    if (el.mp && el.bp) add(p, ta("Хайлах цэг {0} °C, буцлах цэг {1} °C.", {glNum(*el.mp), glNum(*el.bp)}));
    if (s == u"I" && !v.running) p.hint = t("«Халаах»-ыг дарж иодыг халааж үзээрэй.");
    return p;
}

GlPanel lookGas(const GlView& v)
{
    GlPanel p = base(v);
    const GlElement& el = v.el();
    add(p, t("Өнгөгүй, үнэргүй хий."));
    add(p, t("Шилэн саванд бүх инертийн хий адилхан харагдана — нүдээр ялгахгүй."));
    const double d = el.gasDensity.value_or(0);
    add(p, d < kAirDensity ? ta("Нягт {0} г/л — агаараас ({1} г/л) хөнгөн.", {glNum2(d), glNum2(kAirDensity)})
                           : ta("Нягт {0} г/л — агаараас ({1} г/л) хүнд.", {glNum2(d), glNum2(kAirDensity)}));
    if (el.bp) add(p, ta("Буцлах цэг {0} °C.", {glNum(*el.bp)}));
    if (el.symbol == u"Rn") add(p, t("Цацраг идэвхт — хөрс, чулуулгаас ялгарч зооринд хуримтлагдана."));
    return p;
}

QString waterSentence(const QString& s)
{
    if (s == u"Li") return t("Лити усан дээр хөвж, жигд бөмбөлөг гаргана. Дөл гарахгүй.");
    if (s == u"Na")
        return t("Натри хайлж бөмбөлөг болоод усан дээгүүр гүйнэ. Нэг газарт тогтвол устөрөгч нь шар дөлөөр шатна.");
    if (s == u"K") return t("Кали усанд хүрмэгц нил ягаан дөл гаргаж шатна.");
    if (s == u"Rb") return t("Рубиди усанд хүрмэгц дэлбэрч урвалд орно.");
    if (s == u"Cs") return t("Цези усанд хүрмэгц маш хүчтэй дэлбэрнэ.");
    if (s == u"Fr") return t("Франци цезитэй адил маш хүчтэй дэлбэрнэ гэж таамагладаг.");
    if (s == u"Ca")
        return t("Кальци усанд живж, жигд бөмбөлөг гаргана. Кальцийн гидроксид бага уусдаг тул ус цайвар булингартана.");
    if (s == u"Sr") return t("Стронци кальциас хурдан урвалд орж, бөмбөлөг их гарна.");
    if (s == u"Ba") return t("Бари стронциас ч хурдан, ширүүн урвалд орно.");
    if (s == u"Ra") return t("Ради бариас ч хүчтэй урвалд орно.");
    if (s == u"Mg") return t("Халуун усанд магнийн гадаргуугаас бөмбөлөг ялгарна.");
    return {};
}

GlPanel water(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    p.title = glName(s, v.group) + QStringLiteral(" + ") + t("ус");
    if (!v.running) {
        p.hint = t("Индикатороо сонгоод «Усанд хийх»-ийг дараарай.");
        return p;
    }
    const auto out = glWater(s, v.hotWater);
    if (!out) {
        add(p, t("Хүйтэн усанд бараг юу ч ажиглагдахгүй — магни маш удаан урвалд орно."), 0.3);
        add(p, t("«Халуун ус»-ыг асаагаад дахин үзээрэй."), 0.6);
        return p;
    }
    if (!out->reacts) {
        add(p, t("Бөмбөлөг гарахгүй, индикаторын өнгө өөрчлөгдөхгүй."), 0.3);
        p.noReaction = true;
        p.hint = out->note;
        return p;
    }
    const QString d = glNum(v.el().density().value_or(0));
    add(p, metalFloats(s) ? ta("Усан дээр хөвнө — нягт нь уснаас бага ({0} г/см³).", {d})
                          : ta("Усанд живнэ — нягт нь уснаас их ({0} г/см³).", {d}),
        0.12);
    add(p, waterSentence(s), 0.3);
    add(p, t("Хий ялгарна — устөрөгч H₂."), 0.5);
    const QString product = rl::rlSub(out->products().empty() ? QString() : out->products().front().formula);
    add(p, glWaterFaint(s) ? ta("{0} үүсэв — усанд маш бага уусдаг шүлт.", {product})
                           : ta("{0} үүсэв — шүлт.", {product}),
        0.72);
    if (v.indicator) add(p, indicatorVerdict(*v.indicator, glWaterMedium(s, out)), 0.85);
    p.equations << out->balancedEquation();
    p.hint = out->note;
    return p;
}

GlPanel burn(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    p.title = glName(s, v.group) + QStringLiteral(" + ") + t("хүчилтөрөгч");
    if (!v.running) {
        p.hint = t("«Гал асаах»-ыг дараарай.");
        return p;
    }
    const rl::RlOutcome out = glBurn(s);
    if (!out.needsHeat) add(p, t("Агаарт өөрөө асна — халаах шаардлагагүй."), 0.1);
    if (s == u"Mg") add(p, t("Нүд гялбам хурц цагаан гэрэлтэй шатна."), 0.25);
    else if (s == u"Be") add(p, t("Дөлийг өнгөөр буддаггүй."), 0.25);
    else if (s == u"Fr") add(p, t("Дөлний өнгө нь тодорхойгүй — шатааж үзээгүй."), 0.25);
    else add(p, ta("Дөл {0} өнгөтэй болно.", {colourName(chemFlameColorName(s))}), 0.25);
    if (s == u"Mg") add(p, t("Гэрэл рүү нь шууд бүү ширт."), 0.4);
    if (out.light) add(p, t("Гэрэл, их дулаан ялгарна."), 0.45);
    if (!out.products().empty()) {
        const rl::RlTerm& oxide = out.products().front();
        const auto c = chemColorName(oxide.formula);
        add(p, c ? ta("Үлдэх бодис: {0} ({1}).", {oxide.name, glText(*c)}) : ta("Үлдэх бодис: {0}.", {oxide.name}),
            0.8);
    }
    p.equations << out.balancedEquation();
    p.hint = s == u"Fr"
                 ? t("Франци цацраг идэвхт, маш ховор тул шатааж үзээгүй — тэгшитгэлийг бүлгийн хандлагаар бичсэн.")
                 : out.note;
    return p;
}

QString unitOf(GlGroup group, GlMetric metric)
{
    if (metric == GlMetric::density) return group == GlGroup::g8a ? QStringLiteral("г/л") : QStringLiteral("г/см³");
    if (metric == GlMetric::mp || metric == GlMetric::bp) return QStringLiteral("°C");
    return {};
}

QString activityWord(int vigor)
{
    switch (vigor) {
    case 0: return t("урвалгүй");
    case 1: return t("жигд");
    case 2: return t("хурдан");
    case 3: return t("ширүүн");
    default: return t("дэлбэрнэ");
    }
}

GlPanel compare(const GlView& v)
{
    GlPanel p = base(v);
    const GlElement& el = v.el();
    const bool metals = v.group == GlGroup::g1a || v.group == GlGroup::g2a;
    for (GlMetric m : glMetrics(v.group)) {
        const auto value = glValue(v.group, el, m);
        QString text;
        if (m == GlMetric::activity && metals) {
            text = el.symbol == u"Mg" ? t("зөвхөн халуун устай") : activityWord(value ? int(*value) : 0);
        } else if (m == GlMetric::activity) {
            text = QStringLiteral("F₂ > Cl₂ > Br₂ > I₂");
        } else if (m == GlMetric::color) {
            const auto look = glHalogenLook(el.symbol);
            text = look ? glText(look->nameMn) : t("тодорхойгүй");
        } else if (!value) {
            text = t("хэмжээгүй");
        } else {
            const QString approx = m == GlMetric::density && el.symbol == u"Fr" ? QStringLiteral("≈") : QString();
            const QString unit = unitOf(v.group, m);
            text = QString(approx + glNum(*value) + u' ' + (unit.isEmpty() ? QString() : glText(unit))).trimmed();
        }
        add(p, glText(glMetricLabel(v.group, m)) + QStringLiteral(": ") + text);
    }
    if (el.radioactive()) add(p, t(kRadioactiveLine));
    p.hint = glText(glTrend(v.group, v.metric));
    return p;
}

QString saltReason(const QString& w, const QString& salt)
{
    if (w == u"Br2" && salt == u"KCl") return t("Урвал явагдахгүй — бром хлороос идэвх багатай.");
    if (w == u"I2" && salt == u"KCl") return t("Урвал явагдахгүй — иод хлороос идэвх багатай.");
    if (w == u"I2" && salt == u"KBr") return t("Урвал явагдахгүй — иод бромоос идэвх багатай.");
    return t("Урвал явагдахгүй — давсанд ижил галоген байна.");
}

GlPanel salts(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    if (s == u"At") {
        add(p, t(kAstatineLine));
        return p;
    }
    const GlHalogenWater* w = v.halogenWater ? glHalogenWater(*v.halogenWater) : nullptr;
    if (!w || !v.running) {
        p.title = t("Давсны уусмал");
        p.hint = s == u"F" ? t(kFluorineWaterHint) : t("Галогены усыг сонгоорой — гурван хуруу шилэнд зэрэг нэмнэ.");
        return p;
    }
    for (int i = 0; i < glSalts().size(); ++i) {
        const QString& salt = glSalts()[i];
        const rl::RlOutcome out = glDisplace(w->id, salt);
        const double at = 0.25 + 0.22 * i;
        if (const auto freed = glFreedHalogen(out)) {
            const GlHalogenWater* look = glHalogenWater(*freed);
            add(p,
                ta("{0} уусмал {1} болов — {2} ялгарав.",
                   {rl::rlSub(salt), look ? glText(look->look.nameMn) : QString(), rl::rlMoleculeName(*freed)}),
                at);
            p.equations << out.balancedEquation();
        } else {
            add(p, rl::rlSub(salt) + QStringLiteral(": ") + saltReason(w->id, salt), at);
        }
    }
    add(p, t("Урвалгүй хуруу шилэнд нэмсэн усны өнгө л харагдана."), 0.95);
    p.title = glText(w->title);
    p.noReaction = p.equations.isEmpty();
    p.hint = t(kFluorineWaterHint);
    return p;
}

GlPanel metals(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    const QString& m = v.metal;
    p.title = rl::rlMoleculeName(m) + QStringLiteral(" + ") + glName(s, v.group);
    if (s == u"At") {
        add(p, t(kAstatineLine));
        return p;
    }
    if (s == u"F") add(p, t("Фтор маш идэвхтэй, хортой тул сургуулийн лабораторид хэрэглэдэггүй."));
    if (!v.running) {
        p.hint = t("Металлаа сонгоод «Шатаах»-ыг дараарай.");
        return p;
    }
    const QString h = s + u'2';
    const rl::RlOutcome out = glMetalHalogen(m, h);
    if (const auto show = glMetalHalogenShow(m, h)) add(p, glText(show->text), 0.2);
    if (!out.products().empty()) {
        const rl::RlTerm& product = out.products().front();
        const auto look = glHalideLook(product.formula);
        add(p, look ? ta("Үүсэх бодис: {0} ({1}).", {product.name, glText(look->nameMn)})
                    : ta("Үүсэх бодис: {0}.", {product.name}),
            0.7);
    }
    p.equations << out.balancedEquation();
    p.hint = out.note;
    return p;
}

GlPanel glow(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    if (s == u"Rn") {
        add(p, t("Өнгөгүй, үнэргүй хий."));
        add(p, t("Радон цацраг идэвхт тул ийм туршилт хийдэггүй."));
        return p;
    }
    add(p, t("Өнгөгүй, үнэргүй хий."));
    if (v.glowOn) {
        const auto look = glGlow(s);
        add(p, ta("Гүйдэл дамжуулахад {0} өнгөөр гэрэлтэнэ.", {look ? glText(look->nameMn) : QString()}), 0.15);
        QString use;
        if (s == u"Ne") use = t("Гэрэлт рекламын улаан улбар шар гэрэл — неоны гэрэл.");
        else if (s == u"Ar") use = t("Улайсах чийдэнгийн дотор аргон хийдэг.");
        else if (s == u"Xe") use = t("Ксеноныг машины хурц гэрэлд хэрэглэдэг.");
        if (!use.isEmpty()) add(p, use, 0.4);
    } else if (v.glowSeen) {
        add(p, t("Гүйдлээ салгахад хий өнгөгүй, харагдахгүй."));
    }
    if (!v.glowOn && !v.glowSeen) p.hint = t("«Гүйдэл залгах»-ыг дараарай.");
    return p;
}

GlPanel balloon(const GlView& v)
{
    GlPanel p = base(v);
    const GlElement& el = v.el();
    if (el.radioactive()) add(p, t("Радон цацраг идэвхт тул ийм туршилт хийдэггүй — нягтаар нь харьцуулав."));
    if (!v.running) {
        p.hint = t("«Бөмбөлөг суллах»-ыг дараарай.");
        return p;
    }
    add(p, ta("Нягт {0} г/л, агаарынх {1} г/л.", {glNum2(el.gasDensity.value_or(0)), glNum2(kAirDensity)}), 0.1);
    add(p, glBalloonRises(el.symbol) ? t("Агаараас хөнгөн тул бөмбөлөг дээшээ хөөрнө.")
                                     : t("Агаараас хүнд тул бөмбөлөг доошоо унана."),
        0.5);
    if (el.symbol == u"He") add(p, t("Гели шатдаггүй тул устөрөгчөөс аюулгүй."), 0.8);
    return p;
}

GlPanel react(const GlView& v)
{
    GlPanel p = base(v);
    const QString& s = v.el().symbol;
    for (const QString& key : v.tried) {
        if (key == u"O2") add(p, t("Хүчилтөрөгчтэй: өөрчлөлт алга."));
        else if (key == u"H2O") add(p, t("Устай: өөрчлөлт алга."));
        else if (key == u"flame") add(p, t("Асаж буй зомгол хийд унтарна — хий шатахгүй."));
        else add(p, t("Хлортой: өөрчлөлт алга."));
    }
    if (s == u"Kr" || s == u"Xe")
        add(p, t("Ксенон, криптон зөвхөн тусгай нөхцөлд фтортой цөөн нэгдэл (XeF₄, KrF₂) үүсгэдэг."));
    else if (s == u"He" || s == u"Ne") add(p, t("Гели, неон энгийн нөхцөлд нэгдэл үүсгэдэггүй."));
    else if (s == u"Ar") add(p, t("Аргон энгийн нөхцөлд нэгдэл үүсгэдэггүй."));
    else add(p, t("Радон цацраг идэвхт тул ийм туршилт хийдэггүй."));
    if (v.tried.isEmpty()) p.hint = t("Доороос бодис сонгож хийтэй холиорой.");
    return p;
}

}  // namespace

QString glName(const QString& symbol, GlGroup group)
{
    return glText(glElement(group, symbol).name);
}

GlPanel glPanel(const GlView& v)
{
    switch (v.exp) {
    case GlExp::look:
        if (v.group == GlGroup::g7a) return lookHalogen(v);
        if (v.group == GlGroup::g8a) return lookGas(v);
        return lookMetal(v);
    case GlExp::water: return water(v);
    case GlExp::burn: return burn(v);
    case GlExp::compare: return compare(v);
    case GlExp::salts: return salts(v);
    case GlExp::metals: return metals(v);
    case GlExp::glow: return glow(v);
    case GlExp::balloon: return balloon(v);
    case GlExp::react: return react(v);
    }
    return base(v);
}

}  // namespace zirvel::gl
