/*
 * Fills the record of a copied snapshot: the default provider runs first, then a name derived from
 * the source replaces the default one. If the source or its record is gone, the defaults stand.
 */
#include "recall/snapshots/SnapshotDataCopyProvider.h"

#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"

#include <QStringList>

#include <limits>

namespace OrvennaCore {

namespace {

// Only plain digits that leave room for the next number count; anything else is part of the name.
bool trailingNumber(const QString &part, quint64 &number)
{
    if (part.isEmpty())
        return false;
    // toULongLong alone would accept a sign, so a part such as "+5" is ruled out here.
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    number = part.toULongLong(&ok, 10);
    // The largest quint64 is refused because adding 1 would wrap it to 0.
    return ok && number < std::numeric_limits<quint64>::max();
}

} // namespace

SnapshotDataCopyProvider::SnapshotDataCopyProvider(ISnapshotContext *source,
                                                   std::shared_ptr<ISnapshotDataProvider> defaultProvider)
    : m_source(source), m_defaultProvider(std::move(defaultProvider))
{}

void SnapshotDataCopyProvider::provide(ISnapshotData &record)
{
    if (m_defaultProvider)
        m_defaultProvider->provide(record);
    const auto sourceRecord = m_source ? m_source->data().lock() : nullptr;
    if (!sourceRecord)
        return;
    record.setName(copyName(sourceRecord->name()));
}

QString SnapshotDataCopyProvider::copyName(const QString &sourceName)
{
    QStringList parts = sourceName.split(QLatin1Char(' '));
    quint64 number = 0;
    // "Verse 9" becomes "Verse 10", and "Verse 007" becomes "Verse 8", without the zeros.
    if (trailingNumber(parts.last(), number)) {
        parts.last() = QString::number(number + 1);
        return parts.join(QLatin1Char(' '));
    }
    // "Intro" becomes "Intro (Copy)", but copying that again gives the same name, so names can
    // repeat.
    if (parts.last() == QLatin1String("(Copy)"))
        return sourceName;
    return sourceName + QLatin1String(" (Copy)");
}

} // namespace OrvennaCore
