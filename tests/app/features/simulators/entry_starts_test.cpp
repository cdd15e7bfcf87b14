// Lessons that share a simulator but promise their own start open in it: the shipped catalogue's
// slugs, read as each lab reads them, give the mode, task or focus the lesson's title names.
#include "app/features/simulators/sims/exercise/model/ex_tasks.h"
#include "app/features/simulators/sims/field_sampling/model/fs_controller.h"
#include "app/features/simulators/sims/food_plate/model/fp_model.h"
#include "app/features/simulators/sims/food_tests/model/ft_lab.h"
#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_tasks.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"
#include "app/features/simulators/sims/neuron/model/ne_lab.h"
#include "zirvel_source_dir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::fieldsampling;
using namespace zirvel::grazing;
using namespace zirvel::heartcirc;
using namespace zirvel::exercise;
using namespace zirvel::neuron;
using namespace zirvel::membrane_transport;

namespace {

// Slug → kind of every shipped biology lesson.
std::map<QString, QString> shippedKinds()
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/simulators.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> out;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array())
        out[value[QLatin1String("slug")].toString()] = value[QLatin1String("kind")].toString();
    return out;
}

struct Start {
    const char* slug;
    const char* kind;
    // The start the lab reads from the slug, as a name the table compares.
    std::function<int(const QString&)> read;
    int expected;
};

int fs(const QString& s) { return int(fsModeForSlug(s)); }
int gr(const QString& s) { return int(grModeForSlug(s)); }
int hc(const QString& s) { return int(hcModeForSlug(s)); }
int fp(const QString& s) { return int(fpModeForSlug(s)); }
int ex(const QString& s) { return int(exModeForSlug(s)); }
int ft(const QString& s) { return int(ftFocusForSlug(s)); }
int ne(const QString& s) { return neStartForSlug(s) ? int(*neStartForSlug(s)) : -1; }
int mtTask(const QString& s) { return mtStartForSlug(s).task ? int(*mtStartForSlug(s).task) : -1; }

}  // namespace

TEST(EntryStarts, EveryLessonWithAStartOfItsOwnOpensInIt)
{
    const Start starts[] = {
        {"bio-talbain-sudalgaa", "bio_field_sampling", fs, int(FsMode::quadrat)},
        {"bio-nuuriin-ereg-Transekt", "bio_field_sampling", fs, int(FsMode::transect)},
        {"bio-tsoh-temdeglel", "bio_field_sampling", fs, int(FsMode::recapture)},
        {"bio-tsoh-dahin-barih", "bio_field_sampling", fs, int(FsMode::recapture)},
        {"bio-linkoln-index", "bio_field_sampling", fs, int(FsMode::recapture)},
        {"bio-belcheer", "bio_grazing", gr, int(GrMode::oneYear)},
        {"bio-belcheer-daats", "bio_grazing", gr, int(GrMode::years)},
        {"bio-belcheer-20-jil", "bio_grazing", gr, int(GrMode::years)},
        {"bio-belcheer-selgee", "bio_grazing", gr, int(GrMode::rotation)},
        {"bio-belcheer-amraa", "bio_grazing", gr, int(GrMode::rotation)},
        {"bio-sim-zurh-ergelt", "bio_heart_circulation", hc, int(HcMode::loop)},
        {"bio-zurh-ajil-sim", "bio_heart_circulation", hc, int(HcMode::heart)},
        {"bio-sudasny-tsohilt", "bio_heart_circulation", hc, int(HcMode::pulse)},
        {"bio-pulse-guiltiin-daraa", "bio_heart_circulation", hc, int(HcMode::pulse)},
        {"bio-tsusny-sudas", "bio_heart_circulation", hc, int(HcMode::loop)},
        {"bio-huns-tavtsan", "bio_food_plate", fp, int(FpMode::plate)},
        {"bio-huns-tavtsan-vitamin-dutval", "bio_food_plate", fp, int(FpMode::missing)},
        {"bio-shim-bodis-dutuu", "bio_food_plate", fp, int(FpMode::missing)},
        {"bio-ERDES-bodis", "bio_food_plate", fp, int(FpMode::missing)},
        {"bio-dasgal", "bio_exercise", ex, int(ExMode::exercise)},
        {"bio-dasgal-bulchin", "bio_exercise", ex, int(ExMode::muscle)},
        {"bio-dasgal-tsohilt", "bio_exercise", ex, int(ExMode::pulse)},
        {"bio-hoolny-shinjilgee", "bio_food_tests", ft, int(FtFocus::full)},
        {"bio-hoolny-shinjilgee-tsardool", "bio_food_tests", ft, int(FtFocus::starch)},
        {"bio-hoolny-shinjilgee-ur", "bio_food_tests", ft, int(FtFocus::seeds)},
        {"bio-hoolny-shinjilgee-vitamin", "bio_food_tests", ft, int(FtFocus::vitaminC)},
        {"bio-uildliin-potentsial-shahuurga", "bio_neuron", ne, int(NeTask::pump)},
        {"bio-membran-zoovorlolt", "bio_membrane_transport", mtTask, -1},
    };
    const auto kinds = shippedKinds();
    for (const Start& s : starts) {
        SCOPED_TRACE(s.slug);
        const QString slug = QString::fromLatin1(s.slug);
        ASSERT_TRUE(kinds.count(slug)) << "not in the catalogue";
        EXPECT_EQ(kinds.at(slug), QString::fromLatin1(s.kind));
        EXPECT_EQ(s.read(slug), s.expected);
    }
}
