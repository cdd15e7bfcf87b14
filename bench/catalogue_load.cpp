// Cold start of the catalogue: every file of a subject read from disk, decoded and turned into
// records, with a fresh cache each time. Once for the shipped sample, once for a generated
// catalogue fifty times larger (goal: under 150 ms, so a first screen is not held up).
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/daily_challenge.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/catalogue/static_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using namespace zirvel;
namespace json = boost::json;

namespace {

const QStringList kFiles{"groups.json",      "topics.json",           "activities.json",
                         "simulators.json",  "activity_content.json", "badges.json",
                         "stickers.json",    "daily_challenges.json", "diagrams.json",
                         "intro_videos.json"};

// The checkout's assets folder: found upwards from the program (build/<type>/bench/).
QString sampleDir()
{
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("assets/data/groups.json"))))
            return dir.filePath(QStringLiteral("assets"));
    } while (dir.cdUp());
    throw std::runtime_error("no assets/data folder above the program");
}

QCoro::Task<QString> readFrom(QString root, QString path)
{
    QFile file(root + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing " + path.toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    co_return text;
}

QCoro::Task<std::size_t> loadAll(StaticData* data)
{
    const Subject chem = kSubjects[0];
    const std::vector<Subject> only{chem};
    const CatalogueSource source{data, only, std::nullopt};
    const auto groups = co_await GroupRepository(source).listFor(chem);
    const auto topics = co_await TopicRepository(source).listFor(chem);
    const auto activities = co_await ActivityRepository(source).listFor(chem);
    const auto simulators = co_await SimulatorRepository(source).listFor(chem);
    const auto badges = co_await RewardsRepository(data).listBadges(only);
    const auto stickers = co_await RewardsRepository(data).listStickers(only);
    const JsonMap contents =
        co_await data->subjectMap(chem, QStringLiteral("activity_content.json"));
    const JsonMap diagrams = co_await data->subjectMap(chem, QStringLiteral("diagrams.json"));
    const JsonMap videos = co_await data->subjectMap(chem, QStringLiteral("intro_videos.json"));
    const auto daily = co_await DailyRepository(data).today(chem);
    const std::size_t count = groups.size() + topics.size() + activities.size() + simulators.size()
                              + badges.size() + stickers.size() + contents.size() + diagrams.size()
                              + videos.size() + (daily ? 1 : 0);
    co_return count;
}

std::size_t runOnce(const QString& root)
{
    StaticData data(StaticData::Options{
        [root](QString path) { return readFrom(root, std::move(path)); },
        [] { return QStringLiteral("mn"); },
        nullptr,
    });
    auto task = loadAll(&data);
    std::optional<std::size_t> result;
    std::exception_ptr error;
    bool done = false;
    task.then(
        [&](std::size_t n) {
            result = n;
            done = true;
        },
        [&](const std::exception& e) {
            error = std::make_exception_ptr(std::runtime_error(e.what()));
            done = true;
        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (error)
        std::rethrow_exception(error);
    return *result;
}

// Every row and content entry repeated `times` times under new ids.
QString scaledCatalogue(QTemporaryDir& dir, int times)
{
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/assets/data"));
    for (const QString& name : kFiles) {
        QFile in(sampleDir() + QStringLiteral("/data/") + name);
        in.open(QIODevice::ReadOnly);
        const json::value value = json::parse(in.readAll().toStdString());
        json::value out;
        auto suffix = [](const json::string& s, int copy) {
            return json::string(std::string(s) + "-" + std::to_string(copy));
        };
        if (value.is_array()) {
            json::array rows;
            for (int copy = 0; copy < times; ++copy) {
                for (const json::value& row : value.as_array()) {
                    json::object o = row.as_object();
                    o["_id"] = suffix(o["_id"].as_string(), copy);
                    rows.push_back(std::move(o));
                }
            }
            out = std::move(rows);
        } else {
            json::object entries;
            for (int copy = 0; copy < times; ++copy) {
                for (const auto& entry : value.as_object())
                    entries[suffix(json::string(entry.key()), copy)] = entry.value();
            }
            out = std::move(entries);
        }
        QFile file(root + QStringLiteral("/assets/data/") + name);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(json::serialize(out)));
    }
    return root;
}

void BM_SampleCatalogue(benchmark::State& state)
{
    const QString root = QFileInfo(sampleDir()).absolutePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(runOnce(root));
}
BENCHMARK(BM_SampleCatalogue)->Unit(benchmark::kMillisecond);

void BM_FiftyTimesCatalogue(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = scaledCatalogue(dir, 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(runOnce(root));
}
BENCHMARK(BM_FiftyTimesCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
