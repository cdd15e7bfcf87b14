#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/chemistry/model/chem_solubility.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/ion_test/model/ion_model.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::ion {

namespace {

const IonTexts& T()
{
    return ionTexts();
}

// A colour name of the chemistry kit, translated; the stand-in word when the kit has none.
QString colourWord(const std::optional<QString>& name)
{
    return labText(name.value_or(T().missingColour));
}

QString arrowDown(const QString& lhs, const QString& product)
{
    return lhs + QStringLiteral(" → ") + product + QStringLiteral("↓");
}

QString coefficient(int n)
{
    return n >= 2 ? QString::number(n) : QString();
}

IonRun noPrecipitate(const IonSample& sample, IonReagent reagent, const QString& title,
                     const QString& text, const QString& row)
{
    IonRun run;
    run.step.reagent = reagent;
    run.step.title = labText(title);
    run.step.text = labText(text);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.obs = {run.step.title, labText(row), std::nullopt, std::nullopt};
    return run;
}

IonRun runFlame(const IonSample& sample)
{
    const auto colour = chemFlameColor(sample.formula);
    const auto name = chemFlameColorName(sample.formula);
    IonRun run;
    run.step.reagent = IonReagent::flame;
    run.step.title = labText(T().flameTitle);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.step.flameColor = colour.value_or(kIonBurnerFlame);
    run.step.flameName = name;
    run.obs.title = run.step.title;
    if (colour) {
        const QString word = colourWord(name);
        run.step.text = labTextArgs(T().flameLit, {word.toUpper()});
        run.obs.text = labTextArgs(T().flameRow, {word});
        run.obs.dot = colour;
    } else {
        run.step.text = labText(T().flameNone);
        run.obs.text = labText(T().flameRowNone);
    }
    return run;
}

IonRun runNaOH(const IonSample& sample, const IonCation& cat)
{
    if (cat.ammonium) {
        IonRun run = noPrecipitate(sample, IonReagent::naoh, T().naohTitle, T().naohAmmonium,
                                   T().naohAmmoniumRow);
        run.step.equation = T().ammoniumEquation;
        return run;
    }
    if (!cat.hydroxide)
        return noPrecipitate(sample, IonReagent::naoh, T().naohTitle, T().naohSoluble,
                             T().noPrecipitateRow);
    const QString& hydroxide = *cat.hydroxide;
    const auto name = chemColorName(hydroxide);
    const QString word = colourWord(name);
    IonRun run;
    run.step.reagent = IonReagent::naoh;
    run.step.title = labText(T().naohTitle);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.step.text = labTextArgs(T().naohPrecipitate,
                                {word.toUpper(), cat.note ? labText(*cat.note) : QString(),
                                 name == T().white ? labText(T().whiteHint) : QString()});
    run.step.equation = ionOhEquation(cat);
    run.step.precipitate = chemColor(hydroxide);
    run.obs = {run.step.title, labTextArgs(T().naohRow, {word, hydroxide}), run.step.equation,
               run.step.precipitate};
    return run;
}

IonRun runBaCl2(const IonSample& sample, const IonAnion& an)
{
    if (!an.bariumSalt)
        return noPrecipitate(sample, IonReagent::bacl2, T().bacl2Title, T().bacl2None,
                             T().noPrecipitateRow);
    IonRun run;
    run.step.reagent = IonReagent::bacl2;
    run.step.title = labText(T().bacl2Title);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.step.text = labText(T().bacl2White);
    run.step.equation = arrowDown(QStringLiteral("Ba²⁺ + ") + an.symbol, *an.bariumSalt);
    run.step.precipitate = chemColor(*an.bariumSalt);
    run.obs = {run.step.title, labTextArgs(T().bacl2Row, {*an.bariumSalt}), run.step.equation,
               run.step.precipitate};
    return run;
}

IonRun runAgNO3(const IonSample& sample, const IonAnion& an)
{
    if (!an.silverSalt)
        return noPrecipitate(sample, IonReagent::agno3, T().agno3Title, T().agno3None,
                             T().agno3NoneRow);
    const QString& salt = *an.silverSalt;
    const QString word = colourWord(chemColorName(salt));
    IonRun run;
    run.step.reagent = IonReagent::agno3;
    run.step.title = labText(T().agno3Title);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.step.text = labTextArgs(T().agno3Precipitate, {word.toUpper()});
    run.step.equation = arrowDown(QStringLiteral("Ag⁺ + ") + an.symbol, salt);
    run.step.precipitate = chemColor(salt);
    run.obs = {run.step.title, labTextArgs(T().agno3Row, {word, salt}), run.step.equation,
               run.step.precipitate};
    return run;
}

// A follow-up's step and row: the row repeats the step's title and equation, without a dot.
IonRun follow(const IonSample& sample, IonReagent reagent, IonFollow member, const QString& text,
              const QString& row, std::optional<QString> equation)
{
    IonRun run;
    run.step.reagent = reagent;
    run.step.follow = member;
    run.step.title = ionFollowTitle(member);
    run.step.text = labText(text);
    run.step.equation = std::move(equation);
    run.step.liquid = ionLiquidOf(sample.formula);
    run.obs = {run.step.title, labText(row), run.step.equation, std::nullopt};
    return run;
}

IonRun runExNaOH(const IonSample& sample, const IonCation& cat)
{
    if (cat.hydroxoComplex) {
        IonRun run = follow(sample, IonReagent::naoh, IonFollow::exNaOH, T().exNaOHDissolves,
                            T().exNaOHDissolvesRow, ionNaohComplexEq(cat));
        run.step.liquid = kIonPaleLiquid;
        return run;
    }
    IonRun run = follow(sample, IonReagent::naoh, IonFollow::exNaOH, T().exNaOHStays,
                        T().unchangedRow, std::nullopt);
    if (cat.hydroxide)
        run.step.precipitate = chemColor(*cat.hydroxide);
    return run;
}

IonRun runExNH3(const IonSample& sample, const IonCation& cat)
{
    if (cat.ammineComplex) {
        IonRun run = follow(sample, IonReagent::naoh, IonFollow::exNH3,
                            cat.deepBlue ? T().exNH3DeepBlue : T().exNH3Colourless,
                            T().exNH3DissolvesRow, ionAmmineEq(cat));
        run.step.liquid = cat.deepBlue ? ionDeepAmmine() : kIonPaleLiquid;
        return run;
    }
    IonRun run = follow(sample, IonReagent::naoh, IonFollow::exNH3, T().exNH3Stays,
                        T().unchangedRow, std::nullopt);
    if (cat.hydroxide)
        run.step.precipitate = chemColor(*cat.hydroxide);
    return run;
}

IonRun runHeat(const IonSample& sample)
{
    IonRun run = follow(sample, IonReagent::naoh, IonFollow::heat, T().heatText, T().heatRow,
                        T().ammoniumEquation);
    run.step.gas = QStringLiteral("NH3");
    run.step.litmus = true;
    return run;
}

IonRun runHcl(const IonSample& sample, const IonAnion& an)
{
    const QString text = an.acidText.value_or(QString());
    IonRun run = follow(sample, IonReagent::bacl2, IonFollow::hcl, text, text, an.acidEquation);
    run.step.gas = an.acidGas;
    if (!an.acidGas && an.bariumSalt)
        run.step.precipitate = chemColor(*an.bariumSalt);
    return run;
}

IonRun runNh3(const IonSample& sample, const IonAnion& an)
{
    const QString text = an.ammoniaText.value_or(QString());
    IonRun run = follow(sample, IonReagent::agno3, IonFollow::nh3, text, text, an.ammoniaEquation);
    if (!an.dissolvesInAmmonia && an.silverSalt)
        run.step.precipitate = chemColor(*an.silverSalt);
    return run;
}

}  // namespace

QString ionTableKey(const QString& symbol)
{
    QString key;
    int charge = 0;
    bool positive = false;
    for (QChar c : symbol) {
        const char16_t v = c.unicode();
        if (v >= 0x2080 && v <= 0x2089)
            key += QChar(char16_t(u'0' + (v - 0x2080)));
        else if (c.isLetter() && v < 0x80)
            key += c;
        else if (v == 0x00B2 || v == 0x00B3)
            charge = v == 0x00B2 ? 2 : 3;
        positive = positive || v == 0x207A;
    }
    // Iron is the one element with two cations in the table.
    if (key == u"Fe" && positive)
        key += QString::number(charge == 0 ? 1 : charge);
    return key;
}

const std::vector<IonCation>& ionCationTable()
{
    static const std::vector<IonCation> table = [] {
        std::vector<IonCation> list = ionCationRecords();
        for (IonCation& cat : list)
            if (!chemPrecipitates(ionTableKey(cat.symbol), u"OH"))
                cat.hydroxide.reset();
        return list;
    }();
    return table;
}

const std::vector<IonAnion>& ionAnionTable()
{
    static const std::vector<IonAnion> table = [] {
        std::vector<IonAnion> list = ionAnionRecords();
        for (IonAnion& an : list)
            if (!chemPrecipitates(u"Ba", ionTableKey(an.symbol)))
                an.bariumSalt.reset();
        return list;
    }();
    return table;
}

const IonCation* ionCation(const QString& symbol)
{
    for (const IonCation& cat : ionCationTable())
        if (cat.symbol == symbol)
            return &cat;
    return nullptr;
}

const IonAnion* ionAnion(const QString& symbol)
{
    for (const IonAnion& an : ionAnionTable())
        if (an.symbol == symbol)
            return &an;
    return nullptr;
}

quint32 ionLiquidOf(const QString& formula)
{
    const auto look = chemOf(formula);
    return look && look->look == ChemLook::solution ? look->argb : kIonPaleLiquid;
}

QString ionOhEquation(const IonCation& cat)
{
    if (!cat.hydroxide)
        return {};
    return arrowDown(cat.symbol + QStringLiteral(" + ") + coefficient(cat.charge)
                         + QStringLiteral("OH⁻"),
                     *cat.hydroxide);
}

QString ionNaohComplexEq(const IonCation& cat)
{
    if (!cat.hydroxide || !cat.hydroxoComplex)
        return {};
    return *cat.hydroxide + QStringLiteral(" + ") + coefficient(4 - cat.charge)
           + QStringLiteral("OH⁻ → ") + *cat.hydroxoComplex;
}

QString ionAmmineEq(const IonCation& cat)
{
    if (!cat.hydroxide || !cat.ammineComplex)
        return {};
    return *cat.hydroxide + QStringLiteral(" + 4NH₃ → ") + *cat.ammineComplex
           + QStringLiteral(" + 2OH⁻");
}

quint32 ionDeepAmmine()
{
    return platform::ui::lerpColor(QColor::fromRgba(chemColor(QStringLiteral("CuSO4"),
                                                              kIonDeepAmmineFrom)),
                                   QColor::fromRgba(kIonDeepAmmineTo), kIonDeepAmmineShare)
        .rgba();
}

QString ionGasLabel(const QString& code)
{
    if (code == u"NH3")
        return labText(T().gasNH3);
    if (code == u"CO2")
        return labText(T().gasCO2);
    if (code == u"SO2")
        return labText(T().gasSO2);
    return labText(T().gasOther);
}

QString ionReagentTitle(IonReagent reagent)
{
    switch (reagent) {
    case IonReagent::flame: return labText(T().flameTitle);
    case IonReagent::naoh: return labText(T().naohTitle);
    case IonReagent::bacl2: return labText(T().bacl2Title);
    case IonReagent::agno3: return labText(T().agno3Title);
    }
    return {};
}

QString ionFollowTitle(IonFollow follow)
{
    switch (follow) {
    case IonFollow::exNaOH: return labText(T().exNaOHTitle);
    case IonFollow::exNH3: return labText(T().exNH3Title);
    case IonFollow::heat: return labText(T().heatTitle);
    case IonFollow::hcl: return labText(T().hclTitle);
    case IonFollow::nh3: return labText(T().nh3Title);
    }
    return {};
}

QString ionFollowKey(IonFollow follow)
{
    switch (follow) {
    case IonFollow::exNaOH: return QStringLiteral("exNaOH");
    case IonFollow::exNH3: return QStringLiteral("exNH3");
    case IonFollow::heat: return QStringLiteral("heat");
    case IonFollow::hcl: return QStringLiteral("hcl");
    case IonFollow::nh3: return QStringLiteral("nh3");
    }
    return {};
}

IonRun ionRunReagent(const IonSample& sample, IonReagent reagent)
{
    const IonCation* cat = ionCation(sample.cation);
    const IonAnion* an = ionAnion(sample.anion);
    Q_ASSERT(cat && an);
    IonRun run;
    switch (reagent) {
    case IonReagent::flame: run = runFlame(sample); break;
    case IonReagent::naoh: run = runNaOH(sample, *cat); break;
    case IonReagent::bacl2: run = runBaCl2(sample, *an); break;
    case IonReagent::agno3: run = runAgNO3(sample, *an); break;
    }
    run.obs.reagent = reagent;
    return run;
}

IonRun ionRunAgain(const IonSample& sample, IonReagent reagent, std::optional<IonFollow> follow)
{
    return follow ? ionRunFollow(sample, *follow) : ionRunReagent(sample, reagent);
}

IonRun ionRunFollow(const IonSample& sample, IonFollow member)
{
    const IonCation* cat = ionCation(sample.cation);
    const IonAnion* an = ionAnion(sample.anion);
    Q_ASSERT(cat && an);
    IonRun run;
    switch (member) {
    case IonFollow::exNaOH: run = runExNaOH(sample, *cat); break;
    case IonFollow::exNH3: run = runExNH3(sample, *cat); break;
    case IonFollow::heat: run = runHeat(sample); break;
    case IonFollow::hcl: run = runHcl(sample, *an); break;
    case IonFollow::nh3: run = runNh3(sample, *an); break;
    }
    run.obs.reagent = run.step.reagent;
    run.obs.follow = member;
    return run;
}

std::vector<IonFollowChip> ionFollows(const IonSample& sample, const std::optional<IonStep>& step)
{
    if (!step)
        return {};
    const IonCation* cat = ionCation(sample.cation);
    const IonAnion* an = ionAnion(sample.anion);
    auto chip = [](IonFollow f) { return IonFollowChip{f, ionFollowTitle(f)}; };
    switch (step->reagent) {
    case IonReagent::flame: return {};
    case IonReagent::naoh:
        if (cat && cat->ammonium)
            return {chip(IonFollow::heat)};
        if (cat && cat->hydroxide)
            return {chip(IonFollow::exNaOH), chip(IonFollow::exNH3)};
        return {};
    case IonReagent::bacl2:
        if (an && an->bariumSalt)
            return {chip(IonFollow::hcl)};
        return {};
    case IonReagent::agno3:
        if (an && an->silverSalt)
            return {chip(IonFollow::nh3)};
        return {};
    }
    return {};
}

}  // namespace zirvel::ion
