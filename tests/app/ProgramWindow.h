#pragma once

// The program started as a user starts it, in the temporary session folder of the test, with its
// window shown and the start-up session loaded: mouse presses on its items, keys typed into the
// desktop's file dialog, and the warnings its QML gave.

#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "assembly/console/IConsole.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/session/ISession.h"
#include "tests/app/ShownProgram.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/channels/session/Session.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <utility>

namespace AppTest {

// Warnings of the QML files, kept while a test runs; Qt's own offscreen remarks are left out.
class QmlWarnings
{
public:
    QmlWarnings() { s_previous = qInstallMessageHandler(&QmlWarnings::handle); }
    ~QmlWarnings() { qInstallMessageHandler(s_previous); }
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    static QStringList all()
    {
        QMutexLocker lock(&mutex());
        return list();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool fromQml =
            message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"));
        if (type != QtDebugMsg && type != QtInfoMsg && fromQml) {
            QMutexLocker lock(&mutex());
            list() << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &list()
    {
        static QStringList l;
        return l;
    }
    static inline QtMessageHandler s_previous = nullptr;
};

class ProgramWindow : public ShownProgram
{
protected:
    void SetUp() override
    {
        qputenv("QT_QUICK_BACKEND", "software");
        // The desktop's file dialogs start in the documents folder of the test's own home.
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(m_documents).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_documents));
        ASSERT_NO_FATAL_FAILURE(startTakingClicks());
    }

    void startTakingClicks()
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // The load indicator takes clicks until it has faded out.
        QTest::qWait(1000);
    }

    void TearDown() override
    {
        if (m_program)
            endProgram();
        QDir(m_documents).removeRecursively();
        EXPECT_EQ(m_warnings.all(), QStringList());
    }

    // Closes the desktop's dialogs and ends the program's event loop; the program is taken down.
    void endProgram()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        runUntilQuit();
    }

    // One channel preset, "Kick" in "Drums", made from input 1; the presets stored then.
    int addKickPreset()
    {
        auto *sessionView = qobject_cast<UserInterface::Session *>(
            m_program->resolver().uiConsole(&m_program->application())->session());
        if (!sessionView)
            return 0;
        m_program->resolver()
            .uiPresetManager(&m_program->application())
            ->create(QStringLiteral("Kick"), QStringLiteral("Drums"), QString(),
                     sessionView->channels()->firstInputChannel(), Orvenna::UI::Preset::ChannelScope);
        return m_program->resolver().corePresetManager()->presetCount();
    }

    // The name of the view on top of the stack.
    QString topViewName() const
    {
        QVariant name;
        QMetaObject::invokeMethod(m_stack, "topViewName", Q_RETURN_ARG(QVariant, name),
                                  Q_ARG(QVariant, QVariant()));
        return name.toString();
    }
    QQuickItem *topView() const
    {
        QVariant view;
        QMetaObject::invokeMethod(m_stack, "topView", Q_RETURN_ARG(QVariant, view),
                                  Q_ARG(QVariant, QVariant()));
        return qobject_cast<QQuickItem *>(view.value<QObject *>());
    }

    // A press and release at the centre of the item, as the mouse gives them.
    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        AppTest::scrollIntoSight(m_window, m_console, item);
        // A hand presses what has stopped moving: a sub-action still sliding in is not hit.
        QPointF at = item->mapToScene(QPointF());
        ASSERT_TRUE(settleUntil([&] {
            QTest::qWait(50);
            const QPointF now = item->mapToScene(QPointF());
            return std::exchange(at, now) == now;
        }));
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        ASSERT_TRUE(QRect(QPoint(), m_window->size()).contains(centre))
            << item->objectName().toStdString() << " at " << centre.x() << "," << centre.y()
            << " outside the window " << m_window->width() << "x" << m_window->height();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        if (qEnvironmentVariableIsSet("PELMORA_TEST_CLICKS"))
            fprintf(stderr, "clicked %s at %d,%d top %s\n", item->metaObject()->className(), centre.x(),
                    centre.y(), qPrintable(topViewName()));
        QCoreApplication::processEvents();
    }

    // The shown top-bar button of the action with the text.
    QQuickItem *topBarButton(const QString &text, const char *kind = "actionItem") const
    {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (found)
                return;
            if (item->objectName() == QLatin1String(kind) && item->isVisible() &&
                item->property("text").toString() == text)
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_window->contentItem());
        return found;
    }

    // Waits until the view on top is the one of that name and has finished coming in.
    bool waitForView(const QString &name) const
    {
        constexpr int active = 2;
        return settleUntil([&] {
            QQuickItem *view = topViewName() == name ? topView() : nullptr;
            return view && view->property("viewStatus").toInt() == active;
        });
    }

    // Opens a view through the main menu's item of that name.
    void openFromMainMenu(const char *itemName)
    {
        click(itemNamed(m_console, QStringLiteral("menuButton")));
        ASSERT_TRUE(waitForView(QStringLiteral("Main Menu")));
        QQuickItem *menu = topView();
        ASSERT_TRUE(menu);
        QQuickItem *item = itemNamed(menu, QString::fromLatin1(itemName));
        ASSERT_TRUE(settleUntil([&] { return item && item->isVisible() && item->opacity() == 1; }));
        click(item);
    }

    // The desktop's file dialog once it shows.
    static QFileDialog *shownFileDialog()
    {
        QFileDialog *dialog = nullptr;
        settleUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *candidate = qobject_cast<QFileDialog *>(widget);
                    candidate && candidate->isVisible())
                    dialog = candidate;
            return dialog != nullptr;
        });
        return dialog;
    }

    // Session & Snapshots > File... > Save as, pressed in the session view; the save dialog it shows.
    QFileDialog *saveAsDialog()
    {
        openFromMainMenu("sessionItem");
        if (!waitForView(QStringLiteral("Session")))
            return nullptr;
        click(topBarButton(QStringLiteral("File...")));
        QQuickItem *saveAs = nullptr;
        if (!settleUntil([&] {
                saveAs = topBarButton(QStringLiteral("Save as"), "subActionItem");
                return saveAs && saveAs->opacity() == 1;
            }))
            return nullptr;
        click(saveAs);
        return shownFileDialog();
    }

    // Types the name into the dialog's file-name field and presses Return, as a user does.
    static void typeFileName(QFileDialog *dialog, const QString &name)
    {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(field);
        field->setFocus();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString m_documents;
    AppTest::QmlWarnings m_warnings;
};

} // namespace AppTest
