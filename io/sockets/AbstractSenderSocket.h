#pragma once

#include "io/cardslots/IWrexaSenderSocket.h"

#include <QMutex>

#include <memory>
#include <vector>

namespace Orvenna {
class IAudioSocketController;
}

namespace OrvennaCore {

// State and rules shared by every sender socket: which properties it offers, their clamps,
// the read-only rule, the controller calls and the routes that feed from it.
class AbstractSenderSocket : public IWrexaSenderSocket
{
    Q_OBJECT
public:
    AbstractSenderSocket(IConsoleState *consoleState,
                         std::shared_ptr<Orvenna::IAudioSocketController> controller, QString address,
                         quint16 number, std::shared_ptr<IMeter> meter, int mode, int dataScope);
    ~AbstractSenderSocket() override;

    QString address() const override;
    quint64 socketInfoId() const override;
    int socketType() const override;
    quint16 socketNumber() const override;
    quint16 portNumber() const override;
    int deviceType() const override;
    int cardType() const override;
    int portType() const override;
    int socketControlMode() const override;
    int messageKind() const override;
    uchar messageSubIndex() const override;
    int defaultMode() const override;
    bool hardwarePresent() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    int mode() const override;
    void setMode(int mode) override;

    float trim() const override;
    float gain() const override;
    bool phantomPower() const override;
    bool padEnabled() const override;
    int frequency() const override;
    bool sampleRateConvert() const override;
    bool socketSwitchedToMic() const override;
    bool hasTrimProperty() const override;
    bool hasGainProperty() const override;
    bool hasPhantomPowerProperty() const override;
    bool hasPadProperty() const override;
    bool hasFrequencyProperty() const override;
    bool hasSampleRateConvertProperty() const override;
    bool hasMicLineInSwitchProperty() const override;

    void setPhantomPower(bool on) override;
    void setTrim(float trim) override;
    void setGain(float gain) override;
    void setSampleRateConvert(bool on) override;
    void setFrequency(int frequency) override;
    void setPadEnabled(bool on) override;
    void setSocketSwitchedToMic(bool on) override;

    std::weak_ptr<IMeter> meter() const override;
    void clearAllRoutings() override;
    bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const override;
    void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) override;
    std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const override;
    void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info) override;
    bool isRecallAllowed(quint64 snapshotId) const override;
    bool decideInScope(const std::function<bool()> &check) const override;
    void addRoute(std::weak_ptr<Orvenna::Core::SocketRoute> route) override;
    QList<std::weak_ptr<IReceiverSocket>> routedReceivers() override;
    void copyProperties(const Orvenna::Core::ICopyableSenderSocketProperties *other) override;
    void setSocketControlMode(int mode) override;
    bool forwardsToHardware() const override;

    // The recorded routes, expired ones included.
    int recordedRouteCount() const;
    // Gain floor: 5 dB on Juvelt and Yarnic racks and Dante non-analogue inputs, 10 dB with a pad,
    // else -20 dB.
    float minimumGain() const;

public slots:
    void setDefaults() override;

protected:
    std::shared_ptr<Orvenna::Core::ISocketInfo> lockedSocketInfo() const;
    // Sets every offered property again, so that the controller receives each value.
    void reannounceProperties();
    // The internal sets: clamp, compare unless forced, store when offered, call the controller
    // when forwarding, then announce the getter's value.
    void applyGain(float gain, bool forward, bool force);
    void applyPhantomPower(bool on, bool force);
    void applyPad(bool on, bool force);
    void applyMicSwitch(bool on, bool force);
    void applyFrequency(int frequency, bool forward, bool force);

private:
    template <typename T>
    void applyValue(T &member, T value, bool offered, bool forward, bool force,
                    void (ISenderSocket::*signal)(T),
                    T (Orvenna::Core::ICopyableSenderSocketProperties::*getter)() const,
                    void (Orvenna::IAudioSocketController::*controllerCall)(quint16, int, T));
    void applyTrim(float trim, bool forward, bool force);
    void applySampleRateConvert(bool on, bool force);
    // The read-only rule of the card-slot sockets: true when the change is refused.
    bool refusedAsReadOnly(bool offered, void (ISenderSocket::*signal)(bool), bool current);
    void dropUnofferedSwitches();

    const std::shared_ptr<Orvenna::IAudioSocketController> m_controller;
    quint64 m_socketInfoId = 0;
    const quint16 m_number;
    const QString m_address;
    const std::shared_ptr<IMeter> m_meter;
    bool m_enabled = true;
    const int m_defaultMode;
    int m_mode;
    std::weak_ptr<Orvenna::Core::ISocketInfo> m_socketInfo;
    std::vector<std::weak_ptr<Orvenna::Core::SocketRoute>> m_routes;
    mutable QMutex m_routesMutex;
    bool m_phantomPower = false;
    bool m_sampleRateConvert = false;
    bool m_pad = false;
    float m_gain = 0.0f;
    float m_trim = -18.0f;
    int m_frequency = 20;
    bool m_switchedToMic = false;
};

} // namespace OrvennaCore
