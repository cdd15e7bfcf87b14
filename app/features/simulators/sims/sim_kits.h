#pragma once
// The one list of simulator folders that register views and previews. Each folder under sims/
// that owns a kind of the kind table has a registration file defining its function below; a
// shared kit (chemistry, organic) owns no kind and has none. A new folder adds its function here
// and to the list in sim_kits.cpp.
#include <QStringList>

namespace zirvel {

class SimRegistrar;

void registerReactionLab(SimRegistrar& registrar);
void registerVirtualLab(SimRegistrar& registrar);
void registerTitrationLab(SimRegistrar& registrar);
void registerBuildAnAtom(SimRegistrar& registrar);
void registerBuildANucleus(SimRegistrar& registrar);
void registerElectronConfig(SimRegistrar& registrar);
void registerElementAtoms(SimRegistrar& registrar);
void registerAtomModels(SimRegistrar& registrar);
// Equation balancing, balance practice and the formula builder.
void registerBalancing(SimRegistrar& registrar);
void registerBalancePractice(SimRegistrar& registrar);
void registerOxidationNumber(SimRegistrar& registrar);
void registerFormulaBuilder(SimRegistrar& registrar);
// Force and charge simulators.
void registerAtomicInteractions(SimRegistrar& registrar);
void registerCoulomb(SimRegistrar& registrar);
void registerBalloons(SimRegistrar& registrar);
void registerGasProperties(SimRegistrar& registrar);
void registerGasesIntro(SimRegistrar& registrar);
void registerGasPressure(SimRegistrar& registrar);
void registerEnergyForms(SimRegistrar& registrar);
void registerGasCollect(SimRegistrar& registrar);
void registerHydrocarbonChain(SimRegistrar& registrar);
void registerFunctionalGroup(SimRegistrar& registrar);
void registerElectronTransfer(SimRegistrar& registrar);
void registerBuildAMolecule(SimRegistrar& registrar);
void registerBondAssembler(SimRegistrar& registrar);
// Ionic, metallic and covalent bonding.
void registerIonicBond(SimRegistrar& registrar);
void registerIonicLattice(SimRegistrar& registrar);
void registerMetallicSea(SimRegistrar& registrar);
void registerMetalNonmetal(SimRegistrar& registrar);
void registerMoleculeModels(SimRegistrar& registrar);
void registerBeersLaw(SimRegistrar& registrar);
void registerConcentration(SimRegistrar& registrar);
// Diffusion simulators.
void registerDiffusion(SimRegistrar& registrar);
void registerDiffusionMini(SimRegistrar& registrar);
void registerDiffusionRate(SimRegistrar& registrar);
void registerDiffusionLab(SimRegistrar& registrar);
void registerDensity(SimRegistrar& registrar);
void registerEquilibriumMini(SimRegistrar& registrar);
void registerAcidBaseTest(SimRegistrar& registrar);
void registerIndicatorColor(SimRegistrar& registrar);
void registerChromatography(SimRegistrar& registrar);
void registerAcidBase(SimRegistrar& registrar);
// Qualitative analysis labs.
void registerFlameTest(SimRegistrar& registrar);
void registerGasTest(SimRegistrar& registrar);
void registerIonTest(SimRegistrar& registrar);
// Organic chemistry.
void registerOrganicMechanism(SimRegistrar& registrar);
void registerOrganicNomenclature(SimRegistrar& registrar);
// The inorganic nomenclature lab.
void registerNomenclatureLab(SimRegistrar& registrar);
// Industry simulators.
void registerIndustrialProcess(SimRegistrar& registrar);
// Particle boxes of matter, change and rate.
void registerMatterStates(SimRegistrar& registrar);
void registerPhysicalChemical(SimRegistrar& registrar);
void registerPureVsMixture(SimRegistrar& registrar);
void registerReactionRate(SimRegistrar& registrar);
void registerStatesOfMatter(SimRegistrar& registrar);
void registerStatesOfMatterFull(SimRegistrar& registrar);
// Mixtures and separating them.
void registerMixtureSeparate(SimRegistrar& registrar);
void registerPrecipLab(SimRegistrar& registrar);
void registerPropertyTester(SimRegistrar& registrar);
void registerPurityCurve(SimRegistrar& registrar);
void registerSeparation(SimRegistrar& registrar);
void registerSubstanceIntro(SimRegistrar& registrar);
// Periodic group and displacement labs, and the galvanic cell.
void registerDisplacementLab(SimRegistrar& registrar);
void registerElectroCell(SimRegistrar& registrar);
void registerGroupLab(SimRegistrar& registrar);
// pH, neutralisation, molarity and limiting-reactant simulators.
void registerPhScale(SimRegistrar& registrar);
void registerPhScaleBasics(SimRegistrar& registrar);
void registerNeutralize(SimRegistrar& registrar);
void registerMolarity(SimRegistrar& registrar);
void registerReactantsProducts(SimRegistrar& registrar);
// Ecology puzzles.
void registerAcidRainCycle(SimRegistrar& registrar);
void registerAirCycle(SimRegistrar& registrar);
void registerEcoCycle(SimRegistrar& registrar);
void registerWaterCleanup(SimRegistrar& registrar);
// Molecule shapes.
void registerMoleculePolarity(SimRegistrar& registrar);
void registerMoleculesLight(SimRegistrar& registrar);
void registerMoleculeShapes(SimRegistrar& registrar);
void registerMoleculeShapesBasics(SimRegistrar& registrar);
// Atom structure and periodic trends.
void registerIsotopes(SimRegistrar& registrar);
void registerLewisDots(SimRegistrar& registrar);
void registerPeriodGroup(SimRegistrar& registrar);
void registerPeriodicTrends(SimRegistrar& registrar);
void registerRutherfordScattering(SimRegistrar& registrar);

// Biology.
void registerDnaProtein(SimRegistrar& registrar);
void registerChromosomeLab(SimRegistrar& registrar);
void registerGeneticCross(SimRegistrar& registrar);
void registerEvolutionEvidence(SimRegistrar& registrar);
void registerCarbonCycle(SimRegistrar& registrar);
void registerDigestion(SimRegistrar& registrar);
void registerFoodPlate(SimRegistrar& registrar);
void registerFoodTests(SimRegistrar& registrar);
void registerEnzymeLab(SimRegistrar& registrar);
void registerFermentation(SimRegistrar& registrar);
void registerFoodWeb(SimRegistrar& registrar);
void registerColorVision(SimRegistrar& registrar);
void registerHeartCirculation(SimRegistrar& registrar);
void registerFieldSampling(SimRegistrar& registrar);
void registerGrazing(SimRegistrar& registrar);
void registerExercise(SimRegistrar& registrar);
void registerHomeostasis(SimRegistrar& registrar);
void registerHormones(SimRegistrar& registrar);
void registerNeuron(SimRegistrar& registrar);
void registerNerveReflex(SimRegistrar& registrar);
void registerLungs(SimRegistrar& registrar);
void registerKidney(SimRegistrar& registrar);
void registerPhotosynthesis(SimRegistrar& registrar);
void registerMembrane(SimRegistrar& registrar);
void registerReactionTime(SimRegistrar& registrar);
void registerSenses(SimRegistrar& registrar);
void registerMembraneTransport(SimRegistrar& registrar);
void registerSkeletonMuscle(SimRegistrar& registrar);
void registerMicroscope(SimRegistrar& registrar);
void registerInfection(SimRegistrar& registrar);
void registerPlantTransport(SimRegistrar& registrar);
void registerMicrobeCulture(SimRegistrar& registrar);
void registerPlantGrowth(SimRegistrar& registrar);
void registerPopulation(SimRegistrar& registrar);
void registerSelection(SimRegistrar& registrar);
void registerPollination(SimRegistrar& registrar);

// Runs every folder's registration (again, when called again: a later registration replaces).
// Returns the class names the kind table refused; empty when every folder names real rows.
QStringList registerSimulatorKits();

}  // namespace zirvel
