/*
 * Adds gang behaviour and bus sends to an audio channel with interface I. The lead state, asked of
 * the gang controller at each use, decides whether an applied or recalled gain may reach the
 * fader; touches go to the base class and then to the controller. Copying and resetting also run
 * the base class step first, then handle the sends or the gang. Controller and sends may both be
 * absent: the channel then has no leader, or no sends.
 */
#pragma once

#include "model/IGangControllerFactory.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/channels/AudioChannel.h"
#include "model/channels/IGangableChannel.h"

#include <atomic>
#include <memory>

namespace OrvennaCore {

// An audio channel with a gang controller, a gang identity and bus sends.
template <typename I> class GangableChannel : public AudioChannel<I>
{
public:
    GangableChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                    IChannelLoadScope *loadScope, int dataScope, QObject *parent, IInput *input,
                    IValvix *valvix, IOutput *output, IInsert *preInsert, IInsert *postInsert,
                    IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics,
                    IKeyedDynamics *keyedDynamics, Orvenna::Core::IPanner *panner, IChannelBusSends *busSends,
                    const std::shared_ptr<IGangControllerFactory> &gangControllerFactory)
        : AudioChannel<I>(consoleState, addressNumber, channelNumber, loadScope, dataScope, parent, input,
                          valvix, output, preInsert, postInsert, equaliser, multiBandDynamics, keyedDynamics,
                          panner),
          m_busSends(busSends)
    {
        // Without a factory the controller stays null and leadState() answers NoLeader. The
        // factory gets this during construction, so virtual calls made on it here do not reach
        // overrides in derived classes.
        if (gangControllerFactory)
            m_gangController = gangControllerFactory->createChannelGangController(this);
    }

    bool gangLocked() const override { return leadState() == LedByOther; }

    float faderGain() const override { return this->currentFaderGain(); }

    IGangController<IGangableChannel> *gangController() const override { return m_gangController.get(); }

    quint64 gangId() const override { return m_gangId.load(); }

    void setGangId(quint64 id) override
    {
        // exchange() returns the former id in the same atomic step, so setting an unchanged id
        // emits nothing.
        if (m_gangId.exchange(id) != id)
            emit this->gangIdChanged();
    }

    void announceCurrentGang() override { emit this->currentGangChanged(); }

    // While any member of the gang is touched, no member takes recalled gains.
    void updateGangLock() override
    {
        // Read once, so both decisions below rest on the same state. Loads are refused before a
        // running crossfade is stopped; in the reverse order a recall arriving in between could
        // start a new one.
        const int state = leadState();
        this->faderGainProperty.setAcceptLoads(state == NoLeader);
        if (state != NoLeader)
            this->faderGainProperty.stopCrossfade();
        emit this->gangLockChanged();
    }

    IChannelBusSends *busSends() const override { return m_busSends; }

    int sendCount() const override { return m_busSends ? m_busSends->sendCount() : 0; }

    const Orvenna::Core::ICopyableChannelBusSend *busSendFor(ushort busNumber) const override
    {
        return sendTo(busNumber);
    }

    // Refused while another member leads the gang.
    float applyFaderGain(float gain) override
    {
        // Only LedByOther refuses, returning 0.0 without calling the base class; updateGangLock()
        // is stricter and blocks loads in every state but NoLeader.
        if (leadState() == LedByOther)
            return 0.0f;
        return AudioChannel<I>::applyFaderGain(gain);
    }

    void setFaderTouched(bool touched) override
    {
        AudioChannel<I>::setFaderTouched(touched);
        if (m_gangController)
            m_gangController->setTouched(touched);
    }

    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override
    {
        if (!source || this->isOwnFace(source))
            return;
        AudioChannel<I>::copyFrom(source, properties, reporter);
        // Null for a source without the gangable face, which then gives only what the base class
        // copied.
        const auto *gangableSource = dynamic_cast<const Orvenna::Core::ICopyableGangableChannel *>(source);
        if (gangableSource && properties.busSendFlags.any())
            copyBusSends(*gangableSource, properties);
    }

    void setDefaults() override
    {
        AudioChannel<I>::setDefaults();
        // gangId() still returns the old id while leaveGang() runs.
        if (m_gangController)
            m_gangController->leaveGang();
        m_gangId.store(0);
    }

protected:
    static constexpr int NoLeader = 0;
    static constexpr int LedByOther = 2;

    int leadState() const { return m_gangController ? m_gangController->leadState() : NoLeader; }

    IChannelBusSend *sendTo(ushort busNumber) const
    {
        if (!m_busSends)
            return nullptr;
        for (IChannelBusSend *send : m_busSends->sends()) {
            if (send && send->busNumber() == busNumber)
                return send;
        }
        return nullptr;
    }

    // Each send takes over the source's send to the same bus.
    void copyBusSends(const Orvenna::Core::ICopyableGangableChannel &source,
                      const Orvenna::Core::ChannelCopyProperties &properties)
    {
        if (!m_busSends)
            return;
        // Matched by bus number, not position: with sends here to buses 1, 2 and 3 and a source
        // sending to 1 and 3, the send to bus 2 is left as it was.
        for (IChannelBusSend *send : m_busSends->sends()) {
            if (!send)
                continue;
            if (const auto *other = source.busSendFor(send->busNumber()))
                send->copyFrom(other, properties.busSendFlags);
        }
    }

private:
    std::atomic<quint64> m_gangId{0};
    IChannelBusSends *const m_busSends;
    // Declared last and so destroyed first, while the base class part of the channel it was
    // created for still exists.
    std::unique_ptr<IGangController<IGangableChannel>> m_gangController;
};

} // namespace OrvennaCore
