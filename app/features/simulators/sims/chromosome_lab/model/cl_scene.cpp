#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

QPointF ClBody::pointAt(double f) const
{
    const double c = clPairCentromere(pair);
    if (f > c)
        return centromere + (end - centromere) * ((f - c) / (1 - c));
    const double t = c == 0 ? 0 : f / c;
    return start + (centromere - start) * t;
}

const ClBody* ClScene::body(const QString& id) const
{
    for (const ClBody& b : bodies)
        if (b.id == id)
            return &b;
    return nullptr;
}

QRectF clMainCell(QSizeF size)
{
    const double h = 0.94 * size.height();
    const double w = std::min(0.82 * size.width(), 1.9 * h);
    return {(size.width() - w) / 2, (size.height() - h) / 2, w, h};
}

double clSumLen(int pairs)
{
    double s = 0;
    for (int i = 0; i < pairs; ++i)
        s += clPairLength(i);
    return s;
}

double clMitosisScale(int pairs, double height)
{
    return std::min((0.86 * height - 0.03 * height * (2 * pairs - 1)) / (2 * clSumLen(pairs)),
                    0.3 * height);
}

double clMeiosisScale(int pairs, double height)
{
    return std::min((0.86 * height - 0.06 * height * (pairs - 1)) / clSumLen(pairs), 0.4 * height);
}

double clBodyWidth(double height, double scale, ClProcess process)
{
    const double x = process == ClProcess::mitosis ? scale : scale / 2;
    return std::clamp(std::min(0.032 * height, 0.22 * x), 2.2, 8.0);
}

QPointF clRot(QPointF v, double a)
{
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

QPointF clUnit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l == 0 ? QPointF(0, 1) : v / l;
}

QChar clSide(const QString& id)
{
    return id.isEmpty() ? QChar() : id.back();
}

std::vector<double> clStack(const std::vector<double>& lengths,
                            const std::vector<double>& fractions, double centreY, double gap)
{
    double total = 0;
    for (double l : lengths)
        total += l;
    const std::size_t k = lengths.size();
    double start = centreY - (total + (k > 0 ? double(k - 1) : 0) * gap) / 2;
    std::vector<double> out;
    for (std::size_t i = 0; i < k; ++i) {
        out.push_back(start + fractions[i] * lengths[i]);
        start += lengths[i] + gap;
    }
    return out;
}

std::vector<ClBody> clChrom(const ClChromosome& chromosome, QPointF at, QPointF axis,
                            QPointF across, double length, double width, ClChromOptions o)
{
    const double c = clPairCentromere(chromosome.pair);
    const bool two = chromosome.chromatids.size() == 2;
    std::vector<ClBody> out;
    for (std::size_t k = 0; k < chromosome.chromatids.size(); ++k) {
        const ClChromatid& ct = chromosome.chromatids[k];
        const double s = two ? (k == 0 ? -1 : 1) : 0;
        ClBody b;
        b.id = ct.id;
        b.chromosomeId = chromosome.id();
        b.pair = chromosome.pair;
        b.start = at - axis * (c * length) + across * (o.spread * s * width);
        b.centromere = at + across * (o.gap * s * width);
        b.end = at + axis * ((1 - c) * length) + across * (o.spread * s * width);
        b.width = width;
        b.segs = ct.segs;
        b.alpha = o.alpha;
        if (o.alleles && chromosome.pair == 0)
            b.allele = clAlleleAt(ct);
        out.push_back(std::move(b));
    }
    return out;
}

ClBody clVee(const ClChromatid& chromatid, const QString& chromosomeId, QPointF at,
             QPointF towardPole, double length, double width, bool alleles)
{
    const QPointF n = -clUnit(towardPole);
    const double c = clPairCentromere(chromatid.pair);
    ClBody b;
    b.id = chromatid.id;
    b.chromosomeId = chromosomeId;
    b.pair = chromatid.pair;
    b.centromere = at;
    b.start = at + clRot(n, -0.5) * (c * length);
    b.end = at + clRot(n, 0.5) * ((1 - c) * length);
    b.width = width;
    b.segs = chromatid.segs;
    if (alleles && chromatid.pair == 0)
        b.allele = clAlleleAt(chromatid);
    return b;
}

std::vector<ClBody> clLoose(const std::vector<ClChromosome>& chromosomes, QPointF centre,
                            double radius, double scale, double width, ClLooseOptions o)
{
    std::vector<ClBody> out;
    const std::size_t k = chromosomes.size();
    if (k == 0)
        return out;
    const double f = 1.6 * radius;
    const double g = std::min(f / double(k), 4.2 * width);
    for (std::size_t i = 0; i < k; ++i) {
        const ClChromosome& ch = chromosomes[i];
        const bool odd = i % 2 == 1;
        const double length = std::min(clPairLength(ch.pair) * scale, f);
        const QPointF at(centre.x() + (double(i) - double(k - 1) / 2) * g,
                         centre.y() + (odd ? 1 : -1) * 0.06 * radius);
        const double theta = (odd ? -1 : 1) * o.tilt;
        auto bodies = clChrom(ch, at, clRot({0, 1}, theta), clRot({1, 0}, theta), length,
                              width * o.thin, ClChromOptions{o.alleles, o.alpha, 0.5, 0.9});
        for (ClBody& b : bodies)
            out.push_back(std::move(b));
    }
    return out;
}

}  // namespace zirvel
