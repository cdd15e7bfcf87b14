#pragma once
// The painters of the replication stages and of the catalogue picture: the replication fork,
// one centrifuge tube with its bands and guess marks, the molecules of a generation, and the
// DNA-to-protein preview. Each is an immutable value a PainterView shows.
#include "app/features/simulators/sims/dna_protein/view/dp_draw.h"
#include "platform/ui/paint/painter_view.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace zirvel::dp {

// What the fork drawing reads of a replication: the old strand (5′ at the left) and its partner,
// whether they were separated, the two new strands (an empty entry is a free place) and the
// place the learner fills next.
struct DpForkState {
    QString strand;
    QString partner;
    bool opened = false;
    QStringList newOne;
    QStringList newTwo;
    int activeStrand = 0;  // 0 none, 1 or 2
    int nextIndex = -1;
};

struct DpForkGeom {
    DpForkGeom(QSizeF size, int n);
    double w, h;
    int n;
    double mx = 26;
    double cell;
    double bh;
    double unit;
    double bw;
    double new1Y;
    double new2Y;
    double cx(int i) const { return cell * (i + 0.5) + 26; }
    double topY(double o) const { return h * (0.33 - 0.27 * o); }
    double botY(double o) const { return h * (0.67 + 0.27 * o); }
    // How far place i has opened at unzip progress t.
    double openness(int i, double t) const;
};

class DpForkPainter : public platform::ui::Painter {
public:
    DpForkPainter(DpForkState state, double progress, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    DpForkState m_state;
    double m_progress;
    bool m_compact;
};

// A band of DNA in the tube: its density (1 heavy, 0.5 hybrid, 0 light) and share of molecules.
struct DpTubeBand {
    double position = 0;
    double share = 0;
};

// The colour of a density: orange through purple to blue.
QRgb dpBandColor(double x);

// The outline paths of a tube `length` units long and 30 wide, cached by tenths of a unit.
struct DpTubePaths {
    QPainterPath glass, rimBack, inside, gloss, highlight1, highlight2, outline, rimFront;
};
const DpTubePaths& dpTubePaths(double length);
std::size_t dpTubeCacheSize();

class DpTubePainter : public platform::ui::Painter {
public:
    // `guesses` are band positions drawn as dashed marks, in order.
    DpTubePainter(std::vector<DpTubeBand> bands, std::vector<double> guesses);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<DpTubeBand> m_bands;
    std::vector<double> m_guesses;
};

// The molecules after g rounds of copying one heavy molecule: (first strand old, second old).
std::vector<std::pair<bool, bool>> dpMoleculeStrands(int generation);

class DpMoleculesPainter : public platform::ui::Painter {
public:
    explicit DpMoleculesPainter(int generation);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    int m_generation;
};

// DNA, an arrow and four amino-acid beads; static.
class DpPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

}  // namespace zirvel::dp
