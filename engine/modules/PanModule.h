#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

// The panner of an input channel: twelve coefficients per leg into the Bussing module.
class PanModule : public EmsModule
{
    Q_OBJECT
public:
    using EmsModule::EmsModule;

    void setStereo(quint8 stereo) override;
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void setAutomix(int active);

private:
    static constexpr int PortCount = 12;

    void sendCoefficients();
    void computeLeg(float left, float right, float (&coefficients)[PortCount]) const;
    void postLeg(quint16 channel, const float (&coefficients)[PortCount]);

    float m_pan = 0.0f;
    float m_spread = 0.0f;
    float m_monoLevel = 0.0f;
    float m_blend = 0.0f;
    int m_panMode = 0;
    float m_extraSendGain = 1.0f;
    quint8 m_automix = 0;
};

} // namespace EMS
