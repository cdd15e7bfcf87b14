#include "app/features/simulators/sims/sim_kits.h"

#include "app/features/simulators/sim_dispatcher.h"

namespace zirvel {

QStringList registerSimulatorKits()
{
    static constexpr void (*kKits[])(SimRegistrar&) = {
        registerReactionLab,
        registerVirtualLab,
        registerTitrationLab,
        registerBuildAnAtom,
        registerBuildANucleus,
        registerElectronConfig,
        registerElementAtoms,
        registerAtomModels,
        registerBalancing,
        registerBalancePractice,
        registerOxidationNumber,
        registerFormulaBuilder,
        // Force and charge simulators.
        registerAtomicInteractions,
        registerCoulomb,
        registerBalloons,
        registerGasProperties,
        registerGasesIntro,
        registerGasPressure,
        registerEnergyForms,
        registerGasCollect,
        registerHydrocarbonChain,
        registerFunctionalGroup,
        registerElectronTransfer,
        registerBuildAMolecule,
        registerBondAssembler,
        registerIonicBond,
        registerIonicLattice,
        registerMetallicSea,
        registerMetalNonmetal,
        registerMoleculeModels,
        registerBeersLaw,
        registerConcentration,
        registerDiffusion,
        registerDiffusionMini,
        registerDiffusionRate,
        registerDiffusionLab,
        registerDensity,
        registerEquilibriumMini,
        registerAcidBaseTest,
        registerIndicatorColor,
        registerChromatography,
        registerAcidBase,
        // Qualitative analysis labs.
        registerFlameTest,
        registerGasTest,
        registerIonTest,
        // Organic chemistry.
        registerOrganicMechanism,
        registerOrganicNomenclature,
        // The inorganic nomenclature lab.
        registerNomenclatureLab,
        // Industry simulators.
        registerIndustrialProcess,
        // Particle boxes of matter, change and rate.
        registerMatterStates,
        registerPhysicalChemical,
        registerPureVsMixture,
        registerReactionRate,
        registerStatesOfMatter,
        registerStatesOfMatterFull,
        // Mixtures and separating them.
        registerMixtureSeparate,
        registerPrecipLab,
        registerPropertyTester,
        registerPurityCurve,
        registerSeparation,
        registerSubstanceIntro,
        // Periodic group and displacement labs, and the galvanic cell.
        registerDisplacementLab,
        registerElectroCell,
        registerGroupLab,
        // pH, neutralisation, molarity and limiting-reactant simulators.
        registerPhScale,
        registerPhScaleBasics,
        registerNeutralize,
        registerMolarity,
        registerReactantsProducts,
        // Ecology puzzles.
        registerAcidRainCycle,
        registerAirCycle,
        registerEcoCycle,
        registerWaterCleanup,
        // Molecule shapes.
        registerMoleculePolarity,
        registerMoleculesLight,
        registerMoleculeShapes,
        registerMoleculeShapesBasics,
        // Atom structure and periodic trends.
        registerIsotopes,
        registerLewisDots,
        registerPeriodGroup,
        registerPeriodicTrends,
        registerRutherfordScattering,
        // Biology.
        registerDnaProtein,
        registerChromosomeLab,
        registerGeneticCross,
        registerEvolutionEvidence,
        registerCarbonCycle,
        registerDigestion,
        registerFoodPlate,
        registerFoodTests,
        registerEnzymeLab,
        registerFermentation,
        registerFoodWeb,
        registerColorVision,
        registerHeartCirculation,
        registerFieldSampling,
        registerGrazing,
        registerExercise,
        registerHomeostasis,
        registerHormones,
        registerNeuron,
        registerNerveReflex,
        registerLungs,
        registerKidney,
        registerPhotosynthesis,
        registerMembrane,
        registerReactionTime,
        registerSenses,
        registerMembraneTransport,
        registerSkeletonMuscle,
        registerMicroscope,
        registerInfection,
        registerPlantTransport,
        registerMicrobeCulture,
        registerPlantGrowth,
        registerPopulation,
        registerSelection,
        registerPollination,
    };
    SimRegistrar registrar;
    for (const auto kit : kKits)
        kit(registrar);
    return registrar.refused();
}

}  // namespace zirvel
