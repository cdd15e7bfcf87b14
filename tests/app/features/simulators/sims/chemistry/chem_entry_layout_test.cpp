// Chemistry entries the entry sweep once found hard to read, each opened where it was found (its
// language and window) and read by the sweep's rules.
#include "../entry_layout.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct EntryCase {
    const char* id;
    const char* language;
    const EntryWindow* window;
};

// The faults of `rule` that the entries of `cases` show, each entry traced.
void expectNone(const char* rule, std::initializer_list<EntryCase> cases)
{
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.language + " " + c.window->name);
        const QStringList faults =
            entryLayoutFaults(QString::fromLatin1(c.id), c.language, *c.window)
                .filter(QString::fromLatin1(rule));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

const EntryWindow* const small = &kSmallEntryWindow;
const EntryWindow* const zoomed = &kZoomedEntryWindow;

// A list, an explanation or a control column longer than its panel keeps its bar in sight, so a
// learner who has not scrolled it yet knows there is more.
TEST(ChemEntryLayoutTest, APanelThatScrollsShowsItsBar)
{
    expectNone("no sign that it scrolls",
               {{"sim-balance-practice", "en", small},
                {"sim-redox-balance", "ru", zoomed},
                {"sim-build-a-molecule", "en", small},
                {"sim-chromatography", "ru", zoomed},
                {"sim-concentration", "en", small},
                {"sim-electron-config", "ru", small},
                {"sim-flame-test", "en", zoomed},
                {"sim-gases-intro", "en", zoomed},
                {"sim-molecule-models", "ru", zoomed},
                {"sim-reaction-lab", "ky", zoomed},
                {"sim-reaction-rate", "en", zoomed},
                {"sim-states-of-matter", "en", zoomed}});
}

// Atomic numbers, stage labels, sample names and the opening instruction stay 9 px or more in
// the small window.
TEST(ChemEntryLayoutTest, SmallTextsStayReadableInTheSmallWindow)
{
    expectNone("is drawn too small to read",
               {{"sim-group-1a-lab", "en", small},
                {"sim-group-2a-lab", "ru", small},
                {"sim-group-7a-lab", "ky", small},
                {"sim-group-8a-lab", "en", small},
                {"sim-period-group", "en", small},
                {"sim-acid-rain-cycle", "ky", small},
                {"sim-ion-test", "ru", small},
                {"sim-chromatography", "ru", small}});
}

// A chip's word stays inside it zoomed in: a long one (Russian «Электроотрицательность») and a
// pump's «Light» after a wider pump, half a pixel off the grid.
TEST(ChemEntryLayoutTest, AChipsWordStaysInsideIt)
{
    expectNone("reaches past its parent",
               {{"sim-periodic-trends", "ru", zoomed}, {"sim-gases-intro", "en", zoomed}});
}

// A name of two words («hydrogen carbonate») takes a second line in a narrow column, and the
// diffusion lab's evenness keeps its room beside a wider start button, both read whole.
TEST(ChemEntryLayoutTest, NoLabelIsCutShort)
{
    expectNone("ends in an ellipsis",
               {{"sim-formula-builder", "en", zoomed},
                {"sim-diffusion-lab", "ru", zoomed},
                {"sim-diffusion-lab-rate", "ru", zoomed}});
}

// A one-word name (a tool, a product, the start button's action) shrinks to fit its box, or its
// box widens, rather than splitting inside the word.
TEST(ChemEntryLayoutTest, ANameIsNeverSplitInsideAWord)
{
    expectNone("breaks a word across two lines",
               {{"sim-acid-base", "ru", small},
                {"sim-acid-base", "en", zoomed},
                {"sim-industrial-huher", "ru", zoomed},
                {"sim-industrial-lime", "en", zoomed},
                {"sim-diffusion-lab", "ky", zoomed},
                {"sim-diffusion-lab-rate", "ky", zoomed}});
}

}  // namespace
}  // namespace zirvel
