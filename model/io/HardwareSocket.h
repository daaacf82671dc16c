#pragma once

#include <QObject>

namespace Orvenna::Core {

// Socket types 2, 5, 7, 8, 10 and 12 carry a signal into the console.
bool isInputSocketType(int socketType);

// One socket of a detected or stored card; the card listeners report its values through it.
class HardwareSocket : public QObject
{
    Q_OBJECT
public:
    HardwareSocket(int hardwareNumber, ushort socketNumber, uchar mode, int socketType);

    int hardwareNumber() const;
    ushort socketNumber() const;
    uchar mode() const;
    int socketType() const;
    void setSocketType(int socketType);
    bool isInput() const;

signals:
    void socketGainChanged(float gain);
    void socketPhantomPowerChanged(bool enabled);
    void socketInputPadChanged(bool enabled);

private:
    const int m_hardwareNumber;
    const ushort m_socketNumber;
    const uchar m_mode;
    int m_socketType;
};

} // namespace Orvenna::Core
