// A number inside a simulator's sentence reads as the language writes decimals, the way the
// screen's own readouts write them: a comma in Mongolian and Russian, a point in English, and the
// point the chemistry labs have always written in Mongolian.
#include "app/features/simulators/sims/acid_rain_cycle/view/acid_rain_screen.h"
#include "app/features/simulators/sims/density/view/density_painter.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"
#include "app/features/simulators/sims/fermentation/model/fm_text.h"
#include "app/features/simulators/sims/gas_collect/model/gas_collect.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panels.h"
#include "app/features/simulators/sims/shipped_language.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <array>
#include <functional>

using namespace zirvel;

namespace {

struct Sentence {
    const char* what;
    std::function<QString()> shown;
    std::array<const char*, 3> number;  // as read in mn, ru, en
};
constexpr std::array<const char*, 3> kLanguages{"mn", "ru", "en"};

QString timelineCard()
{
    EeController ee([](LabSound) {});
    ee.setMode(EeMode::time);
    ee.timeCenter(QStringLiteral("cell"));
    return ee.hint();
}

// The first text at or under `item` as the screen draws it: translated.
QString shownTextIn(const QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* text = dynamic_cast<const FitText*>(item))
        return text->shownText();
    for (const QGraphicsItem* child : item->childItems())
        if (QString found = shownTextIn(child); !found.isEmpty())
            return found;
    return {};
}

QString cleanRainBanner()
{
    SimScreenHost host;
    auto* screen = new eco::AcidRainCycleSimulator(Simulator{});
    host.show(screen, {1280, 720});
    host.time.advanceMs(50);
    return shownTextIn(host.find(QStringLiteral("arc-banner")));
}

// The density scale's word under water's mark, as painted.
QString waterMark()
{
    platform::ui::RecordingDevice device(QSize(200, 32));
    {
        QPainter p(&device);
        dn::DensityScalePainter(0.5).paint(p, QSizeF(200, 32));
    }
    for (const platform::ui::PaintRecord* r : device.ofKind(platform::ui::PaintRecord::Kind::Text))
        if (r->text.contains(u'='))
            return r->text;
    return {};
}

}  // namespace

TEST(NumbersInSentences, ReadWithTheLanguagesSeparator)
{
    const Sentence sentences[] = {
        {"timeline card of the first cells", timelineCard, {"3,5", "3,5", "3.5"}},
        {"banner of the clean rain", cleanRainBanner, {"pH 5,6", "pH 5,6", "pH 5.6"}},
        {"water's mark on the density scale", waterMark, {"=1,0", "=1,0", "=1.0"}},
        {"yogurt task's finding",
         [] { return fm::fmTaskSuccess(fm::FmTask::yogurt); },
         {"4,6", "4,6", "4.6"}},
        {"temperature task's finding",
         [] { return fm::fmTaskSuccess(fm::FmTask::temperature); },
         {"3,5", "3,5", "3.5"}},
        {"after-meal glucose limit",
         [] { return homeostasis::hsGlucoseLegend(homeostasis::HsBody::healthy).front().text; },
         {"7,8", "7,8", "7.8"}},
        {"why carbon dioxide collects mouth up",
         [] { return gc::gasReason(gc::collectGases()[2]); },
         {"28.8", "28,8", "28.8"}},
    };
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        ShippedLanguage language(kLanguages[l]);
        for (const Sentence& s : sentences) {
            const QString text = s.shown();
            EXPECT_TRUE(text.contains(QString::fromUtf8(s.number[l])))
                << kLanguages[l] << ", " << s.what << ": " << text.toStdString();
        }
    }
}
