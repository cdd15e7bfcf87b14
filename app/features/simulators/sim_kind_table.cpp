#include "app/features/simulators/sim_kind_table.h"

#include <QHash>

namespace zirvel {

const std::array<SimKindRow, kSimKindCount> kSimKindRows = {{
    // clang-format off
    {"acid_base", "AcidBaseSimulator", SimArgs::record, "AcidBasePreview"},
    {"atomic_interactions", "AtomicInteractionsSimulator", SimArgs::record, "AtomicInteractionsPreview"},
    {"balancing_equations", "BalancingEquationsSimulator", SimArgs::record, "BalancingEquationsPreview"},
    {"balloons_static", "BalloonsSimulator", SimArgs::record, "BalloonsPreview"},
    {"concentration", "ConcentrationSimulator", SimArgs::record, "ConcentrationPreview"},
    {"ph_scale", "PhScaleSimulator", SimArgs::record, "PhScalePreview"},
    {"molarity", "MolaritySimulator", SimArgs::record, "MolarityPreview"},
    {"build_an_atom", "BuildAnAtomSimulator", SimArgs::record, "BuildAnAtomPreview"},
    {"build_a_molecule", "BuildAMoleculeSimulator", SimArgs::record, "BuildAMoleculePreview"},
    {"isotopes", "IsotopesSimulator", SimArgs::record, "IsotopesPreview"},
    {"reactants_products", "ReactantsProductsSimulator", SimArgs::record, "ReactantsProductsPreview"},
    {"beers_law", "BeersLawSimulator", SimArgs::record, "BeersLawPreview"},
    {"molecule_polarity", "MoleculePolaritySimulator", SimArgs::record, "MoleculePolarityPreview"},
    {"density", "DensitySimulator", SimArgs::record, "DensityPreview"},
    {"diffusion", "DiffusionSimulator", SimArgs::record, "DiffusionPreview"},
    {"coulombs_law", "CoulombSimulator", SimArgs::record, "CoulombPreview"},
    {"build_a_nucleus", "BuildANucleusSimulator", SimArgs::record, "BuildANucleusPreview"},
    {"molecules_light", "MoleculesLightSimulator", SimArgs::record, "MoleculesLightPreview"},
    {"rutherford_scattering", "RutherfordScatteringSimulator", SimArgs::record, "RutherfordScatteringPreview"},
    {"molecule_shapes", "MoleculeShapesSimulator", SimArgs::record, "MoleculeShapesPreview"},
    {"states_of_matter", "StatesOfMatterSimulator", SimArgs::record, "StatesOfMatterPreview"},
    {"gas_properties", "GasPropertiesSimulator", SimArgs::record, "GasPropertiesPreview"},
    {"gases_intro", "GasesIntroSimulator", SimArgs::record, "GasesIntroPreview"},
    {"energy_forms", "EnergyFormsSimulator", SimArgs::record, "EnergyFormsPreview"},
    {"molecule_shapes_basics", "MoleculeShapesBasicsSimulator", SimArgs::record, "MoleculeShapesBasicsPreview"},
    {"ph_scale_basics", "PhScaleBasicsSimulator", SimArgs::record, "PhScaleBasicsPreview"},
    {"states_of_matter_full", "StatesOfMatterFullSimulator", SimArgs::record, "StatesOfMatterFullPreview"},
    {"matter_states", "MatterStatesSimulator", SimArgs::nothing, nullptr},
    {"phase_change", "PhaseChangeSimulator", SimArgs::nothing, nullptr},
    {"diffusion_mini", "DiffusionMiniSimulator", SimArgs::nothing, nullptr},
    {"gas_pressure", "GasPressureSimulator", SimArgs::nothing, nullptr},
    {"mixture_separate", "MixtureSeparateSimulator", SimArgs::nothing, "MixtureSeparatePreview"},
    {"physical_chemical", "PhysicalChemicalSimulator", SimArgs::nothing, nullptr},
    {"property_tester", "PropertyTesterSimulator", SimArgs::nothing, nullptr},
    {"element_atoms", "ElementAtomsSimulator", SimArgs::nothing, nullptr},
    {"pure_vs_mixture", "PureVsMixtureSimulator", SimArgs::nothing, nullptr},
    {"metal_nonmetal", "MetalNonmetalSimulator", SimArgs::nothing, nullptr},
    {"diffusion_rate", "DiffusionRateSimulator", SimArgs::nothing, nullptr},
    {"substance_intro", "SubstanceIntroSimulator", SimArgs::nothing, nullptr},
    {"separation", "SeparationSimulator", SimArgs::nothing, nullptr},
    {"acid_base_test", "AcidBaseTestSimulator", SimArgs::nothing, nullptr},
    {"indicator_color", "IndicatorColorSimulator", SimArgs::nothing, nullptr},
    {"neutralize", "NeutralizeSimulator", SimArgs::nothing, nullptr},
    {"atom_models", "AtomModelsSimulator", SimArgs::nothing, nullptr},
    {"ionic_bond", "IonicBondSimulator", SimArgs::record, nullptr},
    {"metallic_sea", "MetallicSeaSimulator", SimArgs::nothing, nullptr},
    {"ionic_lattice", "IonicLatticeSimulator", SimArgs::record, nullptr},
    {"bond_assembler", "BondAssemblerSimulator", SimArgs::record, nullptr},
    {"reaction_rate", "ReactionRateSimulator", SimArgs::nothing, nullptr},
    {"electro_cell", "ElectroCellSimulator", SimArgs::nothing, nullptr},
    {"equilibrium_mini", "EquilibriumMiniSimulator", SimArgs::nothing, nullptr},
    {"hydrocarbon_chain", "HydrocarbonChainSimulator", SimArgs::nothing, nullptr},
    {"functional_group", "FunctionalGroupSimulator", SimArgs::nothing, nullptr},
    {"gas_collect", "GasCollectSimulator", SimArgs::nothing, nullptr},
    {"electron_config", "ElectronConfigSimulator", SimArgs::record, "ElectronConfigPreview"},
    {"period_group", "PeriodGroupSimulator", SimArgs::record, "PeriodGroupPreview"},
    {"periodic_trends", "PeriodicTrendsSimulator", SimArgs::record, "PeriodicTrendsPreview"},
    {"formula_builder", "FormulaBuilderSimulator", SimArgs::record, "FormulaBuilderPreview"},
    {"lewis_dots", "LewisDotsSimulator", SimArgs::record, "LewisDotsPreview"},
    {"electron_transfer", "ElectronTransferSimulator", SimArgs::record, nullptr},
    {"nomenclature_lab", "NomenclatureLabSimulator", SimArgs::record, "NomenclatureLabPreview"},
    {"molecule_models", "MoleculeModelsSimulator", SimArgs::record, nullptr},
    {"reaction_lab", "ReactionLabSimulator", SimArgs::nothing, "ReactionLabPreview"},
    {"virtual_lab", "VirtualLabSimulator", SimArgs::nothing, "VirtualLabPreview"},
    {"balance_practice", "BalancePracticeSimulator", SimArgs::nothing, "BalancePracticePreview"},
    {"redox_balance", "BalancePracticeSimulator", SimArgs::redox, "BalancePracticePreview"},
    {"displacement_lab", "DisplacementLabSimulator", SimArgs::nothing, nullptr},
    {"oxidation_number", "OxidationNumberSimulator", SimArgs::nothing, nullptr},
    {"water_cleanup", "WaterCleanupSimulator", SimArgs::nothing, nullptr},
    {"acid_rain_cycle", "AcidRainCycleSimulator", SimArgs::record, nullptr},
    {"air_cycle", "AirCycleSimulator", SimArgs::nothing, nullptr},
    {"eco_cycle", "EcoCycleSimulator", SimArgs::nothing, nullptr},
    {"titration_lab", "TitrationLabSimulator", SimArgs::nothing, nullptr},
    {"flame_test", "FlameTestSimulator", SimArgs::nothing, nullptr},
    {"ion_test", "IonTestSimulator", SimArgs::nothing, nullptr},
    {"gas_test", "GasTestSimulator", SimArgs::nothing, "GasTestPreview"},
    {"diffusion_lab", "DiffusionLabSimulator", SimArgs::record, "DiffusionLabPreview"},
    {"diffusion_lab_rate", "DiffusionLabSimulator", SimArgs::record, "DiffusionLabPreview"},
    {"group_1a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_2a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_7a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_8a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"precip_lab", "PrecipLabSimulator", SimArgs::record, nullptr},
    {"purity_curve", "PurityCurveSimulator", SimArgs::record, nullptr},
    {"chromatography", "ChromatographySimulator", SimArgs::nothing, nullptr},
    {"industrial_process", "IndustrialProcessSimulator", SimArgs::record, "IndustrialProcessPreview"},
    {"organic_nomenclature", "OrganicNomenclatureSimulator", SimArgs::record, "OrganicNomenclaturePreview"},
    {"organic_mechanism", "OrganicMechanismSimulator", SimArgs::record, "OrganicMechanismPreview"},
    {"bio_microscope", "BioMicroscopeSimulator", SimArgs::record, "BioMicroscopePreview"},
    {"bio_membrane", "BioMembraneSimulator", SimArgs::record, "BioMembranePreview"},
    {"bio_food_tests", "BioFoodTestsSimulator", SimArgs::record, "BioFoodTestsPreview"},
    {"bio_selection", "BioSelectionSimulator", SimArgs::record, "BioSelectionPreview"},
    {"bio_reaction_time", "BioReactionTimeSimulator", SimArgs::record, "BioReactionTimePreview"},
    {"bio_homeostasis", "BioHomeostasisSimulator", SimArgs::record, "BioHomeostasisPreview"},
    {"bio_genetic_cross", "BioGeneticCrossSimulator", SimArgs::record, "BioGeneticCrossPreview"},
    {"bio_enzyme_lab", "BioEnzymeLabSimulator", SimArgs::record, "BioEnzymeLabPreview"},
    {"bio_photosynthesis", "BioPhotosynthesisSimulator", SimArgs::record, "BioPhotosynthesisPreview"},
    {"bio_microbe_culture", "BioMicrobeCultureSimulator", SimArgs::record, "BioMicrobeCulturePreview"},
    {"bio_food_web", "BioFoodWebSimulator", SimArgs::record, "BioFoodWebPreview"},
    {"bio_heart_circulation", "BioHeartCirculationSimulator", SimArgs::record, "BioHeartCirculationPreview"},
    {"bio_chromosome_lab", "BioChromosomeLabSimulator", SimArgs::record, "BioChromosomeLabPreview"},
    {"bio_plant_growth", "BioPlantGrowthSimulator", SimArgs::record, "BioPlantGrowthPreview"},
    {"bio_field_sampling", "BioFieldSamplingSimulator", SimArgs::record, "BioFieldSamplingPreview"},
    {"bio_fermentation", "BioFermentationSimulator", SimArgs::record, "BioFermentationPreview"},
    {"bio_plant_transport", "BioPlantTransportSimulator", SimArgs::record, "BioPlantTransportPreview"},
    {"bio_infection_spread", "BioInfectionSpreadSimulator", SimArgs::record, "BioInfectionSpreadPreview"},
    {"bio_lungs", "BioLungsSimulator", SimArgs::record, "BioLungsPreview"},
    {"bio_kidney", "BioKidneySimulator", SimArgs::record, "BioKidneyPreview"},
    {"bio_nerve_reflex", "BioNerveReflexSimulator", SimArgs::record, "BioNerveReflexPreview"},
    {"bio_senses", "BioSensesSimulator", SimArgs::record, "BioSensesPreview"},
    {"bio_skeleton_muscle", "BioSkeletonMuscleSimulator", SimArgs::record, "BioSkeletonMusclePreview"},
    {"bio_digestion", "BioDigestionSimulator", SimArgs::record, "BioDigestionPreview"},
    {"bio_pollination", "BioPollinationSimulator", SimArgs::record, "BioPollinationPreview"},
    {"bio_dna_protein", "BioDnaProteinSimulator", SimArgs::record, "BioDnaProteinPreview"},
    {"bio_population", "BioPopulationSimulator", SimArgs::record, "BioPopulationPreview"},
    {"bio_evolution_evidence", "BioEvolutionEvidenceSimulator", SimArgs::record, "BioEvolutionEvidencePreview"},
    {"bio_grazing", "BioGrazingSimulator", SimArgs::record, "BioGrazingPreview"},
    {"bio_carbon", "BioCarbonSimulator", SimArgs::record, "BioCarbonPreview"},
    {"bio_exercise", "BioExerciseSimulator", SimArgs::record, "BioExercisePreview"},
    {"bio_food_plate", "BioFoodPlateSimulator", SimArgs::record, "BioFoodPlatePreview"},
    {"bio_hormones", "BioHormonesSimulator", SimArgs::record, "BioHormonesPreview"},
    {"bio_membrane_transport", "BioMembraneTransportSimulator", SimArgs::record, "BioMembraneTransportPreview"},
    {"bio_neuron", "BioNeuronSimulator", SimArgs::record, "BioNeuronPreview"},
    {"bio_color_vision", "BioColorVisionSimulator", SimArgs::record, "BioColorVisionPreview"},
    // clang-format on
}};

const SimKindRow* simKindRow(const QString& kind)
{
    static const QHash<QString, const SimKindRow*> byKind = [] {
        QHash<QString, const SimKindRow*> map;
        for (const SimKindRow& row : kSimKindRows)
            map.insert(QString::fromLatin1(row.kind), &row);
        return map;
    }();
    return byKind.value(kind, nullptr);
}

namespace {
const std::array<GlGroupInfo, 4> kGroups = {{
    {GlGroup::g1a, "group_1a_lab", 1, "Шүлтийн металлууд"},
    {GlGroup::g2a, "group_2a_lab", 2, "Газрын шүлтийн металлууд"},
    {GlGroup::g7a, "group_7a_lab", 17, "Галогенууд"},
    {GlGroup::g8a, "group_8a_lab", 18, "Инертийн хийнүүд"},
}};
}  // namespace

const GlGroupInfo& glGroupInfo(GlGroup group)
{
    return kGroups[std::size_t(group)];
}

GlGroup glGroupOfKind(const QString& kind)
{
    for (const GlGroupInfo& info : kGroups) {
        if (kind == QLatin1String(info.kind))
            return info.group;
    }
    return GlGroup::g1a;
}

}  // namespace zirvel
