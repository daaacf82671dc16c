#include "tests/qml/MainThreadTestLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstring>

#include <dlfcn.h>

namespace {

using Install = QtMessageHandler (*)(QtMessageHandler);

// Qt's own qInstallMessageHandler, behind the definition below.
Install qtInstall()
{
    static const auto install = reinterpret_cast<Install>(
        dlsym(RTLD_NEXT, "_Z22qInstallMessageHandlerPFv9QtMsgTypeRK18QMessageLogContextRK7QStringE"));
    return install;
}

// The handler found at the start, which any thread may call, and the one the process asked for
// last, which only the main thread changes.
QtMessageHandler original = nullptr;
std::atomic<QtMessageHandler> behind{nullptr};

// A message a QML or JavaScript file caused: QML's own categories, or a text that names the file.
bool fromQml(const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           category.startsWith(QLatin1String("qt.qml")) || message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String(".js:")) || (context.file && std::strstr(context.file, ".qml"));
}

// Qt Test marks the warnings it logs; those a QML file causes while no test function runs (the
// file's own objects being created at load, its engine going away) reach the handler found at
// the start and are marked the same way, so that a run which only they spoil fails as well.
QString marked(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!fromQml(context, message))
        return message;
    if (type == QtWarningMsg)
        return QStringLiteral("QWARN  : (outside a test function) ") + message;
    if (type == QtCriticalMsg)
        return QStringLiteral("QCRITICAL : (outside a test function) ") + message;
    return message;
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QCoreApplication *application = QCoreApplication::instance();
    const QtMessageHandler current = behind.load();
    if (current == original) {
        current(type, context, marked(type, context, message));
        return;
    }
    if (type == QtFatalMsg || !application || QThread::currentThread() == application->thread()) {
        current(type, context, message);
        return;
    }
    // The context's texts are copied: the message is handled after this call returns.
    const QByteArray file(context.file), function(context.function), category(context.category);
    const int line = context.line;
    QMetaObject::invokeMethod(
        application,
        [type, file, function, category, line, message] {
            const QMessageLogContext copied(file.constData(), line, function.constData(),
                                            category.constData());
            const QtMessageHandler now = behind.load();
            now(type, copied, now == original ? marked(type, copied, message) : message);
        },
        Qt::QueuedConnection);
}

} // namespace

void MainThreadTestLog::install()
{
    original = qtInstall()(&handle);
    behind = original;
}

// Qt Test installs its handler, and puts back the one it found, through this function: this
// definition in the program takes the place of Qt's, so that those handlers stand behind ours.
QtMessageHandler qInstallMessageHandler(QtMessageHandler handler)
{
    if (!original)
        return qtInstall()(handler);
    // A null handler asks for Qt's default, which is the one found at the start.
    return behind.exchange(handler ? handler : original);
}
