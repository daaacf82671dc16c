#pragma once

#include "engine/link/IEngineSendBuffer.h"

#include <QByteArray>

#include <memory>

namespace Orvenna::Engine {

class IEngineConnection;

// Blocks of up to about 3800 bytes; once a block passed 2000 bytes the interval stays at 10 ms.
class DefaultEngineSendBuffer : public IEngineSendBuffer
{
public:
    static constexpr int BlockLimit = 3800;
    static constexpr int LargeBlock = 2000;

    explicit DefaultEngineSendBuffer(std::shared_ptr<IEngineConnection> connection);

    bool canAppend() const override;
    std::chrono::milliseconds sendInterval() const override;
    quint16 sequence() const override;
    void setSequence(quint16 sequence) override;
    quint16 append(const EMS::EngineMessage &message) override;
    void flush() override;

private:
    const std::shared_ptr<IEngineConnection> m_connection;
    quint16 m_sequence = 0;
    QByteArray m_output;
    std::chrono::milliseconds m_interval{5};
};

} // namespace Orvenna::Engine
