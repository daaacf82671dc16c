/*
 * Claims the event type number and builds rotary events with it, so receivers can recognise one by
 * its type alone.
 */
#include "app/services/rotaries/QRotaryEvent.h"

// Reads as 0 until this file's static initialisation has run, so no rotary event may be built
// before then.
const int rotaryEventType = QEvent::registerEventType(-1);

QRotaryEvent::QRotaryEvent(int rotaryNumber, int valueChange, bool pressed, bool touched)
    : QEvent(QEvent::Type(rotaryEventType)), m_rotaryNumber(rotaryNumber), m_valueChange(valueChange),
      m_pressed(pressed), m_touched(touched)
{}
