#pragma once

#include "serial/SerialMessage.h"

#include <QByteArray>

namespace Orvenna::Worksurface {

// Cuts a byte stream into frames, resynchronising byte by byte after damage.
class SerialMessageParser
{
public:
    virtual ~SerialMessageParser() = default;

    void parse(const QByteArray &bytes);
    void clear();

protected:
    virtual void messageReceived(const SerialMessage &message) = 0;
    virtual void invalidDataReceived(const QByteArray &bytes) = 0;

private:
    QByteArray m_buffer;
    bool m_parsing = false;
    bool m_cleared = false;
};

} // namespace Orvenna::Worksurface
