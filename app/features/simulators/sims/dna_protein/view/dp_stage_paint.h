#pragma once
// The painters of the replication stages and of the catalogue picture: the replication fork,
// one centrifuge tube with its bands and guess marks, the molecules of a generation, and the
// DNA-to-protein preview. Each is an immutable value a PainterView shows.
#include "app/features/simulators/sims/dna_protein/model/dp_fork_geom.h"
#include "app/features/simulators/sims/dna_protein/model/dp_meselson.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"
#include "app/features/simulators/sims/dna_protein/view/dp_draw.h"
#include "platform/ui/paint/painter_view.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace zirvel::dp {

class DpForkPainter : public platform::ui::Painter {
public:
    DpForkPainter(DpReplication rep, double progress, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    // While the strands unzip only the one or two positions the helicase is opening change (with
    // the backbone beside them and the helicase itself); a placed base changes its own position.
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;

private:
    DpReplication m_rep;
    double m_progress;
    bool m_compact;
};

// The outline paths of a tube `length` units long and 30 wide, cached by tenths of a unit.
struct DpTubePaths {
    QPainterPath glass, rimBack, inside, gloss, highlight1, highlight2, outline, rimFront;
};
const DpTubePaths& dpTubePaths(double length);
std::size_t dpTubeCacheSize();

class DpTubePainter : public platform::ui::Painter {
public:
    // The guessed places are drawn as dashed marks, in the set's order.
    DpTubePainter(std::vector<DpBand> bands, DpBandKindSet guesses);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<DpBand> m_bands;
    DpBandKindSet m_guesses;
};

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
