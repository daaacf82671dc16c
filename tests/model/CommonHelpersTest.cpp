/*
 * Checks the path, mode and library search helpers in Common, plus a logger that drops its
 * messages. Path joining is table-driven: one list of cases goes through two functions that must
 * give the same answer. The library search runs against a real temporary directory tree, which
 * touch() fills with empty files and QTemporaryDir removes when the test ends.
 */
#include "model/CommonHelpers.h"
#include "model/NullLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ostream>

namespace {

using testing::UnorderedElementsAre;

struct JoinCase
{
    const char *base;
    const char *segment;
    const char *expected;
};

// GoogleTest prints a failing case through this operator; without it the parameter would show up
// as raw bytes.
std::ostream &operator<<(std::ostream &os, const JoinCase &c)
{
    return os << '"' << c.base << "\" + \"" << c.segment << '"';
}

class JoinPathTest : public testing::TestWithParam<JoinCase>
{
};

TEST_P(JoinPathTest, JoinsAsDocumented)
{
    const JoinCase c = GetParam();
    EXPECT_EQ(Common::joinPath(QString::fromUtf8(c.base), QString::fromUtf8(c.segment)),
              QString::fromUtf8(c.expected));
    EXPECT_EQ(Common::joinPathSegments(QString::fromUtf8(c.base), QString::fromUtf8(c.segment)),
              QString::fromUtf8(c.expected));
}

// The segment's own leading slash is not merged with the separator, hence "/a//b". An empty base
// still contributes a slash of its own, so "" with "b" gives "//b". With an empty segment the
// separator would end the path and is dropped, so "a" gives "/a".
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinPathTest,
    testing::Values(JoinCase{"/channel/", "5", "/channel/5"}, JoinCase{"channel", "5", "/channel/5"},
                    JoinCase{"/a", "/b", "/a//b"}, JoinCase{"", "b", "//b"}, JoinCase{"/a/", "b/", "/a/b"},
                    JoinCase{"/a", "b/", "/a/b"}, JoinCase{"a", "", "/a"}, JoinCase{"fx", "0", "/fx/0"},
                    JoinCase{"/channel/5/dynamics", "band/3", "/channel/5/dynamics/band/3"}));

TEST(NormalisePathTest, AddsLeadingAndDropsTrailingSlash)
{
    // A lone slash counts as trailing and is dropped. QString treats null and empty as equal, so
    // either result passes.
    EXPECT_EQ(Common::normalisePath(QStringLiteral("/")), QString());
    EXPECT_EQ(Common::normalisePath(QStringLiteral("graphiceq")), QStringLiteral("/graphiceq"));
    EXPECT_EQ(Common::normalisePath(QStringLiteral("/channel")), QStringLiteral("/channel"));
    EXPECT_EQ(Common::normalisePath(QStringLiteral("/io/wrexa/1/")), QStringLiteral("/io/wrexa/1"));
}

TEST(SelectByModeTest, MapsModesZeroAndOneAndKeepsTheRest)
{
    EXPECT_EQ(Common::selectByMode(2, 1), 1);
    EXPECT_EQ(Common::selectByMode(0, 1), 0);
    // The second argument matters only for modes other than 0 and 1: here 0 is ignored, while (-1,
    // 7) below falls back to 7.
    EXPECT_EQ(Common::selectByMode(1, 0), 1);
    EXPECT_EQ(Common::selectByMode(-1, 7), 7);
}

TEST(LibraryFileNameTest, AppendsThePlatformSuffix)
{
#if defined(Q_OS_WIN)
    EXPECT_EQ(Common::libraryFileName(QStringLiteral("core_*")), QStringLiteral("core_*.dll"));
#elif defined(Q_OS_LINUX)
    EXPECT_EQ(Common::libraryFileName(QStringLiteral("core_*")), QStringLiteral("core_*.so"));
#endif
}

// Creates an empty file, or truncates an existing one; the parent directory must exist. A failed
// assertion leaves only this helper, so the calling test carries on with the failure recorded.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FindLibraryFilesTest, ReturnsMatchingFilesOneLevelDown)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    QDir dir(top.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("alpha/deeper")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("beta")));
    // With an empty name only the platform suffix is left, so the names below match the pattern on
    // each platform.
    const QString suffix = Common::libraryFileName(QString());
    touch(dir.filePath(QStringLiteral("core_top") + suffix));               // directly in the directory
    touch(dir.filePath(QStringLiteral("alpha/core_one") + suffix));         // found
    touch(dir.filePath(QStringLiteral("alpha/ui_one") + suffix));           // other prefix
    touch(dir.filePath(QStringLiteral("alpha/deeper/core_deep") + suffix)); // two levels down
    touch(dir.filePath(QStringLiteral("beta/core_two") + suffix));          // found
    ASSERT_TRUE(dir.mkpath(QStringLiteral("beta/core_dir") + suffix));      // a directory, not a file

    const QStringList found =
        Common::findLibraryFiles(top.path(), Common::libraryFileName(QStringLiteral("core_*")));

    // Compared without order, because the sequence in which subdirectories are listed is not part
    // of the contract.
    EXPECT_THAT(found,
                UnorderedElementsAre(
                    QFileInfo(dir.filePath(QStringLiteral("alpha/core_one") + suffix)).absoluteFilePath(),
                    QFileInfo(dir.filePath(QStringLiteral("beta/core_two") + suffix)).absoluteFilePath()));
    for (const QString &path : found)
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
}

TEST(FindLibraryFilesTest, IgnoresFilesInTheDirectoryItselfAndMissingDirectories)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    touch(QDir(top.path()).filePath(Common::libraryFileName(QStringLiteral("core_a"))));
    EXPECT_TRUE(
        Common::findLibraryFiles(top.path(), Common::libraryFileName(QStringLiteral("core_*"))).isEmpty());
    // A missing directory and an empty path both give an empty list, even with a pattern that
    // matches everything.
    EXPECT_TRUE(
        Common::findLibraryFiles(top.path() + QStringLiteral("/missing"), QStringLiteral("*")).isEmpty());
    EXPECT_TRUE(Common::findLibraryFiles(QString(), QStringLiteral("*")).isEmpty());
}

TEST(NullLoggerTest, IsDisabledAndIgnoresMessages)
{
    Common::NullLogger logger;
    EXPECT_FALSE(logger.isEnabled());
    logger.info(QStringLiteral("a"));
    logger.warning(QStringLiteral("b"));
    logger.error(QStringLiteral("c"));
}

} // namespace
