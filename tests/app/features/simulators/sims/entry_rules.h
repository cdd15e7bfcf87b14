#pragma once
// A chemistry entry's screen read as the entry sweep reads it: opened from its catalogue record
// in a shipped language at one of the small windows, and held to the rules the sweep holds it to
// (text under 9 px, a word broken inside a word, a text partly covered, lines a box hides, a
// scroll area with no sign that it scrolls). A screen test uses it to show one fault.
#include "app/features/simulators/sims/sim_kits.h"
#include "shipped_language.h"
#include "sim_screen_host.h"
#include "small_windows.h"

#include "zirvel_source_dir.h"
#include <QFile>
#include <boost/json/parse.hpp>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zirvel {

// The chemistry catalogue's record with this slug, read as the catalogue reads it: from the
// current language's own catalogue where it ships one (its titles as that language writes them).
inline Simulator shippedChemistrySimulator(const char* slug)
{
    const QString language = L10n::current().languageCode();
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1/simulators.json").arg(language));
    if (language == QLatin1String("mn") || !file.exists())
        file.setFileName(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/simulators.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const boost::json::value list =
        boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())));
    for (const boost::json::value& row : list.as_array()) {
        Simulator sim = Simulator::fromJson(row.as_object(), QStringLiteral("chem"));
        if (sim.slug == QLatin1String(slug))
            return sim;
    }
    ADD_FAILURE() << "no entry " << slug;
    return {};
}

using EntryScreen = SimScreenOf<QGraphicsWidget>;

// The faults the layout check finds, under the entry sweep's rules, in what the window shows now;
// with `scroll`, also at the ends of every scroll area and of areas with no sign that they scroll.
inline QStringList entryRuleFaults(EntryScreen& x, bool scroll = true)
{
    const QSize window = x.view.viewport()->size();
    const double factor = x.view.transform().m22();
    ::test_support::LayoutView host{
        &x.view,
        [window, factor] {
            return QStringLiteral("%1 · %2×%3 ×%4")
                .arg(L10n::current().languageCode())
                .arg(window.width())
                .arg(window.height())
                .arg(factor, 0, 'f', 2);
        },
        [&x](int ms) { x.frames(ms); },
        true};
    host.scrollCue = scroll;
    QStringList faults = ::test_support::textLayoutFaults(host);
    if (scroll)
        faults << ::test_support::scrollLayoutFaults(host);
    faults.removeDuplicates();
    return faults;
}

// The entry with this slug opened in `language` at `window` (after `prepare`: a row picked, a
// tab opened) and read under the entry sweep's rules; only the faults that name `text`, if given.
inline QStringList entryFaultsAt(const char* slug, const char* language, const SmallWindow& window,
                                 const QString& text = {},
                                 const std::function<void(EntryScreen&)>& prepare = {})
{
    ShippedLanguage shown(language);
    EntryScreen x;
    EXPECT_TRUE(registerSimulatorKits().isEmpty());
    const Simulator record = shippedChemistrySimulator(slug);
    x.openRecord(record, QSizeF(window.size) / window.zoom);
    x.zoom(x.screen, window.size, window.zoom);
    x.frames(200);
    if (prepare) {
        prepare(x);
        x.frames(200);
    }
    QStringList faults = entryRuleFaults(x);
    if (!text.isEmpty())
        faults = faults.filter(QStringLiteral("«") + text);
    return faults;
}

}  // namespace zirvel
