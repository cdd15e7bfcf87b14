#pragma once
// The precipitate colour gallery: three racks of tubes (ion solutions, hydroxide and other
// precipitates); tapping a tube shows its caption; opening every rack counts as explored.
#include <QList>
#include <QRgb>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

namespace zirvel {

struct GalleryTube {
    QString formula;
    QString colourName;  // Mongolian source
    QRgb colour;
    bool precipitate = false;
    QString note;  // Mongolian source, or empty
};

struct GalleryTab {
    QString label;  // Mongolian source
    QRgb colour;
    QList<GalleryTube> tubes;
};

// How the rack fits the height it gets: tall racks keep their natural size and scale into the
// width × 260; lower ones share the width and shrink their tubes, never below 50.
struct GalleryRack {
    bool tall = false;
    double padding = 0;      // top and bottom
    double sidePadding = 0;  // left and right
    double tubeHeight = 0;
    double cellWidth = 0;  // tall: 68; otherwise the share of the width
    QSizeF box;            // the rack box before `scale`
    double scale = 1;
};

class PrecipGalleryModel {
public:
    static constexpr int kTabs = 3;
    static constexpr double kTallHeight = 300;
    static constexpr double kTallBoxHeight = 260;
    static constexpr double kTubeNatural = 118;
    static constexpr double kMinTube = 50;
    static constexpr double kCellWidth = 68;
    static constexpr double kCellGap = 6;
    // The labels under a tube: 5 gap, 18 formula, 2 gap, 28 name.
    static constexpr double kLabels = 53;

    static const QList<GalleryTab>& tabs();
    static GalleryRack rackFor(QSizeF available, int tubes);

    int tab() const { return m_tab; }
    std::optional<int> selected() const { return m_selected; }
    const QSet<int>& viewed() const { return m_viewed; }
    bool explored() const { return m_viewed.size() == kTabs; }
    const GalleryTube* selectedTube() const;

    void openTab(int tab);
    void select(int tube);
    // Translated: the hint, the tube's note, or its formula and colour name.
    QString caption() const;

private:
    int m_tab = 0;
    std::optional<int> m_selected;
    QSet<int> m_viewed{0};
};

}  // namespace zirvel
