#pragma once
// The control cards as the screen builds them. The arc's: while the learner assembles the knee
// arc the part bank with "Арилгах" and "Шалгах"; otherwise the stimuli, the cut choices, the
// prediction block and the action button. The speed card's lanes and strength over the textbook
// note and the send button; the synapse card's steps and substances over "Буцааж илгээх" and
// "Шинэ импульс". Every choice is keyed for the screen and the tests.
#include "app/features/simulators/sims/nerve_reflex/model/nr_controller.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::nerve_reflex {

// The part colours of the swatches, the cut bars, the chain circles and the painted legs.
unsigned nrPartColour(NrPart part);
const char* nrPartKey(NrPart part);
const char* nrStimulusKey(NrStimulus stim);

enum class NrPanelAction {
    stim, cut, loss, first, bankPart, undo, check, stimulate,
    // The speed card: a lane's thickness or myelin (value lane * 2 + 1 for thick or myelinated),
    // the strength, the send button.
    laneThick, laneMyelin, strength, race,
    // The synapse card.
    synStep, substance, synReset, sendBack
};

struct NrPanelItem {
    NrPanelItem(QString key_, QString label_, NrPanelAction action_, int value_ = -1)
        : key(std::move(key_)), label(std::move(label_)), action(action_), value(value_)
    {
    }
    QString key;
    QString label;
    NrPanelAction action;
    int value;                  // the member the action takes (-1: none, for "Тасраагүй")
    bool selected = false;
    bool good = false;          // the part is already in the chain
    bool enabled = true;
    bool accent = false;        // a yellow button
    double textSize = 10.5;
    // In the compact layout a label keeps at least 12, or this where a word would not fit.
    double leastCompact = 12;
    int maxLines = 1;
    std::optional<unsigned> bar;
    std::optional<unsigned> swatch;
};

// How a section's items are placed: one to a row, two to a row, or paired by label width.
enum class NrPanelFlow { column, grid, packed, row };

struct NrPanelSection {
    QString title;              // translated; empty for none
    std::vector<NrPanelItem> items;
    NrPanelFlow flow = NrPanelFlow::column;
    std::vector<double> flex;   // a row's shares of the width; equal when empty
    double rowHeight = 0;       // the section's own row height; the panel's when 0
};

struct NrArcPanel {
    bool bank = false;
    double rowHeight = 20;      // h
    double gap = 2;             // g
    std::vector<NrPanelSection> sections;
    // The closing row of height 34: "Арилгах" and "Шалгах", or the one action button.
    std::vector<NrPanelItem> buttons;
    double buttonGap = 3;
    // The speed card's textbook note fills the height between the choices and the button.
    bool note = false;
};

// The card's maximum height decides the row height and gap; the controller's state the rest.
NrArcPanel nrArcPanel(const NrController& c, double cardMaxHeight);
// The speed card: each lane's thickness and myelin, the strength, the note and the send button.
NrArcPanel nrSpeedPanel(const NrController& c, double cardMaxHeight);
// The synapse card: the seven steps in a fixed order (not the order of transmission), the
// substances, "Буцааж илгээх" and "Шинэ импульс".
NrArcPanel nrSynapsePanel(const NrController& c, double cardMaxHeight);
// The card of the controller's mode.
NrArcPanel nrModePanel(const NrController& c, double cardMaxHeight);
const char* nrSynStepKey(NrSynStep step);
const char* nrSubstanceKey(NrSubstance substance);
const char* nrStrengthKey(NrStrength strength);

// The textbook speeds under the speed card's choices: the name and value of each row, and the
// model's own thick bare lane (with "загварын жишээ") while a lane is thick and bare.
struct NrNoteRow {
    QString key;
    QString name;
    QString value;
    bool model = false;
};
std::vector<NrNoteRow> nrSpeedNote(const NrRace& race);

// Pairs the compact cut choices: a choice and its successor share a row when both label widths
// fit half a row. Gives the number of items in each row.
std::vector<int> nrPackRows(const std::vector<double>& labelWidths, double halfWidth);
// The text room of half a control row for a card of that width.
double nrHalfWidth(double cardWidth, bool compact);

}  // namespace zirvel::nerve_reflex
