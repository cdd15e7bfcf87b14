#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/test_env.h"

#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

using namespace zirvel;

namespace {

struct Expected {
    const char* kind;
    const char* view;
    SimArgs args;
    const char* preview;  // "" for the emoji preview
};

// Every row as the catalogue's vocabulary fixes it.
const Expected kExpected[] = {
    {"acid_base", "AcidBaseSimulator", SimArgs::record, "AcidBasePreview"},
    {"atomic_interactions", "AtomicInteractionsSimulator", SimArgs::record,
     "AtomicInteractionsPreview"},
    {"balancing_equations", "BalancingEquationsSimulator", SimArgs::record,
     "BalancingEquationsPreview"},
    {"balloons_static", "BalloonsSimulator", SimArgs::record, "BalloonsPreview"},
    {"concentration", "ConcentrationSimulator", SimArgs::record, "ConcentrationPreview"},
    {"ph_scale", "PhScaleSimulator", SimArgs::record, "PhScalePreview"},
    {"molarity", "MolaritySimulator", SimArgs::record, "MolarityPreview"},
    {"build_an_atom", "BuildAnAtomSimulator", SimArgs::record, "BuildAnAtomPreview"},
    {"build_a_molecule", "BuildAMoleculeSimulator", SimArgs::record, "BuildAMoleculePreview"},
    {"isotopes", "IsotopesSimulator", SimArgs::record, "IsotopesPreview"},
    {"reactants_products", "ReactantsProductsSimulator", SimArgs::record,
     "ReactantsProductsPreview"},
    {"beers_law", "BeersLawSimulator", SimArgs::record, "BeersLawPreview"},
    {"molecule_polarity", "MoleculePolaritySimulator", SimArgs::record, "MoleculePolarityPreview"},
    {"density", "DensitySimulator", SimArgs::record, "DensityPreview"},
    {"diffusion", "DiffusionSimulator", SimArgs::record, "DiffusionPreview"},
    {"coulombs_law", "CoulombSimulator", SimArgs::record, "CoulombPreview"},
    {"build_a_nucleus", "BuildANucleusSimulator", SimArgs::record, "BuildANucleusPreview"},
    {"molecules_light", "MoleculesLightSimulator", SimArgs::record, "MoleculesLightPreview"},
    {"rutherford_scattering", "RutherfordScatteringSimulator", SimArgs::record,
     "RutherfordScatteringPreview"},
    {"molecule_shapes", "MoleculeShapesSimulator", SimArgs::record, "MoleculeShapesPreview"},
    {"states_of_matter", "StatesOfMatterSimulator", SimArgs::record, "StatesOfMatterPreview"},
    {"gas_properties", "GasPropertiesSimulator", SimArgs::record, "GasPropertiesPreview"},
    {"gases_intro", "GasesIntroSimulator", SimArgs::record, "GasesIntroPreview"},
    {"energy_forms", "EnergyFormsSimulator", SimArgs::record, "EnergyFormsPreview"},
    {"molecule_shapes_basics", "MoleculeShapesBasicsSimulator", SimArgs::record,
     "MoleculeShapesBasicsPreview"},
    {"ph_scale_basics", "PhScaleBasicsSimulator", SimArgs::record, "PhScaleBasicsPreview"},
    {"states_of_matter_full", "StatesOfMatterFullSimulator", SimArgs::record,
     "StatesOfMatterFullPreview"},
    {"matter_states", "MatterStatesSimulator", SimArgs::nothing, ""},
    {"phase_change", "PhaseChangeSimulator", SimArgs::nothing, ""},
    {"diffusion_mini", "DiffusionMiniSimulator", SimArgs::nothing, ""},
    {"gas_pressure", "GasPressureSimulator", SimArgs::nothing, ""},
    {"mixture_separate", "MixtureSeparateSimulator", SimArgs::nothing, "MixtureSeparatePreview"},
    {"physical_chemical", "PhysicalChemicalSimulator", SimArgs::nothing, ""},
    {"property_tester", "PropertyTesterSimulator", SimArgs::nothing, ""},
    {"element_atoms", "ElementAtomsSimulator", SimArgs::nothing, ""},
    {"pure_vs_mixture", "PureVsMixtureSimulator", SimArgs::nothing, ""},
    {"metal_nonmetal", "MetalNonmetalSimulator", SimArgs::nothing, ""},
    {"diffusion_rate", "DiffusionRateSimulator", SimArgs::nothing, ""},
    {"substance_intro", "SubstanceIntroSimulator", SimArgs::nothing, ""},
    {"separation", "SeparationSimulator", SimArgs::nothing, ""},
    {"acid_base_test", "AcidBaseTestSimulator", SimArgs::nothing, ""},
    {"indicator_color", "IndicatorColorSimulator", SimArgs::nothing, ""},
    {"neutralize", "NeutralizeSimulator", SimArgs::nothing, ""},
    {"atom_models", "AtomModelsSimulator", SimArgs::nothing, ""},
    {"ionic_bond", "IonicBondSimulator", SimArgs::record, ""},
    {"metallic_sea", "MetallicSeaSimulator", SimArgs::nothing, ""},
    {"ionic_lattice", "IonicLatticeSimulator", SimArgs::record, ""},
    {"bond_assembler", "BondAssemblerSimulator", SimArgs::record, ""},
    {"reaction_rate", "ReactionRateSimulator", SimArgs::nothing, ""},
    {"electro_cell", "ElectroCellSimulator", SimArgs::nothing, ""},
    {"equilibrium_mini", "EquilibriumMiniSimulator", SimArgs::nothing, ""},
    {"hydrocarbon_chain", "HydrocarbonChainSimulator", SimArgs::nothing, ""},
    {"functional_group", "FunctionalGroupSimulator", SimArgs::nothing, ""},
    {"gas_collect", "GasCollectSimulator", SimArgs::nothing, ""},
    {"electron_config", "ElectronConfigSimulator", SimArgs::record, "ElectronConfigPreview"},
    {"period_group", "PeriodGroupSimulator", SimArgs::record, "PeriodGroupPreview"},
    {"periodic_trends", "PeriodicTrendsSimulator", SimArgs::record, "PeriodicTrendsPreview"},
    {"formula_builder", "FormulaBuilderSimulator", SimArgs::record, "FormulaBuilderPreview"},
    {"lewis_dots", "LewisDotsSimulator", SimArgs::record, "LewisDotsPreview"},
    {"electron_transfer", "ElectronTransferSimulator", SimArgs::record, ""},
    {"nomenclature_lab", "NomenclatureLabSimulator", SimArgs::record, "NomenclatureLabPreview"},
    {"molecule_models", "MoleculeModelsSimulator", SimArgs::record, ""},
    {"reaction_lab", "ReactionLabSimulator", SimArgs::nothing, "ReactionLabPreview"},
    {"virtual_lab", "VirtualLabSimulator", SimArgs::nothing, "VirtualLabPreview"},
    {"balance_practice", "BalancePracticeSimulator", SimArgs::nothing, "BalancePracticePreview"},
    {"redox_balance", "BalancePracticeSimulator", SimArgs::redox, "BalancePracticePreview"},
    {"displacement_lab", "DisplacementLabSimulator", SimArgs::nothing, ""},
    {"oxidation_number", "OxidationNumberSimulator", SimArgs::nothing, ""},
    {"water_cleanup", "WaterCleanupSimulator", SimArgs::nothing, ""},
    {"acid_rain_cycle", "AcidRainCycleSimulator", SimArgs::record, ""},
    {"air_cycle", "AirCycleSimulator", SimArgs::nothing, ""},
    {"eco_cycle", "EcoCycleSimulator", SimArgs::nothing, ""},
    {"titration_lab", "TitrationLabSimulator", SimArgs::nothing, ""},
    {"flame_test", "FlameTestSimulator", SimArgs::nothing, ""},
    {"ion_test", "IonTestSimulator", SimArgs::nothing, ""},
    {"gas_test", "GasTestSimulator", SimArgs::nothing, "GasTestPreview"},
    {"diffusion_lab", "DiffusionLabSimulator", SimArgs::record, "DiffusionLabPreview"},
    {"diffusion_lab_rate", "DiffusionLabSimulator", SimArgs::record, "DiffusionLabPreview"},
    {"group_1a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_2a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_7a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"group_8a_lab", "GroupLabSimulator", SimArgs::group, "GroupLabPreview"},
    {"precip_lab", "PrecipLabSimulator", SimArgs::record, ""},
    {"purity_curve", "PurityCurveSimulator", SimArgs::record, ""},
    {"chromatography", "ChromatographySimulator", SimArgs::nothing, ""},
    {"industrial_process", "IndustrialProcessSimulator", SimArgs::record,
     "IndustrialProcessPreview"},
    {"organic_nomenclature", "OrganicNomenclatureSimulator", SimArgs::record,
     "OrganicNomenclaturePreview"},
    {"organic_mechanism", "OrganicMechanismSimulator", SimArgs::record, "OrganicMechanismPreview"},
    {"bio_microscope", "BioMicroscopeSimulator", SimArgs::record, "BioMicroscopePreview"},
    {"bio_membrane", "BioMembraneSimulator", SimArgs::record, "BioMembranePreview"},
    {"bio_food_tests", "BioFoodTestsSimulator", SimArgs::record, "BioFoodTestsPreview"},
    {"bio_selection", "BioSelectionSimulator", SimArgs::record, "BioSelectionPreview"},
    {"bio_reaction_time", "BioReactionTimeSimulator", SimArgs::record, "BioReactionTimePreview"},
    {"bio_homeostasis", "BioHomeostasisSimulator", SimArgs::record, "BioHomeostasisPreview"},
    {"bio_genetic_cross", "BioGeneticCrossSimulator", SimArgs::record, "BioGeneticCrossPreview"},
    {"bio_enzyme_lab", "BioEnzymeLabSimulator", SimArgs::record, "BioEnzymeLabPreview"},
    {"bio_photosynthesis", "BioPhotosynthesisSimulator", SimArgs::record,
     "BioPhotosynthesisPreview"},
    {"bio_microbe_culture", "BioMicrobeCultureSimulator", SimArgs::record,
     "BioMicrobeCulturePreview"},
    {"bio_food_web", "BioFoodWebSimulator", SimArgs::record, "BioFoodWebPreview"},
    {"bio_heart_circulation", "BioHeartCirculationSimulator", SimArgs::record,
     "BioHeartCirculationPreview"},
    {"bio_chromosome_lab", "BioChromosomeLabSimulator", SimArgs::record, "BioChromosomeLabPreview"},
    {"bio_plant_growth", "BioPlantGrowthSimulator", SimArgs::record, "BioPlantGrowthPreview"},
    {"bio_field_sampling", "BioFieldSamplingSimulator", SimArgs::record, "BioFieldSamplingPreview"},
    {"bio_fermentation", "BioFermentationSimulator", SimArgs::record, "BioFermentationPreview"},
    {"bio_plant_transport", "BioPlantTransportSimulator", SimArgs::record,
     "BioPlantTransportPreview"},
    {"bio_infection_spread", "BioInfectionSpreadSimulator", SimArgs::record,
     "BioInfectionSpreadPreview"},
    {"bio_lungs", "BioLungsSimulator", SimArgs::record, "BioLungsPreview"},
    {"bio_kidney", "BioKidneySimulator", SimArgs::record, "BioKidneyPreview"},
    {"bio_nerve_reflex", "BioNerveReflexSimulator", SimArgs::record, "BioNerveReflexPreview"},
    {"bio_senses", "BioSensesSimulator", SimArgs::record, "BioSensesPreview"},
    {"bio_skeleton_muscle", "BioSkeletonMuscleSimulator", SimArgs::record,
     "BioSkeletonMusclePreview"},
    {"bio_digestion", "BioDigestionSimulator", SimArgs::record, "BioDigestionPreview"},
    {"bio_pollination", "BioPollinationSimulator", SimArgs::record, "BioPollinationPreview"},
    {"bio_dna_protein", "BioDnaProteinSimulator", SimArgs::record, "BioDnaProteinPreview"},
    {"bio_population", "BioPopulationSimulator", SimArgs::record, "BioPopulationPreview"},
    {"bio_evolution_evidence", "BioEvolutionEvidenceSimulator", SimArgs::record,
     "BioEvolutionEvidencePreview"},
    {"bio_grazing", "BioGrazingSimulator", SimArgs::record, "BioGrazingPreview"},
    {"bio_carbon", "BioCarbonSimulator", SimArgs::record, "BioCarbonPreview"},
    {"bio_exercise", "BioExerciseSimulator", SimArgs::record, "BioExercisePreview"},
    {"bio_food_plate", "BioFoodPlateSimulator", SimArgs::record, "BioFoodPlatePreview"},
    {"bio_hormones", "BioHormonesSimulator", SimArgs::record, "BioHormonesPreview"},
    {"bio_membrane_transport", "BioMembraneTransportSimulator", SimArgs::record,
     "BioMembraneTransportPreview"},
    {"bio_neuron", "BioNeuronSimulator", SimArgs::record, "BioNeuronPreview"},
    {"bio_color_vision", "BioColorVisionSimulator", SimArgs::record, "BioColorVisionPreview"},
};

Simulator record(const QString& kind, QString emoji = QString::fromUtf8("🧲"),
                 QString accent = QStringLiteral("#E95A8F"))
{
    Simulator s;
    s.id = QStringLiteral("sim-x");
    s.slug = QStringLiteral("x");
    s.title = QStringLiteral("X");
    s.kind = kind;
    s.emoji = std::move(emoji);
    s.accentHex = std::move(accent);
    s.subjectId = QStringLiteral("chem");
    return s;
}

// Records every request a registered view receives; on exit it puts back the view it replaced
// (the real simulator), or unregisters.
struct Registered {
    explicit Registered(std::initializer_list<const char*> views)
    {
        for (const char* view : views) {
            names << QString::fromLatin1(view);
            replaced.push_back(simulatorViewBuilder(names.back()));
            EXPECT_TRUE(registerSimulatorView(names.back(), [this](const SimViewRequest& r) {
                requests.push_back(r);
                auto* w = new QGraphicsWidget;
                w->setObjectName(QStringLiteral("registered"));
                return w;
            }));
        }
    }
    ~Registered()
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (replaced[size_t(i)])
                registerSimulatorView(names[i], replaced[size_t(i)]);
            else
                unregisterSimulatorView(names[i]);
        }
    }
    QStringList names;
    std::vector<SimViewBuilder> replaced;
    std::vector<SimViewRequest> requests;
};

// Takes a row's view and drawn preview out of the registry while it lives, so that the row's kind
// is unbuilt whatever is registered, and puts back what was there.
struct Unbuilt {
    explicit Unbuilt(const SimKindRow& row)
        : view(QString::fromLatin1(row.view))
        , preview(row.preview ? QString::fromLatin1(row.preview) : QString())
        , viewBuilder(simulatorViewBuilder(view))
        , previewBuilder(simulatorPreviewBuilder(preview))
    {
        unregisterSimulatorView(view);
        unregisterSimulatorPreview(preview);
    }
    ~Unbuilt()
    {
        if (viewBuilder)
            registerSimulatorView(view, viewBuilder);
        if (previewBuilder)
            registerSimulatorPreview(preview, previewBuilder);
    }
    const QString view;
    const QString preview;
    const SimViewBuilder viewBuilder;
    const SimPreviewBuilder previewBuilder;
};

}  // namespace

TEST(SimKindTable, EveryRowKeepsItsViewArgumentsAndPreview)
{
    ASSERT_EQ(std::size(kExpected), kSimKindRows.size());
    QSet<QString> views;
    int withRecord = 0, withNothing = 0;
    for (std::size_t i = 0; i < kSimKindRows.size(); ++i) {
        const SimKindRow& row = kSimKindRows[i];
        const Expected& want = kExpected[i];
        SCOPED_TRACE(want.kind);
        EXPECT_STREQ(row.kind, want.kind);
        EXPECT_STREQ(row.view, want.view);
        EXPECT_EQ(row.args, want.args);
        EXPECT_STREQ(row.preview ? row.preview : "", want.preview);
        EXPECT_EQ(simKindRow(QString::fromLatin1(want.kind)), &row);
        views.insert(QString::fromLatin1(row.view));
        withRecord += row.args == SimArgs::record;
        withNothing += row.args == SimArgs::nothing;
    }
    EXPECT_EQ(views.size(), 119);
    EXPECT_EQ(withRecord, 82);
    EXPECT_EQ(withNothing, 37);
}

TEST(SimKindTable, MatchingIsExactAndGroupsFollowTheirKind)
{
    for (const char* kind : {"Acid_base", " acid_base", "acid_base ", "ACID_BASE", "", "acid"})
        EXPECT_EQ(simKindRow(QString::fromLatin1(kind)), nullptr) << kind;

    struct Case {
        const char* kind;
        GlGroup group;
        int column;
    } cases[] = {{"group_1a_lab", GlGroup::g1a, 1},  {"group_2a_lab", GlGroup::g2a, 2},
                 {"group_7a_lab", GlGroup::g7a, 17}, {"group_8a_lab", GlGroup::g8a, 18},
                 {"group_7A_lab", GlGroup::g1a, 1},  {"", GlGroup::g1a, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(glGroupOfKind(QString::fromLatin1(c.kind)), c.group) << c.kind;
        EXPECT_EQ(glGroupInfo(glGroupOfKind(QString::fromLatin1(c.kind))).column, c.column);
    }
}

TEST(SimKindTable, ListsTheKindsStillComingSoon)
{
    // Every built view registered, whichever tests ran before.
    test_support::TestEnv env;
    ASSERT_EQ(registerSimulatorKits(), QStringList());
    const QStringList soon = comingSoonKinds();
    int registered = 0;
    for (const SimKindRow& row : kSimKindRows)
        registered += hasSimulatorView(QString::fromLatin1(row.view));
    EXPECT_EQ(soon.size() + registered, qsizetype(kSimKindCount));
    std::cout << "kinds still coming soon (" << soon.size()
              << "): " << soon.join(QStringLiteral(", ")).toStdString() << "\n";

    Registered reg({"AcidBaseSimulator"});
    EXPECT_FALSE(comingSoonKinds().contains(QStringLiteral("acid_base")));
}

// A test that stands in for a real simulator puts the real one back when it ends.
TEST(SimDispatcher, AStandInGivesBackTheRealSimulator)
{
    test_support::TestEnv env;
    registerSimulatorKits();
    {
        Registered reg({"AcidBaseSimulator"});
        std::unique_ptr<QGraphicsWidget> stand(simulatorWidgetFor(record(QStringLiteral("acid_base"))));
        EXPECT_EQ(stand->objectName(), QStringLiteral("registered"));
    }
    std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record(QStringLiteral("acid_base"))));
    EXPECT_EQ(view->objectName(), QStringLiteral("acid-base"));
    std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record(QStringLiteral("acid_base"))));
    EXPECT_EQ(preview->objectName(), QStringLiteral("acid-base-preview"));
}

TEST(SimDispatcher, EachRowBuildsItsViewWithItsArguments)
{
    Registered reg({"AcidBaseSimulator", "BalancePracticeSimulator", "DiffusionLabSimulator",
                    "GroupLabSimulator", "MatterStatesSimulator"});
    const char* kinds[] = {"acid_base",          "redox_balance", "balance_practice",
                           "diffusion_lab_rate", "group_7a_lab",  "matter_states"};
    for (const char* kind : kinds) {
        std::unique_ptr<QGraphicsWidget> view(
            simulatorWidgetFor(record(QString::fromLatin1(kind))));
        EXPECT_EQ(view->objectName(), QStringLiteral("registered")) << kind;
    }
    ASSERT_EQ(reg.requests.size(), std::size(kinds));
    const auto& acid = reg.requests[0];
    ASSERT_TRUE(acid.record);
    EXPECT_EQ(acid.record->kind, QStringLiteral("acid_base"));
    EXPECT_FALSE(acid.group);

    const auto& redox = reg.requests[1];
    EXPECT_EQ(redox.args, SimArgs::redox);
    EXPECT_FALSE(redox.record);
    EXPECT_EQ(redox.taskGroupNames, QStringList({QStringLiteral("Хялбар"), QStringLiteral("Дунд"),
                                                 QStringLiteral("Ахисан")}));
    EXPECT_EQ(redox.title, QStringLiteral("Исэлдэн ангижрах урвал тэнцүүлэх"));
    const auto& plain = reg.requests[2];
    EXPECT_EQ(plain.args, SimArgs::nothing);
    EXPECT_TRUE(plain.taskGroupNames.isEmpty());
    EXPECT_TRUE(plain.title.isEmpty());
    EXPECT_FALSE(plain.record);

    ASSERT_TRUE(reg.requests[3].record);
    EXPECT_EQ(reg.requests[3].record->kind, QStringLiteral("diffusion_lab_rate"));
    EXPECT_EQ(reg.requests[4].group, GlGroup::g7a);
    EXPECT_FALSE(reg.requests[4].record);
    EXPECT_FALSE(reg.requests[5].record);
}

TEST(SimDispatcher, TheRedoxTitleIsTranslatedWhenTheViewIsBuilt)
{
    Registered reg({"BalancePracticeSimulator"});
    L10n::current().setTable(QStringLiteral("en"),
                             {{QStringLiteral("Исэлдэн ангижрах урвал тэнцүүлэх"),
                               QStringLiteral("Balance redox reactions")}});
    delete simulatorWidgetFor(record(QStringLiteral("redox_balance")));
    L10n::current().setTable(QStringLiteral("mn"), {});
    ASSERT_EQ(reg.requests.size(), 1u);
    EXPECT_EQ(reg.requests[0].title, QStringLiteral("Balance redox reactions"));
}

TEST(SimDispatcher, UnknownOrUnbuiltKindsComeSoonWithTheEmojiPreview)
{
    // With every other view registered, a kind whose view and preview are not (here the acid-base
    // row's, taken out for the test) still comes soon, as does every kind not built yet.
    test_support::TestEnv env;
    ASSERT_EQ(registerSimulatorKits(), QStringList());
    const SimKindRow* acidBase = simKindRow(QStringLiteral("acid_base"));
    ASSERT_TRUE(acidBase && acidBase->preview);
    const Unbuilt unbuilt(*acidBase);
    QStringList kinds = {QStringLiteral("Acid_base"), QStringLiteral(" acid_base"), QString(),
                         QStringLiteral("no_such_kind")};
    kinds << comingSoonKinds();
    ASSERT_TRUE(kinds.contains(QStringLiteral("acid_base")));
    for (const QString& kind : kinds) {
        std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record(kind)));
        EXPECT_TRUE(qobject_cast<ComingSoonView*>(view.get())) << kind.toStdString();
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record(kind)));
        EXPECT_TRUE(qobject_cast<EmojiPreview*>(preview.get())) << kind.toStdString();
    }
    EXPECT_FALSE(registerSimulatorView(QStringLiteral("NoSuchSimulator"),
                                       [](auto&) { return new QGraphicsWidget; }));
    EXPECT_FALSE(registerSimulatorPreview(QStringLiteral("NoSuchPreview"),
                                          [](auto) { return new QGraphicsWidget; }));
}

TEST(SimDispatcher, DrawnPreviewsAndTheGroupPreview)
{
    std::vector<std::optional<GlGroup>> asked;
    const auto builder = [&asked](std::optional<GlGroup> group) {
        asked.push_back(group);
        auto* w = new QGraphicsWidget;
        w->setObjectName(QStringLiteral("drawn"));
        return w;
    };
    ASSERT_TRUE(registerSimulatorPreview(QStringLiteral("GroupLabPreview"), builder));
    ASSERT_TRUE(registerSimulatorPreview(QStringLiteral("DiffusionLabPreview"), builder));
    const char* drawn[] = {"group_8a_lab", "diffusion_lab_rate", "diffusion_lab"};
    for (const char* kind : drawn) {
        std::unique_ptr<QGraphicsWidget> preview(
            simulatorPreviewFor(record(QString::fromLatin1(kind))));
        EXPECT_EQ(preview->objectName(), QStringLiteral("drawn")) << kind;
    }
    // Kinds with a view but no drawn preview keep the emoji preview.
    for (const char* kind : {"matter_states", "ionic_bond", "flame_test"}) {
        std::unique_ptr<QGraphicsWidget> preview(
            simulatorPreviewFor(record(QString::fromLatin1(kind))));
        EXPECT_TRUE(qobject_cast<EmojiPreview*>(preview.get())) << kind;
    }
    unregisterSimulatorPreview(QStringLiteral("GroupLabPreview"));
    unregisterSimulatorPreview(QStringLiteral("DiffusionLabPreview"));
    registerSimulatorKits();  // the real previews back
    EXPECT_EQ(asked,
              (std::vector<std::optional<GlGroup>>{GlGroup::g8a, std::nullopt, std::nullopt}));
}

TEST(SimDispatcher, EmojiPreviewTintsTheCatalogueDefaults)
{
    // A record read without emoji and accent carries the catalogue's defaults.
    EmojiPreview preview(
        record(QStringLiteral("nope"), QString::fromUtf8("🔬"), QStringLiteral("#3D84C6")));
    // #3D84C6 at 18 % over white.
    EXPECT_EQ(preview.circleFill(), QColor(220, 233, 245));
    preview.resize(300, 200);
    EXPECT_EQ(preview.circleRect(), QRectF(102, 52, 96, 96));
}
