/*
 * Presents one core channel-to-bus send to QML as a QObject, with level, tap, switch and safe
 * state as properties. The core send and its pan wrapper are handed in at construction and the
 * pointers stay fixed from then on. Core change signals are relayed onto this object's signals by
 * the factory that builds it, which is how bindings learn of changes made elsewhere.
 */
#pragma once

#include "ui/channels/OrvennaTypes.h"

#include <QObject>

namespace OrvennaCore {
class IChannelBusSend;
}

namespace UserInterface {

class Pan;

// One send of a channel to a bus: an aux send with level, tap and pan, or a group assign.
class ChannelBusSend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(float level READ level WRITE setLevel NOTIFY gainChanged)
    Q_PROPERTY(OrvennaTypes::SendPosition type READ type WRITE setType NOTIFY busSendPositionChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isSendingToGroupBus READ isSendingToGroupBus NOTIFY isSendingToGroupBusChanged)
    Q_PROPERTY(bool isStereo READ isStereo NOTIFY stereoStateChanged)
    Q_PROPERTY(UserInterface::Pan *pan READ pan CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(ushort busId READ busId CONSTANT)

public:
    ChannelBusSend(OrvennaCore::IChannelBusSend *send, Pan *pan, QObject *parent);

    QString name() const;
    float level() const;
    // A send at the floor that is raised is switched on first.
    void setLevel(float level);
    OrvennaTypes::SendPosition type() const;
    void setType(OrvennaTypes::SendPosition position);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool isSendingToGroupBus() const;
    // Answers from the stored m_stereo rather than from the core, so the value is as fresh as the
    // last update of that flag.
    bool isStereo() const { return m_stereo; }
    // Null when the core send has no panner, so callers have to check it.
    Pan *pan() const { return m_pan; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    ushort busId() const;

    Q_INVOKABLE void soloBusMaster(bool solo);
    Q_INVOKABLE void checkGainLevelToEnableSend(float gainDelta, float minLimit);
    Q_INVOKABLE void onFaderTouched(bool touched);

public slots:
    // The core's stereo change arrives at this slot, while the other relayed core changes go
    // straight to signals.
    void isStereoChanged();

signals:
    void nameChanged();
    // Notify signal of the level property; it hands the new level to its handlers.
    void gainChanged(float newLevel);
    void busSendPositionChanged();
    void enabledChanged();
    void isSendingToGroupBusChanged();
    void stereoStateChanged();
    void safeEnabledChanged();

private:
    bool coreIsStereo() const;

    OrvennaCore::IChannelBusSend *const m_send;
    Pan *const m_pan;
    bool m_stereo;
};

} // namespace UserInterface
