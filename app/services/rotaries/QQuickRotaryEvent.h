/*
 * Wraps a copy of a rotary event in a QObject that QML handlers can read and mark as accepted. The
 * flag is set on the copy, so whoever made the wrapper must carry it back to the original event.
 */
#pragma once

#include "app/services/rotaries/QRotaryEvent.h"

#include <QObject>

// A rotary event as QML handlers see it; lives only while the signals are emitted.
class QQuickRotaryEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)
    Q_PROPERTY(int rotaryNumber READ rotaryNumber CONSTANT)
    Q_PROPERTY(int valueChange READ valueChange CONSTANT)
    Q_PROPERTY(bool pressed READ pressed CONSTANT)
    Q_PROPERTY(bool touched READ touched CONSTANT)
public:
    // Qt events start out accepted, so the flag is cleared here; afterwards true means that a
    // handler set it.
    explicit QQuickRotaryEvent(const QRotaryEvent &event) : m_event(event) { m_event.setAccepted(false); }

    bool isAccepted() const { return m_event.isAccepted(); }
    void setAccepted(bool accepted) { m_event.setAccepted(accepted); }
    int rotaryNumber() const { return m_event.rotaryNumber(); }
    int valueChange() const { return m_event.valueChange(); }
    bool pressed() const { return m_event.pressed(); }
    bool touched() const { return m_event.touched(); }

private:
    QRotaryEvent m_event;
};
