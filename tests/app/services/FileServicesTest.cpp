/*
 * Runs the volume list model and the file helper against inputs the tests control. The volume
 * tests feed FileSystemMonitor a list held in the fixture: a test edits that list, calls
 * updateVolumeInfo and then compares the model's rows, signals and log lines with the edit.
 * Nothing reaches the model until that call. The file tests run FileUtil on real files inside a
 * temporary folder and check both its answers and what is left on disk.
 */
#include "app/services/FileSystemMonitor.h"
#include "app/services/FileUtil.h"
#include "tests/app/services/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Root is derived from the path alone, so only "/" is marked as such. Leaving out the sizes gives
// a volume of 0 bytes.
MountedVolume volume(const QString &rootPath, const QByteArray &type, const QString &name = QString(),
                     qint64 total = 0, qint64 available = 0)
{
    MountedVolume result;
    result.rootPath = rootPath;
    result.fileSystemType = type;
    result.name = name;
    result.bytesTotal = total;
    result.bytesAvailable = available;
    result.isRoot = rootPath == QLatin1String("/");
    return result;
}

// Member order matters: the monitor's callback reads mounted and the tester watches the monitor,
// so each is built after what it uses and destroyed before it. The tester reports model
// inconsistencies as warnings, which a live LogCapture would pick up.
struct VolumeFixture : testing::Test
{
    // Only the two mounts under /media end up in the model; / and /run are there to be left out.
    // The USB name holds a literal \x20, the escaped form of a space.
    QList<MountedVolume> mounted{
        volume(QStringLiteral("/"), "ext4"), volume(QStringLiteral("/run"), "tmpfs"),
        volume(QStringLiteral("/media/sda3"), "ext4", QStringLiteral("data"), 4000000000, 1000000000),
        volume(QStringLiteral("/media/usb"), "vfat", QStringLiteral("USB\\x20STICK"), 1000000000, 500000000)};
    FileSystemMonitor monitor{[this] { return mounted; }};
    QAbstractItemModelTester tester{&monitor, QAbstractItemModelTester::FailureReportingMode::Warning};
};

} // namespace

TEST_F(VolumeFixture, EmptyUntilUpdated)
{
    EXPECT_EQ(monitor.count(), 0);
    EXPECT_FALSE(monitor.removableStorageAttached());
    EXPECT_EQ(monitor.firstInternal(), nullptr);
    EXPECT_EQ(monitor.lastAttached(), nullptr);
}

TEST_F(VolumeFixture, UpdateListsTheInternalVolumeFirstAndLogsEachDetection)
{
    // Puts the USB mount ahead of the ext4 one, so the internal volume comes first by the model's
    // own ordering and not by mount order.
    mounted.move(2, 3);
    QSignalSpy counted(&monitor, &FileSystemMonitor::volumeCountChanged);
    LogCapture log;
    monitor.updateVolumeInfo();
    ASSERT_EQ(monitor.rowCount(), 2);
    EXPECT_EQ(monitor.data(monitor.index(0), FileSystemMonitor::VolumeNameRole).toString(), "Internal");
    EXPECT_EQ(monitor.data(monitor.index(0), FileSystemMonitor::VolumePathRole).toString(),
              "/media/sda3/home/root");
    EXPECT_TRUE(monitor.data(monitor.index(0), FileSystemMonitor::VolumeIsInternalRole).toBool());
    EXPECT_EQ(monitor.data(monitor.index(1), FileSystemMonitor::VolumeNameRole).toString(), "USB STICK");
    EXPECT_EQ(monitor.data(monitor.index(1), FileSystemMonitor::VolumeFSTypeRole).toString(), "vfat");
    EXPECT_EQ(monitor.data(monitor.index(1), FileSystemMonitor::VolumeUsedRole).toLongLong(), 500000000);
    EXPECT_DOUBLE_EQ(monitor.data(monitor.index(1), FileSystemMonitor::VolumePercentUsedRole).toDouble(),
                     50.0);
    // Row 2 is past the end of two rows, so the index is invalid and data must answer with an
    // empty variant.
    EXPECT_FALSE(monitor.data(monitor.index(2), FileSystemMonitor::VolumeNameRole).isValid());
    EXPECT_TRUE(LogCapture::lines().contains("FileSystemMonitor: Detected vfat volume with name USB STICK at "
                                             "/media/usb. 500MB (50%) of 1000MB used."));
    EXPECT_TRUE(monitor.removableStorageAttached());
    EXPECT_EQ(monitor.firstInternal()->name(), "Internal");
    EXPECT_EQ(monitor.lastAttached()->name(), "USB STICK");
    // Two volumes arrived in one update, yet the count signal fires once.
    EXPECT_EQ(counted.count(), 1);
}

TEST_F(VolumeFixture, UnchangedMountsAreSilentAndUnmountedOnesAreRemoved)
{
    monitor.updateVolumeInfo();
    QSignalSpy counted(&monitor, &FileSystemMonitor::volumeCountChanged);
    QSignalSpy removed(&monitor, &FileSystemMonitor::volumeRemoved);
    QSignalSpy data(&monitor, &FileSystemMonitor::dataChanged);
    monitor.updateVolumeInfo();
    EXPECT_EQ(counted.count() + removed.count() + data.count(), 0);

    mounted.removeLast();
    LogCapture log;
    monitor.updateVolumeInfo();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().first().toString(), "/media/usb");
    // The match is on the whole list: one extra line, also from the model tester, fails here.
    EXPECT_THAT(LogCapture::lines(), ElementsAre("FileSystemMonitor: Volume USB STICK removed."));
    EXPECT_EQ(monitor.count(), 1);
    EXPECT_FALSE(monitor.removableStorageAttached());
    EXPECT_EQ(counted.count(), 1);
}

TEST_F(VolumeFixture, AdjacentVolumesUnmountedTogetherGoInOnePass)
{
    mounted.append(volume(QStringLiteral("/media/usb2"), "vfat", QStringLiteral("B"), 1000, 10));
    monitor.updateVolumeInfo();
    ASSERT_EQ(monitor.count(), 3);
    // Drops /media/usb and /media/usb2, neighbours in the model too. A removal pass that stepped
    // on after taking out a row would skip the second.
    mounted.erase(mounted.end() - 2, mounted.end());
    QSignalSpy removed(&monitor, &FileSystemMonitor::volumeRemoved);
    monitor.updateVolumeInfo();
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(monitor.count(), 1);
}

TEST_F(VolumeFixture, VolumeOfSizeZeroIsListed)
{
    mounted = {volume(QStringLiteral("/media/empty"), "vfat", QStringLiteral("E"))};
    monitor.updateVolumeInfo();
    ASSERT_EQ(monitor.count(), 1);
    // 0 used of 0 bytes has no percentage: the division gives NaN, and the volume stays in the
    // list all the same.
    EXPECT_TRUE(std::isnan(monitor.lastAttached()->percentUsed()));
    EXPECT_EQ(monitor.firstInternal(), monitor.lastAttached());
}

struct FileFixture : testing::Test
{
    QTemporaryDir folder;
    FileUtil files;
    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
};

TEST_F(FileFixture, MkdirReportsWhatHappened)
{
    // True means a folder was made, so one that is already there answers false, as does an empty
    // path.
    EXPECT_FALSE(files.mkdir(folder.path()));
    EXPECT_FALSE(files.mkdir(QString()));
    EXPECT_TRUE(files.mkdir(path(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a/b/c"))).isDir());

    QFile plain(path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(files.mkdir(path(QStringLiteral("plain/below"))));
}

TEST_F(FileFixture, PathsRoundTripThroughUrls)
{
    // Most of these names hold something a URL treats specially: # starts a fragment, ? a query
    // and % an escape. Spaces and non-ASCII letters get encoded.
    for (const char *name : {"My#Shows", "100%", "what?", "two words", "Köln Ωmega"}) {
        SCOPED_TRACE(name);
        const QString local = path(QString::fromUtf8(name));
        const QUrl url = files.createUrl(local);
        EXPECT_EQ(url.scheme(), "file");
        EXPECT_EQ(files.urlToLocalFile(url.toString()), local);
        EXPECT_EQ(files.urlToLocalFile(QString::fromUtf8(url.toEncoded())), local);
    }
    // Text counts as a URL only by how it begins: file: further inside a path is part of a name,
    // and C: isn't taken for a scheme.
    EXPECT_EQ(files.urlToLocalFile(path(QStringLiteral("file:x"))), path(QStringLiteral("file:x")));
    EXPECT_EQ(files.urlToLocalFile(QStringLiteral("file:///C:/data")), "/C:/data");
    EXPECT_EQ(files.urlToLocalFile(QStringLiteral("C:/data")), "C:/data");
    EXPECT_TRUE(files.createUrl(QString()).isEmpty());
}

TEST_F(FileFixture, ExistenceAcceptsUrlsAndRefusesEmptyText)
{
    EXPECT_FALSE(files.fileExists(QString()));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("My#Shows"))));
    EXPECT_TRUE(files.fileExists(path(QStringLiteral("My#Shows"))));
    EXPECT_TRUE(files.fileExists(files.createUrl(path(QStringLiteral("My#Shows"))).toString()));
}

TEST_F(FileFixture, RmdirRemovesContentsButNeverFollowsALink)
{
    const QString outside = path(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile kept(outside + QStringLiteral("/kept"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    const QString doomed = path(QStringLiteral("doomed"));
    ASSERT_TRUE(QDir().mkpath(doomed + QStringLiteral("/inner")));
    // A delete that followed this link would empty outside and take kept with it.
    ASSERT_TRUE(QFile::link(outside, doomed + QStringLiteral("/inner/link")));
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("toplink"))));

    EXPECT_TRUE(files.rmdir(doomed));
    EXPECT_FALSE(QFileInfo::exists(doomed));
    EXPECT_TRUE(files.rmdir(path(QStringLiteral("toplink"))));
    // exists would look through the link at its target, so this asks about the link itself.
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("toplink"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/kept")));

    EXPECT_FALSE(files.rmdir(outside + QStringLiteral("/kept")));
    EXPECT_FALSE(files.rmdir(path(QStringLiteral("missing"))));
}

TEST_F(FileFixture, FileOperationsTakeTheirPathsAsGiven)
{
    const QString source = path(QStringLiteral("source"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(files.copyFile(source, path(QStringLiteral("copy"))));
    EXPECT_FALSE(files.copyFile(QString(), path(QStringLiteral("copy2"))));
    // Copy and rename don't convert URLs: the text is taken as a file name, which doesn't exist.
    // rmfile below does accept a URL.
    EXPECT_FALSE(files.copyFile(files.createUrl(source).toString(), path(QStringLiteral("copy3"))));
    EXPECT_TRUE(files.renameFile(path(QStringLiteral("copy")), path(QStringLiteral("renamed"))));
    EXPECT_FALSE(files.renameFile(files.createUrl(source).toString(), path(QStringLiteral("x"))));
    EXPECT_TRUE(files.rmfile(files.createUrl(path(QStringLiteral("renamed"))).toString()));
    EXPECT_FALSE(files.rmfile(path(QStringLiteral("renamed"))));
}
