#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/ion_test/model/ion_quiz_tables.h"
#include "platform/app/random.h"

namespace zirvel::ion {

namespace {

const QStepLabel& labelOf(QStep step)
{
    return qStepLabels()[size_t(step)];
}

QString colourNameOf(const QString& formula)
{
    const std::optional<QString> name = chemColorName(formula);
    return labText(name ? *name : quizObsTexts().someColour);
}

IonObs obsRow(QStep step, const QString& text, std::optional<QString> equation = std::nullopt,
              std::optional<quint32> dot = std::nullopt)
{
    return IonObs{qStepTitle(step), text, std::move(equation), dot};
}

std::optional<IonObs> cationObs(const QString& ion, const IonCation& cat, QStep step)
{
    const QuizObsTexts& t = quizObsTexts();
    switch (step) {
    case QStep::flame:
        if (const FlameEntry* flame = chemFlameOfIon(ion))
            return obsRow(step, labTextArgs(t.flameColoured, {labText(flame->nameMn)}),
                          std::nullopt, flame->color);
        return obsRow(step, labText(t.flameNone));
    case QStep::naoh:
        if (!cat.hydroxide)
            return obsRow(step, labText(t.noPrecipitate));
        return obsRow(step,
                      capFirst(labTextArgs(t.colouredPrecipitate, {colourNameOf(*cat.hydroxide)})),
                      ionOhEquation(cat), chemColor(*cat.hydroxide));
    case QStep::exNaOH:
        if (!cat.hydroxide)
            return std::nullopt;
        if (!cat.hydroxoComplex)
            return obsRow(step, labText(t.noChange));
        return obsRow(step, labText(t.dissolvesColourless), ionNaohComplexEq(cat));
    case QStep::exNH3: {
        if (!cat.hydroxide)
            return std::nullopt;
        if (!cat.ammineComplex)
            return obsRow(step, labText(t.noChange));
        const QString equation = ionAmmineEq(cat);
        if (cat.deepBlue)
            return obsRow(step, labText(t.dissolvesDeepBlue), equation, ionDeepAmmine());
        return obsRow(step, labText(t.dissolvesColourless), equation);
    }
    case QStep::heat:
        if (cat.ammonium)
            return obsRow(step, labText(t.ammoniaGiven), t.ammoniumEquation);
        return obsRow(step, labText(t.noGas));
    default:
        return std::nullopt;
    }
}

std::optional<IonObs> anionObs(const QString& ion, const IonAnion& an, QStep step)
{
    const QuizObsTexts& t = quizObsTexts();
    switch (step) {
    case QStep::bacl2:
        if (!an.bariumSalt)
            return obsRow(step, labText(t.noPrecipitate));
        return obsRow(step, labText(t.whitePrecipitate),
                      QStringLiteral("Ba²⁺ + ") + ion + QStringLiteral(" → ") + *an.bariumSalt
                          + QStringLiteral("↓"),
                      chemColor(*an.bariumSalt));
    case QStep::hcl:
        if (!an.bariumSalt)
            return std::nullopt;
        if (!an.acidGas)
            return obsRow(step, labText(t.acidStays));
        return obsRow(step, labText(*an.acidGas == QStringLiteral("CO2") ? t.acidCo2 : t.acidSo2),
                      an.acidEquation);
    case QStep::agno3:
        if (!an.silverSalt)
            return obsRow(step, labText(t.noPrecipitate));
        return obsRow(step,
                      capFirst(labTextArgs(t.colouredPrecipitate, {colourNameOf(*an.silverSalt)})),
                      QStringLiteral("Ag⁺ + ") + ion + QStringLiteral(" → ") + *an.silverSalt
                          + QStringLiteral("↓"),
                      chemColor(*an.silverSalt));
    case QStep::nh3: {
        if (!an.silverSalt)
            return std::nullopt;
        const QString* text = ion == QStringLiteral("Cl⁻")   ? &t.ammoniaCl
                              : ion == QStringLiteral("Br⁻") ? &t.ammoniaBr
                              : ion == QStringLiteral("I⁻")  ? &t.ammoniaI
                                                             : nullptr;
        if (!text)
            return std::nullopt;
        return obsRow(step, labText(*text), an.ammoniaEquation);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> equationOf(const IonQuizEquation& source, const QString& ion, QStep scene)
{
    switch (source.from) {
    case IonQuizEquation::From::none:
        return std::nullopt;
    case IonQuizEquation::From::text:
        return source.text;
    case IonQuizEquation::From::scene:
        if (std::optional<IonObs> obs = quizObs(ion, scene))
            return obs->equation;
        return std::nullopt;
    case IonQuizEquation::From::obs:
        if (std::optional<IonObs> obs = quizObs(source.text, source.step))
            return obs->equation;
        return std::nullopt;
    case IonQuizEquation::From::acid:
        if (const IonAnion* an = ionAnion(source.text))
            return an->acidEquation;
        return std::nullopt;
    }
    return std::nullopt;
}

// An ion question: the sample's numbered observations and its one tube.
Question ionQuestion(const QString& ion, const std::vector<QStep>& steps, QStep scene,
                     const std::optional<QString>& liquid, const std::vector<QString>& wrong,
                     const IonQuizEquation& equation, QString explain)
{
    Question q;
    q.kind = ionCation(ion) ? QKind::cation : QKind::anion;
    q.answer = ion;
    q.wrong = wrong;
    q.scene = scene;
    int number = 1;
    for (QStep step : steps) {
        IonObs row = quizObs(ion, step).value_or(obsRow(step, QString()));
        row.title = QString::number(number++) + QStringLiteral(" · ") + qStepTitle(step);
        q.obs.push_back(std::move(row));
    }
    q.tubes = {sceneTube(ion, scene, liquid ? ionLiquidOf(*liquid) : kQuizPale)};
    q.explain = std::move(explain);
    q.equation = equationOf(equation, ion, scene);
    q.ask = labText(q.kind == QKind::cation ? kIonQuizAskCation : kIonQuizAskAnion);
    return q;
}

Question flameQuestion(const QString& ion)
{
    std::vector<QString> wrong;
    for (const QString& other : ionQuizFlameIons())
        if (other != ion)
            wrong.push_back(other);
    const FlameEntry* flame = chemFlameOfIon(ion);
    const QString explain =
        labTextArgs(kIonQuizFlameExplain, {ion, flame ? labText(flame->nameMn) : QString()});
    return ionQuestion(ion, {QStep::flame}, QStep::flame, std::nullopt, wrong,
                       IonQuizEquation::none(), explain);
}

Question reagentQuestion(const ReagentQuizRow& row)
{
    Question q;
    q.kind = QKind::reagent;
    q.answer = qR(row.answer);
    for (QStep step : row.wrong)
        q.wrong.push_back(qR(step));
    q.ions = row.ions;
    int number = 1;
    for (const ReagentQuizObs& obs : row.obs)
        q.obs.push_back(
            IonObs{QString::number(number++) + QStringLiteral(" · ") + qStepTitle(obs.step),
                   labText(obs.text), std::nullopt,
                   obs.whiteDot ? std::optional<quint32>(kQuizWhite) : std::nullopt});
    if (row.note)
        q.note = labText(*row.note);
    for (const ReagentQuizTube& tube : row.tubes) {
        QTube t;
        if (tube.whitePrecipitate)
            t.precipitate = kQuizWhite;
        t.label = tube.label;
        q.tubes.push_back(t);
    }
    q.explain = labText(row.explain);
    q.equation = equationOf(row.equation, QString(), QStep::flame);
    q.ask = labText(row.ask);
    return q;
}

}  // namespace

const std::vector<QStep>& qSteps()
{
    static const std::vector<QStep> steps = [] {
        std::vector<QStep> all;
        for (const QStepLabel& label : qStepLabels())
            all.push_back(label.step);
        return all;
    }();
    return steps;
}

QString qStepName(QStep step)
{
    return labelOf(step).name;
}

QString qStepTitle(QStep step)
{
    return labText(labelOf(step).title);
}

QString qStepSub(QStep step)
{
    // The ammonia solution's second line is its formula, shown as written.
    if (step == QStep::nh3)
        return labelOf(step).sub;
    return labText(labelOf(step).sub);
}

QString qStepIcon(QStep step)
{
    return labelOf(step).icon;
}

QString qR(QStep step)
{
    return QStringLiteral("r:") + qStepName(step);
}

std::optional<QStep> qStepOfToken(const QString& token)
{
    if (!token.startsWith(QStringLiteral("r:")))
        return std::nullopt;
    const QString name = token.mid(2);
    for (const QStepLabel& label : qStepLabels())
        if (label.name == name)
            return label.step;
    return std::nullopt;
}

std::optional<IonObs> quizObs(const QString& ion, QStep step)
{
    if (const IonCation* cat = ionCation(ion))
        return cationObs(ion, *cat, step);
    if (const IonAnion* an = ionAnion(ion))
        return anionObs(ion, *an, step);
    return std::nullopt;
}

QTube sceneTube(const QString& ion, QStep step, quint32 liquid)
{
    QTube tube;
    tube.liquid = liquid;
    const IonCation* cat = ionCation(ion);
    const IonAnion* an = ionAnion(ion);
    switch (step) {
    case QStep::flame: {
        const FlameEntry* flame = chemFlameOfIon(ion);
        tube.flameColor = flame ? flame->color : kIonBurnerFlame;
        break;
    }
    case QStep::naoh:
        if (cat && cat->hydroxide)
            tube.precipitate = chemColor(*cat->hydroxide);
        break;
    case QStep::exNaOH:
        if (cat && cat->hydroxide && !cat->hydroxoComplex)
            tube.precipitate = chemColor(*cat->hydroxide);
        break;
    case QStep::exNH3:
        if (cat && cat->hydroxide && !cat->ammineComplex)
            tube.precipitate = chemColor(*cat->hydroxide);
        if (cat && cat->deepBlue)
            tube.liquid = ionDeepAmmine();
        break;
    case QStep::heat:
        if (cat && cat->ammonium) {
            tube.gas = QStringLiteral("NH3");
            tube.litmus = true;
        }
        break;
    case QStep::bacl2:
        if (an && an->bariumSalt)
            tube.precipitate = chemColor(*an->bariumSalt);
        break;
    case QStep::hcl:
        if (an) {
            tube.gas = an->acidGas;
            if (!an->acidGas && an->bariumSalt)
                tube.precipitate = chemColor(*an->bariumSalt);
        }
        break;
    case QStep::agno3:
        if (an && an->silverSalt)
            tube.precipitate = chemColor(*an->silverSalt);
        break;
    case QStep::nh3:
        if (an && an->silverSalt && !an->dissolvesInAmmonia)
            tube.precipitate = chemColor(*an->silverSalt);
        break;
    }
    return tube;
}

QString capFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

const std::vector<QString>& quizFlameIons()
{
    return ionQuizFlameIons();
}

std::vector<Question> ionQuizBank()
{
    std::vector<Question> bank;
    const std::vector<IonQuizRow>& rows = ionQuizIonRows();
    auto addRow = [&](const IonQuizRow& row) {
        bank.push_back(ionQuestion(row.ion, row.steps, row.scene, row.liquid, row.wrong,
                                   row.equation, labText(row.explain)));
    };
    // The cation rows, then the flame rows, then the anion rows, as the bank lists them.
    for (const IonQuizRow& row : rows)
        if (ionCation(row.ion))
            addRow(row);
    for (const QString& ion : ionQuizFlameIons())
        bank.push_back(flameQuestion(ion));
    for (const IonQuizRow& row : rows)
        if (!ionCation(row.ion))
            addRow(row);
    for (const ReagentQuizRow& row : ionQuizReagentRows())
        bank.push_back(reagentQuestion(row));
    return bank;
}

std::vector<QItem> drawQuiz(platform::app::RandomSource& random)
{
    const std::vector<Question> bank = ionQuizBank();
    const auto isFlame = [](const Question& q) { return q.scene == QStep::flame; };
    struct Group {
        std::function<bool(const Question&)> holds;
        size_t take;
    };
    const Group groups[] = {
        {[&](const Question& q) { return q.kind == QKind::cation && !isFlame(q); }, 3},
        {isFlame, 1},
        {[](const Question& q) { return q.kind == QKind::anion; }, 3},
        {[](const Question& q) { return q.kind == QKind::reagent; }, 3},
    };
    std::vector<const Question*> picked;
    for (const Group& group : groups) {
        std::vector<const Question*> members;
        for (const Question& q : bank)
            if (group.holds(q))
                members.push_back(&q);
        random.shuffle(members);
        for (size_t i = 0; i < group.take && i < members.size(); ++i)
            picked.push_back(members[i]);
    }
    random.shuffle(picked);

    std::vector<QItem> items;
    for (const Question* q : picked) {
        std::vector<QString> wrong = q->wrong;
        random.shuffle(wrong);
        std::vector<QString> choices = {q->answer};
        for (size_t i = 0; i < 3 && i < wrong.size(); ++i)
            choices.push_back(wrong[i]);
        random.shuffle(choices);
        items.push_back(QItem{*q, std::move(choices)});
    }
    return items;
}

}  // namespace zirvel::ion
