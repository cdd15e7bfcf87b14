// Texts of the chemistry entries that a learner could not read whole at the small windows: each
// row opens one entry in one language at one window and reads the text under the entry sweep's
// rules (9 px at least, no word broken inside a word, no ellipsis, every line shown).
#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"
#include "entry_rules.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/text/paragraph.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zirvel;

namespace {

constexpr SmallWindow kSmall = kSmallWindows[0];   // 854×480, drawn a little larger
constexpr SmallWindow kZoomed = kSmallWindows[1];  // 1334×750 zoomed in twice

struct EntryText {
    const char* slug;
    const char* language;
    SmallWindow window;
    const char* text;  // the text as the language shows it, or the start of it; empty: every text
};

}  // namespace

TEST(ChemistryEntriesReadWhole, EveryTextReadsWholeAtTheSmallWindows)
{
    const EntryText rows[] = {
        {"acid-rain-cycle", "de", kSmall, "Dieselgenerator"},
        {"acid-rain-cycle", "de", kZoomed, "Dieselgenerator"},
        // Every text: a wider chip widens the tray rather than letting it scale its texts down.
        {"acid-rain-cycle", "fr", kSmall, ""},
        // The station names under the loop keep 9 px («Fuente contaminante»).
        {"acid-rain-cycle", "es", kSmall, ""},
        {"air-cycle", "ky", kSmall, "Жакшыртылган отун"},
        // Every text: the Polish source of smoke («Palenie śmieci…») keeps its end zoomed in.
        {"air-cycle", "pl", kZoomed, ""},
        // Every text of the screen: the medium's segments and the note under the progress bar.
        {"diffusion-lab", "de", kSmall, ""},
        {"diffusion-lab-rate", "de", kSmall, ""},
        // The substance chip, given its text's natural width, shows it whole.
        {"diffusion-lab", "es", kSmall, "Tinta"},
        {"diffusion-lab", "sv", kSmall, "Bläck"},
        {"diffusion-lab-rate", "uz", kZoomed, "Siyoh"},
        // The substance rows keep the room of their two-line names: the list scrolls instead.
        {"diffusion-lab", "pl", kZoomed, ""},
        {"eco-cycle", "ru", kSmall, "Разбросанный мусор"},
        {"eco-cycle", "ru", kZoomed, "Разбросанный мусор"},
        {"eco-cycle", "de", kSmall, "Sortiertonnen"},
        {"eco-cycle", "de", kZoomed, "Sortiertonnen"},
        // The observation wraps freely but never leaves «ci-» at a line's end.
        {"gas-test", "fr", kZoomed, "Un gaz incolore"},
        {"ion-test", "de", kZoomed, "Flammenfarbe"},
        // The carbon of dry ice, lettered smaller than the oxygens beside it.
        {"ionic-lattice", "en", kSmall, "C»"},
        {"ionic-lattice", "ru", kSmall, "МОЛЕКУЛЯРНАЯ КРИСТАЛЛИЧЕСКАЯ"},
        {"ionic-lattice", "ru", kSmall, "Гранецентрированный куб"},
        {"ionic-lattice", "ky", kZoomed, "Гексагоналдык тыгыз"},
        // An accented capital of the title clears the back button's shadow above it.
        {"matter-states", "fr", kSmall, "État de la matière"},
        {"matter-states", "fr", kZoomed, "État de la matière"},
        {"mixture-separate", "en", kSmall, "SUBSTANCES · CHOOSE TWO"},
        {"molarity", "ru", kSmall, "Растворённое вещество"},
        {"molarity", "ru", kZoomed, "Растворённое вещество"},
        {"molecule-models", "ru", kZoomed, "одинарная"},
        {"molecule-polarity", "ru", kSmall, "ЭО низкая → высокая"},
        {"organic-oxygen-reactions", "en", kSmall, "Substitution"},
        {"organic-oxygen-reactions", "ru", kSmall, "замещение функциональной группы"},
        {"organic-oxygen-reactions", "ky", kZoomed, "Полиэтилентерефталат"},
        {"organic-reactions", "ru", kZoomed, "Азотсодержащие соединения"},
        {"organic-oxygen-names", "en", kZoomed, "CH₃–C(CH₃)(OH)–CH₃"},
        // A hyphen of a name ties its locants: no line of the list ends at one.
        {"organic-oxygen-names", "en", kSmall, "2-methylpropan-2-ol"},
        // A formula with its case ending («S-ийн») holds to its hyphen.
        {"oxidation-number", "mn", kZoomed, "Дүрэм: нэгдэл"},
        {"ph-scale", "ru", kZoomed, "Аккумуляторная кислота"},
        {"purity-curve", "de", kZoomed, "Bronzelegierung"},
        {"redox-balance", "ru", kSmall, "Окисляется: Zn"},
        {"virtual-lab", "ru", kSmall, "Добавляемое количество"},
        {"virtual-lab", "ru", kZoomed, "Добавляемое количество"},
        {"virtual-lab", "ky", kZoomed, "Кошулуучу өлчөм"},
        {"water-cleanup", "de", kSmall, "Bananenschale"},
        {"water-cleanup", "de", kSmall, "Plastikflasche"},
        // Every text: the header's Polish hint keeps 9 px.
        {"water-cleanup", "pl", kSmall, ""},
    };
    for (const EntryText& row : rows) {
        SCOPED_TRACE(std::string(row.slug) + " " + row.language + " at " + row.window.name() + ": "
                     + row.text);
        const QStringList faults =
            entryFaultsAt(row.slug, row.language, row.window, QString::fromUtf8(row.text));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The same rules in the languages whose words run longest or carry marks above capitals (an «É»
// under the subject line): each row one text of one entry in one language at one window.
TEST(ChemistryEntriesReadWhole, LongerWordsReadWholeInEveryLanguage)
{
    const EntryText rows[] = {
        {"balancing-equations", "fr", kZoomed, "SCIENCES"},
        {"balloons-static", "fr", kZoomed, "SCIENCES"},
        {"concentration", "fr", kZoomed, "Permanganate de potassium"},
        // The temperature under the meter keeps «25 °C» on one line, and its card stands clear
        // of the solute panel below it.
        {"concentration", "en", kSmall, "Water temperature"},
        {"concentration", "en", kZoomed, "Water temperature"},
        {"concentration", "es", kSmall, "Temperatura del agua"},
        {"concentration", "fr", kSmall, "Température de l’eau"},
        {"concentration", "de", kZoomed, "Wassertemperatur"},
        {"concentration", "pl", kSmall, "0,000 mol/dm³"},
        {"concentration", "pl", kZoomed, "0,000 mol/dm³"},
        {"coulombs-law", "sv", kSmall, "Laddning 2"},
        {"coulombs-law", "sv", kZoomed, "Laddning 2"},
        {"formula-builder", "es", kZoomed, "hidrogenocarbonato"},
        {"formula-builder", "fr", kZoomed, "hydrogénocarbonate"},
        {"gas-properties", "pl", kSmall, "Objętość"},
        {"gas-properties", "pl", kZoomed, "Objętość"},
        {"gas-test", "fr", kZoomed, "Un gaz incolore"},
        {"matter-states", "fr", kSmall, "État de la matière"},
        {"matter-states", "fr", kZoomed, "État de la matière"},
        {"molecules-light", "uz", kSmall, "Ko‘rinadigan yorug‘lik"},
        {"organic-nomenclature", "sv", kZoomed, "KLASSENS ALLMÄNNA FORMEL"},
        {"organic-names", "sv", kZoomed, "KLASSENS ALLMÄNNA FORMEL"},
        {"period-group", "pl", kZoomed, "1 e⁻ na powłoce"},
        {"ph-scale", "fr", kZoomed, "SCIENCES"},
        {"states-of-matter", "fr", kZoomed, "SCIENCES"},
        {"virtual-lab", "es", kSmall, "298,2"},
        {"virtual-lab", "sv", kSmall, "298,2"},
    };
    for (const EntryText& row : rows) {
        SCOPED_TRACE(std::string(row.slug) + " " + row.language + " at " + row.window.name() + ": "
                     + row.text);
        const QStringList faults =
            entryFaultsAt(row.slug, row.language, row.window, QString::fromUtf8(row.text));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Texts a learner reaches only by going on from the entry's start (a tab, a group built), which the
// entry sweep does not see: each row takes those steps by taps and reads what the window shows.
TEST(ChemistryEntriesReadWhole, WhatTheFirstStepsShowReadsWholeAtTheSmallWindow)
{
    struct Steps {
        const char* slug;
        const char* language;
        std::vector<const char*> taps;
        const char* fault;  // a part of the fault's line: the text quoted or the area named
    };
    const Steps rows[] = {
        // The noble gas's shell sentence under the glow tube: no smaller than 9 px.
        {"group-8a-lab", "mn", {"gl-tab-glow"}, "«Гадаад бүрхүүл"},
        {"group-8a-lab", "ru", {"gl-tab-glow"}, "«Внешняя оболочка"},
        // The builder's substituent rows run past their card: its bar shows it.
        {"organic-names",
         "mn",
         {"on-mode-build", "on-group-hydroxyl", "on-sub0-methyl"},
         "on-build-controls"},
    };
    for (const Steps& row : rows) {
        SCOPED_TRACE(std::string(row.slug) + " " + row.language + ": " + row.fault);
        const QStringList faults =
            entryFaultsAt(row.slug, row.language, kSmall, {}, [&row](EntryScreen& x) {
                for (const char* key : row.taps) {
                    x.tap(QString::fromLatin1(key));
                    x.frames(200);
                }
            });
        EXPECT_EQ(faults.filter(QString::fromUtf8(row.fault)), QStringList())
            << faults.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// Every scroll bar the window shows lies beside the rows of its list, not over their edge; the
// count of bars shown.
int expectBarsBesideTheirRows(EntryScreen& x)
{
    int bars = 0;
    for (QGraphicsItem* item : x.scene.items()) {
        auto* list = qobject_cast<platform::ui::ScrollView*>(item->toGraphicsObject());
        if (!list || !list->isVisible() || !list->content() || !list->scrollBar()
            || list->scrollBar()->opacity() < 1)
            continue;
        ++bars;
        const QRectF bar = list->scrollBar()->sceneBoundingRect();
        const QRectF rows = list->content()->sceneBoundingRect();
        if (list->orientation() == Qt::Vertical)
            EXPECT_LE(rows.right(), bar.left() + 0.5) << list->objectName().toStdString();
        else
            EXPECT_LE(rows.bottom(), bar.top() + 0.5) << list->objectName().toStdString();
    }
    return bars;
}

}  // namespace

// A list that scrolls keeps its bar beside its rows: in the entries whose rows reach their right
// edge (a chip, a value, a framed choice) and whose lists ask for the bar's lane, no shown scroll
// bar lies over what the list holds.
TEST(ChemistryEntriesReadWhole, NoScrollBarLiesOverTheRowsOfItsList)
{
    const char* slugs[] = {"oxidation-number", "formula-builder", "acid-rain-cycle",
                           "atomic-interactions"};
    for (const char* slug : slugs) {
        int bars = 0;  // over both windows: each list is long enough to scroll in one of them
        for (const SmallWindow& window : kSmallWindows) {
            SCOPED_TRACE(std::string(slug) + " at " + window.name());
            ShippedLanguage shown("en");
            EntryScreen x;
            ASSERT_TRUE(registerSimulatorKits().isEmpty());
            x.openRecord(shippedChemistrySimulator(slug), QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.frames(200);
            bars += expectBarsBesideTheirRows(x);
        }
        EXPECT_GT(bars, 0) << slug;
    }
}

// The list of atom pairs at its longest (the pair of one's own chosen: its strength and slider
// under the names), scrolled to its end: its bar keeps beside the rows, and the rows' names read
// whole, in every language at both windows.
TEST(ChemistryEntriesReadWhole, TheAtomPairsReadWholeBesideTheirScrollBar)
{
    for (const char* language : kShippedLanguageCodes)
        for (const SmallWindow& window : kSmallWindows) {
            SCOPED_TRACE(std::string(language) + " at " + window.name());
            int bars = 0;
            const QStringList faults =
                entryFaultsAt("atomic-interactions", language, window, {}, [&bars](EntryScreen& x) {
                    auto* list = x.find<platform::ui::ScrollView>(QStringLiteral("ai-list"));
                    ASSERT_TRUE(list);
                    list->setOffset(list->maxOffset());
                    x.frames(200);
                    x.tap(QStringLiteral("ai-pair-%1").arg(ai::kCustomPair));
                    x.frames(200);
                    ASSERT_TRUE(x.find<QGraphicsWidget>(QStringLiteral("ai-strength-slider")));
                    list->setOffset(list->maxOffset());
                    x.frames(200);
                    bars = expectBarsBesideTheirRows(x);
                });
            EXPECT_GT(bars, 0);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
}

// The titration lab's two tabs keep their words whole at the small window in the languages
// whose word for the reaction tab runs longest («REAKTIONEN»).
TEST(ChemistryEntriesReadWhole, TheTitrationTabsKeepTheirWordsWhole)
{
    for (const char* language : {"de", "fr", "pl", "sv", "ru", "en"}) {
        for (const SmallWindow& window : kSmallWindows) {
            SCOPED_TRACE(std::string(language) + " at " + window.name());
            ShippedLanguage shown(language);
            EntryScreen x;
            ASSERT_TRUE(registerSimulatorKits().isEmpty());
            x.openRecord(shippedChemistrySimulator("titration-lab"),
                         QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.frames(200);
            for (const char* key : {"tl-tab-0", "tl-tab-1"}) {
                QGraphicsItem* tab = platform::ui::findByKey(x.screen, QString::fromLatin1(key));
                ASSERT_TRUE(tab) << key;
                int texts = 0;
                for (QGraphicsItem* child : tab->childItems()) {
                    std::vector<QGraphicsItem*> walk{child};
                    while (!walk.empty()) {
                        QGraphicsItem* item = walk.back();
                        walk.pop_back();
                        for (QGraphicsItem* c : item->childItems())
                            walk.push_back(c);
                        if (auto* p = dynamic_cast<platform::ui::Paragraph*>(item)) {
                            ++texts;
                            EXPECT_FALSE(p->paragraphExceeded())
                                << key << ": " << p->paragraphText().toStdString();
                        }
                    }
                }
                EXPECT_GT(texts, 0) << key;
            }
        }
    }
}
