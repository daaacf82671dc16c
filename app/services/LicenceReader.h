#pragma once

#include <QObject>
#include <QUrl>

// Reads the program's licence texts for QML, off the GUI thread. Only resources below
// "qrc:/licences/" are read; any other address is refused.
class LicenceReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Answers later with textRead or readFailed, never before returning.
    Q_INVOKABLE void read(const QUrl &source);

signals:
    void textRead(const QUrl &source, const QString &text);
    void readFailed(const QUrl &source);
};
