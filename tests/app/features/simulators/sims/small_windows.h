#pragma once
// The windows where a fitted text most often loses a line to its box, as the app shows them: the
// small window (drawn a little larger, as the app zooms it to its least height) and the large
// window zoomed in twice (Ctrl+= twice). A screen test opens its screen at each and reads the
// lines the boxes hide.
#include "shipped_language.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "sim_screen_host.h"

#include <QCoreApplication>
#include <QSize>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zirvel {

struct SmallWindow {
    QSize size;
    double zoom;

    std::string name() const
    {
        return std::to_string(size.width()) + "x" + std::to_string(size.height()) + (zoom > 1.5 ? " zoomed" : "");
    }
};

inline constexpr SmallWindow kSmallWindows[] = {{{854, 480}, 480 / 450.0}, {{1334, 750}, 2.0}};

// The windows a lab's texts are read on at their tightest: the least window of the compact layout,
// the small one, and the compact one zoomed in twice (Ctrl+=, the scene as small as the least
// window, every text twice as large).
inline constexpr SmallWindow kTightWindows[] = {{{667, 375}, 1.0}, {{854, 480}, 1.0}, {{1334, 750}, 2.0}};

// Opens the lesson's screen at the window, zoomed as the app draws it there.
template <class Host>
void openAtWindow(Host& x, const char* slug, const SmallWindow& window)
{
    x.openSlug(slug, QSizeF(window.size) / window.zoom);
    x.zoom(x.screen, window.size, window.zoom);
}

// The layout check's reports of texts whose box shows fewer lines than they have.
template <class Host>
QStringList hiddenLines(Host& x)
{
    return x.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
}

// Each lesson in every shipped language at both windows, as it opens (after `prepare`: a mode
// picked, a run begun): no box hides a line of its text.
template <class Host>
void expectEveryLineShown(std::initializer_list<const char*> slugs, const std::function<void(Host&)>& prepare = {})
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const SmallWindow& window : kSmallWindows)
            for (const char* slug : slugs) {
                SCOPED_TRACE(std::string(code) + " " + slug + " at " + window.name());
                Host x;
                openAtWindow(x, slug, window);
                if (prepare)
                    prepare(x);
                x.frames(100);
                const QStringList hidden = hiddenLines(x);
                EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
            }
    }
}

// Every lesson of `kind` in the catalogue, opened from its record as the app opens it, in each of
// `languages` at both small windows: the faults the entry sweep's rules find there (texts under
// 9 px, words broken where they have no place to break, texts partly covered, scroll areas with
// no sign), after `prepare` when given, each line led by the lesson's slug.
template <class Screen>
QStringList entryFaultsOfKind(const char* kind, std::initializer_list<const char*> languages = {"en", "ru", "ky"},
                              const std::function<void(SimScreenOf<Screen>&)>& prepare = {}, bool scroll = true)
{
    test_support::TestEnv env;
    EXPECT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators(kind);
    EXPECT_FALSE(records.empty()) << kind;
    QStringList out;
    for (const char* code : languages) {
        ShippedLanguage language(code);
        for (const SmallWindow& window : kSmallWindows)
            for (const Simulator& record : records) {
                SimScreenOf<Screen> x;
                x.openRecord(record, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (prepare)
                    prepare(x);
                x.frames(100);
                for (const QString& fault : x.entryFaults(scroll))
                    out << record.slug + QStringLiteral(" ") + fault;
            }
    }
    return out;
}

}  // namespace zirvel
