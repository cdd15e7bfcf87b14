#pragma once
// The fixed data of the paper chromatography bench: ten samples, the dyes each separates into
// (lowest Rf first) and the note on each result, and the four phases of one paper.
#include <QColor>
#include <QString>
#include <vector>

namespace zirvel::chroma {

struct ChromaSpot {
    QString name;  // the dye's colour word, a Mongolian source text
    quint32 color;
    double rf;     // at the end of a run the spot stands rf × the solvent's travel above the start
};

struct ChromaSample {
    QString id;    // ASCII, unique; keys the sample's tile
    QString name;  // a Mongolian source text
    quint32 color; // the swatch, and a mixture's starting spot before it separates
    QString note;  // a Mongolian source text shown after the run
    std::vector<ChromaSpot> spots;  // ascending rf

    // One spot is a pure substance; two or more a mixture.
    bool pure() const { return spots.size() == 1; }
};

enum class ChromaPhase { pick, spotted, running, done };

// The ten samples in list order; built once.
const std::vector<ChromaSample>& chromaSamples();

// The solvent's colour on the stage.
quint32 chromaSolventColor();

}  // namespace zirvel::chroma
