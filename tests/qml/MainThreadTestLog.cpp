#include "tests/qml/MainThreadTestLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include <atomic>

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

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QCoreApplication *application = QCoreApplication::instance();
    const QtMessageHandler current = behind.load();
    if (current == original || type == QtFatalMsg || !application ||
        QThread::currentThread() == application->thread()) {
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
            behind.load()(type, copied, message);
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
