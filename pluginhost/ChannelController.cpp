#include "ChannelController.h"

#include "InterfaceConversions.h"

#include "assembly/ISession.h"

#include "model/IAudioReceiver.h"
#include "model/IChannelBusSend.h"
#include "model/IControlGroupChannel.h"
#include "model/IDynamicsProcessor.h"
#include "model/IEqualiser.h"
#include "model/IEqualiserBand.h"
#include "model/IInput.h"
#include "model/IInputChannel.h"
#include "model/IInsert.h"
#include "model/IKeyedDynamics.h"
#include "model/IMeter.h"
#include "model/IMultiBandDynamics.h"
#include "model/IOutput.h"
#include "model/IPanner.h"
#include "model/IPassband.h"
#include "model/IStereoMeter.h"
#include "model/IValvix.h"

#include <cmath>

namespace Orvenna::Core {

namespace {

using Type = Orvenna::InterfaceChannelType;
constexpr Orvenna::Common::ValueChangeOrigin UserEdit = 0;

// The value read from object, or the type's zero when there is none.
template <typename Object, typename Read> auto readOr(Object *object, Read read) -> decltype(read(object))
{
    return object ? read(object) : decltype(read(object)){};
}

template <typename Object, typename Apply> void applyTo(Object *object, Apply apply)
{
    if (object)
        apply(object);
}

quint64 stereoMeterId(const std::shared_ptr<OrvennaCore::IStereoMeter> &meter,
                      Orvenna::InterfaceMeterType type)
{
    if (!meter)
        return 0;
    auto side = type == Orvenna::InterfaceMeterType::Right ? meter->right() : meter->left();
    return side ? side->id() : 0;
}

quint64 meterId(const std::weak_ptr<OrvennaCore::IMeter> &meter)
{
    auto locked = meter.lock();
    return locked ? locked->id() : 0;
}

} // namespace

// Block lookups shared by getters and request handlers.
struct ChannelBlocks
{
    const ChannelLookup &lookup;

    OrvennaCore::IInput *input(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->input() : nullptr;
    }
    OrvennaCore::IValvix *valvix(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->valvix() : nullptr;
    }
    Orvenna::Core::IPanner *panner(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->panner() : nullptr;
    }
    OrvennaCore::IInsert *insert(Type t, ushort n, Orvenna::InterfaceInsertType insert) const
    {
        auto *channel = lookup.audioChannel(t, n);
        if (!channel)
            return nullptr;
        if (insert == Orvenna::InterfaceInsertType::InsertA)
            return channel->preInsert();
        if (insert == Orvenna::InterfaceInsertType::InsertB)
            return channel->postInsert();
        return nullptr;
    }
    OrvennaCore::IEqualiser *equaliser(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->equaliser() : nullptr;
    }
    OrvennaCore::IPassband *filters(Type t, ushort n) const
    {
        auto *block = equaliser(t, n);
        return block ? block->passband() : nullptr;
    }
    OrvennaCore::IMultiBandDynamics *multiband(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->multiBandDynamics() : nullptr;
    }
    OrvennaCore::IPassband *multibandFilters(Type t, ushort n) const
    {
        auto *block = multiband(t, n);
        return block ? block->passband() : nullptr;
    }
    OrvennaCore::IKeyedDynamics *keyed(Type t, ushort n) const
    {
        auto *channel = lookup.audioChannel(t, n);
        return channel ? channel->keyedDynamics() : nullptr;
    }
    OrvennaCore::IPassband *keyedFilters(Type t, ushort n) const
    {
        auto *block = keyed(t, n);
        return block ? block->passband() : nullptr;
    }
    OrvennaCore::IDynamicsProcessor *keyedProcessor(Type t, ushort n) const
    {
        auto *block = keyed(t, n);
        return block ? block->processor() : nullptr;
    }
    OrvennaCore::IAudioReceiver *receiver(Type t, ushort n) const
    {
        auto *channel = lookup.inputChannel(t, n);
        return channel ? channel->receiver() : nullptr;
    }
    OrvennaCore::IControlGroupChannel *controlGroup(ushort n) const
    {
        return dynamic_cast<OrvennaCore::IControlGroupChannel *>(lookup.anyChannel(Type::ControlGroup, n));
    }
};

ChannelController::ChannelController(OrvennaCore::ISession *session) : m_session(session), m_lookup(session)
{
    qRegisterMetaType<Orvenna::InterfaceControlGroupMode>("Orvenna::InterfaceControlGroupMode");
    if (!m_session)
        return;
    connectChannelRequests();
    connectInputRequests();
    connectEqualiserRequests();
    connectSendRequests();
    connectDynamicsRequests();
}

void ChannelController::connectChannelRequests()
{
    const ChannelLookup &lookup = m_lookup;
    const ChannelBlocks blocks{m_lookup};
    connect(this, &ChannelController::setChannelGainRequest, m_session, [&lookup](Type t, ushort n, float v) {
        applyTo(lookup.anyChannel(t, n), [v](auto *c) { c->setFaderGain(v); });
    });
    connect(this, &ChannelController::setChannelMuteRequest, m_session, [&lookup](Type t, ushort n, bool v) {
        applyTo(lookup.anyChannel(t, n), [v](auto *c) { c->setMuted(v); });
    });
    connect(this, &ChannelController::setChannelSoloRequest, m_session, [&lookup](Type t, ushort n, bool v) {
        applyTo(lookup.anyChannel(t, n), [v](auto *c) { c->setSoloed(v); });
    });
    connect(this, &ChannelController::setChannelPanBalanceRequest, m_session,
            [blocks](Type t, ushort n, float v) {
                applyTo(blocks.panner(t, n), [v](auto *p) { p->balanceProperty.set(v, false, UserEdit); });
            });
    connect(this, &ChannelController::setChannelStereoRequest, m_session,
            [&lookup](Type t, ushort n, bool v) {
                applyTo(lookup.anyChannel(t, n), [v](OrvennaCore::IChannel *c) {
                    const auto mode = v ? Orvenna::Core::Stereo : Orvenna::Core::Mono;
                    if (c->stereoMode() != mode)
                        c->stereoModeProperty.set(mode, false, UserEdit);
                });
            });
    connect(this, &ChannelController::setChannelNameRequest, m_session,
            [&lookup](Type t, ushort n, const QString &v) {
                applyTo(lookup.anyChannel(t, n), [&v](auto *c) { c->setName(v); });
            });
    connect(this, &ChannelController::setControlGroupChannelModeRequest, m_session,
            [blocks](ushort n, Orvenna::InterfaceControlGroupMode v) {
                applyTo(blocks.controlGroup(n), [v](auto *c) {
                    c->setControlMode(static_cast<OrvennaCore::ControlGroupControlMode>(v));
                });
            });
}

void ChannelController::connectInputRequests()
{
    const ChannelBlocks b{m_lookup};
    connect(this, &ChannelController::setChannelInputTrimRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.input(t, n), [v](auto *x) { x->setTrim(v); }); });
    connect(this, &ChannelController::setChannelInputPolarityRequest, m_session,
            [b](Type t, ushort n, Orvenna::InterfaceInputPolarity v) {
                applyTo(b.input(t, n),
                        [v](auto *x) { x->setPolarity(static_cast<OrvennaCore::InputPolarity>(v)); });
            });
    connect(this, &ChannelController::setChannelInputBalanceRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.input(t, n), [v](auto *x) { x->setBalance(v); }); });
    connect(this, &ChannelController::setChannelInputGainTrackingRequest, m_session,
            [b](Type t, ushort n, bool v) {
                applyTo(b.input(t, n), [v](auto *x) { x->setGainTrackingEnabled(v); });
            });
    connect(this, &ChannelController::setChannelInputWidthRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.input(t, n), [v](auto *x) { x->setWidth(v); }); });
    connect(this, &ChannelController::setChannelInputDelayRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.input(t, n), [v](auto *x) { x->setDelay(v); }); });
    connect(
        this, &ChannelController::setChannelInputDelayEnabledRequest, m_session,
        [b](Type t, ushort n, bool v) { applyTo(b.input(t, n), [v](auto *x) { x->setDelayEnabled(v); }); });
    connect(this, &ChannelController::setChannelValvixBiasRequest, m_session,
            [b](Type t, ushort n, int v) { applyTo(b.valvix(t, n), [v](auto *x) { x->setBias(v); }); });
    connect(this, &ChannelController::setChannelValvixDriveRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.valvix(t, n), [v](auto *x) { x->setDrive(v); }); });
    connect(this, &ChannelController::setChannelValvixEnabledRequest, m_session,
            [b](Type t, ushort n, bool v) { applyTo(b.valvix(t, n), [v](auto *x) { x->setEnabled(v); }); });
    connect(this, &ChannelController::setChannelInputSocketGainRequest, m_session,
            [b](Type t, ushort n, float v) { applyTo(b.receiver(t, n), [v](auto *x) { x->setGain(v); }); });
    connect(this, &ChannelController::setChannelInputSocketPhantomRequest, m_session,
            [b](Type t, ushort n, bool v) {
                applyTo(b.receiver(t, n), [v](auto *x) { x->setPhantomEnabled(v); });
            });
    connect(
        this, &ChannelController::setChannelInputSocketPadRequest, m_session,
        [b](Type t, ushort n, bool v) { applyTo(b.receiver(t, n), [v](auto *x) { x->setPadEnabled(v); }); });
    connect(this, &ChannelController::setChannelInsetEnabledRequest, m_session,
            [b](Type t, ushort n, Orvenna::InterfaceInsertType i, bool v) {
                applyTo(b.insert(t, n, i), [v](auto *x) { x->setEnabled(v); });
            });
}

void ChannelController::connectEqualiserRequests()
{
    const ChannelBlocks b{m_lookup};
    const ChannelLookup &lookup = m_lookup;
    connect(this, &ChannelController::setChannelHighPassFilterFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.filters(t, n), [v](auto *x) { x->setHighPassFilterFrequency(v); });
            });
    connect(this, &ChannelController::setChannelHighPassFilterEnabledRequest, m_session,
            [b](Type t, ushort n, bool v) {
                applyTo(b.filters(t, n), [v](auto *x) { x->setHighPassFilterEnabled(v); });
            });
    connect(this, &ChannelController::setChannelLowPassFilterFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.filters(t, n), [v](auto *x) { x->setLowPassFilterFrequency(v); });
            });
    connect(this, &ChannelController::setChannelLowPassFilterEnabledRequest, m_session,
            [b](Type t, ushort n, bool v) {
                applyTo(b.filters(t, n), [v](auto *x) { x->setLowPassFilterEnabled(v); });
            });
    connect(
        this, &ChannelController::setChannelEqualiserEnabledRequest, m_session,
        [b](Type t, ushort n, bool v) { applyTo(b.equaliser(t, n), [v](auto *x) { x->setEnabled(v); }); });
    connect(this, &ChannelController::flattenEqualiserRequest, m_session,
            [b](Type t, ushort n) { applyTo(b.equaliser(t, n), [](auto *x) { x->resetBands(); }); });
    auto onBand = [this, &lookup](auto signal, auto apply) {
        connect(this, signal, m_session, [&lookup, apply](Type t, ushort n, ushort band, auto v) {
            applyTo(lookup.equaliserBand(t, n, band), [&](OrvennaCore::IEqualiserBand *x) { apply(x, v); });
        });
    };
    onBand(&ChannelController::setChannelEqualiserBandQValueRequest,
           [](OrvennaCore::IEqualiserBand *x, float v) { x->setQValue(v); });
    onBand(&ChannelController::setChannelEqualiserBandGainRequest,
           [](OrvennaCore::IEqualiserBand *x, float v) { x->setGain(v); });
    onBand(&ChannelController::setChannelEqualiserBandFrequencyRequest,
           [](OrvennaCore::IEqualiserBand *x, float v) { x->setFrequency(static_cast<int>(std::trunc(v))); });
    onBand(&ChannelController::setChannelEqualiserBandTypeRequest,
           [](OrvennaCore::IEqualiserBand *x, Orvenna::InterfaceEqualiserBandType v) {
               x->setBandType(toModelBandType(v));
           });
    onBand(
        &ChannelController::setChannelEqualiserBandDynamicsEnabledRequest,
        [](OrvennaCore::IEqualiserBand *x, bool v) { x->dynamicsEnabledProperty.set(v, false, UserEdit); });
    onBand(&ChannelController::setChannelEqualiserBandDynamicsModeRequest,
           [](OrvennaCore::IEqualiserBand *x, Orvenna::InterfaceEqualiserBandDynamicsMode v) {
               const auto mode = static_cast<int>(v) != 0 ? Orvenna::Core::Under : Orvenna::Core::Over;
               x->dynamicsModeProperty.set(mode, false, UserEdit);
           });
    onBand(&ChannelController::setChannelEqualiserBandDynamicsThresholdRequest,
           [](OrvennaCore::IEqualiserBand *x, float v) {
               x->dynamicsThresholdProperty.set(v, false, UserEdit);
           });
    onBand(&ChannelController::setChannelEqualiserBandDynamicsRatioRequest,
           [](OrvennaCore::IEqualiserBand *x, float v) { x->dynamicsRatioProperty.set(v, false, UserEdit); });
    onBand(
        &ChannelController::setChannelEqualiserBandDynamicsAttackRequest,
        [](OrvennaCore::IEqualiserBand *x, float v) { x->dynamicsAttackProperty.set(v, false, UserEdit); });
    onBand(
        &ChannelController::setChannelEqualiserBandDynamicsReleaseRequest,
        [](OrvennaCore::IEqualiserBand *x, float v) { x->dynamicsReleaseProperty.set(v, false, UserEdit); });
}

void ChannelController::connectSendRequests()
{
    const ChannelLookup &lookup = m_lookup;
    connect(this, &ChannelController::setChannelBusSendGainRequest, m_session,
            [&lookup](Type t, ushort n, ushort bus, float v) {
                applyTo(lookup.busSend(t, n, bus), [v](auto *x) { x->setGain(v); });
            });
    connect(this, &ChannelController::setChannelBusSendEnabledRequest, m_session,
            [&lookup](Type t, ushort n, ushort bus, bool v) {
                applyTo(lookup.busSend(t, n, bus), [v](auto *x) { x->setEnabled(v); });
            });
    connect(this, &ChannelController::setChannelBusSendBalanceRequest, m_session,
            [&lookup](Type t, ushort n, ushort bus, float v) {
                auto *send = lookup.busSend(t, n, bus);
                applyTo(send ? send->panner() : nullptr,
                        [v](auto *x) { x->balanceProperty.set(v, false, UserEdit); });
            });
}

void ChannelController::connectDynamicsRequests()
{
    const ChannelBlocks b{m_lookup};
    const ChannelLookup &lookup = m_lookup;
    connect(this, &ChannelController::setChannelMultibandModeRequest, m_session,
            [b](Type t, ushort n, Orvenna::InterfaceMultiBandDynamicsMode v) {
                applyTo(b.multiband(t, n), [v](auto *x) { x->setMode(toModelMultibandMode(v)); });
            });
    connect(
        this, &ChannelController::setChannelMultibandEnabledRequest, m_session,
        [b](Type t, ushort n, bool v) { applyTo(b.multiband(t, n), [v](auto *x) { x->setEnabled(v); }); });
    connect(this, &ChannelController::setChannelMultibandHighPassFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.multibandFilters(t, n), [v](auto *x) { x->setHighPassFilterFrequency(v); });
            });
    connect(this, &ChannelController::setChannelMultibandLowPassFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.multibandFilters(t, n), [v](auto *x) { x->setLowPassFilterFrequency(v); });
            });
    connect(this, &ChannelController::setChannelKeyedModeRequest, m_session,
            [b](Type t, ushort n, Orvenna::InterfaceKeyedDynamicsMode v) {
                applyTo(b.keyed(t, n), [v](auto *x) { x->setMode(static_cast<int>(v)); });
            });
    connect(this, &ChannelController::setChannelKeyedEnabledRequest, m_session,
            [b](Type t, ushort n, bool v) { applyTo(b.keyed(t, n), [v](auto *x) { x->setEnabled(v); }); });
    connect(this, &ChannelController::setChannelKeyedHighPassFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.keyedFilters(t, n), [v](auto *x) { x->setHighPassFilterFrequency(v); });
            });
    connect(this, &ChannelController::setChannelKeyedLowPassFrequencyRequest, m_session,
            [b](Type t, ushort n, float v) {
                applyTo(b.keyedFilters(t, n), [v](auto *x) { x->setLowPassFilterFrequency(v); });
            });

    auto onKeyed = [this, b](auto signal, auto apply) {
        connect(this, signal, m_session, [b, apply](Type t, ushort n, auto v) {
            applyTo(b.keyedProcessor(t, n), [&](OrvennaCore::IDynamicsProcessor *x) { apply(x, v); });
        });
    };
    auto onBand = [this, &lookup](auto signal, auto apply) {
        connect(this, signal, m_session, [&lookup, apply](Type t, ushort n, ushort processor, auto v) {
            applyTo(lookup.multibandProcessor(t, n, processor),
                    [&](OrvennaCore::IDynamicsProcessor *x) { apply(x, v); });
        });
    };
    using P = OrvennaCore::IDynamicsProcessor;
    onBand(&ChannelController::setChannelMultibandListenRequest, [](P *x, bool v) { x->setListen(v); });
    onKeyed(&ChannelController::setChannelKeyedListenRequest, [](P *x, bool v) { x->setListen(v); });
    onBand(&ChannelController::setChannelMultibandThresholdRequest,
           [](P *x, float v) { x->setThreshold(v); });
    onKeyed(&ChannelController::setChannelKeyedThresholdRequest, [](P *x, float v) { x->setThreshold(v); });
    onBand(&ChannelController::setChannelMultibandAttackRequest, [](P *x, float v) { x->setAttack(v); });
    onKeyed(&ChannelController::setChannelKeyedAttackRequest, [](P *x, float v) { x->setAttack(v); });
    onBand(&ChannelController::setChannelMultibandReleaseRequest, [](P *x, float v) { x->setRelease(v); });
    onKeyed(&ChannelController::setChannelKeyedReleaseRequest, [](P *x, float v) { x->setRelease(v); });
    onBand(&ChannelController::setChannelMultibandGainRequest, [](P *x, float v) { x->setGain(v); });
    onKeyed(&ChannelController::setChannelKeyedGainRequest, [](P *x, float v) { x->setGain(v); });
    onBand(&ChannelController::setChannelMultibandRatioRequest, [](P *x, float v) { x->setRatio(v); });
    onKeyed(&ChannelController::setChannelKeyedRatioRequest, [](P *x, float v) { x->setRatio(v); });
    onBand(&ChannelController::setChannelMultibandKneeRequest, [](P *x, int v) { x->setKnee(v); });
    onKeyed(&ChannelController::setChannelKeyedKneeRequest, [](P *x, int v) { x->setKnee(v); });
    onKeyed(&ChannelController::setChannelKeyedHoldRequest, [](P *x, float v) { x->setHold(v); });
    onKeyed(&ChannelController::setChannelKeyedRangeRequest, [](P *x, float v) { x->setRange(v); });
}

// Channel face.

quint64 ChannelController::channelInputMeterId(Type t, ushort n, Orvenna::InterfaceMeterType meter) const
{
    auto *input = ChannelBlocks{m_lookup}.input(t, n);
    return input ? stereoMeterId(input->meter(), meter) : 0;
}

quint64 ChannelController::channelOutputMeterId(Type t, ushort n, Orvenna::InterfaceMeterType meter) const
{
    auto *channel = m_lookup.audioChannel(t, n);
    auto *output = channel ? channel->output() : nullptr;
    return output ? stereoMeterId(output->meter(), meter) : 0;
}

void ChannelController::setChannelGain(Type t, ushort n, float v)
{
    emit setChannelGainRequest(t, n, v);
}
float ChannelController::channelGain(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->faderGain(); });
}
float ChannelController::channelTotalGain(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->totalGain(); });
}
void ChannelController::setChannelMute(Type t, ushort n, bool v)
{
    emit setChannelMuteRequest(t, n, v);
}
bool ChannelController::channelMute(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->muted(); });
}
void ChannelController::setChannelSolo(Type t, ushort n, bool v)
{
    emit setChannelSoloRequest(t, n, v);
}
bool ChannelController::channelSolo(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->soloed(); });
}
void ChannelController::setChannelPanBalance(Type t, ushort n, float v)
{
    emit setChannelPanBalanceRequest(t, n, v);
}
float ChannelController::channelPanBalance(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.panner(t, n), [](auto *p) { return p->balanceProperty.value(); });
}
void ChannelController::setChannelStereo(Type t, ushort n, bool v)
{
    emit setChannelStereoRequest(t, n, v);
}
bool ChannelController::channelStereo(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n),
                  [](auto *c) { return c->stereoMode() == Orvenna::Core::Stereo; });
}
void ChannelController::setChannelName(Type t, ushort n, const QString &v)
{
    emit setChannelNameRequest(t, n, v);
}
QString ChannelController::channelName(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->name(); });
}
bool ChannelController::channelControlGroupMute(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->controlGroupMuted(); });
}
float ChannelController::channelControlGroupGain(Type t, ushort n) const
{
    return readOr(m_lookup.anyChannel(t, n), [](auto *c) { return c->controlGroupGain(); });
}

Orvenna::InterfaceChannelInfo ChannelController::channelInfo(Type t, ushort n) const
{
    auto *channel = m_lookup.anyChannel(t, n);
    if (!channel)
        return {};
    return {channel->name(),
            channel->stereoMode() == Orvenna::Core::Stereo,
            channel->muted(),
            channel->soloed(),
            channel->totalMuteEnabled(),
            channel->faderGain(),
            channel->controlGroupGain()};
}

void ChannelController::setControlGroupChannelMode(ushort n, Orvenna::InterfaceControlGroupMode v)
{
    emit setControlGroupChannelModeRequest(n, v);
}
Orvenna::InterfaceControlGroupMode ChannelController::controlGroupChannelMode(ushort n) const
{
    auto *group = ChannelBlocks{m_lookup}.controlGroup(n);
    return group ? static_cast<Orvenna::InterfaceControlGroupMode>(group->controlMode())
                 : Orvenna::InterfaceControlGroupMode::ControlGroup;
}

// Input face.

void ChannelController::setChannelInputTrim(Type t, ushort n, float v)
{
    emit setChannelInputTrimRequest(t, n, v);
}
float ChannelController::channelInputTrim(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->trim(); });
}
void ChannelController::setChannelInputPolarity(Type t, ushort n, Orvenna::InterfaceInputPolarity v)
{
    emit setChannelInputPolarityRequest(t, n, v);
}
Orvenna::InterfaceInputPolarity ChannelController::channelInputPolarity(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n),
                  [](auto *x) { return static_cast<Orvenna::InterfaceInputPolarity>(x->polarity()); });
}
void ChannelController::setChannelInputBalance(Type t, ushort n, float v)
{
    emit setChannelInputBalanceRequest(t, n, v);
}
float ChannelController::channelInputBalance(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->balance(); });
}
void ChannelController::setChannelInputGainTracking(Type t, ushort n, bool v)
{
    emit setChannelInputGainTrackingRequest(t, n, v);
}
bool ChannelController::channelInputGainTracking(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->gainTrackingEnabled(); });
}
void ChannelController::setChannelInputWidth(Type t, ushort n, float v)
{
    emit setChannelInputWidthRequest(t, n, v);
}
float ChannelController::channelInputWidth(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->width(); });
}
void ChannelController::setChannelInputDelay(Type t, ushort n, float v)
{
    emit setChannelInputDelayRequest(t, n, v);
}
float ChannelController::channelInputDelay(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->delay(); });
}
void ChannelController::setChannelInputDelayEnabled(Type t, ushort n, bool v)
{
    emit setChannelInputDelayEnabledRequest(t, n, v);
}
bool ChannelController::channelInputDelayEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.input(t, n), [](auto *x) { return x->delayEnabled(); });
}
void ChannelController::setChannelValvixBias(Type t, ushort n, int v)
{
    emit setChannelValvixBiasRequest(t, n, v);
}
int ChannelController::channelValvixBias(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.valvix(t, n), [](auto *x) { return x->bias(); });
}
void ChannelController::setChannelValvixDrive(Type t, ushort n, float v)
{
    emit setChannelValvixDriveRequest(t, n, v);
}
float ChannelController::channelValvixDrive(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.valvix(t, n), [](auto *x) { return x->drive(); });
}
void ChannelController::setChannelValvixEnabled(Type t, ushort n, bool v)
{
    emit setChannelValvixEnabledRequest(t, n, v);
}
bool ChannelController::channelValvixEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.valvix(t, n), [](auto *x) { return x->enabled(); });
}

bool ChannelController::channelInputSocketRouted(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.receiver(t, n), [](auto *x) { return x->isRouted(); });
}
void ChannelController::setChannelInputSocketGain(Type t, ushort n, float v)
{
    emit setChannelInputSocketGainRequest(t, n, v);
}
float ChannelController::channelInputSocketGain(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.receiver(t, n), [](auto *x) { return x->gain(); });
}
void ChannelController::setChannelInputSocketPhantom(Type t, ushort n, bool v)
{
    emit setChannelInputSocketPhantomRequest(t, n, v);
}
bool ChannelController::channelInputSocketPhantom(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.receiver(t, n), [](auto *x) { return x->phantomEnabled(); });
}
void ChannelController::setChannelInputSocketPad(Type t, ushort n, bool v)
{
    emit setChannelInputSocketPadRequest(t, n, v);
}
bool ChannelController::channelInputSocketPad(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.receiver(t, n), [](auto *x) { return x->padEnabled(); });
}

// Insert face.

void ChannelController::setChannelInsertEnabled(Type t, ushort n, Orvenna::InterfaceInsertType i, bool v)
{
    emit setChannelInsetEnabledRequest(t, n, i, v);
}
bool ChannelController::channelInsertEnabled(Type t, ushort n, Orvenna::InterfaceInsertType i) const
{
    return readOr(ChannelBlocks{m_lookup}.insert(t, n, i), [](auto *x) { return x->enabled(); });
}

// Equaliser face.

void ChannelController::setChannelHighPassFilterFrequency(Type t, ushort n, float v)
{
    emit setChannelHighPassFilterFrequencyRequest(t, n, v);
}
float ChannelController::channelHighPassFilterFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.filters(t, n),
                  [](auto *x) { return x->highPassFilterFrequency(); });
}
void ChannelController::setChannelHighPassFilterEnabled(Type t, ushort n, bool v)
{
    emit setChannelHighPassFilterEnabledRequest(t, n, v);
}
bool ChannelController::channelHighPassFilterEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.filters(t, n), [](auto *x) { return x->highPassFilterEnabled(); });
}
void ChannelController::setChannelLowPassFilterFrequency(Type t, ushort n, float v)
{
    emit setChannelLowPassFilterFrequencyRequest(t, n, v);
}
float ChannelController::channelLowPassFilterFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.filters(t, n), [](auto *x) { return x->lowPassFilterFrequency(); });
}
void ChannelController::setChannelLowPassFilterEnabled(Type t, ushort n, bool v)
{
    emit setChannelLowPassFilterEnabledRequest(t, n, v);
}
bool ChannelController::channelLowPassFilterEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.filters(t, n), [](auto *x) { return x->lowPassFilterEnabled(); });
}
void ChannelController::setChannelEqualiserEnabled(Type t, ushort n, bool v)
{
    emit setChannelEqualiserEnabledRequest(t, n, v);
}
bool ChannelController::channelEqualiserEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.equaliser(t, n), [](auto *x) { return x->enabled(); });
}
void ChannelController::setChannelEqualiserBandQValue(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandQValueRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandQValue(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->qValue(); });
}
void ChannelController::setChannelEqualiserBandGain(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandGainRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandGain(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->gain(); });
}
void ChannelController::setChannelEqualiserBandFrequency(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandFrequencyRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandFrequency(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band),
                  [](auto *x) { return static_cast<float>(x->frequency()); });
}
void ChannelController::setChannelEqualiserBandType(Type t, ushort n, ushort band,
                                                    Orvenna::InterfaceEqualiserBandType v)
{
    emit setChannelEqualiserBandTypeRequest(t, n, band, v);
}
Orvenna::InterfaceEqualiserBandType ChannelController::channelEqualiserBandType(Type t, ushort n,
                                                                                ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band),
                  [](auto *x) { return toInterfaceBandType(x->bandType()); });
}
void ChannelController::setChannelEqualiserBandDynamicsEnabled(Type t, ushort n, ushort band, bool v)
{
    emit setChannelEqualiserBandDynamicsEnabledRequest(t, n, band, v);
}
bool ChannelController::channelEqualiserBandDynamicsEnabled(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->dynamicsEnabled(); });
}
void ChannelController::setChannelEqualiserBandDynamicsMode(Type t, ushort n, ushort band,
                                                            Orvenna::InterfaceEqualiserBandDynamicsMode v)
{
    emit setChannelEqualiserBandDynamicsModeRequest(t, n, band, v);
}
Orvenna::InterfaceEqualiserBandDynamicsMode
ChannelController::channelEqualiserBandDynamicsMode(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) {
        return x->dynamicsMode() != Orvenna::Core::Over ? Orvenna::InterfaceEqualiserBandDynamicsMode::Under
                                                        : Orvenna::InterfaceEqualiserBandDynamicsMode::Over;
    });
}
void ChannelController::setChannelEqualiserBandDynamicsThreshold(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsThresholdRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsThreshold(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->dynamicsThreshold(); });
}
void ChannelController::setChannelEqualiserBandDynamicsRatio(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsRatioRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsRatio(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->dynamicsRatio(); });
}
void ChannelController::setChannelEqualiserBandDynamicsAttack(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsAttackRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsAttack(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->dynamicsAttack(); });
}
void ChannelController::setChannelEqualiserBandDynamicsRelease(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsReleaseRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsRelease(Type t, ushort n, ushort band) const
{
    return readOr(m_lookup.equaliserBand(t, n, band), [](auto *x) { return x->dynamicsRelease(); });
}
void ChannelController::flattenEqualiser(Type t, ushort n)
{
    emit flattenEqualiserRequest(t, n);
}

// Bus-send face.

void ChannelController::setChannelBusSendGain(Type t, ushort n, ushort bus, float v)
{
    emit setChannelBusSendGainRequest(t, n, bus, v);
}
float ChannelController::channelBusSendGain(Type t, ushort n, ushort bus) const
{
    return readOr(m_lookup.busSend(t, n, bus), [](auto *x) { return x->gain(); });
}
void ChannelController::setChannelBusSendEnabled(Type t, ushort n, ushort bus, bool v)
{
    emit setChannelBusSendEnabledRequest(t, n, bus, v);
}
bool ChannelController::channelBusSendEnabled(Type t, ushort n, ushort bus) const
{
    return readOr(m_lookup.busSend(t, n, bus), [](auto *x) { return x->enabled(); });
}
void ChannelController::setChannelBusSendBalance(Type t, ushort n, ushort bus, float v)
{
    emit setChannelBusSendBalanceRequest(t, n, bus, v);
}
float ChannelController::channelBusSendBalance(Type t, ushort n, ushort bus) const
{
    auto *send = m_lookup.busSend(t, n, bus);
    return readOr(send ? send->panner() : nullptr, [](auto *x) { return x->balanceProperty.value(); });
}

// Dynamics face.

quint64 ChannelController::channelDynamicsMeterId(Type t, ushort n, ushort processor) const
{
    auto *dynamics = processor < 3 ? m_lookup.multibandProcessor(t, n, processor)
                                   : ChannelBlocks{m_lookup}.keyedProcessor(t, n);
    return dynamics ? meterId(dynamics->meter()) : 0;
}
void ChannelController::setChannelMultibandMode(Type t, ushort n, Orvenna::InterfaceMultiBandDynamicsMode v)
{
    emit setChannelMultibandModeRequest(t, n, v);
}
Orvenna::InterfaceMultiBandDynamicsMode ChannelController::channelMultibandMode(Type t, ushort n) const
{
    auto *block = ChannelBlocks{m_lookup}.multiband(t, n);
    return block ? toInterfaceMultibandMode(block->mode())
                 : Orvenna::InterfaceMultiBandDynamicsMode::MultiBand;
}
void ChannelController::setChannelMultibandEnabled(Type t, ushort n, bool v)
{
    emit setChannelMultibandEnabledRequest(t, n, v);
}
bool ChannelController::channelMultibandEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.multiband(t, n), [](auto *x) { return x->enabled(); });
}
void ChannelController::setChannelMultibandHighPassFrequency(Type t, ushort n, float v)
{
    emit setChannelMultibandHighPassFrequencyRequest(t, n, v);
}
float ChannelController::channelMultibandHighPassFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.multibandFilters(t, n),
                  [](auto *x) { return x->highPassFilterFrequency(); });
}
void ChannelController::setChannelMultibandLowPassFrequency(Type t, ushort n, float v)
{
    emit setChannelMultibandLowPassFrequencyRequest(t, n, v);
}
float ChannelController::channelMultibandLowPassFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.multibandFilters(t, n),
                  [](auto *x) { return x->lowPassFilterFrequency(); });
}
void ChannelController::setChannelKeyedMode(Type t, ushort n, Orvenna::InterfaceKeyedDynamicsMode v)
{
    emit setChannelKeyedModeRequest(t, n, v);
}
Orvenna::InterfaceKeyedDynamicsMode ChannelController::channelKeyedMode(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyed(t, n),
                  [](auto *x) { return static_cast<Orvenna::InterfaceKeyedDynamicsMode>(x->mode()); });
}
void ChannelController::setChannelKeyedEnabled(Type t, ushort n, bool v)
{
    emit setChannelKeyedEnabledRequest(t, n, v);
}
bool ChannelController::channelKeyedEnabled(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyed(t, n), [](auto *x) { return x->enabled(); });
}
void ChannelController::setChannelKeyedHighPassFrequency(Type t, ushort n, float v)
{
    emit setChannelKeyedHighPassFrequencyRequest(t, n, v);
}
float ChannelController::channelKeyedHighPassFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedFilters(t, n),
                  [](auto *x) { return x->highPassFilterFrequency(); });
}
void ChannelController::setChannelKeyedLowPassFrequency(Type t, ushort n, float v)
{
    emit setChannelKeyedLowPassFrequencyRequest(t, n, v);
}
float ChannelController::channelKeyedLowPassFrequency(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedFilters(t, n),
                  [](auto *x) { return x->lowPassFilterFrequency(); });
}

void ChannelController::setChannelKeyedListen(Type t, ushort n, bool v)
{
    emit setChannelKeyedListenRequest(t, n, v);
}
bool ChannelController::channelKeyedListen(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->listen(); });
}
void ChannelController::setChannelMultibandListen(Type t, ushort n, ushort p, bool v)
{
    emit setChannelMultibandListenRequest(t, n, p, v);
}
bool ChannelController::channelMultibandListen(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->listen(); });
}
void ChannelController::setChannelKeyedThreshold(Type t, ushort n, float v)
{
    emit setChannelKeyedThresholdRequest(t, n, v);
}
float ChannelController::channelKeyedThreshold(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->threshold(); });
}
void ChannelController::setChannelMultibandThreshold(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandThresholdRequest(t, n, p, v);
}
float ChannelController::channelMultibandThreshold(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->threshold(); });
}
void ChannelController::setChannelKeyedAttack(Type t, ushort n, float v)
{
    emit setChannelKeyedAttackRequest(t, n, v);
}
float ChannelController::channelKeyedAttack(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->attack(); });
}
void ChannelController::setChannelMultibandAttack(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandAttackRequest(t, n, p, v);
}
float ChannelController::channelMultibandAttack(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->attack(); });
}
void ChannelController::setChannelKeyedRelease(Type t, ushort n, float v)
{
    emit setChannelKeyedReleaseRequest(t, n, v);
}
float ChannelController::channelKeyedRelease(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->release(); });
}
void ChannelController::setChannelMultibandRelease(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandReleaseRequest(t, n, p, v);
}
float ChannelController::channelMultibandRelease(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->release(); });
}
void ChannelController::setChannelKeyedGain(Type t, ushort n, float v)
{
    emit setChannelKeyedGainRequest(t, n, v);
}
float ChannelController::channelKeyedGain(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->gain(); });
}
void ChannelController::setChannelMultibandGain(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandGainRequest(t, n, p, v);
}
float ChannelController::channelMultibandGain(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->gain(); });
}
void ChannelController::setChannelKeyedRatio(Type t, ushort n, float v)
{
    emit setChannelKeyedRatioRequest(t, n, v);
}
float ChannelController::channelKeyedRatio(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->ratio(); });
}
void ChannelController::setChannelMultibandRatio(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandRatioRequest(t, n, p, v);
}
float ChannelController::channelMultibandRatio(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->ratio(); });
}
void ChannelController::setChannelKeyedKnee(Type t, ushort n, int v)
{
    emit setChannelKeyedKneeRequest(t, n, v);
}
int ChannelController::channelKeyedKnee(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->knee(); });
}
void ChannelController::setChannelMultibandKnee(Type t, ushort n, ushort p, int v)
{
    emit setChannelMultibandKneeRequest(t, n, p, v);
}
int ChannelController::channelMultibandKnee(Type t, ushort n, ushort p) const
{
    return readOr(m_lookup.multibandProcessor(t, n, p), [](auto *x) { return x->knee(); });
}
void ChannelController::setChannelKeyedHold(Type t, ushort n, float v)
{
    emit setChannelKeyedHoldRequest(t, n, v);
}
float ChannelController::channelKeyedHold(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->hold(); });
}
void ChannelController::setChannelKeyedRange(Type t, ushort n, float v)
{
    emit setChannelKeyedRangeRequest(t, n, v);
}
float ChannelController::channelKeyedRange(Type t, ushort n) const
{
    return readOr(ChannelBlocks{m_lookup}.keyedProcessor(t, n), [](auto *x) { return x->range(); });
}

} // namespace Orvenna::Core
