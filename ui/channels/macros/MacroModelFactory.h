#pragma once

#include "ui/channels/macros/IMacroModelFactory.h"

#include <QObject>

namespace UserInterface {

// Makes the session's model of placed macros and keeps it in step with the core macro manager.
class MacroModelFactory : public QObject, public IMacroModelFactory
{
    Q_OBJECT

public:
    explicit MacroModelFactory(QObject *parent = nullptr);

    MacroModel *create(const QList<OrvennaCore::IMacro *> &macros, QObject *parent) override;
};

} // namespace UserInterface
