/*
 * Declares a delay programme that keeps only the settings its tap levels are computed from; other
 * values are sent on without being stored.
 */
#pragma once

#include "engine/effects/EffectsModule.h"

namespace EMS {

// The ten-tap delay: taps at ports 0, 16, .., 144 with a level ramp across the echoes.
class TenTapDelayModule : public EffectsModule
{
    Q_OBJECT
public:
    TenTapDelayModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList,
                      quint16 engineChannel, quint16 slotIndex, QObject *parent = nullptr);
    ~TenTapDelayModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    void applyTypeDefaults() override;

private:
    static constexpr int TapCount = 10;

    void sendToTaps(quint8 parameter, float value);
    void sendDelay(float delay);
    void sendTapLevels();

    // Ranges from 0, which silences the taps, to TapCount. The initial 1 gives a single echo at
    // full level.
    int m_echoes = 1;
    float m_ramp = 0.0f;
    float m_spread = 0.0f;
};

} // namespace EMS
