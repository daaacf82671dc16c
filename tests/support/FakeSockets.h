/*
 * In-memory sender and receiver sockets that carry the state routing and copying need, with most
 * of the rest answering fixed values. A sender's hardware number doubles as its socket-information
 * id, and a receiver picks up that id when it is routed. Receivers hold their sender weakly and
 * announce a new route by signal, while senders are told nothing and list no receivers.
 * RoutingReceiverSocket keeps a route of its own in place of the inherited one.
 */
#pragma once

#include "model/IMeter.h"
#include "model/IReceiverSocket.h"
#include "model/ISenderSocket.h"
#include "model/ISocketInfo.h"

#include <algorithm>
#include <memory>
#include <vector>

// Stand-ins for the I/O model's sockets, with just enough behaviour for the tests.
class FakeSenderSocket : public OrvennaCore::ISenderSocket
{
public:
    // Default-built senders all have id 0, the value a receiver also reports when unrouted; give a
    // nonzero hardware number where a test tells routes apart by id.
    FakeSenderSocket(int hardwareNumber = 0, quint16 socketNumber = 0, int deviceType = 1, int dataScope = 3)
        : OrvennaCore::ISenderSocket(nullptr, dataScope), m_hardwareNumber(hardwareNumber),
          m_socketNumber(socketNumber), m_deviceType(deviceType)
    {}

    int mode() const override { return 0; }
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override
    {
        // Signals only on a real change, so setting the same value twice gives one enabledChanged
        // at most.
        if (enabled != m_enabled) {
            m_enabled = enabled;
            emit enabledChanged();
        }
    }
    quint64 socketInfoId() const override { return quint64(m_hardwareNumber); }
    int deviceType() const override { return m_deviceType; }
    int hardwareNumber() const override { return m_hardwareNumber; }
    quint16 socketNumber() const override { return m_socketNumber; }
    // Counts the call and nothing more: receivers routed to this sender keep their route.
    void clearAllRoutings() override { ++clearAllRoutingsCalls; }
    int socketType() const override { return 0; }
    QString name() const override { return {}; }
    quint16 portNumber() const override { return 0; }
    int cardType() const override { return 0; }
    int portType() const override { return 0; }
    int socketControlMode() const override { return 0; }
    int messageKind() const override { return 9; }
    uchar messageSubIndex() const override { return 0; }
    // Narrowed to 16 bits, unlike socketInfoId: hardware number 65537 gives message index 1 but id
    // 65537.
    quint16 messageIndex() const override { return quint16(m_hardwareNumber); }
    int messageType() const override { return 0; }
    int defaultMode() const override { return 0; }
    bool hardwarePresent() const override { return true; }
    void setMode(int) override {}
    QString address() const override { return {}; }
    // Fixed, since setTrim drops its value; a test can't read back a trim it has set here.
    float trim() const override { return -18.0f; }
    float gain() const override { return 0.0f; }
    bool phantomPower() const override { return false; }
    bool padEnabled() const override { return false; }
    int frequency() const override { return 20; }
    bool sampleRateConvert() const override { return false; }
    bool socketSwitchedToMic() const override { return false; }
    bool hasTrimProperty() const override { return false; }
    bool hasGainProperty() const override { return false; }
    bool hasPhantomPowerProperty() const override { return false; }
    bool hasPadProperty() const override { return false; }
    bool hasFrequencyProperty() const override { return false; }
    bool hasSampleRateConvertProperty() const override { return false; }
    bool hasMicLineInSwitchProperty() const override { return false; }
    void setPhantomPower(bool) override {}
    void setTrim(float) override {}
    void setGain(float) override {}
    void setSampleRateConvert(bool) override {}
    void setFrequency(int) override {}
    void setPadEnabled(bool) override {}
    void setSocketSwitchedToMic(bool) override {}
    std::weak_ptr<OrvennaCore::IMeter> meter() const override { return {}; }
    bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) const override { return false; }
    void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) override {}
    std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const override { return {}; }
    void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo>) override {}
    bool isRecallAllowed(quint64) const override { return true; }
    // An empty function counts as in scope. It has to be tested first, because calling an empty
    // std::function throws.
    bool decideInScope(const std::function<bool()> &check) const override { return !check || check(); }
    void addRoute(std::weak_ptr<Orvenna::Core::SocketRoute>) override {}
    QList<std::weak_ptr<OrvennaCore::IReceiverSocket>> routedReceivers() override { return {}; }
    void copyProperties(const Orvenna::Core::ICopyableSenderSocketProperties *) override {}

    int clearAllRoutingsCalls = 0;

private:
    int m_hardwareNumber;
    quint16 m_socketNumber;
    int m_deviceType;
    bool m_enabled = true;
};

// A receiver with working route, enabled state, mode and trim. The route is kept twice, as a weak
// pointer and as an id, and routeTo updates both.
class FakeReceiverSocket : public OrvennaCore::IReceiverSocket
{
public:
    FakeReceiverSocket(int hardwareNumber = 0, quint16 socketNumber = 0, int deviceType = 1,
                       int dataScope = 3)
        : OrvennaCore::IReceiverSocket(nullptr, dataScope), m_hardwareNumber(hardwareNumber),
          m_socketNumber(socketNumber), m_deviceType(deviceType)
    {}

    // Compares the locked pointers, so an expired sender counts as none: passing one to an
    // unrouted receiver changes nothing and signals nothing.
    void routeTo(std::weak_ptr<OrvennaCore::ISenderSocket> sender) override
    {
        // The two locked pointers keep both senders alive until the signal below, which hands out
        // raw pointers, has been delivered to directly connected slots.
        const auto oldSender = m_routed.lock();
        const auto newSender = sender.lock();
        if (oldSender == newSender)
            return;
        // Stored before either signal, so a slot that asks for routedSocket already gets the new
        // sender.
        m_routed = newSender;
        // Zero stands for no route. Going from no sender to one with hardware number 7 moves the
        // id from 0 to 7 and emits routedSocketIdChanged first, then socketRoutingChanged; with
        // hardware number 0 the id stays 0 and only the second signal comes.
        setRoutedSocketId(newSender ? newSender->socketInfoId() : 0);
        emit socketRoutingChanged(oldSender.get(), newSender.get());
    }
    quint64 routedSocketId() const override { return m_routedId; }
    // Changes the id alone; the sender returned by routedSocket stays as it was.
    void setRoutedSocketId(quint64 id) override
    {
        if (id == m_routedId)
            return;
        m_routedId = id;
        emit routedSocketIdChanged();
    }
    // An empty weak pointer locks to null, so routeTo resets the id to 0 and signals with a null
    // new sender.
    void clearRoute() override { routeTo({}); }
    std::weak_ptr<OrvennaCore::ISenderSocket> routedSocket() const override { return m_routed; }

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override
    {
        if (enabled != m_enabled) {
            m_enabled = enabled;
            emit enabledChanged();
        }
    }
    int mode() const override { return m_mode; }
    void setMode(int mode) override { m_mode = mode; }

    float trim() const override { return m_trim; }
    void setTrim(float trim) override
    {
        using Limits = Orvenna::Core::Limits::ReceiverSocket::Trim;
        // Both limits are inclusive, and a value outside them is pulled to the nearer one.
        m_trim = std::clamp(trim, Limits::minimum, Limits::maximum);
        // Sent on every call, even for an unchanged value, and carries the clamped trim rather
        // than the requested one.
        emit trimChanged(m_trim);
    }

    // A null source, this receiver itself or a disabled target leaves everything as it is. Of the
    // flags only the first is read, and it covers the route; trim, mode and enabled state are not
    // copied.
    void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                  const Orvenna::Core::CopyFlagGroup2 &flags) override
    {
        if (!other || other == this || !m_enabled)
            return;
        // A source without a route clears this receiver's route, as routeTo then gets an empty
        // pointer.
        if (flags.at(0))
            routeTo(other->routedSocket());
    }

    quint64 socketInfoId() const override { return quint64(m_hardwareNumber); }
    int deviceType() const override { return m_deviceType; }
    int hardwareNumber() const override { return m_hardwareNumber; }
    quint16 socketNumber() const override { return m_socketNumber; }

    void addChannelSender(std::weak_ptr<OrvennaCore::ISenderSocket> sender) override
    {
        // Kept in call order with duplicates, and without touching the route.
        channelSenders.push_back(std::move(sender));
    }
    int socketType() const override { return 0; }
    QString name() const override { return {}; }
    quint16 portNumber() const override { return 0; }
    int cardType() const override { return 0; }
    int portType() const override { return 0; }
    int socketControlMode() const override { return 0; }
    int messageKind() const override { return 9; }
    uchar messageSubIndex() const override { return 0; }
    quint16 messageIndex() const override { return quint16(hardwareNumber()); }
    int messageType() const override { return 0; }
    int defaultMode() const override { return 0; }
    QString address() const override { return {}; }
    std::weak_ptr<OrvennaCore::IMeter> meter() const override { return {}; }
    bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) const override { return false; }
    void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) override {}
    std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const override { return {}; }
    void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo>) override {}
    bool decideInScope(const std::function<bool()> &check) const override { return !check || check(); }
    const Orvenna::Core::ICopyableSenderSocketProperties *routedSocketProperties() const override
    {
        // The locked pointer is gone once this returns, so the result stays valid only while
        // someone else owns the sender. The call is virtual: a subclass that overrides
        // routedSocket gives its own sender here.
        return routedSocket().lock().get();
    }
    std::vector<std::weak_ptr<OrvennaCore::ISenderSocket>> channelSenders;

private:
    int m_hardwareNumber;
    quint16 m_socketNumber;
    int m_deviceType;
    // Weak, so a route never keeps its sender alive; the test has to hold the sender.
    std::weak_ptr<OrvennaCore::ISenderSocket> m_routed;
    quint64 m_routedId = 0;
    bool m_enabled = true;
    int m_mode = 0;
    // Returned as it stands until the first setTrim, without passing through the clamp.
    float m_trim = -150.0f;
};

// A receiver that only routes; every routeTo signals, even when nothing changes.
class RoutingReceiverSocket : public FakeReceiverSocket
{
public:
    // The id is kept here at its full 64 bits, because the base class derives its own from an int
    // hardware number, which is 0 for this receiver.
    explicit RoutingReceiverSocket(quint64 id, int dataScope)
        : FakeReceiverSocket(0, 0, 1, dataScope), m_id(id)
    {}

    void routeTo(std::weak_ptr<OrvennaCore::ISenderSocket> sender) override
    {
        // Read before the assignment, since the signal needs the sender that is being replaced.
        OrvennaCore::ISenderSocket *old = m_route.lock().get();
        m_route = std::move(sender);
        // Routing to the same sender a twice emits (null, a) and then (a, a), where
        // FakeReceiverSocket would emit once.
        emit socketRoutingChanged(old, m_route.lock().get());
    }
    void clearRoute() override { routeTo({}); }
    std::weak_ptr<OrvennaCore::ISenderSocket> routedSocket() const override { return m_route; }
    // Stays 0 even while routed, so ask routedSocket whether there is a route.
    quint64 routedSocketId() const override { return 0; }
    void setRoutedSocketId(quint64) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    float trim() const override { return 0.0f; }
    void setTrim(float) override {}
    void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *,
                  const Orvenna::Core::CopyFlagGroup2 &) override
    {}
    quint64 socketInfoId() const override { return m_id; }

private:
    quint64 m_id;
    // Separate from the private route of the base class, which stays empty because routeTo is
    // overridden.
    std::weak_ptr<OrvennaCore::ISenderSocket> m_route;
};
