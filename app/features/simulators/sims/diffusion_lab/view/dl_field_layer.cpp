#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::dl {

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr double kSigma = 0.9;
constexpr int kReach = 3;

// The normalised Gaussian weights for offsets −3…3 cells.
const std::array<float, 2 * kReach + 1>& blurWeights()
{
    static const auto weights = [] {
        std::array<float, 2 * kReach + 1> w{};
        double sum = 0;
        for (int k = -kReach; k <= kReach; ++k)
            sum += std::exp(-k * k / (2 * kSigma * kSigma));
        for (int k = -kReach; k <= kReach; ++k)
            w[size_t(k + kReach)] = float(std::exp(-k * k / (2 * kSigma * kSigma)) / sum);
        return w;
    }();
    return weights;
}

// One disc drawn once per size and colour and stamped for every dot.
QImage discSprite(double radius, QColor fill, double rim, double dpr)
{
    const double half = radius + rim + 1;
    const int side = int(std::ceil(2 * half * dpr));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(dpr);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(rim > 0 ? QPen(QColor::fromRgba(kInk), rim) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(QPointF(half, half), radius, radius);
    return sprite;
}

void stamp(QPainter& painter, const QImage& sprite, const std::vector<QPointF>& points)
{
    const double half = sprite.width() / sprite.devicePixelRatio() / 2;
    for (const QPointF& p : points)
        painter.drawImage(QPointF(p.x() - half, p.y() - half), sprite);
}

double deviceRatio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

}  // namespace

double dlCloudGain(const DlSubstance& substance)
{
    return substance.detector == DlDetector::none ? 0.55 : 0.06;
}

double dlCloudMaxAlpha(const DlSubstance& substance)
{
    return substance.detector == DlDetector::none ? 0.95 : 0.16;
}

std::array<float, kDlCells> dlCloudAlpha(const DlField& field, const DlSubstance& substance)
{
    const double gain = dlCloudGain(substance) * kDlCells;
    const double top = dlCloudMaxAlpha(substance);
    std::array<float, kDlCells> alpha{};
    for (int k = 0; k < kDlCells; ++k) {
        const double a = std::clamp(field.conc()[size_t(k)] * gain, 0.0, top);
        alpha[size_t(k)] = a >= 0.01 ? float(a) : 0.0f;
    }
    const auto& w = blurWeights();
    std::array<float, kDlCells> across{};
    for (int i = 0; i < kDlRows; ++i)
        for (int j = 0; j < kDlCols; ++j) {
            float sum = 0;
            for (int k = -kReach; k <= kReach; ++k)
                sum += w[size_t(k + kReach)] *
                       alpha[size_t(std::clamp(j + k, 0, kDlCols - 1) + kDlCols * i)];
            across[size_t(j + kDlCols * i)] = sum;
        }
    for (int i = 0; i < kDlRows; ++i)
        for (int j = 0; j < kDlCols; ++j) {
            float sum = 0;
            for (int k = -kReach; k <= kReach; ++k)
                sum += w[size_t(k + kReach)] *
                       across[size_t(j + kDlCols * std::clamp(i + k, 0, kDlRows - 1))];
            alpha[size_t(j + kDlCols * i)] = sum;
        }
    return alpha;
}

QImage dlCloudImage(const DlField& field, const DlSubstance& substance)
{
    if (field.released() <= 0)
        return {};
    const auto alpha = dlCloudAlpha(field, substance);
    const QColor colour = QColor::fromRgba(substance.color);
    QImage image(kDlCols, kDlRows, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < kDlRows; ++i) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(i));
        for (int j = 0; j < kDlCols; ++j) {
            const int a = std::clamp(int(std::lround(alpha[size_t(j + kDlCols * i)] * 255)), 0, 255);
            row[j] = qRgba(colour.red() * a / 255, colour.green() * a / 255,
                           colour.blue() * a / 255, a);
        }
    }
    return image;
}

void paintDlCloud(QPainter& painter, const DlField& field, const DlSubstance& substance,
                  const QRectF& inner)
{
    const QImage cloud = dlCloudImage(field, substance);
    if (cloud.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(inner, cloud);
    painter.restore();
}

QPointF dlCellPoint(const QRectF& inner, double x, double y)
{
    return {inner.left() + (x + 0.5) / kDlCols * inner.width(),
            inner.top() + (y + 0.5) / kDlRows * inner.height()};
}

void paintDlSolvent(QPainter& painter, const std::vector<QPointF>& solvent, DlMedium medium,
                    const QRectF& inner)
{
    if (solvent.empty())
        return;
    QColor colour = QColor::fromRgba(medium == DlMedium::water ? 0xFF3D84C6 : 0xFF7A6B63);
    colour.setAlphaF(0.4f);
    std::vector<QPointF> points;
    points.reserve(solvent.size());
    for (const QPointF& p : solvent)
        points.emplace_back(inner.left() + p.x() * inner.width(),
                            inner.top() + p.y() * inner.height());
    stamp(painter, discSprite(2, colour, 0, deviceRatio(painter)), points);
}

void paintDlWalkers(QPainter& painter, const DlWalkers& walkers, const DlSubstance& substance,
                    const QRectF& inner)
{
    if (walkers.xs().empty())
        return;
    std::vector<QPointF> points;
    points.reserve(walkers.xs().size());
    for (size_t i = 0; i < walkers.xs().size(); ++i)
        points.push_back(dlCellPoint(inner, walkers.xs()[i], walkers.ys()[i]));
    stamp(painter,
          discSprite(3.2, QColor::fromRgba(substance.color), 1.1, deviceRatio(painter)), points);
}

}  // namespace zirvel::dl
