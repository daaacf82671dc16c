/*
 * Presents a volume's description to QML as read-only properties. The figures come from the one
 * stored Description, and the used space and percentage are worked out from it on each read, so
 * they cannot disagree with the totals.
 */
#pragma once

#include <QObject>
#include <QString>

// One mounted storage volume, with its usage as found when it was detected.
class UserStorage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString fileSystem READ fileSystem CONSTANT)
    Q_PROPERTY(bool isInternal READ isInternal CONSTANT)
    Q_PROPERTY(quint64 bytesTotal READ bytesTotal NOTIFY usageChanged)
    Q_PROPERTY(quint64 bytesAvailable READ bytesAvailable NOTIFY usageChanged)
    Q_PROPERTY(quint64 bytesUsed READ bytesUsed NOTIFY usageChanged)
    Q_PROPERTY(float percentUsed READ percentUsed NOTIFY usageChanged)
public:
    struct Description
    {
        // Has a getter but no property, so only C++ code sees it; QML gets the path below.
        QString rootPath;
        QString name;
        QString path;
        QString fileSystem;
        bool isInternal = false;
        quint64 bytesTotal = 0;
        quint64 bytesAvailable = 0;
    };

    // Takes the description by value, so a caller can move it in.
    explicit UserStorage(Description description, QObject *parent = nullptr);

    QString rootPath() const { return m_description.rootPath; }
    QString name() const { return m_description.name; }
    QString path() const { return m_description.path; }
    QString fileSystem() const { return m_description.fileSystem; }
    bool isInternal() const { return m_description.isInternal; }
    quint64 bytesTotal() const { return m_description.bytesTotal; }
    quint64 bytesAvailable() const { return m_description.bytesAvailable; }
    // Unsigned, so it relies on the available bytes not exceeding the total. With 1000 in total
    // and 250 available, 750 are used, which is 75 percent.
    quint64 bytesUsed() const { return bytesTotal() - bytesAvailable(); }
    // Not a number for a volume of size 0.
    float percentUsed() const { return float(bytesUsed()) / float(bytesTotal()) * 100.0f; }

signals:
    void usageChanged();

private:
    Description m_description;
};
