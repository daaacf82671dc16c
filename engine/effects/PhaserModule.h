#pragma once

#include "engine/effects/EffectsModule.h"

namespace EMS {

// The phaser: one set of parameters on port 0 of its first channel.
class PhaserModule : public EffectsModule
{
    Q_OBJECT
public:
    PhaserModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList,
                 quint16 engineChannel, quint16 slotIndex, QObject *parent = nullptr);
    ~PhaserModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    void applyTypeDefaults() override;
};

} // namespace EMS
