#pragma once
// What the materials scene shows: its picture and seven hot spots, and what each material is
// made of, read from "materials_molecules.json". A file with any fault gives no materials at all
// (every hot spot then shows its label and the notice that the facts are being prepared), and
// the fault reaches the error reporter.
#include "app/features/activities/content/chem_build/molecule_layout.h"

#include <QCoroTask>
#include <QMap>
#include <QRectF>
#include <optional>
#include <vector>

namespace zirvel {

class StaticData;

struct MaterialMoleculeItem {
    QString name;
    QString realExample;
    QString formula;
    QString formulaText;
    QString style = QStringLiteral("single");
    std::vector<MoleculeAtom> atoms;
};
using MaterialMolecules = QMap<QString, MaterialMoleculeItem>;

struct MaterialHotspot {
    QString id;     // the material's key in the file
    QString label;  // the headline while the file has no material for it
    QString emoji;
    double x = 0;   // the dot's centre as fractions of the shown picture
    double y = 0;
};

inline constexpr double kMaterialsAspect = 1075.0 / 716.0;
inline const QString kMaterialsImage = QStringLiteral("assets/images/materials_inside.png");

const std::vector<MaterialHotspot>& materialHotspots();
// The rectangle the picture takes when contained (letter-boxed) and centred in `area`.
QRectF materialsImageRect(QSizeF area, double aspect = kMaterialsAspect);

// An opaque colour from hex digits; every "#" is dropped first and only the low 24 bits count.
std::optional<QColor> parseMaterialHex(QString text);
// The materials of the file by name (a later name wins), or none with the first fault.
std::optional<MaterialMolecules> readMaterialMolecules(const QString& text, QString* fault = nullptr);
// Reads the file through the static tables; never fails, and reports a fault once.
QCoro::Task<MaterialMolecules> loadMaterialMolecules(StaticData* data);

}  // namespace zirvel
