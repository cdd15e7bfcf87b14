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

}  // namespace
}  // namespace zirvel
