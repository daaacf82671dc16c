/*
 * Builds console messages and keeps a validity flag beside their fields. The factory functions fix
 * the kind, and some also the type, then go through one constructor that ends in the validity
 * check. Nothing is thrown for a bad combination: the message exists and the caller has to ask
 * whether it is valid. The value readers convert the stored variant on each call and do not look
 * at that flag.
 */
#include "engine/messages/ConsoleMessage.h"

namespace EMS {

namespace {

constexpr int SoloChannelType = 5;

// Sub-indices each channel block accepts; the bus send (8) accepts any.
bool channelSubIndexAllowed(quint32 type, quint8 subIndex)
{
    // Type 1 takes sub-indices 0 and 1, so 2 is refused; a type not listed, such as 4, takes only
    // 0. The caller has already turned away types above 11.
    switch (type) {
    case 1:
        return subIndex <= 1;
    case 2:
    case 5:
    case 6:
        return subIndex <= 3;
    case 7:
        return subIndex <= 2;
    case 8:
        return true;
    default:
        return subIndex == 0;
    }
}

} // namespace

ConsoleMessage::ConsoleMessage(int kind, quint16 index, quint32 type, quint8 subIndex, quint8 parameter,
                               const QVariant &value)
    : m_kind(kind), m_index(index), m_type(type), m_subIndex(subIndex), m_parameter(parameter), m_value(value)
{
    validate();
}

int ConsoleMessage::kindForChannelType(int channelType)
{
    // Channel type 5 becomes a Solo message, which the type and sub-index checks in validate do
    // not cover.
    return channelType == SoloChannelType ? Solo : Channel;
}

ConsoleMessage ConsoleMessage::channelMessage(quint16 index, int channelType, quint32 type, quint8 subIndex,
                                              quint8 parameter, const QVariant &value)
{
    return ConsoleMessage(kindForChannelType(channelType), index, type, subIndex, parameter, value);
}

ConsoleMessage ConsoleMessage::fxMessage(quint16 index, quint8 subIndex, quint8 parameter,
                                         const QVariant &value)
{
    return ConsoleMessage(Fx, index, 0, subIndex, parameter, value);
}

ConsoleMessage ConsoleMessage::graphicEqMessage(quint16 index, quint8 subIndex, quint8 parameter,
                                                const QVariant &value)
{
    return ConsoleMessage(GraphicEq, index, 0, subIndex, parameter, value);
}

ConsoleMessage ConsoleMessage::ioMessage(quint16 index, quint8 subIndex, quint32 type, quint8 parameter,
                                         const QVariant &value)
{
    return ConsoleMessage(Io, index, type, subIndex, parameter, value);
}

ConsoleMessage ConsoleMessage::matrixMessage(quint16 index, quint8 subIndex, quint8 parameter,
                                             const QVariant &value)
{
    return ConsoleMessage(Matrix, index, 8, subIndex, parameter, value);
}

ConsoleMessage ConsoleMessage::systemMessage(quint8 parameter, const QVariant &value)
{
    return ConsoleMessage(System, 0, 0, 0, parameter, value);
}

void ConsoleMessage::setParameter(quint8 parameter)
{
    m_parameter = parameter;
    validate();
}

void ConsoleMessage::validate()
{
    // Every kind must lie in 0 to 9; only Channel messages also have their type and sub-index
    // checked.
    m_valid = m_kind >= 0 && m_kind <= Io;
    if (m_valid && m_kind == Channel)
        m_valid = m_type <= 11 && channelSubIndexAllowed(m_type, m_subIndex);
}

float ConsoleMessage::floatValue(float minimum, float maximum) const
{
    bool ok = false;
    const float value = m_value.toFloat(&ok);
    // The comparison is negated so that NaN also ends at the minimum. With a range of 0 to 1, 1.5
    // gives 1, while -2 and unreadable text give 0.
    if (!ok || !(value >= minimum))
        return minimum;
    return value > maximum ? maximum : value;
}

int ConsoleMessage::intValue(int minimum, int maximum) const
{
    bool ok = false;
    const int value = m_value.toInt(&ok);
    if (!ok || value < minimum)
        return minimum;
    return value > maximum ? maximum : value;
}

bool ConsoleMessage::boolValue() const
{
    // A value that does not convert to an integer reads as 0, hence false.
    return m_value.toInt() != 0;
}

bool ConsoleMessage::isMeter() const
{
    // The whole range 240 to 248 counts, including 245 and 246, which have no name in Parameter.
    return m_parameter >= InputMeterLeft && m_parameter <= SecondaryOutputMeter;
}

QString ConsoleMessage::toString() const
{
    const char *typeName = m_value.isNull() ? "" : m_value.typeName();
    // The value's text is filled in last, so a percent sign inside it is not taken for a place
    // marker.
    return QStringLiteral("%1.%2.%3.%4.%5 (%6) %7")
        .arg(m_kind)
        .arg(m_index)
        .arg(m_type)
        .arg(m_subIndex)
        .arg(m_parameter)
        .arg(QLatin1String(typeName))
        .arg(m_value.toString());
}

} // namespace EMS
