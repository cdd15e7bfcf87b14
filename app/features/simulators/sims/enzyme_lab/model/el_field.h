#pragma once
// The close-up of the reaction: enzymes drifting in a box, substrates drawn into their active
// sites, held and released as two product pieces (or two gas bubbles), enzymes that lose their
// shape when denatured and enzymes blocked by an inhibitor. Box units: the box is 1 high and
// `width` wide, y grows downwards. Links between particles are ids, never pointers.
#include "app/features/simulators/sims/enzyme_lab/model/el_cond.h"
#include "platform/app/random.h"

#include <QPointF>
#include <memory>
#include <vector>

namespace zirvel {

struct ElEnzP {
    QPointF pos;
    QPointF vel;
    double angle = 0;
    double denatureKey = 0;
    double inhibitKey = 0;
    double morph = 0;
    bool denatured = false;
    ElInhibitor inhibitor = ElInhibitor::none;
    int bound = -1;     // id of the substrate held in the site
    double dwell = 0;
    int incoming = -1;  // id of the substrate on its way to the site

    QPointF site() const;
    bool busy() const { return bound >= 0 || incoming >= 0; }
};

struct ElSubP {
    int id = 0;
    QPointF pos;
    QPointF vel;
    double angle = 0;
    int target = -1;  // index of the enzyme it heads for or rests in
    bool docked = false;
};

struct ElProdP {
    QPointF pos;
    QPointF vel;
    double angle = 0;
    double age = 0;
    int kind = 0;  // 0 first product piece, 1 second piece, 2 gas bubble
};

class ElField {
public:
    explicit ElField(std::uint64_t seed);

    double width = 1.6;
    int pendingBinds = 0;

    const std::vector<ElEnzP>& enzymes() const { return m_enzymes; }
    const std::vector<ElSubP>& substrates() const { return m_substrates; }
    const std::vector<ElProdP>& products() const { return m_products; }
    const ElSubP* substrate(int id) const;

    void setEnzymeCount(int n);
    void setSubstrateCount(int n);
    void clearProducts() { m_products.clear(); }
    void setInhibited(ElInhibitor inhibitor, double share);
    void setDenatured(double share);
    void step(double dt, double dwell, double speed, double phDeform = 0, bool bubbles = false);

    // For tests that place a particle by hand.
    std::vector<ElEnzP>& enzymesForTest() { return m_enzymes; }
    std::vector<ElSubP>& substratesForTest() { return m_substrates; }

private:
    ElSubP* findSub(int id);
    void letGo(ElEnzP& e);
    QPointF randPos();
    QPointF randVel();
    void bounce(QPointF& pos, QPointF& vel, double radius) const;

    platform::app::SeededRandom m_rng;
    std::vector<ElEnzP> m_enzymes;
    std::vector<ElSubP> m_substrates;
    std::vector<ElProdP> m_products;
    int m_nextId = 0;
};

// The still scene of the catalogue card: seed 5, four enzymes and nine substrates, three bindings
// owed and 1.5 s stepped, the early complexes released and the later ones still held. Built on
// first use and shared by every card.
std::shared_ptr<ElField> elPreviewField();

}  // namespace zirvel
