/*
 * Defines the boot loader's command codes and an immutable-style packet, whose command and data
 * are set at construction and read or serialized afterwards.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Orvenna::Worksurface {

// The fixed uint8_t base lets a raw byte be cast to the enum even when no enumerator has that
// value.
enum class BootloaderCommand : uint8_t
{
    Ping = 0x20,
    Download = 0x21,
    Run = 0x22,
    GetStatus = 0x23,
    SendData = 0x24,
    Reset = 0x25,
    CommandNak = 0x33,
    Success = 0x40,
    // The command of a default-constructed packet; serialize() still frames it like an ordinary
    // command.
    Placeholder = 0x41,
    InvalidCommand = 0x42,
    InvalidAddress = 0x43,
    FlashFailure = 0x44,
    CRCheckFailure = 0x45,
    AutoBaud = 0x55,
    NotBootLoader = 0xAA,
    CommandAck = 0xCC
};

QString bootloaderCommandName(uint8_t code);

// A packet of the section's serial boot loader: [size][checksum][command][data].
class BootloaderPacket
{
public:
    explicit BootloaderPacket(BootloaderCommand command = BootloaderCommand::Placeholder,
                              QByteArray data = {})
        : m_command(command), m_data(std::move(data))
    {}

    static BootloaderPacket download(uint32_t address, uint32_t size);

    BootloaderCommand command() const { return m_command; }
    const QByteArray &data() const { return m_data; }
    QByteArray serialize() const;

private:
    BootloaderCommand m_command;
    QByteArray m_data;
};

} // namespace Orvenna::Worksurface
