#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

// One matrix of the console: the nodes of the engine's Matrix module.
class MatrixModule : public EmsModule
{
    Q_OBJECT
public:
    MatrixModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint16 matrixIndex,
                 QObject *parent = nullptr);

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
};

} // namespace EMS
