/*
 * Checks a licence address, reads the text on a pool thread and answers by signal on the reader's
 * own thread. licenceResource decides what may be read and readText does the reading; each request
 * has its own watcher, so answers to overlapping requests may come in another order and are told
 * apart by their source.
 */
#include "app/services/LicenceReader.h"

#include "app/services/AppLog.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

#include <optional>

namespace {

// The resource file a licence address names, or nothing for an address outside the licences.
std::optional<QString> licenceResource(const QUrl &source)
{
    if (source.scheme() != QLatin1String("qrc") || !source.host().isEmpty() || source.hasQuery() ||
        source.hasFragment())
        return std::nullopt;
    // The path is cleaned before the prefix test, so "/licences/../a.txt" becomes "/a.txt" and is
    // refused.
    const QString path = QDir::cleanPath(source.path());
    if (!path.startsWith(QLatin1String("/licences/")))
        return std::nullopt;
    return QLatin1Char(':') + path;
}

// Runs on a pool thread, so it touches no member of the reader.
std::optional<QString> readText(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace

void LicenceReader::read(const QUrl &source)
{
    const std::optional<QString> resource = licenceResource(source);
    if (!resource) {
        qCWarning(appLog) << "LicenceReader: Refused to read" << source.toString();
        // The zero timer delays the refusal until the event loop runs, as callers expect no answer
        // during the call.
        QTimer::singleShot(0, this, [this, source] { emit readFailed(source); });
        return;
    }
    auto *watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, source] {
        const std::optional<QString> text = watcher->result();
        watcher->deleteLater();
        if (!text) {
            qCWarning(appLog) << "LicenceReader: Cannot read" << source.toString();
            emit readFailed(source);
            return;
        }
        emit textRead(source, *text);
    });
    // Set after connecting, so that a quick read cannot finish unnoticed.
    watcher->setFuture(QtConcurrent::run(&readText, *resource));
}
