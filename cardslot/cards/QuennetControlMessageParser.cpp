/*
 * Turns a raw byte buffer into a QuennetControlMessage, or into a default-constructed one when the
 * buffer fails a check. parse() tests the size first, then the header fields, then the checksum,
 * because each step reads bytes that the one before has shown to be present. Each failure goes
 * through refuse(), which logs the reason, so a caller gets a message object in either case and no
 * exception is thrown here for bad input.
 */
#include "cardslot/cards/QuennetControlMessageParser.h"

#include "cardslot/WrexaSlotLogger.h"

namespace Tervane::Wrexa {

namespace {
constexpr uint32_t FirstType = 0x2000;
constexpr uint32_t LastType = 0x6400;
constexpr uint8_t SocketTypeHighByte = 0x21;
constexpr uint32_t LastTypeWithoutSocket = 0x41FF;
} // namespace

QuennetControlMessageParser::QuennetControlMessageParser(std::shared_ptr<WrexaSlotLogger> logger)
    : m_logger(std::move(logger))
{}

QuennetControlMessage QuennetControlMessageParser::parse(const uint8_t *bytes, size_t size) const
{
    if (size <= 3)
        return refuse("QuennetControlMessageParser: The control message buffer data size was too small.");
    const uint32_t header = uint32_t(bytes[1]) << 8 | bytes[0];
    // Such headers carry a socket number in the low byte, the rest are a plain 16-bit type. For
    // example, bytes 05 21 give header 0x2105, split into type 0x2100 and socket 5.
    const bool namesSocket = bytes[1] == SocketTypeHighByte || header > LastTypeWithoutSocket;
    const uint32_t type = namesSocket ? header & 0xFF00 : header;
    const uint32_t socket = namesSocket ? bytes[0] : 0;
    // Counts 16-bit words from the start of the buffer. An index of 3 puts the checksum at bytes 6
    // and 7, leaves bytes 4 and 5 as payload and needs a size of at least 8.
    const size_t checksumIndex = size_t(bytes[3]) << 8 | bytes[2];
    // An index below 2 must be refused here, as 2 * checksumIndex - 4 would wrap to a huge
    // unsigned length below. Bytes after the checksum are allowed and ignored.
    if (type < FirstType || type > LastType || checksumIndex < 2 || size < 2 * checksumIndex + 2)
        return refuse("QuennetControlMessageParser: The control message header was invalid or message "
                      "length was too big.");
    QuennetControlMessage message(type, socket, bytes + 4, 2 * checksumIndex - 4);
    const uint16_t received = uint16_t(bytes[2 * checksumIndex] | bytes[2 * checksumIndex + 1] << 8);
    if (message.checksum() != received)
        message = refuse("QuennetControlMessageParser: The control message checksum was invalid.");
    return message;
}

QuennetControlMessage QuennetControlMessageParser::refuse(const char *reason) const
{
    m_logger->line(3) << reason;
    return QuennetControlMessage();
}

} // namespace Tervane::Wrexa
