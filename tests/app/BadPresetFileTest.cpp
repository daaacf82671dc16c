#include "tests/app/ProgramWindow.h"
#include "ui/io/settings/DesktopSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Files that are not preset files, imported through the presets view and the desktop's file dialog:
// each is refused with the view's notice, the presets stay as they were, and the program goes on.
class BadPresetFile : public AppTest::ProgramWindow
{
protected:
    int presetCount() const { return m_program->resolver().corePresetManager()->presetCount(); }

    // A real export of the session's presets, cut to its first half.
    QString truncatedPresetFile()
    {
        const QString whole = m_files.filePath(QStringLiteral("whole.preset"));
        auto &core = *m_program->resolver().corePresetManager();
        EXPECT_TRUE(core.savePresets(nullptr, QUrl::fromLocalFile(whole).toString(), core.presets()));
        QFile file(whole);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 16);
        const QString cut = m_files.filePath(QStringLiteral("cut.preset"));
        QFile out(cut);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
        return cut;
    }

    QString textFile()
    {
        const QString path = m_files.filePath(QStringLiteral("notes.preset"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Monitor mix for the second set\n");
        return path;
    }

    QTemporaryDir m_files;
};

TEST_F(BadPresetFile, TextAndTruncatedFilesAreRefusedWithTheirNoticeAndChangeNothing)
{
    ASSERT_EQ(addKickPreset(), 1);
    const QStringList files{textFile(), truncatedPresetFile()};

    openFromMainMenu("presetsItem");
    ASSERT_TRUE(waitForView(QStringLiteral("Presets")));
    QQuickItem *view = topView();
    QQuickItem *indicator = AppTest::itemNamed(view, QStringLiteral("indicator"));
    ASSERT_TRUE(indicator);
    QQuickItem *box = AppTest::itemNamed(indicator, QStringLiteral("box"));
    ASSERT_TRUE(box);
    for (const QString &path : files) {
        ASSERT_TRUE(AppTest::settleUntil([&] { return box->opacity() == 0; }));
        click(topBarButton(QStringLiteral("Import")));
        QFileDialog *dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << path.toStdString();
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(),
                  QDir(m_documents).absolutePath().toStdString());
        typeFileName(dialog, path);
        ASSERT_TRUE(AppTest::settleUntil([&] { return box->opacity() == 1; }))
            << "no notice for " << path.toStdString();
        EXPECT_EQ(indicator->property("text").toString().toStdString(), "Presets not imported")
            << path.toStdString();
        EXPECT_EQ(indicator->property("subText").toString().toStdString(),
                  "The fileformat of the file was not valid");
        EXPECT_EQ(indicator->property("iconSource").toString().toStdString(), "img/common/warning");
        EXPECT_EQ(presetCount(), 1);
        EXPECT_EQ(topViewName().toStdString(), "Presets");
    }

    // The program goes on: a good file imports, with the success notice.
    ASSERT_TRUE(AppTest::settleUntil([&] { return box->opacity() == 0; }));
    click(topBarButton(QStringLiteral("Import")));
    QFileDialog *dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    typeFileName(dialog, m_files.filePath(QStringLiteral("whole.preset")));
    ASSERT_TRUE(AppTest::settleUntil([&] { return presetCount() == 2; }));
    ASSERT_TRUE(AppTest::settleUntil([&] { return box->opacity() == 1; }));
    EXPECT_EQ(indicator->property("text").toString().toStdString(), "Presets imported");
    EXPECT_EQ(indicator->property("iconSource").toString().toStdString(), "img/common/checkmark");
}

// Presets opened from a channel on the left screen, in a window of the default size of either
// console model: the notice of a refused file stands in the part of the window shown.
class BadPresetFileFromAChannel
    : public BadPresetFile,
      public testing::WithParamInterface<Orvenna::UI::IConsoleSettings::ConsoleType>
{
protected:
    Orvenna::UI::DesktopSettings &settings() const { return *root().desktopSettings(&application()); }

    // The console model is stored for the programs the run starts after this one.
    void TearDown() override
    {
        if (m_program)
            settings().setConsoleType(Orvenna::UI::IConsoleSettings::TervaneZorlo);
        BadPresetFile::TearDown();
    }
};

TEST_P(BadPresetFileFromAChannel, TheNoticeStandsInThePartOfTheWindowShown)
{
    settings().setConsoleType(GetParam());
    m_window->resize(1408, 800);
    // A switch of console model makes a new channel view; the strips of the old one are going.
    QQuickItem *inputBlock = nullptr;
    ASSERT_TRUE(AppTest::settleUntil([&] {
        inputBlock = topViewName() == QLatin1String("ChannelView")
                         ? AppTest::itemNamed(topView(), QStringLiteral("inputBlock"))
                         : nullptr;
        return inputBlock && m_window->size() == QSize(1408, 800);
    }));

    click(inputBlock);
    ASSERT_TRUE(waitForView(QStringLiteral("Channel Setup")));
    click(topBarButton(QStringLiteral("Presets")));
    ASSERT_TRUE(waitForView(QStringLiteral("Presets")));
    QQuickItem *indicator = AppTest::itemNamed(topView(), QStringLiteral("indicator"));
    ASSERT_TRUE(indicator);
    QQuickItem *box = AppTest::itemNamed(indicator, QStringLiteral("box"));
    ASSERT_TRUE(box);

    click(topBarButton(QStringLiteral("Import")));
    QFileDialog *dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    typeFileName(dialog, textFile());
    ASSERT_TRUE(AppTest::settleUntil([&] { return box->opacity() == 1; })) << "no notice";
    EXPECT_EQ(indicator->property("text").toString().toStdString(), "Presets not imported");
    const QRectF shown = AppTest::shownPart(m_console);
    const QRectF at(box->mapToScene(QPointF()), box->size());
    EXPECT_TRUE(shown.contains(at)) << "the notice at " << at.x() << "," << at.y()
                                    << " is outside the shown part " << shown.x() << ".." << shown.right();
}

INSTANTIATE_TEST_SUITE_P(Consoles, BadPresetFileFromAChannel,
                         testing::Values(Orvenna::UI::IConsoleSettings::TervaneZorlo,
                                         Orvenna::UI::IConsoleSettings::TervaneQesk),
                         [](const testing::TestParamInfo<Orvenna::UI::IConsoleSettings::ConsoleType> &info) {
                             return info.param == Orvenna::UI::IConsoleSettings::TervaneQesk ? "Qesk"
                                                                                             : "Zorlo";
                         });

} // namespace
