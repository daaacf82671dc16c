#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IGenericWrexaCard.h"

#include <QObject>

namespace Orvenna::Core {

class IIOHardwareFactory;
class ISamplerateSource;
class IWrexaHardwareConformer;

// The Dante card: 64 channels each way at 48 kHz, 32 at any other console rate. A QObject only to
// follow the session's sample-rate source, which may announce from another thread.
class WrexaDanteCardListener : public QObject,
                               public BaseWrexaCardListener<Tervane::Wrexa::IGenericWrexaCardListener>
{
    Q_OBJECT
public:
    WrexaDanteCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                           std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                           std::shared_ptr<ISamplerateSource> sampleRateSource,
                           IWrexaHardwareConformer *conformer);

    void messageReceived(const Tervane::Wrexa::WrexaMessage &message) override;

public slots:
    // Rebuilds the device for the current rate and has the port conformed.
    void updateHardware();

private:
    void buildDevice();

    const quint16 m_portNumber;
    const std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    const std::shared_ptr<ISamplerateSource> m_sampleRateSource;
    IWrexaHardwareConformer *const m_conformer;
};

} // namespace Orvenna::Core
