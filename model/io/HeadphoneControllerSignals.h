/*
 * Supplies the trim signal that HeadphoneController inherits and relays socket changes through.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {

class HeadphoneControllerSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void trimChanged(float newTrim);
};

} // namespace OrvennaCore
