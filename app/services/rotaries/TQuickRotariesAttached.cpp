/*
 * Filters the events of the QML item it is attached to and re-emits rotary events as signals. The
 * signal numbered for the encoder goes first, and the general rotaryChanged follows only if no
 * handler accepted the event. The outcome is written back to the event and decides whether it
 * travels on to the item.
 */
#include "app/services/rotaries/TQuickRotariesAttached.h"

#include <QQuickItem>

#include <array>

namespace {

using RotarySignal = void (TQuickRotariesAttached::*)(QQuickRotaryEvent *);

const std::array<RotarySignal, 6> changedSignals{
    &TQuickRotariesAttached::rotary1Changed, &TQuickRotariesAttached::rotary2Changed,
    &TQuickRotariesAttached::rotary3Changed, &TQuickRotariesAttached::rotary4Changed,
    &TQuickRotariesAttached::rotary5Changed, &TQuickRotariesAttached::rotary6Changed};
const std::array<RotarySignal, 6> pressedSignals{
    &TQuickRotariesAttached::rotary1Pressed, &TQuickRotariesAttached::rotary2Pressed,
    &TQuickRotariesAttached::rotary3Pressed, &TQuickRotariesAttached::rotary4Pressed,
    &TQuickRotariesAttached::rotary5Pressed, &TQuickRotariesAttached::rotary6Pressed};
const std::array<RotarySignal, 6> touchedSignals{
    &TQuickRotariesAttached::rotary1Touched, &TQuickRotariesAttached::rotary2Touched,
    &TQuickRotariesAttached::rotary3Touched, &TQuickRotariesAttached::rotary4Touched,
    &TQuickRotariesAttached::rotary5Touched, &TQuickRotariesAttached::rotary6Touched};

} // namespace

TQuickRotariesAttached::TQuickRotariesAttached(QObject *parent) : QObject(parent)
{
    if (auto *item = qobject_cast<QQuickItem *>(parent))
        item->installEventFilter(this);
}

TQuickRotariesAttached *TQuickRotariesAttached::qmlAttachedProperties(QObject *object)
{
    // The object attached to becomes the parent, so it deletes this one along with itself.
    return new TQuickRotariesAttached(object);
}

bool TQuickRotariesAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != rotaryEventType)
        return QObject::eventFilter(watched, event);
    auto *rotary = static_cast<QRotaryEvent *>(event);
    QQuickRotaryEvent wrapped(*rotary);
    const int number = rotary->rotaryNumber();
    if (number >= 1 && number <= 6) {
        // The signal tables start at 0 and the encoders at 1: encoder 3 uses slot 2.
        const std::size_t slot = std::size_t(number - 1);
        // A turn outranks a press, and a press a touch: valueChange -2 with pressed set emits only
        // the Changed signal. An event with none of the three goes straight to rotaryChanged.
        if (rotary->valueChange() != 0)
            emit(this->*changedSignals[slot])(&wrapped);
        else if (rotary->pressed())
            emit(this->*pressedSignals[slot])(&wrapped);
        else if (rotary->touched())
            emit(this->*touchedSignals[slot])(&wrapped);
    }
    if (!wrapped.isAccepted())
        emit rotaryChanged(&wrapped);
    // Returning true keeps the event from the item; the flag lets the code that sent the event see
    // the same result.
    rotary->setAccepted(wrapped.isAccepted());
    return wrapped.isAccepted();
}
