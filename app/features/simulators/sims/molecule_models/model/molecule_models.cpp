#include "app/features/simulators/sims/molecule_models/model/molecule_models.h"

namespace zirvel::mm {

const std::vector<QString>& moleculeModelFormulas()
{
    static const std::vector<QString> formulas = [] {
        std::vector<QString> out;
        for (const char* f :
             {"H₂",  "O₂",  "N₂",  "Cl₂",  "HCl",  "H₂O",  "H₂S",  "CO",   "CO₂",  "SO₂",
              "SO₃", "NH₃", "CH₄", "C₂H₆", "C₂H₄", "C₂H₂", "CH₂O", "NaOH", "NaCl", "MgCl₂"})
            out.push_back(QString::fromUtf8(f));
        return out;
    }();
    return formulas;
}

std::vector<const MolDef*> moleculeModels()
{
    std::vector<const MolDef*> out;
    for (const QString& formula : moleculeModelFormulas())
        for (const MolDef& def : molDefs())
            if (def.formula == formula) {
                out.push_back(&def);
                break;
            }
    return out;
}

}  // namespace zirvel::mm
