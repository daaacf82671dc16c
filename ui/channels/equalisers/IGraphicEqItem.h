/*
 * Sets the contract between QML and a graphic equaliser: writable switches and trim, plus bands,
 * sockets and meters handed out as objects. It holds no state itself, so an implementation keeps
 * the values and has to emit the matching signal on each change, or QML bindings go stale.
 */
#pragma once

#include "ui/channels/channels/AbstractGangable.h"

#include <QColor>
#include <QObject>

namespace UserInterface {

class GraphicEqBandModel;
class IMeter;
class ReceiverSocket;
class SenderSocket;

// One graphic equaliser as QML sees it.
class IGraphicEqItem : public QObject, public AbstractGangable
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(UserInterface::GraphicEqBandModel *bands READ bands CONSTANT)
    Q_PROPERTY(UserInterface::ReceiverSocket *receiverSocket READ receiverSocket CONSTANT)
    Q_PROPERTY(UserInterface::SenderSocket *senderSocket READ senderSocket CONSTANT)
    Q_PROPERTY(UserInterface::IMeter *inputMeter READ inputMeter CONSTANT)
    Q_PROPERTY(UserInterface::IMeter *outputMeter READ outputMeter CONSTANT)
    Q_PROPERTY(float outputTrim READ outputTrim WRITE setOutputTrim NOTIFY outputTrimChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(bool belongsToGang READ belongsToGang NOTIFY belongsToGangChanged)
    Q_PROPERTY(QColor gangColor READ gangColor NOTIFY gangColorChanged)
    Q_PROPERTY(qulonglong gangId READ gangId NOTIFY gangIdChanged)

public:
    using QObject::QObject;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float outputTrim() const = 0;
    virtual void setOutputTrim(float trim) = 0;
    // Like the sockets and the bands, the meters are CONSTANT properties: QML does not read them
    // again after a change, so an implementation has to return the same object for the item's
    // whole life.
    virtual IMeter *inputMeter() const = 0;
    virtual IMeter *outputMeter() const = 0;
    virtual ReceiverSocket *receiverSocket() const = 0;
    virtual SenderSocket *senderSocket() const = 0;
    virtual GraphicEqBandModel *bands() const = 0;
    virtual bool safeEnabled() const = 0;
    virtual void setSafeEnabled(bool safe) = 0;

public slots:
    // Every band back to 0 dB.
    virtual void flatten() = 0;

signals:
    void enabledChanged();
    void outputTrimChanged();
    void safeEnabledChanged();
    // The getters behind the three gang properties come from AbstractGangable; their signals are
    // declared here because moc needs signals to sit in a QObject class.
    void belongsToGangChanged();
    void gangColorChanged();
    void gangIdChanged();
};

} // namespace UserInterface
