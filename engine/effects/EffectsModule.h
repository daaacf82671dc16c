#pragma once

#include "engine/modules/MeteredModule.h"

#include <QVector>

namespace EMS {

// The effect programme loaded in one effect slot: algorithm, preset and parameter mapping. This
// class serves the reverbs and stereo delays; programmes with mappings of their own derive from it.
class EffectsModule : public MeteredModule
{
    Q_OBJECT
public:
    EffectsModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList,
                  quint16 engineChannel, quint16 slotIndex, QObject *parent = nullptr);
    ~EffectsModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void registerMeter(quint8 subIndex, quint8 meterParameter) override;
    void unregisterMeter(quint8 subIndex, quint8 meterParameter) override;

    // Loads a programme: algorithm code, preset records and the programme's defaults.
    void setEffectType(int type);
    int effectType() const { return m_type; }

    static quint32 algorithmCode(int type);
    // ":/" + category + " " + name, or empty for a type without a preset resource.
    static QString presetPath(int type);

protected:
    virtual QByteArray presetPayload(quint8 parameter, const QByteArray &record) const;
    virtual void applyTypeDefaults();

    // Channel n, then n + 1, at the same port.
    void sendPair(quint8 parameter, quint16 port, const QVariant &value);
    // Channel n at port p, then at port p + 1.
    void sendPortPair(quint8 parameter, quint16 port, const QVariant &value);
    void sendSingle(quint8 parameter, quint16 port, const QVariant &value);
    // Wet 49 and dry 50 as pairs.
    void sendMix(float mix);
    // Wet 10 and dry 11 once, at port 0.
    void sendSingleMix(float mix);
    // Registers or removes the extra meters of a programme.
    void registerExtraMeters(const QVector<quint8> &meterParameters);
    void unregisterExtraMeters(const QVector<quint8> &meterParameters);

private:
    void playPreset();
    void sendFrame(quint16 channel, quint16 port, quint8 module, quint8 parameter, const QVariant &value);
    void processReverb(const ConsoleMessage &message);
    void processStereoDelay(const ConsoleMessage &message);
    void sendReverbDefaults();

    int m_type = 0;
};

} // namespace EMS
