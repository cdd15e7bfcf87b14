#pragma once
// One shipped catalogue entry opened as the app opens it, at a small window or zoomed in, and
// read by the layout check with every rule the entry sweep holds the whole catalogue to: texts
// of 9 px and more, no word broken inside itself, no text partly under a later part, no lines a
// box hides, and every scroll area showing that it scrolls.
#include "shipped_language.h"
#include "sim_screen_host.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "zirvel_source_dir.h"
#include <QFile>
#include <QSize>
#include <boost/json/parse.hpp>
#include <optional>

namespace zirvel {

// A window the sweep opens every entry in: its pixels and the app's zoom there.
struct EntryWindow {
    const char* name;
    QSize pixels;
    double zoom;
};
inline const EntryWindow kSmallEntryWindow{"854x480", {854, 480}, 480 / 450.0};
inline const EntryWindow kZoomedEntryWindow{"1334x750 x2", {1334, 750}, 2.0};

// The chemistry catalogue's entry `id`, read as the catalogue reads it.
inline std::optional<Simulator> shippedChemistryEntry(const QString& id)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/simulators.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const boost::json::value list =
        boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())));
    for (const boost::json::value& row : list.as_array()) {
        Simulator sim = Simulator::fromJson(row.as_object(), QStringLiteral("chem"));
        if (sim.id == id)
            return sim;
    }
    return std::nullopt;
}

// The layout faults of entry `id` in `language` at `window` once it has run for a moment,
// read by the screen host's entry check (its scroll areas moved to their ends and back).
inline QStringList entryLayoutFaults(const QString& id, const char* language,
                                     const EntryWindow& window)
{
    ShippedLanguage shown(language);
    const std::optional<Simulator> record = shippedChemistryEntry(id);
    EXPECT_TRUE(record) << id.toStdString();
    if (!record)
        return {};
    registerSimulatorKits();
    SimScreenOf<QGraphicsWidget> x;
    x.openRecord(*record, QSizeF(window.pixels) / window.zoom);
    x.zoom(x.screen, window.pixels, window.zoom);
    x.frames(400);
    return x.entryFaults();
}

}  // namespace zirvel
