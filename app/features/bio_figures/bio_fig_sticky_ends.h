#pragma once
// A short DNA molecule with a restriction site, the staggered cut through it and the two
// fragments it leaves, each with a four-base single strand (a sticky end). Design frame
// 1456 × 720.
#include "app/features/bio_figures/bio_fig_dna.h"

namespace zirvel {

class StickyEndsModel {
public:
    explicit StickyEndsModel(std::vector<DnaBase> bases);
    static const StickyEndsModel& standard();

    // The top strand, left to right; the bottom strand pairs with it.
    const std::vector<DnaBase>& bases() const { return m_bases; }
    std::vector<DnaBase> bottom() const;
    // Where the recognition site ГААТТЦ begins; -1 when the sequence has none.
    int siteStart() const;
    int siteEnd() const { return siteStart() + 6; }
    // The top strand is cut before `topCut`, the bottom strand before `bottomCut`.
    int topCut() const { return siteStart() + 1; }
    int bottomCut() const { return siteEnd() - 1; }
    static QString text(const std::vector<DnaBase>& bases);

private:
    std::vector<DnaBase> m_bases;
};

class StickyEndsFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-sticky-ends"); }
    double aspect() const override { return 1456.0 / 720.0; }
    QStringList variants() const override;

    static QRectF siteRect();
    static std::vector<QPointF> cutLine();
    static double fragX(double i, bool right = false);

    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
