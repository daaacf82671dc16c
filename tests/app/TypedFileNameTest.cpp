#include "tests/app/ProgramWindow.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/session/SessionManager.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

// A name typed into the desktop's save dialog gets the file type of what is saved, as the console's
// file browser gives it; a name that has it stays as typed. One program a suite: ctest runs each
// suite in a process of its own.
class SessionSaveAsName : public AppTest::ProgramWindow
{
};
class PresetExportName : public AppTest::ProgramWindow
{
};
// Two programs one after the other in one process, the first having shown the desktop's file dialog.
class ProgramAfterAFileDialog : public AppTest::ProgramWindow
{
};

TEST_F(SessionSaveAsName, ATypedNameGetsTheSessionSuffix)
{
    UserInterface::SessionManager &sessions =
        *m_program->resolver().sessionManager(&m_program->application());
    for (const auto &[typed, written] :
         {std::pair{"show1", "show1.session"}, {"show2.session", "show2.session"}}) {
        QFileDialog *dialog = saveAsDialog();
        ASSERT_TRUE(dialog) << "no file dialog for " << typed;
        // A load dialog would ask, in a box of its own, for a file that is not there.
        ASSERT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        const QDir folder = dialog->directory();
        ASSERT_EQ(folder.absolutePath().toStdString(), QDir(m_documents).absolutePath().toStdString());
        typeFileName(dialog, QString::fromLatin1(typed));
        const QString file = folder.filePath(QString::fromLatin1(written));
        EXPECT_TRUE(AppTest::settleUntil([&] { return QFileInfo::exists(file); })) << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QString::fromLatin1(typed) + ".session.session")));
        EXPECT_EQ(sessions.sessionFileUrl().toString().toStdString(),
                  QUrl::fromLocalFile(file).toString().toStdString());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Escape);
    }
}

TEST_F(PresetExportName, ATypedNameGetsThePresetSuffix)
{
    ASSERT_EQ(addKickPreset(), 1);
    openFromMainMenu("presetsItem");
    ASSERT_TRUE(waitForView(QStringLiteral("Presets")));
    click(topBarButton(QStringLiteral("Export")));
    QQuickItem *accept = AppTest::itemNamed(topView(), QStringLiteral("acceptButton"));
    ASSERT_TRUE(AppTest::settleUntil([&] { return accept && accept->isEnabled(); }));
    click(accept);
    QFileDialog *dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QDir folder = dialog->directory();
    ASSERT_EQ(folder.absolutePath().toStdString(), QDir(m_documents).absolutePath().toStdString());
    typeFileName(dialog, QStringLiteral("mypresets"));
    EXPECT_TRUE(AppTest::settleUntil([&] { return QFileInfo::exists(folder.filePath("mypresets.preset")); }))
        << folder.path().toStdString() << ": " << folder.entryList(QDir::Files).join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("mypresets")));
}

// The file dialog leaves Qt's own objects under the application (its gesture manager): the end of
// the first program must not take them down, or the next start hands its first event to freed memory.
TEST_F(ProgramAfterAFileDialog, ASecondProgramStartsAndSavesThroughTheDialogAgain)
{
    const auto saveAs = [&](const QString &name) {
        QFileDialog *dialog = saveAsDialog();
        ASSERT_TRUE(dialog) << "no file dialog for " << name.toStdString();
        ASSERT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        const QString file = dialog->directory().filePath(name + ".session");
        typeFileName(dialog, name);
        EXPECT_TRUE(AppTest::settleUntil([&] { return QFileInfo::exists(file); })) << file.toStdString();
    };
    saveAs(QStringLiteral("first"));
    endProgram();
    ASSERT_NO_FATAL_FAILURE(startTakingClicks());
    saveAs(QStringLiteral("second"));
}

} // namespace
