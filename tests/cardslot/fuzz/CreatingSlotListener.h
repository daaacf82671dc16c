/*
 * Gives detected cards a host side that takes every report and does nothing with it. Each
 * detection override hands its factory and a matching silent listener to keep, which has the card
 * created and holds on to both until the slot listener is destroyed. Empty overrides common to
 * several families sit in two base templates, and the concrete listeners add what their own
 * interface needs. Slot callbacks that are not overridden here behave as in RecordingSlotListener.
 */
#pragma once

// A slot listener that creates the card of every family it is offered, with listeners that accept
// every report silently.

#include "tests/cardslot/RecordingSlotListener.h"

#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/IWrexaOptocoreCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"

#include <memory>
#include <vector>

namespace WrexaFuzz {

using namespace Tervane::Wrexa;

// Holds the reports that all the family interfaces used here share. Because each method is marked
// override, an interface that lacks one of them, or declares it with other parameters, fails to
// compile instead of leaving a report unhandled.
template <typename IListener> class SilentListener : public IListener
{
public:
    void portInputSamplerateChanged(uint8_t, uint32_t) override {}
    void inputSamplerateWarning(uint8_t, uint32_t) override {}
    void syncSourceChanged(uint8_t, bool) override {}
    void portLockedToFrameChanged(uint8_t, bool) override {}
    void backplaneRateChanged(uint8_t) override {}
};

// Adds the sample rate conversion reports, which the AVB and Dante listeners take on top of the
// shared ones.
template <typename IListener> class SilentAutoSrcListener : public SilentListener<IListener>
{
public:
    void samplerateConversionErrorChanged(bool) override {}
    void samplerateConversionDirectionChanged(uint8_t) override {}
};

class AesListener : public SilentListener<IWrexaAesCardListener>
{
public:
    void sampleRateConverterChanged(uint8_t, bool) override {}
};

class AmmListener : public SilentListener<IWrexaAmmCardListener>
{
public:
    void channelGainChanged(uint8_t, int) override {}
    void channelValue71Changed(uint8_t, uint8_t) override {}
    void channelMeter(uint8_t, uint8_t) override {}
    void channelFlag74Changed(uint8_t, bool) override {}
    void channelLevelChanged(uint8_t, int) override {}
};

class AvbListener : public SilentAutoSrcListener<IWrexaAvbCardListener>
{
public:
    void avbReport81(uint8_t) override {}
    void avbReport82(uint8_t) override {}
};

class PellionListener : public SilentListener<IWrexaPellionCardListener>
{
public:
    void networkIdChanged(uint8_t) override {}
};

class MicListener : public SilentListener<IWrexaMicCardListener>
{
public:
    void socketGainChanged(uint8_t, float) override {}
    void socketPhantomPowerChanged(uint8_t, bool) override {}
};

// Unlike the other listeners, this one must also answer questions from the card, and its answers
// depend only on the arguments, so the same input repeats the same run.
class DanteListener : public SilentAutoSrcListener<IWrexaDante6496CardListener>
{
public:
    void socketTypeChanged(uint8_t, uint32_t) override {}
    void versionChanged(const std::string &) override {}
    void invalidProtocolVersion(uint8_t) override {}
    void socketGainChanged(uint8_t, float) override {}
    void socketRawGainChanged(uint8_t, uint16_t) override {}
    void socketPhantomPowerChanged(uint8_t, bool) override {}
    void socketInputPadChanged(uint8_t, bool) override {}
    void digitalInputSrcBypassChanged(uint8_t, bool) override {}
    // Even channels match and odd ones do not, whatever the type, so one input can reach both
    // outcomes.
    bool socketMatchesType(uint8_t channel, uint32_t) override { return channel % 2 == 0; }
    // Refuses multiples of three, including 0: type 3 is unsupported, type 4 is supported.
    bool isSupportedSocketType(uint32_t type) override { return type % 3 != 0; }
};

class TarnakListener : public SilentListener<IWrexaTarnakCardListener>
{
public:
    void onRackConnected(uint8_t, TarnakRackType) override {}
    void onRackDisconnected(uint8_t) override {}
    void onRackReady(uint8_t) override {}
};

class OptocoreListener : public SilentListener<IWrexaOptocoreCardListener>
{
public:
    void onModuleVersionChanged(const std::string &) override {}
    void onNetworkIdChanged(uint8_t) override {}
    void onSettingsByte0Changed(uint8_t) override {}
    void onSettingsByte1Changed(uint8_t) override {}
    void onFirstChannelCountChanged(uint8_t, uint8_t) override {}
    void onSecondChannelCountChanged(uint8_t, uint8_t) override {}
};

// Cards accumulate here: a later detection adds another card and listener without releasing the
// earlier ones.
class CreatingSlotListener : public WrexaTest::RecordingSlotListener
{
public:
    void tarnakCardDetected(TarnakWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<TarnakListener>());
    }
    void aesCardDetected(AesWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<AesListener>());
    }
    void ammCardDetected(AmmWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<AmmListener>());
    }
    void avbCardDetected(AvbWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<AvbListener>());
    }
    void dante6496CardDetected(Dante6496WrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<DanteListener>());
    }
    void pellionCardDetected(PellionWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<PellionListener>());
    }
    void micCardDetected(MicWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<MicListener>());
    }
    void optocoreCardDetected(OptocoreWrexaCardFactory &factory) override
    {
        keep(factory, std::make_shared<OptocoreListener>());
    }

private:
    // A template because each factory expects a listener of its own family; the concrete type is
    // kept until create has been called.
    template <typename Factory, typename Listener>
    void keep(Factory &factory, std::shared_ptr<Listener> listener)
    {
        // The copy has to be stored before the move in the next statement, which may leave this
        // pointer null.
        m_listeners.push_back(listener);
        m_cards.push_back(factory.create(std::move(listener)));
    }

    // Declared before m_cards and so destroyed after it, which keeps the listeners alive while the
    // stored cards are released. A shared_ptr<void> remembers how to delete the original object,
    // so one vector can hold unrelated types.
    std::vector<std::shared_ptr<void>> m_listeners;
    std::vector<std::shared_ptr<void>> m_cards;
};

} // namespace WrexaFuzz
