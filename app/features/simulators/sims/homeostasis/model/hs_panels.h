#pragma once
// What the homeostasis panels show, worked out from the models before any widget is made: the
// three effector cards of the body-temperature panel, the five label rows beside the feedback
// loop, the loop's sign caption, the glucose graph's legend and the two hormone cards.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <QRgb>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::homeostasis {

struct HsLevelCard {
    QString label;  // already in the current language
    QString word;
    QRgb colour = 0;
    bool active = false;
    double fill = 0;  // 0..1 of the bar
    QString key;      // of the word
};
// Skin vessels, sweat and shivering.
std::array<HsLevelCard, 3> hsLevelCards(const HsThermo& thermo);

struct HsLoopRow {
    QString title;
    QString subtitle;
    QRgb titleColour = 0;
};
std::array<HsLoopRow, 5> hsLoopRows(const HsThermo& loopLab);
QString hsSignCaption(bool positive);

struct HsLegendEntry {
    QRgb colour = 0;
    QString text;
    bool dashed = false;
};
// The renal threshold and the healthy reference curve appear only beside another body type.
std::vector<HsLegendEntry> hsGlucoseLegend(HsBody body);

struct HsHormoneCard {
    QString label;
    QRgb colour = 0;
    QString key;
    double fill = 0;  // never below a sliver
};
std::array<HsHormoneCard, 2> hsHormoneCards(const HsGlucose& glucose);

// The wind's three buttons, translated: no wind, a breeze, a strong wind. They are words of their
// own, not the effector's "weak" and "strong", so each language can make them agree with "wind".
std::array<QString, 3> hsWindNames();
// The flex of each wind segment in the narrow layout: the longer label gets more room.
std::array<int, 3> hsWindFlex();

}  // namespace zirvel::homeostasis
