#pragma once

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/MeterMessageType.h"
#include "model/QueuedCallBatch.h"

#include <QObject>

namespace Orvenna::Core {
class IPanner;
}

namespace OrvennaCore {
class IAudioChannel;
class IBusChannel;
class IChannelBusSend;
class IDynamicsProcessor;
class IEffect;
class IEqualiser;
class IEqualiserBand;
class IGraphicEqualiser;
class IInput;
class IInputChannel;
class IInsert;
class IKeyedDynamics;
class IMatrixInput;
class IMultiBandDynamics;
class IOutput;
class IPassband;
class ISession;
class ISoloChannel;
class IValvix;
} // namespace OrvennaCore

namespace UserInterface {

class ICoreEngineTypeConvertor;

// The one road from the live console model to the engine side: each slot wires a newly announced
// entity, and from then on every mapped change leaves as one console message (two for a channel
// soloed to both solo buses). Nothing is sent while wiring.
class CoreEngineConnector : public QObject
{
    Q_OBJECT
public:
    explicit CoreEngineConnector(ICoreEngineTypeConvertor *typeConvertor, QObject *parent = nullptr);

signals:
    void consoleMessagePending(EMS::ConsoleMessage message);
    void meterMessagePending(EMS::MeterMessageType message_type, float value);

public slots:
    void connectSessionSignals(OrvennaCore::ISession *session);
    void connectEqualiserSignals(OrvennaCore::IEqualiser *equaliser);
    void connectMultiBandDynamicsSignals(OrvennaCore::IMultiBandDynamics *dynamics);
    void connectKeyedDynamicsSignals(OrvennaCore::IKeyedDynamics *dynamics);
    void connectEqualiserBandSignals(OrvennaCore::IEqualiserBand *equaliserBand);
    void connectChannelBusSendSignals(OrvennaCore::IChannelBusSend *channel_bus_send);
    void connectInsertSignals(OrvennaCore::IInsert *insert);
    void connectGraphicEqualiserSignals(OrvennaCore::IGraphicEqualiser *equaliser);
    void connectInputChannelSignals(OrvennaCore::IInputChannel *channel);
    void connectBusChannelSignals(OrvennaCore::IBusChannel *channel);
    void connectSoloChannelSignals(OrvennaCore::ISoloChannel *channel);
    void connectInputSignals(OrvennaCore::IInput *input);
    void connectOutputSignals(OrvennaCore::IOutput *output);
    void connectValvixSignals(OrvennaCore::IValvix *valvix);
    void connectEffectSignals(OrvennaCore::IEffect *effect);
    void connectMatrixInputSignals(OrvennaCore::IMatrixInput *matrixInput);
    void connectDynamicsProcessorSignals(OrvennaCore::IDynamicsProcessor *processor);

private:
    void connectChannelSignals(OrvennaCore::IAudioChannel *channel);
    void connectPannerSignals(Orvenna::Core::IPanner *panner, quint16 channelNumber, quint32 type,
                              quint8 subIndex);
    void connectFilterSignals(OrvennaCore::IPassband *filters, quint16 channelNumber, quint32 type);
    void connectSideChainSignals(OrvennaCore::IPassband *filters, quint16 channelNumber,
                                 quint8 highPassSubIndex, quint8 lowPassSubIndex);
    void connectEffectParameterSignals(OrvennaCore::IEffect *effect);

    ICoreEngineTypeConvertor *m_typeConvertor;
    // Changes made on another thread (a recall) arrive in one delivery per pass, in order.
    Orvenna::Core::QueuedCallBatch *const m_changes;
};

} // namespace UserInterface
