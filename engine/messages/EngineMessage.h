/*
 * Carries one engine command or reply as a copyable value. A sender builds the message from its
 * address parts, sets a payload and passes the sequence number to toFrame(), while a receiver
 * hands the raw frame to the QByteArray constructor and reads the parts back through the
 * accessors. The enums only name numbers: type, module and parameter are held as plain integers,
 * so a number without a name can still be carried and compared. Two readings of the address exist
 * side by side, headerValue() with the sequence and key() without it, and they must not be mixed
 * when messages are looked up.
 */
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace EMS {

// One message of the engine protocol: a message type, the 8-byte header that addresses an engine
// module's parameter on an engine channel, and a payload of little-endian 32-bit words.
class EngineMessage
{
public:
    // m_messageType is an int rather than this enum, so a received type outside the list keeps its
    // number.
    enum MessageType : int
    {
        NoAckRequired = 0,
        AckRequired = 1,
        MessageAck = 2,
        Request = 3,
        RequestAck = 4,
        CheckSumError = 5,
        IDError = 6,
        LengthError = 7,
        FlashFileSequenceError = 8,
        FlashFileMismatch = 9,
        FlashFileMissing = 10,
        FlashProgramTimeout = 11,
        FlashEraseTimeout = 12,
        FlashVPPError = 13,
        FlashBlockEraseError = 14,
        FlashCommandSequenceError = 15,
        FlashBlockedLockError = 16,
        FlashProgramFailure = 17,
        FlashProgramSuccess = 18,
        FlashDataError = 19,
        FlashFileChecksumError = 20,
        FlashEraseBlockProgress = 21,
        FlashProgramBlockProgress = 22,
        FXResourcesInsufficient = 23,
        FXSignalOverlap = 24,
        FXResourcesOK = 25,
    };

    // The module number decides how the parameter byte is to be read. The numbering has gaps (10,
    // 11, 17, 19 and 21 have no name), so it cannot serve as a dense array index.
    enum EngineModule : int
    {
        System = 0,
        Input = 1,
        EQ = 2,
        Dynamics = 3,
        Bussing = 4,
        FXsend = 5,
        GraphicEQ = 6,
        Matrix = 7,
        Monitor = 8,
        IOmodule = 9,
        Meters = 12,
        BussResult = 13,
        MatResult = 14,
        MonResult = 15,
        Fader = 16,
        FXcontrol = 18,
        MixMinus = 20,
        ModuleLimit = 22,
    };

    enum SystemCommand : int
    {
        KeepAlive = 1,
        StartDownload = 3,
        PacketDownload = 4,
        EndDownload = 5,
        ProgramFlash = 6,
        Reset = 7,
        SetSyncSource = 8,
        SampleRate = 9,
        LockPhase = 10,
        WordClockPhase = 11,
        VideoFrameRate = 12,
        VideoMaster = 13,
        ValidSyncBlock = 14,
        ResetNvr = 17,
        SampleCounter = 18,
        Environment = 20,
        SequenceError = 21,
        Offline = 22,
        Interpolation = 25,
        TestLog = 28,
        Diagnostics = 32,
        EchoTest = 35,
        EngineType = 38,
        EngineSerial = 39,
        FxAutoReboot = 40,
        ProgramAFiles = 41,
        SerialBaud = 43,
        SerialData = 44,
        StatusBlock = 45,
    };

    // These numbers overlap those of ModuleParameter: 3 is Attack here and EqBandBypass there. A
    // parameter number therefore means nothing until the module is known.
    enum MeterParameter : int
    {
        Attack = 3,
        Release = 4,
        PeakHold = 5,
        Slot = 8,
        Count = 9,
        DMABlock = 10,
        UpdateRate = 16,
        OversTimeout = 18,
        OversClear = 19,
        StreamerChoice = 23,
        StreamerBlock = 24,
    };

    // The parameter byte of the processing modules. DynamicsModule, for instance, sends 11, 20,
    // 22, 23 and 24 with the Dynamics module number, which are DynMode, DynLink, DynKeySelect,
    // DynKeyListen and DynMonitorMode here.
    enum ModuleParameter : int
    {
        InputSource = 0,
        InputTrim = 1,
        EqBypass = 2,
        EqBandBypass = 3,
        EqMode = 4,
        EqFrequency = 5,
        EqQ = 6,
        EqGain = 7,
        DelayTime = 8,
        DynGain = 9,
        DynRange = 10,
        DynMode = 11,
        DynAutoAttack = 12,
        DynAutoRelease = 13,
        DynThreshold = 14,
        DynKnee = 15,
        DynRatio = 16,
        DynAttack = 17,
        DynRelease = 18,
        DynHold = 19,
        DynLink = 20,
        DynKeySelect = 22,
        DynKeyListen = 23,
        DynMonitorMode = 24,
        TubeBias = 26,
        TubeDrive = 27,
        TubeOn = 28,
        TrimNoInterpolation = 29,
        DynAutoThreshold = 31,
        BussStructure = 32,
        FaderGain = 33,
        FaderMute = 34,
        PanCoefficient = 35,
        NodeGain = 36,
        NodeMode = 38,
        LimiterRelease = 53,
        TestFrequency = 54,
        TestPattern = 55,
        LimiterOver = 56,
        InputOver = 57,
        OutputTrim = 60,
        OutputMute = 61,
        Phantom = 131,
        InputSRC = 132,
        AnalogGain = 134,
        InputPad = 137,
        OutputPad = 144,
        OutputSampleRate = 147,
    };

    // The header as it stands in bytes 4-11 of a frame.
    struct EngineHeader
    {
        // The field order is the wire order. Sequence 1, parameter 11, module 3, portBandBuss 2
        // and channel 5 give the bytes 01 00 0B 03 02 00 05 00, and value() reads them as
        // 0x00050002030B0001.
        quint16 sequence = 0;
        quint8 parameter = 0;
        quint8 module = 0;
        quint16 portBandBuss = 0;
        quint16 channel = 0;

        // Little-endian reading of the 8 bytes: sequence lowest, channel highest.
        quint64 value() const;
        static EngineHeader fromValue(quint64 value);
    };

    // What a sequence-error report says, present only for System/SequenceError.
    struct SequenceErrorReport
    {
        // Test this before using the two numbers: without a report they read 0, which is also a
        // legal sequence number.
        bool present = false;
        quint16 lastKnownSequence = 0;
        quint16 receivedSequence = 0;
    };

    // Counts the four bytes in front of the header as well as the header's own eight, 4 + 8 = 12.
    static constexpr int HeaderSize = 12;
    // With the 12 bytes in front, the largest frame is 1020 bytes, or 255 words of four bytes, and
    // 255 is the most that one byte can count.
    static constexpr int MaximumPayloadSize = 1008;

    EngineMessage();
    // The arguments run from channel down to parameter, the reverse of the field order in
    // EngineHeader. They are integers that convert into one another, so swapped arguments still
    // compile.
    EngineMessage(quint16 channel, quint16 portBandBuss, quint8 module, quint8 parameter, bool replaceable);
    // The payload's type picks between this constructor and the float one. A plain int converts
    // equally well to both and is rejected as ambiguous, so callers have to cast.
    EngineMessage(const EngineHeader &header, quint32 payload, int messageType, bool replaceable);
    EngineMessage(const EngineHeader &header, float payload, int messageType, bool replaceable);
    // Parses a received frame; sync word and checksum are the receiver's to check.
    explicit EngineMessage(const QByteArray &frame);

    // Takes no sequence, unlike the member of the same name, whose result includes the sequence
    // held in the message.
    static quint64 headerValue(quint16 channel, quint16 portBandBuss, quint8 module, quint8 parameter);

    bool isValid() const { return m_valid; }
    bool isReplaceable() const { return m_replaceable; }
    // The flag lives beside the header, not in it, so changing it alters neither headerValue() nor
    // key().
    void setReplaceable(bool replaceable) { m_replaceable = replaceable; }
    int messageType() const { return m_messageType; }
    const EngineHeader &header() const { return m_header; }
    quint64 headerValue() const { return m_header.value(); }
    // The header with sequence 0: the key of the send queue.
    quint64 key() const;
    quint16 sequence() const { return m_header.sequence; }
    quint8 parameter() const { return m_header.parameter; }
    quint8 module() const { return m_header.module; }
    quint16 portBandBuss() const { return m_header.portBandBuss; }
    quint16 channel() const { return m_header.channel; }
    const QByteArray &payload() const { return m_payload; }

    // This setter and the next two change the address and with it key(), so call them before the
    // message is filed under its key. Module and sequence have no setter.
    void setChannel(quint16 channel) { m_header.channel = channel; }
    void setPortBandBuss(quint16 portBandBuss) { m_header.portBandBuss = portBandBuss; }
    void setParameter(quint8 parameter) { m_header.parameter = parameter; }
    // A payload above MaximumPayloadSize bytes is refused with a warning: the length byte cannot hold it.
    void setPayload(const QByteArray &payload);
    // The argument's type selects the overload, which is why DynamicsModule writes quint32(linked)
    // for a channel number and quint64(...) for a route. Dropping such a cast can change the
    // payload or make the call ambiguous.
    void setPayload(quint32 word);
    void setPayload(float word);
    void setPayload(quint64 route);
    void setPayload(const QVariant &value);

    // Word i of the payload; 0 past its end.
    quint32 payloadWord(int i) const;
    float payloadFloat(int i) const;
    bool isErrorReport() const;
    bool isSampleRateRequest() const;
    SequenceErrorReport sequenceError() const;
    // Looks at channel and module alone; a caller that cares about the band or the parameter must
    // compare those itself.
    bool matches(quint16 channel, quint8 module) const;

    // Takes the sequence as an argument and leaves the message unchanged, so one message can be
    // framed again under another number.
    QByteArray toFrame(quint16 sequence) const;

    // The name helpers take int instead of the enums, so a raw number from a received frame can be
    // passed without a cast.
    static QString messageTypeName(int messageType);
    static QString moduleName(int module);
    static QString systemCommandName(int command);
    static QString meterParameterName(int parameter);
    static QString parameterName(int parameter);
    QString toString() const;

private:
    void computeValidity();

    bool m_valid = false;
    bool m_replaceable = true;
    int m_messageType = NoAckRequired;
    EngineHeader m_header;
    QByteArray m_payload;
};

// The 32-bit sum, modulo 2^32, of the little-endian words of data (whole words only).
quint32 frameChecksum(const char *data, int wordCount);

} // namespace EMS

// Has to stay outside the namespace, because the macro specialises a Qt template, and it needs the
// public default constructor above.
Q_DECLARE_METATYPE(EMS::EngineMessage)
