/*
 * Translates band messages into EQ frames for both legs and keeps the band state that a single
 * message does not carry. Type, flag and dynamics switch share one engine word, so a change to one
 * of them resends the whole word from the stored fields. Threshold, ratio and dynamics mode are
 * forwarded as they arrive and sent again when the dynamics are switched on. A gain-reduction
 * meter is registered while a band's dynamics are on.
 */
#include "engine/modules/EqModule.h"

namespace EMS {

namespace {
constexpr quint8 ModeParameter = 4;
constexpr quint8 DynModeParameter = 11;
constexpr quint8 ThresholdParameter = 14;
constexpr quint8 RatioParameter = 16;
constexpr quint8 GainReductionMeter = 244;
} // namespace

EqModule::EqModule(IMeterList *meterList, quint8 stereo, quint16 engineChannel, quint16 consoleNumber,
                   LegRoutes source, bool secondaryMaster,
                   std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : MeteredModule(meterList, consoleNumber, std::move(sender), stereo, engineChannel, parent),
      m_inputPoints(legRoutes(engineChannel, EngineMessage::EQ, Point::InputSelector)),
      m_outputRoutes(legRoutes(engineChannel, EngineMessage::EQ, Point::Output)),
      m_secondaryMaster(secondaryMaster), m_source(source)
{}

EqModule::~EqModule()
{
    // m_bandDynamicsOn doubles as the record of registered meters, so just the bands that hold one
    // are released.
    for (int band = 0; band < BandCount; ++band)
        if (m_bandDynamicsOn[band])
            unregisterMeter(quint8(band), GainReductionMeter);
}

void EqModule::registerMeter(quint8 subIndex, quint8 meterParameter)
{
    // A secondary master registers no EQ meters; unregisterMeter tests the same flag, so the two
    // calls stay paired.
    if (m_secondaryMaster)
        return;
    addMeter(meterAddress(ConsoleMessage::Channel, 5, subIndex, meterParameter),
             Route::make(engineChannel(), subIndex, EngineMessage::EQ, Point::ProcessorMeter));
}

void EqModule::unregisterMeter(quint8 subIndex, quint8 meterParameter)
{
    if (m_secondaryMaster)
        return;
    removeMeter(meterAddress(ConsoleMessage::Channel, 5, subIndex, meterParameter));
}

void EqModule::setSource(const LegRoutes &routes)
{
    if (routes == m_source)
        return;
    m_source = routes;
    for (int leg = 0; leg < 2; ++leg) {
        // These frames are not replaceable, and leg 1 gets its route even when the strip is mono.
        EngineMessage out(quint16(engineChannel() + leg), 0, EngineMessage::EQ, 0, false);
        out.setPayload(quint64(routes[leg]));
        post(out);
    }
}

void EqModule::sendAsIs(const ConsoleMessage &message)
{
    EmsModule::processConsoleMessage(message, 0);
}

void EqModule::sendBandValue(int band, quint8 parameter, const QVariant &value)
{
    EngineMessage out = frame(quint16(band), EngineMessage::EQ, parameter);
    out.setPayload(value);
    sendToLegs(out, 2);
}

void EqModule::sendModeWord(int band)
{
    // The type sits in the low three bits, the flag is worth 8 and dynamics 256: type 2 with both
    // set gives 2 + 8 + 256 = 266.
    const quint32 word = quint32(m_bandType[band] + 8 * m_bandFlag[band] + 256 * m_bandDynamicsOn[band]);
    sendBandValue(band, ModeParameter, QVariant::fromValue(word));
}

void EqModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    const int band = qMin<int>(message.subIndex(), BandCount - 1);
    ConsoleMessage out = message;
    switch (message.parameter()) {
    case 2:
    case 3:
        // The engine value is the inverse of the console switch: true is sent as 0.
        out.setValue(QVariant::fromValue(message.boolValue() ? 0u : 1u));
        sendAsIs(out);
        break;
    case ModeParameter:
        m_bandType[band] = message.intValue(0, 4);
        sendModeWord(band);
        break;
    case DynModeParameter:
        m_bandDynamicsMode[band] = message.boolValue() ? 16 : 0;
        out.setValue(QVariant::fromValue(quint32(m_bandDynamicsMode[band])));
        sendAsIs(out);
        break;
    case ThresholdParameter:
        m_bandThreshold[band] = dbToLinear(message.floatValue(-60.0f, 0.0f));
        out.setValue(m_bandThreshold[band]);
        sendAsIs(out);
        break;
    case RatioParameter:
        m_bandRatio[band] = message.floatValue(1.0f, 10.0f);
        sendAsIs(out);
        break;
    case 24: {
        const quint8 on = message.boolValue() ? 1 : 0;
        // Settings go out before the mode word, so the band has its threshold, ratio and mode by
        // the time its dynamics turn on. A repeated on message sends them again.
        if (on) {
            sendBandValue(band, ThresholdParameter, m_bandThreshold[band]);
            sendBandValue(band, RatioParameter, m_bandRatio[band]);
            sendBandValue(band, DynModeParameter, QVariant::fromValue(quint32(m_bandDynamicsMode[band])));
        }
        // Acting only on a change keeps meter registrations balanced when the same state arrives
        // twice.
        if (on != m_bandDynamicsOn[band]) {
            if (m_bandDynamicsOn[band])
                unregisterMeter(quint8(band), GainReductionMeter);
            // The new state must be stored before sendModeWord, which reads it.
            m_bandDynamicsOn[band] = on;
            sendModeWord(band);
            if (on)
                registerMeter(quint8(band), GainReductionMeter);
        }
        break;
    }
    case 25:
        m_bandFlag[band] = message.boolValue() ? 1 : 0;
        sendModeWord(band);
        break;
    case 160:
    case 161:
        break;
    default:
        sendAsIs(out);
        break;
    }
}

} // namespace EMS
