#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

struct Frame {
    int n;
    QRectF m;
    double W, H, cx, cy, b, w, d;
    double L(int pair) const { return clPairLength(pair) * b; }
    QPointF fullA() const { return {m.left() + 0.07 * W, cy}; }
    QPointF fullB() const { return {m.right() - 0.07 * W, cy}; }
    QPointF formA() const { return {cx - 0.36 * W, cy}; }
    QPointF formB() const { return {cx + 0.36 * W, cy}; }
    QPointF eqA() const { return {cx, m.top() + 0.05 * H}; }
    QPointF eqB() const { return {cx, m.bottom() - 0.05 * H}; }
};

void append(std::vector<ClBody>& to, std::vector<ClBody> bodies)
{
    for (ClBody& b : bodies)
        to.push_back(std::move(b));
}

std::vector<double> stacked(const Frame& f, const std::vector<ClChromosome>& chromosomes,
                            double gap)
{
    std::vector<double> lengths, fractions;
    for (const ClChromosome& ch : chromosomes) {
        lengths.push_back(f.L(ch.pair));
        fractions.push_back(clPairCentromere(ch.pair));
    }
    return clStack(lengths, fractions, f.cy, gap);
}

std::vector<ClChromosome> side(const std::vector<ClChromosome>& chromosomes, std::size_t k)
{
    std::vector<ClChromosome> out;
    for (const ClChromosome& ch : chromosomes)
        if (k < ch.chromatids.size())
            out.push_back({ch.pair, ch.origin, {ch.chromatids[k]}});
    return out;
}

ClSpindle spindle(const QString& id, QPointF a, QPointF b, double bulge, double alpha)
{
    ClSpindle s;
    s.id = id;
    s.poleA = a;
    s.poleB = b;
    s.bulge = bulge;
    s.alpha = alpha;
    return s;
}

void fibresBySide(ClSpindle& s, const std::vector<ClBody>& bodies)
{
    for (const ClBody& b : bodies)
        (clSide(b.id) == QLatin1Char('0') ? s.fibresA : s.fibresB) << b.id;
}

QRectF square(QPointF centre, double h)
{
    return {centre.x() - h, centre.y() - h, 2 * h, 2 * h};
}

ClOrigin sideZero(const ClConfig& config, int pair)
{
    return config.isFlipped(pair) ? ClOrigin::maternal : ClOrigin::paternal;
}

}  // namespace

ClScene clScene(const ClRun& run, int stageIndex, QSizeF size, const ClSceneOptions& options)
{
    const ClConfig& config = run.config;
    const auto& stages = run.stages();
    const int index = std::clamp(stageIndex, 0, int(stages.size()) - 1);
    const ClStage stage = stages[std::size_t(index)];
    const ClSnapshot& snap = run.at(index);
    const bool mitosis = config.process == ClProcess::mitosis;

    Frame f;
    f.n = config.pairs;
    f.m = clMainCell(size);
    f.W = f.m.width();
    f.H = f.m.height();
    f.cx = f.m.center().x();
    f.cy = f.m.center().y();
    f.b = mitosis ? clMitosisScale(f.n, f.H) : clMeiosisScale(f.n, f.H);
    f.w = clBodyWidth(f.H, f.b, config.process);
    f.d = std::min(0.42 * f.H, 0.3 * f.W);
    const double w = f.w;
    const bool alleles = options.alleles;

    ClScene scene;
    scene.size = size;
    ClCellShape big{QStringLiteral("c"), f.m, 0, {}};
    using S = ClStage;

    switch (stage) {
    case S::g1:
    case S::g2: {
        big.nuclei.push_back({{f.cx, f.cy}, f.d, 1, true});
        scene.cells.push_back(big);
        scene.bodies =
            clLoose(snap.cells[0].chromosomes, {f.cx, f.cy}, f.d, f.b, w, ClLooseOptions{alleles});
        break;
    }
    case S::prophase:
    case S::metaphase: {
        const auto& chromosomes = snap.cells[0].chromosomes;
        const auto y = stacked(f, chromosomes, 0.03 * f.H);
        const int u = (int(chromosomes.size()) + 1) / 2;
        for (std::size_t j = 0; j < chromosomes.size(); ++j) {
            const ClChromosome& ch = chromosomes[j];
            const QString id = ch.id();
            if (stage == S::metaphase || options.drag.placed.contains(id)) {
                append(scene.bodies, clChrom(ch, {f.cx, y[j]}, {0, 1}, {1, 0}, f.L(ch.pair), w));
                continue;
            }
            const int r = int(j / 2);
            const bool left = j % 4 == 0 || j % 4 == 3;
            QPointF at(f.cx + (left ? -1 : 1) * f.d * (r % 2 == 0 ? 0.6 : 0.76),
                       f.cy + (1.56 * f.d / u) * (r - (u - 1) / 2.0));
            at += options.drag.offsets.value(id, QPointF());
            const double theta = (left ? 1 : -1) * (r % 2 == 1 ? -0.3 : 0.42);
            append(scene.bodies,
                   clChrom(ch, at, clRot({0, 1}, theta), clRot({1, 0}, theta), f.L(ch.pair), w));
        }
        if (stage == S::prophase)
            big.nuclei.push_back({{f.cx, f.cy}, 1.04 * f.d, 0.5, false});
        scene.cells.push_back(big);
        ClSpindle s = stage == S::metaphase
                          ? spindle(QStringLiteral("c"), f.fullA(), f.fullB(), 1, 1)
                          : spindle(QStringLiteral("c"), f.formA(), f.formB(), 0.35, 0.7);
        if (stage == S::metaphase)
            fibresBySide(s, scene.bodies);
        s.equatorA = f.eqA();
        s.equatorB = f.eqB();
        scene.spindles.push_back(s);
        break;
    }
    case S::anaphase: {
        const auto& chromosomes = run.at(3).cells[0].chromosomes;
        const auto y = stacked(f, chromosomes, 0.03 * f.H);
        for (std::size_t k = 0; k < chromosomes.size(); ++k) {
            const ClChromosome& ch = chromosomes[k];
            for (std::size_t l = 0; l < ch.chromatids.size(); ++l) {
                const ClChromatid& c = ch.chromatids[l];
                const double dir = l == 0 ? -1 : 1;
                scene.bodies.push_back(clVee(c, c.id,
                                             {f.cx + dir * 0.3 * f.W, f.cy + (y[k] - f.cy) * 0.92},
                                             {dir, 0}, f.L(ch.pair), w));
            }
        }
        scene.cells.push_back(big);
        ClSpindle s = spindle(QStringLiteral("c"), f.fullA(), f.fullB(), 1, 1);
        fibresBySide(s, scene.bodies);
        scene.spindles.push_back(s);
        break;
    }
    case S::telophase: {
        const double wt = std::min(0.94 * size.width(), 2.5 * f.H);
        const double r = std::min(0.36 * 0.9 * f.H, 0.2 * wt);
        ClCellShape cell{
            QStringLiteral("c"), QRectF(f.cx - wt / 2, f.cy - 0.45 * f.H, wt, 0.9 * f.H), 0.45, {}};
        const QPointF left(f.cx - 0.27 * wt, f.cy);
        const QPointF right(f.cx + 0.27 * wt, f.cy);
        cell.nuclei = {{left, r, 1, true}, {right, r, 1, true}};
        scene.cells.push_back(cell);
        const auto& metaphase = run.at(3).cells[0].chromosomes;
        const ClLooseOptions o{false, 1, 0.85, 0.06};
        append(scene.bodies, clLoose(side(metaphase, 0), left, r, f.b, w, o));
        append(scene.bodies, clLoose(side(metaphase, 1), right, r, f.b, w, o));
        break;
    }
    case S::cytokinesis: {
        const double h = std::min(0.47 * size.height(), 0.235 * size.width());
        for (std::size_t i = 0; i < snap.cells.size() && i < 2; ++i) {
            const ClCell& cell = snap.cells[i];
            const QPointF centre(f.cx + (i == 0 ? -1 : 1) * (4 + h), f.cy);
            scene.cells.push_back({cell.id, square(centre, h), 0, {{centre, 0.62 * h, 1, true}}});
            append(scene.bodies, clLoose(cell.chromosomes, centre, 0.62 * h, f.b, w));
            scene.labels.push_back({QStringLiteral("2n = %1").arg(cell.chromosomes.size()),
                                    {centre.x(), f.cy + 0.8 * h},
                                    0,
                                    false,
                                    std::max(10.0, 0.13 * h)});
        }
        break;
    }
    case S::prophase1:
    case S::metaphase1:
    case S::anaphase1: {
        const auto& chromosomes = snap.cells[0].chromosomes;
        const auto homolog = [&](int pair, ClOrigin origin) -> const ClChromosome* {
            for (const ClChromosome& ch : chromosomes)
                if (ch.pair == pair && ch.origin == origin)
                    return &ch;
            return nullptr;
        };
        std::vector<double> lengths, fractions;
        for (int i = 0; i < f.n; ++i) {
            lengths.push_back(f.L(i));
            fractions.push_back(clPairCentromere(i));
        }
        const auto y = clStack(lengths, fractions, f.cy, 0.06 * f.H);
        const double z = 1.55 * w;
        double shrink = 1;
        if (stage == S::anaphase1) {
            double t = 0.06 * f.H * (f.n - 1);
            for (double l : lengths)
                t += l;
            const double m = 0.8416650165000324 * f.H - 2 * (0.035 * f.H + w);
            if (t > m)
                shrink = m / t;
        }
        ClSpindle s = stage == S::prophase1
                          ? spindle(QStringLiteral("c"), f.formA(), f.formB(), 0.35, 0.7)
                          : spindle(QStringLiteral("c"), f.fullA(), f.fullB(), 1, 1);
        for (int i = 0; i < f.n; ++i) {
            const ClChromosome* p = homolog(i, ClOrigin::paternal);
            const ClChromosome* mo = homolog(i, ClOrigin::maternal);
            const bool flip = config.isFlipped(i);
            std::vector<std::pair<const ClChromosome*, std::vector<ClBody>>> placed;
            if (stage == S::prophase1) {
                const double o = std::min(1.6 * f.d / f.n, 10 * w);
                const QPointF centre(f.cx + (i - (f.n - 1) / 2.0) * o, f.cy);
                const double theta = (i % 2 == 1 ? -1 : 1) * 0.14;
                const QPointF axis = clRot({0, 1}, theta);
                const QPointF across = clRot({1, 0}, theta);
                const double len = std::min(f.L(i), 1.72 * f.d);
                if (p)
                    placed.push_back({p, clChrom(*p, centre - across * z, axis, across, len, w,
                                                 ClChromOptions{alleles})});
                if (mo)
                    placed.push_back({mo, clChrom(*mo, centre + across * z, axis, across, len, w,
                                                  ClChromOptions{alleles})});
            } else if (stage == S::metaphase1) {
                const QPointF across(flip ? -1 : 1, 0);
                const ClChromosome* left = flip ? mo : p;
                const ClChromosome* right = flip ? p : mo;
                if (left)
                    placed.push_back({left, clChrom(*left, {f.cx - z, y[std::size_t(i)]}, {0, 1},
                                                    across, f.L(i), w, ClChromOptions{alleles})});
                if (right)
                    placed.push_back({right, clChrom(*right, {f.cx + z, y[std::size_t(i)]}, {0, 1},
                                                     across, f.L(i), w, ClChromOptions{alleles})});
            } else {
                int onSide[2] = {0, 0};
                for (const ClChromosome* ch : {p, mo}) {
                    if (!ch)
                        continue;
                    const int sd = run.mi1Side(i, ch->origin);
                    const int k = onSide[sd]++;
                    const double x =
                        sd == 1 ? f.cx + 0.27 * f.W - k * 3.4 * w : f.cx - 0.27 * f.W + k * 3.4 * w;
                    placed.push_back(
                        {ch, clChrom(*ch, {x, f.cy + (y[std::size_t(i)] - f.cy) * shrink}, {0, 1},
                                     {flip ? -1.0 : 1.0, 0}, f.L(i) * shrink, w,
                                     ClChromOptions{alleles})});
                }
            }
            for (auto& [ch, bodies] : placed) {
                bool toA = true;
                if (stage == S::metaphase1)
                    toA = ch->origin == sideZero(config, i);
                else if (stage == S::anaphase1)
                    toA = run.mi1Side(i, ch->origin) == 0;
                for (ClBody& b : bodies) {
                    if (stage != S::prophase1)
                        (toA ? s.fibresA : s.fibresB) << b.id;
                    scene.bodies.push_back(std::move(b));
                }
            }
            if (const auto it = config.crossovers.find(i); it != config.crossovers.end()) {
                const QString inP = QStringLiteral("p%1P1").arg(i);
                const QString inM = QStringLiteral("p%1M0").arg(i);
                if (stage == S::anaphase1) {
                    scene.marks.push_back({inP, inP, it->second});
                    scene.marks.push_back({inM, inM, it->second});
                } else {
                    scene.marks.push_back({inP, inM, it->second});
                }
            }
        }
        if (stage == S::prophase1)
            big.nuclei.push_back({{f.cx, f.cy}, 1.04 * f.d, 0.5, false});
        if (stage == S::metaphase1) {
            s.equatorA = f.eqA();
            s.equatorB = f.eqB();
        }
        scene.cells.push_back(big);
        scene.spindles.push_back(s);
        break;
    }
    case S::telophase1:
    case S::prophase2:
    case S::metaphase2:
    case S::anaphase2: {
        const double h = std::min(0.47 * size.height(), 0.235 * size.width());
        const auto& cells = run.at(5).cells;
        for (std::size_t i = 0; i < cells.size() && i < 2; ++i) {
            const ClCell& cell = cells[i];
            const QPointF centre(f.cx + (i == 0 ? -1 : 1) * (4 + h), f.cy);
            scene.cells.push_back({cell.id, square(centre, h), 0, {}});
            const auto& chromosomes = cell.chromosomes;
            const int k = int(chromosomes.size());
            if (k == 0)
                continue;
            if (stage == S::telophase1 || stage == S::prophase2) {
                const double v = std::min(0.74 * 2 * h / k, 7 * w);
                for (int j = 0; j < k; ++j) {
                    const ClChromosome& ch = chromosomes[std::size_t(j)];
                    const double theta = stage == S::telophase1 ? 0 : (j % 2 == 1 ? -1 : 1) * 0.32;
                    append(scene.bodies, clChrom(ch, {centre.x() + (j - (k - 1) / 2.0) * v, f.cy},
                                                 clRot({0, 1}, theta), clRot({1, 0}, theta),
                                                 std::min(f.L(ch.pair), 0.72 * 2 * h), w,
                                                 ClChromOptions{alleles}));
                }
                if (stage == S::prophase2)
                    scene.spindles.push_back(spindle(cell.id, centre - QPointF(0, 0.62 * h),
                                                     centre + QPointF(0, 0.62 * h), 0.35, 0.7));
            } else {
                const double t = 0.84 * 2 * h;
                const double g = 1.2 * w;
                std::vector<double> lens;
                double sum = 0;
                for (const ClChromosome& ch : chromosomes) {
                    lens.push_back(f.L(ch.pair));
                    sum += lens.back();
                }
                if (sum + (k - 1) * g > t) {
                    const double factor = (t - (k - 1) * g) / sum;
                    sum = 0;
                    for (double& l : lens) {
                        l *= factor;
                        sum += l;
                    }
                }
                double o = centre.x() - (sum + (k - 1) * g) / 2;
                ClSpindle s = spindle(cell.id, centre - QPointF(0, 0.84 * h),
                                      centre + QPointF(0, 0.84 * h), 1, 1);
                std::map<std::pair<int, bool>, int> sent;
                for (int j = 0; j < k; ++j) {
                    const ClChromosome& ch = chromosomes[std::size_t(j)];
                    const double len = lens[std::size_t(j)];
                    const double x = o + clPairCentromere(ch.pair) * len;
                    o += len + g;
                    if (stage == S::metaphase2) {
                        auto bodies =
                            clChrom(ch, {x, f.cy}, {1, 0}, {0, 1}, len, w, ClChromOptions{alleles});
                        fibresBySide(s, bodies);
                        append(scene.bodies, std::move(bodies));
                    } else {
                        const bool together = config.nondisjunction == ClNondisjunction::meiosis2
                                              && i == 0 && ch.pair == config.ndPair;
                        for (std::size_t sd = 0; sd < ch.chromatids.size(); ++sd) {
                            const ClChromatid& c = ch.chromatids[sd];
                            const bool up = together || sd == 0;
                            const int q = sent[{ch.pair, up}]++;
                            scene.bodies.push_back(
                                clVee(c, c.id, {x + q * 3.2 * w, f.cy + (up ? -0.48 : 0.48) * h},
                                      {0, up ? -1.0 : 1.0}, len, w, alleles));
                            (up ? s.fibresA : s.fibresB) << c.id;
                        }
                    }
                    if (ch.chromatids.size() == 2)
                        if (const auto it = config.crossovers.find(ch.pair);
                            it != config.crossovers.end())
                            for (const ClChromatid& c : ch.chromatids)
                                if (c.recombinant())
                                    scene.marks.push_back({c.id, c.id, it->second});
                }
                if (stage == S::metaphase2) {
                    s.equatorA = QPointF(centre.x() - 0.92 * h, f.cy);
                    s.equatorB = QPointF(centre.x() + 0.92 * h, f.cy);
                }
                scene.spindles.push_back(s);
            }
        }
        break;
    }
    case S::telophase2: {
        const double h = std::min(0.235 * size.height(), 0.115 * size.width());
        for (const ClCell& cell : snap.cells) {
            const bool right = cell.id.size() > 1 && cell.id[1] == QLatin1Char('1');
            const bool lower = cell.id.size() > 2 && cell.id[2] == QLatin1Char('1');
            const QPointF centre(f.cx + (right ? 1 : -1) * (5 + h),
                                 f.cy + (lower ? 1 : -1) * (1.5 + h));
            scene.cells.push_back({cell.id, square(centre, h), 0, {{centre, 0.7 * h, 1, false}}});
            append(scene.bodies, clLoose(cell.chromosomes, centre, 0.7 * h, f.b, w,
                                         ClLooseOptions{alleles, 1, 0.8, 0.05}));
            QString caption = clGameteLabel(cell, f.n);
            if (alleles) {
                QString letters;
                for (const ClChromosome& ch : cell.chromosomes)
                    if (ch.pair == 0 && !ch.chromatids.empty())
                        letters += clAlleleAt(ch.chromatids.front());
                if (!letters.isEmpty())
                    caption += QStringLiteral(" \u00B7 ") + letters;
            }
            scene.labels.push_back({caption,
                                    {centre.x() + (right ? 1 : -1) * (6 + h), centre.y()},
                                    right ? 1 : -1,
                                    int(cell.chromosomes.size()) != f.n,
                                    std::max(10.0, 0.22 * h)});
        }
        break;
    }
    }
    return scene;
}

}  // namespace zirvel
