/*
 * Defines the QML interface shared by the per-channel, console-wide and disabled socket-properties
 * safes.
 */
#pragma once

#include <QObject>

namespace UserInterface {

// The "Socket Properties" recall safe as QML shows it.
class ISocketProperitesScope : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(QString scopeText READ scopeText NOTIFY scopeTextChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    // Information for the display: setEnabled implementations do not check it.
    virtual bool editable() const = 0;
    virtual QString scopeText() const = 0;
    // True means safe, so the recall leaves the socket properties alone.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

signals:
    void editableChanged();
    void scopeTextChanged();
    void enabledChanged();
};

} // namespace UserInterface
