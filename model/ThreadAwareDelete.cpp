#include "model/ThreadAwareDelete.h"

#include <QObject>
#include <QThread>

namespace OrvennaCore {

void deleteOnItsThread(QObject *object)
{
    QThread *const thread = object->thread();
    if (!thread || !thread->isRunning())
        delete object;
    else
        object->deleteLater();
}

void deleteNowOrOnItsThread(QObject *object)
{
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        deleteOnItsThread(object);
}

} // namespace OrvennaCore
