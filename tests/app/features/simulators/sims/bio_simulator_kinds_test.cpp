#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// Each biology simulator that is built opens its own view and draws its own preview; every later
// one adds its row here.
TEST(BioSimulatorKinds, OpenTheirViews)
{
    expectKindsOpen({
        {"bio_dna_protein", "bio-dna-protein", kDrawnPreview},
        {"bio_chromosome_lab", "bio-chromosome-lab", kDrawnPreview},
        {"bio_genetic_cross", "bio-genetic-cross", kDrawnPreview},
        {"bio_evolution_evidence", "bio-evolution-evidence", kDrawnPreview},
        {"bio_carbon", "bio-carbon", kDrawnPreview},
        {"bio_digestion", "bio-digestion", kDrawnPreview},
        {"bio_food_plate", "bio-food-plate", kDrawnPreview},
        {"bio_food_tests", "bio-food-tests", kDrawnPreview},
        {"bio_enzyme_lab", "bio-enzyme-lab", kDrawnPreview},
        {"bio_fermentation", "bio-fermentation", kDrawnPreview},
        {"bio_food_web", "bio-food-web", kDrawnPreview},
        {"bio_color_vision", "bio-color-vision", kDrawnPreview},
        {"bio_heart_circulation", "bio-heart-circulation", kDrawnPreview},
        {"bio_field_sampling", "bio-field-sampling", kDrawnPreview},
        {"bio_grazing", "bio-grazing", kDrawnPreview},
        {"bio_exercise", "bio-exercise", kDrawnPreview},
        {"bio_homeostasis", "bio-homeostasis", kDrawnPreview},
        {"bio_hormones", "bio-hormones", kDrawnPreview},
        {"bio_neuron", "bio-neuron", kDrawnPreview},
        {"bio_nerve_reflex", "bio-nerve-reflex", kDrawnPreview},
        {"bio_lungs", "bio-lungs", kDrawnPreview},
        {"bio_kidney", "bio-kidney", kDrawnPreview},
        {"bio_membrane", "bio-membrane", kDrawnPreview},
        {"bio_reaction_time", "bio-reaction-time", kDrawnPreview},
        {"bio_senses", "bio-senses", kDrawnPreview},
        {"bio_membrane_transport", "bio-membrane-transport", kDrawnPreview},
        {"bio_skeleton_muscle", "bio-skeleton-muscle", kDrawnPreview},
        {"bio_infection_spread", "bio-infection-spread", kDrawnPreview},
        {"bio_microbe_culture", "bio-microbe-culture", kDrawnPreview},
        {"bio_selection", "bio-selection", kDrawnPreview},
        {"bio_pollination", "bio-pollination", kDrawnPreview},
    });
}
