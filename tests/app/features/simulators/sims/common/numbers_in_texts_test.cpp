// Sentences and data lines that carry a number write it as the reader's language writes its
// readouts: a comma in Russian, German and French, a point in English, and in Mongolian the
// separator of the screen around it (the point of the chemistry cards, the comma of the naming
// lab's rows).
#include "app/data/elements/element_tables.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "app/features/simulators/sims/molecule_models/view/molecule_models_screen.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/shipped_language.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

const MolDef& molecule(const char* formula)
{
    for (const MolDef& d : molDefs())
        if (d.formula == QString::fromUtf8(formula))
            return d;
    ADD_FAILURE() << formula;
    return molDefs().front();
}

// The molecule-models screen's bond data line for one of its molecules, as drawn.
QString modelsBondLine(int index)
{
    SimScreenOf<mm::MoleculeModelsSimulator> host;
    const Simulator record = simTestRecord(QStringLiteral("sim-molecule-models"),
                                           QStringLiteral("molecule_models"), QStringLiteral("#F0662B"));
    host.open({1280, 720}, [record] { return new mm::MoleculeModelsSimulator(record); });
    host.screen->select(index);
    QCoreApplication::processEvents();
    return host.textOf(QStringLiteral("mm-bond-data"));
}

QString note(const char* id)
{
    const org::OrgCompound* c = on::onCompoundById(QString::fromUtf8(id));
    return c ? on::onFactText(*c) : QString();
}

}  // namespace

TEST(NumbersInTexts, EachLanguageWritesItsOwnSeparator)
{
    using ip::ipProcessById;
    const struct {
        const char* language;
        std::function<QString()> text;
        const char* expected;
    } cases[] = {
        {"ru", [] { return modelsBondLine(12); }, "C–H 0,109\u00A0нм · 413\u00A0кДж/моль"},
        {"en", [] { return modelsBondLine(12); }, "C–H 0.109\u00A0nm · 413\u00A0kJ/mol"},
        {"mn", [] { return modelsBondLine(12); }, "C–H 0.109\u00A0нм · 413\u00A0кЖ/моль"},
        {"ru", [] { return molBondFactsText(molecule("NaCl")); },
         "Na⁺–Cl⁻ 0,282\u00A0нм · решётка 787\u00A0кДж/моль"},
        {"de", [] { return molBondFactsText(molecule("NaOH")); },
         "Na⁺–OH⁻ Ionenbindung · O–H 0,096\u00A0nm"},
        {"ru", [] { return ipProcessById(QStringLiteral("contact"))->equilibrium->deltaH.shown(); },
         "ΔH° = −198,2 кДж·моль⁻¹ (экзотермическая)"},
        {"en", [] { return ipProcessById(QStringLiteral("haber"))->equilibrium->deltaH.shown(); },
         "ΔH° = −92.4 kJ·mol⁻¹ (exothermic)"},
        {"fr", [] { return ipProcessById(QStringLiteral("frasch"))->stages[3].conditions.shown(); },
         "Pureté de 99,5 %"},
        {"de", [] { return ipProcessById(QStringLiteral("contact"))->stages[4].caption.shown(); },
         "Schwefel(VI)-oxid wird nicht direkt in Wasser absorbiert, denn es bildet sich ein "
         "Säurenebel. In einem mit Quarz ausgekleideten Stahlturm wird es mit 98,5-prozentiger Säure "
         "berieselt, und es entsteht Oleum (H₂S₂O₇)."},
        {"ru", [] { return note("acid-ethanoic"); },
         "Чистая кислота замерзает при 16,6 °C, поэтому её называют «ледяной уксусной кислотой»"},
        {"en", [] { return note("alk-methane"); },
         "The simplest organic compound; tetrahedral, bond angle 109.5°"},
        // The note quotes the row's melting point as the row beside it writes it.
        {"mn", [] { return note("ar-acetophenone"); },
         "Хамгийн энгийн үнэрт кетон; 19,6 °C-д хайлдаг тул хүйтэн өрөөнд хатуурдаг"},
        {"ru", [] { return formatElementDensity(7.874); }, "7,874\u00A0г/см³"},
        {"en", [] { return formatElementDensity(0.071); }, "0.071\u00A0g/cm³"},
        {"sv", [] { return formatElementDensity(14); }, "14\u00A0g/cm³"},
        {"mn", [] { return formatElementDensity(22.57); }, "22.57\u00A0г/см³"},
    };
    for (const auto& c : cases) {
        const ShippedLanguage shown(c.language);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.expected)) << c.language << ": " << c.expected;
    }
}
