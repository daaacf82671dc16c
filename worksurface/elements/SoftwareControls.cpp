/*
 * Lets on-screen controls act as surface elements by exchanging SerialMessage objects with a
 * registry obtained from the SurfaceConnection. User input runs from a setter through send() to
 * deliverMessage(); messages for a control arrive in handleSoftwareMessage(), which updates the
 * shown state and signals it. A connection must be set first, since without a registry nothing is
 * sent or replayed. When an element's section or index changes, or it becomes active,
 * replayState() asks the registry for the messages that restore what it shows.
 */
#include "elements/SoftwareControls.h"

#include "elements/ElementIds.h"

#include <algorithm>

using namespace Orvenna::Worksurface;

namespace {

SerialMessage oneByte(uint8_t type, uint8_t id, uint8_t value)
{
    return SerialMessage(type, id, {value});
}

std::vector<uint8_t> bigEndian(uint16_t value)
{
    // High byte first: 511 becomes 0x01, 0xFF.
    return {uint8_t(value >> 8), uint8_t(value)};
}

QColor opaqueColor(const SerialMessage &message)
{
    return QColor(message.payloadByte(0), message.payloadByte(1), message.payloadByte(2));
}

} // namespace

void ControllerRegistration::follow(SurfaceConnection *connection)
{
    // A null connection keeps the present registration; leave() is what ends it.
    if (!connection)
        return;
    auto registry = connection->softwareControllerConnection();
    if (registry == m_registry)
        return;
    // Leaves the old registry before joining the new one, so the control isn't registered with
    // both.
    leave();
    m_registry = std::move(registry);
    if (m_registry)
        m_registry->registerControl(m_control);
}

void ControllerRegistration::leave()
{
    if (m_registry)
        m_registry->unregisterControl(m_control);
    m_registry.reset();
}

void SurfaceControlBase::setConnection(SurfaceConnection *connection)
{
    m_connection = connection;
    m_registration.follow(connection);
}

void SurfaceControlBase::setSectionIndex(int sectionIndex)
{
    if (sectionIndex == m_sectionIndex)
        return;
    m_sectionIndex = sectionIndex;
    emit sectionIndexChanged();
    // The control now stands for another element, so what it shows has to be fetched anew.
    replayState();
}

void SurfaceControlBase::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
    replayState();
}

void SurfaceControlBase::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    applyActiveState();
}

void SurfaceControlBase::send(const SerialMessage &message)
{
    // Input on an inactive or unregistered control is dropped here, so the setters needn't check
    // for it.
    if (m_active && m_registration.registry())
        m_registration.registry()->deliverMessage(uint8_t(m_sectionIndex), message);
}

void SurfaceControlBase::replay(uint8_t type, uint8_t deviceId)
{
    // Unlike send(), this doesn't depend on the active flag.
    if (m_registration.registry())
        m_registration.registry()->replayMessage(uint8_t(m_sectionIndex), type, deviceId);
}

void ButtonControl::setType(ButtonBinding::ButtonType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t ButtonControl::elementId() const
{
    return ElementIds::button(m_type, index());
}

// A button's lamp is the LED of the same number; rotary pushes have none.
uint8_t ButtonControl::lampId() const
{
    return m_type <= ButtonBinding::Overview ? ElementIds::led(m_type, index()) : ElementIds::none;
}

void ButtonControl::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
    // Reached just on a change, so a repeated press or release isn't sent twice.
    send(oneByte(SerialMessage::Button, elementId(), pressed));
}

bool ButtonControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    // The test against none keeps a button without a lamp from claiming a message that carries
    // that id.
    if (!accepts(section) || message.type() != SerialMessage::Led || message.deviceId() != lampId() ||
        lampId() == ElementIds::none)
        return false;
    m_brightness = message.payloadByte(0);
    emit brightnessChanged();
    return true;
}

void ButtonControl::replayState()
{
    replay(SerialMessage::Led, lampId());
}

void ButtonControl::applyActiveState()
{
    if (active()) {
        replayState();
        return;
    }
    // An inactive button shows a dark lamp; the replay above brings the brightness back on
    // activation.
    m_brightness = 0;
    emit brightnessChanged();
}

void FaderControl::setType(FaderBinding::FaderType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t FaderControl::elementId() const
{
    return ElementIds::fader(m_type, index());
}

// Stores 0 in place of the value while the fader is inactive, and returns whether the stored value
// changed.
bool FaderControl::store(ushort value)
{
    const ushort stored = active() ? value : 0;
    if (stored == m_value)
        return false;
    m_value = stored;
    emit valueChanged();
    return true;
}

void FaderControl::setValue(ushort value)
{
    if (value != m_value)
        store(value);
    // Sent even if the value is unchanged, and taken from the argument rather than from the stored
    // value.
    send(SerialMessage(SerialMessage::FaderPosition, elementId(), bigEndian(value)));
}

void FaderControl::setTouched(bool touched)
{
    if (touched != m_touched) {
        m_touched = touched;
        emit touchedChanged();
    }
    // The signal marks changes, but the message goes out on every call.
    send(oneByte(SerialMessage::FaderTouch, elementId(), touched));
}

bool FaderControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    if (!accepts(section) || message.deviceId() != elementId() || elementId() == ElementIds::none)
        return false;
    switch (message.type()) {
    case SerialMessage::FaderPosition:
        // Uses store() rather than setValue(), so a position coming from the other side isn't sent
        // back.
        store(message.uint16At(0, m_value));
        return true;
    case SerialMessage::FaderTouch: {
        const bool touched = message.boolAt(0, m_touched);
        if (touched != m_touched) {
            m_touched = touched;
            emit touchedChanged();
        }
        return true;
    }
    // Claimed as meant for this fader, though they change nothing it shows.
    case SerialMessage::FaderBackstop:
    case SerialMessage::FaderDetent:
        return true;
    default:
        return false;
    }
}

void FaderControl::componentComplete()
{
    // Signals both once QML has finished setting up the item, so that handlers see the starting
    // state.
    emit valueChanged();
    emit touchedChanged();
}

void FaderControl::replayState()
{
    replay(SerialMessage::FaderPosition, elementId());
}

void FaderControl::applyActiveState()
{
    if (active()) {
        replayState();
        return;
    }
    m_value = 0;
    emit valueChanged();
}

void RotaryControl::setType(RotaryBinding::RotaryType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t RotaryControl::elementId() const
{
    return ElementIds::rotary(m_type, index());
}

void RotaryControl::rotate(qint8 amount)
{
    // A turn is a relative step and isn't stored. The cast keeps the bits, so -1 travels as 0xFF
    // and Rotary reads it back as -1.
    send(oneByte(SerialMessage::RotaryTurn, elementId(), uint8_t(amount)));
}

void RotaryControl::setTouched(bool touched)
{
    if (touched != m_touched) {
        m_touched = touched;
        emit touchedChanged();
    }
    send(oneByte(SerialMessage::RotaryTouch, elementId(), touched));
}

void RotaryControl::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
    // Pushes use the id from rotaryPush(), not elementId(), which serves turns and touches.
    send(oneByte(SerialMessage::Button, ElementIds::rotaryPush(m_type, index()), pressed));
}

bool RotaryControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    // Colours are addressed to the ring's LED, so its id is compared here instead of elementId().
    const uint8_t ring = ElementIds::rotaryRgbLed(m_type, index());
    if (!accepts(section) || message.type() != SerialMessage::RgbLed || message.deviceId() != ring ||
        ring == ElementIds::none)
        return false;
    m_color = opaqueColor(message);
    emit colorChanged();
    return true;
}

void RotaryControl::replayState()
{
    replay(SerialMessage::RgbLed, ElementIds::rotaryRgbLed(m_type, index()));
}

void RotaryControl::applyActiveState()
{
    if (active()) {
        replayState();
        return;
    }
    m_color = QColor(Qt::black);
    emit colorChanged();
}

void PotControl::setType(PotBinding::PotType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t PotControl::elementId() const
{
    return ElementIds::pot(m_type);
}

void PotControl::setPosition(int position)
{
    const int limited = std::min<int>(uint16_t(position), maximumPosition);
    // Compares the limited value as well: at 511, a request for 600 is limited to 511 and causes
    // neither a signal nor a message.
    if (position == m_position || limited == m_position)
        return;
    m_position = limited;
    emit positionChanged();
    sendValue();
}

void PotControl::sendValue()
{
    send(SerialMessage(SerialMessage::PotValue, elementId(), bigEndian(uint16_t(m_position)), true));
}

bool PotControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    if (!accepts(section))
        return false;
    // Requires exactly four payload bytes, of which the first three set the colour; the alpha
    // value is kept.
    if (message.type() == SerialMessage::RgbLed && message.deviceId() == ElementIds::potRgbLed &&
        message.payload().size() == 4) {
        m_color.setRgb(message.payloadByte(0), message.payloadByte(1), message.payloadByte(2),
                       m_color.alpha());
        emit colorChanged();
        return true;
    }
    // A PotValue message arriving here acts as a question and is answered with the current
    // position. It is still reported as unhandled.
    if (message.type() == SerialMessage::PotValue)
        sendValue();
    return false;
}

void PotControl::replayState()
{
    replay(SerialMessage::RgbLed, ElementIds::potRgbLed);
}

void PotControl::applyActiveState()
{
    if (active()) {
        replayState();
        // The other side may not know the knob's position yet, so activation sends it along with
        // asking for the colour.
        sendValue();
        return;
    }
    m_color = QColor(Qt::black);
    emit colorChanged();
}

void RgbLedControl::setType(RgbLedBinding::RgbLedType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t RgbLedControl::elementId() const
{
    return ElementIds::rgbLed(m_type, index());
}

bool RgbLedControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    if (!accepts(section) || message.type() != SerialMessage::RgbLed || message.deviceId() != elementId() ||
        elementId() == ElementIds::none)
        return false;
    // Stored and signalled without comparing, so a repeated colour signals again.
    m_color = opaqueColor(message);
    emit colorChanged();
    return true;
}

void RgbLedControl::replayState()
{
    replay(SerialMessage::RgbLed, elementId());
}

void RgbLedControl::applyActiveState()
{
    if (active()) {
        replayState();
        return;
    }
    m_color = QColor(Qt::black);
    emit colorChanged();
}

void MeterControl::setMeterType(MeterBinding::MeterType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

uint8_t MeterControl::elementId() const
{
    return ElementIds::meter(m_type);
}

bool MeterControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    const bool isValue = message.type() == SerialMessage::MeterValue;
    if (!accepts(section, false) || (!isValue && message.type() != SerialMessage::MeterPeak) ||
        message.deviceId() != elementId() || elementId() == ElementIds::none)
        return false;
    // An inactive meter still claims the message but stores 0, so it stays empty until it becomes
    // active.
    const int stored = active() ? message.payloadByte(0) : 0;
    // The reference lets level and peak share one comparison and assignment; which signal follows
    // depends on isValue.
    int &field = isValue ? m_value : m_peak;
    if (stored != field) {
        field = stored;
        if (isValue)
            emit valueChanged();
        else
            emit peakChanged();
    }
    return true;
}

void MeterControl::replayState()
{
    // Level and peak come as separate message types, so each needs its own replay.
    replay(SerialMessage::MeterValue, elementId());
    replay(SerialMessage::MeterPeak, elementId());
}

void MeterControl::applyActiveState()
{
    if (active()) {
        replayState();
        return;
    }
    // Signals just the fields that really drop to zero.
    if (m_peak != 0) {
        m_peak = 0;
        emit peakChanged();
    }
    if (m_value != 0) {
        m_value = 0;
        emit valueChanged();
    }
}

void SectionControl::setConnection(SurfaceConnection *connection)
{
    m_connection = connection;
    m_registration.follow(connection);
}

void SectionControl::setSectionIndex(int sectionIndex)
{
    if (sectionIndex == m_sectionIndex)
        return;
    m_sectionIndex = sectionIndex;
    // Sends no replay, unlike the element controls: a section shows nothing that a replay would
    // restore.
    emit sectionIndexChanged();
}

void SectionControl::setTemperature(int temperature)
{
    if (temperature == m_temperature)
        return;
    // Stored for the next Status message, whose answer carries it; nothing is sent from here.
    m_temperature = temperature;
    emit temperatureChanged();
}

void SectionControl::stopCalibration()
{
    // Goes straight to the registry, as a section has no active flag. The calibrating flag is
    // cleared even if no registry is there.
    if (auto *registry = m_registration.registry())
        registry->deliverMessage(uint8_t(m_sectionIndex), SerialMessage(SerialMessage::Calibrate, 0));
    m_calibrating = false;
    emit calibratingChanged();
}

bool SectionControl::handleSoftwareMessage(uint8_t section, const SerialMessage &message)
{
    if (section != uint8_t(m_sectionIndex))
        return false;
    if (message.type() == SerialMessage::Calibrate) {
        // Stays set until stopCalibration() is called.
        m_calibrating = true;
        emit calibratingChanged();
        return true;
    }
    if (message.type() == SerialMessage::Status) {
        // Answers at once with the stored temperature; without a registry the message still counts
        // as handled.
        if (auto *registry = m_registration.registry())
            registry->deliverMessage(section, QmlControllerConnection::statusAnswer(uint8_t(m_temperature)));
        return true;
    }
    return false;
}
