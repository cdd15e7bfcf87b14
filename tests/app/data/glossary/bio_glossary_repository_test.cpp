#include "app/data/glossary/bio_glossary_repository.h"

#include "tests/support/run_task.h"

#include <QTimer>
#include <coroutine>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

namespace zirvel::glossary {
namespace {

using zirvel::test::runTask;

// A loader over a table of files, which counts its reads and answers after a turn of the loop.
struct FakeFiles {
    QHash<QString, QString> files;
    QStringList reads;

    BioGlossaryRepository::Loader loader()
    {
        return [this](QString path) -> QCoro::Task<QString> {
            reads << path;
            QTimer t;
            t.start(1);
            co_await t;
            if (!files.contains(path))
                throw std::runtime_error("missing " + path.toStdString());
            co_return files.value(path);
        };
    }
};

const QString kOne = QStringLiteral(
    R"([{"id": "a", "term": "Эс", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]}])");

TEST(BioGlossaryRepository, OneSharedLoadAndOptionalCompanions)
{
    FakeFiles fake;
    fake.files.insert(QStringLiteral("bio/glossary.json"), kOne);
    BioGlossaryRepository repo(fake.loader());
    auto first = repo.load();
    auto second = repo.load();
    const BioGlossaryDataPtr a = runTask(std::move(first));
    const BioGlossaryDataPtr b = runTask(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(fake.reads, (QStringList{"bio/glossary.json", "bio/topics.json", "bio/groups.json"}));
    EXPECT_EQ(a->glossary->terms().size(), 1u);
    EXPECT_TRUE(a->glossary->topics().empty());
    EXPECT_TRUE(a->glossary->warnings().isEmpty());  // no topics file, no topic check
    EXPECT_EQ(&a->index->glossary(), a->glossary.get());
    runTask(repo.load());
    EXPECT_EQ(fake.reads.size(), 3);  // a load that succeeded is kept
}

TEST(BioGlossaryRepository, AFailedLoadIsRetried)
{
    FakeFiles fake;
    fake.files.insert(QStringLiteral("bio/glossary.json"), QStringLiteral("[oops"));
    BioGlossaryRepository repo(fake.loader());
    EXPECT_ANY_THROW(runTask(repo.load()));
    fake.files.insert(QStringLiteral("bio/glossary.json"), kOne);
    const BioGlossaryDataPtr data = runTask(repo.load());
    EXPECT_EQ(data->glossary->terms().size(), 1u);
    EXPECT_EQ(fake.reads.size(), 6);
    fake.files.remove(QStringLiteral("bio/glossary.json"));
    BioGlossaryRepository missing(fake.loader());
    EXPECT_ANY_THROW(runTask(missing.load()));
}

}  // namespace
}  // namespace zirvel::glossary
