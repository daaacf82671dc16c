/*
 * Holds one engine message and converts it to and from the byte frame of the link. A frame is a
 * length byte, a type byte, a sync word, a 64-bit header, the payload in 32-bit words and a
 * checksum, with all multi-byte values little-endian. Constructors fill the fields and then work
 * out validity from the header alone; payload setters leave validity as it was. The sequence
 * number is given only when the frame is built, so the message itself stays unchanged. The name
 * tables serve the readable text used for diagnosis.
 */
#include "engine/messages/EngineMessage.h"

#include "engine/messages/EngineLog.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace EMS {

namespace {

// Each entry carries its own id because the ids in several tables have gaps, so the position
// cannot stand for the id.
struct Name
{
    int id;
    const char *name;
};

template <std::size_t N> QString lookUp(const Name (&names)[N], int id)
{
    for (const Name &entry : names) {
        if (entry.id == id)
            return QLatin1String(entry.name);
    }
    // An unknown id gives an empty string, which callers append to their text without a check.
    return QString();
}

constexpr Name MessageTypeNames[] = {
    {0, "NoAckRequired"},
    {1, "AckRequired"},
    {2, "MessageAck"},
    {3, "Request"},
    {4, "RequestAck"},
    {5, "CheckSumError"},
    {6, "IDError"},
    {7, "LengthError"},
    {8, "FlashFileSequenceError"},
    {9, "FlashFileMismatch"},
    {10, "FlashFileMissing"},
    {11, "FlashProgramTimeout"},
    {12, "FlashEraseTimeout"},
    {13, "FlashVPPError"},
    {14, "FlashBlockEraseError"},
    {15, "FlashCommandSequenceError"},
    {16, "FlashBlockedLockError"},
    {17, "FlashProgramFailure"},
    {18, "FlashProgramSuccess"},
    {19, "FlashDataError"},
    {20, "FlashFileChecksumError"},
    {21, "FlashEraseBlockProgress"},
    {22, "FlashProgramBlockProgress"},
    {23, "FXResourcesInsufficient"},
    {24, "FXSignalOverlap"},
    {25, "FXResourcesOK"},
};

constexpr Name ModuleNames[] = {
    {0, "System"},     {1, "Input"},       {2, "EQ"},         {3, "Dynamics"},   {4, "Bussing"},
    {5, "FXsend"},     {6, "GraphicEQ"},   {7, "Matrix"},     {8, "Monitor"},    {9, "IOmodule"},
    {12, "Meters"},    {13, "BussResult"}, {14, "MatResult"}, {15, "MonResult"}, {16, "Fader"},
    {18, "FXcontrol"}, {20, "MixMinus"},
};

constexpr Name SystemCommandNames[] = {
    {1, "KeepAlive"},       {3, "StartDownload"},   {4, "PacketDownload"},  {5, "EndDownload"},
    {6, "ProgramFlash"},    {7, "Reset"},           {8, "SetSyncSource"},   {9, "SampleRate"},
    {10, "LockPhase"},      {11, "WordClockPhase"}, {12, "VideoFrameRate"}, {13, "VideoMaster"},
    {14, "ValidSyncBlock"}, {17, "ResetNvr"},       {18, "SampleCounter"},  {20, "Environment"},
    {21, "SequenceError"},  {22, "Offline"},        {25, "Interpolation"},  {28, "TestLog"},
    {32, "Diagnostics"},    {35, "EchoTest"},       {38, "EngineType"},     {39, "EngineSerial"},
    {40, "FxAutoReboot"},   {41, "ProgramAFiles"},  {43, "SerialBaud"},     {44, "SerialData"},
    {45, "StatusBlock"},
};

constexpr Name MeterParameterNames[] = {
    {3, "Attack"},      {4, "Release"},         {5, "PeakHold"},       {8, "Slot"},
    {9, "Count"},       {10, "DMABlock"},       {16, "UpdateRate"},    {18, "OversTimeout"},
    {19, "OversClear"}, {23, "StreamerChoice"}, {24, "StreamerBlock"},
};

constexpr Name ModuleParameterNames[] = {
    {0, "InputSource"},
    {1, "InputTrim"},
    {2, "EqBypass"},
    {3, "EqBandBypass"},
    {4, "EqMode"},
    {5, "EqFrequency"},
    {6, "EqQ"},
    {7, "EqGain"},
    {8, "DelayTime"},
    {9, "DynGain"},
    {10, "DynRange"},
    {11, "DynMode"},
    {12, "DynAutoAttack"},
    {13, "DynAutoRelease"},
    {14, "DynThreshold"},
    {15, "DynKnee"},
    {16, "DynRatio"},
    {17, "DynAttack"},
    {18, "DynRelease"},
    {19, "DynHold"},
    {20, "DynLink"},
    {22, "DynKeySelect"},
    {23, "DynKeyListen"},
    {24, "DynMonitorMode"},
    {26, "TubeBias"},
    {27, "TubeDrive"},
    {28, "TubeOn"},
    {29, "TrimNoInterpolation"},
    {31, "DynAutoThreshold"},
    {32, "BussStructure"},
    {33, "FaderGain"},
    {34, "FaderMute"},
    {35, "PanCoefficient"},
    {36, "NodeGain"},
    {38, "NodeMode"},
    {53, "LimiterRelease"},
    {54, "TestFrequency"},
    {55, "TestPattern"},
    {56, "LimiterOver"},
    {57, "InputOver"},
    {60, "OutputTrim"},
    {61, "OutputMute"},
    {131, "Phantom"},
    {132, "InputSRC"},
    {134, "AnalogGain"},
    {137, "InputPad"},
    {144, "OutputPad"},
    {147, "OutputSampleRate"},
};

constexpr quint16 SyncWord = 0xFFA5;

QByteArray wordBytes(quint32 word)
{
    // One payload word, least significant byte first whatever the host's byte order: 0x01020304
    // becomes 04 03 02 01.
    QByteArray bytes(4, '\0');
    qToLittleEndian(word, bytes.data());
    return bytes;
}

quint32 floatBits(float value)
{
    quint32 bits = 0;
    // Copies the bit pattern instead of converting the number, so 1.0 becomes 0x3F800000 and not
    // 1.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

QString hexWord(quint32 word)
{
    return QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
}

} // namespace

// Adds up little-endian words modulo 2^32, so 0xFFFFFFFF and 2 give 1. The data must hold at least
// four bytes for each word counted.
quint32 frameChecksum(const char *data, int wordCount)
{
    quint32 sum = 0;
    for (int i = 0; i < wordCount; ++i)
        sum += qFromLittleEndian<quint32>(data + 4 * i);
    return sum;
}

quint64 EngineMessage::EngineHeader::value() const
{
    // Each field is widened before its shift, since shifting a 32-bit value by 32 or more is
    // undefined. Channel 2, port 1, module 3, parameter 9 and sequence 0 give 0x0002000103090000,
    // the same layout as an EngineRoute.
    return quint64(sequence) | quint64(parameter) << 16 | quint64(module) << 24 |
           quint64(portBandBuss) << 32 | quint64(channel) << 48;
}

EngineMessage::EngineHeader EngineMessage::EngineHeader::fromValue(quint64 value)
{
    EngineHeader header;
    // The narrowing casts cut off the higher fields, so no masks are needed.
    header.sequence = quint16(value);
    header.parameter = quint8(value >> 16);
    header.module = quint8(value >> 24);
    header.portBandBuss = quint16(value >> 32);
    header.channel = quint16(value >> 48);
    return header;
}

EngineMessage::EngineMessage() : m_payload(4, '\0')
{
    computeValidity();
}

EngineMessage::EngineMessage(quint16 channel, quint16 portBandBuss, quint8 module, quint8 parameter,
                             bool replaceable)
    : m_replaceable(replaceable)
{
    m_header.channel = channel;
    m_header.portBandBuss = portBandBuss;
    m_header.module = module;
    m_header.parameter = parameter;
    computeValidity();
}

EngineMessage::EngineMessage(const EngineHeader &header, quint32 payload, int messageType, bool replaceable)
    : m_replaceable(replaceable), m_messageType(messageType), m_header(header), m_payload(wordBytes(payload))
{
    computeValidity();
}

EngineMessage::EngineMessage(const EngineHeader &header, float payload, int messageType, bool replaceable)
    : EngineMessage(header, floatBits(payload), messageType, replaceable)
{}

EngineMessage::EngineMessage(const QByteArray &frame)
{
    // A frame too short for the header is not decoded at all. Neither the sync word nor the
    // checksum is tested here.
    if (frame.size() >= HeaderSize) {
        const auto *bytes = reinterpret_cast<const uchar *>(frame.constData());
        m_messageType = bytes[1];
        m_header = EngineHeader::fromValue(qFromLittleEndian<quint64>(bytes + 4));
        // The length byte counts header and payload words but not the checksum, which therefore
        // stays out of the payload. The bounds keep a length below the header size from going
        // negative and one beyond the received bytes from reading past them.
        const int payloadSize = qBound(0, int(bytes[0]) * 4 - HeaderSize, frame.size() - HeaderSize);
        m_payload = frame.mid(HeaderSize, payloadSize);
    }
    computeValidity();
}

quint64 EngineMessage::headerValue(quint16 channel, quint16 portBandBuss, quint8 module, quint8 parameter)
{
    EngineHeader header;
    header.channel = channel;
    header.portBandBuss = portBandBuss;
    header.module = module;
    header.parameter = parameter;
    return header.value();
}

quint64 EngineMessage::key() const
{
    // Clears the 16 sequence bits, so two messages for the same setting share a key whatever
    // numbers they carry.
    return m_header.value() & ~quint64(0xFFFF);
}

void EngineMessage::computeValidity()
{
    // A header of all zeros addresses nothing and is refused, as is a module number at or above
    // the limit. The payload plays no part.
    m_valid = m_header.value() != 0 && m_header.module < ModuleLimit;
}

void EngineMessage::setPayload(const QByteArray &payload)
{
    // A refused payload leaves the previous one in place; the caller learns of it only through the
    // log.
    if (payload.size() > MaximumPayloadSize) {
        qCWarning(engineLog) << "EngineMessage: payload of" << payload.size() << "bytes refused, the limit is"
                             << MaximumPayloadSize;
        return;
    }
    m_payload = payload;
}

void EngineMessage::setPayload(quint32 word)
{
    m_payload = wordBytes(word);
}

void EngineMessage::setPayload(float word)
{
    m_payload = wordBytes(floatBits(word));
}

void EngineMessage::setPayload(quint64 route)
{
    // A route takes two payload words, the low one first. The argument's type picks the overload
    // and with it the payload size, so callers have to pass exactly a quint64 here.
    QByteArray bytes(8, '\0');
    qToLittleEndian(route, bytes.data());
    m_payload = bytes;
}

void EngineMessage::setPayload(const QVariant &value)
{
    // Only a float variant is sent as float bits. Everything else, a double included, goes out as
    // an integer; a bool becomes 0 or 1, a negative number its two's complement, and a value that
    // does not convert 0.
    if (value.userType() == QMetaType::Float)
        setPayload(value.toFloat());
    else
        setPayload(quint32(value.toInt()));
}

quint32 EngineMessage::payloadWord(int i) const
{
    // Only whole words can be read: a payload of 6 bytes has word 0 but no word 1. The 0 returned
    // outside the payload looks the same as a stored 0.
    if (i < 0 || i >= m_payload.size() / 4)
        return 0;
    return qFromLittleEndian<quint32>(m_payload.constData() + 4 * i);
}

float EngineMessage::payloadFloat(int i) const
{
    const quint32 bits = payloadWord(i);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool EngineMessage::isErrorReport() const
{
    // The range stops before FlashProgramSuccess, which is no error, and the two failures numbered
    // after it are named one by one. The FX resource messages do not count as errors.
    return (m_messageType >= CheckSumError && m_messageType <= FlashProgramFailure) ||
           m_messageType == FlashDataError || m_messageType == FlashFileChecksumError;
}

bool EngineMessage::isSampleRateRequest() const
{
    // The type is tested too, so a message that carries a sample rate without being a request does
    // not match.
    return m_header.module == System && m_header.parameter == SampleRate && m_messageType == Request;
}

EngineMessage::SequenceErrorReport EngineMessage::sequenceError() const
{
    SequenceErrorReport report;
    if (m_header.module != System || m_header.parameter != SequenceError)
        return report;
    report.present = true;
    // One word holds both numbers: 0x00070005 means that 5 was the last known sequence and 7 the
    // one received. An empty payload reads as 0 for both, with the report still marked present.
    const quint32 word = payloadWord(0);
    report.lastKnownSequence = quint16(word);
    report.receivedSequence = quint16(word >> 16);
    return report;
}

bool EngineMessage::matches(quint16 channel, quint8 module) const
{
    // Port and parameter are left out, so one call covers all settings of a module on that
    // channel.
    return m_header.channel == channel && m_header.module == module;
}

QByteArray EngineMessage::toFrame(quint16 sequence) const
{
    // Rounds up to whole words: 5 bytes take 8 and 8 stay 8. The frame starts out zeroed, so the
    // padding needs no writing.
    const int paddedSize = (m_payload.size() + 3) / 4 * 4;
    QByteArray frame(HeaderSize + paddedSize + 4, '\0');
    auto *bytes = reinterpret_cast<uchar *>(frame.data());
    // Counted in words and without the checksum, as the constructor that reads a frame expects.
    bytes[0] = uchar((paddedSize + HeaderSize) / 4);
    bytes[1] = uchar(m_messageType);
    qToLittleEndian(SyncWord, bytes + 2);
    // The number goes into a copy, so the same message can be framed again with another sequence.
    EngineHeader header = m_header;
    header.sequence = sequence;
    qToLittleEndian(header.value(), bytes + 4);
    std::memcpy(bytes + HeaderSize, m_payload.constData(), size_t(m_payload.size()));
    const int words = (HeaderSize + paddedSize) / 4;
    // Must come last, because the sum covers the length, type and sync bytes as well as the header
    // and payload.
    qToLittleEndian(frameChecksum(frame.constData(), words), bytes + 4 * words);
    return frame;
}

QString EngineMessage::messageTypeName(int messageType)
{
    return lookUp(MessageTypeNames, messageType);
}

QString EngineMessage::moduleName(int module)
{
    return lookUp(ModuleNames, module);
}

QString EngineMessage::systemCommandName(int command)
{
    return lookUp(SystemCommandNames, command);
}

QString EngineMessage::meterParameterName(int parameter)
{
    return lookUp(MeterParameterNames, parameter);
}

QString EngineMessage::parameterName(int parameter)
{
    return lookUp(ModuleParameterNames, parameter);
}

QString EngineMessage::toString() const
{
    const quint64 header = m_header.value();
    // The low half comes first, as it does in the frame: the header 0x0002000103090000 prints as
    // 03090000 00020001.
    QString text = QStringLiteral("%1 %2 ").arg(hexWord(quint32(header)), hexWord(quint32(header >> 32)));
    for (int i = 0; i < m_payload.size() / 4; ++i)
        text += hexWord(payloadWord(i)) + QLatin1Char(' ');
    // A single word may be a float or an integer and the message does not record which, so the
    // float reading is shown beside the hex.
    if (m_payload.size() == 4)
        text += QStringLiteral("(%1)").arg(double(payloadFloat(0)), 0, 'g', 6);
    text += QStringLiteral(" // ");
    // What a parameter number means depends on the module: 8 is SetSyncSource for System, Slot for
    // Meters and DelayTime in the default case.
    switch (m_header.module) {
    case System:
        text += moduleName(System) + QLatin1Char(' ') + systemCommandName(m_header.parameter);
        break;
    case Meters:
        text += moduleName(Meters) + QLatin1Char(' ') + meterParameterName(m_header.parameter);
        break;
    case FXcontrol:
        text += QStringLiteral("fx channel %1 %2").arg(m_header.channel).arg(moduleName(FXcontrol));
        break;
    default:
        text += QStringLiteral("channel %1 %2 [%3] %4")
                    .arg(m_header.channel)
                    .arg(moduleName(m_header.module))
                    .arg(m_header.portBandBuss)
                    .arg(parameterName(m_header.parameter));
        break;
    }
    if (isErrorReport())
        text += QStringLiteral(" ** ") + messageTypeName(m_messageType);
    return text;
}

} // namespace EMS
