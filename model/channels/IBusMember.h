/*
 * Lets a bus read and change one send through pure virtual calls and follow it through signals.
 * Nothing here stores a value or emits a signal; both are left to the implementing class.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>
#include <QString>

namespace OrvennaCore {

// A bus's view of one send that feeds it.
class IBusMember : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void resetSend() = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool sendsToGroupOrMaster() const = 0;
    virtual ChannelBusSendPosition position() const = 0;
    virtual void setPosition(ChannelBusSendPosition position) = 0;
    virtual QString memberName() const = 0;

signals:
    void enabledChanged(bool newValue);
    void memberNameChanged(QString new_name);
    void memberPositionChanged(OrvennaCore::ChannelBusSendPosition position);
    // Carries the new gain itself, so a listener need not call gain() again.
    void gainChanged(float newValue);
};

} // namespace OrvennaCore
