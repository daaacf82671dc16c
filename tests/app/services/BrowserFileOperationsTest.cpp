/*
 * Runs the file browser's operations on a real temporary tree with links that lead out of the
 * browsed root, and checks the disk as well as the return values. The operations that change files
 * take the root, the shown folder and an entry name, and report refusal by false or an empty URL.
 * The fixture builds the tree anew for every test, so tests may delete and rename freely. The last
 * test leaves the fixture aside and scans the QML and script sources for calls that bypass these
 * operations.
 */
#include "app/services/BrowserFileOperations.h"

#include "ui/io/settings/DesktopSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives; inside the unnamed namespace it would be missed and failures would print in
// the generic form.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << text.toStdString();
}

namespace {

// A volume beside a folder it must never reach:
//   volume/shows/a.session, volume/shows/taken.session, volume/shows/sub/, volume/My#Shows 100%/,
//   volume/out -> outside, volume/shows/secretlink -> outside/secret, outside/secret
struct BrowserFixture : testing::Test
{
    QTemporaryDir temporary;
    BrowserFileOperations files;

    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // Typed names are matched against the pattern from the desktop settings. Without this step
        // makeFolder and fileUrl refuse every name, and the tests that expect success would fail.
        files.setNamePattern(Orvenna::UI::DesktopSettings(nullptr).fileNameRegExp());
        ASSERT_TRUE(QDir().mkpath(path("volume/shows/sub")));
        // '#' and '%' have a meaning of their own in URLs, so a path that is encoded or decoded
        // once too often or too seldom no longer names this folder.
        ASSERT_TRUE(QDir().mkpath(path("volume/My#Shows 100%")));
        ASSERT_TRUE(QDir().mkpath(path("outside")));
        for (const char *file : {"volume/shows/a.session", "volume/shows/taken.session", "outside/secret"})
            write(file);
        ASSERT_TRUE(QFile::link(path("outside"), path("volume/out")));
        ASSERT_TRUE(QFile::link(path("outside/secret"), path("volume/shows/secretlink")));
    }

    // Joins without normalising, so tests can pass ".." segments and trailing slashes through to
    // the code under test.
    QString path(const QString &relative) const { return temporary.path() + QLatin1Char('/') + relative; }
    QUrl url(const QString &relative) const { return QUrl::fromLocalFile(path(relative)); }
    QUrl root() const { return url("volume"); }
    QUrl shows() const { return url("volume/shows"); }

    void write(const QString &relative) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // Every entry of the temporary tree, links not followed.
    QStringList tree() const
    {
        // Holds paths, not contents. The iterator promises no order, hence the sort; the System
        // filter also lists links whose target is gone.
        QStringList entries;
        QDirIterator it(temporary.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries.sort();
        return entries;
    }
};

struct BadName
{
    const char *label;
    QString name;
};

// GoogleTest prints the parameter of a failing case through this. The label is used because the
// names themselves hold control characters, or nothing at all.
std::ostream &operator<<(std::ostream &out, const BadName &bad)
{
    return out << bad.label;
}

const BadName badNames[] = {
    {"empty", QString()},
    {"dot", QStringLiteral(".")},
    {"dot dot", QStringLiteral("..")},
    {"parent", QStringLiteral("../x")},
    {"two levels", QStringLiteral("a/b")},
    {"absolute", QStringLiteral("/etc/x")},
    {"backslash parent", QStringLiteral("..\\x")},
    {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    {"tab", QStringLiteral("a\tb")},
    {"newline", QStringLiteral("a\nb")},
    {"300 bytes", QString(300, QLatin1Char('x'))},
    {"not matching the pattern", QStringLiteral("a.b")},
};

struct BadNames : BrowserFixture, testing::WithParamInterface<BadName>
{
};

} // namespace

// Every operation that takes a name gets the bad one, with the other arguments valid, so a refusal
// can come from the name alone.
TEST_P(BadNames, TouchNothing)
{
    const QString name = GetParam().name;
    const QStringList before = tree();
    EXPECT_FALSE(files.makeFolder(root(), shows(), name));
    // The bare name must be judged before the suffix is added: ".." plus ".session" gives
    // "...session", which looks like an ordinary file name.
    EXPECT_TRUE(files.fileUrl(root(), shows(), name, QStringLiteral(".session")).isEmpty());
    // The source file exists, so it is the new name that has to be refused.
    EXPECT_TRUE(files.rename(root(), shows(), QStringLiteral("a.session"), name, QStringLiteral(".session"))
                    .isEmpty());
    EXPECT_FALSE(files.removeFile(root(), shows(), name));
    // The costliest case to let through: from shows, an empty name or "." would mean shows itself
    // and ".." the whole volume.
    EXPECT_FALSE(files.removeFolder(root(), shows(), name));
    // The bad name is now the source and "b" is a valid target.
    EXPECT_TRUE(files.rename(root(), shows(), name, QStringLiteral("b")).isEmpty());
    EXPECT_EQ(tree(), before);
}

// Each table entry becomes a test of its own with a fresh tree, so one case cannot disturb the
// next.
INSTANTIATE_TEST_SUITE_P(BrowserFileOperations, BadNames, testing::ValuesIn(badNames));

TEST_F(BrowserFixture, FoldersOutsideTheRootAreRefused)
{
    // The second and third entries start with the root's path as text but resolve to the outside
    // folder, so links and ".." must be resolved before comparing. The last two carry a path but
    // are not file URLs.
    const QUrl outsideFolders[] = {url("outside"),
                                   url("volume/out"),
                                   url("volume/shows/../../outside"),
                                   url("volume/missing"),
                                   QUrl(QStringLiteral("http://127.0.0.1/volume")),
                                   QUrl(path("volume/shows"))};
    const QStringList before = tree();
    for (const QUrl &folder : outsideFolders) {
        SCOPED_TRACE(folder.toString().toStdString());
        EXPECT_FALSE(files.contains(root(), folder));
        EXPECT_FALSE(files.makeFolder(root(), folder, QStringLiteral("x")));
        EXPECT_TRUE(files.fileUrl(root(), folder, QStringLiteral("x"), QStringLiteral(".session")).isEmpty());
        // The outside folder really holds this file, so a removal that followed the link or the
        // ".." path would show up in the tree comparison.
        EXPECT_FALSE(files.removeFile(root(), folder, QStringLiteral("secret")));
        // Independent of the loop's folder: the shown folder is the root itself, and ".." would
        // name its parent.
        EXPECT_FALSE(files.removeFolder(root(), url("volume"), QStringLiteral("..")));
    }
    EXPECT_EQ(tree(), before);
}

TEST_F(BrowserFixture, ContainmentComparesWholeFolderNames)
{
    // "volume2" begins with the text "volume", so a plain prefix comparison would wrongly accept
    // it.
    ASSERT_TRUE(QDir().mkpath(path("volume2")));
    EXPECT_TRUE(files.contains(root(), root()));
    EXPECT_TRUE(files.contains(root(), shows()));
    EXPECT_TRUE(files.contains(root(), url("volume/shows/sub/")));
    EXPECT_FALSE(files.contains(root(), url("volume2")));
    EXPECT_FALSE(files.contains(shows(), root()));
    // An empty root contains nothing, so a browser without a root refuses rather than allowing
    // everything.
    EXPECT_FALSE(files.contains(QUrl(), root()));
}

TEST_F(BrowserFixture, MakeFolderCreatesOneFolderInTheShownFolder)
{
    EXPECT_TRUE(files.makeFolder(root(), url("volume/My#Shows 100%"), QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo(path("volume/My#Shows 100%/x")).isDir());
    // An existing entry counts as failure, whether it is a folder or, as below, a link to a file.
    EXPECT_FALSE(files.makeFolder(root(), shows(), QStringLiteral("sub")));
    EXPECT_FALSE(files.makeFolder(root(), shows(), QStringLiteral("secretlink")));
}

TEST_F(BrowserFixture, FileUrlsLandExactlyInTheShownFolder)
{
    const QUrl saved = files.fileUrl(root(), url("volume/My#Shows 100%"), QStringLiteral("show"),
                                     QStringLiteral(".session"));
    EXPECT_EQ(saved.toLocalFile(), path("volume/My#Shows 100%/show.session"));
    // Parsing the text form again must give the same path: a bare '#' would start a fragment and
    // cut the path at "My".
    EXPECT_EQ(QUrl(saved.toString()).toLocalFile(), path("volume/My#Shows 100%/show.session"));
}

// Qt's folder list model reads its folder as the path of QUrl(local file of the URL).
TEST_F(BrowserFixture, ListingUrlsSurviveTheFolderListModelsReading)
{
    const QString folder = path("volume/My#Shows 100%");
    const QUrl listing = files.listingUrl(QUrl::fromLocalFile(folder));
    // The second parse treats its input as URL text, so the raw path would end at "/volume/My".
    // The listing URL therefore carries one more level of encoding, which toLocalFile() leaves in
    // place and path() removes.
    EXPECT_EQ(QUrl(listing.toLocalFile()).path(), folder);
    EXPECT_TRUE(files.listingUrl(QUrl(QStringLiteral("http://127.0.0.1/x"))).isEmpty());
}

TEST_F(BrowserFixture, ParentFolders)
{
    EXPECT_EQ(files.parentFolder(url("volume/My#Shows 100%")), root());
    // The trailing slash does not count as a level: the parent is volume, not shows.
    EXPECT_EQ(files.parentFolder(url("volume/shows/")), root());
    // The file system's root has no parent, which is reported as an empty URL.
    EXPECT_TRUE(files.parentFolder(QUrl::fromLocalFile(QStringLiteral("/"))).isEmpty());
    EXPECT_TRUE(files.parentFolder(QUrl(QStringLiteral("http://127.0.0.1/x/y"))).isEmpty());
}

TEST_F(BrowserFixture, AnUnsetPatternRefusesEveryTypedName)
{
    // A default-constructed expression has an empty pattern; it has to mean that nothing is
    // accepted, not that everything is.
    files.setNamePattern(QRegExp());
    EXPECT_FALSE(files.makeFolder(root(), shows(), QStringLiteral("x")));
    EXPECT_TRUE(files.fileUrl(root(), shows(), QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("volume/shows/x")));
}

TEST_F(BrowserFixture, RenameNeverReplacesAnEntry)
{
    // The suffix completes the target to "taken.session", which exists. The next call passes no
    // suffix, so its target is the existing folder "sub".
    EXPECT_TRUE(files
                    .rename(root(), shows(), QStringLiteral("a.session"), QStringLiteral("taken"),
                            QStringLiteral(".session"))
                    .isEmpty());
    EXPECT_TRUE(files.rename(root(), shows(), QStringLiteral("a.session"), QStringLiteral("sub")).isEmpty());
    EXPECT_TRUE(files
                    .rename(root(), shows(), QStringLiteral("missing.session"), QStringLiteral("c"),
                            QStringLiteral(".session"))
                    .isEmpty());
    QFile taken(path("volume/shows/taken.session"));
    EXPECT_EQ(taken.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(path("volume/shows/a.session")));
    EXPECT_TRUE(QFileInfo(path("volume/shows/sub")).isDir());
}

TEST_F(BrowserFixture, RenameMovesTheEntryWithinItsFolder)
{
    const QUrl renamed = files.rename(root(), shows(), QStringLiteral("a.session"), QStringLiteral("b"),
                                      QStringLiteral(".session"));
    // The returned URL names the new entry: "b" plus the suffix. The folder rename below leaves
    // the suffix out and keeps the bare name.
    EXPECT_EQ(renamed, url("volume/shows/b.session"));
    EXPECT_FALSE(QFileInfo::exists(path("volume/shows/a.session")));
    EXPECT_TRUE(QFileInfo::exists(path("volume/shows/b.session")));
    EXPECT_EQ(files.rename(root(), shows(), QStringLiteral("sub"), QStringLiteral("renamed")),
              url("volume/shows/renamed"));
    EXPECT_TRUE(QFileInfo(path("volume/shows/renamed")).isDir());
}

TEST_F(BrowserFixture, RemovingALinkRemovesTheLinkOnly)
{
    // A link to a folder is removed as a folder and a link to a file as a file; in both cases the
    // target has to stay.
    EXPECT_TRUE(files.removeFolder(root(), root(), QStringLiteral("out")));
    EXPECT_TRUE(files.removeFile(root(), shows(), QStringLiteral("secretlink")));
    // Asks for the link itself, because exists() follows links and would also be false for a
    // leftover link with no target.
    EXPECT_FALSE(QFileInfo(path("volume/out")).isSymLink());
    EXPECT_FALSE(QFileInfo(path("volume/shows/secretlink")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(path("outside/secret")));
}

TEST_F(BrowserFixture, RemoveFolderTakesItsContentsButNoLinkedFolder)
{
    // Puts a link to the outside folder two levels below the folder to be removed. A recursive
    // removal that descended into it would delete outside/secret.
    ASSERT_TRUE(QFile::link(path("outside"), path("volume/shows/sub/inner")));
    // The two removals are not interchangeable: a folder is refused as a file, and a file as a
    // folder.
    EXPECT_FALSE(files.removeFile(root(), root(), QStringLiteral("shows")));
    EXPECT_FALSE(files.removeFolder(root(), shows(), QStringLiteral("a.session")));
    EXPECT_TRUE(files.removeFolder(root(), root(), QStringLiteral("shows")));
    EXPECT_FALSE(QFileInfo::exists(path("volume/shows")));
    EXPECT_TRUE(QFileInfo::exists(path("outside/secret")));
    // The ".." resolves to the root itself, which is inside, so this shown folder is accepted.
    EXPECT_TRUE(files.removeFile(root(), url("volume/My#Shows 100%/.."), QStringLiteral("out")));
    EXPECT_FALSE(files.removeFile(root(), root(), QStringLiteral("gone")));
}

// Only the browser's own checked operations change files: no shipped QML or script calls the
// path-taking operations of FileUtil.
TEST(ShippedQml, CallsNoPathTakingFileOperation)
{
    // A plain text match that needs a dot before the name and a parenthesis after it, so ".mkdir
    // (" counts and ".mkdirs(" does not. Text inside comments counts too.
    const QRegularExpression call(QStringLiteral(R"(\.(mkdir|rmdir|rmfile|renameFile|copyFile)\s*\()"));
    const QRegularExpression listed(QStringLiteral("<file[^>]*>([^<]+\\.(?:qml|js))</file>"));
    int scanned = 0;
    for (const char *folder : {"qml", "components"}) {
        // The macro must be a string literal supplied by the build, since it is joined to the
        // slash at compile time.
        const QDir source(QStringLiteral(PELMORA_SOURCE_DIR "/") + QLatin1String(folder));
        for (const QString &qrc : source.entryList({QStringLiteral("*.qrc")})) {
            QFile list(source.filePath(qrc));
            ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << qrc.toStdString();
            auto files = listed.globalMatch(QString::fromUtf8(list.readAll()));
            while (files.hasNext()) {
                const QString name = files.next().captured(1);
                QFile file(source.filePath(name));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
                EXPECT_FALSE(call.match(QString::fromUtf8(file.readAll())).hasMatch()) << name.toStdString();
                ++scanned;
            }
        }
    }
    // Without this the test would pass when a folder is wrong, because an empty listing runs none
    // of the checks above.
    EXPECT_GT(scanned, 0);
}
