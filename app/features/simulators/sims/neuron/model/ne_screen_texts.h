#pragma once
// What the neuron screen shows around its two pictures, as plain values: the
// titles and chips of each layout, the phase chip's fill, how many trial rows fit, the reading
// pages, and the one lab the catalogue preview draws.
#include "app/features/simulators/sims/neuron/model/ne_lab.h"

#include <QRgb>
#include <QString>
#include <QStringList>

namespace zirvel::neuron {

QString neTitle();
// "ХҮЧДЭЛ, мВ" compact, "ХҮЧДЭЛ, мВ · БҮДҮҮВЧ" wide.
QString neChartTitle(bool compact);
// "Дотор тал" compact, "Дотор тал · аксон" wide.
QString neInsideLabel(bool compact);
// The stage's text size, the chart's and the task strip's.
double neStageTextSize(bool compact);
double neChartTextSize(bool compact);

// The phase chip's background: light orange while Na⁺ enters, light blue while K⁺ leaves, light
// violet during a pump stroke, white otherwise.
QRgb nePhaseFill(NePhase phase);

// How many whole trial rows fit in that height: rows 32 high compact, 27 wide, 2 apart; none when
// not even one fits.
int neTrialRows(double height, bool compact);
// The trials as the list shows them, newest first, at most `rows`.
QStringList neTrialLines(const NeLab& lab, int rows);

struct NeReadingPage {
    QString heading;  // empty: none
    QStringList paragraphs;
};

// The page of the trials list: one paragraph per trial, newest first.
NeReadingPage neTrialsPage(const NeLab& lab);
// The page of the model note under the pump's segments.
NeReadingPage nePumpNotePage();
// The page of the hint strip: the hint and what the curve is.
NeReadingPage neHintPage(const QString& hint);

// The lab the catalogue preview draws: stimulated once at +20 mV and 0.26 s on, Na⁺ passing
// inward early in the rise. Made on first use, once a process.
const NeLab& nePreviewLab();

}  // namespace zirvel::neuron
