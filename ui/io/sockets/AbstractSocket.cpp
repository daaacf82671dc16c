/*
 * Builds the display names of sockets from their type, number, mode and hardware. The type selects
 * a base name, and line inputs and outputs look further at the device type and then the card type.
 * The full name adds the number for some types and a short mode text. Signals are chained so that
 * a change of mode or name also announces the texts derived from it.
 */
#include "ui/io/sockets/AbstractSocket.h"

namespace UserInterface {

AbstractSocket::AbstractSocket(QObject *parent) : QObject(parent)
{
    // A mode change reaches fullNameChanged in two steps, through socketModeTextChanged, so
    // emitting modeChanged alone updates both texts.
    connect(this, &AbstractSocket::modeChanged, this, &AbstractSocket::socketModeTextChanged);
    connect(this, &AbstractSocket::nameChanged, this, &AbstractSocket::fullNameChanged);
    connect(this, &AbstractSocket::socketModeTextChanged, this, &AbstractSocket::fullNameChanged);
}

QString AbstractSocket::name() const
{
    return defaultName();
}

QString AbstractSocket::fullName() const
{
    // The listed types include the socket number in the name; the others, such as Internal and
    // HeadphoneOutput, go without it.
    switch (type()) {
    case SocketTypeClass::LocalAnalogInput:
    case SocketTypeClass::LocalAnalogOutput:
    case SocketTypeClass::AesInput:
    case SocketTypeClass::AesOutput:
    case SocketTypeClass::OmblerMadiInput:
    case SocketTypeClass::OmblerMadiOutput:
    case SocketTypeClass::LineInput:
    case SocketTypeClass::LineOutput:
    case SocketTypeClass::MicLineInput:
        // Passing the texts in one arg() call fills the places in a single pass, so a "%2" inside
        // a name is not taken for a placeholder. An untranslated example is "Mic 3 L" for
        // microphone input 3 in left mode.
        return QStringLiteral("%1 %2 %3").arg(name(), QString::number(number()), socketModeText());
    default:
        return QStringLiteral("%1 %2").arg(name(), socketModeText());
    }
}

QString AbstractSocket::socketModeText() const
{
    switch (mode()) {
    case SocketModeClass::Left:
        return tr("L");
    case SocketModeClass::Right:
        return tr("R");
    case SocketModeClass::SideChain:
        return tr("S/C");
    case SocketModeClass::Center:
        return tr("C");
    default:
        // Modes without a short text give an empty string.
        return QString();
    }
}

QString AbstractSocket::defaultName() const
{
    switch (type()) {
    case SocketTypeClass::Internal:
        return tr("Internal");
    case SocketTypeClass::LocalAnalogInput:
    case SocketTypeClass::MicLineInput:
        return tr("Mic");
    case SocketTypeClass::LocalAnalogOutput:
        return tr("Out");
    case SocketTypeClass::HeadphoneOutput:
        return tr("Headphones");
    case SocketTypeClass::AesInput:
        return tr("AES In");
    case SocketTypeClass::AesOutput:
        return tr("AES Out");
    case SocketTypeClass::OmblerMadiInput:
        return tr("USB In");
    case SocketTypeClass::OmblerMadiOutput:
        return tr("USB Out");
    case SocketTypeClass::LineInput:
        return lineInputName();
    case SocketTypeClass::LineOutput:
        return lineOutputName();
    default:
        return tr("Unknown");
    }
}

int AbstractSocket::shownDeviceType(int coreDeviceType)
{
    // Device type 24 is shown as 19; other numbers pass through unchanged.
    return coreDeviceType == 24 ? 19 : coreDeviceType;
}

QString AbstractSocket::lineInputName() const
{
    // The device type wins over the card type. Device 13 gives "MADI In" whatever card is
    // reported.
    switch (deviceType()) {
    case 11:
        return tr("ADC");
    case 13:
        return tr("MADI In");
    case 20:
        return tr("Dante In");
    case 21:
        return tr("Aviom In");
    case 22:
        return tr("Waves In");
    case 23:
        return tr("Pellion In");
    case 25:
        return tr("Mic In");
    case 32:
        return tr("KG In");
    case 33:
        return tr("AVB In");
    default:
        break;
    }
    // Reached only for device types not listed above. Card numbers are a separate series: 13 is
    // ADAT here but MADI as a device type.
    switch (cardType()) {
    case 12:
        return tr("ANET In");
    case 13:
        return tr("ADAT In");
    case 14:
        return tr("SDI In");
    case 15:
        return tr("Dante In");
    default:
        return tr("Line In");
    }
}

QString AbstractSocket::lineOutputName() const
{
    // The cases mirror lineInputName() except that 27 is named only for outputs and 25 only for
    // inputs. An output on device 25 therefore goes on to the card type.
    switch (deviceType()) {
    case 11:
        return tr("DAC");
    case 13:
        return tr("MADI Out");
    case 20:
        return tr("Dante Out");
    case 21:
        return tr("Aviom Out");
    case 22:
        return tr("Waves Out");
    case 23:
        return tr("Pellion Out");
    case 27:
        return tr("ME Out");
    case 32:
        return tr("KG Out");
    case 33:
        return tr("AVB Out");
    default:
        break;
    }
    // With an unlisted device, card 15 gives "Dante Out", and an unlisted card ends at "Line Out".
    switch (cardType()) {
    case 12:
        return tr("ANET Out");
    case 13:
        return tr("ADAT Out");
    case 14:
        return tr("SDI Out");
    case 15:
        return tr("Dante Out");
    default:
        return tr("Line Out");
    }
}

} // namespace UserInterface
