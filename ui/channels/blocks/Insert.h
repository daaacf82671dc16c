/*
 * Declares the interface's view of a core insert. The switches and trims are read from the core on
 * demand and announced by signals, while the two socket wrappers are handed in ready-made and
 * never replaced. That is why the socket properties are CONSTANT and have no change signal.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IInsert;
}

namespace UserInterface {

class AudioReceiver;
class AudioSource;

// An insert point with its send source and return receiver.
class Insert : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(float sendTrim READ sendTrim WRITE setSendTrim NOTIFY sendTrimChanged)
    Q_PROPERTY(float returnTrim READ returnTrim WRITE setReturnTrim NOTIFY returnTrimChanged)
    Q_PROPERTY(UserInterface::AudioReceiver *returnReceiver READ returnReceiver CONSTANT)
    Q_PROPERTY(UserInterface::AudioSource *sendSource READ sendSource CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    // Stores the pointers and connects nothing; whoever constructs an Insert directly must also
    // forward the core's signals.
    Insert(OrvennaCore::IInsert *insert, AudioReceiver *returnReceiver, AudioSource *sendSource,
           QObject *parent);

    bool enabled() const;
    void setEnabled(bool enabled);
    float sendTrim() const;
    void setSendTrim(float trim);
    float returnTrim() const;
    void setReturnTrim(float trim);
    AudioReceiver *returnReceiver() const { return m_returnReceiver; }
    AudioSource *sendSource() const { return m_sendSource; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

signals:
    void enabledChanged();
    void sendTrimChanged();
    void returnTrimChanged();
    void safeEnabledChanged();

private:
    // Not deleted here; the accessors call it, so it must outlive their use.
    OrvennaCore::IInsert *const m_insert;
    AudioReceiver *const m_returnReceiver;
    AudioSource *const m_sendSource;
};

} // namespace UserInterface
