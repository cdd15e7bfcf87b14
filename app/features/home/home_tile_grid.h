#pragma once
// The home page's tile grid without painting: which tiles show, the grid shape that keeps tiles
// close to square, the two-block section layout for several subjects, and the common label size.
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zirvel {

struct HomeTile {
    QString route;
    const char* title;  // Mongolian source text
    QString icon;
    QRgb accent;
    // The stand-in while the picture is not on the device; empty: the route's own.
    QString emoji = {};
};

// The twelve main tiles in their order, and the glossary tile that only subject sections use.
const std::vector<HomeTile>& homeTiles();
const HomeTile& glossaryTile();
const QStringList& socialRoutes();
const QStringList& sharedRoutes();

struct HomeTileInputs {
    bool multiSubject = false;
    bool ageRestricted = false;
    bool eeshVisible = false;    // one subject
    bool eeshAvailable = false;  // several subjects: for the current subject
    QString subjectId;
    QStringList subjectHomeRoutes;
    QString subjectIcon;
    QString subjectSign;  // the subject's emoji, the stand-in of its picture
    QRgb subjectColor = 0;
    // Whether a tile's page is built; a tile whose page is not is left out. None: all are. The
    // labs tile also needs one of the subject's fun labs built.
    std::function<bool(const QString& route)> pageBuilt;
};

struct HomeTileSelection {
    bool sections = false;
    std::vector<HomeTile> plain;    // one subject
    std::vector<HomeTile> section;  // several subjects
    std::vector<HomeTile> shared;
};

HomeTileSelection selectHomeTiles(const HomeTileInputs& in);

struct GridShape {
    int columns = 0;
    int rows = 0;
    bool operator==(const GridShape&) const = default;
};

inline constexpr double kTileGap = 12;

GridShape homeGridShape(double width, double height, int count = 12);

// The section layout's column count and its parts.
int sectionHoles(int columns, int sectionCount, int sharedCount);
bool sectionStretchTop(int columns, int sectionCount);
int sectionColumns(double width, double height, int sectionCount, int sharedCount);

struct LabelFit {
    double size = 0;
    int lines = 1;
};
// Measures a text's width on one line at a font size.
using TextWidth = std::function<double(const QString& text, double size)>;
LabelFit fitHomeLabels(const QStringList& titles, bool wide, double tileWidth, double tileHeight,
                       double inset, const TextWidth& measure);

double tileInset(double tileWidth);

// One placed tile: its index in the list it came from, its box and its look.
struct PlacedTile {
    int block = 0;  // 0: plain or section, 1: shared
    int index = 0;
    QRectF rect;
    bool wide = false;
    double inset = 0;
    LabelFit label;
};

std::vector<PlacedTile> layoutPlainGrid(const std::vector<HomeTile>& tiles, double width,
                                        double height, const TextWidth& measure);
std::vector<PlacedTile> layoutSectionGrid(const std::vector<HomeTile>& section,
                                          const std::vector<HomeTile>& shared, double width,
                                          double height, const TextWidth& measure);

// The badge text: the count, or "99+" above 99.
QString homeBadgeText(int count);

// The unread counts the tiles carry. The room and assistant counts only count for a signed-in
// user (a guest's providers may still hold the last user's values).
struct HomeUnread {
    bool signedIn = false;
    int direct = 0;
    int assistant = 0;
    int classRooms = 0;
    bool publicRooms = false;
};
int homeBadgeCount(const QString& route, const HomeUnread& unread);
bool homeDot(const QString& route, const HomeUnread& unread);

}  // namespace zirvel
