/*
 * Gives QML items separate signals for turns, presses and touches of each encoder, plus one
 * general signal. The QML engine asks for an instance for an object that uses the attached type,
 * and the event filter then chooses which signals fire. A handler that accepts the event ends its
 * journey: the general signal stays silent and the item does not receive it.
 */
#pragma once

#include "app/services/rotaries/QQuickRotaryEvent.h"

#include <QObject>
#include <QtQml/qqml.h>

// The attached Rotaries object: turns rotary events reaching its item into signals.
class TQuickRotariesAttached : public QObject
{
    Q_OBJECT
public:
    explicit TQuickRotariesAttached(QObject *parent);

    // Called by the QML engine, which requires exactly this name and a single QObject pointer as
    // the argument.
    static TQuickRotariesAttached *qmlAttachedProperties(QObject *object);

signals:
    // Also the only signal for encoder numbers outside 1 to 6.
    void rotaryChanged(QQuickRotaryEvent *event);
    void rotary1Changed(QQuickRotaryEvent *event);
    void rotary2Changed(QQuickRotaryEvent *event);
    void rotary3Changed(QQuickRotaryEvent *event);
    void rotary4Changed(QQuickRotaryEvent *event);
    void rotary5Changed(QQuickRotaryEvent *event);
    void rotary6Changed(QQuickRotaryEvent *event);
    void rotary1Pressed(QQuickRotaryEvent *event);
    void rotary2Pressed(QQuickRotaryEvent *event);
    void rotary3Pressed(QQuickRotaryEvent *event);
    void rotary4Pressed(QQuickRotaryEvent *event);
    void rotary5Pressed(QQuickRotaryEvent *event);
    void rotary6Pressed(QQuickRotaryEvent *event);
    void rotary1Touched(QQuickRotaryEvent *event);
    void rotary2Touched(QQuickRotaryEvent *event);
    void rotary3Touched(QQuickRotaryEvent *event);
    void rotary4Touched(QQuickRotaryEvent *event);
    void rotary5Touched(QQuickRotaryEvent *event);
    void rotary6Touched(QQuickRotaryEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// This flag makes QML registration look for qmlAttachedProperties on the class. It has to stand
// after the class and outside any namespace.
QML_DECLARE_TYPEINFO(TQuickRotariesAttached, QML_HAS_ATTACHED_PROPERTIES)
