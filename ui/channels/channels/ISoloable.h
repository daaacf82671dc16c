/*
 * Gives QML a solo switch it can read, write and bind to, while the solo bus stays within reach of
 * C++ only.
 */
#pragma once

#include "ui/channels/OrvennaTypes.h"

#include <QObject>

namespace UserInterface {

// Anything QML can solo onto a solo bus.
class ISoloable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool soloEnabled READ soloEnabled WRITE setSoloEnabled NOTIFY soloEnabledChanged)

public:
    using QObject::QObject;

    virtual bool soloEnabled() const = 0;
    virtual void setSoloEnabled(bool enabled) = 0;
    virtual OrvennaTypes::SoloBusNumber soloBus() const = 0;
    virtual void setSoloBus(OrvennaTypes::SoloBusNumber bus) = 0;

signals:
    void soloEnabledChanged();
    // Separate from the switch's notice, so code that tracks bus membership must connect to both.
    void soloTargetBusChanged();
};

} // namespace UserInterface
