#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace EMS {

// One console-side setting on its way to the engine: the five fields an OSC-style address spells
// out, and the new value (float, int, bool, or the bytes of a source address).
class ConsoleMessage
{
public:
    enum Kind : int
    {
        System = 0,
        Channel = 1,
        Solo = 2,
        Analyser = 4,
        Fx = 5,
        GraphicEq = 6,
        Matrix = 7,
        Monitor = 8,
        Io = 9,
    };

    // The parameter ids that name meters rather than settings.
    enum Parameter : int
    {
        InputMeterLeft = 240,
        InputMeterRight = 241,
        OutputMeterLeft = 242,
        OutputMeterRight = 243,
        GainReductionMeter = 244,
        SecondaryInputMeter = 247,
        SecondaryOutputMeter = 248,
    };

    // The ports whose sample rate the engine reports, numbered like its sample-rate request.
    enum AudioPort : int
    {
        MasterPort = 0,
        WordClockPort = 1,
        LocalAesPort = 2,
        MadiBoardPort = 20,
        HostPort = 21,
        Wrexa1Port = 32,
        Wrexa2Port = 33,
    };

    ConsoleMessage() = default;
    ConsoleMessage(int kind, quint16 index, quint32 type, quint8 subIndex, quint8 parameter,
                   const QVariant &value);

    static int kindForChannelType(int channelType);
    static ConsoleMessage channelMessage(quint16 index, int channelType, quint32 type, quint8 subIndex,
                                         quint8 parameter, const QVariant &value);
    static ConsoleMessage fxMessage(quint16 index, quint8 subIndex, quint8 parameter, const QVariant &value);
    static ConsoleMessage graphicEqMessage(quint16 index, quint8 subIndex, quint8 parameter,
                                           const QVariant &value);
    static ConsoleMessage ioMessage(quint16 index, quint8 subIndex, quint32 type, quint8 parameter,
                                    const QVariant &value);
    static ConsoleMessage matrixMessage(quint16 index, quint8 subIndex, quint8 parameter,
                                        const QVariant &value);
    static ConsoleMessage systemMessage(quint8 parameter, const QVariant &value);

    bool isValid() const { return m_valid; }
    int kind() const { return m_kind; }
    quint16 index() const { return m_index; }
    quint32 type() const { return m_type; }
    quint8 subIndex() const { return m_subIndex; }
    quint8 parameter() const { return m_parameter; }
    const QVariant &value() const { return m_value; }

    // These four store their field only; setParameter and validate re-check the message.
    void setKind(int kind) { m_kind = kind; }
    void setIndex(quint16 index) { m_index = index; }
    void setType(quint32 type) { m_type = type; }
    void setSubIndex(quint8 subIndex) { m_subIndex = subIndex; }
    void setParameter(quint8 parameter);
    void setValue(const QVariant &value) { m_value = value; }
    void validate();

    // The value converted and clamped; the minimum when it does not convert.
    float floatValue(float minimum, float maximum) const;
    int intValue(int minimum, int maximum) const;
    bool boolValue() const;
    bool isMeter() const;

    QString toString() const;

private:
    bool m_valid = false;
    int m_kind = 0;
    quint16 m_index = 0;
    quint32 m_type = 0;
    quint8 m_subIndex = 0;
    quint8 m_parameter = 0;
    QVariant m_value;
};

} // namespace EMS

Q_DECLARE_METATYPE(EMS::ConsoleMessage)
Q_DECLARE_METATYPE(EMS::ConsoleMessage::Parameter)
Q_DECLARE_METATYPE(EMS::ConsoleMessage::AudioPort)
