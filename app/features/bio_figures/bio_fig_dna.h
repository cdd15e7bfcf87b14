#pragma once
// DNA shared by the biology figures: the four bases with their letters, colours and partners, an
// upright double helix of fixed geometry with its rungs, its painter, and the double-helix figure
// (plain DNA in blue, or a gene in orange). Design units, y down.
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/bio_figures/bio_figure.h"

#include <functional>

namespace zirvel {

enum class DnaBase { a, t, g, c };

struct DnaBaseInfo {
    QString letter;  // the Cyrillic capital Mongolian texts use
    QRgb color;
    DnaBase partner;
};
const DnaBaseInfo& dnaBaseInfo(DnaBase base);

// "А"/"A", "Т"/"T", "Г"/"G", "Ц"/"C"; anything else throws std::invalid_argument
// ("not a base: …"). Only the figures' own constant sequences are read.
DnaBase dnaBase(const QString& text);
std::vector<DnaBase> dnaSeq(const QString& text);

struct DnaRung {
    double y;
    double xA;
    double xB;
    DnaBase baseA;
    DnaBase baseB;
};

class DnaHelix {
public:
    DnaHelix(double cx, double top, double length, double width, double phase = 0);

    double cx() const { return m_cx; }
    double top() const { return m_top; }
    double length() const { return m_length; }
    double width() const { return m_width; }
    double spacing() const { return 1.7 * m_width / 10; }
    int rungCount() const;
    QRectF bounds() const;
    std::vector<DnaRung> rungs() const;
    double theta(double y) const;
    double xA(double y) const;
    double xB(double y) const;
    // Heights where the strand colour may change or the strands swap front and back, ends included.
    std::vector<double> breaks(const std::vector<double>& colourBreaks = {}) const;

private:
    double m_cx, m_top, m_length, m_width, m_phase;
};

inline constexpr QRgb kDnaStrand = 0xFF5B7DB1;

struct DnaHelixStyle {
    std::function<QRgb(double y)> colourOf;  // kDnaStrand when absent
    std::vector<double> colourBreaks;
    bool letters = false;
};
// `scale` is the figure's pixels per design unit.
void paintDnaHelix(QPainter& p, const DnaHelix& helix, double scale,
                   const DnaHelixStyle& style = {});

class DoubleHelixFigure final : public BioFigureBase {
public:
    DoubleHelixFigure(QString id, bool gene);
    QString id() const override { return m_id; }
    double aspect() const override { return 358.0 / 1006.0; }
    QStringList variants() const override;
    static DnaHelix helix();
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    QString m_id;
    bool m_gene;
};

}  // namespace zirvel
