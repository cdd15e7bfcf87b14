#pragma once
// The arc mode's control card as the screen builds it: while the learner assembles the knee arc
// the part bank with "Арилгах" and "Шалгах"; otherwise the stimuli, the cut choices, the
// prediction block and the action button. Every choice is keyed for the screen and the tests.
#include "app/features/simulators/sims/nerve_reflex/model/nr_controller.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::nerve_reflex {

// The part colours of the swatches, the cut bars, the chain circles and the painted legs.
unsigned nrPartColour(NrPart part);
const char* nrPartKey(NrPart part);
const char* nrStimulusKey(NrStimulus stim);

enum class NrPanelAction { stim, cut, loss, first, bankPart, undo, check, stimulate };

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
    double textSize = 10.5;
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
};

struct NrArcPanel {
    bool bank = false;
    double rowHeight = 20;      // h
    double gap = 2;             // g
    std::vector<NrPanelSection> sections;
    // The closing row of height 34: "Арилгах" and "Шалгах", or the one action button.
    std::vector<NrPanelItem> buttons;
};

// The card's maximum height decides the row height and gap; the controller's state the rest.
NrArcPanel nrArcPanel(const NrController& c, double cardMaxHeight);

// Pairs the compact cut choices: a choice and its successor share a row when both label widths
// fit half a row. Gives the number of items in each row.
std::vector<int> nrPackRows(const std::vector<double>& labelWidths, double halfWidth);
// The text room of half a control row for a card of that width.
double nrHalfWidth(double cardWidth, bool compact);

}  // namespace zirvel::nerve_reflex
