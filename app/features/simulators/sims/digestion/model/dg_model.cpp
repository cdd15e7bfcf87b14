#include "app/features/simulators/sims/digestion/model/dg_model.h"

#include "app/features/simulators/sims/digestion/model/dg_text.h"

#include <numeric>
#include <stdexcept>

namespace zirvel {

namespace {

QString text(const char* source)
{
    return tr(QString::fromUtf8(source));
}

qint64 sum(const QList<qint64>& chains)
{
    return std::accumulate(chains.begin(), chains.end(), qint64(0));
}

}  // namespace

QString dgMember(DgStation station)
{
    static const char* const names[] = {"mouth", "oesophagus", "stomach", "small",
                                        "villi", "large",      "out"};
    return QString::fromLatin1(names[int(station)]);
}

QString dgMember(DgEnzyme enzyme)
{
    static const char* const names[] = {"salivaryAmylase", "pepsin",  "amylase",  "trypsin",
                                        "lipase",          "maltase", "peptidase"};
    return QString::fromLatin1(names[int(enzyme)]);
}

QString dgMember(DgMeal meal)
{
    static const char* const names[] = {"bread", "meat", "butter", "tsuivan"};
    return QString::fromLatin1(names[int(meal)]);
}

QString dgMember(DgOff off)
{
    static const char* const names[] = {"bile", "pancreas", "acid", "chewing"};
    return QString::fromLatin1(names[int(off)]);
}

QString dgMember(DgGuess guess)
{
    static const char* const names[] = {"starch", "protein", "fat", "all"};
    return QString::fromLatin1(names[int(guess)]);
}

DgGuess dgEnzymeNutrient(DgEnzyme enzyme)
{
    switch (enzyme) {
    case DgEnzyme::salivaryAmylase:
    case DgEnzyme::amylase:
    case DgEnzyme::maltase:
        return DgGuess::starch;
    case DgEnzyme::lipase:
        return DgGuess::fat;
    case DgEnzyme::pepsin:
    case DgEnzyme::trypsin:
    case DgEnzyme::peptidase:
        return DgGuess::protein;
    }
    return DgGuess::starch;
}

const DgFood& dgFood(DgMeal meal)
{
    static const DgFood foods[] = {{4, 0, 0}, {0, 3, 0}, {0, 0, 4}, {2, 2, 4}};
    return foods[int(meal)];
}

DgContents DgContents::meal(DgMeal meal)
{
    const DgFood& food = dgFood(meal);
    DgContents c;
    c.starch = QList<qint64>(food.starchChains, 6);
    c.protein = QList<qint64>(food.proteinChains, 8);
    c.fatBig = food.fatDrops;
    c.water = 40;
    return c;
}

qint64 DgContents::starchUnits() const
{
    return sum(starch);
}

qint64 DgContents::proteinUnits() const
{
    return sum(protein);
}

qint64 DgContents::glucoseUnits() const
{
    return 2 * maltose + starchUnits() + glucose;
}

qint64 DgContents::aminoUnits() const
{
    return 4 * polypeptide + proteinUnits() + 2 * peptide + amino;
}

DgAbsorbed& DgAbsorbed::operator+=(const DgAbsorbed& o)
{
    glucose += o.glucose;
    amino += o.amino;
    glycerol += o.glycerol;
    fattyAcid += o.fattyAcid;
    waterSmall += o.waterSmall;
    waterLarge += o.waterLarge;
    return *this;
}

qint64 DgStop::cutsBy(DgEnzyme enzyme) const
{
    qint64 n = 0;
    for (const DgCut& cut : cuts)
        if (cut.enzyme == enzyme)
            n += cut.count;
    return n;
}

DgTrip DgTrip::run(DgMeal meal, std::optional<DgOff> off)
{
    DgTrip trip;
    trip.m_meal = meal;
    trip.m_off = off;
    trip.m_start = DgContents::meal(meal);
    DgContents c = trip.m_start;
    DgAbsorbed total;
    for (DgStation station : kDgStations) {
        DgStop stop;
        stop.station = station;
        stop.before = c;
        DgAbsorbed& here = stop.absorbedHere;
        switch (station) {
        case DgStation::mouth: {
            // Unchewed food: only the first half of the chains meet the saliva.
            const qsizetype reach = off == DgOff::chewing ? c.starch.size() / 2 : c.starch.size();
            qint64 shortened = 0;
            for (qsizetype i = 0; i < reach; ++i) {
                if (c.starch[i] >= 4) {
                    c.starch[i] -= 2;
                    ++c.maltose;
                    ++shortened;
                }
            }
            if (shortened > 0)
                stop.cuts.append({DgEnzyme::salivaryAmylase, shortened});
            break;
        }
        case DgStation::oesophagus:
            break;
        case DgStation::stomach:
            if (off != DgOff::acid && !c.protein.isEmpty()) {
                c.polypeptide += c.proteinUnits() / 4;
                stop.cuts.append({DgEnzyme::pepsin, qint64(c.protein.size())});
                c.protein.clear();
            }
            break;
        case DgStation::small: {
            if (off != DgOff::bile && c.fatBig >= 1) {
                c.fatSmall += c.fatBig;
                c.fatBig = 0;
                stop.emulsified = true;
            }
            if (off != DgOff::pancreas) {
                if (!c.starch.isEmpty()) {
                    stop.cuts.append({DgEnzyme::amylase, qint64(c.starch.size())});
                    c.maltose += c.starchUnits() / 2;
                    c.starch.clear();
                }
                const qint64 chains = c.polypeptide + c.protein.size();
                if (chains > 0) {
                    stop.cuts.append({DgEnzyme::trypsin, chains});
                    c.peptide += (4 * c.polypeptide + c.proteinUnits()) / 2;
                    c.protein.clear();
                    c.polypeptide = 0;
                }
                // Without bile lipase reaches only a quarter of the big drops.
                const qint64 quarter = c.fatBig / 4;
                const qint64 drops = c.fatSmall + quarter;
                if (drops > 0) {
                    stop.cuts.append({DgEnzyme::lipase, drops});
                    c.glycerol += drops;
                    c.fattyAcid += 3 * drops;
                    c.fatSmall = 0;
                    c.fatBig -= quarter;
                }
            }
            // Maltase and peptidase sit on the gut wall: they work without the pancreas.
            if (c.maltose > 0) {
                stop.cuts.append({DgEnzyme::maltase, c.maltose});
                c.glucose += 2 * c.maltose;
                c.maltose = 0;
            }
            if (c.peptide > 0) {
                stop.cuts.append({DgEnzyme::peptidase, c.peptide});
                c.amino += 2 * c.peptide;
                c.peptide = 0;
            }
            break;
        }
        case DgStation::villi:
            here.glucose = c.glucose;
            here.amino = c.amino;
            here.glycerol = c.glycerol;
            here.fattyAcid = c.fattyAcid;
            here.waterSmall = std::min<qint64>(36, c.water);
            c.glucose = c.amino = c.glycerol = c.fattyAcid = 0;
            c.water -= here.waterSmall;
            break;
        case DgStation::large:
            here.waterLarge = std::min<qint64>(3, c.water);
            c.water -= here.waterLarge;
            break;
        case DgStation::out:
            break;
        }
        total += here;
        stop.after = c;
        stop.absorbedSoFar = total;
        trip.m_stops.append(stop);
    }
    return trip;
}

DgNutrientResult DgTrip::result(DgGuess guess) const
{
    const DgContents& left = leaving();
    const DgAbsorbed& in = absorbed();
    switch (guess) {
    case DgGuess::starch:
        return {in.glucose, left.glucoseUnits(), m_start.glucoseUnits()};
    case DgGuess::protein:
        return {in.amino, left.aminoUnits(), m_start.aminoUnits()};
    case DgGuess::fat:
        return {in.glycerol, left.fatBig + left.fatSmall, m_start.fatBig + m_start.fatSmall};
    case DgGuess::all:
        break;
    }
    throw std::invalid_argument("all");
}

QList<DgGuess> DgTrip::changed() const
{
    const DgTrip full = run(m_meal);
    QList<DgGuess> out;
    const auto add = [&out](DgGuess g) {
        if (!out.contains(g))
            out.append(g);
    };
    for (DgGuess g : {DgGuess::starch, DgGuess::protein, DgGuess::fat})
        if (result(g).undigested > full.result(g).undigested)
            add(g);
    for (DgStation station : {DgStation::mouth, DgStation::stomach})
        for (DgEnzyme enzyme : kDgEnzymes)
            if (stop(station).cutsBy(enzyme) < full.stop(station).cutsBy(enzyme))
                add(dgEnzymeNutrient(enzyme));
    return out;
}

bool DgTrip::guessRight(DgGuess guess) const
{
    const QList<DgGuess> c = changed();
    if (guess == DgGuess::all)
        return c.size() == 3;
    return c.size() == 1 && c.front() == guess;
}

DgPeriOutcome DgPeri::squeeze(int segment)
{
    ++squeezes;
    lastSqueeze = segment;
    if (bolus > 6) {
        outcome = DgPeriOutcome::arrived;
    } else if (segment == bolus - 1) {
        ++bolus;
        outcome = bolus < 7 ? DgPeriOutcome::pushed : DgPeriOutcome::arrived;
    } else if (segment == bolus) {
        outcome = DgPeriOutcome::onBolus;
    } else if (segment > bolus) {
        outcome = DgPeriOutcome::ahead;
    } else {
        outcome = DgPeriOutcome::behind;
    }
    return outcome;
}

DgMode dgTaskMode(DgTask task)
{
    switch (task) {
    case DgTask::starchGlucose:
    case DgTask::proteinStomach:
    case DgTask::fatSmall:
        return DgMode::journey;
    case DgTask::noBile:
        return DgMode::missing;
    case DgTask::lying:
        return DgMode::peristalsis;
    }
    return DgMode::journey;
}

QString dgTaskText(DgTask task)
{
    switch (task) {
    case DgTask::starchGlucose:
        return text("Талхыг хөхлөг хүртэл явуулаарай. Цардуул юу болж, хаана шимэгдэх вэ?");
    case DgTask::proteinStomach:
        return text("Мах эсвэл цуйванг явуулж уураг хаана задарч эхлэхийг олоорой.");
    case DgTask::fatSmall:
        return text("Цуйванг төгсгөл хүртэл явуулж хүснэгтийг бөглөөрэй. Өөх тос хаана задрах вэ?");
    case DgTask::noBile:
        return text("Цөсийг унтраа. Аль шим бодисын задрал өөрчлөгдөхийг эхлээд таамаглаад явуулж "
                    "шалгаарай.");
    case DgTask::lying:
        return text("«Хэвтээ» эсвэл «Толгой дээрээ»-г сонгоод бөөнийг ходоод хүртэл түлхээрэй.");
    }
    return {};
}

QString dgTaskSuccess(DgTask task)
{
    switch (task) {
    case DgTask::starchGlucose:
        return text("Зөв! Цардуул аманд мальтоз болж эхлээд нарийн гэдсэнд глюкоз болж, хөхлөгийн "
                    "хялгасан судсаар цусанд шимэгдэнэ.");
    case DgTask::proteinStomach:
        return text("Зөв! Уураг ходоодонд пепсинээр полипептид болж задарч эхэлнэ, нарийн гэдсэнд "
                    "амин хүчил болно.");
    case DgTask::fatSmall:
        return text("Зөв! Өөх тос голчлон нарийн гэдсэнд цөс ба липазаар задарч, тунгалгийн "
                    "судсаар шимэгдэнэ.");
    case DgTask::noBile:
        return text("Зөв! Цөсгүй бол өөх тос том дусал хэвээр, липаза бага гадаргууд хүрч, өөх тос "
                    "дутуу задарна.");
    case DgTask::lying:
        return text("Зөв! Бөөнийг ардаас агшсан цагираг булчин түлхдэг тул хэвтээ ч, толгой "
                    "дээрээ ч ходоодонд хүрнэ.");
    }
    return {};
}

DgCheck dgCheckTask(DgTask task, std::optional<DgStation> station, DgMeal meal,
                    std::optional<DgGuess> guess, std::optional<DgOff> off, bool ran,
                    const DgPeri& peri)
{
    const int reached = station ? int(*station) : -1;
    const auto fail = [](const char* hint) { return DgCheck{false, text(hint)}; };
    switch (task) {
    case DgTask::starchGlucose:
        if (meal != DgMeal::bread)
            return fail("«Талх»-ыг сонгоорой.");
        if (reached <= 3)
            return fail("«Цааш» дарж хөхлөг хүртэл явуул.");
        break;
    case DgTask::proteinStomach:
        if (dgFood(meal).proteinChains <= 0)
            return fail("«Мах» эсвэл «Цуйван»-г сонгоорой.");
        if (reached <= 1)
            return fail("«Цааш» дарж ходоод хүртэл явуул.");
        break;
    case DgTask::fatSmall:
        if (meal != DgMeal::tsuivan)
            return fail("«Цуйван»-г сонгоорой.");
        if (reached <= 5)
            return fail("«Цааш» дарж төгсгөл хүртэл явуул.");
        break;
    case DgTask::noBile:
        if (off != DgOff::bile)
            return fail("«Цөс»-ийг унтраагаарай.");
        if (!guess)
            return fail("Явуулахын өмнө таамаглаа сонго.");
        if (!ran)
            return fail("«Явуулах» дар.");
        if (guess != DgGuess::fat)
            return fail("Таамаг зөрлөө — дүнг хараад дахин таамаглаж явуул.");
        break;
    case DgTask::lying:
        if (peri.pose == DgPose::upright)
            return fail("«Хэвтээ» эсвэл «Толгой дээрээ» сонго.");
        if (peri.bolus <= 6)
            return fail("Бөөний ард дарж ходоод хүртэл түлх.");
        break;
    }
    return {true, {}};
}

DgMode dgModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("gurvelz")) || s.contains(QLatin1String("peristal")))
        return DgMode::peristalsis;
    if (s.contains(QLatin1String("dutval")) || s.contains(QLatin1String("dutuu")))
        return DgMode::missing;
    return DgMode::journey;
}

}  // namespace zirvel
