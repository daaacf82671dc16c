#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace UserInterface {

// Chooses a new gang's colour from a fixed palette of 20, away from the colours in use.
class GangColorProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr int PaletteSize = 20;

    explicit GangColorProvider(QObject *parent = nullptr);

    static const QStringList &palette();

    // The search starts at the cursor and stops at the first free colour or when it wraps to 0.
    QString nextColor(const QStringList &colorsInUse);
    // Always within the palette.
    quint16 cursor() const { return m_cursor; }

private:
    quint16 m_cursor = 0;
};

} // namespace UserInterface
