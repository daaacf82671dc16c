#pragma once

#include "engine/effects/EffectsModule.h"

namespace EMS {

// The enhancer: three bands with drive, boost and exclusive listen switches.
class EnhancerModule : public EffectsModule
{
    Q_OBJECT
public:
    using EffectsModule::EffectsModule;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    QByteArray presetPayload(quint8 parameter, const QByteArray &record) const override;
    void applyTypeDefaults() override;

private:
    enum Band
    {
        Low,
        Mid,
        High
    };

    // The value that parameters 3, 6, 9, 10 and 19 take under the current listen switches.
    float listenValue(quint8 parameter) const;
    void changeListen(Band band, bool on);
    void sendListenState();

    float m_highBoost = 0.4f;
    bool m_listen[3] = {false, false, false};
};

} // namespace EMS
