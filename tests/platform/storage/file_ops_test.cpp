#include "platform/storage/app_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::storage;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(FileOps, RenameReplacesAndFailureKeepsTheSource)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    put(a, "new");
    put(b, "old");
    renameReplacing(a, b); // QFile::rename would refuse: b exists
    EXPECT_FALSE(fileExists(a));
    EXPECT_EQ(readAll(b), "new");

    // A target that cannot be replaced (a folder with content): an error after the retries.
    const QString blocked = dir.filePath("blocked");
    makePath(blocked + "/inner");
    put(a, "again");
    EXPECT_THROW(renameReplacing(a, blocked), StorageError);
    EXPECT_EQ(readAll(a), "again");
    EXPECT_THROW(renameReplacing(dir.filePath("missing"), b), StorageError);
}

TEST(FileOps, CopyExistsSizeAndFoldersWithParents)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath("x/y/z");
    makePath(deep);
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_FALSE(fileExists(deep)); // a folder is not a file
    EXPECT_EQ(fileSize(deep), std::nullopt);

    const QString src = dir.filePath("src.bin"), dst = deep + "/dst.bin";
    put(src, QByteArray(1234, 'q'));
    put(dst, "stale");
    copyReplacing(src, dst);
    EXPECT_EQ(fileSize(dst), 1234);
    EXPECT_EQ(readAll(dst), readAll(src));
    EXPECT_FALSE(QFile::exists(dst + ".copy"));

    AppFiles files(dir.path());
    files.makePath("packs/a");
    files.copy("src.bin", "packs/a/one.bin");
    files.rename("packs/a/one.bin", "packs/a/two.bin");
    EXPECT_EQ(files.size("packs/a/two.bin"), 1234);
    EXPECT_FALSE(files.exists("packs/a/one.bin"));
    EXPECT_THROW(files.rename("src.bin", "../escape"), StorageError);
}

TEST(FileOps, StreamingToAPartFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("downloads/setup.exe");
    {
        PartFileWriter writer(target);
        EXPECT_EQ(writer.partPath(), target + ".part");
        writer.write("abc");
        writer.write("def");
        EXPECT_TRUE(fileExists(target + ".part"));
        EXPECT_FALSE(fileExists(target));
        writer.finish();
        EXPECT_EQ(writer.written(), 6);
    }
    EXPECT_EQ(readAll(target), "abcdef");
    EXPECT_FALSE(fileExists(target + ".part"));

    // A stale part file from an earlier run is discarded, not appended to.
    put(target + ".part", "leftover");
    {
        PartFileWriter writer(target);
        writer.write("xy");
        writer.finish();
    }
    EXPECT_EQ(readAll(target), "xy");

    // A download that stops half-way leaves the old target and no part file behind.
    {
        PartFileWriter writer(target);
        writer.write("partial");
    }
    EXPECT_EQ(readAll(target), "xy");
    EXPECT_FALSE(fileExists(target + ".part"));
}
