#include "recall/mapping/RecordValue.h"

#include "model/CoreLog.h"

#include <QDebug>
#include <QObject>

namespace Orvenna::Core {

void warnNotRecallable(const QObject *entity, const char *field, long long stored)
{
    const QString name = entity->objectName().isEmpty()
                             ? QString::fromLatin1(entity->metaObject()->className())
                             : entity->objectName();
    qCWarning(coreLog).noquote() << "Stored value" << stored << "of" << field << "of" << name
                                 << "is out of range; keeping the live value";
}

} // namespace Orvenna::Core
