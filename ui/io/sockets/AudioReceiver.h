#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {
class IAudioReceiver;
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace UserInterface {

class ReceiverSocket;

// The receiving end of a block: its sockets and the input settings of the sources routed into it.
class AudioReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ReceiverSocket *leftSocket READ leftSocket CONSTANT)
    Q_PROPERTY(UserInterface::ReceiverSocket *rightSocket READ rightSocket CONSTANT)
    Q_PROPERTY(bool isRouted READ isRouted NOTIFY isRoutedChanged)
    Q_PROPERTY(bool hasPhantomProperty READ hasPhantomProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasPadProperty READ hasPadProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasGainProperty READ hasGainProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasFrequencyProperty READ hasFrequencyProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool phantomEnabled READ phantomEnabled NOTIFY phantomEnabledChanged)
    Q_PROPERTY(bool padEnabled READ padEnabled NOTIFY padEnabledChanged)
    Q_PROPERTY(float gain READ gain NOTIFY gainChanged)
    Q_PROPERTY(int frequency READ frequency NOTIFY frequencyChanged)

public:
    AudioReceiver(OrvennaCore::IAudioReceiver *receiver, ReceiverSocket *left, ReceiverSocket *right,
                  QObject *parent);

    ReceiverSocket *leftSocket() const { return m_left; }
    ReceiverSocket *rightSocket() const { return m_right; }
    bool isRouted() const;
    bool hasPhantomProperty() const;
    bool hasPadProperty() const;
    bool hasGainProperty() const;
    bool hasFrequencyProperty() const;
    bool phantomEnabled() const;
    bool padEnabled() const;
    float gain() const;
    int frequency() const;

    virtual QList<ReceiverSocket *> sockets() const;

    // Moves the left source's gain by half the delta and sets the right source to match.
    Q_INVOKABLE bool updateInputGain(float delta);

signals:
    void isRoutedChanged();
    void hasPropertyChanged();
    void phantomEnabledChanged();
    void padEnabledChanged();
    void gainChanged();
    void frequencyChanged();

private:
    void relay(const std::weak_ptr<OrvennaCore::IReceiverSocket> &socket);
    // The sender feeding the receiver: centre first when there is one, then left, then right.
    std::shared_ptr<OrvennaCore::ISenderSocket> routedSource() const;
    static std::shared_ptr<OrvennaCore::ISenderSocket>
    routedSender(const std::weak_ptr<OrvennaCore::IReceiverSocket> &socket);

    OrvennaCore::IAudioReceiver *const m_receiver;
    ReceiverSocket *const m_left;
    ReceiverSocket *const m_right;
};

} // namespace UserInterface
