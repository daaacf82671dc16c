#pragma once

#include <QEvent>

// A turn, press or touch of one of the rotary encoders 1 .. 6.
class QRotaryEvent : public QEvent
{
public:
    QRotaryEvent(int rotaryNumber, int valueChange, bool pressed, bool touched);

    int rotaryNumber() const { return m_rotaryNumber; }
    int valueChange() const { return m_valueChange; }
    bool pressed() const { return m_pressed; }
    bool touched() const { return m_touched; }

private:
    int m_rotaryNumber;
    int m_valueChange;
    bool m_pressed;
    bool m_touched;
};

// The event type number of rotary events, registered once at program start.
extern const int rotaryEventType;
