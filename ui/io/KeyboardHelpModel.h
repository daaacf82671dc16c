#pragma once

#include <QObject>
#include <QString>

namespace Orvenna::UI {

// The modifier-key names the keyboard help views print ("KeyboardHelpModel" singleton).
class KeyboardHelpModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ctrlModifierName READ ctrlModifierName CONSTANT)
    Q_PROPERTY(QString altModifierName READ altModifierName CONSTANT)

public:
    using QObject::QObject;

    QString ctrlModifierName() const { return QStringLiteral("ctrl"); }
    QString altModifierName() const { return QStringLiteral("alt"); }
};

} // namespace Orvenna::UI
