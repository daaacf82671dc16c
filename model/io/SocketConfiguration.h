#pragma once

#include <QString>

namespace Orvenna::Core {

struct SocketDescriptor;

// One socket of a port as its factory makes it.
class SocketConfiguration
{
public:
    SocketConfiguration(QString baseAddress, quint16 hardwareNumber, int socketType, quint16 socketNumber,
                        int cardSlot, bool input);
    // A socket of the console's own I/O (card slot 0).
    SocketConfiguration(QString baseAddress, const SocketDescriptor &descriptor, quint16 socketNumber,
                        bool input);

    quint16 hardwareNumber() const { return m_hardwareNumber; }
    quint16 socketNumber() const { return m_socketNumber; }
    QString baseAddress() const { return m_baseAddress; }
    int socketType() const { return m_socketType; }
    // 1 or 2 for a socket of a card-slot port, 0 otherwise.
    int cardSlot() const { return m_cardSlot; }
    bool isInput() const { return m_input; }
    // The base address joined with "[input/]n/signal" or "[output/]n/source".
    QString address() const;

private:
    quint16 m_hardwareNumber;
    quint16 m_socketNumber;
    QString m_baseAddress;
    int m_socketType;
    int m_cardSlot;
    bool m_input;
};

} // namespace Orvenna::Core
