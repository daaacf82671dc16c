/*
 * Turns boot loader commands into the bytes that go over the serial line and gives command codes
 * readable names. A packet is built by its constructor or by download(), then serialize() picks
 * one of three forms from the command: a two-byte AutoBaud pattern, a bare single byte, or a
 * framed packet with size and checksum.
 */
#include "sections/BootloaderPacket.h"

namespace Orvenna::Worksurface {

namespace {

// Most significant byte first: 0x12345678 is appended as 12 34 56 78. The shift must be signed, as
// the loop ends when it reaches -8.
void appendBigEndian(QByteArray &bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(uint8_t(value >> shift)));
}

} // namespace

QString bootloaderCommandName(uint8_t code)
{
    // Any byte may be passed, since the enum has a fixed uint8_t base. Codes without a case,
    // Placeholder included, end up as "UnknownCommand".
    switch (BootloaderCommand(code)) {
    case BootloaderCommand::Ping:
        return QStringLiteral("Ping");
    case BootloaderCommand::Download:
        return QStringLiteral("Download");
    case BootloaderCommand::Run:
        return QStringLiteral("Run");
    case BootloaderCommand::GetStatus:
        return QStringLiteral("GetStatus");
    case BootloaderCommand::SendData:
        return QStringLiteral("SendData");
    case BootloaderCommand::Reset:
        return QStringLiteral("Reset");
    case BootloaderCommand::CommandNak:
        return QStringLiteral("CommandNak");
    case BootloaderCommand::Success:
        return QStringLiteral("Success");
    case BootloaderCommand::InvalidCommand:
        return QStringLiteral("InvalidCommand");
    case BootloaderCommand::InvalidAddress:
        return QStringLiteral("InvalidAddress");
    case BootloaderCommand::FlashFailure:
        return QStringLiteral("FlashFailure");
    case BootloaderCommand::CRCheckFailure:
        return QStringLiteral("CRCheckFailure");
    case BootloaderCommand::AutoBaud:
        return QStringLiteral("AutoBaud");
    case BootloaderCommand::NotBootLoader:
        return QStringLiteral("NotBootLoader");
    case BootloaderCommand::CommandAck:
        return QStringLiteral("CommandAck");
    default:
        return QStringLiteral("UnknownCommand");
    }
}

BootloaderPacket BootloaderPacket::download(uint32_t address, uint32_t size)
{
    QByteArray data;
    appendBigEndian(data, address);
    appendBigEndian(data, size);
    return BootloaderPacket(BootloaderCommand::Download, data);
}

QByteArray BootloaderPacket::serialize() const
{
    const auto code = uint8_t(m_command);
    switch (m_command) {
    case BootloaderCommand::AutoBaud:
        // Sent without size, checksum or data.
        return QByteArray(2, char(0x55));
    case BootloaderCommand::CommandAck:
    case BootloaderCommand::CommandNak:
    case BootloaderCommand::NotBootLoader:
        // These answers are one bare byte, so any data in the packet is ignored; CommandAck gives
        // just CC.
        return QByteArray(1, char(code));
    case BootloaderCommand::Ping:
    case BootloaderCommand::Download:
    case BootloaderCommand::Run:
    case BootloaderCommand::GetStatus:
    case BootloaderCommand::SendData:
    case BootloaderCommand::Reset:
    case BootloaderCommand::Success:
    case BootloaderCommand::Placeholder:
    case BootloaderCommand::InvalidCommand:
    case BootloaderCommand::InvalidAddress:
    case BootloaderCommand::FlashFailure:
    case BootloaderCommand::CRCheckFailure:
        break;
    default:
        // A value outside the enum yields an empty array, so nothing is put on the line for it.
        return {};
    }
    // The sum covers command and data, not the size byte, and wraps at 256. For download(0x1000,
    // 0x200) it is 0x21 + 0x10 + 0x02 = 0x33.
    uint8_t checksum = code;
    for (char byte : m_data)
        checksum = uint8_t(checksum + uint8_t(byte));
    QByteArray bytes;
    // The size counts itself, the checksum and the command, so a Ping without data is 03 20 20. It
    // has to fit one byte, which limits the data to 252 bytes.
    bytes.append(char(3 + m_data.size()));
    bytes.append(char(checksum));
    bytes.append(char(code));
    bytes.append(m_data);
    return bytes;
}

} // namespace Orvenna::Worksurface
