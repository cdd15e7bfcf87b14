#include "app/features/simulators/sim_categories.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

struct CategoryEntry {
    const char* id;
    SimCategory category;
};

const CategoryEntry kCategoryEntries[] = {
    // clang-format off
    {"sim-atomic-interactions", SimCategory::atom},
    {"sim-balloons-static", SimCategory::atom},
    {"sim-build-an-atom", SimCategory::atom},
    {"sim-build-a-molecule", SimCategory::atom},
    {"sim-isotopes", SimCategory::atom},
    {"sim-molecule-polarity", SimCategory::atom},
    {"sim-coulombs-law", SimCategory::atom},
    {"sim-build-a-nucleus", SimCategory::atom},
    {"sim-molecules-light", SimCategory::atom},
    {"sim-rutherford-scattering", SimCategory::atom},
    {"sim-molecule-shapes", SimCategory::atom},
    {"sim-molecule-shapes-basics", SimCategory::atom},
    {"sim-electron-config", SimCategory::atom},
    {"sim-period-group", SimCategory::atom},
    {"sim-periodic-trends", SimCategory::atom},
    {"sim-group-1a-lab", SimCategory::atom},
    {"sim-group-2a-lab", SimCategory::atom},
    {"sim-group-7a-lab", SimCategory::atom},
    {"sim-group-8a-lab", SimCategory::atom},
    {"sim-atom-models", SimCategory::atom},
    {"sim-ionic-bond", SimCategory::atom},
    {"sim-metallic-sea", SimCategory::atom},
    {"sim-ionic-lattice", SimCategory::atom},
    {"sim-bond-assembler", SimCategory::atom},
    {"sim-molecule-models", SimCategory::atom},
    {"sim-lewis-dots", SimCategory::atom},
    {"sim-density", SimCategory::matter},
    {"sim-diffusion", SimCategory::matter},
    {"sim-states-of-matter", SimCategory::matter},
    {"sim-gas-properties", SimCategory::matter},
    {"sim-gases-intro", SimCategory::matter},
    {"sim-states-of-matter-full", SimCategory::matter},
    {"sim-substance-intro", SimCategory::matter},
    {"sim-matter-states-mini", SimCategory::matter},
    {"sim-phase-change-mini", SimCategory::matter},
    {"sim-diffusion-mini", SimCategory::matter},
    {"sim-diffusion-rate", SimCategory::matter},
    {"sim-diffusion-lab", SimCategory::matter},
    {"sim-diffusion-lab-rate", SimCategory::matter},
    {"sim-gas-pressure-mini", SimCategory::matter},
    {"sim-gas-collect", SimCategory::matter},
    {"sim-mixture-separate", SimCategory::matter},
    {"sim-pure-vs-mixture", SimCategory::matter},
    {"sim-separation-lab", SimCategory::matter},
    {"sim-physical-chemical", SimCategory::matter},
    {"sim-property-tester", SimCategory::matter},
    {"sim-metal-nonmetal", SimCategory::matter},
    {"sim-element-atoms", SimCategory::matter},
    {"sim-purity-curve", SimCategory::matter},
    {"sim-chromatography", SimCategory::matter},
    {"sim-acid-base", SimCategory::solution},
    {"sim-concentration", SimCategory::solution},
    {"sim-ph-scale", SimCategory::solution},
    {"sim-molarity", SimCategory::solution},
    {"sim-beers-law", SimCategory::solution},
    {"sim-ph-scale-basics", SimCategory::solution},
    {"sim-virtual-lab", SimCategory::solution},
    {"sim-acid-base-test", SimCategory::solution},
    {"sim-indicator-color", SimCategory::solution},
    {"sim-neutralize-lab", SimCategory::solution},
    {"sim-titration-lab", SimCategory::solution},
    {"sim-balancing-equations", SimCategory::reaction},
    {"sim-reactants-products", SimCategory::reaction},
    {"sim-formula-builder", SimCategory::reaction},
    {"sim-reaction-lab", SimCategory::reaction},
    {"sim-electron-transfer", SimCategory::reaction},
    {"sim-energy-forms", SimCategory::reaction},
    {"sim-reaction-rate", SimCategory::reaction},
    {"sim-equilibrium-mini", SimCategory::reaction},
    {"sim-electro-cell", SimCategory::reaction},
    {"sim-hydrocarbon-chain", SimCategory::reaction},
    {"sim-functional-group", SimCategory::reaction},
    {"sim-nomenclature-lab", SimCategory::reaction},
    {"sim-nomenclature-oxides", SimCategory::reaction},
    {"sim-nomenclature-acids", SimCategory::reaction},
    {"sim-nomenclature-bases", SimCategory::reaction},
    {"sim-nomenclature-salts", SimCategory::reaction},
    {"sim-balance-practice", SimCategory::reaction},
    {"sim-displacement-lab", SimCategory::reaction},
    {"sim-oxidation-number", SimCategory::reaction},
    {"sim-redox-balance", SimCategory::reaction},
    {"sim-water-cleanup", SimCategory::reaction},
    {"sim-acid-rain-cycle", SimCategory::reaction},
    {"sim-air-cycle", SimCategory::reaction},
    {"sim-eco-cycle", SimCategory::reaction},
    {"sim-flame-test", SimCategory::reaction},
    {"sim-ion-test", SimCategory::reaction},
    {"sim-gas-test", SimCategory::reaction},
    {"sim-precip-lab", SimCategory::reaction},
    {"sim-industrial-process", SimCategory::reaction},
    {"sim-industrial-huher", SimCategory::reaction},
    {"sim-industrial-azot", SimCategory::reaction},
    {"sim-industrial-lime", SimCategory::reaction},
    {"sim-industrial-metal", SimCategory::reaction},
    {"sim-organic-nomenclature", SimCategory::reaction},
    {"sim-organic-hydrocarbon-names", SimCategory::reaction},
    {"sim-organic-oxygen-names", SimCategory::reaction},
    {"sim-organic-ring-names", SimCategory::reaction},
    {"sim-organic-amine-names", SimCategory::reaction},
    {"sim-organic-halogen-names", SimCategory::reaction},
    {"sim-organic-names", SimCategory::reaction},
    {"sim-organic-mechanism", SimCategory::reaction},
    {"sim-organic-hydrocarbon-reactions", SimCategory::reaction},
    {"sim-organic-oxygen-reactions", SimCategory::reaction},
    {"sim-organic-arene-reactions", SimCategory::reaction},
    {"sim-organic-nitrogen-reactions", SimCategory::reaction},
    {"sim-organic-halogen-reactions", SimCategory::reaction},
    {"sim-organic-reactions", SimCategory::reaction},
    {"bio-sim-mikroskop", SimCategory::bioCell},
    {"bio-sim-mikroskop-tsuurm", SimCategory::bioCell},
    {"bio-sim-mikroskop-navch", SimCategory::bioCell},
    {"bio-sim-membran", SimCategory::bioCell},
    {"bio-sim-membran-osmos", SimCategory::bioCell},
    {"bio-sim-membran-toms", SimCategory::bioCell},
    {"bio-sim-huns-soril", SimCategory::bioCell},
    {"bio-sim-enzim-lab", SimCategory::bioCell},
    {"bio-sim-enzim-lab-katalaz", SimCategory::bioCell},
    {"bio-sim-enzim-lab-ph", SimCategory::bioCell},
    {"bio-sim-enzim-lab-substrat", SimCategory::bioCell},
    {"bio-sim-enzim-lab-denaturats", SimCategory::bioCell},
    {"bio-sim-enzim-lab-shudarga", SimCategory::bioCell},
    {"bio-sim-usguvur", SimCategory::bioCell},
    {"bio-sim-isgelt", SimCategory::bioCell},
    {"bio-sim-isgelt-termos", SimCategory::bioCell},
    {"bio-sim-isgelt-tarag", SimCategory::bioCell},
    {"bio-sim-isgelt-zuurmag", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-diffuz", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-shahuurga", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-energi", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-undes", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-gedes", SimCategory::bioCell},
    {"bio-sim-membran-zoovorlolt-boor", SimCategory::bioCell},
    {"bio-sim-bichil-biet", SimCategory::bioCell},
    {"bio-sim-bichil-biet-muruj", SimCategory::bioCell},
    {"bio-sim-bichil-biet-antibiotik", SimCategory::bioCell},
    {"bio-sim-fotosintez", SimCategory::bioPlant},
    {"bio-sim-fotosintez-indikator", SimCategory::bioPlant},
    {"bio-sim-hulemj", SimCategory::bioPlant},
    {"bio-sim-zoovorlolt", SimCategory::bioPlant},
    {"bio-sim-toos-hurtelt", SimCategory::bioPlant},
    {"bio-sim-urvalyn-hugatsaa", SimCategory::bioHuman},
    {"bio-sim-gomeostaz", SimCategory::bioHuman},
    {"bio-sim-gomeostaz-glukoz", SimCategory::bioHuman},
    {"bio-sim-gomeostaz-insulin", SimCategory::bioHuman},
    {"bio-sim-gomeostaz-ergeh", SimCategory::bioHuman},
    {"bio-sim-gomeostaz-helbelzel", SimCategory::bioHuman},
    {"bio-sim-gomeostaz-glukoz-ergeh", SimCategory::bioHuman},
    {"bio-sim-zurh-ergelt", SimCategory::bioHuman},
    {"bio-sim-zurh-ajil", SimCategory::bioHuman},
    {"bio-sim-sudasny-tsohilt", SimCategory::bioHuman},
    {"bio-sim-tsusny-sudas", SimCategory::bioHuman},
    {"bio-sim-pulse-guiltiin-daraa", SimCategory::bioHuman},
    {"bio-sim-haldvar", SimCategory::bioHuman},
    {"bio-sim-uushgi", SimCategory::bioHuman},
    {"bio-sim-uushgi-tseej", SimCategory::bioHuman},
    {"bio-sim-uushgi-spirometr", SimCategory::bioHuman},
    {"bio-sim-uushgi-tamhi", SimCategory::bioHuman},
    {"bio-sim-nefron", SimCategory::bioHuman},
    {"bio-sim-nefron-tentsver", SimCategory::bioHuman},
    {"bio-sim-nefron-shinjilgee", SimCategory::bioHuman},
    {"bio-sim-nefron-dializ", SimCategory::bioHuman},
    {"bio-sim-urval", SimCategory::bioHuman},
    {"bio-sim-urval-shudarga", SimCategory::bioHuman},
    {"bio-sim-urval-sarniul", SimCategory::bioHuman},
    {"bio-sim-urval-gajig", SimCategory::bioHuman},
    {"bio-sim-nud", SimCategory::bioHuman},
    {"bio-sim-nud-gajig", SimCategory::bioHuman},
    {"bio-sim-huuhen-haraa", SimCategory::bioHuman},
    {"bio-sim-hoyor-tseg", SimCategory::bioHuman},
    {"bio-sim-chih", SimCategory::bioHuman},
    {"bio-sim-impuls-refleks", SimCategory::bioHuman},
    {"bio-sim-impuls-refleks-num", SimCategory::bioHuman},
    {"bio-sim-impuls-refleks-sinaps", SimCategory::bioHuman},
    {"bio-sim-impuls-refleks-hurd", SimCategory::bioHuman},
    {"bio-sim-medrehui", SimCategory::bioHuman},
    {"bio-sim-yas-bulchin", SimCategory::bioHuman},
    {"bio-sim-yas-bulchin-bie", SimCategory::bioHuman},
    {"bio-sim-yas-bulchin-hos", SimCategory::bioHuman},
    {"bio-sim-yas-bulchin-hoshuurge", SimCategory::bioHuman},
    {"bio-sim-yas-bulchin-yas", SimCategory::bioHuman},
    {"bio-sim-halduur-tarhalt", SimCategory::bioHuman},
    {"bio-sim-halduur-darhlaa", SimCategory::bioHuman},
    {"bio-sim-hool-aylal", SimCategory::bioHuman},
    {"bio-sim-hool-dutval", SimCategory::bioHuman},
    {"bio-sim-ulaan-hooloi-gurvelzeh", SimCategory::bioHuman},
    {"bio-sim-hool-dutuu", SimCategory::bioHuman},
    {"bio-sim-peristaltika", SimCategory::bioHuman},
    {"bio-sim-dasgal-bie", SimCategory::bioHuman},
    {"bio-sim-dasgal", SimCategory::bioHuman},
    {"bio-sim-dasgal-energi", SimCategory::bioHuman},
    {"bio-sim-dasgal-bulchin", SimCategory::bioHuman},
    {"bio-sim-dasgal-tsohilt", SimCategory::bioHuman},
    {"bio-sim-huns-tavtsan", SimCategory::bioHuman},
    {"bio-sim-huns-tavtsan-dutval", SimCategory::bioHuman},
    {"bio-sim-huns-tavtsan-dutuu", SimCategory::bioHuman},
    {"bio-sim-huns-tavtsan-erdes", SimCategory::bioHuman},
    {"bio-sim-daavar-zohitsuulga", SimCategory::bioHuman},
    {"bio-sim-daavar-zorilt", SimCategory::bioHuman},
    {"bio-sim-daavar-ergeh", SimCategory::bioHuman},
    {"bio-sim-daavar-medrel", SimCategory::bioHuman},
    {"bio-sim-uildliin-potentsial", SimCategory::bioHuman},
    {"bio-sim-uildliin-potentsial-bosgo", SimCategory::bioHuman},
    {"bio-sim-uildliin-potentsial-refrakter", SimCategory::bioHuman},
    {"bio-sim-uildliin-potentsial-davtamj", SimCategory::bioHuman},
    {"bio-sim-uildliin-potentsial-shahuurga", SimCategory::bioHuman},
    {"bio-sim-ungu-yalgah", SimCategory::bioHuman},
    {"bio-sim-ungu-yalgah-shuultuur", SimCategory::bioHuman},
    {"bio-sim-ungu-yalgah-haritsuulah", SimCategory::bioHuman},
    {"bio-sim-ungu-yalgah-budeg", SimCategory::bioHuman},
    {"bio-sim-shalgaral", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-shinjilgee", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-tsus", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-ongo", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-yalaa", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-mirabilis", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-tuulai", SimCategory::bioLife},
    {"bio-sim-erliizjuuleg-albinizm", SimCategory::bioLife},
    {"bio-sim-tal-heer", SimCategory::bioLife},
    {"bio-sim-tal-heer-suvarga", SimCategory::bioLife},
    {"bio-sim-tal-heer-energi", SimCategory::bioLife},
    {"bio-sim-tal-heer-hurimtlal", SimCategory::bioLife},
    {"bio-sim-tal-heer-zadlagch", SimCategory::bioLife},
    {"bio-sim-talbain-sudalgaa", SimCategory::bioLife},
    {"bio-sim-talbai-transekt", SimCategory::bioLife},
    {"bio-sim-talbai-temdeglel", SimCategory::bioLife},
    {"bio-sim-talbai-dahin-barih", SimCategory::bioLife},
    {"bio-sim-talbai-linkoln", SimCategory::bioLife},
    {"bio-sim-belcheer", SimCategory::bioLife},
    {"bio-sim-belcheer-daats", SimCategory::bioLife},
    {"bio-sim-belcheer-20-jil", SimCategory::bioLife},
    {"bio-sim-belcheer-zud", SimCategory::bioLife},
    {"bio-sim-belcheer-selgee", SimCategory::bioLife},
    {"bio-sim-belcheer-amraa", SimCategory::bioLife},
    {"bio-sim-hromosom-lab", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-mitoz-8", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-meioz", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-meioz-6", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-allel", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-krossingover", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-salahgui", SimCategory::bioLife},
    {"bio-sim-hromosom-lab-hartsuulah", SimCategory::bioLife},
    {"bio-sim-dnh-uurag", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-replikats", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-meselson", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-transkripts", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-translyats", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-mutats", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-hadur", SimCategory::bioLife},
    {"bio-sim-dnh-uurag-huree", SimCategory::bioLife},
    {"bio-sim-populyats", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-notolgoo", SimCategory::bioLife},
    {"bio-sim-hoolny-shinjilgee", SimCategory::bioLife},
    {"bio-sim-hoolny-shinjilgee-tsardool", SimCategory::bioLife},
    {"bio-sim-hoolny-shinjilgee-ur", SimCategory::bioLife},
    {"bio-sim-hoolny-shinjilgee-vitamin", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-mochnii-yas", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-analog", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-dnh", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-dnh-nohoi", SimCategory::bioLife},
    {"bio-sim-evolyutsiin-tsagiin-shugam", SimCategory::bioLife},
    {"bio-sim-nuurstorogch", SimCategory::bioLife},
    {"bio-sim-nuurstorogchiin-ergelt", SimCategory::bioLife},
    {"bio-sim-nuurstorogch-tentsver", SimCategory::bioLife},
    {"bio-sim-hulemjiin-nuluu", SimCategory::bioLife},
    {"bio-sim-hulemjiin-molekul", SimCategory::bioLife},
    {"bio-sim-hulemjiin-sav", SimCategory::bioLife},
    // clang-format on
};

}  // namespace

std::optional<SimCategory> simCategoryOf(const QString& simulatorId)
{
    static const QHash<QString, SimCategory> byId = [] {
        QHash<QString, SimCategory> map;
        for (const CategoryEntry& entry : kCategoryEntries) {
            // An id listed twice would silently take the later category.
            Q_ASSERT(!map.contains(QString::fromLatin1(entry.id)));
            map.insert(QString::fromLatin1(entry.id), entry.category);
        }
        return map;
    }();
    const auto it = byId.constFind(simulatorId);
    if (it == byId.cend())
        return std::nullopt;
    return *it;
}

QString simCategoryKey(SimCategory category)
{
    switch (category) {
    case SimCategory::atom:
        return QStringLiteral("atom");
    case SimCategory::matter:
        return QStringLiteral("matter");
    case SimCategory::solution:
        return QStringLiteral("solution");
    case SimCategory::reaction:
        return QStringLiteral("reaction");
    case SimCategory::bioCell:
        return QStringLiteral("bioCell");
    case SimCategory::bioPlant:
        return QStringLiteral("bioPlant");
    case SimCategory::bioHuman:
        return QStringLiteral("bioHuman");
    case SimCategory::bioLife:
        return QStringLiteral("bioLife");
    }
    return {};
}

bool isBioSimCategory(SimCategory category)
{
    return category == SimCategory::bioCell || category == SimCategory::bioPlant
           || category == SimCategory::bioHuman || category == SimCategory::bioLife;
}

std::vector<Simulator> filterSimsByCategory(const std::vector<Simulator>& sims,
                                            std::optional<SimCategory> category)
{
    if (!category)
        return sims;
    std::vector<Simulator> out;
    for (const Simulator& sim : sims) {
        if (simCategoryOf(sim.id) == category)
            out.push_back(sim);
    }
    return out;
}

std::vector<SimCategory> visibleSimCategories(const std::vector<SimCategory>& categories,
                                              const std::vector<Simulator>& sims)
{
    std::vector<SimCategory> kept;
    for (SimCategory category : categories) {
        const bool any = std::any_of(sims.begin(), sims.end(), [category](const Simulator& s) {
            return simCategoryOf(s.id) == category;
        });
        if (any)
            kept.push_back(category);
    }
    if (kept.empty())
        return categories;
    if (kept.size() == 1 && filterSimsByCategory(sims, kept.front()).size() == sims.size())
        return {};
    return kept;
}

const platform::state::StateProvider<std::optional<SimCategory>> simCategoryFilterProvider(
    "simCategoryFilter", [](platform::state::Ref&) { return std::optional<SimCategory>(); },
    platform::state::autoDispose);

double simChipNaturalWidth(const SimChipWidths& chip)
{
    return chip.label + chip.count + 49;
}

bool simChipRowOverflows(const std::vector<SimChipWidths>& chips, double available)
{
    double natural = 0;
    for (const SimChipWidths& chip : chips)
        natural += simChipNaturalWidth(chip);
    return natural > (available - 46) / 0.82;
}

SimChipFit fitSimChipRow(const std::vector<SimChipWidths>& chips, double available)
{
    SimChipFit fit;
    std::vector<double> fixed;
    double fixedSum = 0;
    double labelSum = 0;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const double f = chips[i].count + 23 + (i + 1 < chips.size() ? 6 : 0);
        fixed.push_back(f);
        fixedSum += f;
        labelSum += chips[i].label;
    }
    fit.labelScale =
        labelSum > 0 ? std::clamp((available - 46 - fixedSum) / labelSum, 0.0, 1.0) : 1.0;
    for (std::size_t i = 0; i < chips.size(); ++i)
        fit.shares.push_back(
            int(std::lround((fixed[i] + chips[i].label * fit.labelScale + 1) * 100)));
    return fit;
}

double simCardTilt(int index)
{
    return index % 2 == 0 ? -1.0 : 1.0;
}

int simCardEntryMs(int index)
{
    return 400 + 50 * index;
}

}  // namespace zirvel
