/*
 * Two socket doubles for loader tests that keep input settings in plain members. Each setter of
 * the sender runs through one helper that ignores an unchanged value, then stores the new one,
 * notes the field name and emits the matching signal, so a test sees both the state and what a
 * recall really changed. The receiver adds no settings; it works out its data scope afresh on each
 * call, because the answer depends on the sender routed to it at that moment.
 */
#pragma once

// The shared socket fakes with what the socket loaders use besides: stored input settings and
// the receiver's data scope rule.

#include "FakeSockets.h"

#include "io/SocketRegistry.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace RecallTesting {

class StandInSenderSocket : public FakeSenderSocket
{
public:
    explicit StandInSenderSocket(quint64 socketInfoId, int dataScope = 3)
        : FakeSenderSocket(int(socketInfoId)), m_dataScope(dataScope)
    {}

    int dataScope() const override { return m_dataScope; }
    // The id passed in is ignored, so the one flag answers for all of them.
    bool isRecallAllowed(quint64) const override { return recallAllowed; }

    float trim() const override { return m_trim; }
    float gain() const override { return m_gain; }
    bool phantomPower() const override { return m_phantomPower; }
    bool padEnabled() const override { return m_pad; }
    int frequency() const override { return m_frequency; }
    bool sampleRateConvert() const override { return m_sampleRateConvert; }
    bool socketSwitchedToMic() const override { return m_mic; }
    void setPhantomPower(bool on) override
    {
        store("phantomPower", m_phantomPower, on, &ISenderSocket::phantomPowerChanged);
    }
    void setTrim(float trim) override { store("trim", m_trim, trim, &ISenderSocket::trimChanged); }
    void setGain(float gain) override { store("gain", m_gain, gain, &ISenderSocket::gainChanged); }
    void setSampleRateConvert(bool on) override
    {
        store("sampleRateConvert", m_sampleRateConvert, on, &ISenderSocket::sampleRateConvertChanged);
    }
    void setFrequency(int frequency) override
    {
        store("frequency", m_frequency, frequency, &ISenderSocket::frequencyChanged);
    }
    void setPadEnabled(bool on) override
    {
        store("padEnabled", m_pad, on, &ISenderSocket::padEnabledChanged);
    }
    void setSocketSwitchedToMic(bool on) override
    {
        store("socketSwitchedToMic", m_mic, on, &ISenderSocket::socketSwitchedToMicChanged);
    }

    // Atomic, so a test may switch it while a loader asks on another thread.
    std::atomic<bool> recallAllowed{true};
    // The setters that changed a value, in call order.
    QStringList changes;

private:
    // The comparison is exact: setTrim(-18.0f) on a new socket returns early, with nothing noted
    // and no signal. T is deduced from member, value and signal alike, so the three types must
    // match.
    template <typename T> void store(const char *field, T &member, T value, void (ISenderSocket::*signal)(T))
    {
        if (member == value)
            return;
        // Stored before the signal goes out, so a directly connected slot that calls the getter
        // reads the new value.
        member = value;
        changes << QString::fromLatin1(field);
        emit(this->*signal)(value);
    }

    const int m_dataScope;
    float m_trim = -18.0f;
    float m_gain = 0.0f;
    bool m_phantomPower = false;
    bool m_pad = false;
    int m_frequency = 20;
    bool m_sampleRateConvert = false;
    bool m_mic = false;
};

class StandInReceiverSocket : public FakeReceiverSocket
{
public:
    explicit StandInReceiverSocket(quint64 socketInfoId, int socketType = 0)
        : FakeReceiverSocket(int(socketInfoId)), m_socketType(socketType)
    {}

    // Type 4 is never bound; routed to a living sender that is not fully bound, a fully bound
    // receiver is bound without recall.
    int dataScope() const override
    {
        if (m_socketType == 4)
            return 0;
        const int own = FakeReceiverSocket::dataScope();
        // The lock keeps the sender alive through the comparison. With an own scope of 3, a living
        // sender of scope 2 gives 2, while an expired route leaves 3.
        const auto sender = routedSocket().lock();
        if (own == 3 && sender && sender->dataScope() != 3)
            return 2;
        return own;
    }

private:
    const int m_socketType;
};

} // namespace RecallTesting
