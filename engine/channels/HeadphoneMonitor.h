#pragma once

#include "engine/modules/EmsModule.h"

#include <vector>

namespace EMS {

class SoloChannel;

// The monitor nodes: each solo bus on its own monitor pair and, when enabled, on the headphones.
class HeadphoneMonitor : public EmsModule
{
    Q_OBJECT
public:
    explicit HeadphoneMonitor(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender);

    // Cold boot: the headphone outputs take the headphone pair, and every solo bus is connected.
    void start(const std::vector<SoloChannel *> &soloBuses);

public slots:
    void enableSoloToHeadphones(ushort soloNumber, bool enabled);
    void switchSoloMode(ushort soloNumber, bool isStereo);

private:
    void connectSoloBus(const SoloChannel &soloBus);
    void postNode(quint16 input, quint16 output, quint8 parameter, const QVariant &payload);
};

} // namespace EMS
